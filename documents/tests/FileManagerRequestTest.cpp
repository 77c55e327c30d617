#include "FileManagerTestUtil.h"

#include "controls/TResponse.h"
#include "documents/filebrowser/TFileManagerRequest.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/http/THttpClient.h"


namespace FileManagerRequestTest_ {

class FileManagerRequest : public FileManagerServico {
protected:
    // A folder table with the column that error replies fill.
    TClientDataSet pastas;
    void SetUp() override
    {
        FileManagerServico::SetUp();
        pastas.AddField(QStringLiteral("COD_PAS"), TFieldType::ftLargeint);
        pastas.AddField(QStringLiteral("DESCR_PAS"), TFieldType::ftString, 150);
        pastas.AddField(QStringLiteral("error"), TFieldType::ftString, 1000).setVisible(false);
        pastas.CreateDataSet();
        pastas.AppendRecord({Variant(qint64(99)), Variant("antiga")});
    }
};

TEST_F(FileManagerRequest, ResourcesAndQueryAreJoinedToTheServerAddress)
{
    const QString base = srv.UrlBase() + QStringLiteral("/api/files");
    const struct {
        QString server, resource;
        QStringList params;
        QString url;
    } cases[] = {
        {base, QStringLiteral("arquivos"), {}, base + QStringLiteral("/arquivos")},
        {base, QStringLiteral("/arquivos"), {}, base + QStringLiteral("/arquivos")},
        {base + QLatin1Char('/'), QStringLiteral("arquivos"), {}, base + QStringLiteral("/arquivos")},
        {base, QStringLiteral("  "), {}, base},
        {base, QStringLiteral("cadastros/7/pastas"), {QStringLiteral("raiz"), QStringLiteral("S"), QStringLiteral("b"),
                                                     QStringLiteral("2")},
            base + QStringLiteral("/cadastros/7/pastas?raiz=S&b=2")},
    };
    for (const auto& c : cases) {
        TFileManagerConfig::GetInstance().SetFileServerURL(c.server);
        TFileManagerRequest r(nullptr);
        r.Resource(c.resource);
        for (int i = 0; i + 1 < c.params.size(); i += 2)
            r.AddQueryParam(c.params[i], c.params[i + 1]);
        EXPECT_EQ(r.BuildURL(), c.url) << c.resource.toStdString();
    }
}

TEST_F(FileManagerRequest, EveryRequestCarriesTheCommonHeadersAndTheToken)
{
    responde("GET", QStringLiteral("ping"), 200, "{}");
    EXPECT_TRUE(TFileManagerRequest::New()->Resource(QStringLiteral("ping")).Get());
    ASSERT_EQ(srv.Recebidas().size(), 1u);
    const TRequisicaoRecebida r = srv.Recebidas()[0];
    EXPECT_EQ(r.Metodo, "GET");
    EXPECT_EQ(r.Caminho, api("ping"));
    EXPECT_EQ(r.Cabecalho("Authorization"), "bearer tok-1");
    EXPECT_EQ(r.Cabecalho("User-Agent"), "User-Agent:Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 "
                                         "(KHTML, like Gecko) Chrome/58.0.3029.96 Safari/537.36");
    EXPECT_EQ(r.Cabecalho("Connection").toLower(), "keep-alive");
}

TEST_F(FileManagerRequest, WithoutTokenTheFallbackAccountOfTheSettingsIsUsed)
{
    TFileManagerConfig::GetInstance().Reiniciar();
    TFileManagerConfig::GetInstance().SetFileServerURL(srv.UrlBase() + QStringLiteral("/api/files"));
    responde("GET", QStringLiteral("ping"), 200, "{}");

    TFileManagerRequest::New()->Resource(QStringLiteral("ping")).Get();
    EXPECT_FALSE(srv.Recebidas().back().TemCabecalho("Authorization")) << "no password set, no login sent";

    programa.Define(QStringLiteral("SenhaArquivos"), QStringLiteral("segredo"));
    TFileManagerRequest::New()->Resource(QStringLiteral("ping")).Get();
    EXPECT_EQ(srv.Recebidas().back().Cabecalho("Authorization"), "Basic " + QByteArray("quelvani:segredo").toBase64());
}

TEST_F(FileManagerRequest, BodiesGoAsJsonAndAFileMakesAPostMultipart)
{
    responde("POST", QStringLiteral("relacionamentopastas"), 200, "{}");
    responde("PUT", QStringLiteral("pastas/3"), 204, "");
    responde("POST", QStringLiteral("arquivos"), 201, R"({"cod_arq": 5})");
    const QJsonObject body{{QStringLiteral("descr_pas"), QStringLiteral("Ação")}};

    TFileManagerRequest::New()->Resource(QStringLiteral("relacionamentopastas")).AddBody(body).Post();
    TFileManagerRequest::New()->Resource(QStringLiteral("pastas/3")).AddBody(QJsonArray{1, 2}).Put();
    const QString pdf = arquivo(QStringLiteral("Ata.pdf"), "%PDF-1.4 conteudo");
    TFileManagerRequest::New()->Resource(QStringLiteral("arquivos")).AddFile(pdf).AddBody(body).Post();

    const auto got = srv.Recebidas();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].Cabecalho("Content-Type").left(16), "application/json");
    EXPECT_EQ(objeto(got[0].Corpo), body);
    EXPECT_EQ(got[1].Metodo, "PUT");
    EXPECT_EQ(got[1].Corpo, "[1,2]");
    EXPECT_TRUE(got[2].Cabecalho("Content-Type").startsWith("multipart/form-data; boundary="));
    ASSERT_EQ(got[2].Partes.size(), 2);
    const TParteRecebida* file = got[2].Parte("file");
    const TParteRecebida* json = got[2].Parte("json");
    ASSERT_TRUE(file && json);
    EXPECT_EQ(file->NomeArquivo, "Ata.pdf");
    EXPECT_EQ(file->ContentType, "application/pdf");
    EXPECT_EQ(file->Conteudo, "%PDF-1.4 conteudo");
    EXPECT_TRUE(json->ContentType.startsWith("application/json"));
    EXPECT_EQ(objeto(json->Conteudo), body);
}

TEST_F(FileManagerRequest, ClearBodyDropsBodyAndFile)
{
    responde("POST", QStringLiteral("arquivos"), 200, "{}");
    TFileManagerRequest::New()
        ->Resource(QStringLiteral("arquivos"))
        .AddFile(arquivo(QStringLiteral("a.txt"), "x"))
        .AddBody(QJsonObject{{QStringLiteral("a"), 1}})
        .AddQueryParam(QStringLiteral("q"), QStringLiteral("1"))
        .Clear()
        .Post();
    const auto got = srv.Recebidas();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].Partes.isEmpty());
    EXPECT_TRUE(got[0].Corpo.isEmpty());
    EXPECT_TRUE(got[0].Query.isEmpty());
}

TEST_F(FileManagerRequest, AJsonArrayReplyTakesThePlaceOfTheTableRows)
{
    responde("GET", QStringLiteral("pastas/1/subpastas"), 200,
             R"([{"cod_pas": 2, "descr_pas": "Notas"}, {"cod_pas": 3, "descr_pas": "Relatórios"}])");
    IResponseRef resp = TResponse::New();
    EXPECT_TRUE(TFileManagerRequest::New(resp)->Resource(QStringLiteral("pastas/1/subpastas")).DataSetAdapter(&pastas).Get(true));
    EXPECT_TRUE(resp->IsSuccess());
    ASSERT_EQ(pastas.RecordCount(), 2);
    pastas.Last();
    EXPECT_EQ(pastas.FieldByName(QStringLiteral("DESCR_PAS")).AsString(), QStringLiteral("Relatórios"));
}

TEST_F(FileManagerRequest, ErrorRowsBecomeMessagesAndLeaveTheTable)
{
    responde("POST", QStringLiteral("pastas/1"), 400, R"([{"error": "a"}, {"error": "b"}])");
    IResponseRef resp = TResponse::New();
    EXPECT_FALSE(TFileManagerRequest::New(resp)->Resource(QStringLiteral("pastas/1")).DataSetAdapter(&pastas).Post());
    EXPECT_TRUE(resp->IsFailure());
    EXPECT_TRUE(resp->GetMensagem().contains(QLatin1String("a")));
    EXPECT_TRUE(resp->GetMensagem().contains(QLatin1String("b")));
    EXPECT_EQ(pastas.RecordCount(), 0);

    TClientDataSet semErro;
    semErro.AddField(QStringLiteral("COD_PAS"), TFieldType::ftLargeint);
    semErro.CreateDataSet();
    IResponseRef resp2 = TResponse::New();
    EXPECT_FALSE(TFileManagerRequest::New(resp2)->Resource(QStringLiteral("pastas/1")).DataSetAdapter(&semErro).Post());
    EXPECT_EQ(resp2->GetMensagem(),
              QStringLiteral("An error happened, but the error field is not declared in the dataset!\r\n"
                             "An error happened, but the error field is not declared in the dataset!"));
}

TEST_F(FileManagerRequest, TheErrorOfAnErrorObjectIsTheMessage)
{
    responde("DELETE", QStringLiteral("pastas/4"), 409, R"({"error": "Pasta com arquivos"})");
    IResponseRef resp = TResponse::New();
    EXPECT_FALSE(TFileManagerRequest::New(resp)->Resource(QStringLiteral("pastas/4")).Delete());
    EXPECT_EQ(resp->GetMensagem(), QStringLiteral("Pasta com arquivos"));
}

TEST_F(FileManagerRequest, ARefusalWithoutAnErrorTextIsStillAFailure)
{
    responde("DELETE", QStringLiteral("pastas/4"), 400, R"({"message": "x"})");
    srv.Rota("DELETE", rota(QStringLiteral("pastas/5")),
             [](const TRequisicaoRecebida&) { return TRespostaTeste::Texto(500, "<html>falhou</html>"); });
    for (const char* id : {"4", "5"}) {
        IResponseRef resp = TResponse::New();
        pastas.First();
        EXPECT_FALSE(TFileManagerRequest::New(resp)
                         ->Resource(QStringLiteral("pastas/") + QLatin1String(id))
                         .DataSetAdapter(id == QLatin1String("5") ? &pastas : nullptr)
                         .Delete())
            << id;
        EXPECT_TRUE(resp->IsFailure()) << id;
        EXPECT_FALSE(resp->GetMensagem().contains(QLatin1String("html"))) << "a page is no message";
    }
    EXPECT_EQ(pastas.RecordCount(), 1) << "a reply that is no JSON never touches the table";
}

TEST_F(FileManagerRequest, AReadThatMayFindNothingTakesA404AsAnEmptyList)
{
    responde("GET", QStringLiteral("pastas/8/arquivos"), 404, R"({"error": "Nenhum arquivo"})");
    IResponseRef resp = TResponse::New();
    EXPECT_TRUE(TFileManagerRequest::New(resp)->Resource(QStringLiteral("pastas/8/arquivos")).DataSetAdapter(&pastas).Get(true));
    EXPECT_TRUE(resp->IsSuccess());
    EXPECT_EQ(pastas.RecordCount(), 0);

    IResponseRef resp2 = TResponse::New();
    EXPECT_FALSE(TFileManagerRequest::New(resp2)->Resource(QStringLiteral("pastas/8/arquivos")).Get(false));
    EXPECT_EQ(resp2->GetMensagem(), QStringLiteral("Nenhum arquivo"));
}

TEST_F(FileManagerRequest, JsonValueReadsTheReplyAndRaisesWithoutOne)
{
    responde("GET", QStringLiteral("arquivos/1"), 200, R"({"descricao_arq": "Relatório Anual"})");
    responde("DELETE", QStringLiteral("arquivos/1"), 204, "");
    auto get = TFileManagerRequest::New();
    ASSERT_TRUE(get->Resource(QStringLiteral("arquivos/1")).Get());
    EXPECT_EQ(get->JSONValue().toObject().value(QLatin1String("descricao_arq")).toString(),
              QStringLiteral("Relatório Anual"));

    auto del = TFileManagerRequest::New();
    EXPECT_TRUE(del->Resource(QStringLiteral("arquivos/1")).Delete());
    try {
        del->JSONValue();
        ADD_FAILURE() << "no reply, no JSON";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("The return content is not a valid JSON value."));
    }
}

TEST_F(FileManagerRequest, QueryValuesArriveAsGiven)
{
    responde("GET", QStringLiteral("cadastros"), 200, "[]");
    TFileManagerRequest::New()
        ->Resource(QStringLiteral("cadastros"))
        .AddQueryParam(QStringLiteral("descr"), QStringLiteral("Notas Fiscais"))
        .AddQueryParam(QStringLiteral("raiz"), QStringLiteral("S"))
        .Get();
    const auto q = srv.Recebidas().back().Query;
    ASSERT_EQ(q.size(), 2);
    EXPECT_EQ(q[0], qMakePair(QByteArray("descr"), QByteArray("Notas Fiscais")));
    EXPECT_EQ(q[1], qMakePair(QByteArray("raiz"), QByteArray("S")));
}

// ---- token refresh

struct Renovacao {
    int refreshStatus;
    int secondStatus;
    bool result;
    size_t requests;
};

class FileManagerRefresh : public FileManagerRequest, public ::testing::WithParamInterface<Renovacao> {};

TEST_P(FileManagerRefresh, A403RefreshesTheTokenOnceAndResendsOnce)
{
    const Renovacao c = GetParam();
    int calls = 0;
    srv.Rota("GET", rota(QStringLiteral("cadastros/7")), [&](const TRequisicaoRecebida&) {
        return TRespostaTeste::Json(++calls == 1 ? 403 : c.secondStatus, calls == 1 ? "{}" : R"({"cod_cad": 7})");
    });
    srv.Rota("GET", QStringLiteral("//api/auth/refresh"), [&](const TRequisicaoRecebida&) {
        return TRespostaTeste::Json(c.refreshStatus, R"({"access": "novo"})");
    });
    EXPECT_EQ(TFileManagerRequest::New()->Resource(QStringLiteral("cadastros/7")).Get(), c.result);

    const auto refresh = srv.Recebidas("GET", QStringLiteral("//api/auth/refresh"));
    ASSERT_EQ(refresh.size(), 1u);
    EXPECT_EQ(refresh[0].Cabecalho("Authorization"), "bearer ref-1");
    const auto sent = srv.Recebidas("GET", rota(QStringLiteral("cadastros/7")));
    ASSERT_EQ(sent.size(), c.requests);
    if (c.requests == 2) {
        EXPECT_EQ(sent[1].Cabecalho("Authorization"), "bearer novo");
        EXPECT_EQ(TFileManagerConfig::GetInstance().AccessToken(), QStringLiteral("bearer novo"));
    } else {
        EXPECT_EQ(TFileManagerConfig::GetInstance().AccessToken(), QStringLiteral("bearer tok-1"));
    }
}

INSTANTIATE_TEST_SUITE_P(FileManager, FileManagerRefresh,
                         ::testing::Values(Renovacao{200, 200, true, 2}, Renovacao{200, 403, false, 2},
                                           Renovacao{401, 200, false, 1}));

TEST_F(FileManagerRequest, A401IsAnOrdinaryFailure)
{
    responde("GET", QStringLiteral("cadastros/7"), 401, R"({"error": "Não autorizado"})");
    EXPECT_FALSE(TFileManagerRequest::New()->Resource(QStringLiteral("cadastros/7")).Get());
    EXPECT_TRUE(srv.Recebidas("GET", QStringLiteral("//api/auth/refresh")).empty());
}

TEST_F(FileManagerRequest, TransportFailuresRaiseOrBecomeTheResponsesError)
{
    // Nothing listens on port 1: the connection is refused.
    TFileManagerConfig::GetInstance().SetFileServerURL(QStringLiteral("https://127.0.0.1:1//api/files"));

    EXPECT_THROW(TFileManagerRequest::New()->Resource(QStringLiteral("ping")).Get(), EHttpTransporte);
    IResponseRef resp = TResponse::New();
    EXPECT_FALSE(TFileManagerRequest::New(resp)->Resource(QStringLiteral("ping")).Get());
    EXPECT_TRUE(resp->IsFailure());
    EXPECT_FALSE(resp->GetMensagem().isEmpty());
}

} // namespace FileManagerRequestTest_
