#pragma once
// Every list (a combo box's pop-up) of every window of the program opens
// below its box with all its items in sight, however often it is filled
// again: the style's own pop-up sets the current item over the box and,
// near the window's top or on a list of more than ten items, hides some
// behind a scroll arrow. A list longer than its screen holds still scrolls.
//
// One instance, made with the application, fits each combo box as it is
// first polished and again whenever its items change.
#include <QObject>

class QComboBox;

// Fits one list to its present items.
void Lista_Inteira(QComboBox& combo);

class TListasInteiras : public QObject {
    Q_OBJECT
public:
    explicit TListasInteiras(QObject* owner = nullptr);
    ~TListasInteiras() override;

    // Fits `combo` now and whenever its items change.
    static void Acompanha(QComboBox& combo);

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;
};
