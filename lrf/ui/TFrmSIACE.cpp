#include "lrf/ui/TFrmSIACE.h"

#include "core/FuncoesMensagens.h"
#include "lrf/TDmSIACE.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

TFrmSIACE::TFrmSIACE(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("FrmSIACE"));
    setWindowTitle(QStringLiteral("Gerador de Arquivos SIACE/LRF"));

    Titulo = new QLabel(QStringLiteral("  Gerador de Arquivos SIACE/LRF"), this);
    Titulo->setObjectName(QStringLiteral("Titulo"));
    Titulo->setStyleSheet(QStringLiteral("background: #23486B; color: white; font-weight: bold; padding: 6px;"));

    auto* PageGeral = new QTabWidget(this);
    PageGeral->setObjectName(QStringLiteral("PageGeral"));
    auto* TsGerar = new QWidget(PageGeral);
    TsGerar->setObjectName(QStringLiteral("TsGerar"));
    PageGeral->addTab(TsGerar, QStringLiteral("Gerador de Arquivos"));

    // Period and folder.
    auto* topo = new QGroupBox(TsGerar);
    auto* tl = new QGridLayout(topo);
    tl->addWidget(new QLabel(QStringLiteral("Bimestre"), topo), 0, 0);
    CbBim = new QComboBox(topo);
    CbBim->setObjectName(QStringLiteral("CbBim"));
    CbBim->addItems(TDmSIACE::Bimestres());
    tl->addWidget(CbBim, 1, 0);
    tl->addWidget(new QLabel(QStringLiteral("Pasta onde os arquivos serão salvos"), topo), 0, 1);
    EdPasta = new QLineEdit(topo);
    EdPasta->setObjectName(QStringLiteral("EdPasta"));
    // The folder is chosen in the folder dialog, never typed.
    EdPasta->setReadOnly(true);
    tl->addWidget(EdPasta, 1, 1);
    RzBitBtn1 = new QPushButton(QStringLiteral("..."), topo);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn1->setAutoDefault(false);
    tl->addWidget(RzBitBtn1, 1, 2);
    tl->setColumnStretch(1, 1);

    auto* notas = new QGroupBox(QStringLiteral("Observações para Gerar os arquivos."), TsGerar);
    auto* nl = new QVBoxLayout(notas);
    auto* aviso = new QLabel(QStringLiteral("Arquivos da LC 101: Gerar os dois meses do bimestre separados   "), notas);
    aviso->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    nl->addWidget(aviso);
    lstMensais = new QTreeWidget(notas);
    lstMensais->setObjectName(QStringLiteral("lstMensais"));
    lstMensais->setColumnCount(1);
    lstMensais->setHeaderLabels({QStringLiteral("REALIZE A IMPRESSÃO EM TELA DO(S) SEGUINTE(S) RELATÓRIO(S)")});
    lstMensais->setRootIsDecorated(false);
    auto* relatorio = new QTreeWidgetItem(lstMensais);
    relatorio->setText(0, QStringLiteral("   LC101 >> RREO >> ANEXO 04 - Receitas e Despesas Previdenciárias do Regime "
                                         "Próprio dos Servidores Públicos"));
    relatorio->setCheckState(0, Qt::Unchecked);
    relatorio->setFlags(Qt::ItemIsEnabled);
    lstMensais->setMaximumHeight(60);
    nl->addWidget(lstMensais);

    auto* arquivos = new QGroupBox(QStringLiteral("Selecione os arquivos a serem gerados"), TsGerar);
    auto* al = new QVBoxLayout(arquivos);
    CheckBoxTXT = new QCheckBox(QStringLiteral("Marcar/Desmarcar Todos."), arquivos);
    CheckBoxTXT->setObjectName(QStringLiteral("CheckBoxTXT"));
    CheckBoxTXT->setChecked(true);
    al->addWidget(CheckBoxTXT);
    CkLista = new QListWidget(arquivos);
    CkLista->setObjectName(QStringLiteral("CkLista"));
    // Four columns: the names run down and wrap.
    CkLista->setFlow(QListView::TopToBottom);
    CkLista->setWrapping(true);
    CkLista->setResizeMode(QListView::Adjust);
    CkLista->setGridSize(QSize(215, 22));
    CkLista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CkLista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const QString& a : TDmSIACE::Arquivos()) {
        auto* i = new QListWidgetItem(a.left(a.size() - 4), CkLista);
        i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Checked);
    }
    // Room for four rows of names, so that the thirteen make four columns.
    CkLista->setFixedHeight(4 * 22 + 2 * CkLista->frameWidth() + 4);
    CkLista->setMinimumWidth(4 * 215 + 2 * CkLista->frameWidth() + 4);
    al->addWidget(CkLista);

    auto* progresso = new QGroupBox(TsGerar);
    auto* pl = new QVBoxLayout(progresso);
    LabRegAtu = new QLabel(QStringLiteral("Registro Atual"), progresso);
    LabRegAtu->setObjectName(QStringLiteral("LabRegAtu"));
    ProgParcial = new QProgressBar(progresso);
    ProgParcial->setObjectName(QStringLiteral("ProgParcial"));
    LabArqATU = new QLabel(QStringLiteral("Arquivo Atual"), progresso);
    LabArqATU->setObjectName(QStringLiteral("LabArqATU"));
    ProgTotal = new QProgressBar(progresso);
    ProgTotal->setObjectName(QStringLiteral("ProgTotal"));
    for (QProgressBar* b : {ProgParcial, ProgTotal}) {
        b->setRange(0, 1);
        b->setValue(0);
    }
    pl->addWidget(LabRegAtu);
    pl->addWidget(ProgParcial);
    pl->addWidget(LabArqATU);
    pl->addWidget(ProgTotal);

    auto* gl = new QVBoxLayout(TsGerar);
    gl->addWidget(topo);
    gl->addWidget(notas);
    gl->addWidget(arquivos);
    gl->addWidget(progresso);

    BtnOk = new QPushButton(QStringLiteral("&Gerar Arquivos"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setAutoDefault(false);
    BtnCancel = new QPushButton(QStringLiteral("Cancela&r"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnCancel->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancel);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(Titulo);
    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(8, 8, 8, 8);
    corpo->addWidget(PageGeral);
    corpo->addLayout(botoes);
    raiz->addLayout(corpo);

    connect(CbBim, &QComboBox::currentIndexChanged, this, [this] { CbBimChange(); });
    connect(CheckBoxTXT, &QCheckBox::clicked, this, [this] { CheckBoxTXTClick(); });
    connect(BtnOk, &QPushButton::clicked, this, &TFrmSIACE::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &TFrmSIACE::BtnCancelClick);
    connect(RzBitBtn1, &QPushButton::clicked, this, &TFrmSIACE::RzBitBtn1Click);
}

TFrmSIACE::~TFrmSIACE() = default;

void TFrmSIACE::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TFrmSIACE::FormShow()
{
    m_dm = std::make_unique<TDmSIACE>();
    m_dm->iniciaForm();
    CbBimChange();
    CheckBoxTXTClick();
}

bool TFrmSIACE::Ocupada() const { return m_dm && m_dm->emExecucao(); }

void TFrmSIACE::closeEvent(QCloseEvent* event)
{
    // A run in progress ends first: the window waits for it.
    if (Ocupada()) {
        event->ignore();
        return;
    }
    TForm::closeEvent(event);
}

void TFrmSIACE::reject()
{
    // Esc is the cancel button.
    BtnCancelClick();
}

void TFrmSIACE::CbBimChange()
{
    if (m_dm)
        m_dm->atualizaBimestre(CbBim->currentIndex());
}

void TFrmSIACE::CheckBoxTXTClick()
{
    for (int i = 0; i < CkLista->count(); ++i) {
        QListWidgetItem* it = CkLista->item(i);
        if (it->text().right(8).toUpper() == QLatin1String("(VETADO)")) {
            it->setFlags(it->flags() & ~Qt::ItemIsEnabled);
            it->setCheckState(Qt::Unchecked);
        } else {
            it->setCheckState(CheckBoxTXT->isChecked() ? Qt::Checked : Qt::Unchecked);
        }
    }
}

void TFrmSIACE::RzBitBtn1Click()
{
    const QString pasta = QFileDialog::getExistingDirectory(this, QStringLiteral("Pasta onde os arquivos serão salvos"),
                                                            EdPasta->text());
    if (!pasta.isEmpty())
        EdPasta->setText(QDir::toNativeSeparators(pasta));
}

void TFrmSIACE::BtnOkClick()
{
    if (!m_dm || m_dm->emExecucao())
        return;
    m_dm->componentes.tela = this;
    m_dm->componentes.caminhoDestino = QDir::fromNativeSeparators(EdPasta->text());
    // No second run starts from inside the first.
    BtnOk->setEnabled(false);
    struct Reabilita {
        QPushButton* b;
        ~Reabilita() { b->setEnabled(true); }
    } reabilita{BtnOk};
    m_dm->gerarArquivos();
}

void TFrmSIACE::BtnCancelClick()
{
    if (BtnCancel->text() == QLatin1String("Cancela&r")) {
        BtnCancel->setText(QStringLiteral("Fechar"));
        if (m_dm)
            m_dm->PararProgresso = true;
        BtnOk->setEnabled(true);
        Mostra_Mensagem(QStringLiteral("Processo Cancelado!"), mtInformation, {mbOK});
        return;
    }
    if (m_dm && m_dm->emExecucao())
        return;
    done(QDialog::Rejected);
}

QProgressBar* TFrmSIACE::barra(Barra b) const
{
    return b == Barra::Parcial ? ProgParcial : ProgTotal;
}

int TFrmSIACE::posicao(Barra b) const
{
    return barra(b)->value();
}

int TFrmSIACE::total(Barra b) const
{
    return barra(b)->maximum();
}

void TFrmSIACE::definePosicao(Barra b, int valor)
{
    QProgressBar* p = barra(b);
    p->setValue(std::min(valor, p->maximum()));
}

void TFrmSIACE::defineTotal(Barra b, int valor)
{
    barra(b)->setMaximum(std::max(valor, 0));
}

void TFrmSIACE::exibeBarra(Barra b, bool visivel)
{
    barra(b)->setVisible(visivel);
}

void TFrmSIACE::exibeTexto(const QString& texto)
{
    LabArqATU->setText(texto);
}

int TFrmSIACE::itens() const
{
    return CkLista->count();
}

QString TFrmSIACE::item(int indice) const
{
    return CkLista->item(indice)->text();
}

bool TFrmSIACE::marcado(int indice) const
{
    return CkLista->item(indice)->checkState() == Qt::Checked;
}

void TFrmSIACE::processaMensagens()
{
    QCoreApplication::processEvents();
}
