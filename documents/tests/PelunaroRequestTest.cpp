#include "documents/fluxo/PelunaroJson.h"
#include "documents/fluxo/TPelunaroConfig.h"
#include "documents/fluxo/TPelunaroRequest.h"
#include "documents/tests/PelunaroTestUtil.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/http/THttpClient.h"
#include "platform/testkit/Printers.h"
#include "platform/testkit/TestHttpsServer.h"

#include <QJsonArray>

#include <functional>

#include <gtest/gtest.h>

namespace PelunaroRequestTest_ {

TEST(PelunaroConfig, AddressesEndInOneSlashAndEmptyStaysEmpty)
{
    PelunaroConfigScope escopo;
    auto& c = TPelunaroConfig::GetInstance();
    struct Caso {
        const char* dado;
        const char* guardado;
    };
    const Caso casos[] = {
        {"https://fluxo.exemplo/api", "https://fluxo.exemplo/api/"},
        {"https://fluxo.exemplo/", "https://fluxo.exemplo/"},
        {"", ""},
    };
    for (const Caso& k : casos) {
        c.SetPelunaroApiUrl(k.dado);
        EXPECT_EQ(c.PelunaroApiUrl(), k.guardado) << k.dado;
        c.SetPelunaroUrl(k.dado);
        EXPECT_EQ(c.PelunaroUrl(), k.guardado) << k.dado;
    }
    // The callback address is kept as it is given.
    c.SetCallbackUrl("https://retorno.exemplo/x");
    EXPECT_EQ(c.CallbackUrl(), "https://retorno.exemplo/x");
}

class PelunaroRequest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cfg().SetPelunaroApiUrl(servidor.UrlBase());
        cfg().SetAccessToken("Bearer acesso-1");
        cfg().SetRefreshToken("Bearer renova-1");
    }
    static TPelunaroConfig& cfg() { return TPelunaroConfig::GetInstance(); }
    std::shared_ptr<IPelunaroRequestContract> novo(bool comToken = true)
    {
        auto r = TPelunaroRequest::New(comToken);
        r->BaseURL(cfg().PelunaroApiUrl());
        return r;
    }

    PelunaroConfigScope escopo;
    TestHttpsServer servidor;
};

TEST_F(PelunaroRequest, AddressQueryHeadersAndBodyArriveAsBuilt)
{
    servidor.Rota("POST", ".*", [](const TRequisicaoRecebida&) { return TRespostaTeste::Json(201, "{}"); });
    auto r = novo();
    r->Resource("api/files/cadastros/8/pastas")
        .AddParam("fields", "descr_pas,eq,Notas Fiscais;ação&x=1+2")
        .AddParam("", "ignorado")
        .AddParam("vazio", "  ")
        .AddHeader("x-system", "KWIM")
        .AddHeader("", "v")
        .AddHeader("x-vazio", "")
        .AddBody(QJsonObject{{"senha_usr", "s3nh@"}});
    EXPECT_TRUE(r->Post());
    EXPECT_EQ(r->StatusCode(), 201);

    const auto recebidas = servidor.Recebidas();
    ASSERT_EQ(recebidas.size(), 1u);
    const TRequisicaoRecebida& q = recebidas[0];
    EXPECT_EQ(q.Metodo, "POST");
    EXPECT_EQ(q.Caminho, "/api/files/cadastros/8/pastas");
    ASSERT_EQ(q.Query.size(), 1);
    EXPECT_EQ(q.Query[0].first, "fields");
    EXPECT_EQ(QString::fromUtf8(q.Query[0].second), QString::fromUtf8("descr_pas,eq,Notas Fiscais;ação&x=1+2"));
    EXPECT_EQ(q.Cabecalho("x-system"), "KWIM");
    EXPECT_FALSE(q.TemCabecalho("x-vazio"));
    EXPECT_EQ(q.Cabecalho("Authorization"), "Bearer acesso-1");
    EXPECT_EQ(q.Cabecalho("Content-Type"), "application/json");
    EXPECT_EQ(PelunaroJsonNormal(q.Corpo), R"({"senha_usr":"s3nh@"})");
}

TEST_F(PelunaroRequest, ResourceSuffixIsJoinedWithOneSlash)
{
    servidor.Rota("GET", ".*", [](const TRequisicaoRecebida&) { return TRespostaTeste::Json(200, "{}"); });
    auto r = novo();
    r->Resource("api/fluxo/fluxos").ResourceSuffix("15");
    EXPECT_TRUE(r->Get());
    EXPECT_EQ(servidor.Recebidas().at(0).Caminho, "/api/fluxo/fluxos/15");
}

TEST_F(PelunaroRequest, AuthorizationFollowsTheTokenChoice)
{
    struct Caso {
        bool comToken;
        const char* acesso;
        const char* esperado; // nullptr: no header at all
    };
    const Caso casos[] = {
        {true, "Bearer a1", "Bearer a1"},
        {true, "", nullptr},
        {false, "Bearer a1", nullptr},
    };
    servidor.Rota("GET", ".*", [](const TRequisicaoRecebida&) { return TRespostaTeste::Json(200, "{}"); });
    for (const Caso& c : casos) {
        servidor.LimparRecebidas();
        cfg().SetAccessToken(c.acesso);
        auto r = novo(c.comToken);
        r->Resource("api/fluxo/inbox/unread");
        EXPECT_TRUE(r->Get());
        const TRequisicaoRecebida q = servidor.Recebidas().at(0);
        if (c.esperado) {
            EXPECT_EQ(q.Cabecalho("Authorization"), c.esperado);
        } else {
            EXPECT_FALSE(q.TemCabecalho("Authorization")) << c.comToken << " " << c.acesso;
        }
    }
}

TEST_F(PelunaroRequest, EachVerbSendsItsMethodAndStatusFrom400IsFailure)
{
    using TVerbo = std::function<bool(IPelunaroRequestContract&)>;
    struct Caso {
        const char* metodo;
        TVerbo verbo;
        int status;
        bool sucesso;
    };
    const Caso casos[] = {
        {"GET", [](IPelunaroRequestContract& r) { return r.Get(); }, 200, true},
        {"POST", [](IPelunaroRequestContract& r) { return r.Post(); }, 201, true},
        {"PUT", [](IPelunaroRequestContract& r) { return r.Put(); }, 204, true},
        {"PATCH", [](IPelunaroRequestContract& r) { return r.Patch(); }, 399, true},
        {"DELETE", [](IPelunaroRequestContract& r) { return r.Delete(); }, 400, false},
        {"GET", [](IPelunaroRequestContract& r) { return r.Get(); }, 404, false},
        {"POST", [](IPelunaroRequestContract& r) { return r.Post(); }, 500, false},
    };
    for (const Caso& c : casos) {
        servidor.LimparRotas();
        servidor.LimparRecebidas();
        const int status = c.status;
        servidor.Rota(c.metodo, "/api/x", [status](const TRequisicaoRecebida&) {
            return TRespostaTeste::Json(status, R"({"error":"e"})");
        });
        auto r = novo();
        r->Resource("api/x");
        EXPECT_EQ(c.verbo(*r), c.sucesso) << c.metodo << " " << c.status;
        EXPECT_EQ(r->StatusCode(), c.status);
        ASSERT_EQ(servidor.Recebidas().size(), 1u);
        EXPECT_EQ(servidor.Recebidas()[0].Metodo, c.metodo);
    }
}

TEST_F(PelunaroRequest, A403IsRenewedAtMostOnce)
{
    struct Caso {
        const char* nome;
        int primeiro;       // status of the first answer
        int renovacao;      // status of api/auth/refresh
        int segundo;        // status of the resend
        bool sucesso;
        size_t envios;      // requests to the resource
        size_t renovacoes;  // requests to api/auth/refresh
        const char* tokenFinal;
    };
    const Caso casos[] = {
        {"renewed and resent", 403, 200, 200, true, 2, 1, "Bearer novo"},
        {"renewal refused", 403, 401, 200, false, 1, 1, "Bearer acesso-1"},
        {"still 403 after renewal", 403, 200, 403, false, 2, 1, "Bearer novo"},
        {"401 is not renewed", 401, 200, 200, false, 1, 0, "Bearer acesso-1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        servidor.LimparRotas();
        servidor.LimparRecebidas();
        cfg().SetAccessToken("Bearer acesso-1");
        auto envios = std::make_shared<int>(0);
        const int primeiro = c.primeiro, segundo = c.segundo, renovacao = c.renovacao;
        servidor.Rota("DELETE", "/api/files/arquivos/7", [envios, primeiro, segundo](const TRequisicaoRecebida&) {
            return TRespostaTeste::Json((*envios)++ == 0 ? primeiro : segundo, R"({"error":"negado"})");
        });
        servidor.Rota("GET", "/api/auth/refresh", [renovacao](const TRequisicaoRecebida&) {
            return TRespostaTeste::Json(renovacao, renovacao == 200 ? R"({"access":"novo"})" : R"({"error":"expirado"})");
        });
        auto r = novo();
        r->Resource("api/files/arquivos/7");
        EXPECT_EQ(r->Delete(), c.sucesso);

        const auto recurso = servidor.Recebidas("DELETE", "/api/files/arquivos/7");
        const auto renov = servidor.Recebidas("GET", "/api/auth/refresh");
        ASSERT_EQ(recurso.size(), c.envios);
        ASSERT_EQ(renov.size(), c.renovacoes);
        EXPECT_EQ(cfg().AccessToken(), c.tokenFinal);
        EXPECT_EQ(cfg().RefreshToken(), "Bearer renova-1");
        if (c.renovacoes) {
            EXPECT_EQ(renov[0].Cabecalho("Authorization"), "Bearer renova-1");
        }
        if (c.envios == 2) {
            EXPECT_EQ(recurso[1].Cabecalho("Authorization"), "Bearer novo");
        }
        if (!c.sucesso) {
            EXPECT_EQ(r->JSONValue().toObject().value("error").toString(), "negado");
        }
    }
}

TEST_F(PelunaroRequest, RenewalAnswerWithoutAccessTokenRaises)
{
    servidor.Rota("GET", "/api/x", [](const TRequisicaoRecebida&) { return TRespostaTeste::Json(403, "{}"); });
    servidor.Rota("GET", "/api/auth/refresh", [](const TRequisicaoRecebida&) { return TRespostaTeste::Json(200, "{}"); });
    auto r = novo();
    r->Resource("api/x");
    EXPECT_THROW(r->Get(), PelunaroJson::EJSONException);
    EXPECT_EQ(cfg().AccessToken(), "Bearer acesso-1");
}

TEST_F(PelunaroRequest, UnreachableServiceRaises)
{
    auto r = TPelunaroRequest::New(true);
    r->BaseURL("https://127.0.0.1:1/").Resource("api/x");
    EXPECT_THROW(r->Get(), EHttpTransporte);
}

TEST_F(PelunaroRequest, FilePartBasicAuthenticationAndClear)
{
    servidor.Rota("POST", ".*", [](const TRequisicaoRecebida&) { return TRespostaTeste::Json(200, "{}"); });
    servidor.Rota("GET", ".*", [](const TRequisicaoRecebida&) { return TRespostaTeste::Json(200, "{}"); });
    const QByteArray bytes("%PDF\x00\x01\xFF", 7);
    auto r = novo(false);
    r->Resource("api/up").AddFile("certificado", bytes).BasicAuthentication("usuario", "segredo");
    EXPECT_TRUE(r->Post());
    const TRequisicaoRecebida q = servidor.Recebidas().at(0);
    ASSERT_NE(q.Parte("certificado"), nullptr);
    EXPECT_EQ(q.Parte("certificado")->Conteudo, bytes);
    EXPECT_EQ(q.Parte("certificado")->NomeArquivo, "certificado");
    EXPECT_EQ(q.Cabecalho("Authorization"), "Basic " + QByteArray("usuario:segredo").toBase64());

    // Clear keeps the address and drops body, parameters and headers (the token's too).
    auto s = novo(true);
    s->Resource("api/lista").AddParam("fields", "a,eq,1").AddHeader("x-system", "KWIM").AddBody(QJsonObject{{"a", 1}});
    s->Clear();
    EXPECT_TRUE(s->Get());
    const TRequisicaoRecebida g = servidor.Recebidas().at(1);
    EXPECT_TRUE(g.Query.isEmpty());
    EXPECT_FALSE(g.TemCabecalho("x-system"));
    EXPECT_FALSE(g.TemCabecalho("Authorization"));
    EXPECT_TRUE(g.Corpo.isEmpty());
}

TEST_F(PelunaroRequest, ResponseAsJsonTextAndBytes)
{
    servidor.Rota("GET", "/api/json", [](const TRequisicaoRecebida&) {
        return TRespostaTeste::Json(200, QString::fromUtf8(R"({"nome":"João","id":9007199254740993})").toUtf8());
    });
    servidor.Rota("GET", "/api/texto", [](const TRequisicaoRecebida&) {
        return TRespostaTeste::Texto(500, "falhou", "text/plain");
    });
    auto r = novo();
    EXPECT_EQ(r->StatusCode(), 0);
    r->Resource("api/json");
    EXPECT_TRUE(r->Get());
    EXPECT_EQ(PelunaroJson::Texto(r->JSONValue(), "nome"), QString::fromUtf8("João"));
    EXPECT_EQ(PelunaroJson::Int64(r->JSONValue(), "id"), 9007199254740993LL);

    r->Resource("api/texto");
    EXPECT_FALSE(r->Get());
    EXPECT_TRUE(r->JSONValue().isUndefined());
    EXPECT_EQ(r->Content(), "falhou");
    EXPECT_EQ(r->RawBytes(), "falhou");
}

TEST_F(PelunaroRequest, ResponseRecordsFillTheAttachedTable)
{
    struct Caso {
        const char* nome;
        QByteArray resposta;
        QStringList nomes;
    };
    const Caso casos[] = {
        {"data array", R"({"data":[{"id":1,"nome":"a"},{"id":2,"nome":"b"}],"total":2})", {"a", "b"}},
        {"plain array", R"([{"id":3,"nome":"c"}])", {"c"}},
        {"empty data", R"({"data":[]})", {}},
    };
    TClientDataSet ds;
    ds.FieldDefs().Add("ID", TFieldType::ftLargeint);
    ds.FieldDefs().Add("NOME", TFieldType::ftWideString, 20);
    auto resposta = std::make_shared<QByteArray>();
    servidor.Rota("GET", "/api/lista", [resposta](const TRequisicaoRecebida&) { return TRespostaTeste::Json(200, *resposta); });
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        *resposta = c.resposta;
        auto r = novo();
        r->Resource("api/lista").DataSetAdapter(&ds);
        EXPECT_TRUE(r->Get());
        // Each load replaces the rows; the loaded rows are no pending changes.
        EXPECT_TRUE(ds.Active());
        EXPECT_TRUE(ds.LogChanges());
        EXPECT_EQ(ds.ChangeCount(), 0);
        QStringList lidos;
        for (ds.First(); !ds.Eof(); ds.Next())
            lidos.append(ds.FieldByName("NOME").AsString());
        EXPECT_EQ(lidos, c.nomes);
    }

    // An error page that is no JSON fails the verb without raising.
    servidor.Rota("GET", "/api/lista", [](const TRequisicaoRecebida&) { return TRespostaTeste::Texto(404, "<html/>"); });
    auto r = novo();
    r->Resource("api/lista").DataSetAdapter(&ds);
    EXPECT_FALSE(r->Get());
}

TEST(PelunaroJsonHelpers, PathsDefaultsArraysAndKinds)
{
    const QJsonValue raiz = PelunaroJson::Parse(R"({"data":[{"cod_cad":"12","x":null}],"n":3,"s":"t","o":{"a":[1,2]}})");
    EXPECT_EQ(PelunaroJson::Int64(raiz, "data[0].cod_cad"), 12);
    EXPECT_EQ(PelunaroJson::Int64(raiz, "o.a[1]"), 2);
    EXPECT_EQ(PelunaroJson::Int64(raiz, "data[0].x", -1), -1);
    EXPECT_EQ(PelunaroJson::Int64(raiz, "data[5].cod_cad", -1), -1);
    EXPECT_EQ(PelunaroJson::Texto(raiz, "n"), "3");
    EXPECT_EQ(PelunaroJson::Texto(raiz, "falta", "padrao"), "padrao");
    EXPECT_TRUE(PelunaroJson::Valor(raiz, "data[0].x").isNull());
    EXPECT_THROW(PelunaroJson::Valor(raiz, "falta"), PelunaroJson::EJSONException);
    EXPECT_THROW(PelunaroJson::Int64(raiz, "s"), PelunaroJson::EJSONException);

    QJsonArray a;
    EXPECT_TRUE(PelunaroJson::Array(raiz, "data", a));
    EXPECT_EQ(a.size(), 1);
    EXPECT_FALSE(PelunaroJson::Array(raiz, "o", a));
    EXPECT_FALSE(PelunaroJson::Array(raiz, "falta", a));

    EXPECT_EQ(PelunaroJson::ParseObjeto(R"({"a":1})").value("a").toInt(), 1);
    EXPECT_EQ(PelunaroJson::ParseArray("[1,2]").size(), 2);
    EXPECT_THROW(PelunaroJson::ParseObjeto("[1]"), PelunaroJson::EInvalidCast);
    EXPECT_THROW(PelunaroJson::ParseArray(R"({"a":1})"), PelunaroJson::EInvalidCast);
    EXPECT_THROW(PelunaroJson::ParseObjeto("<html>"), PelunaroJson::EJSONException);
    EXPECT_TRUE(PelunaroJson::Parse("<html>").isUndefined());

    QJsonObject o{{"a", 1}, {"b", 2}};
    PelunaroJson::SubstituirPar(o, "a", "x");
    EXPECT_EQ(PelunaroJson::ParaTexto(o), R"({"a":"x","b":2})");
}

} // namespace PelunaroRequestTest_
