#include "core/testkit/TestInstalacao.h"
#include "documents/fluxo/TIntegraFluxo.h"
#include "documents/fluxo/TPelunaroConfig.h"
#include "documents/tests/PelunaroTestUtil.h"
#include "documents/tests/ServicoFluxoTeste.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/testkit/Printers.h"
#include "platform/testkit/TestDatabase.h"

#include <gtest/gtest.h>

#include <optional>

namespace IntegraFluxoTest_ {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

Variant texto(const char* v) { return v ? Variant(QString::fromUtf8(v)) : Variant(); }

class IntegraFluxo : public ::testing::Test {
protected:
    IntegraFluxo() : inst(QStringLiteral("2026"), false) {}

    QString base() const { return inst.CaminhoBase(QStringLiteral("2026")); }

    void cliente(int db)
    {
        inst.Executa(QStringLiteral("2026"),
                     QStringLiteral("insert into CADCLI (PK_CADCLI, DB, CGC, MEXER, EST) values (:PK, :DB, :CGC, '2026', 'MG')"),
                     {db + 10, db, QStringLiteral("18.000.000/0001-%1").arg(db + 10)});
    }

    // A SENHA row; null texts are given as nullptr.
    void usuario(const char* codigo, const char* login, const char* cpf, const char* bloqueado, int codif, int db = -1,
                 std::optional<int> fkDesfor = std::nullopt, const char* nome = "USUARIO")
    {
        inst.Executa(QStringLiteral("2026"),
                     QStringLiteral("insert into SENHA (CODIGO, LOGIN, NOME, CPF, BLOQUEADO, CODIF, FK_DESFOR, DB) "
                                    "values (:C, :L, :N, :CPF, :B, :CODIF, :FK, :DB)"),
                     {texto(codigo), texto(login), texto(nome), texto(cpf), texto(bloqueado), codif,
                      fkDesfor ? Variant(*fkDesfor) : Variant(), db});
    }

    void pessoa(int codif, const char* insmf, const char* email, const char* emailPessoal, int db = -1,
                std::optional<int> pk = std::nullopt)
    {
        inst.Executa(QStringLiteral("2026"),
                     QStringLiteral("insert into DESFOR (CODIF, DB, PK_DESFOR, NOME, INSMF, EMAIL, EMAIL_PESSOAL) "
                                    "values (:CODIF, :DB, :PK, 'PESSOA', :INSMF, :EMAIL, :EMAIL_PESSOAL)"),
                     {codif, db, pk ? Variant(*pk) : Variant(), texto(insmf), texto(email), texto(emailPessoal)});
    }

    void integracao(const char* campo, const char* valor, int db = -1)
    {
        inst.Executa(QStringLiteral("2026"),
                     QStringLiteral("insert into INTEGRACAO (SISTEMA, CAMPO, VALOR, DB) values ('FLUXO', :C, :V, :DB)"),
                     {texto(campo), texto(valor), db});
    }

    Variant escalar(const QString& sql, const std::vector<Variant>& valores = {})
    {
        TFDConnection c;
        c.Params().SetDatabase(base());
        c.Params().SetUserName(TestDatabase::TestUser());
        return c.ExecSQLScalar(sql, valores);
    }

    TestInstalacao inst;
    PelunaroConfigScope config;
};

TEST_F(IntegraFluxo, TheDigitsProcedureKeepsOnlyTheDigitsInOrder)
{
    const struct {
        const char* texto; // nullptr: null
        const char* digitos;
    } casos[] = {{"111.444.777-35", "11144477735"}, {"abc", ""}, {"", ""}, {nullptr, ""}, {"0a0b1", "001"}};
    for (const auto& c : casos)
        EXPECT_EQ(escalar(QStringLiteral("select NUMERO from PEGA_NUMERO(CAST(:T AS VARCHAR(100)))"), {texto(c.texto)})
                      .toString(),
                  QString::fromUtf8(c.digitos))
            << (c.texto ? c.texto : "null");
}

TEST_F(IntegraFluxo, AUserIsFoundByTaxNumberEMailPersonalEMailOrLogin)
{
    cliente(-1);
    pessoa(10, nullptr, "Ana@Prefeitura.gov.br", "ana.pessoal@mail.com");
    usuario("1", "ANA", "111.444.777-35", "F", 10);
    // Known by the person's tax number alone: the CPF reported is the user's own (none).
    pessoa(20, "222.333.444-05", nullptr, nullptr);
    usuario("2", "BETO", nullptr, "F", 20);
    usuario("3", "CARLA", "00012345678", "T", 30);
    usuario("4", "DUDA", "55566677788", nullptr, 40);
    // A user without a login is never the one.
    usuario("5", "  ", "99988877766", "F", 50);

    TIntegraFluxo link(base(), -1);
    const struct {
        const char* login;
        const char* cpf;
        const char* status;
    } casos[] = {
        {"ANA", "11144477735", "ATIVO"},
        {" ana ", "11144477735", "ATIVO"},
        {"111.444.777-35", "11144477735", "ATIVO"},
        {"111_444_777_35", "11144477735", "ATIVO"},
        {"ana@prefeitura.GOV.br", "11144477735", "ATIVO"},
        {" ANA.PESSOAL@mail.com", "11144477735", "ATIVO"},
        {"22233344405", "", "ATIVO"},
        {"12345678", "00012345678", "BLOQUEADO"},
        {"DUDA", "55566677788", "BLOQUEADO"},
        {"99988877766", "", "BLOQUEADO"},
        {"ZECA", "", "BLOQUEADO"},
        {"", "", "BLOQUEADO"},
        {"000", "", "BLOQUEADO"},
        {"123456789012345678901234567890", "", "BLOQUEADO"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(link.identificaCPF(QString::fromUtf8(c.login)), QString::fromUtf8(c.cpf)) << c.login;
        EXPECT_EQ(link.getCPF(), QString::fromUtf8(c.cpf)) << c.login;
        EXPECT_EQ(link.vStatusUsuario(), QString::fromUtf8(c.status)) << c.login;
    }
}

TEST_F(IntegraFluxo, OnADatabaseOfSeveralClientBasesTheNumberIsRequiredAndFiltersEveryStatement)
{
    cliente(3);
    cliente(4);
    pessoa(1, nullptr, "ana3@mail.com", nullptr, 3, 31);
    pessoa(1, nullptr, "ana4@mail.com", nullptr, 4, 41);
    usuario("1", "ANA", "111.444.777-35", "F", 99, 3, 31);
    usuario("2", "ANA", "222.333.444-05", "F", 99, 4, 41);

    try {
        TIntegraFluxo semNumero(base(), -1);
        ADD_FAILURE() << "sem o número da base";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u("Necessário informar o DB no construtor da classe “TIntegraFluxo” do Projeto!"));
    }

    TIntegraFluxo link(base(), 3);
    const struct {
        const char* login;
        const char* cpf;
    } casos[] = {{"ANA", "11144477735"}, {"ana3@mail.com", "11144477735"}, {"ana4@mail.com", ""}, {"22233344405", ""}};
    for (const auto& c : casos)
        EXPECT_EQ(link.identificaCPF(QString::fromUtf8(c.login)), QString::fromUtf8(c.cpf)) << c.login;

    QString msg;
    EXPECT_FALSE(link.CPFExiste(QStringLiteral("22233344405"), msg));
    EXPECT_TRUE(link.CPFExiste(QStringLiteral("11144477735"), msg));
    link.salvaCPF(QStringLiteral("ana"), QStringLiteral("333"));
    EXPECT_EQ(escalar(QStringLiteral("select CPF from SENHA where DB = 3")).toString(), QStringLiteral("333"));
    EXPECT_EQ(escalar(QStringLiteral("select CPF from SENHA where DB = 4")).toString(), QStringLiteral("222.333.444-05"));
}

TEST_F(IntegraFluxo, TheServiceAddressesAreTakenOnlyWhenTheFlowIsSwitchedOn)
{
    const struct {
        const char* integrado; // nullptr: no row
        const char* urlBase;
        const char* urlApi;
        int db; // the rows' client base
        bool esperado;
        const char* web;
        const char* api;
    } casos[] = {
        {"S", "https://web.exemplo/app", "https://api.exemplo", -1, true, "https://web.exemplo/app/", "https://api.exemplo/"},
        {"N", "https://web.exemplo/app", "https://api.exemplo", -1, false, "https://antes/web/", "https://antes/api/"},
        {nullptr, "https://web.exemplo/", "https://api.exemplo/", -1, false, "https://antes/web/", "https://antes/api/"},
        {"S", nullptr, "https://api.exemplo", -1, true, "https://antes/web/", "https://api.exemplo/"},
        {"S", "https://web.exemplo", nullptr, -1, true, "https://web.exemplo/", "https://antes/api/"},
    };
    cliente(-1);
    for (const auto& c : casos) {
        inst.Executa(QStringLiteral("2026"), {QStringLiteral("delete from INTEGRACAO")});
        if (c.integrado)
            integracao("INTEGRADO", c.integrado, c.db);
        if (c.urlBase)
            integracao("URLBASE", c.urlBase, c.db);
        if (c.urlApi)
            integracao("URLAPI", c.urlApi, c.db);
        TPelunaroConfig& cfg = TPelunaroConfig::GetInstance();
        cfg.SetPelunaroUrl(QStringLiteral("https://antes/web"));
        cfg.SetPelunaroApiUrl(QStringLiteral("https://antes/api"));

        TIntegraFluxo link(base(), -1);
        EXPECT_EQ(link.integraFluxo(), c.esperado) << (c.integrado ? c.integrado : "sem linha");
        EXPECT_EQ(cfg.PelunaroUrl(), QString::fromUtf8(c.web));
        EXPECT_EQ(cfg.PelunaroApiUrl(), QString::fromUtf8(c.api));
        EXPECT_EQ(link.vSiglaSistema(), QStringLiteral("KWIM"));
        EXPECT_EQ(link.QtdFluxoNaoLido(), 0);
    }
}

TEST_F(IntegraFluxo, AnotherClientBasesSettingDoesNotSwitchTheFlowOn)
{
    cliente(3);
    cliente(4);
    integracao("INTEGRADO", "S", 4);
    EXPECT_FALSE(TIntegraFluxo(base(), 3).integraFluxo());
    EXPECT_TRUE(TIntegraFluxo(base(), 4).integraFluxo());
}

TEST_F(IntegraFluxo, ThePasswordIsStoredEncipheredAndCheckedInThatForm)
{
    cliente(-1);
    usuario("1", "Ana", "111.444.777-35", "F", 10, -1, std::nullopt, "ANA MARIA");
    TIntegraFluxo link(base(), -1);

    link.atualizaSenha(QStringLiteral("ANA"), QStringLiteral("nova-senha"));
    const QString guardada = escalar(QStringLiteral("select SENHA from SENHA")).toString();
    EXPECT_FALSE(guardada.isEmpty());
    EXPECT_NE(guardada, QStringLiteral("nova-senha"));

    const struct {
        const char* login;
        const char* senha;
        bool valida;
    } casos[] = {{"ana", "nova-senha", true},   {"ANA", "nova-senha", true}, {"ANA", "Nova-senha", false},
                 {"ANA", "", false},            {"BETO", "nova-senha", false},
                 {"ANA' OR '1'='1", "x", false}};
    for (const auto& c : casos)
        EXPECT_EQ(link.ValidaUsuarioKWIM(QString::fromUtf8(c.login), QString::fromUtf8(c.senha)), c.valida)
            << c.login << " / " << c.senha;
}

TEST_F(IntegraFluxo, ATaxNumberIsReportedWithItsUserOrWithTheErrorThatStoppedTheCheck)
{
    cliente(-1);
    usuario("1", "ANA", "111.444.777-35", "F", 10, -1, std::nullopt, "ANA");
    TIntegraFluxo link(base(), -1);

    const struct {
        QString cpf;
        bool existe;
        QString mensagem; // empty with `inicio`: the message begins so
        const char* inicio;
    } casos[] = {
        {QStringLiteral("11144477735"), true, u("CPF 11144477735 já existe para o usuário ANA"), nullptr},
        {QStringLiteral("111.444.777-35"), false, QString(), nullptr},
        {QStringLiteral("22233344405"), false, QString(), nullptr},
        // Longer than the column can compare: the check fails and says so.
        {QString(1200, QLatin1Char('1')), true, QString(), "Erro: "},
    };
    for (const auto& c : casos) {
        QString msg = QStringLiteral("antes");
        EXPECT_EQ(link.CPFExiste(c.cpf, msg), c.existe) << qPrintable(c.cpf.left(20));
        if (c.inicio)
            EXPECT_TRUE(msg.startsWith(QString::fromUtf8(c.inicio))) << qPrintable(msg);
        else
            EXPECT_EQ(msg, c.mensagem);
    }
    // The query is usable again after the failure.
    link.salvaCPF(QStringLiteral("Ana"), QStringLiteral("22233344405"));
    QString msg;
    EXPECT_TRUE(link.CPFExiste(QStringLiteral("22233344405"), msg));

    link.AtivarUsuarioIdentificadoAPI(QStringLiteral(" 111.444.777-35 "));
    EXPECT_EQ(link.getCPF(), QStringLiteral("11144477735"));
    EXPECT_EQ(link.vStatusUsuario(), QStringLiteral("ATIVO"));
}

TEST_F(IntegraFluxo, TheServiceIsReachableOnlyWhenItsPingAnswers200)
{
    cliente(-1);
    TestHttpsServer srv;
    srv.Rota("GET", QStringLiteral("/+api/auth/ping"), [](const TRequisicaoRecebida&) { return TRespostaTeste::Json(200, "{}"); });
    srv.Rota("GET", QStringLiteral("/+api/auth/ping500"), [](const TRequisicaoRecebida&) { return TRespostaTeste::Json(500, "{}"); });
    TIntegraFluxo link(base(), -1);
    const struct {
        QString api;
        bool esperado;
    } casos[] = {{srv.UrlBase(), true},
                 {srv.UrlBase() + QStringLiteral("outro"), false},
                 {QStringLiteral("https://127.0.0.1:1/"), false},
                 {QString(), false}};
    for (const auto& c : casos) {
        TPelunaroConfig::GetInstance().SetPelunaroApiUrl(c.api);
        EXPECT_EQ(link.conexaoServidor(), c.esperado) << qPrintable(c.api);
    }
    ASSERT_FALSE(srv.Recebidas().empty());
    EXPECT_EQ(srv.Recebidas().front().Caminho, "//api/auth/ping");
}

TEST_F(IntegraFluxo, TheInboxLinkGoesThroughTheKeyOfTheGivenLoginOrOfTheLoggedInUser)
{
    cliente(-1);
    ServicoFluxoTeste servico;
    TIntegraFluxo link(base(), -1);
    TPelunaroConfig& cfg = TPelunaroConfig::GetInstance();
    cfg.SetPelunaroApiUrl(servico.Url());
    cfg.SetPelunaroUrl(QStringLiteral("https://web.exemplo"));
    cfg.SetAccessToken(QStringLiteral("Bearer ") + ServicoFluxoTeste::kAccess);

    const struct {
        const char* login;
        const char* senha;
        QString chave;
    } casos[] = {{"ana.flow", "segredo", ServicoFluxoTeste::kChaveSenha},
                 {"", "segredo", ServicoFluxoTeste::kChaveToken},
                 {"ana.flow", " ", ServicoFluxoTeste::kChaveToken}};
    for (const auto& c : casos)
        EXPECT_EQ(link.montaLinkLoginFluxo(QString::fromUtf8(c.login), QString::fromUtf8(c.senha)),
                  QStringLiteral("https://web.exemplo/credentials/login?key=") + c.chave
                      + QStringLiteral("&sys=ZUJ&continueTo=%2Fadmin%2Finbox"))
            << c.login;
    EXPECT_EQ(servico.Recebidas("POST", QStringLiteral("api/auth/login")).size(), 1u);
}

} // namespace IntegraFluxoTest_
