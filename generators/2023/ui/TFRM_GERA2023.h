#pragma once
// The 2023 generator window: the shared generator window configured from
// the 2023 profile, running the data module TdmGera2023. Its own: the
// procurement notices' month sequence, link and works-only option on the
// one submission control of the year (no new control, no validated
// original, no forced registration kind), the balances' option only for
// the trial balance, the hints of its controls.
#include "generators/common/ui/TJanelaGerador.h"

class TdmGera2023;

class TFRM_GERA2023 : public TJanelaGerador {
    Q_OBJECT
public:
    explicit TFRM_GERA2023(QWidget* parent = nullptr);
    ~TFRM_GERA2023() override;

    // The open window, if any.
    static TFRM_GERA2023* FRM_GERA2023;

    TdmGera2023& dm();

private:
    void montaProprios();

    // ---- IJanelaGeradorAno
    void entidadeMudou() override {}
    void tipoMudou(int) override {}
    void copiarOpcoes() override;
    bool executar() override;
};
