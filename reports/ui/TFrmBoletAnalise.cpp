#include "reports/ui/TFrmBoletAnalise.h"

#include "controls/ui/TEvDateEdit.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "core/ui/TFrmPesquisaEmpresa.h"
#include "log/ui/TfrmLogImp.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TDataSetModel.h"
#include "platform/dataset/TField.h"
#include "platform/text/Regional.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace TFrmBoletAnalise_ {

struct Coluna {
    const char* campo;
    const char* titulo;
};

// The grid's columns, in the order the day list holds them.
const Coluna kColunas[] = {
    {"diferente", "Falha"},       {"DATA", "Data"},         {"Pago", "Paga"},
    {"debit", "Retirada"},        {"receita", "Digitada"},  {"credi", "Depositada"},
    {"transfCred", "Creditada"},  {"transfDebit", "Debitada"}, {"DEVOLVIDO", "Devolução"},
    {"DESCONTO", "Desconto"},
};

const Coluna* coluna(const QString& campo)
{
    for (const Coluna& c : kColunas)
        if (campo.compare(QLatin1String(c.campo), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// The day list as the grid shows it: only its columns, with their titles,
// the failure mark red, bold and centred.
class Grade : public QSortFilterProxyModel {
public:
    Grade(TDataSetModel* dias, QObject* parent) : QSortFilterProxyModel(parent), m_dias(dias)
    {
        setSourceModel(dias);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            if (const Coluna* c = colunaDe(section))
                return QString::fromUtf8(c->titulo);
        return QSortFilterProxyModel::headerData(section, orientation, role);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const Coluna* c = colunaDe(index.column());
        if (c && QLatin1String(c->campo) == QLatin1String("diferente")) {
            if (role == Qt::ForegroundRole)
                return QColor(Qt::red);
            if (role == Qt::FontRole) {
                QFont f;
                f.setBold(true);
                return f;
            }
            if (role == Qt::TextAlignmentRole)
                return int(Qt::AlignCenter);
        }
        return QSortFilterProxyModel::data(index, role);
    }

protected:
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex&) const override
    {
        const TField* f = m_dias->fieldAt(sourceColumn);
        return f && coluna(f->FieldName());
    }

private:
    const Coluna* colunaDe(int section) const
    {
        const QModelIndex fonte = mapToSource(index(0, section));
        const int col = fonte.isValid() ? fonte.column() : -1;
        if (col < 0) {
            // No row to map through: the accepted columns in order.
            int visto = -1;
            for (int i = 0; i < m_dias->columnCount(); ++i) {
                const TField* f = m_dias->fieldAt(i);
                if (f && coluna(f->FieldName()) && ++visto == section)
                    return coluna(f->FieldName());
            }
            return nullptr;
        }
        const TField* f = m_dias->fieldAt(col);
        return f ? coluna(f->FieldName()) : nullptr;
    }

    TDataSetModel* m_dias;
};

QLabel* titulo(const QString& texto, QWidget* parent)
{
    auto* l = new QLabel(texto, parent);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    return l;
}

} // namespace TFrmBoletAnalise_

TFrmBoletAnalise::TFrmBoletAnalise(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("FrmBoletAnalise"));
    setWindowTitle(QStringLiteral("Análise dos Boletins de Caixa Diário"));

    // Title strip with the print log at its right.
    auto* faixaTitulo = new QFrame(this);
    faixaTitulo->setFrameShape(QFrame::Panel);
    faixaTitulo->setStyleSheet(QStringLiteral("QFrame { background-color: #1F4E79; } QLabel { color: white; }"));
    auto* ft = new QHBoxLayout(faixaTitulo);
    ft->setContentsMargins(4, 2, 4, 2);
    PnTitulo = new QLabel(QStringLiteral("   ANÁLISE DOS BOLETINS DE CAIXA DIÁRIO"), faixaTitulo);
    PnTitulo->setObjectName(QStringLiteral("PnTitulo"));
    QFont ftitulo = PnTitulo->font();
    ftitulo.setBold(true);
    ftitulo.setPointSize(ftitulo.pointSize() + 2);
    PnTitulo->setFont(ftitulo);
    ft->addWidget(PnTitulo, 1);
    btnLogImp = new QToolButton(faixaTitulo);
    btnLogImp->setObjectName(QStringLiteral("btnLogImp"));
    btnLogImp->setToolTip(QStringLiteral("Log de impressão"));
    btnLogImp->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    btnLogImp->setAutoRaise(true);
    ft->addWidget(btnLogImp);

    auto* periodo = new QGroupBox(this);
    auto* pv = new QVBoxLayout(periodo);
    auto* pl = new QHBoxLayout;
    pl->addWidget(new QLabel(QStringLiteral("De"), periodo));
    DataIni = new TEvDateEdit(periodo);
    DataIni->setObjectName(QStringLiteral("DataIni"));
    pl->addWidget(DataIni);
    pl->addWidget(new QLabel(QStringLiteral("Até"), periodo));
    DataFim = new TEvDateEdit(periodo);
    DataFim->setObjectName(QStringLiteral("DataFim"));
    pl->addWidget(DataFim);
    pv->addLayout(pl);
    pv->addWidget(new QLabel(QStringLiteral("Especifique o periodo para que o sistema analise\n"
                                            "e determine os dias em que há Inconsistência\nde dados."),
                             periodo));

    auto* entidade = new QGroupBox(QStringLiteral("Entidade (Opcional):"), this);
    auto* el = new QHBoxLayout(entidade);
    editempresa = new QLineEdit(entidade);
    editempresa->setObjectName(QStringLiteral("editempresa"));
    editempresa->setMaximumWidth(80);
    el->addWidget(editempresa);
    btnconsultaPre = new QToolButton(entidade);
    btnconsultaPre->setObjectName(QStringLiteral("btnconsultaPre"));
    btnconsultaPre->setToolTip(QStringLiteral("Consulta tabela de Entidades"));
    btnconsultaPre->setText(QStringLiteral("..."));
    el->addWidget(btnconsultaPre);
    LABELEMPRESA = new QLabel(QStringLiteral("???"), entidade);
    LABELEMPRESA->setObjectName(QStringLiteral("LABELEMPRESA"));
    el->addWidget(LABELEMPRESA, 1);

    BtnAnalisar = new QPushButton(QStringLiteral("&Analisar"), this);
    BtnAnalisar->setObjectName(QStringLiteral("BtnAnalisar"));
    BitBtn1 = new QPushButton(QStringLiteral("Im&primir"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    btnanalise_pgto = new QPushButton(QStringLiteral("&Verificar Pgtos/Arrecadações"), this);
    btnanalise_pgto->setObjectName(QStringLiteral("btnanalise_pgto"));
    btnanalise_pgto->setVisible(false);
    auto* botoes = new QVBoxLayout;
    botoes->addWidget(BtnAnalisar);
    botoes->addWidget(BitBtn1);
    botoes->addWidget(btnanalise_pgto);
    botoes->addStretch(1);

    auto* topo = new QHBoxLayout;
    topo->addWidget(periodo);
    topo->addWidget(entidade, 1);
    topo->addLayout(botoes);

    // The groups of the grid's columns and the legend of the mark.
    auto* faixa = new QHBoxLayout;
    auto* x = TFrmBoletAnalise_::titulo(QStringLiteral("X"), this);
    x->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    faixa->addWidget(x);
    faixa->addWidget(new QLabel(QStringLiteral("Falhas Encontradas"), this));
    faixa->addStretch(1);
    faixa->addWidget(TFrmBoletAnalise_::titulo(QStringLiteral("DESPESA"), this), 2);
    faixa->addWidget(TFrmBoletAnalise_::titulo(QStringLiteral("RECEITA"), this), 2);
    faixa->addWidget(TFrmBoletAnalise_::titulo(QStringLiteral("TRANSFERENCIA"), this), 2);
    faixa->addStretch(2);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setToolTip(QStringLiteral("Situação dos fechamentos dos boletins"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(faixaTitulo);
    layout->addLayout(topo);
    layout->addLayout(faixa);
    layout->addWidget(DBGrid1, 1);
    resize(900, 560);

    // Shown over the grid while a day is being corrected.
    paguarde = new QLabel(QStringLiteral("AGUARDE... "), this);
    paguarde->setObjectName(QStringLiteral("paguarde"));
    paguarde->setAlignment(Qt::AlignCenter);
    paguarde->setFrameShape(QFrame::Box);
    paguarde->setStyleSheet(QStringLiteral("background-color: #FFFFE1; font-weight: bold;"));
    paguarde->resize(220, 60);
    paguarde->setVisible(false);

    EscolheEntidade = [](QWidget* pai, QString& empresa, QString& nome) {
        TFrmPesquisaEmpresa p(pai);
        if (p.exec() != QDialog::Accepted)
            return false;
        empresa = p.cdsLocEmpresa.FieldByName(QStringLiteral("EMPRESA")).AsString();
        nome = p.cdsLocEmpresa.FieldByName(QStringLiteral("NOME")).AsString();
        return true;
    };
    MostraLogImp = [](QWidget* pai, const QString& origem) {
        TfrmLogImp v(pai);
        v._Origem = origem;
        v.exec();
    };

    for (QWidget* w :
         {static_cast<QWidget*>(DataIni), static_cast<QWidget*>(DataFim), static_cast<QWidget*>(editempresa)})
        w->installEventFilter(this);
    connect(BtnAnalisar, &QPushButton::clicked, this, &TFrmBoletAnalise::BtnAnalisarClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmBoletAnalise::BitBtn1Click);
    connect(btnconsultaPre, &QToolButton::clicked, this, &TFrmBoletAnalise::btnconsultaPreClick);
    connect(btnLogImp, &QToolButton::clicked, this, &TFrmBoletAnalise::btnLogImpClick);
    connect(editempresa, &QLineEdit::textChanged, this, &TFrmBoletAnalise::editempresaChange);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TFrmBoletAnalise::DBGrid1DblClick);
    FormCreate();
}

TFrmBoletAnalise::~TFrmBoletAnalise()
{
    FormDestroy();
}

void TFrmBoletAnalise::FormCreate()
{
    if (!_DmBoletAnalise)
        _DmBoletAnalise = std::make_unique<TDmBoletAnalise>();
    // The grid shows the day list from the start; empty until the first run.
    m_dias = new TDataSetModel(&_DmBoletAnalise->Query1, this);
    DBGrid1->setModel(new TFrmBoletAnalise_::Grade(m_dias, this));
    if (!_DmBoletAnalise->Query1.Active() && _DmBoletAnalise->Query1.Connection())
        _DmBoletAnalise->Query1.Open();
}

void TFrmBoletAnalise::FormDestroy()
{
    if (DBGrid1)
        DBGrid1->setModel(nullptr);
    if (m_dias)
        m_dias->setDataSet(nullptr);
    _DmBoletAnalise.reset();
}

void TFrmBoletAnalise::BtnAnalisarClick()
{
    houve_erro = false;
    if (!_DmBoletAnalise) {
        _DmBoletAnalise = std::make_unique<TDmBoletAnalise>();
        m_dias->setDataSet(&_DmBoletAnalise->Query1);
    }
    const bool falhou = _DmBoletAnalise->Analisar(DataIni->text(), DataFim->text(), editempresa->text());
    DBGrid1->viewport()->update();
    houve_erro = falhou;
}

void TFrmBoletAnalise::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFrmBoletAnalise::FormShow()
{
    setWindowTitle(QStringLiteral("Diário Razão (") + Versao_Sistema() + QLatin1Char(')'));
    if (Data_Vazia(DataIni->text())) {
        const QDate hoje = QDate::currentDate();
        const QString mesAno = hoje.toString(QStringLiteral("MM/yyyy"));
        DataIni->setText(QStringLiteral("01/") + mesAno);
        DataFim->setText(QStringLiteral("%1/").arg(Ultimo_Dia_Mes(hoje.month(), hoje.year()), 2, 10, QLatin1Char('0'))
                         + mesAno);
        DataIni->setFocus();
    }
}

bool TFrmBoletAnalise::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::FocusOut)
        return TForm::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        // Leaving the edit, not the window losing the focus to another one.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
        if (watched == editempresa && motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            editempresaExit();
        return TForm::eventFilter(watched, event);
    }
    const int tecla = static_cast<QKeyEvent*>(event)->key();
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    if (tecla == Qt::Key_Up) {
        focusPreviousChild();
        return true;
    }
    if (watched == DataIni && (enter || tecla == Qt::Key_Down)) {
        focusNextChild();
        return true;
    }
    if (watched == DataFim && (enter || tecla == Qt::Key_Down)) {
        focusNextChild();
        BtnAnalisar->click();
        return true;
    }
    if (watched == editempresa && tecla == Qt::Key_Down) {
        focusNextChild();
        return true;
    }
    if (watched == editempresa && enter) {
        BtnAnalisar->click();
        return true;
    }
    return TForm::eventFilter(watched, event);
}

void TFrmBoletAnalise::btnconsultaPreClick()
{
    QString empresa, nome;
    if (EscolheEntidade && EscolheEntidade(this, empresa, nome)) {
        editempresa->setText(empresa);
        LABELEMPRESA->setText(nome);
    }
    if (editempresa->isEnabled())
        editempresa->setFocus();
}

void TFrmBoletAnalise::editempresaExit()
{
    if (editempresa->text().trimmed().isEmpty()) {
        LABELEMPRESA->clear();
        return;
    }
    // The typed code only ever reaches the statement as its value.
    std::optional<qint64> codigo;
    try {
        codigo = TDmBoletAnalise::Codigo_Entidade(editempresa->text());
    } catch (const Exception&) {
    }
    QString nome;
    bool achou = false;
    if (codigo && DM) {
        TFDQuery& q = DM->QrAtualiza;
        q.Close();
        q.setSQL(QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"));
        q.ParamByName(QStringLiteral("EMPRESA")).setValue(Variant(*codigo));
        q.Open();
        achou = !q.IsEmpty();
        if (achou)
            nome = q.FieldByName(QStringLiteral("NOME")).AsString();
        q.Close();
    }
    if (achou) {
        LABELEMPRESA->setText(nome);
    } else {
        LABELEMPRESA->clear();
        btnconsultaPre->click();
    }
}

void TFrmBoletAnalise::editempresaChange()
{
    btnanalise_pgto->setVisible(!editempresa->text().isEmpty());
}

void TFrmBoletAnalise::BitBtn1Click()
{
    _DmBoletAnalise->Query1.Close();
    BtnAnalisarClick();
    // A refused period prints nothing: the report would name one period and
    // list another.
    if (Data_Vazia(DataIni->text()) || Data_Vazia(DataFim->text()))
        return;
    _DmBoletAnalise->bBtnImprimir_Click();
}

void TFrmBoletAnalise::DBGrid1DblClick()
{
    TFDQuery& dias = _DmBoletAnalise->Query1;
    const QModelIndex atual = DBGrid1->currentIndex();
    if (!dias.Active() || dias.IsEmpty() || !atual.isValid())
        return;
    dias.setRecNo(atual.row() + 1);
    if (dias.FieldByName(QStringLiteral("diferente")).AsString().trimmed().isEmpty())
        return;
    const QDate dia = dias.FieldByName(QStringLiteral("DATA")).AsDate();
    const Decimal pago = dias.FieldByName(QStringLiteral("Pago")).AsCurrency();
    const Decimal debit = dias.FieldByName(QStringLiteral("debit")).AsCurrency();

    paguarde->move((width() - paguarde->width()) / 2, (height() - paguarde->height()) / 2);
    paguarde->raise();
    paguarde->setVisible(true);
    repaint();
    struct Esconde {
        QWidget* w;
        ~Esconde() { w->setVisible(false); }
    } esconde{paguarde};
    if (!_DmBoletAnalise->Corrige_Dia(dia, pago, debit, editempresa->text().isEmpty()))
        return;
    BtnAnalisarClick();
    // Back on the corrected day.
    if (dias.Active() && dias.Locate(QStringLiteral("DATA"), Variant(dia)))
        DBGrid1->setCurrentIndex(DBGrid1->model()->index(dias.RecNo() - 1, 0));
}

void TFrmBoletAnalise::btnLogImpClick()
{
    if (MostraLogImp)
        MostraLogImp(this, objectName());
}
