#pragma once
// The 2022 generator window: the shared generator window configured from
// the 2022 profile, running the data module TdmGera2022. Its own: the
// procurement notices' month sequence, link and works-only option on the
// one submission control of the year, the hints of its controls, the
// municipalities in the order of their court codes.
#include "generators/common/ui/TJanelaGerador.h"

class TdmGera2022;

class TFRM_GERA2022 : public TJanelaGerador {
    Q_OBJECT
public:
    explicit TFRM_GERA2022(QWidget* parent = nullptr);
    ~TFRM_GERA2022() override;

    // The open window, if any.
    static TFRM_GERA2022* FRM_GERA2022;

    TdmGera2022& dm();

    // The court's municipalities ordered by their code ("814 - BOA ESPERANÇA" first).
    static QStringList Municipios_Por_Codigo();

private:
    void montaProprios();

    // ---- IJanelaGeradorAno
    void entidadeMudou() override {}
    void tipoMudou(int) override {}
    void copiarOpcoes() override;
    bool executar() override;
};
