#include "controls/ui/TEvButtonEdit.h"

#include "controls/TFieldDataLink.h"
#include "platform/base/Exception.h"
#include "platform/ui/IDialogService.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionFrame>

namespace TEvButtonEdit_ {

// While an edit takes the focus back, the focus moves this causes are no
// exits of the user.
bool g_retomando = false;

void moldura(QPainter& p, const QRect& r, const QColor& claro, const QColor& escuro)
{
    p.setPen(claro);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(escuro);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

QPixmap glifo(const std::function<void(QPainter&, const QColor&, const QColor&)>& desenha)
{
    QPixmap pm(26, 13);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    desenha(p, QColor(0, 0, 0), QColor(0, 0, 128));
    p.translate(13, 0);
    desenha(p, QColor(128, 128, 128), QColor(160, 160, 160));
    return pm;
}

} // namespace TEvButtonEdit_

TEvEditButton::TEvEditButton(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

void TEvEditButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    if (isDown())
        return;
    QPainter p(this);
    const QPalette& pal = palette();
    QRect r = rect().adjusted(0, 0, -1, -1);
    TEvButtonEdit_::moldura(p, r, pal.color(QPalette::Button), pal.color(QPalette::Shadow));
    TEvButtonEdit_::moldura(p, r.adjusted(1, 1, -1, -1), pal.color(QPalette::Light), pal.color(QPalette::Dark));
}

namespace TEvEdit {

int GlyphImageCount(const QSize& size)
{
    if (size.height() <= 0 || size.width() % size.height() != 0)
        return 1;
    const int n = size.width() / size.height();
    return n >= 1 && n <= 4 ? n : 1;
}

QIcon GlyphIcon(const QPixmap& glyph)
{
    QIcon icon;
    if (glyph.isNull())
        return icon;
    const int n = GlyphImageCount(glyph.size());
    const int w = glyph.width() / n;
    icon.addPixmap(glyph.copy(0, 0, w, glyph.height()), QIcon::Normal);
    if (n >= 2)
        icon.addPixmap(glyph.copy(w, 0, w, glyph.height()), QIcon::Disabled);
    return icon;
}

QPixmap CalendarGlyph()
{
    return TEvButtonEdit_::glifo([](QPainter& p, const QColor& traco, const QColor& topo) {
        p.setPen(traco);
        p.drawRect(1, 2, 10, 9);
        p.fillRect(2, 3, 9, 2, topo);
        for (int x = 3; x <= 9; x += 3)
            for (int y = 6; y <= 9; y += 3)
                p.drawPoint(x, y);
    });
}

QPixmap CalculatorGlyph()
{
    return TEvButtonEdit_::glifo([](QPainter& p, const QColor& traco, const QColor& visor) {
        p.setPen(traco);
        p.drawRect(2, 1, 8, 11);
        p.fillRect(3, 2, 7, 3, visor);
        for (int x = 4; x <= 8; x += 2)
            for (int y = 6; y <= 10; y += 2)
                p.drawPoint(x, y);
    });
}

QPoint PopupPosition(const QPoint& origin, const QSize& edit, const QSize& form, const QSize& desktop,
                     int thresholdWidth, int thresholdHeight)
{
    int left = origin.x() - 2;
    if (origin.x() + thresholdWidth > desktop.width())
        left = origin.x() + edit.width() - form.width() - 2;
    int top = origin.y() + edit.height() - 3;
    if (origin.y() + thresholdHeight > desktop.height())
        top = origin.y() - form.height() - 2;
    return {left, top};
}

void PlacePopup(QWidget* popup, const QWidget* edit, int thresholdWidth, int thresholdHeight)
{
    const QScreen* tela = edit->screen() ? edit->screen() : QGuiApplication::primaryScreen();
    const QSize desktop = tela ? tela->geometry().size() : QSize(1 << 20, 1 << 20);
    popup->move(PopupPosition(edit->mapToGlobal(QPoint(0, 0)), edit->size(), popup->size(), desktop,
                              thresholdWidth, thresholdHeight));
}

} // namespace TEvEdit

TEvButtonEdit::TEvButtonEdit(TEvEditButton* button, const QPixmap& defaultGlyph, QWidget* parent)
    : QLineEdit(parent), m_button(button), m_winBack(new QWidget(this)), m_defaultGlyph(defaultGlyph),
      m_glyph(defaultGlyph)
{
    m_winBack->setObjectName(QStringLiteral("FWinBack"));
    m_button->setParent(m_winBack);
    m_button->setIcon(TEvEdit::GlyphIcon(m_glyph));
    m_button->setIconSize(QSize(13, 13));
    connect(m_button, &QToolButton::clicked, this, [this] { BtnClick(); });
    layoutButton();
}

void TEvButtonEdit::setShowButton(bool v)
{
    if (v == m_showButton)
        return;
    m_showButton = v;
    layoutButton();
    update();
}

bool TEvButtonEdit::EnabledBtn() const
{
    return m_button->isEnabled();
}

void TEvButtonEdit::setEnabledBtn(bool v)
{
    m_button->setEnabled(v);
    update();
}

void TEvButtonEdit::setHintBtn(const QString& v)
{
    m_hintBtn = v;
    m_button->setToolTip(v);
}

void TEvButtonEdit::setGlyph(const QPixmap& glyph)
{
    m_glyph = glyph.isNull() ? m_defaultGlyph : glyph;
    m_button->setIcon(TEvEdit::GlyphIcon(m_glyph));
    update();
}

void TEvButtonEdit::BtnClick()
{
    if (OnBtnClick)
        OnBtnClick(this);
    else
        ShowPopup();
}

QColor TEvButtonEdit::DisabledTextColor() const
{
    return palette().color(QPalette::Disabled, QPalette::Text);
}

bool TEvButtonEdit::HandleCommonKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Left to the window: its default and cancel buttons.
        event->ignore();
        return true;
    default: break;
    }
    const QString t = event->text();
    if ((t == QLatin1String("C") || t == QLatin1String("c")) && m_button->isEnabled()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        BtnClick();
        return true;
    }
    return false;
}

bool TEvButtonEdit::TakeEntry()
{
    const bool primeira = !m_inside;
    m_inside = true;
    return primeira;
}

bool TEvButtonEdit::TakeExit(QFocusEvent* event)
{
    const Qt::FocusReason motivo = event->reason();
    if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason || motivo == Qt::MenuBarFocusReason)
        return false;
    if (!m_inside || TEvButtonEdit_::g_retomando)
        return false;
    m_inside = false;
    return true;
}

void TEvButtonEdit::RefuseExit()
{
    struct Retomando {
        Retomando() { TEvButtonEdit_::g_retomando = true; }
        ~Retomando() { TEvButtonEdit_::g_retomando = false; }
    } marca;
    m_inside = true;
    selectAll();
    setFocus(Qt::OtherFocusReason);
}

void TEvButtonEdit::NotifyExit()
{
    if (OnExit)
        OnExit(this);
}

bool TEvButtonEdit::EditRecord(TFieldDataLink& link)
{
    try {
        return link.Edit();
    } catch (const EAbort&) {
        return false;
    } catch (const Exception& e) {
        DialogService().MessageDlg(e.Message(), mtError, {mbOK}, std::nullopt, this);
        return false;
    }
}

void TEvButtonEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    layoutButton();
}

void TEvButtonEdit::layoutButton()
{
    const QRect c = contentsRect();
    const int h = c.height();
    if (m_showButton) {
        m_winBack->setGeometry(c.x() + c.width() - h - 1, c.y(), h, h + 1);
        m_button->setGeometry(1, 0, h, h);
        m_winBack->show();
        // Typed text never runs under the button.
        setTextMargins(0, 0, h + 2, 0);
    } else {
        m_winBack->setGeometry(0, 0, 0, 0);
        m_button->setGeometry(0, 0, 0, 0);
        m_winBack->hide();
        setTextMargins(0, 0, 0, 0);
    }
}

void TEvButtonEdit::paintEvent(QPaintEvent* event)
{
    if (hasFocus() || echoMode() != QLineEdit::Normal) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
    const QMargins m = textMargins();
    r = r.marginsRemoved(m).adjusted(2, 0, -2, 0);
    p.setPen(isEnabled() ? palette().color(QPalette::Text) : DisabledTextColor());
    p.setFont(font());
    p.drawText(r, int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, PaintedText());
}

void TEvButtonEdit::mousePressEvent(QMouseEvent* event)
{
    const bool tinha = hasFocus();
    QLineEdit::mousePressEvent(event);
    if (!tinha && hasFocus())
        selectAll();
}

void TEvButtonEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange)
        update();
}

bool TEvButtonEdit::UpdateRecordOnExit(TFieldDataLink& link)
{
    try {
        link.UpdateRecord();
        return true;
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        // The record could not take the value: the user is told and stays.
        DialogService().MessageDlg(e.Message(), mtError, {mbOK}, std::nullopt, this);
    }
    RefuseExit();
    return false;
}

bool TEvButtonEdit::HandleFieldKey(TFieldDataLink& link, QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        link.Reset();
        selectAll();
        event->ignore();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        QLineEdit::keyPressEvent(event);
        event->ignore();
        return true;
    default:
        return false;
    }
}
