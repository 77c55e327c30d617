#include "platform/http/THttpClient.h"
#include "platform/testkit/TestHttpsServer.h"

#include <gtest/gtest.h>

namespace HttpClientTest_ {

TEST(HttpClient, SendsMethodHeadersAndBodyOverTls)
{
    TestHttpsServer servidor;
    servidor.Rota("PATCH", "/api/itens/(\\d+)", [](const TRequisicaoRecebida& r) {
        return TRespostaTeste::Json(201, "{\"id\":" + r.Capturas.value(0) + "}");
    });
    THttpRequisicao req;
    req.Metodo = "PATCH";
    req.Url = servidor.UrlBase() + "api/itens/7?x=a%20b";
    req.DefinirCabecalho("Authorization", "Bearer abc");
    req.DefinirCabecalho("Content-Type", "application/json");
    req.Corpo = "{\"a\":1}";
    const THttpResposta resp = Http_Enviar(req);
    EXPECT_EQ(resp.Status, 201);
    EXPECT_EQ(resp.TipoMidia(), "application/json");
    EXPECT_EQ(resp.Corpo, "{\"id\":7}");

    const auto recebidas = servidor.Recebidas();
    ASSERT_EQ(recebidas.size(), 1u);
    EXPECT_EQ(recebidas[0].Metodo, "PATCH");
    EXPECT_EQ(recebidas[0].Caminho, "/api/itens/7");
    EXPECT_EQ(recebidas[0].Param("x"), "a b");
    EXPECT_EQ(recebidas[0].Cabecalho("authorization"), "Bearer abc");
    EXPECT_EQ(recebidas[0].Corpo, "{\"a\":1}");
}

TEST(HttpClient, MultipartPartsAndBasicAuthentication)
{
    TestHttpsServer servidor;
    servidor.Rota("POST", "/up", [](const TRequisicaoRecebida&) { return TRespostaTeste::Json(200, "{}"); });
    THttpRequisicao req;
    req.Metodo = "POST";
    req.Url = servidor.UrlBase() + "up";
    req.UsuarioBasic = QStringLiteral("usuario");
    req.SenhaBasic = QStringLiteral("segredo");
    const QByteArray binario("\x00\x01\xFFPDF", 6);
    req.Partes.append({"file", binario, {}, "file", {}, true});
    req.Partes.append({"json", "{\"a\":\"b\"}", {}, {}, {}, false});
    EXPECT_EQ(Http_Enviar(req).Status, 200);

    const auto r = servidor.Recebidas().at(0);
    ASSERT_NE(r.Parte("file"), nullptr);
    EXPECT_EQ(r.Parte("file")->Conteudo, binario);
    EXPECT_EQ(r.Parte("file")->NomeArquivo, "file");
    ASSERT_NE(r.Parte("json"), nullptr);
    EXPECT_EQ(r.Parte("json")->Conteudo, "{\"a\":\"b\"}");
    EXPECT_EQ(r.Cabecalho("Authorization"), "Basic " + QByteArray("usuario:segredo").toBase64());
}

TEST(HttpClient, ErrorStatusIsAnAnswerAndTransportFailuresRaise)
{
    TestHttpsServer servidor;
    THttpRequisicao req;
    req.Url = servidor.UrlBase() + "nada";
    const THttpResposta resp = Http_Enviar(req);
    EXPECT_EQ(resp.Status, 404);
    EXPECT_EQ(resp.TextoStatus, "Not Found");

    // Plain http is refused unless allowed; nothing is sent.
    req.Url = QStringLiteral("http://127.0.0.1:%1/nada").arg(servidor.Porta());
    EXPECT_THROW(Http_Enviar(req), EHttpTransporte);
    req.Url = QStringLiteral("file:///etc/passwd");
    EXPECT_THROW(Http_Enviar(req), EHttpTransporte);
    EXPECT_EQ(servidor.Recebidas().size(), 1u);

    // A certificate that is not trusted.
    THttpConfiguracao cfg = THttpConfiguracao::Atual();
    const THttpConfiguracao antes = cfg;
    cfg.ArquivoCA = QStringLiteral("/nonexistent/ca.pem");
    THttpConfiguracao::Definir(cfg);
    req.Url = servidor.UrlBase() + "nada";
    EXPECT_THROW(Http_Enviar(req), EHttpTransporte);
    THttpConfiguracao::Definir(antes);
}

TEST(HttpClient, ReachabilityFollowsTheAddressRuleAndSendsNothing)
{
    TestHttpsServer servidor;
    EXPECT_TRUE(Http_Alcancavel(servidor.UrlBase() + "g/collect", 3000));
    EXPECT_THROW(Http_Alcancavel(QStringLiteral("http://127.0.0.1:%1/").arg(servidor.Porta()), 3000), EHttpTransporte);
    EXPECT_THROW(Http_Alcancavel(QStringLiteral("ftp://127.0.0.1/"), 3000), EHttpTransporte);
    EXPECT_TRUE(servidor.Recebidas().empty());

    // A server whose certificate is not trusted cannot be reached.
    const THttpConfiguracao antes = THttpConfiguracao::Atual();
    THttpConfiguracao cfg = antes;
    cfg.ArquivoCA = QStringLiteral("/nonexistent/ca.pem");
    THttpConfiguracao::Definir(cfg);
    EXPECT_FALSE(Http_Alcancavel(servidor.UrlBase(), 3000));
    THttpConfiguracao::Definir(antes);
}

TEST(HttpClient, EncodesBlanksAndNonAsciiOfTheWholeAddress)
{
    EXPECT_EQ(Http_CodificarUrl(QStringLiteral("https://h/api/files/cadastros?fields=descr_pas,eq,Notas Fiscais")),
              QStringLiteral("https://h/api/files/cadastros?fields=descr_pas,eq,Notas%20Fiscais"));
    EXPECT_EQ(Http_CodificarUrl(QStringLiteral("https://h/a?x=Relatório")), QStringLiteral("https://h/a?x=Relat%C3%B3rio"));
    EXPECT_EQ(Http_CodificarUrl(QStringLiteral("https://h/a%2Fb?x=1&y=2")), QStringLiteral("https://h/a%2Fb?x=1&y=2"));
}

} // namespace HttpClientTest_
