#include "core/TFDScripts.h"

#include "core/Configuracao.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/EFDScriptError.h"
#include "platform/db/TFDQuery.h"
#include "platform/db/TFDScript.h"
#include "platform/db/TFDService.h"
#include "platform/ini/TIniFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <set>

namespace TFDScripts_ {

TFDScripts::TAuditoria& auditoria()
{
    static TFDScripts::TAuditoria a;
    return a;
}

struct TClasse {
    const char* contem;
    const char* descricao;
    const char* sigla;
};

const TClasse kServidores[] = {
    {"FireBird 1.0", "FireBird 1.0", "FB10"}, {"FireBird 1.5", "FireBird 1.5", "FB15"},
    {"FireBird 2.0", "FireBird 2.0", "FB20"}, {"FireBird 2.1", "FireBird 2.1", "FB21"},
    {"FireBird 2.5", "FireBird 2.5", "FB25"}, {"FireBird 3.0", "FireBird 3.0", "FB30"},
    {"FireBird 4.0", "FireBird 4.0", "FB40"}, {"FireBird 5.0", "FireBird 5.0", "FB50"},
};

const TClasse kEstruturas[] = {
    {"10.0", "FireBird 1.0", "FB10"}, {"10.1", "FireBird 1.5", "FB15"}, {"11.0", "FireBird 2.0", "FB20"},
    {"11.1", "FireBird 2.1", "FB21"}, {"11.2", "FireBird 2.5", "FB25"}, {"12.0", "FireBird 3.0", "FB30"},
    {"13.0", "FireBird 4.0", "FB40"}, {"13.1", "FireBird 5.0", "FB50"},
};

// SQL identifiers and literals for the one statement that cannot take
// parameters (user management is DDL).
QString identificador(const QString& nome)
{
    return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString literal(const QString& texto)
{
    return QLatin1Char('\'') + QString(texto).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// A program's name without folder and extension, from a Windows or a local path.
QString nomeModulo(const QString& caminho)
{
    QString nome = Nome_Arquivo(caminho).trimmed();
    const qsizetype ponto = nome.lastIndexOf(QLatin1Char('.'));
    if (ponto > 0)
        nome.truncate(ponto);
    return nome;
}

constexpr int kMaxProcessos = 20;

} // namespace TFDScripts_

void TFDScripts::DefineAuditoria(TAuditoria a) { TFDScripts_::auditoria() = std::move(a); }

TFDScripts::TFDScripts(TdmBase* AOwner) : FDM(AOwner)
{
    // The client library follows the program-wide setting; this is only kept.
    _paramsConfig.ClientLib = Pasta_Programa() + TDM::BibliotecaCliente();
    const TIniFile ini(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
    _paramsConfig.Default_User_Name =
        ini.ReadString(QStringLiteral("ADMINISTRADOR"), QStringLiteral("Usuario"), QStringLiteral("SYSDBA"));
    _paramsConfig.Default_Password = ini.ReadString(QStringLiteral("ADMINISTRADOR"), QStringLiteral("Senha"), QString());
    setParamsConfig();
}

TFDScripts::~TFDScripts()
{
    try {
        m_cnx.Close();
    } catch (...) {
    }
}

void TFDScripts::divideServidor(const QString& bruto)
{
    const QString texto = bruto.trimmed();
    vServer = QStringLiteral("localhost");
    vPort = QStringLiteral("3050");
    vDatabase = texto;
    const qsizetype doisPontos = texto.count(QLatin1Char(':'));
    m_dividido = texto.contains(QLatin1Char('\\')) ? doisPontos >= 2 : doisPontos == 1;
    if (!m_dividido)
        return;
    const qsizetype barra = texto.indexOf(QLatin1Char('/'));
    const qsizetype primeiro = texto.indexOf(QLatin1Char(':'));
    if (barra >= 0 && barra < primeiro) {
        const qsizetype fim = texto.indexOf(QLatin1Char(':'), barra + 1);
        vServer = texto.left(barra).trimmed();
        const QString porta = texto.mid(barra + 1, fim - barra - 1).trimmed();
        if (!porta.isEmpty())
            vPort = porta;
        vDatabase = texto.mid(fim + 1).trimmed();
    } else {
        // "server:path" without a port.
        vServer = texto.left(primeiro).trimmed();
        vDatabase = texto.mid(primeiro + 1).trimmed();
    }
}

void TFDScripts::resolveBiblioteca()
{
    const QString nome = TDM::BibliotecaCliente();
    QString lib = _paramsConfig.ClientLib.trimmed();
    if (lib.isEmpty())
        lib = nome;
    if (!lib.contains(QLatin1Char('/')) && !lib.contains(QLatin1Char('\\')))
        lib = Pasta_Programa() + lib;
    const QFileInfo info(lib);
    if (!info.exists() || info.fileName().toLower() == nome.toLower())
        lib = Pasta_Programa() + nome;
    _paramsConfig.ClientLib = lib;
}

void TFDScripts::parametrosConexao(bool separados)
{
    try {
        m_cnx.Close();
    } catch (...) {
    }
    QString base = _paramsConfig.Server_Port_Database.trimmed();
    if (separados && m_dividido)
        base = vServer.isEmpty() ? vDatabase : vServer + QLatin1Char('/') + vPort + QLatin1Char(':') + vDatabase;
    auto& p = m_cnx.Params();
    p.SetDatabase(base);
    p.SetUserName(_paramsConfig.User_Name);
    p.SetPassword(_paramsConfig.Password);
    p.SetValue(QStringLiteral("CharacterSet"), _paramsConfig.DefaultCharacter);
    p.SetValue(QStringLiteral("SQLDialect"), QStringLiteral("3"));
}

void TFDScripts::setParamsConfig()
{
    divideServidor(_paramsConfig.Server_Port_Database);
    resolveBiblioteca();
    parametrosConexao(false);
}

bool TFDScripts::testCnx(bool vMsgError)
{
    try {
        m_cnx.Close();
        m_cnx.Open();
        return true;
    } catch (...) {
        try {
            m_cnx.Close();
        } catch (...) {
        }
        if (vMsgError)
            throw;
        return false;
    }
}

void TFDScripts::closeCnx() { m_cnx.Close(); }

bool TFDScripts::verifFD_addUsrDB()
{
    if (_paramsConfig.Default_User_Name.trimmed().isEmpty() || _paramsConfig.Default_Password.isEmpty())
        throw Exception(QStringLiteral("A conta do administrador do servidor não está configurada "
                                       "(GAVRO.INI, seção ADMINISTRADOR, chaves Usuario e Senha)."));
    const QString usuario = _paramsConfig.User_Name.trimmed();
    if (usuario.isEmpty())
        throw Exception(QStringLiteral("Usuário do banco de dados não informado."));

    TFDConnection admin;
    auto& p = admin.Params();
    p.SetDatabase(_paramsConfig.Server_Port_Database.trimmed());
    p.SetUserName(_paramsConfig.Default_User_Name.trimmed());
    p.SetPassword(_paramsConfig.Default_Password);
    p.SetValue(QStringLiteral("CharacterSet"), _paramsConfig.DefaultCharacter);

    TFDQuery usuarios(&admin);
    usuarios.setSQL(QStringLiteral("SELECT TRIM(SEC$USER_NAME) AS USERNAME FROM SEC$USERS"));
    usuarios.Open();
    if (usuarios.IsEmpty())
        return false;
    bool existe = false;
    for (usuarios.First(); !usuarios.Eof() && !existe; usuarios.Next())
        existe = usuarios.FieldByName(QStringLiteral("USERNAME")).AsString().compare(usuario, Qt::CaseInsensitive) == 0;
    usuarios.Close();
    if (!existe)
        admin.ExecSQL(QStringLiteral("CREATE USER ") + TFDScripts_::identificador(usuario.toUpper()) + QStringLiteral(" PASSWORD ")
                      + TFDScripts_::literal(_paramsConfig.Password)
                      + QStringLiteral(" FIRSTNAME '' MIDDLENAME '' LASTNAME ''"));
    return true;
}

void TFDScripts::adicionaErro(const QString& texto)
{
    if (!FErrorScriptExec.isEmpty())
        FErrorScriptExec += QLatin1Char('\r');
    FErrorScriptExec += texto;
}

bool TFDScripts::execScripts(const QString& _sqls, int _nroScript, bool usaTransaction, bool logLigado,
                             const QString& logUsuarioSistema)
{
    if (_sqls.trimmed().isEmpty())
        return false;
    FNroScriptExec = _nroScript;
    FScriptExec = _sqls;
    FErrorScriptExec.clear();
    // The engine knows no macro markers, so "!" and "&" go to the server as
    // written. A script's own COMMIT lines are honoured by committing each
    // statement as it runs; inside the caller's transaction the whole script
    // is one unit.
    bool ok = false;
    try {
        parametrosConexao(true);
        m_cnx.Open();
        if (!logUsuarioSistema.trimmed().isEmpty() && TFDScripts_::auditoria().abreSessao) {
            try {
                TFDScripts_::auditoria().abreSessao(m_cnx, logUsuarioSistema);
            } catch (...) {
            }
        }
        if (!logLigado && TFDScripts_::auditoria().desligaLog) {
            try {
                TFDScripts_::auditoria().desligaLog(m_cnx);
            } catch (...) {
            }
        }
        if (usaTransaction && !m_cnx.InTransaction())
            m_cnx.StartTransaction();
        TFDScript script(m_cnx);
        script.ExecuteText(_sqls, QStringLiteral("Script %1").arg(_nroScript));
        if (usaTransaction && m_cnx.InTransaction())
            m_cnx.Commit();
        ok = true;
    } catch (const EFDScriptError& e) {
        adicionaErro(e.Message());
        adicionaErro(QStringLiteral("Erro script ") + QString::number(_nroScript));
    } catch (const Exception& e) {
        adicionaErro(e.Message());
    } catch (const std::exception& e) {
        adicionaErro(QString::fromUtf8(e.what()));
    }
    if (!ok && usaTransaction && m_cnx.InTransaction()) {
        try {
            m_cnx.Rollback();
        } catch (...) {
        }
    }
    parametrosConexao(false);
    return ok;
}

void TFDScripts::ClassificaServidor(const QString& texto, TGetParams& p)
{
    p.GetFD = texto;
    for (const TFDScripts_::TClasse& c : TFDScripts_::kServidores) {
        if (!texto.contains(QLatin1String(c.contem), Qt::CaseInsensitive))
            continue;
        p.GetDescFD = QLatin1String(c.descricao);
        p.GetSiglaFD = QLatin1String(c.sigla);
        p.GetVrsFBClientRequired.clear();
        if (p.GetSiglaFD == QLatin1String("FB25")) {
            p.GetVrsFBClientRequired = QStringLiteral("2.5.9.27139");
        } else if (p.GetSiglaFD == QLatin1String("FB50")) {
            const qsizetype ini = texto.indexOf(QLatin1String("5."));
            const qsizetype fim = ini < 0 ? -1 : texto.indexOf(QLatin1Char(' '), ini);
            p.GetVrsFBClientRequired = fim > ini ? texto.mid(ini, fim - ini) : QStringLiteral("5.0.0.0");
        }
        return;
    }
    p.GetDescFD = p.GetODS;
    p.GetSiglaFD = p.GetODS;
    p.GetVrsFBClientRequired.clear();
}

QString TFDScripts::hostServico() const
{
    if (!m_dividido || vServer.isEmpty())
        return QString();
    return vServer + QLatin1Char('/') + vPort;
}

QString TFDScripts::getVrsFD()
{
    if (_paramsConfig.User_Name.trimmed().isEmpty())
        return QString();
    TFDService info({hostServico(), _paramsConfig.User_Name, _paramsConfig.Password});
    const QString texto = info.ServerVersion();
    ClassificaServidor(texto, _getParams);
    return texto;
}

QString TFDScripts::getCaminhoFD()
{
    TFDService info({hostServico(), _paramsConfig.Default_User_Name, _paramsConfig.Default_Password});
    return info.ServerRoot();
}

QStringList TFDScripts::ProgramasDaSuite()
{
    const TIniFile ini(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
    QStringList nomes;
    for (const QString& n : ini.ReadString(QStringLiteral("PROCESSOS"), QStringLiteral("Suite"), QStringLiteral("KWIM"))
                                .split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!TFDScripts_::nomeModulo(n).isEmpty())
            nomes << TFDScripts_::nomeModulo(n);
    if (QCoreApplication::instance())
        nomes << TFDScripts_::nomeModulo(QCoreApplication::applicationFilePath());
    return nomes;
}

QString TFDScripts::ListaProcessos(const std::vector<TAnexo>& anexos, const QStringList& programas)
{
    auto endereco = [](const QString& e) { return e.section(QLatin1Char('/'), 0, 0).trimmed(); };
    QString meuEndereco;
    for (const TAnexo& a : anexos)
        if (a.Atual)
            meuEndereco = endereco(a.Endereco);
    auto daSuite = [&](const QString& processo) {
        const QString nome = TFDScripts_::nomeModulo(processo);
        return std::any_of(programas.begin(), programas.end(),
                           [&](const QString& p) { return p.compare(nome, Qt::CaseInsensitive) == 0; });
    };
    // Ordered by process, then address; each pair once.
    std::set<std::pair<QString, QString>> linhas;
    for (const TAnexo& a : anexos) {
        const QString e = endereco(a.Endereco);
        if (a.Atual || (e == meuEndereco && daSuite(a.Processo)))
            continue;
        linhas.emplace(a.Processo.trimmed(), e);
    }
    QString texto;
    int n = 0;
    for (const auto& [processo, e] : linhas) {
        if (n == TFDScripts_::kMaxProcessos)
            break;
        texto += e + QLatin1Char(' ') + processo + QLatin1Char('\r');
        ++n;
    }
    if (n == TFDScripts_::kMaxProcessos)
        texto += QStringLiteral("...");
    return texto;
}

QString TFDScripts::getListaProcessosConectados()
{
    testCnx(true);
    TFDQuery q(&m_cnx);
    // Engine-internal attachments (garbage collector, cache writer) are no processes.
    q.setSQL(QStringLiteral("SELECT MON$REMOTE_ADDRESS AS ENDERECO, MON$REMOTE_PROCESS AS PROCESSO, "
                            "IIF(MON$ATTACHMENT_ID = CURRENT_CONNECTION, 1, 0) AS ATUAL "
                            "FROM MON$ATTACHMENTS WHERE COALESCE(MON$SYSTEM_FLAG, 0) = 0"));
    q.Open();
    std::vector<TAnexo> anexos;
    for (q.First(); !q.Eof(); q.Next())
        anexos.push_back({q.FieldByName(QStringLiteral("ENDERECO")).AsString(),
                          q.FieldByName(QStringLiteral("PROCESSO")).AsString(),
                          q.FieldByName(QStringLiteral("ATUAL")).AsInteger() == 1});
    q.Close();
    return ListaProcessos(anexos, ProgramasDaSuite());
}

QString TFDScripts::OcultaNomes(QString linha, const QStringList& nomes)
{
    for (const QString& n : nomes)
        if (!n.trimmed().isEmpty())
            linha.replace(n.trimmed(), QStringLiteral("*****"), Qt::CaseInsensitive);
    return linha;
}

bool TFDScripts::executaServico(QString& erros, bool mostraNomes, QStringList* linhas,
                                const std::function<void(TFDService&, const std::function<void(const QString&)>&)>& acao)
{
    const QStringList nomes{_paramsConfig.User_Name, _paramsConfig.Default_User_Name};
    auto progresso = [&](const QString& linha) {
        if (linhas)
            linhas->append(mostraNomes ? linha : OcultaNomes(linha, nomes));
    };
    try {
        TFDService servico({hostServico(), _paramsConfig.User_Name, _paramsConfig.Password});
        acao(servico, progresso);
    } catch (const Exception& e) {
        for (const QString& l : e.Message().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (!erros.isEmpty())
                erros += QLatin1Char('\r');
            erros += l;
        }
        throw;
    }
    return true;
}

bool TFDScripts::execBackup(const QString& pathBackupFile, bool showUserNameMsgProgress, QStringList* vMemoLines)
{
    if (pathBackupFile.trimmed().isEmpty())
        return false;
    FErrorBackupExec.clear();
    return executaServico(FErrorBackupExec, showUserNameMsgProgress, vMemoLines, [&](TFDService& s, const auto& l) {
        s.Backup(vDatabase, pathBackupFile.trimmed(), true, l);
    });
}

bool TFDScripts::execRestore(const QString& pathBackupFile, bool showUserNameMsgProgress, QStringList* vMemoLines)
{
    if (pathBackupFile.trimmed().isEmpty())
        return false;
    FErrorRestoreExec.clear();
    bool numero = false;
    const int pagina = _paramsConfig.PageSize.trimmed().toInt(&numero);
    return executaServico(FErrorRestoreExec, showUserNameMsgProgress, vMemoLines, [&](TFDService& s, const auto& l) {
        s.Restore(pathBackupFile.trimmed(), vDatabase, true, numero ? pagina : 0, true, l);
    });
}

bool TFDScripts::execSweep(bool showUserNameMsgProgress, QStringList* vMemoLines)
{
    FErrorValidateExec.clear();
    return executaServico(FErrorValidateExec, showUserNameMsgProgress, vMemoLines,
                          [&](TFDService& s, const auto& l) { s.Sweep(vDatabase, l); });
}

bool TFDScripts::execAnalyze(bool showUserNameMsgProgress, QStringList* vMemoLines)
{
    FErrorValidateExec.clear();
    return executaServico(FErrorValidateExec, showUserNameMsgProgress, vMemoLines,
                          [&](TFDService& s, const auto& l) { s.Validate(vDatabase, l); });
}

QString TFDScripts::getVrsDB()
{
    testCnx(true);
    QString maior = QStringLiteral("10"), menor = QStringLiteral("1"), pagina = QStringLiteral("4096");
    try {
        TFDQuery q(&m_cnx);
        q.setSQL(QStringLiteral("SELECT MON$ODS_MAJOR, MON$ODS_MINOR, MON$PAGE_SIZE FROM MON$DATABASE"));
        q.Open();
        if (!q.IsEmpty()) {
            maior = q.FieldByName(QStringLiteral("MON$ODS_MAJOR")).AsString();
            menor = q.FieldByName(QStringLiteral("MON$ODS_MINOR")).AsString();
            pagina = q.FieldByName(QStringLiteral("MON$PAGE_SIZE")).AsString();
        }
    } catch (const Exception&) {
        // Servers without monitoring tables: taken as the oldest structure.
    }
    _getParams.GetODS = maior + QLatin1Char('.') + menor;
    _getParams.GetPageSize = pagina;
    _getParams.GetDescPageSize = QStringLiteral("Pag. ") + pagina;
    _getParams.GetDescODS = QStringLiteral("FireBird OSD ") + _getParams.GetODS;
    _getParams.GetSiglaODS = _getParams.GetODS;
    for (const TFDScripts_::TClasse& c : TFDScripts_::kEstruturas) {
        if (_getParams.GetODS == QLatin1String(c.contem)) {
            _getParams.GetDescODS = QLatin1String(c.descricao);
            _getParams.GetSiglaODS = QLatin1String(c.sigla);
        }
    }
    return _getParams.GetDescODS;
}
