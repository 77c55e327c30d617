/*
 * Builds the controls the generator windows share, ties them to the engine and drives a run from
 * the start button to the steps after it. Montar creates the pages and connects the signals,
 * Montar_Remessa adds the submission controls where a window has them, and Concluir then attaches
 * the log and gives the engine its adapters. A start saves the choices, copies the options to the
 * engine, runs the checks, executes through the year's window and ends in posExecucao or in the
 * cleanup of a failure. m_executando marks the running stretch and holds back whatever would
 * disturb it.
 */
#include "generators/common/ui/TControladorGerador.h"

#include "core/ui/FuncoesControles.h"
#include "core/ui/TAplicacao.h"
#include "core/FuncoesMensagens.h"
#include "core/TDM.h"
#include "core/ui/TForm.h"
#include "generators/common/modulo/MunicipiosTCE.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/perfil/TPerfilAno.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/formato/TTituloLayout.h"
#include "generators/common/ui/TControlesQt.h"
#include "generators/common/ui/TEscolhaQt.h"
#include "log/TdmLogErros.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TDataSetModel.h"
#include "platform/dataset/TField.h"
#include "platform/ui/IDialogService.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QFileDialog>
#include <QProgressBar>
#include <QToolTip>
#include <QHelpEvent>
#include <QTextDocument>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace TControladorGerador_ {

const QString kTitulo = QStringLiteral("GERADOR DE ARQUIVO");

// The window's own move of the focus to the next or the previous control,
// as its focusNextChild and focusPreviousChild do it.
struct TFoco : QWidget {
    // focusNextPrevChild is protected in QWidget. Naming it through a derived class makes the
    // member pointer accessible, and since its type is a pointer to a QWidget member it can be
    // applied to any window. No TFoco object is ever needed, and the call is still virtual.
    static void mover(QWidget& janela, bool proximo) { (janela.*(&TFoco::focusNextPrevChild))(proximo); }
};

// A path's edit with its "..." button beside it.
QWidget* Caminho(const QString& nomeEdit, const QString& nomeBotao, QLineEdit*& edit, QPushButton*& botao)
{
    // Created without a parent: the layout the caller puts it in takes it over. The edit and the
    // button come back through the two reference parameters and belong to this widget.
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    edit = new QLineEdit;
    edit->setObjectName(nomeEdit);
    botao = new QPushButton(QStringLiteral("..."));
    botao->setObjectName(nomeBotao);
    botao->setMaximumWidth(30);
    h->addWidget(edit, 1);
    h->addWidget(botao);
    return w;
}

// The log's first column: the status image instead of its text.
class TDelegadoStatus : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        // The status is read from the option after initStyleOption has filled it, and only then
        // cleared. The style then still draws the background and the selection, but no text under
        // the image.
        QStyleOptionViewItem o = opcao;
        initStyleOption(&o, indice);
        const QString status = o.text.trimmed();
        o.text.clear();
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &o, p);
        // Only the exact text ERRO, blanks around it removed, gets image 0. Any other status, an
        // empty one included, gets image 4.
        const QIcon icone = TListaArquivosQt::Imagem(status == QLatin1String("ERRO") ? 0 : 4);
        const int lado = 16;
        icone.paint(p, QRect(opcao.rect.left() + 10, opcao.rect.center().y() - lado / 2, lado, lado));
    }
};

// The log's long texts: the whole text of a cell as its tip, the cell
// itself showing two lines of it.
class TDelegadoTextoLongo : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    bool helpEvent(QHelpEvent* evento, QAbstractItemView* grade, const QStyleOptionViewItem& opcao,
                   const QModelIndex& indice) override
    {
        if (evento->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(evento, grade, opcao, indice);
        // A blank cell hides a tip left from another cell. Otherwise the text is converted to rich
        // text, which escapes characters such as < and lets a long message wrap, and the cell's
        // rectangle keeps the tip up while the mouse stays inside it.
        const QString texto = indice.data(Qt::DisplayRole).toString().trimmed();
        if (texto.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(evento->globalPos(), Qt::convertFromPlainText(texto, Qt::WhiteSpaceNormal), grade,
                               grade->visualRect(indice));
        return true;
    }
};

// An item of a list of two columns: half the list wide, as tall as its
// text wrapped to that width.
class TDelegadoDuasColunas : public QStyledItemDelegate {
public:
    explicit TDelegadoDuasColunas(QListView* lista) : QStyledItemDelegate(lista), m_lista(lista) {}
    QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        // With a viewport of 801 pixels and no spacing an item is 400 wide; with a spacing of 5 it
        // is 390. A viewport of 201 would give 100, so the floor of 120 applies.
        const int largura = qMax(120, (m_lista->viewport()->width() - 1) / 2 - 2 * m_lista->spacing());
        QStyleOptionViewItem o = opcao;
        // The base size hint wraps the text to the width of this rectangle when WrapText is set.
        // The height of 1 only makes the rectangle valid; the height returned comes from the
        // wrapped text.
        o.rect = QRect(0, 0, largura, 1);
        o.features |= QStyleOptionViewItem::WrapText;
        return QSize(largura, QStyledItemDelegate::sizeHint(o, indice).height());
    }

protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override
    {
        QStyledItemDelegate::initStyleOption(opcao, indice);
        // The focus highlight colours the list's ground, and an unticked box
        // of that ground all but vanishes: the boxes keep the list's own.
        opcao->palette.setColor(QPalette::Base, QApplication::palette(m_lista).color(QPalette::Base));
    }

private:
    // The list is also the delegate's parent, so the delegate is destroyed with it at the latest.
    QListView* m_lista;
};

// Grid columns of the log in their order, with their titles and a text as
// wide as theirs (none: the title's width; the two long texts share the
// room left).
struct TColunaLog {
    // Compared with the dataset's field names without regard to case. A field that has no row in
    // the table stays hidden in the grid.
    const char* campo;
    const char* titulo;
    const char* amostra;
    // True sends the column to m_colunasLongas, where repartirColunasLog gives it its width; the
    // sample text is then not used.
    bool estica = false;
};
// The order here is the order on screen. The first row whose field is found also gets the status
// image, so STATUS has to stay on top.
const TColunaLog kColunasLog[] = {
    {"STATUS", "MSG", ""},
    {"ARQUIVO", "Arquivo", "CONCIBANC"},
    {"TIPOARQUIVO", "Campo", "CNPJ DO MUNICIPIO - VER LAYOUT"},
    {"DESCRICAO", "Descrição do Erro / Advertência", "", true},
    {"RESOLVER", "Como Resolver", "", true},
    {"REGISTRO", "N.º da Linha", ""},
    {"DATA", "Data de Geração", "00/00/0000"},
    {"HORA", "Hora", "00:00:00"},
};

} // namespace TControladorGerador_

// Keeps references only, so the window, the controls, the profile, the engine, the log and the
// year's window must all outlive this object. The pointers inside the controls are filled later,
// by Montar.
TControladorGerador::TControladorGerador(TForm& janela, TControlesGerador& controles, const TPerfilAno& perfil,
                                         TModuloGerador& motor, TdmLogErros& log, IJanelaGeradorAno& ano)
    : m_janela(janela), c(controles), m_perfil(perfil), m_motor(motor), m_log(log), m_ano(ano)
{
}

TControladorGerador::~TControladorGerador()
{
    // The grid lets go of the model before the model is deleted. The test covers a controller
    // destroyed before Montar created the grid.
    if (c.DBGrid1)
        c.DBGrid1->setModel(nullptr);
    delete m_modeloLog;
    // The engine outlives this object and holds plain pointers to the adapters kept in
    // m_adaptadores. Emptying its screen here keeps it from reaching them afterwards.
    m_motor.tela = {};
}

QGroupBox* TControladorGerador::Grupo(const QString& titulo, QWidget* conteudo)
{
    auto* g = new QGroupBox(titulo);
    auto* l = new QHBoxLayout(g);
    l->setContentsMargins(6, 4, 6, 4);
    l->addWidget(conteudo);
    return g;
}

// An edit that takes digits only, so no sign can be typed, but an empty text passes the validator
// and whoever reads the edit must deal with it. A maximum of 0 or less leaves the length at the
// widget's default. The validator restrains typing; setText goes past it.
QLineEdit* TControladorGerador::So_Digitos(int maximo)
{
    auto* e = new QLineEdit;
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
    if (maximo > 0)
        e->setMaxLength(maximo);
    return e;
}

// Returns the layouts into which a window or Montar_Remessa puts further controls. The handles are
// filled while the pages are built, so nothing can be added before this call. It must run once,
// ahead of Montar_Remessa and Concluir.
TControladorGerador::TEspacos TControladorGerador::Montar(const QString& cabecalho)
{
    m_janela.setWindowTitle(titulo());
    // Keeps the window's type bits and replaces the hints by the title alone, which takes the
    // system menu and the buttons off the border. Changing flags hides a window that is already
    // shown, so this belongs to the building phase.
    if (!m_perfil.iconesBorda)
        m_janela.setWindowFlags((m_janela.windowFlags() & Qt::WindowType_Mask) | Qt::CustomizeWindowHint
                                | Qt::WindowTitleHint);
    TEspacos espacos;
    auto* raiz = new QVBoxLayout(&m_janela);
    c.PageGeral = new QTabWidget;
    c.PageGeral->setObjectName(QStringLiteral("PageGeral"));
    c.TabGeracao = montaGeracao(cabecalho, espacos);
    c.TabErros = montaErros();
    c.TabArquivos = montaArquivos();
    c.TabSQL = new QWidget;
    {
        auto* l = new QVBoxLayout(c.TabSQL);
        c.Memo1 = new QPlainTextEdit;
        c.Memo1->setObjectName(QStringLiteral("Memo1"));
        c.Memo1->setReadOnly(true);
        l->addWidget(c.Memo1);
        auto* tudo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_A), c.Memo1);
        // Limited to the memo itself: with the focus elsewhere, Ctrl+A keeps the meaning it has in
        // that control.
        tudo->setContext(Qt::WidgetShortcut);
        QObject::connect(tudo, &QShortcut::activated, c.Memo1, &QPlainTextEdit::selectAll);
    }
    c.TabParametros = montaParametros(espacos);
    c.PageGeral->addTab(c.TabGeracao, QStringLiteral("Geração de Arquivos"));
    c.PageGeral->addTab(c.TabErros, QStringLiteral("Log de Erros"));
    c.PageGeral->addTab(c.TabArquivos, QStringLiteral("Escolha os Arquivos"));
    c.PageGeral->addTab(c.TabSQL, QStringLiteral("SQL do Arquivo"));
    c.PageGeral->addTab(c.TabParametros, QStringLiteral("Parâmetros"));
    raiz->addWidget(c.PageGeral, 1);
    // The bar has to exist before conecta, which connects its two buttons, just as the pages must
    // exist for their own controls.
    montaBarra(raiz);
    conecta();
    return espacos;
}

void TControladorGerador::montaBarra(QVBoxLayout* raiz)
{
    auto* barra = new QHBoxLayout;
    c.chkRemoverArq = new QCheckBox(m_perfil.legendaRemover);
    c.chkRemoverArq->setObjectName(QStringLiteral("chkRemoverArq"));
    c.LbAmbienteTeste = new QLabel(QStringLiteral("AMBIENTE TESTE"));
    c.LbAmbienteTeste->setObjectName(QStringLiteral("LbAmbienteTeste"));
    c.LbAmbienteTeste->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    c.LbAmbienteTeste->hide();
    c.BtnConfirma = new QPushButton(QStringLiteral("&Iniciar Geração"));
    c.BtnConfirma->setObjectName(QStringLiteral("BtnConfirma"));
    c.BtnFechar = new QPushButton(m_perfil.legendaFecharInicial);
    c.BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    barra->addWidget(c.chkRemoverArq);
    barra->addWidget(c.LbAmbienteTeste);
    barra->addStretch(1);
    barra->addWidget(c.BtnConfirma);
    barra->addWidget(c.BtnFechar);
    raiz->addLayout(barra);
    // The developer keeps the loose files.
    c.chkRemoverArq->setChecked(!(m_motor.ModoDesenvolvedor && m_perfil.desenvolvedorAmbienteTeste));
}

// The plain caption, to which the window returns whenever the results of a run are cleared. In
// developer mode with the profile's test environment it reads "GERADOR DE ARQUIVO - MODO DE
// DESENVOLVIMENTO (AMBIENTE TESTE)".
QString TControladorGerador::titulo() const
{
    if (!m_motor.ModoDesenvolvedor)
        return TControladorGerador_::kTitulo;
    return TControladorGerador_::kTitulo + QStringLiteral(" - MODO DE DESENVOLVIMENTO")
           + (m_perfil.desenvolvedorAmbienteTeste ? QStringLiteral(" (AMBIENTE TESTE)") : QString());
}

// TESTE needs both the developer mode and the profile's flag; either one alone gives PRODUCAO. The
// text is what Verificar_Remessa_Edital has the submission's environment compared with.
QString TControladorGerador::Ambiente() const
{
    return m_motor.ModoDesenvolvedor && m_perfil.desenvolvedorAmbienteTeste ? QStringLiteral("TESTE")
                                                                              : QStringLiteral("PRODUCAO");
}

QWidget* TControladorGerador::montaGeracao(const QString& cabecalho, TEspacos& espacos)
{
    auto* pagina = new QWidget;
    auto* l = new QVBoxLayout(pagina);
    auto* titulo = new QLabel(cabecalho);
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    titulo->setFont(f);
    l->addWidget(titulo);

    auto* g = new QGridLayout;
    // Rows 0, 2, 3 and 5 are filled here. Rows 1 and 4 stay free for Montar_Remessa, which puts
    // the sequences and the validated file there, so a new group must not take those numbers.
    espacos.geracao = g;
    c.ComboTipo = new QComboBox;
    c.ComboTipo->setObjectName(QStringLiteral("ComboTipo"));
    for (const TTipoGeracaoAno& t : m_perfil.tipos)
        c.ComboTipo->addItem(t.nome);
    // Adding the first item to an empty combo selects it. Going back to -1 makes the window start
    // without a choice, so a missing one can be noticed. The other combos of this page do the
    // same.
    c.ComboTipo->setCurrentIndex(-1);
    c.lblVersaoLayout = new QLabel;
    c.lblVersaoLayout->setObjectName(QStringLiteral("lblVersaoLayout"));
    auto* tipo = new QWidget;
    {
        auto* h = new QHBoxLayout(tipo);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(c.ComboTipo, 1);
        h->addWidget(c.lblVersaoLayout);
    }
    g->addWidget(Grupo(QStringLiteral("  Tipo de Geração  "), tipo), 0, 0);

    c.ComboMes = new QComboBox;
    c.ComboMes->setObjectName(QStringLiteral("ComboMes"));
    for (const char* m : {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO", "04 - ABRIL", "05 - MAIO", "06 - JUNHO",
                          "07 - JULHO", "08 - AGOSTO", "09 - SETEMBRO", "10 - OUTUBRO", "11 - NOVEMBRO",
                          "12 - DEZEMBRO"})
        c.ComboMes->addItem(QString::fromUtf8(m));
    c.ComboMes->setCurrentIndex(-1);
    g->addWidget(Grupo(QStringLiteral("  Selecione a Referência  "), c.ComboMes), 0, 1);

    c.ComboLRF = new QComboBox;
    c.ComboLRF->setObjectName(QStringLiteral("ComboLRF"));
    c.ComboLRF->addItem(QStringLiteral("1 - SEMESTRAL"));
    c.ComboLRF->addItem(QStringLiteral("2 - NÃO SEMESTRAL"));
    c.ComboLRF->setCurrentIndex(-1);
    g->addWidget(Grupo(QStringLiteral("  Relatórios da LRF  "), c.ComboLRF), 0, 2);

    c.ComboMUN = new QComboBox;
    c.ComboMUN->setObjectName(QStringLiteral("ComboMUN"));
    QFont fixa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixa.setBold(true);
    c.ComboMUN->setFont(fixa);
    c.ComboMUN->addItems(MunicipiosTCE());
    c.ComboMUN->setCurrentIndex(-1);
    g->addWidget(Grupo(QStringLiteral("  Selecione o Cod. do TCE do Município  "), c.ComboMUN), 2, 0);

    auto* entidade = new QWidget;
    {
        auto* h = new QHBoxLayout(entidade);
        h->setContentsMargins(0, 0, 0, 0);
        c.EdEmpresa = new QLineEdit;
        c.EdEmpresa->setObjectName(QStringLiteral("EdEmpresa"));
        c.EdEmpresa->setMaximumWidth(80);
        c.BtnEntidade = new QPushButton(QStringLiteral("..."));
        c.BtnEntidade->setObjectName(QStringLiteral("BtnEntidade"));
        c.BtnEntidade->setMaximumWidth(30);
        c.LblNome = new QLabel;
        c.LblNome->setObjectName(QStringLiteral("LblNome"));
        h->addWidget(c.EdEmpresa);
        h->addWidget(c.BtnEntidade);
        h->addWidget(c.LblNome, 1);
    }
    g->addWidget(Grupo(QStringLiteral("  Entidade Contábil  "), entidade), 2, 1, 1, 2);

    QWidget* pasta = TControladorGerador_::Caminho(QStringLiteral("Edpasta"), QStringLiteral("RzBitBtn1"), c.Edpasta,
                                                   c.RzBitBtn1);
    g->addWidget(Grupo(QStringLiteral("  Salvar Arquivos em  "), pasta), 3, 0, 1, 3);

    c.chLicitacao = new QCheckBox(QStringLiteral("Não Exportar Nº de Licitação nos Empenhos"));
    // The object names are part of the logic: ComboTipoChange finds controls by the names listed
    // in a type's `controles` and shows or hides them. Renaming one here without the profile would
    // leave it hidden.
    c.chLicitacao->setObjectName(QStringLiteral("chLicitacao"));
    c.chLicitacao->hide();
    c.chAmbiente = new QCheckBox(QStringLiteral("Ambiente Teste"));
    c.chAmbiente->setObjectName(QStringLiteral("chAmbiente"));
    c.chAmbiente->hide();

    auto* opcoes = new QWidget;
    {
        auto* h = new QHBoxLayout(opcoes);
        espacos.opcoes = h;
        h->setContentsMargins(0, 0, 0, 0);
        c.ckApenasLog = new QCheckBox(QStringLiteral("Gerar Apenas Log de Erros"));
        c.ckApenasLog->setObjectName(QStringLiteral("ckApenasLog"));
        c.ckbGerarConsolidado = new QCheckBox(QStringLiteral("Gerar Consolidado"));
        c.ckbGerarConsolidado->setObjectName(QStringLiteral("ckbGerarConsolidado"));
        c.chkAtualizaSaldo = new QCheckBox(QStringLiteral("Atualizar Saldos antes de Gerar (Processo mais demorado)"));
        c.chkAtualizaSaldo->setObjectName(QStringLiteral("chkAtualizaSaldo"));
        // These three take positions 0 to 2 of the layout, and Montar_Remessa inserts its own box
        // at position 3. Another box placed before them would shift that one.
        for (QCheckBox* b : {c.ckApenasLog, c.ckbGerarConsolidado, c.chkAtualizaSaldo})
            h->addWidget(b);
        h->addWidget(c.chLicitacao);
        h->addWidget(c.chAmbiente);
        h->addStretch(1);
        c.ckbGerarConsolidado->hide();
        c.chkAtualizaSaldo->hide();
    }
    g->addWidget(Grupo(QStringLiteral("  Opções de Geração"), opcoes), 5, 0, 1, 3);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    l->addLayout(g);

    c.LstArqs = new QTreeWidget;
    c.LstArqs->setObjectName(QStringLiteral("LstArqs"));
    l->addWidget(c.LstArqs, 1);

    auto* legenda = new QHBoxLayout;
    // Image and text share one index, so the loop may list them in any order without pairing an
    // image with the wrong text. The list must hold at least five entries.
    const QStringList textos = TListaArquivosQt::Legendas();
    // The legend in the order the user reads it: clean first.
    for (int i : {1, 0, 2, 3, 4}) {
        auto* img = new QLabel;
        img->setPixmap(TListaArquivosQt::Imagem(i).pixmap(16, 16));
        legenda->addWidget(img);
        legenda->addWidget(new QLabel(textos[i]));
        legenda->addSpacing(12);
    }
    legenda->addStretch(1);
    c.LabContaErros = new QLabel(QStringLiteral("..."));
    c.LabContaErros->setObjectName(QStringLiteral("LabContaErros"));
    c.LabContaErros->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c.LabContaErros->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    legenda->addWidget(c.LabContaErros);
    l->addLayout(legenda);

    auto* progresso = new QGridLayout;
    c.LabRegAtu = new QLabel(QStringLiteral("Registro Atual"));
    c.LabRegAtu->setObjectName(QStringLiteral("LabRegAtu"));
    c.ProgParcial = new QProgressBar;
    c.ProgParcial->setObjectName(QStringLiteral("ProgParcial"));
    c.LabArqATU = new QLabel(QStringLiteral("Arquivo Atual"));
    c.LabArqATU->setObjectName(QStringLiteral("LabArqATU"));
    c.ProgTotal = new QProgressBar;
    c.ProgTotal->setObjectName(QStringLiteral("ProgTotal"));
    for (QProgressBar* b : {c.ProgParcial, c.ProgTotal}) {
        b->setRange(0, 100);
        b->setValue(0);
    }
    progresso->addWidget(c.LabRegAtu, 0, 0);
    progresso->addWidget(c.ProgParcial, 1, 0);
    progresso->addWidget(c.LabArqATU, 2, 0);
    progresso->addWidget(c.ProgTotal, 3, 0);
    l->addLayout(progresso);
    return pagina;
}

QWidget* TControladorGerador::montaErros()
{
    auto* pagina = new QWidget;
    auto* l = new QVBoxLayout(pagina);
    auto* filtros = new QHBoxLayout;
    c.ComboFiltroErro = new QComboBox;
    c.ComboFiltroErro->setObjectName(QStringLiteral("ComboFiltroErro"));
    c.ComboFiltroErro->addItems(TdmLogErros::OpcoesStatus());
    c.ComboFiltroErro->setCurrentIndex(-1);
    // The selections here are made before conecta runs, so they do not filter the log yet.
    if (m_perfil.statusComItemVazio) {
        c.ComboFiltroErro->addItem(QString());
        c.ComboFiltroErro->setCurrentIndex(2);
    }
    c.ComboXML = new QComboBox;
    c.ComboXML->setObjectName(QStringLiteral("ComboXML"));
    c.ComboXML->addItem(QStringLiteral("TODOS"));
    c.ComboXML->setCurrentIndex(0);
    c.ComboXML->setMinimumWidth(150);
    c.BtnImprimir = new QPushButton(QStringLiteral("Imprimir"));
    c.BtnImprimir->setObjectName(QStringLiteral("BtnImprimir"));
    filtros->addWidget(new QLabel(QStringLiteral("Filtrar por: ")));
    filtros->addWidget(c.ComboFiltroErro);
    filtros->addWidget(new QLabel(QStringLiteral("Arquivo:")));
    filtros->addWidget(c.ComboXML);
    filtros->addStretch(1);
    filtros->addWidget(c.BtnImprimir);
    l->addLayout(filtros);
    c.DBGrid1 = new QTableView;
    c.DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    c.DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    c.DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Two lines a row: the messages read whole; the memo below shows a longer one.
    c.DBGrid1->setWordWrap(true);
    // With a line spacing of 15 pixels a row is 2 * 15 + 6 = 36 pixels high.
    c.DBGrid1->verticalHeader()->setDefaultSectionSize(2 * c.DBGrid1->fontMetrics().lineSpacing() + 6);
    l->addWidget(c.DBGrid1, 1);
    c.Memo3 = new QPlainTextEdit;
    c.Memo3->setObjectName(QStringLiteral("Memo3"));
    c.Memo3->setReadOnly(true);
    c.Memo3->setMaximumHeight(90);
    l->addWidget(c.Memo3);
    return pagina;
}

QWidget* TControladorGerador::montaArquivos()
{
    auto* pagina = new QWidget;
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(new QLabel(QStringLiteral("Escolha os Arquivos a serem gerados. (Opcional)")));
    c.CheckTXT = new QListWidget;
    c.CheckTXT->setObjectName(QStringLiteral("CheckTXT"));
    // Items fill the first column downwards before the second begins. Adjust lays them out again
    // when the list is resized, and the delegate then computes its half width from the new
    // viewport.
    c.CheckTXT->setFlow(QListView::TopToBottom);
    c.CheckTXT->setWrapping(true);
    c.CheckTXT->setResizeMode(QListView::Adjust);
    // Two columns, each half the list; a long title takes a second line.
    c.CheckTXT->setWordWrap(true);
    c.CheckTXT->setItemDelegate(new TControladorGerador_::TDelegadoDuasColunas(c.CheckTXT));
    l->addWidget(c.CheckTXT, 1);
    auto* barra = new QHBoxLayout;
    barra->addWidget(new QLabel(QStringLiteral("Marcar/Desmarcar Arquivos:")));
    // The three sector boxes carry no object name. The code reaches them through caixa(), and a
    // type shows them through its `caixas`, not its `controles`.
    c.ckLicit = new QCheckBox(QStringLiteral("Licitação"));
    c.ckContas = new QCheckBox(QStringLiteral("Contabilidade"));
    c.ckFrota = new QCheckBox(QStringLiteral("Frota"));
    c.CheckBoxTXT = new QCheckBox(QStringLiteral("Todos"));
    c.CheckBoxTXT->setObjectName(QStringLiteral("CheckBoxTXT"));
    // Ticked from the start, so the first type shown has its files ticked when CheckBoxTXTClick
    // copies this state to the list.
    c.CheckBoxTXT->setChecked(true);
    barra->addStretch(1);
    for (QCheckBox* b : {c.ckLicit, c.ckContas, c.ckFrota, c.CheckBoxTXT})
        barra->addWidget(b);
    l->addLayout(barra);
    return pagina;
}

QWidget* TControladorGerador::montaParametros(TEspacos& espacos)
{
    auto* pagina = new QWidget;
    auto* l = new QVBoxLayout(pagina);
    espacos.parametros = l;
    auto* tamanhos = new QGroupBox(QStringLiteral("Tamanho dos campos"));
    {
        auto* g = new QGridLayout(tamanhos);
        // Two digits let 99 be typed; validaTamanho narrows the range to 0 to 22 when the focus
        // leaves the edit.
        c.edtTamanhoEmpenho = So_Digitos(2);
        c.edtTamanhoEmpenho->setObjectName(QStringLiteral("edtTamanhoEmpenho"));
        c.edtTamanhoLiq = So_Digitos(2);
        c.edtTamanhoLiq->setObjectName(QStringLiteral("edtTamanhoLiq"));
        g->addWidget(new QLabel(QStringLiteral("Empenho")), 0, 0);
        g->addWidget(c.edtTamanhoEmpenho, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Liquidação")), 1, 0);
        g->addWidget(c.edtTamanhoLiq, 1, 1);
        g->setColumnStretch(2, 1);
    }
    l->addWidget(tamanhos);
    // Must remain the last entry of the layout: Montar_Remessa inserts its groups just before it,
    // counting from the end.
    l->addStretch(1);
    return pagina;
}

void TControladorGerador::conecta()
{
    // With the window as context the connections end when it is destroyed. The lambdas hold this
    // controller, so it must still exist whenever one of these controls sends a signal.
    QObject* ctx = &m_janela;
    // Also sent when code changes the index, which is why restauraParametros blocks the combo and
    // calls the handler itself.
    QObject::connect(c.ComboTipo, &QComboBox::currentIndexChanged, ctx, [this] { ComboTipoChange(); });
    QObject::connect(c.ComboMes, &QComboBox::currentIndexChanged, ctx, [this] { limpaSeOutraEscolha(); });
    // The user's choice only: restoring the saved option is no change of it.
    QObject::connect(c.ComboLRF, &QComboBox::activated, ctx, [this] { m_motor.mudaComboLRF(); });
    QObject::connect(c.chAmbiente, &QCheckBox::toggled, ctx,
                     [this](bool marcado) { m_motor.ckAmbienteTesteClick(marcado); });
    QObject::connect(c.BtnEntidade, &QPushButton::clicked, ctx, [this] { BtnEntidadeClick(); });
    QObject::connect(c.RzBitBtn1, &QPushButton::clicked, ctx, [this] { Escolher_Pasta(); });
    QObject::connect(c.ComboFiltroErro, &QComboBox::currentIndexChanged, ctx, [this] { ComboFiltroErroChange(); });
    QObject::connect(c.ComboXML, &QComboBox::currentIndexChanged, ctx, [this] { ComboFiltroErroChange(); });
    QObject::connect(c.BtnImprimir, &QPushButton::clicked, ctx, [this] { BtnImprimirClick(); });
    QObject::connect(c.DBGrid1, &QTableView::clicked, ctx, [this] { mostraCelula(); });
    // clicked comes from the user only, not from setChecked. CheckBoxTXTClick can therefore set
    // the sector boxes, and Verificar_Remessa_Edital this one, without starting the other
    // handlers.
    QObject::connect(c.CheckBoxTXT, &QCheckBox::clicked, ctx, [this] { CheckBoxTXTClick(); });
    QObject::connect(c.ckContas, &QCheckBox::clicked, ctx, [this] { Marcar_Setor(TCaixaSetor::Contabilidade); });
    QObject::connect(c.ckFrota, &QCheckBox::clicked, ctx, [this] { Marcar_Setor(TCaixaSetor::Frota); });
    QObject::connect(c.ckLicit, &QCheckBox::clicked, ctx, [this] { Marcar_Setor(TCaixaSetor::Licitacao); });
    QObject::connect(c.BtnConfirma, &QPushButton::clicked, ctx, [this] { BtnConfirmaClick(); });
    QObject::connect(c.BtnFechar, &QPushButton::clicked, ctx, [this] { BtnFecharClick(); });
    // The window is the filter object for these controls, and Filtrar decides what their events
    // do. The grid's header is listed beside the grid because its resize is what divides the log's
    // columns anew.
    for (QWidget* w : std::initializer_list<QWidget*>{c.ComboTipo, c.ComboMes, c.ComboLRF, c.ComboMUN, c.Edpasta,
                                                      c.EdEmpresa, c.DBGrid1, c.DBGrid1->horizontalHeader(),
                                                      c.edtTamanhoEmpenho, c.edtTamanhoLiq})
        w->installEventFilter(&m_janela);
    using C = TChaveEscolha;
    // Pairs each saved choice with the control that shows it. Choices the profile does not list
    // may be paired too, since saving and restoring go by the profile's list.
    for (const auto& [chave, controle] : std::initializer_list<std::pair<C, QWidget*>>{
             {C::MUNICIPIO, c.ComboMUN},
             {C::CAMINHO, c.Edpasta},
             {C::ENTIDADE, c.EdEmpresa},
             {C::MES, c.ComboMes},
             {C::TIPODOC, c.ComboTipo},
             {C::TIPOLRF, c.ComboLRF},
             {C::CHLICITACAO, c.chLicitacao},
             {C::TAMANHO_EMP, c.edtTamanhoEmpenho},
             {C::TAMANHO_LIQ, c.edtTamanhoLiq}})
        Vincular_Escolha(chave, controle);
}

// A second call for the same key replaces the control. Bindings for the profile's choices have to
// be in place before Concluir, which checks them.
void TControladorGerador::Vincular_Escolha(TChaveEscolha chave, QWidget* controle) { m_escolhas[chave] = controle; }

// Null for a key that was never bound. Restoring and saving pass the result on untested, relying
// on the check made in Concluir.
QWidget* TControladorGerador::controleEscolha(TChaveEscolha chave) const
{
    const auto i = m_escolhas.find(chave);
    return i == m_escolhas.end() ? nullptr : i->second;
}

// Ends the building: it needs the grid from Montar and the bindings of the submission controls, so
// it comes after both. Throwing before anything is attached leaves the engine without a screen.
void TControladorGerador::Concluir()
{
    // A choice of the profile without its control would be written empty
    // over what another year's window keeps under its key.
    for (TChaveEscolha chave : m_perfil.escolhas)
        if (!controleEscolha(chave))
            throw Exception(QStringLiteral("A janela não tem o controle da escolha ") + TParametrosGerador::Nome(chave));
    m_modeloLog = new TDataSetModel(&m_motor.CdsLog, &m_janela);
    c.DBGrid1->setModel(m_modeloLog);
    // A reset may bring other fields in another order, so the columns are arranged anew. A change
    // of layout, handled below, rearranges them as well but keeps the text in the reading pane.
    QObject::connect(m_modeloLog, &QAbstractItemModel::modelReset, &m_janela, [this] {
        // The reading pane shows a row of this log only.
        c.Memo3->clear();
        arrumaColunasLog();
    });
    QObject::connect(m_modeloLog, &QAbstractItemModel::layoutChanged, &m_janela, [this] { arrumaColunasLog(); });
    // The signal gives the logical column, which is the model's own whatever its place on screen,
    // so the field is right even after the columns were moved.
    QObject::connect(c.DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, &m_janela, [this](int coluna) {
        if (TField* campo = m_modeloLog->fieldAt(coluna))
            Ordena_Grid(c.DBGrid1, &m_motor.CdsLog, campo->FieldName());
    });
    // The model was set before the connections above existed, so the first arrangement is called
    // by hand.
    arrumaColunasLog();

    // Stores the adapter in m_adaptadores and returns the same pointer for the engine. The engine
    // only borrows it, and the destructor empties the engine's screen.
    const auto guarda = [this](TControleTela* a) {
        m_adaptadores.emplace_back(a);
        return a;
    };
    TTela& t = m_motor.tela;
    t.lblErros = guarda(new TRotuloQt(c.LabContaErros));
    t.lblAmbTeste = guarda(new TRotuloQt(c.LbAmbienteTeste));
    t.comboXML = guarda(new TComboQt(c.ComboXML));
    t.progTotal = guarda(new TBarraQt(c.ProgTotal));
    t.progParcial = guarda(new TBarraQt(c.ProgParcial));
    t.LstArqs = guarda(new TListaArquivosQt(c.LstArqs));
    t.iLst = -1;
    t.lblArqAtual = guarda(new TRotuloQt(c.LabArqATU));
    t.lblRegAtual = guarda(new TRotuloQt(c.LabRegAtu));
    t.checkTXT = guarda(new TCheckListQt(c.CheckTXT));
    t.chkRemoverArq = guarda(new TCheckBoxQt(c.chkRemoverArq));
    t.comboTIPO = guarda(new TComboQt(c.ComboTipo));
    t.comboMUN = guarda(new TComboQt(c.ComboMUN));
    t.edPasta = guarda(new TEditQt(c.Edpasta));
    t.comboLRF = guarda(new TComboQt(c.ComboLRF));
    t.comboMES = guarda(new TComboQt(c.ComboMes));
    t.btnConfirma = guarda(new TBotaoQt(c.BtnConfirma));
    t.btnFechar = guarda(new TBotaoQt(c.BtnFechar));
    t.Memo1 = guarda(new TMemoQt(c.Memo1));
    t.chLicitacao = guarda(new TCheckBoxQt(c.chLicitacao));
}

// Runs after every reset or change of layout of the log model: hides every column, shows the known
// ones in the order of the table, gives them titles, widths and delegates, and last divides the
// free room between the long texts.
void TControladorGerador::arrumaColunasLog()
{
    // Titles set here reset the model once more.
    if (m_arrumando)
        return;
    // Puts the flag back on every way out, an exception included, so that one failed pass does not
    // block the later ones.
    const QScopedValueRollback<bool> guarda(m_arrumando, true);
    QHeaderView* h = c.DBGrid1->horizontalHeader();
    const int n = m_modeloLog->columnCount();
    for (int i = 0; i < n; ++i)
        c.DBGrid1->setColumnHidden(i, true);
    int visual = 0;
    int colunaStatus = -1;
    m_colunasLongas.clear();
    for (const auto& col : TControladorGerador_::kColunasLog) {
        for (int i = 0; i < n; ++i) {
            TField* campo = m_modeloLog->fieldAt(i);
            if (!campo || campo->FieldName().compare(QLatin1String(col.campo), Qt::CaseInsensitive) != 0)
                continue;
            // Everything was hidden just before, so only fields named in the table come back; a
            // field added to the log stays out of sight until it gets a row there.
            c.DBGrid1->setColumnHidden(i, false);
            if (visual == 0)
                colunaStatus = i;
            // Set only when it differs, as each change of a title resets the model and would start
            // another pass.
            if (campo->DisplayLabel() != QString::fromUtf8(col.titulo))
                campo->setDisplayLabel(QString::fromUtf8(col.titulo));
            h->setSectionResizeMode(i, QHeaderView::Interactive);
            // A long column is only noted here, and any other takes its sample's width plus 16: a
            // sample of 70 pixels gives 86. An empty sample leaves 16 until Titulos_Inteiros runs
            // below.
            if (col.estica)
                m_colunasLongas.push_back(i);
            else
                h->resizeSection(i, c.DBGrid1->fontMetrics().horizontalAdvance(QString::fromUtf8(col.amostra)) + 16);
            // moveSection works on screen positions while `i` is the model's column, hence
            // visualIndex. The positions left of `visual` are already settled: the third field
            // found goes to position 2 and does not disturb 0 and 1.
            h->moveSection(h->visualIndex(i), visual++);
            if (visual == 1 && !m_delegadoStatus)
                m_delegadoStatus = new TControladorGerador_::TDelegadoStatus(c.DBGrid1);
        }
    }
    if (!m_delegadoTextoLongo)
        m_delegadoTextoLongo = new TControladorGerador_::TDelegadoTextoLongo(c.DBGrid1);
    // Goes over every column, not just the special ones. The field order may have changed since
    // the last pass, and a null delegate frees a column that was the status or a long text before.
    // The two delegates are created once and reused.
    for (int o = 0; o < n; ++o)
        c.DBGrid1->setItemDelegateForColumn(
            o, o == colunaStatus ? m_delegadoStatus
               : std::find(m_colunasLongas.begin(), m_colunasLongas.end(), o) != m_colunasLongas.end()
                   ? m_delegadoTextoLongo
                   : nullptr);
    Titulos_Inteiros(c.DBGrid1);
    repartirColunasLog();
}

// Called after the columns are arranged and on each resize of the header. A resize can come before
// the first arrangement; the list of long columns is then empty and nothing is done.
void TControladorGerador::repartirColunasLog()
{
    // The two long texts share the room the other columns leave; a column
    // stretched by the grid would be narrower than its title on a smaller
    // screen, so each keeps its title whole and the grid scrolls instead.
    if (m_colunasLongas.empty())
        return;
    QHeaderView* h = c.DBGrid1->horizontalHeader();
    // Each at its title's width first, the widest title first to take its share.
    for (int i : m_colunasLongas)
        h->resizeSection(i, 0);
    // Starting from width 0, this brings each long column to what its title needs, so widths of an
    // earlier pass do not count as a minimum and the columns can shrink with the window.
    Titulos_Inteiros(c.DBGrid1);
    std::vector<int> longas = m_colunasLongas;
    // Compares the title widths just set, on a copy, so that m_colunasLongas keeps its own order.
    std::sort(longas.begin(), longas.end(), [h](int a, int b) { return h->sectionSize(a) > h->sectionSize(b); });
    // The header is as wide as the grid's visible part.
    int livre = h->width();
    for (int i = 0; i < h->count(); ++i)
        if (!h->isSectionHidden(i) && std::find(longas.begin(), longas.end(), i) == longas.end())
            livre -= h->sectionSize(i);
    // With 600 pixels free and titles of 350 and 120, the first takes max(350, 600 / 2) = 350 and
    // the second max(120, 250 / 1) = 250, which fills the room exactly. In the opposite order they
    // would take 300 and 350, 50 too many. When less is left than the titles need, each keeps its
    // title's width.
    for (size_t k = 0; k < longas.size(); ++k) {
        const int largura = qMax(h->sectionSize(longas[k]), livre / int(longas.size() - k));
        h->resizeSection(longas[k], largura);
        livre -= largura;
    }
}

void TControladorGerador::Mostrada()
{
    if (m_mostrada)
        return;
    // Set before FormShow, so that a further show event arriving meanwhile does not start it
    // again. A window hidden and shown later keeps its choices and results.
    m_mostrada = true;
    FormShow();
}

void TControladorGerador::Fechando(QCloseEvent* e)
{
    // Closing in the middle of a run would free the engine under it.
    if (m_executando)
        e->ignore();
}

// Returns true only for a key it has used up to move the focus. Loss of focus, key releases and
// resizes are merely watched and return false, because the control still has to handle them
// itself.
bool TControladorGerador::Filtrar(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusOut) {
        if (o == c.EdEmpresa && !m_pesquisando)
            EdEmpresaExit();
        else if (o == c.edtTamanhoEmpenho)
            edtTamanhoEmpenhoExit();
        else if (o == c.edtTamanhoLiq)
            edtTamanhoLiqExit();
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Qt reports the main key as Key_Return and the one on the numeric keypad as Key_Enter.
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (o == c.EdEmpresa) {
            // Up and Down move between controls from the entity's edit only. In the combos they
            // must go on changing the item, so there Enter alone is taken.
            if (enter || k->key() == Qt::Key_Down) {
                TControladorGerador_::TFoco::mover(m_janela, true);
                return true;
            }
            if (k->key() == Qt::Key_Up) {
                TControladorGerador_::TFoco::mover(m_janela, false);
                return true;
            }
        } else if (enter && (o == c.ComboTipo || o == c.ComboMes || o == c.ComboLRF || o == c.ComboMUN
                             || o == c.Edpasta)) {
            TControladorGerador_::TFoco::mover(m_janela, true);
            return true;
        }
    } else if (e->type() == QEvent::KeyRelease && o == c.DBGrid1) {
        // The release, not the press: a filter sees the press before the grid has moved its
        // current cell, and the pane would show the cell just left.
        mostraCelula();
    } else if (e->type() == QEvent::Resize && c.DBGrid1 && o == c.DBGrid1->horizontalHeader()) {
        // The header, not the viewport: the grid resizes its viewport, as the
        // row numbers widen, without every resize reaching a filter there.
        repartirColunasLog();
    }
    return false;
}

// Runs once, through Mostrada. The engine is initialised before the saved choices come back,
// because restoring them already writes the entity's data and the type's state into it.
void TControladorGerador::FormShow()
{
    c.PageGeral->setTabVisible(c.PageGeral->indexOf(c.TabErros), false);
    c.PageGeral->setTabVisible(c.PageGeral->indexOf(c.TabSQL), false);
    c.PageGeral->setCurrentIndex(0);
    m_motor.iniciaForm();
    c.LbAmbienteTeste->hide();
    restauraParametros();
    c.BtnFechar->setText(m_perfil.legendaFecharInicial);
}

void TControladorGerador::restauraParametros()
{
    // Loads the choices the profile names and puts each in its control. The month waits until the
    // end of the method, as the list of months depends on the type.
    const TParametrosGerador p = TParametrosGerador::Ler(m_perfil.escolhas);
    for (TChaveEscolha chave : m_perfil.escolhas) {
        if (chave == TChaveEscolha::MES)
            continue;
        // The type change runs once, after the entity lookup.
        const QSignalBlocker b(c.ComboTipo);
        TEscolhaQt::Mostrar(controleEscolha(chave), p.valor(chave));
    }
    // The type is already shown, though its signal was blocked, so the entity's check for the
    // tender officers reads the right type. A saved code that no longer finds an entity opens the
    // picker here.
    EdEmpresaExit();
    ComboTipoChange();
    CheckBoxTXTClick();
    c.BtnConfirma->setEnabled(true);
    // Last: "13" exists by now when a type with it was saved.
    TEscolhaQt::Mostrar(c.ComboMes, p.valor(TChaveEscolha::MES));
}

void TControladorGerador::gravaParametros()
{
    // Collects what the controls hold at this moment for the profile's choices. It is called at
    // the start of a run, so choices changed without a start are not written.
    TParametrosGerador p;
    for (TChaveEscolha chave : m_perfil.escolhas)
        p.definir(chave, TEscolhaQt::Valor(controleEscolha(chave)));
    p.Gravar(m_perfil.escolhas);
}

// The null is reached only by a value without a case. The callers use the result untested, so a
// new sector needs its case here before a profile lists it.
QCheckBox* TControladorGerador::caixa(TCaixaSetor s) const
{
    switch (s) {
    case TCaixaSetor::Licitacao: return c.ckLicit;
    case TCaixaSetor::Contabilidade: return c.ckContas;
    case TCaixaSetor::Frota: return c.ckFrota;
    }
    return nullptr;
}

// Rebuilds whatever depends on the generation type: enabled combos, file list, visible controls,
// month 13 and layout version. It also runs with no type chosen; the lookup is then treated as
// null, the month and LRF combos are disabled and the list stays empty.
void TControladorGerador::ComboTipoChange()
{
    for (QCheckBox* b : {c.ckLicit, c.ckContas, c.ckFrota})
        b->hide();
    const int tipo = c.ComboTipo->currentIndex();
    const TTipoGeracaoAno* t = m_perfil.tipo(tipo);
    c.ComboMes->setEnabled(t && t->mesAtivo);
    c.ComboLRF->setEnabled(t && t->lrfAtivo);
    c.CheckTXT->clear();
    // Every type's own controls hidden; the chosen type's shown below.
    for (const TTipoGeracaoAno& outro : m_perfil.tipos)
        for (const QString& nome : outro.controles)
            if (auto* w = m_janela.findChild<QWidget*>(nome))
                w->hide();
    const int treze = c.ComboMes->findText(QStringLiteral("13"));
    if (treze >= 0) {
        // Deselected before it is removed: Qt would otherwise move the selection to a neighbour,
        // turning 13 into "12 - DEZEMBRO" without the user having chosen it. Removing the item
        // first also keeps a change between two types with month 13 from adding it twice.
        if (c.ComboMes->currentIndex() == treze)
            c.ComboMes->setCurrentIndex(-1);
        c.ComboMes->removeItem(treze);
    }
    if (t) {
        for (const QString& texto : t->itens) {
            auto* item = new QListWidgetItem(texto, c.CheckTXT);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            item->setCheckState(Qt::Unchecked);
        }
        // Shown after everything was hidden above, so a control that two types share ends up
        // visible.
        for (TCaixaSetor s : t->caixas)
            caixa(s)->show();
        for (const QString& nome : t->controles)
            if (auto* w = m_janela.findChild<QWidget*>(nome))
                w->show();
        if (t->mes13)
            c.ComboMes->addItem(QStringLiteral("13"));
    }
    c.lblVersaoLayout->setText(t ? t->versaoLayout : QString());
    if (m_remessa && m_perfil.validacoes.remessaCadastroBasico.count(tipo))
        m_remessa->edtSequenciaCadbas->setText(m_motor.getSequencia_Cad_Basico());
    // The year's steps find the list filled and the controls shown. The ticks are set after them,
    // so CheckBoxTXTClick also covers items those steps add.
    m_ano.tipoMudou(tipo);
    // The files of the run before, its count of errors and its progress
    // belong to another type.
    limpaExecucao();
    CheckBoxTXTClick();
}

// A key for what the results on screen belong to, such as "0|05 - MAIO|12" for the first type, May
// and entity 12. Folder, municipality and LRF choice are left out, so changing those does not
// clear the results.
QString TControladorGerador::escolhaAtual() const
{
    return QString::number(c.ComboTipo->currentIndex()) + QLatin1Char('|') + c.ComboMes->currentText()
           + QLatin1Char('|') + c.EdEmpresa->text().trimmed();
}

void TControladorGerador::limpaExecucao()
{
    // During a run the engine is filling these same controls, so a change of type or entity then
    // leaves them alone.
    if (m_executando)
        return;
    m_motor.Limpar_Lista();
    c.LabContaErros->setText(QStringLiteral("..."));
    for (QProgressBar* b : {c.ProgParcial, c.ProgTotal})
        b->setValue(0);
    c.LabRegAtu->setText(QStringLiteral("Registro Atual"));
    c.LabArqATU->setText(QStringLiteral("Arquivo Atual"));
    c.Memo3->clear();
    // The folder of the last package named in the caption is that run's.
    m_janela.setWindowTitle(titulo());
    // Remembers the choice the cleared window now stands for, so that limpaSeOutraEscolha acts
    // again only after a real change.
    m_escolhaMostrada = escolhaAtual();
}

// Called from events that often change nothing, such as leaving the entity's edit with the same
// code in it; comparing the keys keeps the results of the last run in that case.
void TControladorGerador::limpaSeOutraEscolha()
{
    // What the window shows is of the month and entity of its last run.
    if (escolhaAtual() != m_escolhaMostrada)
        limpaExecucao();
}

void TControladorGerador::Marcar_Item(QListWidgetItem* item, bool marcado)
{
    // A vetoed title is disabled and unticked whatever was asked, so neither the general box nor a
    // sector's can select it. Nothing enables the item again; the list is built anew with each
    // type.
    if (TTituloLayout::Vetado(item->text())) {
        item->setFlags(item->flags() & ~Qt::ItemIsEnabled & ~Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        return;
    }
    item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

// Copies the state of the general box to every file and to the three sector boxes, replacing ticks
// the user made one by one. ComboTipoChange relies on it too, as freshly added items start
// unticked.
void TControladorGerador::CheckBoxTXTClick()
{
    const bool marcado = c.CheckBoxTXT->isChecked();
    for (int i = 0; i < c.CheckTXT->count(); ++i)
        Marcar_Item(c.CheckTXT->item(i), marcado);
    for (QCheckBox* b : {c.ckLicit, c.ckContas, c.ckFrota})
        b->setChecked(marcado);
}

// Ticks or unticks the files of one sector and leaves the others as they are. The general box does
// not follow, so it may remain ticked while a sector is off.
void TControladorGerador::Marcar_Setor(TCaixaSetor s)
{
    const bool marcado = caixa(s)->isChecked();
    for (const TSetorAno& setor : m_perfil.setores) {
        if (setor.caixa != s)
            continue;
        for (int i = 0; i < c.CheckTXT->count(); ++i) {
            QListWidgetItem* item = c.CheckTXT->item(i);
            // The code may stand anywhere in the title, with case respected: EMP is found in "5.15
            // EMP - Detalhamento", but not in the word Empenhos alone. One match is enough, hence
            // the break.
            for (const QString& codigo : setor.codigos)
                if (item->text().contains(codigo, Qt::CaseSensitive)) {
                    Marcar_Item(item, marcado);
                    break;
                }
        }
    }
}

// Looks up the typed code and passes the entity's data to the engine. Runs when the edit loses the
// focus and once while the saved choices are restored.
void TControladorGerador::EdEmpresaExit()
{
    c.LblNome->clear();
    // A blank code is not looked up; it counts as no entity.
    const QString codigo = c.EdEmpresa->text().trimmed();
    const std::optional<TMotorGerador::TEntidade> e =
        codigo.isEmpty() ? std::nullopt : TMotorGerador::Buscar_Entidade(codigo, m_perfil.orgaoResponsavel);
    // Emptied before the result is examined, so a code that finds nothing does not leave the
    // former entity's code behind.
    m_motor.CodigoSicom.clear();
    if (e) {
        m_motor.CodigoSicom = e->codigoSicom;
        m_motor.CodOrgao_Resplic = e->orgaoResplic;
        m_motor.CodUnid_Resplic = e->unidResplic;
        // The year's table, without its log row: no file is open.
        m_motor.tipoOrgao = TModuloGerador::PegaTipoOrgao(e->tipo, m_perfil.tipoOrgao);
        m_motor.cgcEntidade = e->cgc;
    }
    if (!e) {
        // A code that finds no entity opens the picker.
        if (codigo.isEmpty() || !DM) {
            // With no code, or without the data module, there is nothing to pick from, but the
            // year's window is still told of the change.
            limpaSeOutraEscolha();
            m_ano.entidadeMudou();
        }
        else
            BtnEntidadeClick();
        // The picker's own handler has already cleared old results and told the year's window, so
        // neither is repeated.
        return;
    }
    c.LblNome->setText(e->nome);
    limpaSeOutraEscolha();
    m_ano.entidadeMudou();
    // Only a warning: the entity stays selected. Fields holding nothing but blanks count as
    // missing.
    if (m_perfil.validacoes.responsaveisLicitacao.count(c.ComboTipo->currentIndex())
        && (e->orgaoResplic.trimmed().isEmpty() || e->unidResplic.trimmed().isEmpty()))
        Mostra_Mensagem(QStringLiteral("Preencha os responsáveis pelo processo de licitação para essa entidade!\r"
                                       "Informação obrigatória para alguns arquivos de envio ao SICOM!\r"
                                       "(Configurações > Entidades)"),
                        mtWarning, {mbOK});
}

void TControladorGerador::BtnEntidadeClick()
{
    // The picker takes the focus from the edit: that is no exit of it.
    m_pesquisando = true;
    QString empresa, nome;
    const bool ok = m_ano.pesquisarEmpresa(empresa, nome);
    if (ok) {
        c.EdEmpresa->setText(empresa);
        c.LblNome->setText(nome);
    }
    // The picker has filled only the two texts. With the focus back in the edit, leaving it runs
    // EdEmpresaExit, which looks up the picked code and fills the engine's fields.
    if (c.EdEmpresa->isEnabled())
        c.EdEmpresa->setFocus();
    // Lowered only after the focus is back, so the events of the dialog closing are covered as
    // well.
    m_pesquisando = false;
    limpaSeOutraEscolha();
    m_ano.entidadeMudou();
}

void TControladorGerador::Escolher_Pasta()
{
    QString pasta = DialogService().SelectDirectory(QString(), c.Edpasta->text(), &m_janela);
    // An empty answer means the dialog was cancelled, and the folder already in the edit stays.
    if (pasta.isEmpty())
        return;
    // Makes the path end in a separator: "C:\Envio" becomes "C:\Envio\", while a path that already
    // ends in either slash is kept as it is.
    if (!pasta.endsWith(QLatin1Char('\\')) && !pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('\\');
    c.Edpasta->setText(pasta);
}

void TControladorGerador::validaTamanho(QLineEdit* edit, const QString& mensagem)
{
    // An empty size becomes 0, which passes the check below, so leaving the edit blank gives no
    // warning.
    if (edit->text().trimmed().isEmpty())
        edit->setText(QStringLiteral("0"));
    bool ok = false;
    const int v = edit->text().trimmed().toInt(&ok);
    // Both ends are allowed: 0 and 22 pass, 23 is answered with the message.
    if (ok && v >= 0 && v <= 22)
        return;
    Mostra_Mensagem(mensagem, mtWarning, {mbOK});
    // The page is brought forward first, since an edit on a hidden page cannot take the focus.
    c.PageGeral->setCurrentWidget(c.TabParametros);
    edit->setFocus();
}

void TControladorGerador::edtTamanhoEmpenhoExit()
{
    validaTamanho(c.edtTamanhoEmpenho,
                  QStringLiteral("Tamanho do número do empenho inválido. Informar um número entre 0 e 22"));
}

void TControladorGerador::edtTamanhoLiqExit()
{
    validaTamanho(c.edtTamanhoLiq,
                  QStringLiteral("Tamanho do número da liquidação inválido. Informar um número entre 0 e 22"));
}

// A strict conversion: blanks around the number are accepted, so " 12 " gives 12, but an empty
// text or letters throw instead of turning into 0. The message quotes the text as typed.
int TControladorGerador::Inteiro(const QString& texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return v;
}

// The whole course of a run, on the user interface's thread. Each check that fails returns before
// the year's window is asked to execute; after that point every outcome passes through the failure
// branch, the refusal branch or posExecucao.
void TControladorGerador::BtnConfirmaClick()
{
    // Re-enabled by a cancel while the run unwinds: no second run inside it.
    if (m_executando)
        return;
    // Saved ahead of the checks, so a refused start keeps the choices too.
    gravaParametros();
    c.PageGeral->setCurrentIndex(0);
    c.Memo1->clear();
    // Nothing of an earlier run stays in sight, even when this one is refused.
    limpaExecucao();
    m_motor.Apenas_Log = c.ckApenasLog->isChecked();
    // The window ends the run with its package: the files take their names then.
    m_motor.EscritaDaExecucao = true;
    // Copied before the checks, which consult the engine and not just the controls. A size that is
    // no number throws here, while m_executando is still false.
    copiaOpcoes();
    m_ano.copiarOpcoes();
    m_motor.arquivo_com_erro = false;
    if (m_perfil.validacoes.entidade == TExigeEntidade::Janela && c.EdEmpresa->text().trimmed().isEmpty()) {
        Mostra_Mensagem(QStringLiteral("Selecione a entidade!"), mtWarning, {mbOK});
        c.EdEmpresa->setFocus();
        return;
    }
    // Applies only to windows that called Montar_Remessa. It may clear the validated file or
    // change the ticks, so it has to come before the execution.
    if (m_remessa && !Verificar_Remessa_Edital(Ambiente()))
        return;
    if (!m_ano.verificarAntesDaExecucao())
        return;
    bool ok = false;
    // Busy up to the end of the post-run steps, which use the engine too.
    const QScopedValueRollback<bool> ocupada(m_executando, true);
    try {
        ok = m_ano.executar();
    } catch (...) {
        c.PageGeral->setTabVisible(c.PageGeral->indexOf(c.TabErros), true);
        // The run's own failure is what the user is to see.
        try {
            // Each of these two steps has its own try, so that a second failure, say in saving the
            // log, neither hides the first nor skips the rest of the cleanup.
            m_motor.Salvar(TMotorGerador::Arquivo_Log());
        } catch (...) {
        }
        try {
            m_motor.Fechar_Arquivo_Interrompido();
        } catch (...) {
        }
        // The file it was writing is not made: its row says so.
        m_motor.Interromper_Item_Lista();
        // Without its package the run leaves none of its files.
        m_motor.Descartar_Arquivos_Execucao();
        // Comes after the interrupted file was closed and the run's files were discarded, so the
        // generation is not released while they are still being dealt with.
        m_motor.Liberar_Geracao();
        // The run is over: the window is ready for the next, as after its end.
        prontaParaOutra();
        // The purchases lock moved before the files stays without the package:
        // said after the reason the run stopped, not before it.
        if (TAplicacao::TemOnException()) {
            // The exceptions caught inside the cleanup are finished by now, so the current one is
            // again the run's own.
            TAplicacao::TrataExcecao(&m_janela, std::current_exception());
            avisaTravaCompras();
            return;
        }
        // Without a handler the notice has to come first: nothing after the rethrow would run.
        avisaTravaCompras();
        throw;
    }
    if (!ok) {
        // A refusal after the purchases lock leaves it moved.
        avisaTravaCompras();
        // The engine names the control at fault, and the user is taken to it.
        focaComponente(m_motor.ComponenteFocus);
        return;
    }
    // Still inside the guarded stretch: m_executando falls only when this method returns.
    posExecucao();
}

void TControladorGerador::avisaTravaCompras()
{
    // An empty notice means there is nothing to tell. The failure and refusal branches share this
    // method.
    if (const QString compras = TPosExecucao::Aviso_Trava_Compras(m_motor); !compras.isEmpty())
        Mostra_Mensagem(compras, mtInformation, {mbOK});
}

void TControladorGerador::prontaParaOutra()
{
    // restoreOverrideCursor undoes one level, and the test covers a run that stopped before a
    // cursor was set or after it was restored.
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    c.BtnConfirma->setEnabled(true);
    c.chkRemoverArq->setEnabled(true);
    // Lets the window repaint now. Clicks waiting in the queue are handled here as well;
    // m_executando is still set, so a start or a close among them has no effect.
    QCoreApplication::processEvents();
    c.LabArqATU->clear();
    c.LabRegAtu->clear();
    // This caption also changes what the button does: from here on a click closes the window.
    c.BtnFechar->setText(QStringLiteral("Fechar"));
}

void TControladorGerador::posExecucao()
{
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // Every file of the run is done: both bars end full (a cancelled run shows where it stopped).
    if (!m_motor.Fechar)
        for (TControleTela* barra : {m_motor.tela.progParcial, m_motor.tela.progTotal})
            if (auto* b = dynamic_cast<TBarraQt*>(barra))
                b->Completar();
    TPosExecucao pos(m_motor, c.ComboTipo->currentIndex(), c.EdEmpresa->text(), m_motor.ModoDesenvolvedor);
    // Where the package went: its folder in the caption as soon as it is
    // made, before the outcome is shown; a run that makes none names none.
    m_janela.setWindowTitle(titulo());
    // Called from within Executar, at most while `pos` exists. For a package C:\Envio\pacote.zip
    // the caption ends in " - C:\Envio".
    pos.pacoteCriado = [this](const QString& pacote) {
        m_janela.setWindowTitle(titulo() + QStringLiteral(" - ")
                                + QDir::toNativeSeparators(QFileInfo(pacote).absolutePath()));
    };
    const TPosExecucao::TResultado r = pos.Executar();
    // The tab is made visible before it may be selected below, as it starts hidden.
    if (r.mostrarLog)
        c.PageGeral->setTabVisible(c.PageGeral->indexOf(c.TabErros), true);
    if (r.selecionarLog) {
        c.PageGeral->setCurrentWidget(c.TabErros);
        // Puts the log on its first row, so that the user begins reading at the top.
        m_motor.CdsLog.First();
    }
    prontaParaOutra();
}

void TControladorGerador::focaComponente(const QString& nome)
{
    if (nome.isEmpty())
        return;
    // The engine gives an object name, and the search covers all descendants of the window. An
    // empty name means no control was singled out; a name this window lacks is ignored.
    auto* w = m_janela.findChild<QWidget*>(nome);
    if (!w || !w->isEnabled() || !w->isVisible() || w->focusPolicy() == Qt::NoFocus)
        return;
    // A control on another page: that page comes first.
    for (int i = 0; i < c.PageGeral->count(); ++i)
        if (c.PageGeral->widget(i)->isAncestorOf(w) && c.PageGeral->isTabVisible(i))
            c.PageGeral->setCurrentIndex(i);
    w->setFocus();
}

void TControladorGerador::BtnFecharClick()
{
    // The caption is the button's state. "Fechar" closes; any other text, such as the profile's
    // initial one when it differs, cancels. Changing or translating the caption changes the
    // behaviour.
    if (c.BtnFechar->text() == QLatin1String("Fechar")) {
        // Inside an MDI area the frame around the window has to be closed; closing only the inner
        // window would not remove the frame.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(m_janela.parentWidget()))
            sub->close();
        else
            m_janela.close();
        return;
    }
    cancela();
    Mostra_Mensagem(QStringLiteral("Processo Cancelado!"), mtInformation, {mbOK});
    if (DM)
        DM->ShowCarregando(false, QStringLiteral("Aguarde..."));
}

// Only raises the flag the engine looks at; the run ends later, when its own code returns to
// BtnConfirmaClick. Until then a click on either button has no effect, as the start and the close
// both test m_executando.
void TControladorGerador::cancela()
{
    c.BtnFechar->setText(QStringLiteral("Fechar"));
    m_motor.Fechar = true;
    c.BtnConfirma->setEnabled(true);
}

// Cancels a run from outside the button, without the message, and does nothing when no run is
// under way.
void TControladorGerador::Interromper()
{
    if (!m_executando)
        return;
    cancela();
    if (DM)
        DM->ShowCarregando(false, QStringLiteral("Aguarde..."));
}

void TControladorGerador::ComboFiltroErroChange()
{
    // Both filter combos lead here and both values are passed each time, so changing one keeps the
    // other in force. With no status chosen the index passed is -1.
    m_motor.filtraCdsLOG(c.ComboFiltroErro->currentIndex(), c.ComboXML->currentText());
}

void TControladorGerador::mostraCelula()
{
    const QModelIndex i = c.DBGrid1->currentIndex();
    // After a reset of the log there may be no current cell; the pane then keeps what it has.
    if (!i.isValid())
        return;
    c.Memo3->setPlainText(m_modeloLog->data(i, Qt::DisplayRole).toString());
}

void TControladorGerador::BtnImprimirClick()
{
    // Assigned at every printing, so that a filter from an earlier one does not carry over.
    m_log.filtra_log =
        m_perfil.imprimirComStatus ? TdmLogErros::FiltroStatus(c.ComboFiltroErro->currentIndex()) : QString();
    m_log.imprimirLog();
}

// ---- the submission controls

void TControladorGerador::Montar_Remessa(const TEspacos& espacos, TControlesRemessa& r)
{
    // Keeps the address of the caller's structure, which must outlive this controller. A pointer
    // that is set also switches on the submission steps in ComboTipoChange, BtnConfirmaClick and
    // copiaOpcoes.
    m_remessa = &r;
    auto* sequencias = new QWidget;
    {
        auto* h = new QHBoxLayout(sequencias);
        h->setContentsMargins(0, 0, 0, 0);
        r.pnlSequencia = new QWidget;
        r.pnlSequencia->setObjectName(QStringLiteral("pnlSequencia"));
        auto* hs = new QHBoxLayout(r.pnlSequencia);
        hs->setContentsMargins(0, 0, 0, 0);
        hs->addWidget(new QLabel(QStringLiteral("Código Sequencial da Remessa ")));
        r.edtSequencia = So_Digitos(3);
        r.edtSequencia->setObjectName(QStringLiteral("edtSequencia"));
        hs->addWidget(r.edtSequencia);
        r.RzCheckBoxCtrlRemessaNovo = new QCheckBox(QStringLiteral("gerar pelo Controle de Remessas (novo)"));
        r.RzCheckBoxCtrlRemessaNovo->setObjectName(QStringLiteral("RzCheckBoxCtrlRemessaNovo"));
        hs->addWidget(r.RzCheckBoxCtrlRemessaNovo);
        // Sits where pnlSequencia sits: only one of them is ever shown.
        r.pnSequenciaDesfor = new QWidget;
        r.pnSequenciaDesfor->setObjectName(QStringLiteral("pnSequenciaDesfor"));
        auto* hc = new QHBoxLayout(r.pnSequenciaDesfor);
        hc->setContentsMargins(0, 0, 0, 0);
        hc->addWidget(new QLabel(QStringLiteral("Sequencial da Remessa CAD. BASICO")));
        r.edtSequenciaCadbas = So_Digitos(3);
        r.edtSequenciaCadbas->setObjectName(QStringLiteral("edtSequenciaCadbas"));
        hc->addWidget(r.edtSequenciaCadbas);
        h->addWidget(r.pnSequenciaDesfor);
        h->addWidget(r.pnlSequencia);
        h->addStretch(1);
        // Both start hidden and are shown by object name when the chosen type lists them.
        r.pnlSequencia->hide();
        r.pnSequenciaDesfor->hide();
    }
    espacos.geracao->addWidget(sequencias, 1, 0, 1, 3);

    QWidget* validado = TControladorGerador_::Caminho(QStringLiteral("EditArquivoValidado"),
                                                      QStringLiteral("RzBitBtnLocalizarArqValidado"),
                                                      r.EditArquivoValidado, r.RzBitBtnLocalizarArqValidado);
    r.RzGroupBox3 = Grupo(QStringLiteral(" Selecione o arquivo original validado (fins de comparação p/gerar remessa "
                                         "retificadora) "),
                          validado);
    r.RzGroupBox3->setObjectName(QStringLiteral("RzGroupBox3"));
    espacos.geracao->addWidget(r.RzGroupBox3, 4, 0, 1, 3);

    r.chkApenasObras = new QCheckBox(QStringLiteral("Gerar Apenas Proc. de \"Obras e Serviços de Engenharia\"  e "
                                                    "\"Compras para obras e/ou serviços de engenharia\""));
    r.chkApenasObras->setObjectName(QStringLiteral("chkApenasObras"));
    r.chkApenasObras->hide();
    // Position 3 is right after the three boxes that montaGeracao adds first and before the
    // licitation box.
    espacos.opcoes->insertWidget(3, r.chkApenasObras);

    auto* edital = new QGroupBox(QStringLiteral("Edital de Licitação"));
    {
        auto* v = new QVBoxLayout(edital);
        v->addWidget(new QLabel(QStringLiteral("Link de publicação dos documentos que compõe a licitação ")));
        r.edtLinkEdital = new QLineEdit;
        r.edtLinkEdital->setObjectName(QStringLiteral("edtLinkEdital"));
        r.edtLinkEdital->setMaxLength(200);
        v->addWidget(r.edtLinkEdital);
    }
    auto* forcar = new QGroupBox(QStringLiteral(" EDITAL:  forçar tipo de cadastro dos registros: "));
    {
        auto* h = new QHBoxLayout(forcar);
        r.rbAutomatico = new QRadioButton(QStringLiteral("Automático"));
        r.rbCadastroInicial = new QRadioButton(QStringLiteral("1 - Cadastro inicial"));
        r.rbRetificacao = new QRadioButton(QStringLiteral("2 - Retificação"));
        // Radio buttons with the same parent exclude each other, so with this one checked from the
        // start exactly one of the three is on.
        r.rbAutomatico->setChecked(true);
        h->addWidget(r.rbAutomatico);
        h->addWidget(r.rbCadastroInicial);
        h->addWidget(r.rbRetificacao);
        h->addStretch(1);
    }
    // The last entry is the stretch. With only the sizes group before it, the count is 2 and `fim`
    // is 1: the two new groups land at 1 and 2 and the stretch moves to 3, still last.
    const int fim = espacos.parametros->count() - 1;
    espacos.parametros->insertWidget(fim, edital);
    espacos.parametros->insertWidget(fim + 1, forcar);

    QObject::connect(r.RzBitBtnLocalizarArqValidado, &QPushButton::clicked, &m_janela,
                     [this] { Localizar_Arquivo_Validado(); });
    Vincular_Escolha(TChaveEscolha::SEQ_REMESSA_MES, r.edtSequencia);
    Vincular_Escolha(TChaveEscolha::SEQ_REMESSA_CADBAS, r.edtSequenciaCadbas);
    Vincular_Escolha(TChaveEscolha::LINK_EDITAL, r.edtLinkEdital);
    const auto& escolhas = m_perfil.escolhas;
    // Bound only where the profile keeps this choice. The box exists in any case, and
    // Verificar_Remessa_Edital reads it directly.
    if (std::find(escolhas.begin(), escolhas.end(), TChaveEscolha::GERAR_CTRL_NOVO) != escolhas.end())
        Vincular_Escolha(TChaveEscolha::GERAR_CTRL_NOVO, r.RzCheckBoxCtrlRemessaNovo);
}

void TControladorGerador::Localizar_Arquivo_Validado()
{
    QLineEdit* edit = m_remessa->EditArquivoValidado;
    // Starts in the folder of the file already chosen, or in the program's own folder when there
    // is none.
    const QString inicio = edit->text().isEmpty() ? QCoreApplication::applicationDirPath()
                                                  : QFileInfo(edit->text()).absolutePath();
    QFileDialog d(&m_janela, QStringLiteral("Selecionar arquivo CSV validado"), inicio,
                  QStringLiteral("Arquivos CSV (*.csv)"));
    d.setDefaultSuffix(QStringLiteral("csv"));
    d.setFileMode(QFileDialog::ExistingFile);
    if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
        edit->setText(d.selectedFiles().first());
}

// True lets the run go on, false stops it after the user was told why. A submission that corrects
// an earlier one also needs the validated file, and that file's title gets ticked in the list.
bool TControladorGerador::Verificar_Remessa_Edital(const QString& ambiente)
{
    TControlesRemessa& r = *m_remessa;
    // Types without a submission sequence, and runs not using the new control, pass at once. The
    // path is cleared so that no file chosen for another run is compared.
    if (!m_perfil.validacoes.sequenciaRemessa.count(c.ComboTipo->currentIndex())
        || !r.RzCheckBoxCtrlRemessaNovo->isChecked()) {
        r.EditArquivoValidado->clear();
        return true;
    }
    // A sequence that is no submission is the run's own stop, not one the
    // control does not know.
    if (!m_motor.Verificar_Sequencia_Remessa(c.ComboTipo->currentIndex())) {
        focaComponente(m_motor.ComponenteFocus);
        return false;
    }
    // A code that is no number is the conversion's error, as the run's.
    Inteiro(c.EdEmpresa->text());
    const TModuloGerador::TRemessaEdital remessa =
        m_motor.Consultar_Remessa_Edital(c.EdEmpresa->text(), r.edtSequencia->text(), ambiente);
    // Existence is tested before the environment, as the other two answers mean something only for
    // a submission that was found.
    if (!remessa.existe) {
        Mostra_Mensagem(QStringLiteral("Código Sequencial não encontrado no Controle de Remessas (novo)!"), mtError,
                        {mbOK});
        return false;
    }
    if (!remessa.ambienteConfere) {
        Mostra_Mensagem(QStringLiteral("Remessa encontrada mas ambiente está divergente!"), mtError, {mbOK});
        return false;
    }
    // A first submission has nothing to be compared with, so a path left in the edit is removed.
    if (!remessa.retificadora) {
        r.EditArquivoValidado->clear();
        return true;
    }
    const QString caminho = r.EditArquivoValidado->text();
    // Besides a blank path, this refuses a folder and a file that has been moved or deleted since
    // it was chosen.
    if (caminho.trimmed().isEmpty() || !QFileInfo(caminho).isFile()) {
        Mostra_Mensagem(QStringLiteral("Selecionar o arquivo original validado no SICOM para fins de comparação na "
                                       "geração da remessa retificadora!"),
                        mtError, {mbOK});
        r.RzGroupBox3->show();
        r.EditArquivoValidado->setFocus();
        return false;
    }
    // The name up to its first dot, in capitals: "emp.original.csv" gives EMP, which is then
    // looked for in each title.
    const QString nome = QFileInfo(caminho).fileName().section(QLatin1Char('.'), 0, 0).toUpper();
    for (int i = 0; i < c.CheckTXT->count(); ++i) {
        QListWidgetItem* item = c.CheckTXT->item(i);
        if (!item->text().toUpper().contains(nome))
            continue;
        // With everything ticked, all files are unticked first, so that only the one being
        // corrected is generated. Ticks the user chose one by one are kept. setChecked sends no
        // click, hence the direct call.
        if (c.CheckBoxTXT->isChecked()) {
            c.CheckBoxTXT->setChecked(false);
            CheckBoxTXTClick();
        }
        QCoreApplication::processEvents();
        Marcar_Item(item, true);
        // Only the first title containing the name is ticked. When none does, the ticks stay as
        // they were and the run still goes on.
        break;
    }
    return true;
}

void TControladorGerador::copiaOpcoes()
{
    TModuloGerador& dm = m_motor;
    dm.tipoDCASP = c.ckbGerarConsolidado->isChecked() ? QStringLiteral("CONSOLIDADO") : QStringLiteral("ISOLADO");
    // Throws on a text that is no number, which stops the start before the run begins.
    dm.tamanhoEmp = Inteiro(c.edtTamanhoEmpenho->text());
    dm.tamanhoLiq = Inteiro(c.edtTamanhoLiq->text());
    if (!m_remessa)
        return;
    dm.ApenasObras = m_remessa->chkApenasObras->isChecked();
    // Passed on as text, so leading zeros typed by the user survive: 007 stays 007.
    dm.nroSeqRemessaMes = m_remessa->edtSequencia->text();
    dm.nroSeqRemessaCadBas = m_remessa->edtSequenciaCadbas->text();
    dm.linkEdital = m_remessa->edtLinkEdital->text();
}

// Gives 1 for an initial registration, 2 for a correction, and 0 for automatic or for a window
// without the submission controls.
int TControladorGerador::Tipo_Cadastro_Forcado() const
{
    if (!m_remessa)
        return 0;
    return m_remessa->rbCadastroInicial->isChecked() ? 1 : m_remessa->rbRetificacao->isChecked() ? 2 : 0;
}
