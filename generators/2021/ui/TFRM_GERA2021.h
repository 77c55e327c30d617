#pragma once
// The 2021 generator window: the shared generator window configured from
// the 2021 profile, running the data module TdmGera2021. Its own: the
// procurement notices' month sequence, link and works-only option on the
// one submission control of the year, the hints of its controls.
#include "generators/common/ui/TJanelaGerador.h"

class TdmGera2021;

class TFRM_GERA2021 : public TJanelaGerador {
    Q_OBJECT
public:
    explicit TFRM_GERA2021(QWidget* parent = nullptr);
    ~TFRM_GERA2021() override;

    // The open window, if any.
    static TFRM_GERA2021* FRM_GERA2021;

    TdmGera2021& dm();

private:
    void montaProprios();

    // ---- IJanelaGeradorAno
    void entidadeMudou() override {}
    void tipoMudou(int) override {}
    void copiarOpcoes() override;
    bool executar() override;
};
