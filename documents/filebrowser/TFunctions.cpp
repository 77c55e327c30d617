#include "documents/filebrowser/TFunctions.h"

#include "documents/filebrowser/TFileManagerConfig.h"
#include "documents/fluxo/PelunaroAcesso.h"
#include "platform/base/Exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

namespace TFunctions_ {

const char* const kUserAgent = "User-Agent:Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 "
                               "(KHTML, like Gecko) Chrome/58.0.3029.96 Safari/537.36";

} // namespace TFunctions_

QString TFunctions::FormatFileSize(qint64 AFileSize)
{
    static const char* const units[] = {"Bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
    int e = 0;
    long double scale = 1;
    while (e < 8 && (long double)AFileSize > scale * 1024) {
        scale *= 1024;
        ++e;
    }
    // "###0.##": up to two decimals, none when they are zero.
    QString text = QString::number(double((long double)AFileSize / scale), 'f', 2);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text + QLatin1Char(' ') + QLatin1String(units[e]);
}

QString TFunctions::GetFileMIMEType(const QString& AFilePath)
{
    static const QMimeDatabase db;
    return db.mimeTypeForFile(AFilePath, QMimeDatabase::MatchExtension).name();
}

qint64 TFunctions::GetFileSize(const QString& AFilePath)
{
    QFile f(AFilePath);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2").arg(AFilePath, f.errorString()));
    return f.size();
}

THttpRequisicao TFunctions::GetNewHTTPRequest()
{
    THttpRequisicao r;
    r.TimeoutConexaoMs = 900000;
    r.TimeoutLeituraMs = 900000;
    r.SeguirRedirecionamentos = true;
    r.DefinirCabecalho("Connection", "Keep-Alive");
    r.DefinirCabecalho("User-Agent", TFunctions_::kUserAgent);
    r.DefinirCabecalho("Accept-Charset", "utf-8");
    r.DefinirCabecalho("Content-Type", "application/json; charset=utf-8");
    const QString token = TFileManagerConfig::GetInstance().AccessToken();
    if (!token.trimmed().isEmpty()) {
        r.DefinirCabecalho("Authorization", token.toUtf8());
    } else {
        // No built-in password: without one in the settings no Basic login is sent.
        const PelunaroAcesso acesso = PelunaroAcesso::Ler();
        if (!acesso.SenhaArquivos.isEmpty()) {
            r.UsuarioBasic = acesso.UsuarioArquivos;
            r.SenhaBasic = acesso.SenhaArquivos;
        }
    }
    return r;
}

QString TFunctions::GetTempDirectory()
{
    QString dir = QDir::tempPath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}
