#include "app/StartupConfig.h"

#include "platform/base/Exception.h"
#include "platform/db/EFDDBEngineException.h"
#include "platform/db/TFDConnection.h"
#include "platform/ini/TIniFile.h"

#include <QDir>

namespace {

const QString kSection = QStringLiteral("KWIM");
// The suite's fixed database user; deployments override both in GAVRO.INI.
const QString kDefaultUser = QStringLiteral("MUQHTTT3");
const QString kDefaultPassword = QStringLiteral("wolk");

QString withSeparator(const QString& path, QChar sep)
{
    if (path.isEmpty() || path.endsWith(sep))
        return path;
    return path + sep;
}

} // namespace

QString YearDatabasePath(const QString& servidor, const QString& caminhoBaseDados, const QString& soServidor,
                         const QString& ano)
{
    const QChar sep = soServidor == QLatin1String("LINUX") ? QLatin1Char('/') : QLatin1Char('\\');
    QString folder = caminhoBaseDados + QStringLiteral("ARQ") + ano + sep;
    QString file = folder + QStringLiteral("KWIM") + ano + QStringLiteral(".FDB");
    if (servidor.isEmpty())
        return file;
    return servidor + QLatin1Char(':') + file;
}

StartupConfig ReadStartupConfig(const QString& configFolder)
{
    StartupConfig c;
    c.configFolder = withSeparator(QDir::fromNativeSeparators(configFolder), QLatin1Char('/'));
    TIniFile ini(c.configFolder + QStringLiteral("KWIM.INI"));
    switch (ini.State()) {
    case TIniFile::FileState::Missing:
        throw Exception(QStringLiteral("Arquivo de configuração não encontrado: %1\r"
                                       "Verifique a instalação do sistema.")
                            .arg(QDir::toNativeSeparators(ini.FileName())));
    case TIniFile::FileState::Unreadable:
        throw Exception(QStringLiteral("Não foi possível ler o arquivo de configuração %1:\r%2")
                            .arg(QDir::toNativeSeparators(ini.FileName()), ini.ErrorText()));
    case TIniFile::FileState::Readable:
        break;
    }
    c.ano = ini.ReadString(kSection, QStringLiteral("Ano"), QString());
    c.database = YearDatabasePath(ini.ReadString(kSection, QStringLiteral("Servidor"), QString()),
                                  ini.ReadString(kSection, QStringLiteral("Caminho_Base_Dados"), QString()),
                                  ini.ReadString(kSection, QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS")),
                                  c.ano);
    TIniFile settings(c.configFolder + QStringLiteral("GAVRO.INI"));
    c.userName = settings.ReadString(QStringLiteral("BANCO"), QStringLiteral("Usuario"), kDefaultUser);
    c.password = settings.ReadString(QStringLiteral("BANCO"), QStringLiteral("Senha"), kDefaultPassword);
    return c;
}

void OpenYearDatabase(const StartupConfig& config, TFDConnection& conn)
{
    conn.Params().SetDatabase(config.database);
    conn.Params().SetUserName(config.userName);
    conn.Params().SetPassword(config.password);
    conn.Params().SetRoleName(QStringLiteral("RoleName"));
    try {
        conn.Open();
    } catch (const EFDDBEngineException& e) {
        QString why;
        switch (e.kind()) {
        case EFDDBEngineException::ekCannotOpenDatabase:
            why = QStringLiteral("Base de dados não encontrada ou inacessível: %1");
            break;
        case EFDDBEngineException::ekServerGone:
            why = QStringLiteral("O servidor da base de dados não respondeu: %1");
            break;
        case EFDDBEngineException::ekUserPwdInvalid:
            why = QStringLiteral("Usuário ou senha do banco de dados recusados ao abrir %1");
            break;
        default:
            why = QStringLiteral("Não foi possível abrir a base de dados %1");
            break;
        }
        throw Exception(why.arg(config.database) + QStringLiteral("\r\rDescrição do problema: ") + e.Message());
    }
}
