#pragma once
// A text that runs across its pane from right to left, one step per delay.
#include <QTimer>
#include <QWidget>

class TTextoRolante : public QWidget {
    Q_OBJECT
public:
    TTextoRolante(const QString& texto, int atrasoMs, QWidget* parent = nullptr);

    QString Texto() const { return m_texto; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void passo();

    QString m_texto;
    QTimer m_timer;
    int m_deslocamento = 0;
};
