#include "FileManagerTestUtil.h"

#include "controls/DialogKit.h"
#include "controls/TResponse.h"
#include "documents/filebrowser/FileControlJanela.h"
#include "documents/filebrowser/TArquivo.h"
#include "documents/filebrowser/TControllerFileManager.h"
#include "documents/filebrowser/TFileManager.h"
#include "documents/filebrowser/TFileManagerUtils.h"
#include "platform/base/Exception.h"

#include <QMutex>
#include <QMutexLocker>

namespace FileManagerCoreTest_ {

class FakePath : public IPathControl {
public:
    QString GetCurrentFolderId() const override { return id; }
    bool HasPrevious() const override { return !ids.isEmpty(); }
    void Next(const QString& AId, const QString& AName) override
    {
        if (!id.isEmpty())
            ids << id;
        if (!name.isEmpty())
            names << name;
        id = AId;
        name = AName;
        path << AName;
    }
    bool Previous() override
    {
        if (ids.isEmpty())
            return false;
        id = ids.takeLast();
        name = names.takeLast();
        path.removeLast();
        return true;
    }
    QString CurrentPathText() const override { return path.join(QStringLiteral(" > ")); }

    QString id, name;
    QStringList ids, names, path;
};

// The window as the browser sees it, recording what it is told.
class FakeJanela : public IFrmFileControl {
public:
    struct Row {
        bool folder;
        QString name;
        int top;
        QJsonObject data;
        TGrArquivo file;
        TOpenFolderCallBack open;
        TDeleteFolderCallBack deleteFolder;
        TDeleteFileCallBack deleteFile;
        TEditFileCallBack editFile;
    };

    void SetPreviousFolder(std::function<void()> c) override { previous = std::move(c); }
    void SetCreateFolder(std::function<void()> c) override { createFolder = std::move(c); }
    void SetRefreshFolder(std::function<void()> c) override { refresh = std::move(c); }
    void SetGetNewFrameName(std::function<QString()> c) override { newFrameName = std::move(c); }
    void SetGetCurrentFolder(std::function<QString()> c) override { currentFolder = std::move(c); }
    void SetUploadFiles(TUploadFilesCallBack c) override { upload = std::move(c); }
    void SetCompressFiles(TCompressFilesCallBack c) override { compress = std::move(c); }
    void SetFilePermissions(TFilePermissions p) override { filePermissions = p; }
    void SetCanRefresh(bool v) override { canRefresh = v; }
    void SetUploadFileViewMode(TViewMode v) override { viewMode = v; }
    void SetUploadWaitAll(bool v) override { waitAll = v; }
    void ShowModal() override
    {
        ++shown;
        if (duringModal)
            duringModal();
    }
    IPathControl& PathControl() override { return path; }
    void ClearFileList() override { rows.clear(); }
    void SetNovoArquivoVisible(bool v) override { novoArquivo = v; }
    void SetNovaPastaVisible(bool v) override { novaPasta = v; }
    void AddFolderRow(QJsonObject f, const QString& n, int top, TOpenFolderCallBack open, TEditFolderCallBack,
                      TDeleteFolderCallBack del) override
    {
        rows.push_back({true, n, top, f, TGrArquivo(), open, del, {}, {}});
    }
    void AddFileRow(const TGrArquivo& f, const QString& n, int top, TDownloadFileCallBack, TEditFileCallBack edit,
                    TDeleteFileCallBack del) override
    {
        rows.push_back({false, n, top, {}, f, {}, {}, del, edit});
    }
    void RemoveRow(const QString& n) override
    {
        removed << n;
        std::erase_if(rows, [&](const Row& r) { return r.name == n; });
    }
    bool AskInput(const QString& t, const QString&, QString& out) override
    {
        asked << t;
        out = answer;
        return !answer.trimmed().isEmpty();
    }
    bool Confirm(const QString& t) override
    {
        confirmed << t;
        return confirmAnswer;
    }
    bool HandleResponse(IResponse& r) override
    {
        QMutexLocker l(&lock);
        if (!r.GetMensagem().isEmpty())
            messages << r.GetMensagem();
        return r.IsSuccess();
    }

    QStringList Messages()
    {
        QMutexLocker l(&lock);
        return messages;
    }
    QStringList RowNames() const
    {
        QStringList n;
        for (const Row& r : rows)
            n << r.name;
        return n;
    }

    std::function<void()> previous, createFolder, refresh;
    std::function<QString()> newFrameName, currentFolder;
    TUploadFilesCallBack upload;
    TCompressFilesCallBack compress;
    TFilePermissions filePermissions;
    bool canRefresh = false;
    TViewMode viewMode = TViewMode::LARGE;
    bool waitAll = false;
    int shown = 0;
    std::function<void()> duringModal;
    FakePath path;
    std::vector<Row> rows;
    std::optional<bool> novoArquivo, novaPasta;
    QStringList removed, asked, confirmed;
    QString answer;
    bool confirmAnswer = true;

private:
    QMutex lock;
    QStringList messages;
};

class FakeItem : public IFrameFileUpload {
public:
    FakeItem(TFileUploadList& AList, const QString& APath, const QString& ALabel) : list(AList), label(ALabel)
    {
        file.SetNome(QFileInfo(APath).fileName());
        file.SetDescricao(ALabel);
        file.SetPath(APath);
        file.SetTamanho(int(QFileInfo(APath).size()));
        list.append(this);
    }
    TGrArquivo& GetFile() override { return file; }
    bool IsReady() const override { return true; }
    void WaitReady() override {}
    void StartUpload() override { started = true; }
    void EndUpload(bool ASend) override
    {
        ended = true;
        sent = ASend;
    }
    void DeleteFile() override
    {
        deleted = true;
        list.removeOne(this);
    }
    bool IsCompressed() const override { return compressed; }
    void SetCompressed(bool v) override { compressed = v; }
    void SetErrorText(const QString& t) override { error = t; }
    void SetSizeText(const QString& t) override { sizeText = t; }
    QString FileNameLabel() const override { return label; }

    TFileUploadList& list;
    QString label;
    TGrArquivo file;
    bool started = false, ended = false, sent = false, deleted = false, compressed = false;
    QString error, sizeText;
};

class FileManagerCore : public FileManagerServico {
protected:
    void SetUp() override
    {
        FileManagerServico::SetUp();
        janela = std::make_shared<FakeJanela>();
        FileControlJanela::Registrar([this] { return janela; });
        previousDisplay = DialogKit::SetExceptionDisplay([this](const Exception& e) {
            QMutexLocker l(&errorsLock);
            errors << e.Message();
        });
    }
    void TearDown() override
    {
        DialogKit::SetExceptionDisplay(previousDisplay);
        FileControlJanela::Registrar(nullptr);
        FileManagerServico::TearDown();
    }

    // Registration 7 with root folder 10: two subfolders and files of 10 and of another folder.
    void cadastro7(const QByteArray& rights = R"({"alterar_pas": "S", "excluir_pas": "S", "abrir_pas": "S",
                                                   "criar_pas": "S", "upload_pas": "S"})",
                   const QByteArray& root = R"([{"cod_pas": 10, "cod_cad_pas": 7, "descr_pas": "Arquivos"}])")
    {
        responde("GET", QStringLiteral("cadastros/7"), 200,
                 R"([{"cod_cad": 7, "origem_cad": "123", "tabela_cad": "CONTRATOS", "sistema_cad": "KWIM"}])");
        srv.Rota("GET", rota(QStringLiteral("cadastros/7/pastas")), [root](const TRequisicaoRecebida& r) {
            return r.Param("raiz") == "S" ? TRespostaTeste::Json(200, root) : TRespostaTeste::Json(400, "{}");
        });
        responde("GET", QStringLiteral("pastas/10"), 200, rights);
        responde("GET", QStringLiteral("pastas/10/subpastas"), 200,
                 R"([{"cod_pas": 11, "descr_pas": "Notas", "cod_cad_pas": 7, "dta_inc_pas": "2024-01-02T10:00:00"},
                     {"cod_pas": 12, "descr_pas": "Contratos", "cod_cad_pas": 7}])");
        responde("GET", QStringLiteral("pastas/10/arquivos"), 200,
                 R"([{"cod_arq": 100, "cod_pas_arq": 10, "nome_arq": "ata.pdf", "descricao_arq": "Ata"},
                     {"cod_arq": 101, "cod_pas_arq": 99, "nome_arq": "outra.pdf", "descricao_arq": "De outra pasta"},
                     {"cod_arq": 102, "cod_pas_arq": 10, "nome_arq": "Planilha Geral.XLSX", "descricao_arq": "Planilha"}])");
    }

    QStringList Errors()
    {
        QMutexLocker l(&errorsLock);
        return errors;
    }

    std::shared_ptr<FakeJanela> janela;
    DialogKit::TExceptionDisplay previousDisplay;
    QMutex errorsLock;
    QStringList errors;
};

TEST_F(FileManagerCore, StartOpensTheRootFolderAndListsItsFoldersAndOnlyItsFiles)
{
    cadastro7();
    IFileManagerRef fm = TFileManager::New(false);
    fm->Start(QStringLiteral("7"), QString());

    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(janela->shown, 1);
    EXPECT_EQ(janela->filePermissions, TFilePermissions::All());
    EXPECT_EQ(fm->GetRegister(), QStringLiteral("7"));
    EXPECT_EQ(fm->GetCurrentFolder(), QStringLiteral("10"));
    EXPECT_EQ(janela->path.name, QStringLiteral("Arquivos"));
    EXPECT_EQ(janela->novoArquivo, true);
    EXPECT_EQ(janela->novaPasta, true);

    ASSERT_EQ(janela->rows.size(), 4u);
    EXPECT_TRUE(janela->rows[0].folder);
    EXPECT_EQ(janela->rows[0].data.value(QLatin1String("descr_pas")).toString(), QStringLiteral("Notas"));
    EXPECT_EQ(janela->rows[0].data.value(QLatin1String("cod_pas")).toInteger(), 11);
    EXPECT_EQ(janela->rows[1].top, 60);
    EXPECT_FALSE(janela->rows[2].folder);
    EXPECT_EQ(janela->rows[2].file.Id(), 100);
    EXPECT_EQ(janela->rows[2].top, 30);
    EXPECT_EQ(janela->rows[3].file.Id(), 102);
    EXPECT_EQ(janela->rows[3].file.Nome(), QStringLiteral("planilha_geral.xlsx"));
    EXPECT_EQ(janela->rows[3].top, 90) << "placed by its record number";
    EXPECT_EQ(janela->RowNames(), QStringList({QStringLiteral("Frame_1"), QStringLiteral("Frame_2"),
                                               QStringLiteral("Frame_3"), QStringLiteral("Frame_4")}));
    EXPECT_EQ(fm->GetNewFrameName(), QStringLiteral("Frame_5"));

    QStringList order;
    for (const auto& r : srv.Recebidas())
        order << QString::fromUtf8(r.Metodo + ' ' + r.Alvo);
    EXPECT_EQ(order, QStringList({QStringLiteral("GET //api/files/cadastros/7"),
                                  QStringLiteral("GET //api/files/cadastros/7/pastas?raiz=S"),
                                  QStringLiteral("GET //api/files/pastas/10"),
                                  QStringLiteral("GET //api/files/pastas/10/subpastas"),
                                  QStringLiteral("GET //api/files/pastas/10/arquivos")}));
}

TEST_F(FileManagerCore, RowNamesCountFromOneOnANewBrowser)
{
    IFileManagerRef fm = TFileManager::New(false);
    EXPECT_EQ(fm->GetNewFrameName(), QStringLiteral("Frame_1"));
    EXPECT_EQ(fm->GetNewFrameName(), QStringLiteral("Frame_2"));
    EXPECT_EQ(janela->newFrameName(), QStringLiteral("Frame_3")) << "the window's callback is the same counter";
}

TEST_F(FileManagerCore, StartWithoutARootFolderSaysSo)
{
    cadastro7(R"({})", "[]");
    IFileManagerRef fm = TFileManager::New(false);
    fm->Start(QStringLiteral("7"), QStringLiteral(" "));
    EXPECT_EQ(Errors(), QStringList(QStringLiteral("Não foi possível encontrar a pasta raiz do cadastro 7")));
    EXPECT_TRUE(janela->rows.empty());
    EXPECT_EQ(janela->shown, 1);
}

TEST_F(FileManagerCore, StartWithAFolderOpensThatFolder)
{
    cadastro7();
    responde("GET", QStringLiteral("pastas/12"), 200,
             R"({"alterar_pas": "N", "excluir_pas": "N", "abrir_pas": "S", "criar_pas": "N", "upload_pas": "N"})");
    IFileManagerRef fm = TFileManager::New(false);
    fm->Start(QStringLiteral("7"), QStringLiteral("12"));
    EXPECT_EQ(janela->path.id, QStringLiteral("12"));
    EXPECT_TRUE(srv.Recebidas("GET", rota(QStringLiteral("cadastros/7/pastas"))).empty());
    EXPECT_TRUE(janela->rows.empty()) << "subfolders and files answered 404: empty lists";
    EXPECT_TRUE(janela->Messages().isEmpty());
}

TEST_F(FileManagerCore, TheNewButtonsFollowTheFolderRights)
{
    const struct {
        QByteArray upload, criar;
        bool showNovaPasta;
        bool novoArquivo, novaPasta;
    } cases[] = {
        {"N", "S", true, false, true},
        {"S", "S", false, true, false},
        {"S", "N", true, true, false},
    };
    for (const auto& c : cases) {
        srv.LimparRotas();
        cadastro7(R"({"alterar_pas": "S", "excluir_pas": "S", "abrir_pas": "S", "criar_pas": ")" + c.criar
                  + R"(", "upload_pas": ")" + c.upload + R"("})");
        TFileManagerConfig::GetInstance().SetShowNovaPasta(c.showNovaPasta);
        IFileManagerRef fm = TFileManager::New(false);
        fm->Start(QStringLiteral("7"), QString());
        EXPECT_EQ(janela->novoArquivo, c.novoArquivo) << c.upload.constData() << c.criar.constData();
        EXPECT_EQ(janela->novaPasta, c.novaPasta) << c.upload.constData() << c.criar.constData();
    }
}

TEST_F(FileManagerCore, ANewFolderCarriesTheRightsAndTheUploadLimitOfTheBrowser)
{
    cadastro7();
    srv.Rota("POST", rota(QStringLiteral("pastas/10")), [](const TRequisicaoRecebida& r) {
        QJsonObject o = QJsonDocument::fromJson(r.Corpo).object();
        o.insert(QStringLiteral("cod_pas"), 13);
        return TRespostaTeste::Json(200, QJsonDocument(o).toJson());
    });
    IFileManagerRef fm = TFileManager::New(false);
    fm->SetMaxFileSize(5).ClearPermissions().AddFolderPermission(TFolderPermission::OPEN).AddFolderPermission(
        TFolderPermission::UPLOAD);
    janela->answer = QStringLiteral("Contratos 2024");
    janela->duringModal = [&] { janela->createFolder(); };
    fm->Start(QStringLiteral("7"), QString());

    EXPECT_EQ(janela->asked, QStringList(QStringLiteral("Informações da Pasta")));
    const auto posts = srv.Recebidas("POST", rota(QStringLiteral("pastas/10")));
    ASSERT_EQ(posts.size(), 1u);
    const QJsonObject body = objeto(posts[0].Corpo);
    EXPECT_EQ(body.value(QLatin1String("descr_pas")).toString(), QStringLiteral("Contratos 2024"));
    EXPECT_EQ(body.value(QLatin1String("cod_cad_pas")).toInteger(), 7);
    EXPECT_EQ(body.value(QLatin1String("file_size_pas")).toInt(), 5);
    EXPECT_EQ(body.value(QLatin1String("abrir_pas")).toString(), QStringLiteral("S"));
    EXPECT_EQ(body.value(QLatin1String("upload_pas")).toString(), QStringLiteral("S"));
    EXPECT_EQ(body.value(QLatin1String("alterar_pas")).toString(), QStringLiteral("N"));
    EXPECT_EQ(body.value(QLatin1String("excluir_pas")).toString(), QStringLiteral("N"));
    EXPECT_EQ(body.value(QLatin1String("criar_pas")).toString(), QStringLiteral("N"));
    EXPECT_FALSE(body.contains(QLatin1String("error")));
    ASSERT_FALSE(janela->rows.empty());
    EXPECT_EQ(janela->rows.back().data.value(QLatin1String("cod_pas")).toInteger(), 13);
}

TEST_F(FileManagerCore, DeletingAFolderAsksFirst)
{
    cadastro7();
    responde("DELETE", QStringLiteral("pastas/11"), 200, "{}");
    IFileManagerRef fm = TFileManager::New(false);
    janela->duringModal = [&] {
        janela->confirmAnswer = false;
        janela->rows[0].deleteFolder(QStringLiteral("11"), janela->rows[0].name);
        janela->confirmAnswer = true;
        janela->rows[0].deleteFolder(QStringLiteral("11"), janela->rows[0].name);
    };
    fm->Start(QStringLiteral("7"), QString());
    ASSERT_EQ(janela->confirmed.size(), 2);
    EXPECT_EQ(janela->confirmed[0], QStringLiteral("Deseja realmente excluir essa pasta?\r\n\r\n"
                                                   "Ao excluir todos os arquivos contidos nela serão excluídos também!"));
    EXPECT_EQ(srv.Recebidas("DELETE", rota(QStringLiteral("pastas/11"))).size(), 1u);
    EXPECT_EQ(janela->removed, QStringList(QStringLiteral("Frame_1")));
}

TEST_F(FileManagerCore, DeletingAFileRemovesItsRowOnlyWhenTheServiceAgrees)
{
    cadastro7();
    responde("DELETE", QStringLiteral("arquivos/100"), 204, "");
    responde("DELETE", QStringLiteral("arquivos/102"), 400, R"({"error": "Arquivo assinado"})");
    IFileManagerRef fm = TFileManager::New(false);
    janela->duringModal = [&] {
        const FakeJanela::Row a = janela->rows[2], b = janela->rows[3];
        a.deleteFile(QStringLiteral("100"), a.name);
        b.deleteFile(QStringLiteral("102"), b.name);
        ASSERT_TRUE(fileManagerPumpUntil([&] { return janela->removed.size() + janela->Messages().size() == 2; }));
    };
    fm->Start(QStringLiteral("7"), QString());
    EXPECT_EQ(janela->removed, QStringList(QStringLiteral("Frame_3")));
    EXPECT_EQ(janela->Messages(), QStringList(QStringLiteral("Arquivo assinado")));
}

TEST_F(FileManagerCore, SendingAndWaitingForAllReportsEachFailureAndEmptiesTheQueue)
{
    srv.Rota("POST", rota(QStringLiteral("arquivos")), [](const TRequisicaoRecebida& r) {
        return r.Parte("file")->NomeArquivo == "b.pdf" ? TRespostaTeste::Json(400, R"({"error": "Arquivo duplicado"})")
                                                        : TRespostaTeste::Json(201, R"({"cod_arq": 5})");
    });
    IFileManagerRef fm = TFileManager::New(false);
    TFileUploadList list;
    EXPECT_EQ(janela->upload(list, true)->GetMensagem(), QStringLiteral("Não existe nenhum anexo para enviar"));

    FakeItem a(list, arquivo(QStringLiteral("a.pdf"), "%PDF a"), QStringLiteral("a"));
    FakeItem b(list, arquivo(QStringLiteral("b.pdf"), "%PDF b"), QStringLiteral("b"));
    IResponseRef r = janela->upload(list, true);
    EXPECT_EQ(r->GetMensagem(), QStringLiteral("O arquivo b não foi enviado. Motivo: Arquivo duplicado"));
    EXPECT_TRUE(janela->canRefresh);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(a.deleted && b.deleted);
    EXPECT_EQ(srv.Recebidas().size(), 2u);
}

TEST_F(FileManagerCore, SendingWithATaskPerItemMarksEachItem)
{
    srv.Rota("POST", rota(QStringLiteral("arquivos")), [](const TRequisicaoRecebida& r) {
        return r.Parte("file")->NomeArquivo == "b.pdf" ? TRespostaTeste::Json(400, R"({"error": "Arquivo duplicado"})")
                                                        : TRespostaTeste::Json(200, R"({"cod_arq": 5})");
    });
    IFileManagerRef fm = TFileManager::New(false);
    TFileUploadList list;
    FakeItem a(list, arquivo(QStringLiteral("a.pdf"), "%PDF a"), QStringLiteral("a"));
    FakeItem b(list, arquivo(QStringLiteral("b.pdf"), "%PDF b"), QStringLiteral("b"));
    IResponseRef r = janela->upload(list, false);
    EXPECT_TRUE(r->IsSuccess());
    EXPECT_TRUE(a.started && b.started);
    ASSERT_TRUE(fileManagerPumpUntil([&] { return a.ended && b.ended; }));
    EXPECT_TRUE(a.sent);
    EXPECT_EQ(a.file.Id(), 5) << "the item gets its record back";
    EXPECT_FALSE(b.sent);
    EXPECT_EQ(b.error, QStringLiteral("Arquivo duplicado"));
    EXPECT_TRUE(janela->canRefresh);
}

TEST_F(FileManagerCore, OnlyPdfFilesNotYetCompressedAreCompressed)
{
    srv.Rota("POST", rota(QStringLiteral("arquivos/pdf/compress")),
             [](const TRequisicaoRecebida&) { return TRespostaTeste::Texto(200, "%PDF-mini", "application/pdf"); });
    IFileManagerRef fm = TFileManager::New(false);
    TFileUploadList list;
    EXPECT_EQ(janela->compress(list, false)->GetMensagem(), QStringLiteral("Não existe nenhum anexo para comprimir"));

    FakeItem doc(list, arquivo(QStringLiteral("Oficio.docx"), "PK docx"), QStringLiteral("Oficio"));
    IResponseRef none = janela->compress(list, false);
    EXPECT_TRUE(none->IsSuccess());
    EXPECT_TRUE(none->GetMensagem().isEmpty());
    EXPECT_TRUE(srv.Recebidas().empty());
    EXPECT_FALSE(doc.started);

    FakeItem pdf(list, arquivo(QStringLiteral("Grande.PDF"), "%PDF-grande-grande"), QStringLiteral("Grande"));
    FakeItem feito(list, arquivo(QStringLiteral("Feito.pdf"), "%PDF"), QStringLiteral("Feito"));
    feito.compressed = true;
    EXPECT_TRUE(janela->compress(list, false)->IsSuccess());
    ASSERT_TRUE(fileManagerPumpUntil([&] { return pdf.ended; }));
    EXPECT_EQ(srv.Recebidas().size(), 1u);
    EXPECT_TRUE(pdf.compressed);
    EXPECT_FALSE(pdf.sent);
    EXPECT_EQ(pdf.sizeText, QStringLiteral("9 Bytes"));
    EXPECT_TRUE(pdf.file.Path().endsWith(QLatin1String("compressed.pdf")));
    EXPECT_EQ(list.size(), 3) << "compressed files stay queued";
}

TEST_F(FileManagerCore, CompressingAndWaitingReportsFailuresByName)
{
    responde("POST", QStringLiteral("arquivos/pdf/compress"), 422, R"({"error": "PDF protegido"})");
    IFileManagerRef fm = TFileManager::New(false);
    TFileUploadList list;
    FakeItem pdf(list, arquivo(QStringLiteral("a.pdf"), "%PDF"), QStringLiteral("a"));
    EXPECT_EQ(janela->compress(list, true)->GetMensagem(), QStringLiteral("O arquivo a não foi comprimido. Motivo: PDF protegido"));
}

TEST_F(FileManagerCore, StartingANewRegistrationCreatesItRelatesItAndOpensIt)
{
    srv.Rota("POST", rota(QStringLiteral("cadastros")), [](const TRequisicaoRecebida&) {
        return TRespostaTeste::Json(200, R"({"cod_cad": 7, "origem_cad": "123", "tabela_cad": "CONTRATOS",
                                            "sistema_cad": "KWIM", "cod_pas": 10, "descr_pas": "Contrato 123"})");
    });
    cadastro7();
    responde("GET", QStringLiteral("cadastros/3/pastas"), 200, R"([{"cod_pas": 30}])");
    responde("POST", QStringLiteral("relacionamentopastas"), 200, "{}");
    IFileManagerRef fm = TFileManager::New(false);
    fm->SetMaxFileSize(5).ClearPermissions().AddFolderPermission(TFolderPermission::OPEN);
    fm->Start(TFileManagerUtils::GetNewRegister(QStringLiteral("123"), QStringLiteral("CONTRATOS"),
                                                QStringLiteral("Contrato 123")),
              QStringLiteral("3"));

    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('|')).toStdString();
    const auto created = srv.Recebidas("POST", rota(QStringLiteral("cadastros")));
    ASSERT_EQ(created.size(), 1u);
    const QJsonObject body = objeto(created[0].Corpo);
    EXPECT_EQ(body.value(QLatin1String("sistema_cad")).toString(), QStringLiteral("KWIM"));
    const QJsonObject root = body.value(QLatin1String("mainFolder")).toObject();
    EXPECT_EQ(root.value(QLatin1String("descr_pas")).toString(), QStringLiteral("Contrato 123"));
    EXPECT_EQ(root.value(QLatin1String("abrir_pas")).toString(), QStringLiteral("S"));
    EXPECT_EQ(root.value(QLatin1String("criar_pas")).toString(), QStringLiteral("N"));
    EXPECT_EQ(root.value(QLatin1String("file_size_pas")).toInt(), 5);

    const auto relation = srv.Recebidas("POST", rota(QStringLiteral("relacionamentopastas")));
    ASSERT_EQ(relation.size(), 1u);
    EXPECT_EQ(objeto(relation[0].Corpo), (QJsonObject{{QStringLiteral("pai_pas_rep"), QStringLiteral("30")},
                                                       {QStringLiteral("filho_pas_rep"), QStringLiteral("10")}}));
    EXPECT_EQ(fm->GetRegister(), QStringLiteral("7"));
    EXPECT_EQ(janela->path.id, QStringLiteral("10"));
    EXPECT_EQ(janela->rows.size(), 4u);
}

TEST_F(FileManagerCore, WindowOperationsNeedTheWindow)
{
    IFileManagerRef console = TFileManager::New(true);
    EXPECT_THROW(console->GetNewFrameName(), Exception);
    EXPECT_THROW(console->Start(QStringLiteral("7"), QString()), Exception);
    EXPECT_EQ(janela.use_count(), 1) << "a browser without a window makes none";

    FileControlJanela::Registrar(nullptr);
    try {
        TFileManager::New(false);
        ADD_FAILURE() << "no window to show";
    } catch (const Exception& e) {
        EXPECT_FALSE(e.Message().isEmpty());
    }
}

TEST_F(FileManagerCore, TheBrowserIsBuiltOnTheServiceAddressAndTokens)
{
    PelunaroConfigScope scope;
    auto& p = TPelunaroConfig::GetInstance();
    p.SetPelunaroApiUrl(srv.UrlBase());
    p.SetAccessToken(QStringLiteral("Bearer acesso"));
    p.SetRefreshToken(QStringLiteral("renova"));
    TFileManagerConfig::GetInstance().Reiniciar();
    IFileManagerRef fm = TFileManagerUtils::GetNew(5, true);
    auto& cfg = TFileManagerConfig::GetInstance();
    EXPECT_EQ(cfg.FileServerURL(), p.PelunaroApiUrl() + QStringLiteral("/api/files"));
    EXPECT_EQ(cfg.AuthServerURL(), p.PelunaroApiUrl() + QStringLiteral("/api/auth"));
    EXPECT_EQ(cfg.AccessToken(), QStringLiteral("Bearer acesso"));
    EXPECT_EQ(cfg.RefreshToken(), QStringLiteral("bearer renova"));
    EXPECT_EQ(TServer::GetInstance()->Arquivo().GetMaxFileSize(), 5242885);

    responde("GET", QStringLiteral("cadastros/7/pastas"), 200, R"([{"cod_pas": 70}])");
    EXPECT_EQ(TFileManagerUtils::GetMainFolder(QStringLiteral("7")), QStringLiteral("70"));
    EXPECT_EQ(srv.Recebidas().back().Cabecalho("Authorization"), "Bearer acesso");
}

TEST_F(FileManagerCore, ANewFileModelDescribesTheLocalFile)
{
    IFileManagerRef fm = TFileManager::New(true);
    const QString path = arquivo(QStringLiteral("Relatório Final.PDF"), "%PDF-1.7 relatorio");
    const TGrArquivo f = fm->NewFile(path, 10);
    EXPECT_EQ(f.IdPasta(), 10);
    EXPECT_EQ(f.Nome(), QStringLiteral("relatorio_final.pdf"));
    EXPECT_EQ(f.Descricao(), QStringLiteral("Relatório Final.PDF"));
    EXPECT_EQ(f.ContentType(), QStringLiteral("application/pdf"));
    EXPECT_EQ(f.Tamanho(), 18);
    EXPECT_EQ(f.Path(), path);
}

} // namespace FileManagerCoreTest_
