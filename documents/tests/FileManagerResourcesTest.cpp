#include "FileManagerTestUtil.h"

#include "controls/TResponse.h"
#include "documents/filebrowser/TArquivo.h"
#include "documents/filebrowser/TCadastro.h"
#include "documents/filebrowser/TFileManager.h"
#include "documents/filebrowser/TPasta.h"
#include "platform/base/Exception.h"
#include "platform/os/RecordingShell.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

namespace FileManagerResourcesTest_ {

class FileManagerResources : public FileManagerServico {
protected:
    TCadastro& cadastro() { return TServer::GetInstance()->Cadastro(); }
    TPasta& pasta() { return TServer::GetInstance()->Pasta(); }
    TArquivo& arquivos() { return TServer::GetInstance()->Arquivo(); }
    static QByteArray ler(const QString& path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

// ---- registrations

TEST_F(FileManagerResources, CreatingARegistrationSendsItsModelAndReadsTheIdsBack)
{
    responde("POST", QStringLiteral("cadastros"), 200,
             R"({"cod_cad": 41, "origem_cad": "123", "tabela_cad": "CONTRATOS", "sistema_cad": "KWIM",
                 "cod_pas": 77, "descr_pas": "Contrato 123"})");
    TGrCadastro c;
    c.SetOrigem(QStringLiteral("123"));
    c.SetTabela(QStringLiteral("CONTRATOS"));
    c.SetSistema(QStringLiteral("KWIM"));
    c.MainFolder().SetDescricao(QStringLiteral("Contrato 123"));
    const TGrCadastro r = cadastro().CreateRegister(c);
    EXPECT_EQ(r.Id(), 41);
    EXPECT_EQ(r.MainFolder().Id(), 77);
    EXPECT_EQ(r.MainFolder().Descricao(), QStringLiteral("Contrato 123"));

    const auto sent = srv.Recebidas("POST", rota(QStringLiteral("cadastros")));
    ASSERT_EQ(sent.size(), 1u);
    const QJsonObject body = objeto(sent[0].Corpo);
    EXPECT_EQ(body.value(QLatin1String("tabela_cad")).toString(), QStringLiteral("CONTRATOS"));
    EXPECT_EQ(body.value(QLatin1String("mainFolder")).toObject().value(QLatin1String("descr_pas")).toString(),
              QStringLiteral("Contrato 123"));
}

TEST_F(FileManagerResources, ARefusedOrIncompleteCreationIsNoNewRegistration)
{
    TGrCadastro c;
    c.SetOrigem(QStringLiteral("1"));
    responde("POST", QStringLiteral("cadastros"), 400, R"({"error": "duplicado"})");
    EXPECT_EQ(cadastro().CreateRegister(c).Id(), 0);
    responde("POST", QStringLiteral("cadastros"), 200, R"({"cod_cad": 41})");
    EXPECT_THROW(cadastro().CreateRegister(c), Exception);
}

TEST_F(FileManagerResources, BatchInsertReturnsTheRegistrationsOfTheReply)
{
    responde("POST", QStringLiteral("cadastros/lote"), 200, R"([{"cod_cad": 1}, {"cod_cad": 2}])");
    std::vector<TGrCadastro> lote(2);
    lote[0].SetOrigem(QStringLiteral("a"));
    lote[1].SetOrigem(QStringLiteral("b"));
    const auto r = cadastro().InsertRegisterBatch(lote);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].Id(), 2);
    const QJsonDocument body = QJsonDocument::fromJson(srv.Recebidas().back().Corpo);
    ASSERT_TRUE(body.isArray());
    EXPECT_EQ(body.array()[1].toObject().value(QLatin1String("origem_cad")).toString(), QStringLiteral("b"));

    responde("POST", QStringLiteral("cadastros/lote"), 500, R"({"error": "x"})");
    EXPECT_EQ(cadastro().InsertRegisterBatch(lote)[0].Origem(), QStringLiteral("a"));
}

TEST_F(FileManagerResources, RegistrationReadsAnswerByTheReply)
{
    responde("GET", QStringLiteral("cadastros/5"), 200, R"([{"cod_cad": 5}])");
    responde("GET", QStringLiteral("cadastros/5/possuiarquivos"), 200, R"({"possui_arquivos": true})");
    responde("GET", QStringLiteral("cadastros/6/possuiarquivos"), 200, R"({"possui_arquivos": false})");
    EXPECT_TRUE(cadastro().RegisterExists(QStringLiteral("5")));
    EXPECT_FALSE(cadastro().RegisterExists(QStringLiteral("6")));
    EXPECT_TRUE(cadastro().HasFiles(QStringLiteral("5")));
    EXPECT_FALSE(cadastro().HasFiles(QStringLiteral("6")));
    EXPECT_FALSE(cadastro().HasFiles(QStringLiteral("7"))) << "refused";

    srv.LimparRecebidas();
    EXPECT_FALSE(cadastro().RegisterExists(QStringLiteral("  ")));
    EXPECT_TRUE(srv.Recebidas().empty()) << "a blank id asks nothing";
}

TEST_F(FileManagerResources, DeletingAndRelatingRegistrationsReportThroughTheResponse)
{
    responde("DELETE", QStringLiteral("cadastros/5"), 400, R"({"error": "Cadastro com arquivos"})");
    responde("POST", QStringLiteral("cadastros/9/relacionar"), 200, "{}");
    EXPECT_EQ(cadastro().DeleteRegister(QStringLiteral("5"))->GetMensagem(), QStringLiteral("Cadastro com arquivos"));

    std::vector<TGrCadastro> pais(1);
    pais[0].SetId(3);
    EXPECT_TRUE(cadastro().MakeRelation(pais, 9)->IsSuccess());
    const QJsonDocument body = QJsonDocument::fromJson(srv.Recebidas().back().Corpo);
    EXPECT_EQ(body.array()[0].toObject().value(QLatin1String("cod_cad")).toInteger(), 3);
}

// ---- folders

TEST_F(FileManagerResources, TheRootFolderIsTheFirstOfTheRootQuery)
{
    srv.Rota("GET", rota(QStringLiteral("cadastros/(\\d+)/pastas")), [](const TRequisicaoRecebida& r) {
        if (r.Param("raiz") != "S")
            return TRespostaTeste::Json(400, "{}");
        return TRespostaTeste::Json(200, r.Capturas[0] == "5" ? R"([{"cod_pas": 70}, {"cod_pas": 71}])" : "[]");
    });
    EXPECT_EQ(pasta().GetMainFolderId(QStringLiteral("5")), QStringLiteral("70"));
    EXPECT_EQ(pasta().GetMainFolderId(QStringLiteral("6")), QString());
    EXPECT_EQ(pasta().GetMainFolderId(QStringLiteral("x")), QString()) << "refused";
}

TEST_F(FileManagerResources, FolderRightsComeFromTheFolderFlags)
{
    responde("GET", QStringLiteral("pastas/3"), 200,
             R"({"alterar_pas": "S", "excluir_pas": "N", "abrir_pas": "S", "criar_pas": "N", "upload_pas": "S"})");
    responde("GET", QStringLiteral("pastas/4"), 200, R"({"alterar_pas": "S"})");
    const TFolderPermissions p = pasta().GetFolderPermisions(QStringLiteral("3"));
    EXPECT_EQ(p, TFolderPermissions({TFolderPermission::UPDATE, TFolderPermission::OPEN, TFolderPermission::UPLOAD}));
    EXPECT_TRUE(pasta().GetFolderPermisions(QStringLiteral("9")).IsEmpty()) << "refused";
    EXPECT_THROW(pasta().GetFolderPermisions(QStringLiteral("4")), Exception) << "a reply without the flags";
}

TEST_F(FileManagerResources, EditingAndDeletingFoldersUseTheFolderId)
{
    responde("PUT", QStringLiteral("pastas/12"), 204, "");
    responde("DELETE", QStringLiteral("pastas/12"), 200, "{}");
    const QJsonObject folder{{QStringLiteral("cod_pas"), 12}, {QStringLiteral("descr_pas"), QStringLiteral("Novo")}};
    EXPECT_TRUE(pasta().EditFolder(folder)->IsSuccess());
    EXPECT_EQ(objeto(srv.Recebidas().back().Corpo), folder);
    EXPECT_TRUE(pasta().DeleteFolder(QStringLiteral("12"))->IsSuccess());
    EXPECT_EQ(srv.Recebidas().back().Metodo, "DELETE");
}

TEST_F(FileManagerResources, AFolderIsRelatedToTheParentsRootOnlyOnce)
{
    srv.Rota("GET", rota(QStringLiteral("cadastros/(\\d+)/pastas")), [](const TRequisicaoRecebida& r) {
        return TRespostaTeste::Json(200, r.Capturas[0] == "1" ? R"([{"cod_pas": 10}])" : "[]");
    });
    srv.Rota("GET", rota(QStringLiteral("pastas/10/relacionamentopastas/(\\d+)/possuirelacionamento")),
             [](const TRequisicaoRecebida& r) { return TRespostaTeste::Json(r.Capturas[0] == "20" ? 200 : 404, "{}"); });
    responde("POST", QStringLiteral("relacionamentopastas"), 200, "{}");

    IResponseRef semPai = pasta().MakeRelation(QStringLiteral("2"), QStringLiteral("30"));
    EXPECT_EQ(semPai->GetMensagem(), QStringLiteral("Não foi possível encontrar a pasta pai!"));
    EXPECT_TRUE(pasta().MakeRelation(QStringLiteral("1"), QStringLiteral("20"))->IsSuccess());
    EXPECT_TRUE(srv.Recebidas("POST", rota(QStringLiteral("relacionamentopastas"))).empty()) << "already related";

    EXPECT_TRUE(pasta().MakeRelation(QStringLiteral("1"), QStringLiteral("30"))->IsSuccess());
    const auto posts = srv.Recebidas("POST", rota(QStringLiteral("relacionamentopastas")));
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(objeto(posts[0].Corpo), (QJsonObject{{QStringLiteral("pai_pas_rep"), QStringLiteral("10")},
                                                    {QStringLiteral("filho_pas_rep"), QStringLiteral("30")}}));
}

// ---- files

TEST_F(FileManagerResources, UploadsRespectTheLimitOfTheBrowser)
{
    responde("POST", QStringLiteral("arquivos"), 201, R"({"cod_arq": 501})");
    IFileManagerRef fm = TFileManager::New(true);
    fm->SetMaxFileSize(5);
    EXPECT_EQ(arquivos().GetMaxFileSize(), 5242885);
    const struct {
        qint64 limit;
        int size;
        bool sent;
    } cases[] = {{5242885, 5242886, false}, {5242885, 5242885, true}, {0, 900000000, true}};
    for (const auto& c : cases) {
        srv.LimparRecebidas();
        arquivos().SetMaxFileSize(c.limit);
        TGrArquivo f;
        f.SetNome(QStringLiteral("Ata.pdf"));
        f.SetTamanho(c.size);
        f.SetPath(arquivo(QStringLiteral("Ata.pdf"), "%PDF"));
        IResponseRef r = arquivos().UploadFile(f, TResponse::New());
        EXPECT_EQ(srv.Recebidas().size(), c.sent ? 1u : 0u) << c.size;
        if (c.sent) {
            EXPECT_TRUE(r->IsSuccess()) << c.size;
            EXPECT_EQ(f.Id(), 501);
        } else {
            EXPECT_EQ(r->GetMensagem(), QStringLiteral("O tamanho máximo permitido é de 5 MB"));
        }
    }
    const TRequisicaoRecebida& up = srv.Recebidas().back();
    EXPECT_EQ(up.Caminho, api("arquivos"));
    ASSERT_TRUE(up.Parte("json"));
    EXPECT_EQ(objeto(up.Parte("json")->Conteudo).value(QLatin1String("nome_arq")).toString(), QStringLiteral("ata.pdf"));
    EXPECT_EQ(up.Parte("file")->Conteudo, "%PDF");
}

TEST_F(FileManagerResources, SeveralUploadsCollectTheirFailuresInOneResponse)
{
    srv.Rota("POST", rota(QStringLiteral("arquivos")), [](const TRequisicaoRecebida& r) {
        const QJsonObject o = QJsonDocument::fromJson(r.Parte("json")->Conteudo).object();
        return o.value(QLatin1String("descricao_arq")).toString() == QLatin1String("ruim")
            ? TRespostaTeste::Json(400, R"({"error": "Arquivo duplicado"})")
            : TRespostaTeste::Json(200, R"({"cod_arq": 1})");
    });
    std::vector<TGrArquivo> files(3);
    for (int i = 0; i < 3; ++i) {
        files[i].SetPath(arquivo(QStringLiteral("f%1.txt").arg(i), "x"));
        files[i].SetDescricao(i == 1 ? QStringLiteral("ruim") : QStringLiteral("bom"));
    }
    IResponseRef r = arquivos().UploadFiles(files);
    EXPECT_EQ(srv.Recebidas().size(), 3u);
    EXPECT_EQ(r->GetMensagem(), QStringLiteral("Arquivo duplicado"));
    EXPECT_EQ(files[0].Id(), 1);
    EXPECT_EQ(files[1].Id(), 0);
}

TEST_F(FileManagerResources, FileReadsFallBackToEmptyModels)
{
    responde("GET", QStringLiteral("arquivos/8"), 200, R"({"cod_arq": 8, "nome_arq": "ata.pdf", "descricao_arq": "Ata"})");
    responde("GET", QStringLiteral("cadastros/5/arquivos"), 200, R"([{"cod_arq": 1}, {"cod_arq": 2}])");
    EXPECT_EQ(arquivos().GetFile(QStringLiteral("8")).Descricao(), QStringLiteral("Ata"));
    const TGrArquivo none = arquivos().GetFile(QStringLiteral("9"));
    EXPECT_EQ(none.Id(), 0);
    EXPECT_EQ(none.Download(), QStringLiteral("S")) << "the defaults of a new file";
    ASSERT_EQ(arquivos().GetFiles(QStringLiteral("5")).size(), 2u);
    EXPECT_TRUE(arquivos().GetFiles(QStringLiteral("6")).empty());
}

TEST_F(FileManagerResources, DeletingAFileById)
{
    responde("DELETE", QStringLiteral("arquivos/8"), 204, "");
    responde("DELETE", QStringLiteral("arquivos/9"), 400, R"({"error": "assinado"})");
    EXPECT_TRUE(arquivos().DeleteFileById(8));
    EXPECT_FALSE(arquivos().DeleteFileById(9));
}

TEST_F(FileManagerResources, TheStoredBytesComeFromTheDownloadAddress)
{
    srv.Rota("GET", rota(QStringLiteral("arquivos/8/download")), [](const TRequisicaoRecebida& r) {
        return TRespostaTeste::Texto(200, r.Param("gerar_link_assinatura") == "S" ? "com link" : "sem link",
                                     "application/octet-stream");
    });
    EXPECT_EQ(arquivos().DownloadFile(false, 8), "sem link");
    EXPECT_EQ(arquivos().DownloadFile(true, 8), "com link");
    EXPECT_EQ(srv.Recebidas().back().Caminho, api("arquivos/8/download"));
    try {
        arquivos().DownloadFile(false, 9);
        ADD_FAILURE() << "an error page is not the file";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Not Found"));
    }
}

TEST_F(FileManagerResources, AFileForViewingIsSavedUnderAPlainNameInAPrivateFolderAndOpened)
{
    RecordingShell shell;
    ShellScope scope(shell);
    srv.Rota("GET", rota(QStringLiteral("arquivos/(\\d+)/download")),
             [](const TRequisicaoRecebida& r) { return TRespostaTeste::Texto(200, "bytes " + r.Capturas[0], "application/pdf"); });
    const struct {
        QString descricao, nome, fileName;
    } cases[] = {
        {QStringLiteral("Notas 01/2024"), QStringLiteral("notas.pdf"), QStringLiteral("Notas 01_2024.pdf")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("x.txt"), QStringLiteral("._._etc_passwd.txt")},
        {QStringLiteral(".."), QStringLiteral("..\\..\\a.PDF"), QStringLiteral(".PDF")},
    };
    int id = 1;
    for (const auto& c : cases) {
        TGrArquivo f(c.nome, id++);
        f.SetDescricao(c.descricao);
        arquivos().DownloadFile(f, QString());
        ASSERT_FALSE(shell.Abertos().isEmpty());
        const QFileInfo saved(shell.Abertos().back());
        EXPECT_EQ(saved.fileName(), c.fileName) << c.descricao.toStdString();
        EXPECT_TRUE(saved.absolutePath().startsWith(QDir(TFunctions::GetTempDirectory()).absolutePath()));
        EXPECT_NE(saved.absolutePath(), QDir(TFunctions::GetTempDirectory()).absolutePath()) << "a folder of its own";
        EXPECT_EQ(ler(saved.filePath()), "bytes " + QByteArray::number(id - 1));
    }
    EXPECT_EQ(arquivos().TempFiles(), shell.Abertos());

    const QString saved = shell.Abertos().first();
    TServer::Liberar();
    EXPECT_FALSE(QFile::exists(saved)) << "the copies for viewing end with the browser";
}

TEST_F(FileManagerResources, DownloadingIntoAFolderNeitherOpensNorRecords)
{
    RecordingShell shell;
    ShellScope scope(shell);
    responde("GET", QStringLiteral("cadastros/5/arquivos"), 200,
             R"([{"cod_arq": 1, "nome_arq": "a.pdf", "descricao_arq": "Primeiro"},
                 {"cod_arq": 2, "nome_arq": "b.docx", "descricao_arq": "Segundo"}])");
    srv.Rota("GET", rota(QStringLiteral("arquivos/(\\d+)/download")),
             [](const TRequisicaoRecebida& r) { return TRespostaTeste::Texto(200, "conteudo " + r.Capturas[0], "application/pdf"); });
    arquivos().DownloadFiles(QStringLiteral("5"), pastaTeste());
    EXPECT_EQ(ler(pastaTeste() + QStringLiteral("/Primeiro.pdf")), "conteudo 1");
    EXPECT_EQ(ler(pastaTeste() + QStringLiteral("/Segundo.docx")), "conteudo 2");
    EXPECT_TRUE(shell.Abertos().isEmpty());
    EXPECT_TRUE(arquivos().TempFiles().isEmpty());
}

TEST_F(FileManagerResources, ACompressedCopyTakesThePlaceOfTheFileInTheModel)
{
    int n = 0;
    srv.Rota("POST", rota(QStringLiteral("arquivos/pdf/compress")), [&](const TRequisicaoRecebida&) {
        return TRespostaTeste::Texto(200, "%PDF-comprimido-" + QByteArray::number(++n), "application/pdf");
    });
    const QString original = arquivo(QStringLiteral("Grande.pdf"), "%PDF-original-muito-grande");
    QStringList copies;
    for (int i = 0; i < 2; ++i) {
        TGrArquivo f;
        f.SetPath(original);
        f.SetTamanho(26);
        IResponseRef r = arquivos().CompressFile(f, TResponse::New());
        ASSERT_TRUE(r->IsSuccess()) << r->GetMensagem().toStdString();
        EXPECT_TRUE(f.Path().endsWith(QLatin1String("compressed.pdf")));
        const QByteArray expected = "%PDF-comprimido-" + QByteArray::number(i + 1);
        EXPECT_EQ(ler(f.Path()), expected);
        EXPECT_EQ(f.Tamanho(), expected.size());
        copies << f.Path();
    }
    EXPECT_NE(copies[0], copies[1]);
    const TRequisicaoRecebida& sent = srv.Recebidas().back();
    EXPECT_EQ(sent.Caminho, api("arquivos/pdf/compress"));
    ASSERT_EQ(sent.Partes.size(), 1);
    EXPECT_EQ(sent.Partes[0].Nome, "file");
    EXPECT_EQ(sent.Partes[0].Conteudo, "%PDF-original-muito-grande");
}

TEST_F(FileManagerResources, AFailedCompressionLeavesTheModelAsItWas)
{
    responde("POST", QStringLiteral("arquivos/pdf/compress"), 422, R"({"error": "PDF protegido"})");
    TGrArquivo f;
    f.SetPath(arquivo(QStringLiteral("a.pdf"), "%PDF"));
    f.SetTamanho(4);
    IResponseRef r = arquivos().CompressFile(f, TResponse::New());
    EXPECT_EQ(r->GetMensagem(), QStringLiteral("PDF protegido"));
    EXPECT_TRUE(f.Path().endsWith(QLatin1String("/a.pdf")));
    EXPECT_EQ(f.Tamanho(), 4);
}

TEST_F(FileManagerResources, TaskFormsCallBackOnTheGuiThreadWithTheirResponse)
{
    responde("PUT", QStringLiteral("arquivos/8"), 200, "{}");
    responde("DELETE", QStringLiteral("arquivos/9"), 400, R"({"error": "Arquivo assinado"})");
    TGrArquivo f(QStringLiteral("ata.pdf"), 8);
    f.SetDescricao(QStringLiteral("Ata nova"));
    IResponseRef edit, del;
    bool editOnGui = false;
    arquivos().EditFile(f, [&](IResponseRef r) {
        editOnGui = QThread::currentThread() == QCoreApplication::instance()->thread();
        edit = r;
    });
    arquivos().DeleteFiles(QStringLiteral("9"), [&](IResponseRef r) { del = r; });
    ASSERT_TRUE(fileManagerPumpUntil([&] { return edit && del; }));
    EXPECT_TRUE(editOnGui);
    EXPECT_TRUE(edit->IsSuccess());
    EXPECT_EQ(del->GetMensagem(), QStringLiteral("Arquivo assinado"));
    const auto put = srv.Recebidas("PUT", rota(QStringLiteral("arquivos/8")));
    ASSERT_EQ(put.size(), 1u);
    EXPECT_EQ(objeto(put[0].Corpo).value(QLatin1String("descricao_arq")).toString(), QStringLiteral("Ata nova"));
}

TEST_F(FileManagerResources, PingAndConnectionSettings)
{
    IFileManagerRef fm = TFileManager::New(true);
    EXPECT_FALSE(fm->Ping()) << "no route: 404";
    EXPECT_TRUE(fm->GetConnection().Server.isEmpty());
    responde("GET", QStringLiteral("ping"), 200, "{}");
    responde("GET", QStringLiteral("configuracoes/conexao"), 200,
             R"({"server": "db.local", "port": "3050", "database": "/dados/arquivos.fdb"})");
    EXPECT_TRUE(fm->Ping());
    const TFileServerConnection c = fm->GetConnection();
    EXPECT_EQ(c.Server, QStringLiteral("db.local"));
    EXPECT_EQ(c.Port, QStringLiteral("3050"));
    EXPECT_EQ(c.Database, QStringLiteral("/dados/arquivos.fdb"));

    TFileManagerConfig::GetInstance().SetFileServerURL(QStringLiteral("https://127.0.0.1:1//api/files"));
    EXPECT_FALSE(fm->Ping()) << "no connection";
}

} // namespace FileManagerResourcesTest_
