#pragma once
// The 2026 generator window: the shared generator window configured from
// the 2026 profile, running the data module TdmGERA2026. Its own: the new
// submission control always on, the validated original asked for only for a
// rectifying submission.
#include "generators/common/ui/TJanelaGerador.h"

class TdmGERA2026;

class TFRM_GERA2026 : public TJanelaGerador {
    Q_OBJECT
public:
    explicit TFRM_GERA2026(QWidget* parent = nullptr);
    ~TFRM_GERA2026() override;

    // The open window, if any.
    static TFRM_GERA2026* FRM_GERA2026;

    TdmGERA2026& dm();

private:
    void montaProprios();
    // The validated-file group shows while a rectifying submission is chosen.
    void mostraArquivoValidado();

    // ---- IJanelaGeradorAno
    void entidadeMudou() override;
    void tipoMudou(int tipo) override;
    void copiarOpcoes() override;
    bool executar() override;
};
