#include "log/TdmNewLog.h"

#include "core/TCadCli.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDParams.h"
#include "platform/os/SystemInfo.h"
#include "platform/text/Format.h"

TdmNewLog* dmNewLog = nullptr;

namespace TdmNewLog_ {

const QString kCRLF = QStringLiteral("\r\n");
const QString kEmBranco = QStringLiteral("Em branco");

const char* const kNomes[] = {
    "INCLUIU", "ALTEROU", "EXCLUIU", "EXECUTOU", "ENTROU", "SAIU", "SQL",
    "ERRO", "MSG", "LAYOUT", "IMPLANTA", "TERMO", "AUTORIZA", "BACKUP",
};

// The segments of a table's key constraints, from the engine's catalogue.
QString sqlSegmentos(const QString& condicao, const QString& ordem)
{
    return QStringLiteral(
               "SELECT TRIM(RC.RDB$RELATION_NAME) AS TABELA, TRIM(S.RDB$FIELD_NAME) AS CAMPO, "
               "S.RDB$FIELD_POSITION AS POSICAO, F.RDB$FIELD_TYPE AS TIPO, TRIM(T.RDB$TYPE_NAME) AS TIPO_NOME, "
               "F.RDB$FIELD_LENGTH AS TAMANHO "
               "FROM RDB$RELATION_CONSTRAINTS RC "
               "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
               "JOIN RDB$RELATION_FIELDS RF ON RF.RDB$RELATION_NAME = RC.RDB$RELATION_NAME "
               "AND RF.RDB$FIELD_NAME = S.RDB$FIELD_NAME "
               "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
               "LEFT JOIN RDB$TYPES T ON T.RDB$FIELD_NAME = 'RDB$FIELD_TYPE' AND T.RDB$TYPE = F.RDB$FIELD_TYPE "
               "WHERE RC.RDB$RELATION_NAME = :TABELA AND ")
        + condicao + QStringLiteral(" ORDER BY ") + ordem;
}

bool temConteudo(QString cpf)
{
    cpf.remove(QLatin1Char('.'));
    cpf.remove(QLatin1Char('-'));
    return !cpf.trimmed().isEmpty();
}

// The suite's users by login (trimmed) or by name (trimmed, upper case), each
// compared whole: a "%" or "_" in a login or name is a letter like any other.
// Typed wider than the columns: a longer value simply matches nothing.
const QString kPorLogin = QStringLiteral("TRIM(S.LOGIN) = CAST(:LOGIN AS VARCHAR(1000))");
const QString kPorNome = QStringLiteral("UPPER(TRIM(S.NOME)) = CAST(:NOME AS VARCHAR(1000))");

bool estruturaDB() { return DM && DM->CadCli && DM->CadCli->EstruturaDB(); }

QString filtroDB(const QString& alias)
{
    return DM && DM->CadCli ? DM->CadCli->FiltraDB(alias, QStringLiteral("AND")) : QString();
}

QString textoSimples(const Variant& v)
{
    return v.isNull() ? QString() : v.toString();
}

} // namespace TdmNewLog_

QString NomeAcao(TAcao acao) { return QLatin1String(TdmNewLog_::kNomes[int(acao)]); }

TAcaoLogDB AcaoLogDB(TAcao acao)
{
    switch (acao) {
    case TAcao::acIncluiu: return TAcaoLogDB::INCLUIU;
    case TAcao::acAlterou: return TAcaoLogDB::ALTEROU;
    case TAcao::acExcluiu: return TAcaoLogDB::EXCLUIU;
    case TAcao::acExecutou: return TAcaoLogDB::EXECUTOU;
    case TAcao::acEntrou: return TAcaoLogDB::ENTROU;
    case TAcao::acSaiu: return TAcaoLogDB::SAIU;
    case TAcao::acSQL: return TAcaoLogDB::SQL;
    case TAcao::acErro: return TAcaoLogDB::ERRO;
    case TAcao::acMsg: return TAcaoLogDB::MSG;
    case TAcao::acLayout: return TAcaoLogDB::LAYOUT;
    case TAcao::acImplanta: return TAcaoLogDB::IMPLANTA;
    case TAcao::acTermo: return TAcaoLogDB::TERMO;
    case TAcao::acAutoriza: return TAcaoLogDB::AUTORIZA;
    case TAcao::acBackup: return TAcaoLogDB::BACKUP;
    }
    return TAcaoLogDB::MSG;
}

TDeltaRegistro TDeltaRegistro::DaAlteracao(const TClientDataSet& ds, const TClientDataSet::TPendingChange& change)
{
    TDeltaRegistro d;
    for (const auto& f : ds.Fields()) {
        if (f->FieldKind() != TFieldKind::fkData)
            continue;
        TCampo c;
        c.Nome = f->FieldName();
        c.Tipo = f->DataType();
        if (change.kind != TUpdateKind::ukInsert)
            c.Antigo = change.oldValue(*f);
        if (change.kind != TUpdateKind::ukDelete) {
            c.Novo = change.newValue(*f);
            c.NovoAtribuido = change.kind == TUpdateKind::ukInsert || change.changed(*f);
        }
        d.Campos.push_back(std::move(c));
    }
    return d;
}

const TDeltaRegistro::TCampo* TDeltaRegistro::Campo(const QString& nome) const
{
    for (const TCampo& c : Campos)
        if (c.Nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

TdmNewLog::TdmNewLog()
{
    const std::pair<TFDQuery*, const char*> queries[] = {
        {&qrPK, "qrPK"}, {&qrUnqIXU, "qrUnqIXU"}, {&sqlLog, "sqlLog"}, {&sqlAux, "sqlAux"}};
    for (const auto& [q, nome] : queries) {
        q->setName(QString::fromLatin1(nome));
        q->setCachedUpdates(true);
    }
    qrPK.setSQL(TdmNewLog_::sqlSegmentos(QStringLiteral("RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"),
                             QStringLiteral("S.RDB$FIELD_POSITION")));
    qrUnqIXU.setSQL(TdmNewLog_::sqlSegmentos(
        QStringLiteral("RC.RDB$CONSTRAINT_TYPE = 'UNIQUE' AND RC.RDB$CONSTRAINT_NAME STARTING WITH 'IXU_'"),
        QStringLiteral("RC.RDB$CONSTRAINT_NAME, S.RDB$FIELD_POSITION")));
    logEstruturaDB();
}

TdmNewLog::~TdmNewLog() = default;

void TdmNewLog::setConexaoProjeto(TFDConnection* c)
{
    FCnxProjeto = c;
    for (TFDQuery* q : {&qrPK, &qrUnqIXU, &sqlLog, &sqlAux})
        q->setConnection(c);
}

bool TdmNewLog::conectada() const { return FCnxProjeto && FCnxProjeto->Connected(); }

QString TdmNewLog::GetEnvVarValue(const QString& VarName)
{
    return qEnvironmentVariable(VarName.toLocal8Bit().constData());
}

QString TdmNewLog::TextoValor(TFieldType tipo, const Variant& valor)
{
    const QString simples = TdmNewLog_::textoSimples(valor);
    if (simples.isEmpty())
        return TdmNewLog_::kEmBranco;
    switch (tipo) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftAutoInc:
        return QString::number(valor.toInt64());
    case TFieldType::ftBoolean:
        return valor.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd: {
        // A decimal point, whatever the regional separator.
        static const Regional::NumberMask mascara(u"0.00###");
        const Regional::NumberSeparators ponto{QLatin1Char('.'), QLatin1Char(',')};
        if (valor.type() == Variant::Type::Decimal)
            return mascara.format(valor.decimalValue(), RoundingMode::HalfAwayFromZero, ponto);
        return mascara.format(valor.toDouble(), ponto);
    }
    case TFieldType::ftDate:
        return Regional::FormatDateTime(u"dd/mm/yyyy", valor.toDate());
    case TFieldType::ftTime:
        return Regional::FormatDateTime(u"hh:nn:ss", valor.toTime());
    case TFieldType::ftDateTime:
    case TFieldType::ftTimeStamp:
        return Regional::FormatDateTime(u"dd/mm/yyyy hh:nn:ss", valor.toDateTime());
    default:
        return simples;
    }
}

bool TdmNewLog::logPorTriggers()
{
    if (!conectada())
        return false;
    const QString caminho = FCnxProjeto->Params().Database().trimmed();
    if (caminho != vCamCnxDataBase) {
        vCamCnxDataBase = caminho;
        vLogPorTriggers = !FCnxProjeto
                               ->ExecSQLScalar(QStringLiteral("SELECT FIRST 1 RDB$TRIGGER_NAME AS TRIGGER_NAME FROM "
                                                              "RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'TLOG_CADCLI'"))
                               .isNull();
    }
    // Renewed at every call: the session token carries the server's time.
    if (vLogPorTriggers)
        NewLogDB(FCnxProjeto)->iniciaLog().logNomeUsuarioKWIM(DM ? DM->getKWIM_Usuario() : QString());
    return vLogPorTriggers;
}

bool TdmNewLog::porTriggers(const QString& texto, TAcaoLogDB acao, bool comTexto)
{
    if (!logPorTriggers())
        return false;
    const auto sessao = NewLogDB(FCnxProjeto);
    if (FIgnoraLog) {
        sessao->logDesligado();
        return true;
    }
    sessao->logLigado();
    if (comTexto)
        sessao->addTextoLog(texto.trimmed(), acao, -1);
    return true;
}

void TdmNewLog::logEstruturaDB()
{
    const bool multi = TdmNewLog_::estruturaDB();
    QString sql = QStringLiteral("INSERT INTO LOG_DB (");
    if (multi)
        sql += QStringLiteral("PK_LOG_DB, DB, ");
    sql += QStringLiteral("USUARIO, CPF, ACAO, TABELA, LOG, SQL, CAMINHOARQ, NOMEARQ, VERSAOARQ) VALUES (");
    if (multi)
        sql += QStringLiteral(":PK_LOG_DB, :DB, ");
    // The program's path, name and version go as values, never as text.
    sql += QStringLiteral("TRIM(SUBSTRING(TRIM(:USUARIO) FROM 1 FOR 255)), TRIM(SUBSTRING(TRIM(:CPF) FROM 1 FOR 18)), "
                          ":ACAO, :TABELA, :LOG, :SQL, :CAMINHOARQ, :NOMEARQ, :VERSAOARQ)");
    sqlLog.setSQL(sql);
    auto& p = sqlLog.Params();
    if (multi) {
        p.ParamByName(QStringLiteral("PK_LOG_DB")).setDataType(TFieldType::ftInteger);
        p.ParamByName(QStringLiteral("PK_LOG_DB")).setAsInteger(-1);
        p.ParamByName(QStringLiteral("DB")).setDataType(TFieldType::ftInteger);
        p.ParamByName(QStringLiteral("DB")).setAsInteger(DM->CadCli->DB());
    }
    for (const char* nome : {"USUARIO", "CPF", "ACAO", "TABELA", "CAMINHOARQ", "NOMEARQ", "VERSAOARQ"}) {
        p.ParamByName(QLatin1String(nome)).setDataType(TFieldType::ftString);
        p.ParamByName(QLatin1String(nome)).Clear();
    }
    for (const char* nome : {"LOG", "SQL"}) {
        p.ParamByName(QLatin1String(nome)).setDataType(TFieldType::ftMemo);
        p.ParamByName(QLatin1String(nome)).Clear();
    }
}

void TdmNewLog::grava(const QString& usuario, const QString& cpf, const QString& acao, const Variant& tabela,
                      const QString& log)
{
    if (!FCnxProjeto)
        return;
    logEstruturaDB();
    auto& p = sqlLog.Params();
    p.ParamByName(QStringLiteral("USUARIO")).setValue(usuario.trimmed().left(255));
    p.ParamByName(QStringLiteral("CPF")).setValue(getUsuarioCPF(usuario, cpf));
    p.ParamByName(QStringLiteral("ACAO")).setValue(acao);
    p.ParamByName(QStringLiteral("TABELA")).setValue(tabela);
    p.ParamByName(QStringLiteral("LOG")).setValue(log);
    p.ParamByName(QStringLiteral("SQL")).Clear();
    p.ParamByName(QStringLiteral("CAMINHOARQ")).setValue(LogPrograma::Caminho().left(200));
    p.ParamByName(QStringLiteral("NOMEARQ")).setValue(LogPrograma::Nome().left(50));
    p.ParamByName(QStringLiteral("VERSAOARQ")).setValue(LogPrograma::Versao().left(50));
    sqlLog.ExecSQL();
}

QString TdmNewLog::linhaChave(TFDQuery& q, const QString& tabela, const QString& antes, const QString& depois,
                              const TDeltaRegistro& delta, TUpdateKind kind, bool& temCampos)
{
    q.Close();
    q.ParamByName(QStringLiteral("TABELA")).setAsString(tabela);
    q.Open();
    QStringList campos;
    for (q.First(); !q.Eof(); q.Next())
        campos << q.FieldByName(QStringLiteral("CAMPO")).AsString().trimmed();
    q.Close();
    temCampos = !campos.isEmpty();
    if (!temCampos)
        return QString();

    QString linha;
    if (kind != TUpdateKind::ukInsert) {
        linha += antes;
        for (const QString& c : campos) {
            const TDeltaRegistro::TCampo* f = delta.Campo(c);
            linha += QLatin1Char(' ') + c + QLatin1Char('=') + (f ? TextoValor(f->Tipo, f->Antigo) : QStringLiteral("-1"));
        }
    }
    if (kind != TUpdateKind::ukDelete) {
        const TDeltaRegistro::TCampo* primeiro = delta.Campo(campos.first());
        if (primeiro && primeiro->NovoAtribuido && !primeiro->Novo.isNull()) {
            linha += depois;
            // A later key field the delta lacks reads -1 as in the old key.
            for (const QString& c : campos) {
                const TDeltaRegistro::TCampo* f = delta.Campo(c);
                linha += QLatin1Char(' ') + c + QLatin1Char('=')
                    + (f ? TextoValor(f->Tipo, f->NovoAtribuido ? f->Novo : Variant()) : QStringLiteral("-1"));
            }
        } else if (!primeiro) {
            linha += depois;
            for (const QString& c : campos)
                linha += QLatin1Char(' ') + c + QStringLiteral("=-1");
        }
    }
    return linha;
}

void TdmNewLog::Log(const QString& _Usuario, const QString& _Tabela, const TDeltaRegistro& _DataSet,
                    TUpdateKind _UpdateKind)
{
    Log(_Usuario, QString(), _Tabela, _DataSet, _UpdateKind);
}

void TdmNewLog::Log(const QString& _Usuario, const QString& _CPF, const QString& _Tabela,
                    const TDeltaRegistro& _DataSet, TUpdateKind _UpdateKind)
{
    if (porTriggers(QString(), TAcaoLogDB::MSG, false) || FIgnoraLog || !FCnxProjeto)
        return;
    const QString tabela = _Tabela.trimmed().toUpper();

    bool temChave = false;
    QString log = linhaChave(qrPK, tabela, QStringLiteral("Old PK:"), QStringLiteral(" -> New PK:"), _DataSet,
                             _UpdateKind, temChave);
    if (!temChave)
        log = QStringLiteral("Tabela não existe... Erro no processo de LOG");
    log += TdmNewLog_::kCRLF;
    bool temUnica = false;
    const QString unica = linhaChave(qrUnqIXU, tabela, QStringLiteral("Old UNQ_IXU:"),
                                     QStringLiteral(" -> New UNQ_IXU:"), _DataSet, _UpdateKind, temUnica);
    if (temUnica)
        log += unica + TdmNewLog_::kCRLF;

    QString cabecalho, acao;
    switch (_UpdateKind) {
    case TUpdateKind::ukInsert:
        cabecalho = QStringLiteral("---[ Registro Incluído ]---");
        acao = QStringLiteral("INCLUIU");
        break;
    case TUpdateKind::ukModify:
        cabecalho = QStringLiteral("---[ Campo(s) Alterado(s) ]---");
        acao = QStringLiteral("ALTEROU");
        break;
    case TUpdateKind::ukDelete:
        cabecalho = QStringLiteral("---[ Registro Excluído ]---");
        acao = QStringLiteral("EXCLUIU");
        break;
    }
    log += TdmNewLog_::kCRLF + cabecalho + TdmNewLog_::kCRLF + TdmNewLog_::kCRLF;

    for (const TDeltaRegistro::TCampo& f : _DataSet.Campos) {
        switch (_UpdateKind) {
        case TUpdateKind::ukInsert:
            if (f.NovoAtribuido && !TdmNewLog_::textoSimples(f.Novo).isEmpty())
                log += f.Nome + QLatin1Char('=') + TextoValor(f.Tipo, f.Novo) + TdmNewLog_::kCRLF;
            break;
        case TUpdateKind::ukDelete:
            if (!TdmNewLog_::textoSimples(f.Antigo).isEmpty())
                log += f.Nome + QLatin1Char('=') + TextoValor(f.Tipo, f.Antigo) + TdmNewLog_::kCRLF;
            break;
        case TUpdateKind::ukModify:
            if (!f.NovoAtribuido)
                break;
            log += f.Nome + QStringLiteral(" -> Old=") + TextoValor(f.Tipo, f.Antigo) + QStringLiteral(" -> New=")
                + (TdmNewLog_::textoSimples(f.Novo).isEmpty() ? QStringLiteral("Apagou") : TextoValor(f.Tipo, f.Novo)) + TdmNewLog_::kCRLF;
            break;
        }
    }
    grava(_Usuario, _CPF, acao, tabela, log);
}

void TdmNewLog::Log_SQL(const QString& _Usuario, const QString& _Log, TAcao _Acao)
{
    Log_SQL(_Usuario, QString(), _Log, _Acao);
}

void TdmNewLog::Log_SQL(const QString& _Usuario, const QString& _CPF, const QString& _Log, TAcao _Acao)
{
    if (porTriggers(_Log, AcaoLogDB(_Acao), true) || FIgnoraLog)
        return;
    grava(_Usuario, _CPF, NomeAcao(_Acao), Variant(), _Log);
}

void TdmNewLog::Log_Msg(const QString& _Usuario, const QString& _Log) { Log_SQL(_Usuario, _Log, TAcao::acMsg); }

void TdmNewLog::Log_Msg(const QString& _Usuario, const QString& _CPF, const QString& _Log)
{
    Log_SQL(_Usuario, _CPF, _Log, TAcao::acMsg);
}

void TdmNewLog::Log_Implanta(const QString& _Usuario, const QString& _Log)
{
    Log_SQL(_Usuario, _Log, TAcao::acImplanta);
}

void TdmNewLog::Log_Implanta(const QString& _Usuario, const QString& _CPF, const QString& _Log)
{
    Log_SQL(_Usuario, _CPF, _Log, TAcao::acImplanta);
}

void TdmNewLog::Log_ExecSQL(const QString& _Usuario, const QString& _Log, const TFDParams& _Params)
{
    Log_ExecSQL(_Usuario, QString(), _Log, _Params);
}

void TdmNewLog::Log_ExecSQL(const QString& _Usuario, const QString& _CPF, const QString& _Log,
                            const TFDParams& _Params)
{
    if (porTriggers(_Log, TAcaoLogDB::EXECUTOU, true) || FIgnoraLog)
        return;
    QString log = _Log;
    if (_Params.Count() > 0) {
        QStringList linhas;
        for (const TFDParam& p : _Params)
            linhas << p.Name() + QLatin1Char('=') + TdmNewLog_::textoSimples(p.Value());
        log += TdmNewLog_::kCRLF + TdmNewLog_::kCRLF + QStringLiteral("---[ Parâmetros ]---") + TdmNewLog_::kCRLF + TdmNewLog_::kCRLF + linhas.join(TdmNewLog_::kCRLF);
    }
    grava(_Usuario, _CPF, QStringLiteral("EXECUTOU"), Variant(), log);
}

QString TdmNewLog::linhasLogin(const QString& computador, const QString& usuarioSO) const
{
    return QStringLiteral("Computador utilizado: ") + computador + TdmNewLog_::kCRLF + QStringLiteral("Usuário do Windows: ")
        + usuarioSO + TdmNewLog_::kCRLF;
}

void TdmNewLog::Log_Login(const QString& _Usuario) { Log_Login(_Usuario, QString()); }

void TdmNewLog::Log_Login(const QString& _Usuario, const QString& _CPF)
{
    if (porTriggers(QStringLiteral("Entrou no sistema."), TAcaoLogDB::ENTROU, true) || FIgnoraLog)
        return;
    const QString computador = SystemInfo().NomeComputador() + QStringLiteral(" (") + SystemInfo().EnderecoIPv4()
        + QLatin1Char(')');
    grava(_Usuario, _CPF, QStringLiteral("ENTROU"), Variant(), linhasLogin(computador, LogPrograma::UsuarioSO()) + TdmNewLog_::kCRLF);
}

void TdmNewLog::Log_Login_Completo(const QString& _Usuario, const QString& _Computador, const QString& _UserWindows,
                                   const QString& _Ip)
{
    Log_Login_Completo(_Usuario, QString(), _Computador, _UserWindows, _Ip);
}

void TdmNewLog::Log_Login_Completo(const QString& _Usuario, const QString& _CPF, const QString& _Computador,
                                   const QString& _UserWindows, const QString& _Ip)
{
    if (porTriggers(QStringLiteral("Entrou no sistema."), TAcaoLogDB::ENTROU, true) || FIgnoraLog)
        return;
    grava(_Usuario, _CPF, QStringLiteral("ENTROU"), Variant(),
          linhasLogin(_Computador + QStringLiteral(" (") + _Ip + QLatin1Char(')'), _UserWindows) + TdmNewLog_::kCRLF);
}

void TdmNewLog::Log_Login_Erro(const QString& _Usuario) { Log_Login_Erro(_Usuario, QString()); }

void TdmNewLog::Log_Login_Erro(const QString& _Usuario, const QString& _CPF)
{
    const QString tentativa = QStringLiteral("Tentativa de acesso com usuário '") + _Usuario
        + QStringLiteral("' não cadastrado ou senha inválida.");
    if (porTriggers(tentativa, TAcaoLogDB::ACESSO, true) || FIgnoraLog)
        return;
    const QString computador = SystemInfo().NomeComputador() + QStringLiteral(" (") + SystemInfo().EnderecoIPv4()
        + QLatin1Char(')');
    grava(_Usuario, _CPF, QStringLiteral("ACESSO"), Variant(),
          linhasLogin(computador, LogPrograma::UsuarioSO()) + tentativa + TdmNewLog_::kCRLF + TdmNewLog_::kCRLF);
}

void TdmNewLog::Log_Logout(const QString& _Usuario) { Log_Logout(_Usuario, QString()); }

void TdmNewLog::Log_Logout(const QString& _Usuario, const QString& _CPF)
{
    if (porTriggers(QStringLiteral("Saiu do sistema."), TAcaoLogDB::SAIU, true) || FIgnoraLog)
        return;
    try {
        grava(_Usuario, _CPF, QStringLiteral("SAIU"), Variant(), QString());
    } catch (...) {
        // Leaving the program is never held up by its log.
    }
}

bool TdmNewLog::buscaSenha(const QString& condicao, const std::vector<Variant>& valores, QString& nome, QString& cpf)
{
    sqlAux.Close();
    sqlAux.setSQL(QStringLiteral("SELECT FIRST 1 S.NOME, S.CPF FROM SENHA S WHERE ") + condicao + TdmNewLog_::filtroDB(QStringLiteral("S"))
                  + QStringLiteral(" ORDER BY S.CPF DESC"));
    for (int i = 0; i < sqlAux.Params().Count() && size_t(i) < valores.size(); ++i)
        sqlAux.Params()[i].setValue(valores[size_t(i)]);
    sqlAux.Open();
    const bool achou = !sqlAux.IsEmpty();
    if (achou) {
        nome = sqlAux.FieldByName(QStringLiteral("NOME")).AsString();
        cpf = sqlAux.FieldByName(QStringLiteral("CPF")).AsString();
    }
    sqlAux.Close();
    return achou;
}

Variant TdmNewLog::getUsuarioCPF(const QString& _Usuario, const QString& _CPF)
{
    if (TdmNewLog_::temConteudo(_CPF)) {
        vUsuarioAtivo = _Usuario.trimmed();
        vUsuarioCPF = _CPF.trimmed();
        return vUsuarioCPF.left(18);
    }
    if (vUsuarioAtivo.trimmed().toUpper() == _Usuario.trimmed().toUpper())
        return vUsuarioCPF.trimmed().isEmpty() ? Variant() : Variant(vUsuarioCPF.left(18));
    if (!conectada())
        return Variant();
    vUsuarioAtivo = _Usuario.trimmed();
    vUsuarioCPF.clear();
    QString nome, cpf;
    if (buscaSenha(TdmNewLog_::kPorNome, {vUsuarioAtivo.toUpper()}, nome, cpf)
        && TdmNewLog_::temConteudo(cpf)) {
        vUsuarioCPF = cpf.trimmed();
        return vUsuarioCPF.left(18);
    }
    return Variant();
}

void TdmNewLog::setUsuarioCPF(const QString& _vKWIM_Login, const QString& _vKWIM_Usuario,
                              const QString& _vKWIM_UsuarioCPF)
{
    const QString login = _vKWIM_Login.trimmed();
    const QString usuario = _vKWIM_Usuario.trimmed();
    const QString cpfDado = _vKWIM_UsuarioCPF.trimmed();
    const bool comCpf = TdmNewLog_::temConteudo(cpfDado);
    auto guarda = [this](const QString& nome, const QString& cpf) {
        vUsuarioAtivo = nome.trimmed();
        vUsuarioCPF = cpf.trimmed();
    };
    if (!usuario.isEmpty() && comCpf) {
        guarda(usuario, cpfDado);
        return;
    }
    if (!conectada())
        return;
    const QString& porLogin = TdmNewLog_::kPorLogin;
    const QString& porNome = TdmNewLog_::kPorNome;
    QString nome, cpf;
    if (!login.isEmpty() && comCpf && buscaSenha(porLogin, {login}, nome, cpf)) {
        guarda(nome, cpfDado);
        return;
    }
    if (!login.isEmpty() && !usuario.isEmpty()
        && buscaSenha(porLogin + QStringLiteral(" AND ") + porNome, {login, usuario.toUpper()}, nome, cpf)
        && TdmNewLog_::temConteudo(cpf)) {
        guarda(usuario, cpf);
        return;
    }
    if (!login.isEmpty() && !comCpf && buscaSenha(porLogin, {login}, nome, cpf) && TdmNewLog_::temConteudo(cpf)) {
        guarda(nome, cpf);
        return;
    }
    if (!usuario.isEmpty() && !comCpf && buscaSenha(porNome, {usuario.toUpper()}, nome, cpf) && TdmNewLog_::temConteudo(cpf))
        guarda(usuario, cpf);
}
