#pragma once
// The 2024 generator window: the shared generator window configured from
// the 2024 profile, running the data module TdmGERA2024. Its own: the
// procurement notices' month sequence, link and works-only option on the
// one submission control of the year (no new control, no validated
// original, no forced registration kind), the balances' option only for
// the trial balance, the hints of its controls.
#include "generators/common/ui/TJanelaGerador.h"

class TdmGERA2024;

class TFRM_GERA2024 : public TJanelaGerador {
    Q_OBJECT
public:
    explicit TFRM_GERA2024(QWidget* parent = nullptr);
    ~TFRM_GERA2024() override;

    // The open window, if any.
    static TFRM_GERA2024* FRM_GERA2024;

    TdmGERA2024& dm();

private:
    void montaProprios();

    // ---- IJanelaGeradorAno
    void entidadeMudou() override {}
    void tipoMudou(int) override {}
    void copiarOpcoes() override;
    bool executar() override;
};
