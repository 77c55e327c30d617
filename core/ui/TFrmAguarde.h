#pragma once
// The progress wait window of the main data module's ShowCarregando: a
// borderless window on top of the others, centred, with the title and a
// gauge. Showing it puts up the database-wait cursor; hiding or freeing it
// puts the normal one back.
#include "core/TDM.h"

#include <QWidget>

class QLabel;
class QProgressBar;

class TFrmAguarde : public QWidget, public IJanelaAguarde {
public:
    explicit TFrmAguarde(QWidget* parent = nullptr);
    ~TFrmAguarde() override;

    QLabel* lblTitulo;
    QProgressBar* progresso;

    // The title at the left edge of a label as wide as the window, then the
    // window shown (not modal) and painted.
    void Mostra(const QString& Titulo) override;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool m_cursor = false;
};
