#include "documents/ui/TFrameFileUpload.h"

#include "documents/filebrowser/TFunctions.h"
#include "documents/ui/TDMImagens.h"
#include "documents/ui/TFileControlRow.h"
#include "platform/os/IShell.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QThreadPool>
#include <QToolButton>
#include <QVBoxLayout>
#include <condition_variable>
#include <mutex>

// The filling of the record: run once, by the pool or by the first that
// waits for it before the pool got to it (so a pool task that waits never
// waits for a task queued behind it).
class TFrameFileUpload::TFilling {
public:
    explicit TFilling(std::function<void()> AWork) : FWork(std::move(AWork)) {}

    void Run()
    {
        {
            std::lock_guard<std::mutex> l(FLock);
            if (FState != Pending)
                return;
            FState = Running;
        }
        try {
            FWork();
        } catch (...) {
            // The record keeps what it got; sending it reports the rest.
        }
        {
            std::lock_guard<std::mutex> l(FLock);
            FState = Done;
            FWork = nullptr;
        }
        FDone.notify_all();
    }
    void Wait()
    {
        Run();
        std::unique_lock<std::mutex> l(FLock);
        FDone.wait(l, [this] { return FState == Done; });
    }
    bool IsDone() const
    {
        std::lock_guard<std::mutex> l(FLock);
        return FState == Done;
    }

private:
    enum { Pending, Running, Done };
    mutable std::mutex FLock;
    std::condition_variable FDone;
    int FState = Pending;
    std::function<void()> FWork;
};

namespace TFrameFileUpload_ {

constexpr int kLargeHeight = 50;
constexpr int kLargePicture = 40;
constexpr int kSmallPicture = 24;

qint64 folderId(const QString& text)
{
    bool ok = false;
    const qint64 id = text.trimmed().toLongLong(&ok);
    return ok ? id : 0;
}

} // namespace TFrameFileUpload_

TFrameFileUpload::TFrameFileUpload(QWidget* AOwnerBox)
    : TFrameFileManagerBase(AOwnerBox), FFile(std::make_unique<TGrArquivo>())
{
    using namespace TFileControlRow;
    imgTipo = picture(this, QStringLiteral("imgTipo"), QPixmap(), TFrameFileUpload_::kLargePicture);
    lblNome = name(this);
    lblNome->setCursor(Qt::PointingHandCursor);
    WatchName(lblNome);
    imgEditar = button(this, QStringLiteral("imgEditar"), TDMImagens::Lapis(kButtonSide));
    imgEditar->setVisible(true);
    lblTamanho = grey(this, QStringLiteral("lblTamanho"), 0);
    lblErro = new QLabel(this);
    lblErro->setObjectName(QStringLiteral("lblErro"));
    lblErro->setTextFormat(Qt::PlainText);
    lblErro->setWordWrap(true);
    lblErro->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QPalette p = lblErro->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    lblErro->setPalette(p);
    pbEnviando = new QProgressBar(this);
    pbEnviando->setObjectName(QStringLiteral("pbEnviando"));
    pbEnviando->setTextVisible(false);
    pbEnviando->setFixedSize(40, 8);
    pbEnviando->setRange(0, 1);
    pbEnviando->setVisible(false);
    imgExcluir = button(this, QStringLiteral("imgExcluir"), TDMImagens::Excluir(kButtonSide));
    imgExcluir->setVisible(true);
    imgEnviado = button(this, QStringLiteral("imgEnviado"), TDMImagens::Confirmado(kButtonSide));
    connect(imgEditar, &QToolButton::clicked, this, [this] { EditClick(); });
    connect(imgExcluir, &QToolButton::clicked, this, [this] { DeleteClick(); });
    layoutLarge();
    if (AOwnerBox && AOwnerBox->layout())
        AOwnerBox->layout()->addWidget(this);
}

TFrameFileUpload::~TFrameFileUpload()
{
    // The task writes into the record: it ends first.
    if (FFilling)
        FFilling->Wait();
}

void TFrameFileUpload::layoutLarge()
{
    delete layout();
    setFixedHeight(TFrameFileUpload_::kLargeHeight);
    imgTipo->setFixedWidth(TFrameFileUpload_::kLargePicture);
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(4, 0, 6, 0);
    linha->setSpacing(6);
    auto* textos = new QVBoxLayout;
    textos->setContentsMargins(0, 6, 0, 6);
    textos->setSpacing(2);
    auto* nome = new QHBoxLayout;
    nome->setSpacing(4);
    nome->addWidget(lblNome);
    nome->addWidget(imgEditar);
    nome->addStretch(1);
    textos->addLayout(nome);
    textos->addWidget(lblTamanho);
    lblNome->setMaximumWidth(220);
    linha->addWidget(imgTipo);
    linha->addLayout(textos, 2);
    linha->addWidget(lblErro, 1);
    linha->addWidget(pbEnviando);
    linha->addWidget(imgExcluir);
    linha->addWidget(imgEnviado);
}

void TFrameFileUpload::layoutSmall()
{
    using namespace TFileControlRow;
    delete layout();
    setFixedHeight(kRowHeight);
    imgTipo->setFixedWidth(kPictureWidth);
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 6, 0);
    linha->setSpacing(6);
    lblNome->setMaximumWidth(160);
    linha->addWidget(imgTipo);
    linha->addWidget(lblNome);
    linha->addWidget(lblTamanho);
    linha->addWidget(lblErro, 1);
    linha->addWidget(pbEnviando);
    linha->addWidget(imgEditar);
    linha->addWidget(imgExcluir);
    linha->addWidget(imgEnviado);
}

void TFrameFileUpload::LoadFileData(const QString& AFilePath, const QString& AIdFolder, TViewMode AViewMode,
                                    TFilePermissions APermisions)
{
    using namespace TFrameFileUpload_;
    FViewMode = AViewMode;
    if (AViewMode == TViewMode::SMALL)
        layoutSmall();
    const QFileInfo info(AFilePath);
    const QString nomeArquivo = info.fileName();
    const QString nomeMostrado = info.completeBaseName();
    const qint64 tamanho = TFunctions::GetFileSize(AFilePath);
    FFilePath = AFilePath;
    lblNome->setText(nomeMostrado);
    lblTamanho->setText(TFunctions::FormatFileSize(tamanho));
    const QString extensao = TDMImagens::ExtensaoDe(nomeArquivo);
    imgTipo->setPixmap(TDMImagens().Imagem(ImageIndexOfExtension(extensao),
                                           AViewMode == TViewMode::SMALL ? kSmallPicture : kLargePicture));

    TGrArquivo* registro = FFile.get();
    FFilling = std::make_shared<TFilling>([=] {
        registro->SetIdPasta(folderId(AIdFolder));
        registro->SetExtension(extensao);
        registro->SetContentType(TFunctions::GetFileMIMEType(AFilePath));
        registro->SetNome(nomeArquivo);
        registro->SetDescricao(nomeMostrado);
        registro->SetTamanho(int(tamanho));
        registro->SetDownload(APermisions.PermissaoSN(TFilePermission::DOWNLOAD));
        registro->SetAlterar(APermisions.PermissaoSN(TFilePermission::UPDATE));
        registro->SetExcluir(APermisions.PermissaoSN(TFilePermission::DELETE));
        registro->SetPath(AFilePath);
    });
    QThreadPool::globalInstance()->start([filling = FFilling] { filling->Run(); });
}

void TFrameFileUpload::SetFolderId(const QString& AIdFolder)
{
    GetFile().SetIdPasta(TFrameFileUpload_::folderId(AIdFolder));
}

TGrArquivo& TFrameFileUpload::GetFile()
{
    WaitReady();
    return *FFile;
}

bool TFrameFileUpload::IsReady() const
{
    return !FFilling || FFilling->IsDone();
}

void TFrameFileUpload::WaitReady()
{
    if (FFilling)
        FFilling->Wait();
}

void TFrameFileUpload::StartUpload()
{
    imgExcluir->setVisible(false);
    imgEditar->setVisible(FViewMode == TViewMode::LARGE);
    lblErro->clear();
    // A busy bar: no range.
    pbEnviando->setRange(0, 0);
    pbEnviando->setVisible(true);
}

void TFrameFileUpload::EndUpload(bool ASend)
{
    pbEnviando->setRange(0, 1);
    pbEnviando->setVisible(false);
    imgEnviado->setVisible(ASend);
    imgExcluir->setVisible(!ASend);
    imgEditar->setVisible(!ASend);
    if (ASend)
        // A sent row goes half a second after it is marked.
        RunLater([this] { DeleteFile(); }, ActionDelay());
}

void TFrameFileUpload::DeleteFile()
{
    if (!FDeleteFile)
        return;
    // The action frees this row.
    const TDeleteUploadCallBack excluir = FDeleteFile;
    excluir(*this);
}

void TFrameFileUpload::SetErrorText(const QString& AText)
{
    lblErro->setText(AText);
}

void TFrameFileUpload::SetSizeText(const QString& AText)
{
    lblTamanho->setText(AText);
}

QString TFrameFileUpload::FileNameLabel() const
{
    return lblNome->text();
}

void TFrameFileUpload::NameClick()
{
    if (!FFilePath.isEmpty())
        Shell().Abre(FFilePath);
}

void TFrameFileUpload::DeleteClick()
{
    RunLater([this] { DeleteFile(); });
}

QString TFrameFileUpload::EditTitle() const
{
    return QStringLiteral("Informações do Arquivo");
}

QString TFrameFileUpload::EditDefault()
{
    return GetFile().Descricao();
}

void TFrameFileUpload::AcceptName(const QString&, const QString& AAnswer)
{
    TGrArquivo& arquivo = GetFile();
    arquivo.SetNome(AAnswer);
    arquivo.SetDescricao(AAnswer);
    lblNome->setText(AAnswer);
}
