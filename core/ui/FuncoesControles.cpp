#include "core/ui/FuncoesControles.h"

#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TFDQuery.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

namespace FuncoesControles_ {

enum class Tipo {
    Outro,      // not an input: its children are examined
    Ignorado,   // a whole control none of the routines touches
    Edit,
    MaskEdit,
    Combo,
    Memo,
    Check,
    RadioGroup,
    BitBtn,
    SpeedBtn,
    Grid,
    DateTimePicker,
    Spin,
    EvDate,
    EvNum,
    Navigator,
};

const QColor kCinzaDesabilitado(0xE8, 0xE8, 0xE8);
const QColor kFundoGrade(0xEF, 0xEF, 0xE6);

QColor corJanela() { return QApplication::palette().color(QPalette::Base); }
QColor corBotao() { return QApplication::palette().color(QPalette::Button); }

bool ehRadioGroup(const QWidget* w)
{
    if (!qobject_cast<const QGroupBox*>(w))
        return false;
    bool algum = false;
    for (const QObject* o : w->children()) {
        const auto* filho = qobject_cast<const QWidget*>(o);
        if (!filho)
            continue;
        if (!qobject_cast<const QRadioButton*>(filho))
            return false;
        algum = true;
    }
    return algum;
}

bool ehContainer(const QWidget* w)
{
    const char* classe = w->metaObject()->className();
    if (qstrcmp(classe, "QGroupBox") == 0)
        return !ehRadioGroup(w);
    return qstrcmp(classe, "QFrame") == 0 || qstrcmp(classe, "QWidget") == 0;
}

Tipo tipoDe(const QWidget* w)
{
    const char* classe = w->metaObject()->className();
    if (qstrcmp(classe, "TEvDateEdit") == 0 || qstrcmp(classe, "TEvDBDateEdit") == 0)
        return Tipo::EvDate;
    if (qstrcmp(classe, "TEvNumEdit") == 0 || qstrcmp(classe, "TEvDBNumEdit") == 0)
        return Tipo::EvNum;
    if (w->property("navigator").toBool())
        return Tipo::Navigator;
    if (qobject_cast<const QTableView*>(w))
        return Tipo::Grid;
    if (qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTabBar*>(w)
        || qobject_cast<const QCalendarWidget*>(w))
        return Tipo::Ignorado;
    if (qobject_cast<const QComboBox*>(w))
        return Tipo::Combo;
    if (qobject_cast<const QDateTimeEdit*>(w))
        return Tipo::DateTimePicker;
    if (qobject_cast<const QSpinBox*>(w))
        return Tipo::Spin;
    if (qobject_cast<const QAbstractSpinBox*>(w))
        return Tipo::Ignorado;
    if (qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w))
        return Tipo::Memo;
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->inputMask().isEmpty() ? Tipo::Edit : Tipo::MaskEdit;
    if (qobject_cast<const QCheckBox*>(w))
        return Tipo::Check;
    if (qobject_cast<const QRadioButton*>(w))
        return Tipo::Ignorado;
    if (qobject_cast<const QPushButton*>(w))
        return Tipo::BitBtn;
    if (qobject_cast<const QToolButton*>(w))
        return Tipo::SpeedBtn;
    if (ehRadioGroup(w))
        return Tipo::RadioGroup;
    return Tipo::Outro;
}

bool ehDB(const QWidget* w)
{
    return w->property("dataField").isValid() || qstrncmp(w->metaObject()->className(), "TEvDB", 5) == 0;
}

int tag(const QWidget* w) { return w->property("tag").toInt(); }

void pinta(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

void entrada(QWidget* w, bool habilita)
{
    w->setEnabled(habilita);
    pinta(w, habilita ? corJanela() : kCinzaDesabilitado);
}

void limpa(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->clear();
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->clear();
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->clear();
}

bool ehOkCancel(const QWidget* w)
{
    const QString nome = w->objectName().toUpper();
    return nome == QLatin1String("BTNOK") || nome == QLatin1String("BTNCANCEL");
}

// One control of a registration window; `edita` is the edit state.
void estado(QWidget* w, Tipo tipo, bool edita)
{
    const bool db = ehDB(w);
    switch (tipo) {
    case Tipo::DateTimePicker:
        entrada(w, edita);
        break;
    case Tipo::Edit:
    case Tipo::MaskEdit:
        entrada(w, edita);
        if (!db && tipo == Tipo::MaskEdit)
            limpa(w);
        break;
    case Tipo::Combo:
        entrada(w, edita);
        if (!db && !edita)
            static_cast<QComboBox*>(w)->setCurrentIndex(-1);
        break;
    case Tipo::Memo:
        if (!db && tag(w) == 99)
            break;
        entrada(w, edita);
        if (!db)
            limpa(w);
        break;
    case Tipo::EvDate:
    case Tipo::EvNum:
    case Tipo::Spin:
        if (db)
            entrada(w, edita);
        break;
    case Tipo::RadioGroup:
        if (db)
            w->setEnabled(edita);
        break;
    case Tipo::Check:
    case Tipo::SpeedBtn:
        w->setEnabled(edita);
        break;
    case Tipo::Navigator:
        w->setEnabled((tag(w) == 2) == edita);
        break;
    case Tipo::Grid: {
        const int t = tag(w);
        if (edita) {
            if (t == 77)
                break;
            w->setEnabled(t == 2);
            pinta(w, t == 2 || t == 55 ? kFundoGrade : corBotao());
        } else {
            w->setEnabled(t != 2);
            pinta(w, t == 2 || t == 55 ? corBotao() : kFundoGrade);
        }
        break;
    }
    case Tipo::BitBtn:
        // OK and Cancel work in the edit state, the other buttons outside it;
        // tag 2 turns a button the other way round.
        w->setEnabled((ehOkCancel(w) == edita) != (tag(w) == 2));
        break;
    case Tipo::Outro:
    case Tipo::Ignorado:
        break;
    }
}

void percorre(QWidget* pai, bool edita)
{
    for (QObject* o : pai->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow())
            continue;
        const Tipo tipo = tipoDe(w);
        if (tipo == Tipo::Outro)
            percorre(w, edita);
        else
            estado(w, tipo, edita);
    }
}

void controles(QWidget* container, bool habilita)
{
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w)
            continue;
        if (ehContainer(w)) {
            controles(w, habilita);
            continue;
        }
        switch (tipoDe(w)) {
        case Tipo::Edit:
        case Tipo::MaskEdit:
        case Tipo::Combo:
        case Tipo::EvDate:
        case Tipo::Memo:
        case Tipo::EvNum:
            entrada(w, habilita);
            break;
        case Tipo::Spin:
            if (ehDB(w))
                entrada(w, habilita);
            break;
        case Tipo::BitBtn:
        case Tipo::SpeedBtn:
        case Tipo::RadioGroup:
        case Tipo::Check:
            w->setEnabled(habilita);
            break;
        default:
            break;
        }
    }
}

bool mesmoNome(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Leaves only `nome` (and, when given, `par`) as index definitions.
void recriaIndices(TDataSet& ds, const QString& campos, const QString& nome, bool desc, const QString& par = {},
                   bool parDesc = false)
{
    ds.setIndexName(QString());
    ds.IndexDefs().Clear();
    ds.AddIndex(nome, campos, desc ? TIndexOptions(TIndexOption::ixDescending) : TIndexOptions());
    if (!par.isEmpty())
        ds.AddIndex(par, campos, parDesc ? TIndexOptions(TIndexOption::ixDescending) : TIndexOptions());
}

} // namespace FuncoesControles_

void Desabilita_Campos(QWidget* Form)
{
    if (Form)
        FuncoesControles_::percorre(Form, false);
}

void Habilita_Campos(QWidget* Form)
{
    if (Form)
        FuncoesControles_::percorre(Form, true);
}

void Habilita_Controles(QWidget* Container, bool Habilita)
{
    if (Container && FuncoesControles_::ehContainer(Container))
        FuncoesControles_::controles(Container, Habilita);
}

void Titulos_Inteiros(QTableView* Grade)
{
    QHeaderView* h = Grade->horizontalHeader();
    const int marca = h->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, h)
                      + h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i) || h->sectionResizeMode(i) != QHeaderView::Interactive)
            continue;
        const bool marcada = h->isSortIndicatorShown() && h->sortIndicatorSection() == i;
        const int titulo = h->sectionSizeHint(i) + (marcada ? 0 : marca);
        if (h->sectionSize(i) < titulo)
            h->resizeSection(i, titulo);
    }
}

void Ordena_Grid(QObject*, TDataSet* DataSource, const QString& Campo)
{
    auto* cds = dynamic_cast<TClientDataSet*>(DataSource);
    if (!cds || !cds->Active())
        return;
    cds->FieldByName(Campo); // an unknown field raises before any index is dropped
    const QString asc = QStringLiteral("idx") + Campo + QStringLiteral("Asc");
    const QString dec = QStringLiteral("idx") + Campo + QStringLiteral("Dec");
    auto criaPar = [&] {
        FuncoesControles_::recriaIndices(*cds, Campo, asc, false, dec, true);
        cds->setIndexName(asc);
    };
    const TIndexDefs& defs = cds->IndexDefs();
    if (defs.Count() == 0) {
        const bool jaOrdenado = FuncoesControles_::mesmoNome(cds->IndexFieldNames(), Campo);
        criaPar();
        if (jaOrdenado)
            cds->setIndexName(dec);
    } else {
        const TIndexDef* atual = defs.Find(cds->IndexName());
        if (!atual || !FuncoesControles_::mesmoNome(atual->Fields(), Campo) || !defs.Find(asc) || !defs.Find(dec))
            criaPar();
        else
            cds->setIndexName(FuncoesControles_::mesmoNome(atual->Name(), dec) ? asc : dec);
    }
    cds->First();
}

void Ordena_CDS(TClientDataSet* CDS, const QString& Campos)
{
    if (!CDS || !CDS->Active() || CDS->IsEmpty())
        return;
    const QString asc = Campos + QStringLiteral("_index_asc");
    const QString desc = Campos + QStringLiteral("_index_desc");
    const TIndexDefs& defs = CDS->IndexDefs();
    if (!defs.Find(asc) || !defs.Find(desc)) {
        FuncoesControles_::recriaIndices(*CDS, Campos, asc, false, desc, true);
        CDS->setIndexName(asc);
    } else {
        CDS->setIndexName(FuncoesControles_::mesmoNome(CDS->IndexName(), asc) ? desc : asc);
    }
    CDS->First();
}

void Ordena_DataSet(TDataSet* DataSet, const QString& Campos)
{
    if (!DataSet)
        return;
    const QString asc = Campos + QStringLiteral("_index_asc");
    const QString desc = Campos + QStringLiteral("_index_desc");
    const bool paraDesc = DataSet->IndexDefs().Find(asc) && FuncoesControles_::mesmoNome(DataSet->IndexName(), asc);
    const QString nome = paraDesc ? desc : asc;
    if (dynamic_cast<TFDQuery*>(DataSet)) {
        if (!DataSet->IndexDefs().Find(nome))
            DataSet->AddIndex(nome, Campos, paraDesc ? TIndexOptions(TIndexOption::ixDescending) : TIndexOptions());
        DataSet->setIndexName(nome);
    } else if (dynamic_cast<TClientDataSet*>(DataSet)) {
        FuncoesControles_::recriaIndices(*DataSet, Campos, nome, paraDesc);
        DataSet->setIndexName(nome);
    }
}
