// Annex III of 2023: the 2024 annex with its own quadro II (no surplus, the
// earlier years' paid payables always computed, line 7 at 0) and the
// computation from the exercise 2022 on.
#include "annexes/2023/TDmAnexos2023_oficial.h"

#include <array>

namespace TDmAnexos2023_AnexoIII_ {

const TLinhaFixa kTrocasQuadroII[] = {
    {6, 2, "  7.3 - RECURSOS NÃO VINCULADOS DA COMPENSAÇÃO DE IMPOSTOS - ARTIGO 9º DA LC 141/2012", ""},
    {7, 1, "8 - VALOR APLICADO ATÉ O PRIMEIRO QUADRIMESTRE QUE INTEGRARÁ O LIMITE CONSTITUCIONAL", ""},
    {8, 1,
     "9 - RESTOS A PAGAR DE EXERCÍCIOS ANTERIORES SEM DISPONIBILIDADE FINANCEIRA PAGOS NO EXERCÍCIO ATUAL (CONSULTA "
     "932.736)",
     "CALC_+9+10+11"},
    {9, 2, "  9.1 - IMPOSTOS E TRANSFERENCIAS DE IMPOSTOS", ""},
    {10, 2, "  9.2 - RECUSOS DO AUXÍLIO FINANCEIRO - OUTORGA CRÉDITO TRIBUTÁRIO ICMS - ART. 5º, INCISO V, EC Nº 123/2022",
     ""},
    {11, 2, "  9.3 - RECURSOS NÃO VINCULADOS DA COMPENSAÇÃO DE IMPOSTOS - ARTIGO 9º DA LC 141/2012", ""},
    {15, 2, "  10.3 - RECURSOS NÃO VINCULADOS DA COMPENSAÇÃO DE IMPOSTOS - ARTIGO 9º DA LC 141/2012", ""},
    {20, 2, "  12.3 - RECURSOS NÃO VINCULADOS DA COMPENSAÇÃO DE IMPOSTOS - ARTIGO 9º DA LC 141/2012", ""},
    {22, 0, "13 - TOTAL APLICADO ((5 + 6 + 7 + 8 + 9) - ( 10 + 11 + 12))", "CALC_+1+2+3+7+8-12-16-17"},
};

Decimal centavos(const Decimal& v)
{
    return v.rescaled(2);
}

} // namespace TDmAnexos2023_AnexoIII_

void TDmAnexos2023_oficial::montaLinhasAnexoIII2023()
{
    using namespace TDmAnexos2023_AnexoIII_;
    // The window opens this module for 2023 only: the layout of earlier
    // exercises is never asked for.
    if (exercicio() < 2023)
        return;
    gravaLinhasAnexoIII(kTrocasQuadroII);
}

void TDmAnexos2023_oficial::calculaAnexoIII2023()
{
    using namespace TDmAnexos2023_AnexoIII_;
    if (exercicio() < 2022)
        return;

    const Decimal pagoTotal = despesaQuadroIAnexoIII();
    const TSaldosAnexoIII s = saldosAnexoIII();
    const bool fimAno = fimDeExercicio();
    const Decimal f = transferidoFundebAnexoIII();
    const Decimal u = fundebNaoUtilizadoAnexoIII();

    std::array<Decimal, 23> valor{};
    const QString edu = QStringLiteral("EDU");
    const char* const tipos[] = {"I", "A", "C"};
    valor[1] = centavos(pagoTotal);
    valor[2] = centavos(f);
    valor[4] = centavos(s.s500);
    valor[5] = centavos(s.s718);
    valor[6] = centavos(s.s502);
    // Line 7 has no figure of its own in this exercise.
    valor[7] = Decimal();
    for (int k = 0; k < 3; ++k) {
        const QString tipo = QLatin1String(tipos[k]);
        valor[9 + k] = rpPagoSemDisponibilidadeFonte(tipo, edu, QString());
        valor[13 + k] = fimAno ? rpInscritoSemDisponibilidade(tipo, edu) : Decimal();
        valor[18 + k] = rpCancelado(tipo, edu);
    }
    valor[16] = centavos(u);
    valor[21] = fundebCanceladoAnexoIII();
    // Provisional: the formula step replaces them.
    valor[3] = centavos(valor[4] + valor[5] + valor[6]);
    valor[8] = centavos(valor[9] + valor[10] + valor[11]);
    valor[12] = fimAno ? centavos(valor[13] + valor[14] + valor[15]) : Decimal();
    valor[17] = centavos(valor[18] + valor[19] + valor[20]);

    gravaQuadroIIAnexoIII(valor);
    preenchePisosAnexoIII();
}
