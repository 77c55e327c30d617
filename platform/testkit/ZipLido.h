#pragma once
// A package read back with libzip, to check what a run left under its name.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <zip.h>

namespace ZipLido {

// Every entry with its bytes; none when the file is not a sound package.
inline std::optional<std::map<QString, QByteArray>> Conteudo(const QString& pacote)
{
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(pacote).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &erro);
    if (!z)
        return std::nullopt;
    std::map<QString, QByteArray> r;
    bool ok = true;
    for (zip_int64_t i = 0; ok && i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_file_t* f = nullptr;
        ok = zip_stat_index(z, zip_uint64_t(i), 0, &st) == 0 && (f = zip_fopen_index(z, zip_uint64_t(i), 0));
        if (!ok)
            break;
        QByteArray bytes(qsizetype(st.size), '\0');
        ok = zip_fread(f, bytes.data(), st.size) == zip_int64_t(st.size);
        zip_fclose(f);
        r[QString::fromUtf8(st.name)] = bytes;
    }
    zip_close(z);
    if (!ok)
        return std::nullopt;
    return r;
}

// The entries' names in order; "<sem pacote>" when it cannot be read.
inline QStringList Nomes(const QString& pacote)
{
    const auto c = Conteudo(pacote);
    if (!c)
        return {QStringLiteral("<sem pacote>")};
    QStringList r;
    for (const auto& [nome, bytes] : *c)
        r << nome;
    return r;
}

} // namespace ZipLido
