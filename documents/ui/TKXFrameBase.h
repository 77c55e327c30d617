#pragma once
// The common base of the browser's rows: aligned to the top of its scroll
// box, named after its kind with a number unique in the process, painted in
// the hover colour while the pointer is on any part of it, with a light rule
// at its bottom. A left click on the row (not on one of its buttons) calls
// Clique.
#include <QFrame>
#include <QMouseEvent>

class TKXFrameBase : public QFrame {
    Q_OBJECT
public:
    TKXFrameBase(const QString& Prefixo, QWidget* parent);

    static QColor CorDestaque() { return QColor(243, 242, 241); }

protected:
    virtual void Clique() {}

    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // The second press of a double click is no new click.
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
    void paintEvent(QPaintEvent* e) override;

private:
    void pinta(const QColor& cor);
    bool m_pressionado = false;
};
