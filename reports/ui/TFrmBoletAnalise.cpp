#include "reports/ui/TFrmBoletAnalise.h"

#include "controls/TEvDateEdit.h"
#include "platform/dataset/TDataSetModel.h"
#include "platform/dataset/TField.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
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

    auto* periodo = new QGroupBox(this);
    auto* pl = new QHBoxLayout(periodo);
    pl->addWidget(new QLabel(QStringLiteral("De"), periodo));
    DataIni = new TEvDateEdit(periodo);
    DataIni->setObjectName(QStringLiteral("DataIni"));
    pl->addWidget(DataIni);
    pl->addWidget(new QLabel(QStringLiteral("Até"), periodo));
    DataFim = new TEvDateEdit(periodo);
    DataFim->setObjectName(QStringLiteral("DataFim"));
    pl->addWidget(DataFim);

    auto* entidade = new QGroupBox(QStringLiteral("Entidade (Opcional):"), this);
    auto* el = new QHBoxLayout(entidade);
    editempresa = new QLineEdit(entidade);
    editempresa->setObjectName(QStringLiteral("editempresa"));
    el->addWidget(editempresa);

    BtnAnalisar = new QPushButton(QStringLiteral("&Analisar"), this);
    BtnAnalisar->setObjectName(QStringLiteral("BtnAnalisar"));

    auto* topo = new QHBoxLayout;
    topo->addWidget(periodo);
    topo->addWidget(entidade, 1);
    topo->addWidget(BtnAnalisar, 0, Qt::AlignBottom);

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
    layout->addLayout(topo);
    layout->addLayout(faixa);
    layout->addWidget(DBGrid1, 1);
    resize(860, 520);

    connect(BtnAnalisar, &QPushButton::clicked, this, &TFrmBoletAnalise::BtnAnalisarClick);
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
