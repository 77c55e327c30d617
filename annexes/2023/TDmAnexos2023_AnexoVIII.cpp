// Annex VIII of 2023: the 2024 annex with one line more in quadro VI, the
// month's surplus balance of the RREO codes 56 and 57, its formula line
// moving down.
#include "annexes/2023/TDmAnexos2023_oficial.h"

#include "annexes/engine/TQuadrosAnexo.h"

namespace TDmAnexos2023_AnexoVIII_ {

const QString kAnexo = QStringLiteral("VIII");

// Lines 1 to 5 are those of 2024.
const TLinhaFixa kQuadroVI[] = {
    {6, 2, "28 - VALOR APLICADO ATÉ O PRIMEIRO QUADRIMESTRE QUE INTEGRARÁ O LIMITE CONSTITUCIONAL", ""},
    {7, 0, "29 - VALOR DE SUPERÁVIT PERMITIDO NO EXERCÍCIO ANTERIOR NÃO APLICADO NO EXERCÍCIO ATUAL (L24 - L25)",
     "CALC_+2-3"},
};

} // namespace TDmAnexos2023_AnexoVIII_

void TDmAnexos2023_oficial::montaLinhasAnexoVIII2023()
{
    using namespace TDmAnexos2023_AnexoVIII_;
    montaLinhasAnexoVIIIAteQuadroV();
    montaQuadroVIAnexoVIII(1, 5);
    quadros().gravaLinhasFixas(kAnexo, QStringLiteral("VI"), kQuadroVI);
}

void TDmAnexos2023_oficial::calculaAnexoVIII2023()
{
    if (!calculaAnexoVIIIAteLinha27())
        return;
    if (!calculaLinhaVIAnexoVIII(6, false, "SALDO_BIMESTRE", 28))
        return;
    calculaFormulasVIAnexoVIII();
}
