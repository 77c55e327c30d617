#include "documents/fluxo/PelunaroAcesso.h"
#include "documents/fluxo/TPelunaroConfig.h"
#include "documents/fluxo/TPelunaroFiles.h"
#include "documents/tests/PelunaroTestUtil.h"
#include "platform/testkit/Printers.h"
#include "platform/testkit/TestHttpsServer.h"

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace PelunaroFilesTest_ {

const char* const kUserAgent = "User-Agent:Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                               "Chrome/58.0.3029.96 Safari/537.36";
const char* const kSemConexao =
    "Não foi possível fazer requisições para o servidor de arquivo. Verifique a URL base da API externa.";
const char* const kXlsx = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

QString texto(const char* s)
{
    return QString::fromUtf8(s);
}

TPelunaroFilesCadastro cadastro(const char* origem, const char* tabela, const char* sistema, qint64 id = 0)
{
    TPelunaroFilesCadastro c;
    c.SetOrigem(origem);
    c.SetTabela(tabela);
    c.SetSistema(sistema);
    c.SetId(id);
    return c;
}

TPelunaroFilesPasta pasta(const char* descricao, qint64 idCadastro)
{
    TPelunaroFilesPasta p;
    p.SetDescricao(descricao);
    p.SetCadastro(idCadastro);
    return p;
}

// The message of the Exception that `f` raises; empty when it raises none.
QString mensagemDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

class PelunaroFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& c = TPelunaroConfig::GetInstance();
        c.SetPelunaroApiUrl(servidor.UrlBase());
        c.SetAccessToken("Bearer acesso-1");
        c.SetRefreshToken("Bearer renova-1");
    }
    // Every method and path answers `resposta`.
    void responde(const TRespostaTeste& resposta)
    {
        servidor.LimparRotas();
        for (const char* m : {"GET", "POST", "PUT", "PATCH", "DELETE"})
            servidor.Rota(m, ".*", [resposta](const TRequisicaoRecebida&) { return resposta; });
    }
    QString arquivoLocal(const QString& nome, const QByteArray& conteudo)
    {
        const QString caminho = pastaTemp.path() + QLatin1Char('/') + nome;
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        return caminho;
    }

    PelunaroConfigScope escopo;
    PelunaroProgramaScope programa;
    TestHttpsServer servidor;
    QTemporaryDir pastaTemp;
    TPelunaroFiles files;
};

TEST_F(PelunaroFiles, LayerRequestsOfTheFileApi)
{
    struct Caso {
        const char* nome;
        std::function<qint64(TPelunaroFiles&)> chamada;
        const char* metodo;
        const char* caminho;
        const char* fields; // nullptr: no query at all
        const char* corpo;  // nullptr: no body
        TRespostaTeste resposta;
        qint64 esperado;
    };
    const QByteArray cert("\x30\x82\x01\x00certificado", 15);
    const QByteArray pastaJson = QJsonDocument(pasta("Anexos", 3).ToJson()).toJson(QJsonDocument::Compact);
    const QByteArray assinatura = R"({"senha":"pw","certificado":")" + cert.toBase64() + R"("})";
    const Caso casos[] = {
        {"CriarCadastro", [](TPelunaroFiles& f) { return f.CriarCadastro(cadastro("O1", "T1", "KWIM")); },
         "POST", "/api/files/cadastros", nullptr, R"({"tabela_cad":"T1","sistema_cad":"KWIM","origem_cad":"O1"})",
         TRespostaTeste::Json(201, R"({"cod_cad":41,"cod_pas":42})"), 41},
        {"CriarCadastro refused", [](TPelunaroFiles& f) { return f.CriarCadastro(cadastro("O1", "T1", "KWIM")); },
         "POST", "/api/files/cadastros", nullptr, R"({"tabela_cad":"T1","sistema_cad":"KWIM","origem_cad":"O1"})",
         TRespostaTeste::Json(400, R"({"error":"x"})"), 0},
        {"AtualizarCadastro", [](TPelunaroFiles& f) { return qint64(f.AtualizarCadastro(cadastro("O1", "T1", "KWIM", 9))); },
         "PUT", "/api/files/cadastros/9", nullptr, R"({"tabela_cad":"T1","sistema_cad":"KWIM","origem_cad":"O1"})",
         TRespostaTeste::Json(204, ""), 1},
        {"AtualizarCadastro refused", [](TPelunaroFiles& f) { return qint64(f.AtualizarCadastro(cadastro("O1", "T1", "KWIM", 9))); },
         "PUT", "/api/files/cadastros/9", nullptr, R"({"tabela_cad":"T1","sistema_cad":"KWIM","origem_cad":"O1"})",
         TRespostaTeste::Json(500, R"({"error":"x"})"), 0},
        {"ConsultarCadastro, three conditions", [](TPelunaroFiles& f) { return f.ConsultarCadastro(cadastro("O1", "T1", "KWIM")); },
         "GET", "/api/files/cadastros", "origem_cad,eq,O1;tabela_cad,eq,T1;sistema_cad,eq,KWIM", nullptr,
         TRespostaTeste::Json(200, R"([{"cod_cad":5,"tabela_cad":"T1"}])"), 5},
        {"ConsultarCadastro, table and system", [](TPelunaroFiles& f) { return f.ConsultarCadastro(cadastro(" ", "T1", "ZUJ")); },
         "GET", "/api/files/cadastros", "tabela_cad,eq,T1;sistema_cad,eq,ZUJ", nullptr, TRespostaTeste::Json(200, "[]"), 0},
        {"ConsultarCadastro, nothing set", [](TPelunaroFiles& f) { return f.ConsultarCadastro(cadastro("", "", "")); },
         "GET", "/api/files/cadastros", nullptr, nullptr, TRespostaTeste::Json(404, R"({"error":"x"})"), 0},
        {"ConsultarPastaRaiz", [](TPelunaroFiles& f) { return f.ConsultarPastaRaiz(8); },
         "GET", "/api/files/cadastros/8/pastas", "raiz_pas,eq,S", nullptr,
         TRespostaTeste::Json(200, R"([{"cod_pas":77},{"cod_pas":78}])"), 77},
        {"ConsultarPastaRaiz, none", [](TPelunaroFiles& f) { return f.ConsultarPastaRaiz(8); },
         "GET", "/api/files/cadastros/8/pastas", "raiz_pas,eq,S", nullptr, TRespostaTeste::Json(200, "[]"), 0},
        {"ConsultarPasta", [](TPelunaroFiles& f) { return f.ConsultarPasta(texto("Notas Fiscais ação"), 8); },
         "GET", "/api/files/cadastros/8/pastas", "descr_pas,eq,Notas Fiscais ação", nullptr,
         TRespostaTeste::Json(200, R"([{"cod_pas":12}])"), 12},
        {"ConsultarPasta, not an array", [](TPelunaroFiles& f) { return f.ConsultarPasta("Notas", 8); },
         "GET", "/api/files/cadastros/8/pastas", "descr_pas,eq,Notas", nullptr, TRespostaTeste::Json(200, R"({"cod_pas":12})"), 0},
        {"CriarSubPasta", [](TPelunaroFiles& f) { return f.CriarSubPasta(pasta("Anexos", 3), 30); },
         "POST", "/api/files/pastas/30", nullptr, pastaJson.constData(), TRespostaTeste::Json(200, R"({"cod_pas":31})"), 31},
        {"CriarSubPasta refused", [](TPelunaroFiles& f) { return f.CriarSubPasta(pasta("Anexos", 3), 30); },
         "POST", "/api/files/pastas/30", nullptr, pastaJson.constData(), TRespostaTeste::Json(409, R"({"cod_pas":31})"), 0},
        {"RelacionarPasta", [](TPelunaroFiles& f) { return qint64(f.RelacionarPasta("10", "20")); },
         "POST", "/api/files/relacionamentopastas", nullptr, R"({"pai_pas_rep":"10","filho_pas_rep":"20"})",
         TRespostaTeste::Json(201, "{}"), 1},
        {"MoverArquivo", [](TPelunaroFiles& f) { f.MoverArquivo(7, 3); return qint64(1); },
         "PATCH", "/api/files/arquivos/7", nullptr, R"({"cod_pas_arq":3})", TRespostaTeste::Json(200, "{}"), 1},
        {"MarcarParaAssinatura", [](TPelunaroFiles& f) { f.MarcarParaAssinatura(7); return qint64(1); },
         "PATCH", "/api/files/arquivos/7", nullptr, R"({"assinar_arq":"S"})", TRespostaTeste::Json(200, "{}"), 1},
        {"OcultarArquivo", [](TPelunaroFiles& f) { f.OcultarArquivo(7); return qint64(1); },
         "PATCH", "/api/files/arquivos/7", nullptr, R"({"oculto_arq":"S"})", TRespostaTeste::Json(204, ""), 1},
        {"ExcluirArquivo", [](TPelunaroFiles& f) { f.ExcluirArquivo(7); return qint64(1); },
         "DELETE", "/api/files/arquivos/7", nullptr, nullptr, TRespostaTeste::Json(204, ""), 1},
        {"ExcluirPasta", [](TPelunaroFiles& f) { f.ExcluirPasta(5); return qint64(1); },
         "DELETE", "/api/files/pastas/5", nullptr, nullptr, TRespostaTeste::Json(200, "{}"), 1},
        {"ExcluirCadastro", [](TPelunaroFiles& f) { f.ExcluirCadastro(4); return qint64(1); },
         "DELETE", "/api/files/cadastros/4", nullptr, nullptr, TRespostaTeste::Json(200, "{}"), 1},
        {"ExcluirRelacionamentoPasta", [](TPelunaroFiles& f) { f.ExcluirRelacionamentoPasta(10, 20); return qint64(1); },
         "DELETE", "/api/files/relacionamentopastas/pastas/10/20", nullptr, nullptr, TRespostaTeste::Json(200, "{}"), 1},
        {"AssinarArquivo", [cert](TPelunaroFiles& f) { f.AssinarArquivo(cert, "pw", 7); return qint64(1); },
         "POST", "/api/files/arquivos/7/assinar", nullptr, assinatura.constData(), TRespostaTeste::Json(200, "{}"), 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        responde(c.resposta);
        servidor.LimparRecebidas();
        EXPECT_EQ(c.chamada(files), c.esperado);
        const auto recebidas = servidor.Recebidas();
        ASSERT_EQ(recebidas.size(), 1u);
        const TRequisicaoRecebida& q = recebidas[0];
        EXPECT_EQ(q.Metodo, c.metodo);
        EXPECT_EQ(q.Caminho, c.caminho);
        if (c.fields) {
            ASSERT_EQ(q.Query.size(), 1);
            EXPECT_EQ(q.Query[0].first, "fields");
            EXPECT_EQ(QString::fromUtf8(q.Query[0].second), texto(c.fields));
        } else {
            EXPECT_TRUE(q.Query.isEmpty());
        }
        if (c.corpo) {
            EXPECT_EQ(PelunaroJsonNormal(q.Corpo), PelunaroJsonNormal(c.corpo));
        } else {
            EXPECT_TRUE(q.Corpo.isEmpty());
        }
        EXPECT_EQ(q.Cabecalho("Authorization"), "Bearer acesso-1");
    }
}

TEST_F(PelunaroFiles, RefusedLayerRequestsRaiseTheServiceText)
{
    struct Caso {
        const char* nome;
        std::function<void(TPelunaroFiles&)> chamada;
        TRespostaTeste resposta;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"error value", [](TPelunaroFiles& f) { f.ExcluirArquivo(7); }, TRespostaTeste::Json(400, R"({"error":"x"})"), "x"},
        {"error null: the reply text", [](TPelunaroFiles& f) { f.ExcluirPasta(5); },
         TRespostaTeste::Json(409, R"({"error":null,"cod":1})"), R"({"error":null,"cod":1})"},
        {"no JSON: the reply text", [](TPelunaroFiles& f) { f.MoverArquivo(7, 3); },
         TRespostaTeste::Texto(500, "falhou", "text/plain"), "falhou"},
        {"relation", [](TPelunaroFiles& f) { f.ExcluirRelacionamentoPasta(1, 2); },
         TRespostaTeste::Json(404, R"({"error":"sem relacionamento"})"), "sem relacionamento"},
        {"registration", [](TPelunaroFiles& f) { f.ExcluirCadastro(4); },
         TRespostaTeste::Json(400, R"({"error":"possui arquivos"})"), "possui arquivos"},
        {"signing: always the reply text", [](TPelunaroFiles& f) { f.AssinarArquivo("c", "pw", 7); },
         TRespostaTeste::Json(400, R"({"error":"senha"})"), R"({"error":"senha"})"},
        {"two registrations found", [](TPelunaroFiles& f) { f.ConsultarCadastro(cadastro("O1", "T1", "KWIM")); },
         TRespostaTeste::Json(200, R"([{"cod_cad":5},{"cod_cad":6}])"), "A consulta retornou mais de 1 cadastro!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        responde(c.resposta);
        EXPECT_EQ(mensagemDe([&] { c.chamada(files); }), texto(c.mensagem));
    }
}

TEST_F(PelunaroFiles, NewFolderGoesUnderTheRegistrationsRootFolder)
{
    servidor.Rota("GET", "/api/files/cadastros/3/pastas", [](const TRequisicaoRecebida&) {
        return TRespostaTeste::Json(200, R"([{"cod_pas":30,"raiz_pas":"S"}])");
    });
    servidor.Rota("POST", "/api/files/pastas/30", [](const TRequisicaoRecebida&) { return TRespostaTeste::Json(201, R"({"cod_pas":31})"); });
    EXPECT_EQ(files.CriarPasta(pasta("Processo", 3)), 31);
    const auto consulta = servidor.Recebidas("GET", ".*");
    ASSERT_EQ(consulta.size(), 1u);
    EXPECT_EQ(consulta[0].Param("fields"), "raiz_pas,eq,S");
    const auto criacao = servidor.Recebidas("POST", ".*");
    ASSERT_EQ(criacao.size(), 1u);
    EXPECT_EQ(PelunaroJsonNormal(criacao[0].Corpo), QJsonDocument(pasta("Processo", 3).ToJson()).toJson(QJsonDocument::Compact));

    // A registration without a root folder gets no folder.
    servidor.LimparRecebidas();
    EXPECT_EQ(files.CriarPasta(pasta("Processo", 4)), 0);
    EXPECT_TRUE(servidor.Recebidas("POST", ".*").empty());
}

TEST_F(PelunaroFiles, UploadSendsTheFileAndItsRecordAsMultipart)
{
    const QByteArray conteudo("PK\x03\x04planilha\x00\xFF", 14);
    const QString caminho = arquivoLocal(texto("Planilha Orçamento.xlsx"), conteudo);
    servidor.Rota("POST", "/api/files/arquivos", [](const TRequisicaoRecebida&) {
        return TRespostaTeste::Json(201, R"({"cod_arq":99,"nome_arq":"x"})");
    });
    TPelunaroFilesArquivo a;
    a.SetArquivo(caminho);
    a.SetPasta(30);
    a.SetDescricao(texto("Planilha Orçamento.xlsx"));
    const QByteArray esperadoJson = QJsonDocument(a.ToJson()).toJson(QJsonDocument::Compact);

    EXPECT_EQ(files.UploadArquivo(a), 99);
    const TRequisicaoRecebida q = servidor.Recebidas().at(0);
    EXPECT_EQ(q.Metodo, "POST");
    EXPECT_EQ(q.Cabecalho("User-Agent"), kUserAgent);
    EXPECT_EQ(q.Cabecalho("Connection").toLower(), "keep-alive");
    EXPECT_EQ(q.Cabecalho("Authorization"), "Bearer acesso-1");
    EXPECT_TRUE(q.Cabecalho("Content-Type").startsWith("multipart/form-data; boundary="));
    ASSERT_EQ(q.Partes.size(), 2);
    const TParteRecebida* file = q.Parte("file");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(QString::fromUtf8(file->NomeArquivo), texto("Planilha Orçamento.xlsx"));
    EXPECT_EQ(file->ContentType, kXlsx);
    EXPECT_EQ(file->Conteudo, conteudo);
    const TParteRecebida* json = q.Parte("json");
    ASSERT_NE(json, nullptr);
    EXPECT_TRUE(json->NomeArquivo.isEmpty());
    EXPECT_TRUE(json->ContentType.startsWith("application/json")) << json->ContentType.toStdString();
    EXPECT_EQ(PelunaroJsonNormal(json->Conteudo), esperadoJson);
    EXPECT_EQ(QJsonDocument::fromJson(json->Conteudo).object().value("content_type_arq").toString(), kXlsx);
}

TEST_F(PelunaroFiles, ErrorRepliesOfUploadAndDownload)
{
    struct Caso {
        const char* nome;
        TRespostaTeste resposta;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"object", TRespostaTeste::Json(400, R"({"error":"x"})"), "x"},
        {"array", TRespostaTeste::Json(422, R"([{"error":"a"},{"error":"b"}])"), "a\r\nb"},
        {"not JSON: status text", TRespostaTeste::Texto(404, "<html>nada</html>"), "Not Found"},
        {"JSON typed with a charset", {400, "application/json; charset=utf-8", R"({"error":"z"})"}, "z"},
        {"no error value: status text", TRespostaTeste::Json(500, R"({"mensagem":"y"})"), "Internal Server Error"},
        {"forbidden is not renewed here", TRespostaTeste::Json(403, R"({"error":"negado"})"), "negado"},
    };
    const QString caminho = arquivoLocal("a.pdf", "%PDF-1.4");
    const std::function<void()> operacoes[] = {
        [&] {
            TPelunaroFilesArquivo a;
            a.SetArquivo(caminho);
            files.UploadArquivo(a);
        },
        [&] { files.DownloadArquivo(5); },
        [&] { files.DownloadArquivoPAdES(5); },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        responde(c.resposta);
        for (const auto& op : operacoes)
            EXPECT_EQ(mensagemDe(op), texto(c.mensagem));
    }
    EXPECT_TRUE(servidor.Recebidas("GET", "/api/auth/refresh").empty());
}

TEST_F(PelunaroFiles, UploadThatCannotBeSentGivesTheFixedMessage)
{
    const QString caminho = arquivoLocal("a.pdf", "%PDF-1.4");
    struct Caso {
        const char* nome;
        QString api;
        QString arquivo;
    };
    const Caso casos[] = {
        {"no connection", "https://127.0.0.1:1/", caminho},
        {"no address", "", caminho},
        {"missing local file", servidor.UrlBase(), pastaTemp.path() + "/nao_existe.pdf"},
        {"no local file", servidor.UrlBase(), ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TPelunaroConfig::GetInstance().SetPelunaroApiUrl(c.api);
        TPelunaroFilesArquivo a;
        a.SetArquivo(c.arquivo);
        EXPECT_EQ(mensagemDe([&] { files.UploadArquivo(a); }), texto(kSemConexao));
    }
    EXPECT_TRUE(servidor.Recebidas().empty());
}

TEST_F(PelunaroFiles, DownloadsReturnTheBytesOfTheirPath)
{
    const QByteArray original("%PDF-1.7\x00\x01\x02\xFF fim", 17);
    const QByteArray pades("%PDF-1.7 assinado");
    servidor.Rota("GET", "/api/files/arquivos/5/download", [original](const TRequisicaoRecebida&) {
        return TRespostaTeste::Texto(200, original, "application/pdf");
    });
    servidor.Rota("GET", "/api/files/arquivos/5/download/pades", [pades](const TRequisicaoRecebida&) {
        return TRespostaTeste::Texto(200, pades, "application/pdf");
    });
    EXPECT_EQ(files.DownloadArquivo(5), original);
    EXPECT_EQ(files.DownloadArquivoPAdES(5), pades);
    for (const TRequisicaoRecebida& q : servidor.Recebidas()) {
        EXPECT_EQ(q.Metodo, "GET");
        EXPECT_EQ(q.Cabecalho("Content-Type"), "application/octed-stream");
        EXPECT_EQ(q.Cabecalho("User-Agent"), kUserAgent);
        EXPECT_EQ(q.Cabecalho("Authorization"), "Bearer acesso-1");
    }
    EXPECT_EQ(servidor.Recebidas().size(), 2u);
}

TEST_F(PelunaroFiles, UpdateOfAFileIsTrueFor200And204Only)
{
    const QString caminho = arquivoLocal("nova.pdf", "%PDF-2");
    for (const int status : {200, 204, 201, 400}) {
        responde(TRespostaTeste::Json(status, status == 204 ? "" : "{}"));
        servidor.LimparRecebidas();
        TPelunaroFilesArquivo a;
        a.SetId(7);
        a.SetArquivo(caminho);
        EXPECT_EQ(files.AtualizarArquivo(a), status == 200 || status == 204) << status;
        const TRequisicaoRecebida q = servidor.Recebidas().at(0);
        EXPECT_EQ(q.Metodo, "PATCH");
        EXPECT_EQ(q.Caminho, "/api/files/arquivos/7");
        ASSERT_NE(q.Parte("file"), nullptr);
        EXPECT_EQ(q.Parte("file")->Conteudo, "%PDF-2");
        ASSERT_NE(q.Parte("json"), nullptr);
        EXPECT_EQ(QJsonDocument::fromJson(q.Parte("json")->Conteudo).object().value("id_arq").toInteger(), 7);
    }
    // Without its file the update would empty the stored one: nothing is sent.
    servidor.LimparRecebidas();
    TPelunaroFilesArquivo semArquivo;
    semArquivo.SetId(7);
    EXPECT_FALSE(mensagemDe([&] { files.AtualizarArquivo(semArquivo); }).isEmpty());
    EXPECT_TRUE(servidor.Recebidas().empty());
}

TEST_F(PelunaroFiles, WithoutATokenTheFallbackAccountAuthenticates)
{
    struct Caso {
        const char* nome;
        const char* token;
        const char* usuario; // nullptr: not in GAVRO.INI
        const char* senha;
        QByteArray esperado; // empty: no Authorization header
    };
    const Caso casos[] = {
        {"token held", "bearer minusculo", nullptr, "segredo", "bearer minusculo"},
        {"default user", "  ", nullptr, "segredo", "Basic " + QByteArray("quelvani:segredo").toBase64()},
        {"user set", "", "outro", "s3", "Basic " + QByteArray("outro:s3").toBase64()},
        {"no password: no authentication", "", nullptr, nullptr, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PelunaroProgramaScope ini;
        if (c.usuario)
            ini.Define("UsuarioArquivos", c.usuario);
        if (c.senha)
            ini.Define("SenhaArquivos", c.senha);
        TPelunaroConfig::GetInstance().SetAccessToken(c.token);
        responde(TRespostaTeste::Json(200, "{}"));
        servidor.LimparRecebidas();
        files.ExcluirArquivo(1);       // request layer
        files.DownloadArquivo(1);      // own client
        const auto recebidas = servidor.Recebidas();
        ASSERT_EQ(recebidas.size(), 2u);
        for (const TRequisicaoRecebida& q : recebidas) {
            if (c.esperado.isEmpty()) {
                EXPECT_FALSE(q.TemCabecalho("Authorization")) << q.Cabecalho("Authorization").toStdString();
            } else {
                EXPECT_EQ(q.Cabecalho("Authorization"), c.esperado);
            }
        }
    }
}

TEST_F(PelunaroFiles, LayerCallsRenewAForbiddenTokenOnce)
{
    auto envios = std::make_shared<int>(0);
    servidor.Rota("DELETE", "/api/files/pastas/5", [envios](const TRequisicaoRecebida&) {
        return TRespostaTeste::Json((*envios)++ == 0 ? 403 : 204, "");
    });
    servidor.Rota("GET", "/api/auth/refresh", [](const TRequisicaoRecebida&) { return TRespostaTeste::Json(200, R"({"access":"novo"})"); });
    files.ExcluirPasta(5);
    const auto exclusoes = servidor.Recebidas("DELETE", ".*");
    ASSERT_EQ(exclusoes.size(), 2u);
    EXPECT_EQ(exclusoes[1].Cabecalho("Authorization"), "Bearer novo");
    EXPECT_EQ(servidor.Recebidas("GET", "/api/auth/refresh").size(), 1u);
}

TEST(PelunaroAcessoSettings, DefaultsAndValuesOfGavroIni)
{
    {
        PelunaroProgramaScope programa;
        const PelunaroAcesso a = PelunaroAcesso::Ler();
        EXPECT_EQ(a.UsuarioArquivos, "quelvani");
        EXPECT_TRUE(a.SenhaArquivos.isEmpty());
        EXPECT_FALSE(a.PermiteHttp);
    }
    for (const char* valor : {"S", "s", "N", "1"}) {
        PelunaroProgramaScope programa;
        programa.Define("PermiteHttp", valor);
        programa.Define("UsuarioArquivos", "arquivos");
        const PelunaroAcesso a = PelunaroAcesso::Ler();
        EXPECT_EQ(a.PermiteHttp, QByteArray(valor).toUpper() == "S") << valor;
        EXPECT_EQ(a.UsuarioArquivos, "arquivos");
    }
}

} // namespace PelunaroFilesTest_
