#pragma once
// The 2018 generator window: the shared generator window configured from
// the 2018 profile, running the data module TdmGera2018. Five types and no
// submission control; the box that removes the loose files reads "Zipar
// Arquivos Gerados?" and the close button "Cancelar" until a run.
#include "generators/common/ui/TJanelaGerador.h"

class TdmGera2018;

class TFRM_GERA2018 : public TJanelaGerador {
    Q_OBJECT
public:
    explicit TFRM_GERA2018(QWidget* parent = nullptr);
    ~TFRM_GERA2018() override;

    // The open window, if any.
    static TFRM_GERA2018* FRM_GERA2018;

    TdmGera2018& dm();

private:
    void montaProprios();

    // ---- IJanelaGeradorAno
    void entidadeMudou() override {}
    void tipoMudou(int) override {}
    void copiarOpcoes() override;
    bool executar() override;
};
