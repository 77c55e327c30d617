#include "platform/zip/TPacoteZip.h"

#include "platform/base/Exception.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <zip.h>

namespace TPacoteZip_ {

QString textoZip(zip_error_t* erro)
{
    return QString::fromLocal8Bit(zip_error_strerror(erro));
}

// The archive is discarded unless it was closed, which leaves the old file.
class Arquivo {
public:
    explicit Arquivo(const QString& pacote) : m_pacote(pacote)
    {
        int codigo = 0;
        m_zip = zip_open(QFile::encodeName(pacote).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
        if (!m_zip) {
            zip_error_t erro;
            zip_error_init_with_code(&erro, codigo);
            const QString texto = textoZip(&erro);
            zip_error_fini(&erro);
            throw EInOutError(QStringLiteral("Não foi possível criar o pacote %1: %2").arg(pacote, texto));
        }
    }
    ~Arquivo()
    {
        if (m_zip)
            zip_discard(m_zip);
    }
    Arquivo(const Arquivo&) = delete;
    Arquivo& operator=(const Arquivo&) = delete;

    void adiciona(const TPacoteZip::TEntrada& e)
    {
        // The file is read at zip_close, so nothing here has to outlive this call.
        zip_source_t* fonte = zip_source_file(m_zip, QFile::encodeName(e.Origem).constData(), 0, 0);
        if (!fonte)
            falha(QStringLiteral("Não foi possível incluir o arquivo %1 no pacote %2: %3").arg(e.Origem, m_pacote));
        if (zip_file_add(m_zip, e.Nome.toUtf8().constData(), fonte, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(fonte);
            falha(QStringLiteral("Não foi possível incluir o arquivo %1 no pacote %2: %3").arg(e.Origem, m_pacote));
        }
    }

    void fecha()
    {
        if (zip_close(m_zip) != 0)
            falha(QStringLiteral("Não foi possível gravar o pacote %1: %2").arg(m_pacote));
        m_zip = nullptr;
    }

private:
    [[noreturn]] void falha(const QString& mensagem)
    {
        throw EInOutError(mensagem.arg(QString::fromLocal8Bit(zip_strerror(m_zip))));
    }

    QString m_pacote;
    zip_t* m_zip = nullptr;
};

} // namespace TPacoteZip_

QList<TPacoteZip::TEntrada> TPacoteZip::Listar(const QString& pasta, const QStringList& mascaras)
{
    if (!QFileInfo(pasta).isDir())
        throw EInOutError(QStringLiteral("A pasta %1 não existe.").arg(pasta));
    QStringList caminhos;
    QDirIterator it(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        caminhos.append(it.next());
    return Entradas(caminhos, mascaras);
}

QList<TPacoteZip::TEntrada> TPacoteZip::Entradas(const QStringList& arquivos, const QStringList& mascaras)
{
    QList<QRegularExpression> filtros;
    for (const QString& m : mascaras)
        filtros.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(m),
                                          QRegularExpression::CaseInsensitiveOption));
    QStringList caminhos;
    for (const QString& caminho : arquivos) {
        const QString nome = QFileInfo(caminho).fileName();
        if (std::any_of(filtros.cbegin(), filtros.cend(),
                        [&](const QRegularExpression& f) { return f.match(nome).hasMatch(); }))
            caminhos.append(caminho);
    }
    caminhos.sort();
    QList<TEntrada> entradas;
    QHash<QString, QString> vistos; // upper-case name -> first path
    for (const QString& caminho : caminhos) {
        const QString nome = QFileInfo(caminho).fileName();
        const QString chave = nome.toUpper();
        const auto anterior = vistos.constFind(chave);
        if (anterior != vistos.constEnd())
            throw EInOutError(QStringLiteral("Os arquivos %1 e %2 têm o mesmo nome; o pacote guarda os arquivos sem "
                                             "as subpastas e não pode incluir os dois.")
                                  .arg(QDir::toNativeSeparators(*anterior), QDir::toNativeSeparators(caminho)));
        vistos.insert(chave, caminho);
        entradas.append({nome, caminho});
    }
    return entradas;
}

int TPacoteZip::Criar(const QString& pacote, const QList<TEntrada>& entradas)
{
    // libzip would remove an older package when closing an empty archive: a
    // package without files replaces nothing.
    if (entradas.isEmpty())
        return 0;
    TPacoteZip_::Arquivo zip(pacote);
    for (const TEntrada& e : entradas)
        zip.adiciona(e);
    // libzip writes a temporary file beside the package and renames it here.
    zip.fecha();
    return int(entradas.size());
}

int TPacoteZip::Criar(const QString& pacote, const QString& pasta, const QStringList& mascaras)
{
    QList<TEntrada> entradas = Listar(pasta, mascaras);
    const QString proprio = QFileInfo(pacote).absoluteFilePath();
    entradas.erase(std::remove_if(entradas.begin(), entradas.end(),
                                  [&](const TEntrada& e) { return QFileInfo(e.Origem).absoluteFilePath() == proprio; }),
                   entradas.end());
    return Criar(pacote, entradas);
}
