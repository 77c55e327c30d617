/*
 * Finds, checks and updates users in table SENHA over one connection that the constructor opens
 * and the destructor closes, and gets login keys for the inbox link from the service client.
 * Construction puts the entity number in the database session first, then reads the FLUXO settings
 * and writes the service's addresses into the shared TPelunaroConfig. The lookups share one query
 * object, so each closes it before setting its own SQL. The CPF and state found by identificaCPF,
 * or set by AtivarUsuarioIdentificadoAPI, stay in the object until the next of these calls.
 */
#include "documents/fluxo/TIntegraFluxo.h"

#include "controls/TEvCriptografa.h"
#include "core/Configuracao.h"
#include "documents/fluxo/IPelunaroContract.h"
#include "documents/fluxo/TPelunaro.h"
#include "documents/fluxo/TPelunaroConfig.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/http/THttpClient.h"

namespace TIntegraFluxo_ {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The suite's enciphered form of a password, as SENHA.SENHA keeps it.
QString cifraSenha(const QString& senha)
{
    // ValidaUsuarioKWIM compares this text for equality in SQL, so atualizaSenha must store its
    // passwords through the same function and key.
    TEvCriptografa crip(Le_Configuracao_Modulo().ChaveCripto);
    crip.setText(senha);
    return crip.CriptoBin();
}

// The digits of a text with the leading zeros dropped ("" for none or only
// zeros): the number the text holds, compared as text so that no length of
// digits can overflow.
QString numero(const QString& expressao)
{
    // '00123' becomes '000123' and is trimmed to '123', while '000' is trimmed to ''. A NULL
    // operand stays NULL, so a comparison with it matches nothing.
    return QStringLiteral("TRIM(LEADING '0' FROM '0' || ") + expressao + QLatin1Char(')');
}

} // namespace TIntegraFluxo_

// The state starts as BLOQUEADO, so a user counts as blocked until a lookup or the service says
// otherwise.
TIntegraFluxo::TIntegraFluxo(const QString& StringCon, int DB)
    : FDConnection(std::make_unique<TFDConnection>()), FQuery(std::make_unique<TFDQuery>()), FDB(DB),
      m_statusUsuario(QStringLiteral("BLOQUEADO"))
{
    Configura_Conexao_Suite(*FDConnection, StringCon);
    FDConnection->Open();
    FQuery->setConnection(FDConnection.get());

    // The database's own filters read the entity number from the session.
    FDConnection->ExecSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('_DB', :VALOR)"), {QString::number(DB)});

    // Without a number MontarFiltroDB adds no restriction, and the rows of several client bases
    // would mix. Two or more CGC values therefore stop the construction; none or one lets it go
    // on.
    if (DB < 0) {
        const Variant n = FDConnection->ExecSQLScalar(QStringLiteral("select count(CGC) from cadcli "));
        if (n.toInt64() > 1)
            throw Exception(TIntegraFluxo_::u("Necessário informar o DB no construtor da classe “TIntegraFluxo” do Projeto!"));
    }
    CarregarConfiguracao();
}

TIntegraFluxo::~TIntegraFluxo()
{
    // An exception that left a destructor would end the program. The query closes before the
    // connection it runs on.
    try {
        FQuery->Close();
        FDConnection->Close();
    } catch (const std::exception&) {
        // Nothing to do about a connection that fails while it goes.
    }
}

// The connector is part of the result, so a negative FDB yields an empty text and leaves no
// dangling AND in the caller's SQL. With FDB 3, alias S and connector AND the result reads "AND
// S.DB = 3", with blanks around it so that it can be appended directly.
QString TIntegraFluxo::MontarFiltroDB(const QString& AAlias, const QString& AConector) const
{
    if (FDB < 0)
        return QString();
    QString filtro = QStringLiteral(" ");
    if (!AConector.trimmed().isEmpty())
        filtro += QLatin1Char(' ') + AConector.trimmed() + QLatin1Char(' ');
    if (!AAlias.trimmed().isEmpty())
        filtro += AAlias.trimmed() + QLatin1Char('.');
    return filtro + QStringLiteral("DB = ") + QString::number(FDB) + QLatin1Char(' ');
}

void TIntegraFluxo::CarregarConfiguracao()
{
    try {
        // The client is made before the settings are read, so montaLinkLoginFluxo has one to call
        // even when the reading fails.
        m_pelunaro = TPelunaro::New();
        m_qtdFluxoNaoLido = 0;
        m_siglaSistema = QStringLiteral("KWIM");

        FQuery->Close();
        // All the settings are fetched at once; valor then picks each one by a filter on the open
        // result instead of a new query.
        FQuery->setSQL(QStringLiteral("select * from integracao where sistema = 'FLUXO' ")
                       + MontarFiltroDB(QString(), QStringLiteral("AND")));
        FQuery->Open();
        // Answers false and leaves lido untouched when the setting has no row, which lets the
        // callers tell a missing setting from an empty one.
        const auto valor = [this](const char* campo, QString& lido) {
            FQuery->setFiltered(false);
            FQuery->setFilter(QStringLiteral("CAMPO = '") + QString::fromLatin1(campo) + QStringLiteral("' "));
            FQuery->setFiltered(true);
            if (FQuery->IsEmpty())
                return false;
            lido = FQuery->FieldByName(QStringLiteral("VALOR")).AsString();
            return true;
        };
        QString texto;
        VIntegraFluxo = valor("INTEGRADO", texto) && texto.trimmed() == QLatin1String("S");
        if (VIntegraFluxo) {
            // A setting without its row leaves the address the caller already holds.
            if (valor("URLBASE", texto))
                TPelunaroConfig::GetInstance().SetPelunaroUrl(texto.trimmed());
            if (valor("URLAPI", texto))
                TPelunaroConfig::GetInstance().SetPelunaroApiUrl(texto.trimmed());
        }
    } catch (const std::exception&) {
        // A failed reading counts as integration switched off, and the constructor still succeeds.
        VIntegraFluxo = false;
    }
    try {
        // Runs after a failure too: a filter on CAMPO left active would be applied to the results
        // of the later lookups, which use this same query.
        FQuery->setFiltered(false);
        FQuery->setFilter(QString());
        FQuery->Close();
    } catch (const std::exception&) {
        // The query is left as it is; the next Open replaces it.
    }
}

QString TIntegraFluxo::identificaCPF(const QString& pLogin)
{
    using TIntegraFluxo_::numero;
    // With an entity number the person is joined by the DESFOR key, without one by CODIF.
    const QString juncao = FDB >= 0 ? QStringLiteral("F.PK_DESFOR = S.FK_DESFOR") : QStringLiteral("F.CODIF = S.CODIF");
    // The document is the user's own CPF, else the person's INSMF, else '0'. That last value is
    // trimmed to '' and then dropped by the <> '' test, so two users without a document never
    // match each other's blank.
    const QString documento = numero(QStringLiteral(
        "COALESCE(NULLIF((select pega_numero.numero from pega_numero(S.cpf)), ''), "
        "NULLIF((select pega_numero.numero from pega_numero(F.INSMF)), ''), '0')"));
    // Each alternative also demands that its own column is filled, so a blank pLogin cannot match
    // blank columns. The CPF returned is the one in SENHA even when the match came through INSMF,
    // and any BLOQUEADO value other than 'F', NULL included, reads as blocked.
    const QString sql =
        QStringLiteral("SELECT DISTINCT (select pega_numero.numero from pega_numero(S.cpf)) as cpf, "
                       "CASE S.BLOQUEADO WHEN 'F' THEN 'ATIVO' WHEN 'T' THEN 'BLOQUEADO' ELSE 'BLOQUEADO' END AS status "
                       "FROM SENHA S LEFT JOIN DESFOR F ON ")
        + juncao + QStringLiteral(" WHERE (") + QStringLiteral("(") + documento + QStringLiteral(" = ")
        + numero(QStringLiteral("(select pega_numero.numero from pega_numero(CAST(:CPF AS VARCHAR(1000))))"))
        + QStringLiteral(" AND ") + documento + QStringLiteral(" <> '')")
        + QStringLiteral(" OR (TRIM(LOWER(F.EMAIL)) = TRIM(LOWER(CAST(:EMAIL AS VARCHAR(1000)))) "
                         "AND TRIM(COALESCE(F.EMAIL, '')) <> '')")
        + QStringLiteral(" OR (TRIM(LOWER(F.EMAIL_PESSOAL)) = TRIM(LOWER(CAST(:EMAIL_PESSOAL AS VARCHAR(1000)))) "
                         "AND TRIM(COALESCE(F.EMAIL_PESSOAL, '')) <> '')")
        + QStringLiteral(" OR (TRIM(UPPER(S.LOGIN)) = TRIM(UPPER(CAST(:LOGIN AS VARCHAR(1000)))) "
                         "AND TRIM(COALESCE(S.LOGIN, '')) <> '')")
        + QStringLiteral(") AND (TRIM(COALESCE(S.LOGIN, '')) <> '') ") + MontarFiltroDB(QStringLiteral("S"), QStringLiteral("AND"));

    FQuery->Close();
    FQuery->setSQL(sql);
    // Underscores are dropped for the CPF comparison only; in an e-mail address or a login they
    // are significant.
    FQuery->ParamByName(QStringLiteral("CPF")).setAsString(QString(pLogin).remove(QLatin1Char('_')));
    FQuery->ParamByName(QStringLiteral("EMAIL")).setAsString(pLogin);
    FQuery->ParamByName(QStringLiteral("EMAIL_PESSOAL")).setAsString(pLogin);
    FQuery->ParamByName(QStringLiteral("LOGIN")).setAsString(pLogin);
    FQuery->Open();
    if (!FQuery->IsEmpty()) {
        FQuery->First();
        vCpfUsuario = FQuery->FieldByName(QStringLiteral("cpf")).AsString();
        m_statusUsuario = FQuery->FieldByName(QStringLiteral("status")).AsString().trimmed();
    } else {
        // Clears what an earlier call found, so that a failed search does not leave the previous
        // user's CPF and state behind.
        vCpfUsuario.clear();
        m_statusUsuario = QStringLiteral("BLOQUEADO");
    }
    FQuery->Close();
    return vCpfUsuario;
}

void TIntegraFluxo::AtivarUsuarioIdentificadoAPI(const QString& ACpf)
{
    // "123.456.789-09" becomes "12345678909". SENHA is not consulted here.
    vCpfUsuario = ACpf.trimmed().remove(QLatin1Char('.')).remove(QLatin1Char('-'));
    m_statusUsuario = QStringLiteral("ATIVO");
}

bool TIntegraFluxo::ValidaUsuarioKWIM(const QString& pLogin, const QString& PSenha)
{
    try {
        FQuery->Close();
        // Only login and password are compared; whether the user is blocked is answered by
        // identificaCPF through vStatusUsuario.
        FQuery->setSQL(QStringLiteral("SELECT LOGIN FROM SENHA WHERE UPPER(LOGIN) = :login and SENHA = :SENHA ")
                       + MontarFiltroDB(QString(), QStringLiteral("AND")));
        FQuery->ParamByName(QStringLiteral("login")).setAsString(pLogin.toUpper());
        FQuery->ParamByName(QStringLiteral("SENHA")).setAsString(TIntegraFluxo_::cifraSenha(PSenha));
        FQuery->Open();
        const bool achou = !FQuery->IsEmpty();
        FQuery->Close();
        return achou;
    } catch (const std::exception&) {
        return false;
    }
}

bool TIntegraFluxo::CPFExiste(const QString& PCpf, QString& pMsg)
{
    bool existe = false;
    try {
        FQuery->Close();
        // PCpf is compared as given with the digits pega_numero takes from the column, so it must
        // come without dots and hyphens. When several users share the CPF, the message names one
        // of them.
        FQuery->setSQL(QStringLiteral("SELECT FIRST 1 CPF, NOME FROM SENHA where (select pega_numero.numero from "
                                      "pega_numero(senha.cpf)) = :cpf ")
                       + MontarFiltroDB(QString(), QStringLiteral("AND")));
        FQuery->ParamByName(QStringLiteral("cpf")).setAsString(PCpf);
        FQuery->Open();
        existe = !FQuery->IsEmpty();
        pMsg = existe ? QStringLiteral("CPF ") + PCpf + TIntegraFluxo_::u(" já existe para o usuário ")
                            + FQuery->FieldByName(QStringLiteral("NOME")).AsString()
                      : QString();
    } catch (const Exception& e) {
        // A check that could not be made counts as a CPF in use, so the caller does not go on as
        // if it were free.
        existe = true;
        pMsg = QStringLiteral("Erro: ") + e.Message();
    } catch (const std::exception& e) {
        existe = true;
        pMsg = QStringLiteral("Erro: ") + QString::fromUtf8(e.what());
    }
    try {
        FQuery->Close();
    } catch (const std::exception&) {
        // The answer stands; the query is replaced by its next use.
    }
    return existe;
}

void TIntegraFluxo::salvaCPF(const QString& pLogin, const QString& pCpf)
{
    // The CPF is stored as given. A login without a row changes nothing and raises nothing; a
    // database error reaches the caller.
    FDConnection->ExecSQL(QStringLiteral("UPDATE SENHA SET CPF = :cpf WHERE UPPER(LOGIN) = :login ")
                              + MontarFiltroDB(QString(), QStringLiteral("AND")),
                          {pCpf, pLogin.toUpper()});
}

void TIntegraFluxo::atualizaSenha(const QString& plogin, const QString& pNovaSenha)
{
    FDConnection->ExecSQL(QStringLiteral("UPDATE SENHA SET SENHA = :senha WHERE UPPER(LOGIN) = :login ")
                              + MontarFiltroDB(QString(), QStringLiteral("AND")),
                          {TIntegraFluxo_::cifraSenha(pNovaSenha), plogin.toUpper()});
}

bool TIntegraFluxo::conexaoServidor()
{
    try {
        THttpRequisicao req;
        // The address is read from the shared configuration at each call, and no token is sent.
        req.Url = Http_CodificarUrl(TPelunaroConfig::GetInstance().PelunaroApiUrl() + QStringLiteral("/api/auth/ping"));
        return Http_Enviar(req).Status == 200;
    } catch (const std::exception&) {
        return false;
    }
}

QString TIntegraFluxo::montaLinkLoginFluxo(const QString& aLoginFlow, const QString& aSenhaFlow)
{
    // The two ways fail differently. GerarChaveLoginToken answers an empty key when refused, and
    // LinkCaixaEntrada then gives the plain inbox page; GerarChaveLogin raises.
    const QString chave = aLoginFlow.trimmed().isEmpty() || aSenhaFlow.trimmed().isEmpty()
                              ? m_pelunaro->GerarChaveLoginToken()
                              : m_pelunaro->GerarChaveLogin(aLoginFlow, aSenhaFlow);
    return m_pelunaro->LinkCaixaEntrada(false, chave);
}
