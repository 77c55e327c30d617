#pragma once
// The 2019 generator window: the shared generator window configured from
// the 2019 profile, running the data module TdmGera2019. Five types and no
// submission control; the box that removes the loose files reads "Zipar
// Arquivos Gerados?" and the close button "Cancelar" until a run.
#include "generators/common/ui/TJanelaGerador.h"

class TdmGera2019;

class TFRM_GERA2019 : public TJanelaGerador {
    Q_OBJECT
public:
    explicit TFRM_GERA2019(QWidget* parent = nullptr);
    ~TFRM_GERA2019() override;

    // The open window, if any.
    static TFRM_GERA2019* FRM_GERA2019;

    TdmGera2019& dm();

private:
    void montaProprios();

    // ---- IJanelaGeradorAno
    void entidadeMudou() override {}
    void tipoMudou(int) override {}
    void copiarOpcoes() override;
    bool executar() override;
};
