#include "controls/ui/TFrmDateEdCal.h"

#include "controls/ui/TEvButtonEdit.h"
#include "controls/ui/TEvDateEdit.h"
#include "controls/TEvDateRules.h"
#include "platform/text/Format.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>

namespace TFrmDateEdCal_ {

constexpr int kLargura = 179;
constexpr int kAltura = 131;

// Day cells: the active date as the caption, days of other months in grey.
class Celulas : public QStyledItemDelegate {
public:
    explicit Celulas(const TFrmDateEdCal* cal) : QStyledItemDelegate(const_cast<TFrmDateEdCal*>(cal)), m_cal(cal) {}

    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override
    {
        const bool selecionada = opt.state & QStyle::State_Selected;
        const QPalette& pal = opt.palette;
        QColor fundo = selecionada ? pal.color(QPalette::Active, QPalette::Highlight) : pal.color(QPalette::Base);
        QColor texto = selecionada ? pal.color(QPalette::Active, QPalette::HighlightedText) : pal.color(QPalette::Text);
        const QDate d = index.data(Qt::UserRole).toDate();
        if (d.isValid() && d.month() != m_cal->ActiveDate().month())
            texto = pal.color(QPalette::Disabled, QPalette::Text);
        p->fillRect(opt.rect, fundo);
        p->setPen(texto);
        p->drawText(opt.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    }

private:
    const TFrmDateEdCal* m_cal;
};

QToolButton* botao(QWidget* pai, const QString& nome, const QString& texto, const QRect& r)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(texto);
    b->setGeometry(r);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    return b;
}

} // namespace TFrmDateEdCal_

TFrmDateEdCal* TFrmDateEdCal::Instance()
{
    // Owned by the application: lives until the program ends.
    static QPointer<TFrmDateEdCal> unica;
    if (!unica)
        unica = new TFrmDateEdCal;
    return unica;
}

TFrmDateEdCal::TFrmDateEdCal(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmDateEdCal"));
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);
    setFixedSize(TFrmDateEdCal_::kLargura, TFrmDateEdCal_::kAltura);

    PanBack = new QFrame(this);
    PanBack->setObjectName(QStringLiteral("PanBack"));
    PanBack->setFrameShape(QFrame::Box);
    PanBack->setLineWidth(1);
    PanBack->setGeometry(0, 0, TFrmDateEdCal_::kLargura, TFrmDateEdCal_::kAltura);

    PanMonth = new QLabel(QStringLiteral("Janeiro/2000"), PanBack);
    PanMonth->setObjectName(QStringLiteral("PanMonth"));
    PanMonth->setAlignment(Qt::AlignCenter);
    PanMonth->setAutoFillBackground(true);
    PanMonth->setGeometry(1, 1, TFrmDateEdCal_::kLargura - 2, 16);
    PanMonth->installEventFilter(this);

    UpDownMonth = new QWidget(PanMonth);
    UpDownMonth->setObjectName(QStringLiteral("UpDownMonth"));
    UpDownMonth->setGeometry(2, 1, 30, 13);
    auto* anterior = TFrmDateEdCal_::botao(UpDownMonth, QStringLiteral("Anterior"), QStringLiteral("<"), QRect(0, 0, 15, 13));
    auto* proximo = TFrmDateEdCal_::botao(UpDownMonth, QStringLiteral("Proximo"), QStringLiteral(">"), QRect(15, 0, 15, 13));
    connect(anterior, &QToolButton::clicked, this, [this] { StepMonth(-1, QApplication::keyboardModifiers()); });
    connect(proximo, &QToolButton::clicked, this, [this] { StepMonth(+1, QApplication::keyboardModifiers()); });

    BtnClose = TFrmDateEdCal_::botao(PanMonth, QStringLiteral("BtnClose"), QStringLiteral("×"), QRect(TFrmDateEdCal_::kLargura - 2 - 17, 1, 15, 13));
    connect(BtnClose, &QToolButton::clicked, this, &QDialog::reject);

    StrGrid = new QTableWidget(6, 7, PanBack);
    StrGrid->setObjectName(QStringLiteral("StrGrid"));
    StrGrid->setGeometry(2, 18, 7 * 25, 7 * 15);
    StrGrid->verticalHeader()->hide();
    StrGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StrGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StrGrid->horizontalHeader()->setDefaultSectionSize(25);
    StrGrid->horizontalHeader()->setMinimumSectionSize(1);
    StrGrid->horizontalHeader()->setFixedHeight(15);
    StrGrid->horizontalHeader()->setHighlightSections(false);
    StrGrid->verticalHeader()->setMinimumSectionSize(1);
    StrGrid->verticalHeader()->setDefaultSectionSize(15);
    StrGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StrGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StrGrid->setShowGrid(false);
    StrGrid->setFrameShape(QFrame::NoFrame);
    StrGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StrGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    StrGrid->setItemDelegate(new TFrmDateEdCal_::Celulas(this));
    // Sunday first.
    for (int c = 0; c < 7; ++c) {
        const int diaSemana = c == 0 ? 7 : c;
        StrGrid->setHorizontalHeaderItem(c, new QTableWidgetItem(Regional::ShortDayName(diaSemana)));
    }
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c)
            StrGrid->setItem(r, c, new QTableWidgetItem);
    StrGrid->installEventFilter(this);
    StrGrid->viewport()->installEventFilter(this);
    // A click or the arrow keys move the current cell; the click on the
    // current cell (the active date) changes nothing.
    connect(StrGrid, &QTableWidget::currentCellChanged, this, [this](int r, int c) {
        if (r >= 0 && c >= 0)
            cellClicked(r, c);
    });
    connect(StrGrid, &QTableWidget::cellDoubleClicked, this, [this] { ChooseDate(); });

    m_activeDate = TEvDateRules::Today();
    RefreshCalendar();
}

void TFrmDateEdCal::Open(TEvDateEdit* owner)
{
    m_owner = owner;
    const double v = owner->DateValue();
    setActiveDate(v == EmptyDate ? TEvDateRules::Today() : ValueToDate(v));
    TEvEdit::PlacePopup(this, owner, TFrmDateEdCal_::kLargura, TFrmDateEdCal_::kAltura);
    StrGrid->setFocus();
    exec();
}

void TFrmDateEdCal::setActiveDate(const QDate& date)
{
    if (!date.isValid())
        return;
    m_activeDate = date;
    RefreshCalendar();
}

QDate TFrmDateEdCal::CellDate(int row, int column) const
{
    const QTableWidgetItem* it = StrGrid->item(row, column);
    return it ? it->data(Qt::UserRole).toDate() : QDate();
}

QString TFrmDateEdCal::Caption() const
{
    return PanMonth->text();
}

void TFrmDateEdCal::RefreshCalendar()
{
    const QDate primeiro(m_activeDate.year(), m_activeDate.month(), 1);
    const int diaSemana = primeiro.dayOfWeek() % 7; // Sunday 0
    const QDate inicio = primeiro.addDays(-diaSemana);
    for (int i = 0; i < 42; ++i) {
        const QDate d = inicio.addDays(i);
        QTableWidgetItem* it = StrGrid->item(i / 7, i % 7);
        it->setText(QString::number(d.day()));
        it->setData(Qt::UserRole, d);
    }
    QString titulo = Regional::FormatDateTime(QStringLiteral("mmmm/yyyy"), m_activeDate);
    if (!titulo.isEmpty() && titulo.at(0) >= QLatin1Char('a') && titulo.at(0) <= QLatin1Char('z'))
        titulo[0] = titulo.at(0).toUpper();
    PanMonth->setText(titulo);
    const int pos = int(inicio.daysTo(m_activeDate));
    m_changingCel = true;
    StrGrid->setCurrentCell(pos / 7, pos % 7);
    m_changingCel = false;
    StrGrid->viewport()->update();
}

void TFrmDateEdCal::cellClicked(int row, int column)
{
    if (m_changingCel)
        return;
    const QDate d = CellDate(row, column);
    if (!d.isValid() || d == m_activeDate)
        return;
    const bool outroMes = d.month() != m_activeDate.month() || d.year() != m_activeDate.year();
    m_activeDate = d;
    if (outroMes)
        RefreshCalendar();
    else
        StrGrid->viewport()->update();
}

void TFrmDateEdCal::StepMonth(int step, Qt::KeyboardModifiers modifiers)
{
    setActiveDate(TEvDateRules::StepCalendarDate(m_activeDate, step, modifiers & Qt::ShiftModifier,
                                                 modifiers & Qt::ControlModifier));
}

void TFrmDateEdCal::ChooseDate()
{
    const QDate d = m_activeDate;
    HandDate(d);
    accept();
}

void TFrmDateEdCal::HandDate(const QDate& date)
{
    if (!m_owner)
        return;
    m_owner->setDateValue(DateToValue(date));
    m_owner->setFocus(Qt::OtherFocusReason);
    m_owner->selectAll();
}

bool TFrmDateEdCal::AutoHide() const
{
    return m_owner && m_owner->AutoHideCalendar();
}

bool TFrmDateEdCal::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        QPalette p = PanMonth->palette();
        p.setColor(QPalette::Window, QColor(43, 68, 83));
        p.setColor(QPalette::WindowText, Qt::white);
        PanMonth->setPalette(p);
    } else if (event->type() == QEvent::WindowDeactivate) {
        QPalette p = PanMonth->palette();
        p.setColor(QPalette::Window, QColor(191, 205, 219));
        p.setColor(QPalette::WindowText, QColor(67, 78, 84));
        PanMonth->setPalette(p);
        if (isVisible() && AutoHide())
            reject();
    }
    return QDialog::event(event);
}

bool TFrmDateEdCal::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == StrGrid && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            ChooseDate();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        return false;
    }
    if (watched == PanMonth || watched == StrGrid->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_last = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        } else if (event->type() == QEvent::MouseMove) {
            auto* m = static_cast<QMouseEvent*>(event);
            if (m->buttons() & Qt::LeftButton) {
                const QPoint agora = m->globalPosition().toPoint();
                move(pos() + agora - m_last);
                m_last = agora;
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmDateEdCal::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ChooseDate();
        return;
    }
    QDialog::keyPressEvent(event);
}
