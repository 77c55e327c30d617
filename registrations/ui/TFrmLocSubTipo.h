#pragma once
// The search over the extra-budget classifications: typing filters, a double
// click or "Confirmar" puts the types window on the chosen one. Modal, over
// the data module of the window that opened it.
#include "core/ui/TForm.h"

class QLineEdit;
class QPushButton;
class TGradeCadastro;
class TdmExtraConfig;

class TFrmLocSubTipo : public TForm {
    Q_OBJECT
public:
    explicit TFrmLocSubTipo(TdmExtraConfig& dm, QWidget* parent = nullptr);
    ~TFrmLocSubTipo() override;

    QLineEdit* edtLocalizar = nullptr;
    TGradeCadastro* grdLoc = nullptr;
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnFechar = nullptr;

    void Confirmar();

private:
    TdmExtraConfig& m_dm;
};
