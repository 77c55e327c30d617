#pragma once
// The plain wait window: the caller makes it, shows it, works and frees it.
// Borderless, centred, in money green; with tag 99 it shows its progress bar
// when the bar's maximum is above 1. Key presses are ignored. Showing it puts
// up the database-wait cursor; hiding or freeing it puts the normal one back.
#include <QWidget>

class QLabel;
class QProgressBar;

class TfrmAguardeVista : public QWidget {
public:
    explicit TfrmAguardeVista(QWidget* parent = nullptr);
    ~TfrmAguardeVista() override;

    int Tag = 0;
    QLabel* lblAguarde;
    QLabel* lblMensagem;
    QProgressBar* ProgressBar;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool m_cursor = false;
};

// The window in use, if any; cleared when it is freed.
extern TfrmAguardeVista* frmAguardeVista;
