#include "documents/ui/TfrmVisualizarAnexo.h"

#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/os/IShell.h"
#include "platform/ui/IDialogService.h" // mrCancel

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#if GAVRO_QT_PDF
#include <QPdfDocument>
#include <QPdfView>
#endif

namespace TfrmVisualizarAnexo_ {

#if GAVRO_QT_PDF
QString textoDoErro(QPdfDocument::Error erro)
{
    switch (erro) {
    case QPdfDocument::Error::FileNotFound: return QStringLiteral("Arquivo não encontrado");
    case QPdfDocument::Error::InvalidFileFormat: return QStringLiteral("Formato de arquivo inválido");
    case QPdfDocument::Error::IncorrectPassword: return QStringLiteral("Senha incorreta");
    case QPdfDocument::Error::UnsupportedSecurityScheme: return QStringLiteral("Esquema de segurança não suportado");
    case QPdfDocument::Error::DataNotYetAvailable: return QStringLiteral("Dados ainda não disponíveis");
    default: return QStringLiteral("Erro desconhecido");
    }
}
#endif

} // namespace TfrmVisualizarAnexo_

TfrmVisualizarAnexo::TfrmVisualizarAnexo(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmVisualizarAnexo"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    resize(1055, 663);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(236, 232, 216));
    setPalette(p);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
#if GAVRO_QT_PDF
    m_documento = new QPdfDocument(this);
    auto* visor = new QPdfView(this);
    visor->setDocument(m_documento);
    visor->setPageMode(QPdfView::PageMode::MultiPage);
    visor->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    dxPDFViewer1 = visor;
#else
    dxPDFViewer1 = nullptr;
#endif
    if (dxPDFViewer1) {
        dxPDFViewer1->setObjectName(QStringLiteral("dxPDFViewer1"));
        dxPDFViewer1->setVisible(false);
        raiz->addWidget(dxPDFViewer1, 1);
    } else {
        raiz->addStretch(1);
    }

    auto* barra = new QWidget(this);
    barra->setObjectName(QStringLiteral("pnlBotoes"));
    auto* linha = new QHBoxLayout(barra);
    linha->setContentsMargins(8, 6, 8, 6);
    linha->addStretch(1);
    BtnSair = new QPushButton(QStringLiteral("Sair (Esc)"), barra);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    BtnSair->setAutoDefault(false);
    connect(BtnSair, &QPushButton::clicked, this, [this] { reject(); });
    linha->addWidget(BtnSair);
    raiz->addWidget(barra);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    TDM::CaptionForm(this);
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        const QRect area = tela->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

TfrmVisualizarAnexo::~TfrmVisualizarAnexo() = default;

bool TfrmVisualizarAnexo::VisualizadorPDFDisponivel()
{
#if GAVRO_QT_PDF
    return true;
#else
    return false;
#endif
}

bool TfrmVisualizarAnexo::AbreNoVisualizadorPDF(const QString& URL)
{
    return VisualizadorPDFDisponivel() && URL.toLower().endsWith(QLatin1String(".pdf"));
}

void TfrmVisualizarAnexo::showEvent(QShowEvent* e)
{
    TForm::showEvent(e);
    if (!e->spontaneous())
        Timer1->start();
}

void TfrmVisualizarAnexo::Timer1Timer()
{
    Timer1->stop();
    if (!AbreNoVisualizadorPDF(URL)) {
        // No browser inside the program: the desktop shows it, and this window has nothing to show.
        if (Shell().Abre(URL))
            reject();
        return;
    }
#if GAVRO_QT_PDF
    dxPDFViewer1->setVisible(true);
    const QUrl endereco(URL);
    const QString arquivo = endereco.isLocalFile() ? endereco.toLocalFile() : URL;
    const QPdfDocument::Error erro = m_documento->load(arquivo);
    if (erro != QPdfDocument::Error::None)
        throw EInOutError(QStringLiteral("Não foi possível abrir o arquivo PDF \"%1\": %2.")
                              .arg(URL, TfrmVisualizarAnexo_::textoDoErro(erro)));
#endif
}

void TfrmVisualizarAnexo::reject() { done(mrCancel); }
