#pragma once
// The browser's wait window: borderless and black, half see-through, above
// its owner and exactly over it while shown, its panel (logo, "Aguarde" and
// the message) kept in the middle.
#include <QWidget>

class QLabel;

class TFrmAguardeKXFileManager : public QWidget {
    Q_OBJECT
public:
    explicit TFrmAguardeKXFileManager(QWidget* Dono);

    static QString MensagemPadrao() { return QStringLiteral("Carregando..."); }

    QWidget* pnlCentro;
    QLabel* imgLogo;
    QLabel* lblTitulo;
    QLabel* lblMensagem;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void centraliza();
};
