#include "documents/ui/TFrmFileManager.h"

#include "documents/TKXFileManagerArquivo.h"
#include "documents/TKXFileManagerNavegacao.h"
#include "documents/TKXFileManagerPasta.h"
#include "documents/TKXFileManagerUtils.h"
#include "documents/ui/TFrmAguardeKXFileManager.h"
#include "documents/ui/TKXFileManagerDesenhos.h"
#include "documents/ui/TKXFileManagerDragDropHandler.h"
#include "documents/ui/TKXFrameArquivo.h"
#include "documents/ui/TKXFrameNovoArquivo.h"
#include "documents/ui/TKXFramePasta.h"
#include "platform/base/Exception.h"
#include "platform/ui/IDialogService.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace TFrmFileManager_ {

const QColor kCinzaTitulo(60, 60, 60);
const QColor kCorRegua(231, 231, 231);
const QString kUltimaPasta = QStringLiteral("Você já está na última pasta.");
const QString kNomeVazio = QStringLiteral("Nome da pasta não pode ser vazio!");

// Runs its action when the scope is left, by return or by exception.
class AoSair {
public:
    explicit AoSair(std::function<void()> f) : m_f(std::move(f)) {}
    ~AoSair() { m_f(); }
    AoSair(const AoSair&) = delete;
    AoSair& operator=(const AoSair&) = delete;

private:
    std::function<void()> m_f;
};

QString textoDoErro(const std::exception& e)
{
    if (const auto* ex = dynamic_cast<const Exception*>(&e))
        return ex->Message();
    return QString::fromUtf8(e.what());
}

QToolButton* figura(QWidget* pai, const QString& nome, const QPixmap& px)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setAutoRaise(true);
    b->setIcon(QIcon(px));
    b->setIconSize(px.size());
    b->setFixedSize(px.size() + QSize(8, 8));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QLabel* titulo(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setPixelSize(17);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kCinzaTitulo);
    l->setPalette(p);
    return l;
}

QFrame* regua(QWidget* pai)
{
    auto* r = new QFrame(pai);
    r->setFixedHeight(1);
    r->setAutoFillBackground(true);
    QPalette p = r->palette();
    p.setColor(QPalette::Window, kCorRegua);
    r->setPalette(p);
    return r;
}

QLabel* rotuloPasta(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setContentsMargins(10, 6, 10, 4);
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
    QPalette p = conteudo->palette();
    p.setColor(QPalette::Window, Qt::white);
    conteudo->setPalette(p);
    auto* linhas = new QVBoxLayout(conteudo);
    linhas->setContentsMargins(0, 0, 0, 0);
    linhas->setSpacing(0);
    linhas->addStretch(1);
    sbx->setWidget(conteudo);
    return sbx;
}

QWidget* rodape(QWidget* pai)
{
    auto* r = new QWidget(pai);
    r->setFixedHeight(48);
    return r;
}

QLabel* cabecalho(QWidget* pai, const QString& texto, int largura, Qt::Alignment alinhamento)
{
    auto* l = new QLabel(texto, pai);
    if (largura > 0)
        l->setFixedWidth(largura);
    l->setAlignment(alinhamento | Qt::AlignVCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0x4B, 0x4B, 0x4B));
    l->setPalette(p);
    return l;
}

} // namespace TFrmFileManager_

TFrmFileManager::TFrmFileManager(TKXFileManagerJanelaDados Dados, QWidget* parent)
    : TForm(parent), FNavegacao(std::make_unique<TKXFileManagerNavegacao>()), FNomePastaRaiz(Dados.NomePastaRaiz),
      FPastaRaizId(Dados.PastaRaizId), FCadastroId(Dados.CadastroId), FLoginUsuario(Dados.LoginUsuario),
      FProvedorArquivos(std::move(Dados.ProvedorArquivos)), FOnBeforeAddArquivo(std::move(Dados.OnBeforeAddArquivo)),
      FOnAfterAddArquivo(std::move(Dados.OnAfterAddArquivo)), FOnBeforeAddArquivos(std::move(Dados.OnBeforeAddArquivos)),
      FOnAfterFormShow(std::move(Dados.OnAfterFormShow)),
      FOnAfterCreateFrameArquivo(std::move(Dados.OnAfterCreateFrameArquivo)),
      FPastaTemporaria(std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/KXFileManager-XXXXXX")))
{
    setObjectName(QStringLiteral("FrmFileManager"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    QFont fonte(QStringLiteral("Segoe UI"));
    fonte.setPointSize(8);
    setFont(fonte);
    resize(806, 499);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAcceptDrops(true);

    pgcPrincipal = new QStackedWidget(this);
    pgcPrincipal->setObjectName(QStringLiteral("pgcPrincipal"));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(1, 1, 1, 1);
    raiz->addWidget(pgcPrincipal);
    criaListagem();
    criaManutencao();

    tmrExibicao = new QTimer(this);
    tmrExibicao->setObjectName(QStringLiteral("tmrExibicao"));
    tmrExibicao->setSingleShot(true);
    tmrExibicao->setInterval(100);
    connect(tmrExibicao, &QTimer::timeout, this, [this] { tmrExibicaoTimer(); });

    FNavegacao->SetAoMudarHistorico([this] { AoMudarHistorico(); });
    FFrmAguarde = new TFrmAguardeKXFileManager(this);
    FSalvandoArquivos = false;
    FAtualizarListagem = false;
    pgcPrincipal->setCurrentWidget(tsListagem);
    imgVoltarPasta->setEnabled(false);
    imgVoltarPasta->setToolTip(TFrmFileManager_::kUltimaPasta);

    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        const QRect area = tela->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

TFrmFileManager::~TFrmFileManager()
{
    // Emptying the history must rebuild nothing.
    FNavegacao->SetAoMudarHistorico({});
    // The rows go before their records and the copies before their folder.
    LiberaLinhas(sbxListagemArquivos->widget());
    LiberaLinhas(sbxNovosArquivos->widget());
    FNovosArquivos.clear();
}

void TFrmFileManager::criaListagem()
{
    using namespace TFrmFileManager_;
    tsListagem = new QWidget(pgcPrincipal);
    tsListagem->setObjectName(QStringLiteral("tsListagem"));
    pgcPrincipal->addWidget(tsListagem);
    auto* pagina = new QVBoxLayout(tsListagem);
    pagina->setContentsMargins(0, 0, 0, 0);
    pagina->setSpacing(0);

    auto* topo = new QHBoxLayout;
    topo->setContentsMargins(8, 6, 8, 6);
    imgVoltarPasta = figura(tsListagem, QStringLiteral("imgVoltarPasta"), TKXFileManagerDesenhos::SetaVoltar(20));
    connect(imgVoltarPasta, &QToolButton::clicked, this, [this] { imgVoltarPastaClick(); });
    lblTituloListagem = titulo(tsListagem, QStringLiteral("lblTituloListagem"), QStringLiteral("Lista de Documentos"));
    lblTituloListagem->installEventFilter(this);
    imgClose = figura(tsListagem, QStringLiteral("imgClose"), TKXFileManagerDesenhos::Fechar(20));
    connect(imgClose, &QToolButton::clicked, this, [this] { imgCloseClick(); });
    topo->addWidget(imgVoltarPasta);
    topo->addWidget(lblTituloListagem, 1);
    topo->addWidget(imgClose);
    pagina->addLayout(topo);
    pagina->addWidget(regua(tsListagem));

    lblPastaAtualListagem = rotuloPasta(tsListagem, QStringLiteral("lblPastaAtualListagem"), QStringLiteral("Arquivos"));
    pagina->addWidget(lblPastaAtualListagem);

    // Columns over the rows' own: icon, name, size, date and the cross's room.
    auto* colunas = new QWidget(tsListagem);
    colunas->setObjectName(QStringLiteral("pnlColunas"));
    colunas->setFixedHeight(22);
    auto* linhaColunas = new QHBoxLayout(colunas);
    linhaColunas->setContentsMargins(3, 0, 8 + 16 + 6, 0);
    linhaColunas->setSpacing(6);
    linhaColunas->addWidget(cabecalho(colunas, QStringLiteral("*"), 30, Qt::AlignCenter));
    linhaColunas->addWidget(cabecalho(colunas, QStringLiteral("Descrição"), 200, Qt::AlignLeft));
    linhaColunas->addStretch(1);
    linhaColunas->addWidget(cabecalho(colunas, QStringLiteral("Tamanho"), 100, Qt::AlignRight));
    linhaColunas->addWidget(cabecalho(colunas, QStringLiteral("Data Inclusão"), 80, Qt::AlignRight));
    pagina->addWidget(colunas);
    pagina->addWidget(regua(tsListagem));

    sbxListagemArquivos = caixa(tsListagem, QStringLiteral("sbxListagemArquivos"));
    pagina->addWidget(sbxListagemArquivos, 1);
    pagina->addWidget(regua(tsListagem));

    auto* pe = rodape(tsListagem);
    auto* linhaPe = new QHBoxLayout(pe);
    linhaPe->setContentsMargins(10, 8, 10, 8);
    btnNovaPasta = new QPushButton(QStringLiteral("Nova Pasta"), pe);
    btnNovaPasta->setObjectName(QStringLiteral("btnNovaPasta"));
    connect(btnNovaPasta, &QPushButton::clicked, this, [this] { btnNovaPastaClick(); });
    btnCarregarArquivos = new QPushButton(QStringLiteral("Carregar Arquivo(s)"), pe);
    btnCarregarArquivos->setObjectName(QStringLiteral("btnCarregarArquivos"));
    connect(btnCarregarArquivos, &QPushButton::clicked, this, [this] { btnCarregarArquivosClick(); });
    for (QPushButton* b : {btnNovaPasta, btnCarregarArquivos}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(120);
        linhaPe->addWidget(b);
    }
    linhaPe->addStretch(1);
    pagina->addWidget(pe);
}

void TFrmFileManager::criaManutencao()
{
    using namespace TFrmFileManager_;
    tsManutencao = new QWidget(pgcPrincipal);
    tsManutencao->setObjectName(QStringLiteral("tsManutencao"));
    pgcPrincipal->addWidget(tsManutencao);
    auto* pagina = new QVBoxLayout(tsManutencao);
    pagina->setContentsMargins(0, 0, 0, 0);
    pagina->setSpacing(0);

    auto* topo = new QHBoxLayout;
    topo->setContentsMargins(8, 6, 8, 6);
    imgVoltarParaListagem =
        figura(tsManutencao, QStringLiteral("imgVoltarParaListagem"), TKXFileManagerDesenhos::SetaVoltar(20));
    connect(imgVoltarParaListagem, &QToolButton::clicked, this, [this] { imgVoltarParaListagemClick(); });
    lblTituloManutencao =
        titulo(tsManutencao, QStringLiteral("lblTituloManutencao"), QStringLiteral("Manutenção de Documentos"));
    lblTituloManutencao->installEventFilter(this);
    topo->addWidget(imgVoltarParaListagem);
    topo->addWidget(lblTituloManutencao, 1);
    // As wide as the arrow, so that the title stays in the middle.
    topo->addSpacing(imgVoltarParaListagem->width());
    pagina->addLayout(topo);
    pagina->addWidget(regua(tsManutencao));

    lblPastaAtualAdicionaArquivos =
        rotuloPasta(tsManutencao, QStringLiteral("lblPastaAtualAdicionaArquivos"), QStringLiteral("Arquivos"));
    pagina->addWidget(lblPastaAtualAdicionaArquivos);
    pagina->addWidget(regua(tsManutencao));

    sbxNovosArquivos = caixa(tsManutencao, QStringLiteral("sbxNovosArquivos"));
    pagina->addWidget(sbxNovosArquivos, 1);
    pagina->addWidget(regua(tsManutencao));

    // Equal side columns keep the hint in the middle whatever the width.
    auto* pe = rodape(tsManutencao);
    auto* grade = new QGridLayout(pe);
    grade->setContentsMargins(10, 6, 10, 6);
    btnProcurar = new QPushButton(QStringLiteral("Procurar"), pe);
    btnProcurar->setObjectName(QStringLiteral("btnProcurar"));
    connect(btnProcurar, &QPushButton::clicked, this, [this] { btnProcurarClick(); });
    btnSalvar = new QPushButton(QStringLiteral("Salvar"), pe);
    btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    connect(btnSalvar, &QPushButton::clicked, this, [this] { btnSalvarClick(); });
    for (QPushButton* b : {btnProcurar, btnSalvar}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(120);
    }
    imgArrasteSolte = new QLabel(pe);
    imgArrasteSolte->setObjectName(QStringLiteral("imgArrasteSolte"));
    imgArrasteSolte->setPixmap(TKXFileManagerDesenhos::ArrasteSolte());
    grade->addWidget(btnProcurar, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grade->addWidget(imgArrasteSolte, 0, 1, Qt::AlignCenter);
    grade->addWidget(btnSalvar, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    grade->setColumnStretch(0, 1);
    grade->setColumnStretch(2, 1);
    pagina->addWidget(pe);
}

void TFrmFileManager::SetCarregarArquivosVisivel(bool Visivel) { btnCarregarArquivos->setVisible(Visivel); }

QString TFrmFileManager::PastaTemporaria() const
{
    return FPastaTemporaria->isValid() ? FPastaTemporaria->path() : QString();
}

void TFrmFileManager::showEvent(QShowEvent* e)
{
    TForm::showEvent(e);
    if (e->spontaneous())
        return;
    lblPastaAtualListagem->setText(FNomePastaRaiz + QLatin1Char('\\'));
    // The listing is read once the window has painted.
    tmrExibicao->start();
}

void TFrmFileManager::tmrExibicaoTimer()
{
    tmrExibicao->stop();
    FNavegacao->Empilhar(FPastaRaizId);
    if (FOnAfterFormShow)
        FOnAfterFormShow(*this);
}

void TFrmFileManager::AoMudarHistorico()
{
    AtualizarListagem();
    const bool volta = FNavegacao->Tamanho() > 1;
    imgVoltarPasta->setEnabled(volta);
    imgVoltarPasta->setToolTip(volta ? QString() : TFrmFileManager_::kUltimaPasta);
}

void TFrmFileManager::MostrarAguarde(const QString& Mensagem, void (TFrmFileManager::*Bloqueio)(bool))
{
    if (Bloqueio)
        (this->*Bloqueio)(true);
    FFrmAguarde->lblMensagem->setText(Mensagem.trimmed().isEmpty() ? TFrmAguardeKXFileManager::MensagemPadrao()
                                                                    : Mensagem);
    FFrmAguarde->setGeometry(geometry());
    FFrmAguarde->show();
    FFrmAguarde->repaint();
    // Only the painting: input meets blocked controls, but none is taken now.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFrmFileManager::OcultarAguarde(void (TFrmFileManager::*Bloqueio)(bool))
{
    if (Bloqueio)
        (this->*Bloqueio)(false);
    FFrmAguarde->hide();
}

void TFrmFileManager::BloquearListagem(bool b)
{
    imgVoltarPasta->setEnabled(!b && FNavegacao->Tamanho() > 1);
    imgClose->setEnabled(!b);
    sbxListagemArquivos->setEnabled(!b);
    btnCarregarArquivos->setEnabled(!b);
}

void TFrmFileManager::BloquearManutencao(bool b)
{
    imgVoltarParaListagem->setEnabled(!b);
    btnProcurar->setEnabled(!b);
    btnSalvar->setEnabled(!b);
    sbxNovosArquivos->setEnabled(!b);
}

void TFrmFileManager::LiberaLinhas(QWidget* Caixa)
{
    const auto linhas = Caixa->findChildren<TKXFrameBase*>(Qt::FindDirectChildrenOnly);
    for (TKXFrameBase* l : linhas)
        delete l;
}

void TFrmFileManager::ColocaNoTopo(QWidget* Caixa, TKXFrameBase* Linha)
{
    static_cast<QVBoxLayout*>(Caixa->layout())->insertWidget(0, Linha);
    // At once, not when the layout would get to it.
    Linha->show();
}

void TFrmFileManager::AtualizarListagem()
{
    MostrarAguarde(QStringLiteral("Carregando arquivos e pastas..."), &TFrmFileManager::BloquearListagem);
    TFrmFileManager_::AoSair fim([this] { OcultarAguarde(&TFrmFileManager::BloquearListagem); });
    QWidget* conteudo = sbxListagemArquivos->widget();
    LiberaLinhas(conteudo);
    FProvedorArquivos->GetPastasEArquivos(*FNavegacao);
    // Each row goes on top of the others: built from the last, they stand in list order.
    auto& arquivos = FNavegacao->Arquivos;
    for (auto i = qsizetype(arquivos.size()) - 1; i >= 0; --i) {
        TKXFileManagerArquivo& a = *arquivos[size_t(i)];
        auto* linha = new TKXFrameArquivo(
            conteudo, a, a.Exclui.toUpper() != QLatin1String("N"),
            [this](TKXFrameArquivo& l, TKXFileManagerArquivo& r) { ExcluirArquivo(l, r); },
            [this](TKXFrameArquivo& l, TKXFileManagerArquivo& r) {
                if (FOnAfterCreateFrameArquivo)
                    FOnAfterCreateFrameArquivo(*this, l, r);
            },
            PastaTemporaria());
        ColocaNoTopo(conteudo, linha);
    }
    auto& pastas = FNavegacao->Pastas;
    for (auto i = qsizetype(pastas.size()) - 1; i >= 0; --i) {
        auto* linha = new TKXFramePasta(
            conteudo, *pastas[size_t(i)], [this](TKXFileManagerPasta& r) { AbrirPasta(r); },
            [this](TKXFileManagerPasta& r) { EditarPasta(r); },
            [this](TKXFramePasta& l, TKXFileManagerPasta& r) { ExcluirPasta(l, r); });
        ColocaNoTopo(conteudo, linha);
    }
}

void TFrmFileManager::ExcluirArquivo(TKXFrameArquivo& Linha, TKXFileManagerArquivo& Arquivo)
{
    const QString pergunta = QStringLiteral("Tem certeza que deseja excluir o arquivo \"%1\" ?").arg(Arquivo.Nome);
    if (DialogService().MessageBox(pergunta, QStringLiteral("Confirmação"), MessageBoxIcon::Question,
                                   MessageBoxButtons::YesNo, MessageBoxDefault::Button2, this)
        != IDYES)
        return;
    try {
        FProvedorArquivos->ExcluirArquivo(Arquivo.Id);
    } catch (const std::exception& e) {
        DialogService().MessageBox(
            QStringLiteral("Erro ao tentar excluir o arquivo. O seguinte erro ocorreu:\r\n\r\n")
                + TFrmFileManager_::textoDoErro(e),
            QStringLiteral("Erro"), MessageBoxIcon::Error, MessageBoxButtons::OK, MessageBoxDefault::Button1, this);
        return;
    }
    auto& lista = FNavegacao->Arquivos;
    lista.erase(std::remove_if(lista.begin(), lista.end(), [&](const auto& a) { return a.get() == &Arquivo; }),
                lista.end());
    // Its click is still being handled: the row goes afterwards.
    Linha.hide();
    Linha.deleteLater();
}

void TFrmFileManager::AbrirPasta(TKXFileManagerPasta& Pasta)
{
    const qint64 id = Pasta.Id;
    const QString nome = Pasta.Descricao;
    // The rebuild frees the row that was clicked: after its click.
    QTimer::singleShot(0, this, [this, id, nome] {
        lblPastaAtualListagem->setText(lblPastaAtualListagem->text() + nome + QLatin1Char('\\'));
        FNavegacao->Empilhar(id);
    });
}

void TFrmFileManager::EditarPasta(TKXFileManagerPasta& Pasta)
{
    const QString nome = TKXFileManagerUtils::KXInputEdit(QStringLiteral("Alterar Pasta"),
                                                          QStringLiteral("Informe o novo nome da pasta:"), Pasta.Descricao);
    if (nome.trimmed().isEmpty()) {
        DialogService().MessageBox(TFrmFileManager_::kNomeVazio, QStringLiteral("Erro!"), MessageBoxIcon::Error,
                                   MessageBoxButtons::OK, MessageBoxDefault::Button1, this);
        return;
    }
    try {
        FProvedorArquivos->AtualizarPasta(Pasta.Id, nome);
    } catch (const std::exception& e) {
        DialogService().MessageBox(
            QStringLiteral("Erro ao tentar alterar a pasta. O seguinte erro ocorreu:\r\n\r\n")
                + TFrmFileManager_::textoDoErro(e),
            QStringLiteral("Erro"), MessageBoxIcon::Error, MessageBoxButtons::OK, MessageBoxDefault::Button1, this);
        return;
    }
    QTimer::singleShot(0, this, [this] { AtualizarListagem(); });
}

void TFrmFileManager::ExcluirPasta(TKXFramePasta& Linha, TKXFileManagerPasta& Pasta)
{
    const QString pergunta = QStringLiteral("Todos os arquivos e subpastas dentro dessa pasta serão excluídos. "
                                            "Tem certeza que deseja excluir a pasta \"%1\" ?")
                                 .arg(Pasta.Descricao);
    if (DialogService().MessageBox(pergunta, QStringLiteral("Confirmação"), MessageBoxIcon::Question,
                                   MessageBoxButtons::YesNo, MessageBoxDefault::Button2, this)
        != IDYES)
        return;
    try {
        FProvedorArquivos->ExcluirPasta(Pasta.Id);
    } catch (const std::exception& e) {
        DialogService().MessageBox(
            QStringLiteral("Erro ao tentar excluir a pasta. O seguinte erro ocorreu:\r\n\r\n")
                + TFrmFileManager_::textoDoErro(e),
            QStringLiteral("Erro"), MessageBoxIcon::Error, MessageBoxButtons::OK, MessageBoxDefault::Button1, this);
        return;
    }
    auto& lista = FNavegacao->Pastas;
    lista.erase(std::remove_if(lista.begin(), lista.end(), [&](const auto& p) { return p.get() == &Pasta; }),
                lista.end());
    Linha.hide();
    Linha.deleteLater();
}

void TFrmFileManager::imgVoltarPastaClick()
{
    if (FNavegacao->Tamanho() <= 1) {
        DialogService().MessageBox(TFrmFileManager_::kUltimaPasta, QStringLiteral("Atenção"), MessageBoxIcon::Warning,
                                   MessageBoxButtons::OK, MessageBoxDefault::Button1, this);
        return;
    }
    FNavegacao->Desempilhar();
    static const QRegularExpression ultimaPasta(QStringLiteral(R"([^\\]+\\?$)"));
    lblPastaAtualListagem->setText(lblPastaAtualListagem->text().remove(ultimaPasta));
}

void TFrmFileManager::imgCloseClick() { reject(); }

void TFrmFileManager::reject()
{
    // The queue is being stored: it finishes first.
    if (FSalvandoArquivos)
        return;
    done(mrCancel);
}

void TFrmFileManager::btnNovaPastaClick()
{
    const QString nome = TKXFileManagerUtils::KXInputEdit(QStringLiteral("Nova Pasta"),
                                                          QStringLiteral("Informe o nome da pasta:"), QString());
    if (nome.trimmed().isEmpty()) {
        DialogService().MessageBox(TFrmFileManager_::kNomeVazio, QStringLiteral("Erro!"), MessageBoxIcon::Error,
                                   MessageBoxButtons::OK, MessageBoxDefault::Button1, this);
        return;
    }
    {
        TKXFileManagerPasta pasta;
        pasta.Descricao = nome;
        FProvedorArquivos->GravarPasta(FCadastroId, pasta, FNavegacao->Atual());
    }
    AtualizarListagem();
}

void TFrmFileManager::btnCarregarArquivosClick()
{
    lblPastaAtualAdicionaArquivos->setText(lblPastaAtualListagem->text());
    lblPastaAtualAdicionaArquivos->repaint();
    pgcPrincipal->setCurrentWidget(tsManutencao);
}

void TFrmFileManager::btnProcurarClick()
{
    const QStringList arquivos = DialogService().ChooseFiles({QString(), QString(), this});
    if (!arquivos.isEmpty())
        AdicionarArquivos(arquivos);
}

void TFrmFileManager::AdicionarArquivos(const QStringList& Caminhos)
{
    MostrarAguarde(QStringLiteral("Carregando arquivos..."), &TFrmFileManager::BloquearManutencao);
    TFrmFileManager_::AoSair fim([this] { OcultarAguarde(&TFrmFileManager::BloquearManutencao); });
    for (const QString& c : Caminhos)
        AdicionarArquivo(c);
}

void TFrmFileManager::AdicionarArquivo(const QString& CaminhoArquivo)
{
    auto arquivo = std::make_unique<TKXFileManagerArquivo>();
    arquivo->Id = 0;
    arquivo->PastaId = FNavegacao->Atual();
    arquivo->LoadFromFile(CaminhoArquivo);
    arquivo->LoginInclusao = FLoginUsuario;
    QWidget* conteudo = sbxNovosArquivos->widget();
    auto* linha = new TKXFrameNovoArquivo(conteudo, std::move(arquivo),
                                          [this](TKXFrameNovoArquivo& l) { RemoverNovoArquivo(l); });
    ColocaNoTopo(conteudo, linha);
    FNovosArquivos << linha;
}

void TFrmFileManager::RemoverNovoArquivo(TKXFrameNovoArquivo& Linha)
{
    FNovosArquivos.removeOne(&Linha);
    Linha.hide();
    Linha.deleteLater();
}

void TFrmFileManager::btnSalvarClick()
{
    FAtualizarListagem = false;
    if (FNovosArquivos.isEmpty()) {
        DialogService().MessageBox(QStringLiteral("Carregue os arquivos primeiros."), QStringLiteral("Atenção"),
                                   MessageBoxIcon::Warning, MessageBoxButtons::OK, MessageBoxDefault::Button1, this);
        return;
    }
    if (FOnBeforeAddArquivos)
        FOnBeforeAddArquivos();
    int falhas = 0;
    {
        FSalvandoArquivos = true;
        TFrmFileManager_::AoSair fim([this] {
            FSalvandoArquivos = false;
            FAtualizarListagem = true;
            OcultarAguarde(&TFrmFileManager::BloquearManutencao);
        });
        MostrarAguarde(QStringLiteral("Salvando os arquivos..."), &TFrmFileManager::BloquearManutencao);
        const QList<TKXFrameNovoArquivo*> fila = FNovosArquivos;
        for (auto i = fila.size() - 1; i >= 0; --i) {
            TKXFrameNovoArquivo* linha = fila[i];
            TKXFileManagerArquivo& arquivo = linha->Arquivo();
            MostrarAguarde(QStringLiteral("Salvando arquivo: \r\n \"%1\"").arg(arquivo.Nome));
            try {
                if (FOnBeforeAddArquivo)
                    FOnBeforeAddArquivo(arquivo);
                FProvedorArquivos->GravarArquivo(arquivo, nullptr);
                if (FOnAfterAddArquivo)
                    FOnAfterAddArquivo(arquivo);
            } catch (const std::exception& e) {
                linha->MostrarErro(QStringLiteral("Erro ao tentar gravar o arquivo: ") + TFrmFileManager_::textoDoErro(e));
                ++falhas;
                continue;
            }
            FNovosArquivos.removeOne(linha);
            delete linha;
        }
    }
    if (falhas == 0)
        imgVoltarParaListagemClick();
    else
        DialogService().MessageBox(QStringLiteral("Alguns arquivos não foram salvos."), QStringLiteral("Atenção"),
                                   MessageBoxIcon::Warning, MessageBoxButtons::OK, MessageBoxDefault::Button1, this);
}

void TFrmFileManager::imgVoltarParaListagemClick()
{
    if (FSalvandoArquivos)
        return;
    pgcPrincipal->setCurrentWidget(tsListagem);
    if (FAtualizarListagem)
        AtualizarListagem();
}

void TFrmFileManager::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData() && e->mimeData()->hasUrls())
        e->acceptProposedAction();
    else
        TForm::dragEnterEvent(e);
}

void TFrmFileManager::dragMoveEvent(QDragMoveEvent* e)
{
    if (e->mimeData() && e->mimeData()->hasUrls())
        e->acceptProposedAction();
    else
        TForm::dragMoveEvent(e);
}

void TFrmFileManager::dropEvent(QDropEvent* e)
{
    const TKXFileManagerDragDropHandler drop(e->mimeData(), e->position().toPoint());
    TForm::dropEvent(e);
    // Taken in every case; only the maintenance page, outside a save run, queues it.
    e->setDropAction(Qt::CopyAction);
    e->accept();
    if (pgcPrincipal->currentWidget() != tsManutencao || FSalvandoArquivos) {
        e->setDropAction(Qt::IgnoreAction);
        return;
    }
    QStringList caminhos;
    for (int i = 0; i < drop.FileCount(); ++i)
        caminhos << drop.Files(i);
    AdicionarArquivos(caminhos);
}

bool TFrmFileManager::eventFilter(QObject* o, QEvent* e)
{
    // The titles move the borderless window as a caption bar would.
    if ((o == lblTituloListagem || o == lblTituloManutencao) && e->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (QWindow* w = windowHandle())
            w->startSystemMove();
        return true;
    }
    return TForm::eventFilter(o, e);
}
