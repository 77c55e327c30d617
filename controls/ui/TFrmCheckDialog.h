#pragma once
// The acknowledgement window: "Confirmar" is enabled only while the
// acknowledgement box is ticked; closing it otherwise counts as Cancel.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class TFrmCheckDialog : public QDialog {
    Q_OBJECT
public:
    explicit TFrmCheckDialog(QWidget* parent = nullptr);

    QLabel* lblTexto = nullptr;
    QCheckBox* cbxCiente = nullptr;
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnCancelar = nullptr;
};
