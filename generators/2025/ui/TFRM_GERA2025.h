#pragma once
// The 2025 generator window: the shared generator window configured from
// the 2025 profile, running the data module TdmGERA2025. Its own: the new
// submission control offered from the exercise its profile names on and left
// to the user, the validated original always at hand, the balances' option
// only for the trial balance, the hints of its controls.
#include "generators/common/ui/TJanelaGerador.h"

class TdmGERA2025;

class TFRM_GERA2025 : public TJanelaGerador {
    Q_OBJECT
public:
    explicit TFRM_GERA2025(QWidget* parent = nullptr);
    ~TFRM_GERA2025() override;

    // The open window, if any.
    static TFRM_GERA2025* FRM_GERA2025;

    TdmGERA2025& dm();
    // Whether the new submission control's box is shown for the client's
    // exercise (its text as the client record keeps it), by the profile.
    static bool Oferece_Controle_Novo(const TPerfilAno& perfil, const QString& exercicio);

private:
    void montaProprios();

    // ---- IJanelaGeradorAno
    void entidadeMudou() override {}
    void tipoMudou(int) override {}
    void copiarOpcoes() override;
    bool executar() override;
};
