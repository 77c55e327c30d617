#include "documents/ui/TFrmFileControl.h"

#include "controls/DialogKit.h"
#include "controls/ui/TBlockUI.h"
#include "controls/ui/TDialogs.h"
#include "controls/ui/TResponseHandler.h"
#include "documents/filebrowser/TFileManagerConfig.h"
#include "documents/ui/TDMImagens.h"
#include "documents/ui/TDialogsInput.h"
#include "documents/ui/TFileControlRow.h"
#include "documents/ui/TFrameArquivo.h"
#include "documents/ui/TFrameFileUpload.h"
#include "documents/ui/TFramePasta.h"
#include "documents/ui/TFrmDragDropArea.h"
#include "documents/ui/TPathControl.h"
#include "platform/base/Exception.h"
#include "platform/ui/IDialogService.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace TFrmFileControl_ {

// 3947580, 15198183 and 4934475 of the platform's colour numbers.
const QColor kTitulo(60, 60, 60);
const QColor kRegua(231, 231, 231);
const QColor kCinza(75, 75, 75);

void cor(QWidget* w, QPalette::ColorRole papel, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(papel, c);
    w->setPalette(p);
}

QToolButton* seta(QWidget* pai, const QString& nome)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setAutoRaise(true);
    b->setIcon(QIcon(TDMImagens::Voltar(20)));
    b->setIconSize(QSize(20, 20));
    b->setFixedSize(28, 28);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The title centred over the page, the back arrow at its left.
QLabel* titulo(QWidget* pai, QVBoxLayout* pagina, QToolButton* voltar, const QString& nome, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setPixelSize(17);
    l->setFont(f);
    cor(l, QPalette::WindowText, kTitulo);
    auto* topo = new QHBoxLayout;
    topo->setContentsMargins(8, 6, 8, 6);
    topo->addWidget(voltar);
    topo->addWidget(l, 1);
    // As wide as the arrow, so that the title stays in the middle.
    topo->addSpacing(voltar->width());
    pagina->addLayout(topo);
    auto* regua = new QFrame(pai);
    regua->setFixedHeight(2);
    regua->setAutoFillBackground(true);
    cor(regua, QPalette::Window, kRegua);
    pagina->addWidget(regua);
    return l;
}

QLabel* caminho(QWidget* pai, const QString& nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    l->setTextFormat(Qt::PlainText);
    l->setContentsMargins(10, 6, 10, 4);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QScrollArea* caixa(QWidget* pai, const QString& nome)
{
    auto* sbx = new QScrollArea(pai);
    sbx->setObjectName(nome);
    sbx->setWidgetResizable(true);
    sbx->setFrameShape(QFrame::NoFrame);
    sbx->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* conteudo = new QWidget(sbx);
    conteudo->setObjectName(nome + QStringLiteral("_conteudo"));
    conteudo->setAutoFillBackground(true);
    cor(conteudo, QPalette::Window, Qt::white);
    auto* linhas = new QVBoxLayout(conteudo);
    linhas->setContentsMargins(0, 0, 0, 0);
    linhas->setSpacing(0);
    linhas->addStretch(1);
    sbx->setWidget(conteudo);
    return sbx;
}

QLabel* cabecalho(QWidget* pai, const QString& texto, int largura)
{
    auto* l = new QLabel(texto, pai);
    l->setFixedWidth(largura);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cor(l, QPalette::WindowText, kCinza);
    return l;
}

QPushButton* botao(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    b->setMinimumWidth(110);
    return b;
}

// An action of a control: what it raises is shown, not thrown through Qt.
void protegido(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const Exception& e) {
        DialogKit::ShowException(e);
    } catch (const std::exception& e) {
        DialogKit::ShowException(Exception(QString::fromUtf8(e.what())));
    }
}

} // namespace TFrmFileControl_

TFrmFileControl::TFrmFileControl(QWidget* parent) : TForm(parent)
{
    using namespace TFrmFileControl_;
    setObjectName(QStringLiteral("FrmFileControl"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("File Control"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(784, 431);
    // The size the columns were laid out for.
    QFont fonte(QStringLiteral("Segoe UI"));
    fonte.setPointSize(8);
    setFont(fonte);

    pgcFileControl = new QStackedWidget(this);
    pgcFileControl->setObjectName(QStringLiteral("pgcFileControl"));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(pgcFileControl);
    createListPage();
    createQueuePage();

    FPathControl = std::make_shared<TPathControl>(lblCurrentPath, imgPreviousFolder);
    FDragDropArea = new TFrmDragDropArea(pnlDragDrop, [this](const QString& caminho) {
        TFrmFileControl_::protegido([&] { AddFileItem(caminho); });
    });
    FWaitAll = false;
    FCanRefresh = false;
    FFileDialogFolder = QDir::homePath();
    pgcFileControl->setCurrentWidget(tabLista);
    btnNovaPasta->setVisible(TFileManagerConfig::GetInstance().ShowNovaPasta());

    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        const QRect area = tela->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

TFrmFileControl::~TFrmFileControl()
{
    // The rows' actions must not reach a list that is going.
    for (IFrameFileUpload* r : FFilesList)
        if (auto* row = dynamic_cast<TFrameFileUpload*>(r))
            row->SetDeleteFile({});
    FFilesList.clear();
}

void TFrmFileControl::createListPage()
{
    using namespace TFrmFileControl_;
    using namespace TFileControlRow;
    tabLista = new QWidget(pgcFileControl);
    tabLista->setObjectName(QStringLiteral("tabLista"));
    pgcFileControl->addWidget(tabLista);
    auto* pagina = new QVBoxLayout(tabLista);
    pagina->setContentsMargins(0, 0, 0, 0);
    pagina->setSpacing(0);

    imgPreviousFolder = seta(tabLista, QStringLiteral("imgPreviousFolder"));
    connect(imgPreviousFolder, &QToolButton::clicked, this, [this] { imgPreviousFolderClick(); });
    QSizePolicy sp = imgPreviousFolder->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    imgPreviousFolder->setSizePolicy(sp);
    imgPreviousFolder->setVisible(false);
    lblTitulo = titulo(tabLista, pagina, imgPreviousFolder, QStringLiteral("lblTitulo"),
                       QStringLiteral("Lista de Documentos"));
    lblCurrentPath = caminho(tabLista, QStringLiteral("lblCurrentPath"));
    pagina->addWidget(lblCurrentPath);

    pnlHeader = new QWidget(tabLista);
    pnlHeader->setObjectName(QStringLiteral("pnlHeader"));
    pnlHeader->setFixedHeight(22);
    auto* colunas = new QHBoxLayout(pnlHeader);
    colunas->setContentsMargins(0, 0, 0, 0);
    colunas->setSpacing(0);
    auto* asterisco = cabecalho(pnlHeader, QStringLiteral("*"), kPictureWidth);
    asterisco->setAlignment(Qt::AlignCenter);
    colunas->addWidget(asterisco);
    colunas->addWidget(cabecalho(pnlHeader, QStringLiteral("Descrição"), 305));
    // The rows' name column is 315 wide.
    colunas->addSpacing(kNameWidth - 305);
    colunas->addWidget(cabecalho(pnlHeader, QStringLiteral("Tamanho"), kSizeWidth));
    colunas->addWidget(cabecalho(pnlHeader, QStringLiteral("Data Inclusão"), kDateWidth));
    colunas->addStretch(1);
    pagina->addWidget(pnlHeader);

    pnlFileList = caixa(tabLista, QStringLiteral("pnlFileList"));
    pagina->addWidget(pnlFileList, 1);

    auto* rodape = new QWidget(tabLista);
    auto* botoes = new QHBoxLayout(rodape);
    botoes->setContentsMargins(10, 8, 10, 8);
    btnNovaPasta = botao(rodape, QStringLiteral("btnNovaPasta"), QStringLiteral("Nova Pasta"));
    btnUpload = botao(rodape, QStringLiteral("btnUpload"), QStringLiteral("Novo Arquivo"));
    connect(btnNovaPasta, &QPushButton::clicked, this, [this] { btnNovaPastaClick(); });
    connect(btnUpload, &QPushButton::clicked, this, [this] { btnUploadClick(); });
    botoes->addStretch(1);
    botoes->addWidget(btnNovaPasta);
    botoes->addWidget(btnUpload);
    pagina->addWidget(rodape);
}

void TFrmFileControl::createQueuePage()
{
    using namespace TFrmFileControl_;
    tabUpload = new QWidget(pgcFileControl);
    tabUpload->setObjectName(QStringLiteral("tabUpload"));
    pgcFileControl->addWidget(tabUpload);
    auto* pagina = new QVBoxLayout(tabUpload);
    pagina->setContentsMargins(0, 0, 0, 0);
    pagina->setSpacing(0);

    imgBack = seta(tabUpload, QStringLiteral("imgBack"));
    connect(imgBack, &QToolButton::clicked, this, [this] { imgBackClick(); });
    lblTitulo2 = titulo(tabUpload, pagina, imgBack, QStringLiteral("lblTitulo2"),
                        QStringLiteral("Manutenção de Documentos"));
    lblCurrentPath2 = caminho(tabUpload, QStringLiteral("lblCurrentPath2"));
    pagina->addWidget(lblCurrentPath2);

    auto* corpo = new QHBoxLayout;
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->setSpacing(0);
    pnlDragDrop = new QWidget(tabUpload);
    pnlDragDrop->setObjectName(QStringLiteral("pnlDragDrop"));
    corpo->addWidget(pnlDragDrop, 1);
    auto* direita = new QWidget(tabUpload);
    direita->setObjectName(QStringLiteral("pnlRight"));
    direita->setFixedWidth(400);
    auto* grade = new QGridLayout(direita);
    grade->setContentsMargins(0, 0, 0, 0);
    pnlContentFiles = caixa(direita, QStringLiteral("pnlContentFiles"));
    lblNenhumArquivo = new QLabel(QStringLiteral("Nenhum Arquivo Anexado"), direita);
    lblNenhumArquivo->setObjectName(QStringLiteral("lblNenhumArquivo"));
    lblNenhumArquivo->setAlignment(Qt::AlignCenter);
    lblNenhumArquivo->setAttribute(Qt::WA_TransparentForMouseEvents);
    cor(lblNenhumArquivo, QPalette::WindowText, kCinza);
    // The text lies over the empty box.
    grade->addWidget(pnlContentFiles, 0, 0);
    grade->addWidget(lblNenhumArquivo, 0, 0, Qt::AlignCenter);
    corpo->addWidget(direita);
    pagina->addLayout(corpo, 1);

    auto* rodape = new QWidget(tabUpload);
    auto* botoes = new QHBoxLayout(rodape);
    botoes->setContentsMargins(10, 8, 10, 8);
    btnAnexar = botao(rodape, QStringLiteral("btnAnexar"), QStringLiteral("Procurar"));
    btnComprimir = botao(rodape, QStringLiteral("btnComprimir"), QStringLiteral("Comprimir"));
    btnEnviar = botao(rodape, QStringLiteral("btnEnviar"), QStringLiteral("Enviar"));
    connect(btnAnexar, &QPushButton::clicked, this, [this] { btnAnexarClick(); });
    connect(btnComprimir, &QPushButton::clicked, this, [this] { btnComprimirClick(); });
    connect(btnEnviar, &QPushButton::clicked, this, [this] { btnEnviarClick(); });
    botoes->addWidget(btnAnexar);
    botoes->addStretch(1);
    botoes->addWidget(btnComprimir);
    botoes->addWidget(btnEnviar);
    pagina->addWidget(rodape);
}

QVBoxLayout* TFrmFileControl::listLayout() const
{
    return static_cast<QVBoxLayout*>(pnlFileList->widget()->layout());
}

QVBoxLayout* TFrmFileControl::queueLayout() const
{
    return static_cast<QVBoxLayout*>(pnlContentFiles->widget()->layout());
}

void TFrmFileControl::showEvent(QShowEvent* e)
{
    TForm::showEvent(e);
    // The owner stays blocked until the window goes.
    if (!FBlockUI && parentWidget())
        FBlockUI = TBlockUI::New(parentWidget()->window());
}

void TFrmFileControl::ShowModal()
{
    // Closing frees the window.
    exec();
}

IPathControl& TFrmFileControl::PathControl()
{
    return *FPathControl;
}

// ---- listing

QList<TFrameFileManagerBase*> TFrmFileControl::ListRows() const
{
    QList<TFrameFileManagerBase*> r;
    QLayout* l = listLayout();
    for (int i = 0; i < l->count(); ++i)
        if (auto* w = qobject_cast<TFrameFileManagerBase*>(l->itemAt(i)->widget()))
            r << w;
    return r;
}

void TFrmFileControl::ClearFileList()
{
    QWidget* conteudo = pnlFileList->widget();
    conteudo->setUpdatesEnabled(false);
    for (TFrameFileManagerBase* row : ListRows())
        delete row;
    conteudo->setUpdatesEnabled(true);
}

void TFrmFileControl::SetNovoArquivoVisible(bool AVisible)
{
    btnUpload->setVisible(AVisible);
}

void TFrmFileControl::SetNovaPastaVisible(bool AVisible)
{
    btnNovaPasta->setVisible(AVisible);
}

void TFrmFileControl::AddFolderRow(QJsonObject AFolder, const QString& AName, int, TOpenFolderCallBack AOnOpen,
                                   TEditFolderCallBack AOnEdit, TDeleteFolderCallBack AOnDelete)
{
    auto row = std::make_unique<TFramePasta>(pnlFileList->widget());
    row->LoadFolderData(std::move(AFolder));
    row->OnOpenFolder = std::move(AOnOpen);
    row->OnEditFolder = std::move(AOnEdit);
    row->OnDeleteFolder = std::move(AOnDelete);
    row->setObjectName(AName);
    // Folders stand before the files, each kind in the order given.
    int posicao = 0;
    for (TFrameFileManagerBase* r : ListRows())
        if (qobject_cast<TFramePasta*>(r))
            ++posicao;
    listLayout()->insertWidget(posicao, row.get());
    row.release()->show();
}

void TFrmFileControl::AddFileRow(const TGrArquivo& AFile, const QString& AName, int, TDownloadFileCallBack AOnDownload,
                                 TEditFileCallBack AOnEdit, TDeleteFileCallBack AOnDelete)
{
    auto row = std::make_unique<TFrameArquivo>(pnlFileList->widget());
    row->SetFile(std::make_unique<TGrArquivo>(AFile));
    row->OnDownloadFile = std::move(AOnDownload);
    row->OnEditFile = std::move(AOnEdit);
    row->OnDeleteFile = std::move(AOnDelete);
    row->setObjectName(AName);
    // Before the closing stretch.
    listLayout()->insertWidget(listLayout()->count() - 1, row.get());
    row.release()->show();
}

void TFrmFileControl::RemoveRow(const QString& AName)
{
    for (TFrameFileManagerBase* row : ListRows())
        if (row->objectName() == AName) {
            delete row;
            return;
        }
}

bool TFrmFileControl::AskInput(const QString& ATitle, const QString& ADefaultText, QString& ADescription)
{
    return TDialogsInput::Show(ATitle, ADescription, ADefaultText);
}

bool TFrmFileControl::Confirm(const QString& AText)
{
    return TDialogs::Confirm(AText);
}

bool TFrmFileControl::HandleResponse(IResponse& AResponse)
{
    return TResponseHandler::New(this)->Handle(AResponse);
}

// ---- queue

QList<TFrameFileUpload*> TFrmFileControl::QueueRows() const
{
    QList<TFrameFileUpload*> r;
    QLayout* l = queueLayout();
    for (int i = 0; i < l->count(); ++i)
        if (auto* w = qobject_cast<TFrameFileUpload*>(l->itemAt(i)->widget()))
            r << w;
    return r;
}

void TFrmFileControl::AddFileItem(const QString& APath)
{
    lblNenhumArquivo->setVisible(false);
    auto row = std::make_unique<TFrameFileUpload>(nullptr);
    row->setParent(pnlContentFiles->widget());
    if (FGetNewFrameName)
        row->setObjectName(FGetNewFrameName());
    try {
        row->LoadFileData(APath, FGetCurrentFolder ? FGetCurrentFolder() : QString(), FUploadFileViewMode,
                          FFilePermissions);
    } catch (...) {
        row.reset();
        lblNenhumArquivo->setVisible(FFilesList.isEmpty());
        throw;
    }
    row->SetDeleteFile([this](IFrameFileUpload& r) { deleteUpload(r); });
    queueLayout()->insertWidget(queueLayout()->count() - 1, row.get());
    FFilesList << row.get();
    row.release()->show();
    FFileDialogFolder = QFileInfo(APath).absolutePath();
}

void TFrmFileControl::deleteUpload(IFrameFileUpload& ARow)
{
    FFilesList.removeOne(&ARow);
    delete dynamic_cast<TFrameFileUpload*>(&ARow);
    lblNenhumArquivo->setVisible(FFilesList.isEmpty());
}

// ---- buttons

void TFrmFileControl::btnUploadClick()
{
    lblCurrentPath2->setText(lblCurrentPath->text());
    pgcFileControl->setCurrentWidget(tabUpload);
}

void TFrmFileControl::imgBackClick()
{
    pgcFileControl->setCurrentWidget(tabLista);
    if (FCanRefresh) {
        FCanRefresh = false;
        if (FRefreshFolder)
            TFrmFileControl_::protegido(FRefreshFolder);
    }
}

void TFrmFileControl::imgPreviousFolderClick()
{
    if (FPreviousFolder)
        TFrmFileControl_::protegido(FPreviousFolder);
}

void TFrmFileControl::btnNovaPastaClick()
{
    if (FCreateFolder)
        TFrmFileControl_::protegido(FCreateFolder);
}

void TFrmFileControl::btnAnexarClick()
{
    const QStringList arquivos = DialogService().ChooseFiles({QString(), FFileDialogFolder, this});
    // One file that cannot be read does not keep the others out.
    for (const QString& a : arquivos)
        TFrmFileControl_::protegido([&] { AddFileItem(a); });
}

void TFrmFileControl::handle(const IResponseRef& AResponse)
{
    if (AResponse)
        TResponseHandler::New(this)->Handle(*AResponse);
}

void TFrmFileControl::btnEnviarClick()
{
    if (FUploadFiles)
        TFrmFileControl_::protegido([this] { handle(FUploadFiles(FFilesList, FWaitAll)); });
}

void TFrmFileControl::btnComprimirClick()
{
    if (FCompressFiles)
        TFrmFileControl_::protegido([this] { handle(FCompressFiles(FFilesList, FWaitAll)); });
}
