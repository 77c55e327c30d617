#pragma once
// The 2020 generator window: the shared generator window configured from
// the 2020 profile, running the data module TdmGera2020. Its own: the
// procurement notices' month sequence, link and works-only option on the
// one submission control of the year, the hints of its controls.
#include "generators/common/ui/TJanelaGerador.h"

class TdmGera2020;

class TFRM_GERA2020 : public TJanelaGerador {
    Q_OBJECT
public:
    explicit TFRM_GERA2020(QWidget* parent = nullptr);
    ~TFRM_GERA2020() override;

    // The open window, if any.
    static TFRM_GERA2020* FRM_GERA2020;

    TdmGera2020& dm();

private:
    void montaProprios();

    // ---- IJanelaGeradorAno
    void entidadeMudou() override {}
    void tipoMudou(int) override {}
    void copiarOpcoes() override;
    bool executar() override;
};
