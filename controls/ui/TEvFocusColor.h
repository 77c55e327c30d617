#pragma once
// Gives the input holding the keyboard focus, in every window of the program,
// a highlight colour and font, and gives the input its own look back when the
// focus moves on. It follows the application's focus changes; the newest
// instance is the one that listens.
//
// Kinds of control, as they are recognised:
//   rich edit  QTextEdit              memo       QPlainTextEdit
//   edit       QLineEdit, and spin boxes (not date-time pickers)
//   combo box  QComboBox              list box   QListView in list mode
//   tree view  QTreeView              list view  QListView in icon mode
// The focus inside a combo or spin box counts as the focus of the box. Any
// other control is highlighted when its class name is in SpecialControls.
// The colour is the palette's Base role, the one inputs fill with.
#include <QColor>
#include <QFont>
#include <QObject>
#include <QStringList>
#include <functional>

class QWidget;

inline const QColor clInfoBk(0xFF, 0xFF, 0xE1);
inline const QColor clMoneyGreen(0xC0, 0xDC, 0xC0);
inline const QColor clWindowText(0, 0, 0);

enum TEvFocusControl { fcEdit, fcMemo, fcComboBox, fcListBox, fcRichEdit, fcTreeView, fcListView };

class TEvFocusControls {
public:
    TEvFocusControls() = default;
    TEvFocusControls(std::initializer_list<TEvFocusControl> kinds)
    {
        for (TEvFocusControl k : kinds)
            m_bits |= 1u << k;
    }
    bool contains(TEvFocusControl k) const { return (m_bits & (1u << k)) != 0; }
    TEvFocusControls& operator<<(TEvFocusControl k)
    {
        m_bits |= 1u << k;
        return *this;
    }
    bool operator==(const TEvFocusControls&) const = default;

private:
    unsigned m_bits = 0;
};

class TEvFocusColor : public QObject {
    Q_OBJECT
public:
    // Asked before a control is highlighted; clearing Change leaves it alone.
    using TEvFocusChangingEvent = std::function<void(TEvFocusColor& Sender, QWidget* NewControl, bool& Change)>;

    // The highlight font starts as a copy of the owner's (the application's
    // when the owner is no widget).
    explicit TEvFocusColor(QObject* owner = nullptr);
    ~TEvFocusColor() override;

    bool ChangeColor() const { return FChangeColor; }
    void setChangeColor(bool v);
    bool ChangeFont() const { return FChangeFont; }
    void setChangeFont(bool v);
    QColor Color() const { return FColor; }
    void setColor(const QColor& v);
    TEvFocusControls Controls() const { return FControls; }
    void setControls(TEvFocusControls v) { FControls = v; }
    QFont Font() const { return FFont; }
    void setFont(const QFont& v);
    int SkipTag() const { return FSkipTag; }
    void setSkipTag(int v) { FSkipTag = v; }
    QStringList SpecialControls() const { return FSpecialControls; }
    void setSpecialControls(const QStringList& v);
    TEvFocusChangingEvent OnChangeControl;

    // Gives the highlight to `control` (the new focus), taking it from the
    // control that held it.
    void FocusChanged(QWidget* control);
    bool IsHandledControl(QWidget* control) const;

    // The control that holds the highlight now (program-wide).
    static QWidget* HighlightedControl();

private:
    void refresh();

    bool FChangeColor = true;
    bool FChangeFont = true;
    QColor FColor = clInfoBk;
    TEvFocusControls FControls{fcEdit, fcMemo, fcComboBox, fcListBox, fcRichEdit};
    QFont FFont;
    int FSkipTag = 0;
    QStringList FSpecialControls;
    QMetaObject::Connection m_listening;
};
