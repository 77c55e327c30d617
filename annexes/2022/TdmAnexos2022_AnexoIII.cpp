// Annex III of 2022: the 2022 layout of the 2021 module with the financial
// aid among the contributions to FUNDEB, the returns of late receipts taken
// from the receipts, quadro II lines 11 and 12 as the user may type them, and
// the salary floors of quadro V.
#include "annexes/2022/TdmAnexos2022.h"

#include "annexes/engine/PisosSalariais.h"

namespace TdmAnexos2022_AnexoIII_ {

const QString kAnexo = QStringLiteral("III");

// Quadro IV without line 2, which carries the FUNDEB transfer's code.
const TLinhaFixa kQuadroIV[] = {
    {1, 1, "17 - RECEITAS RECEBIDAS DO FUNDEB NO EXERCÍCIO", "CALC_+2-3"},
    {3, 2,
     "  17.2 - DEVOLUÇÃO DE RECURSOS DO FUNDEB, RECEBIDOS EM ATRASOS, PARA AS CONTAS DE ORIGEM DOS RECURSOS "
     "(CONSULTA 1047710)",
     "DEVOLUCAO_FUNDEB"},
    {4, 1, "18 - CONTRIBUIÇÃO AO FUNDEB (LEI Nº 14.113/2020)", "CALC_5=>10"},
    {5, 2, "  18.1 - COTA-PARTE FPM", "COTA_FPM"},
    {6, 2, "  18.2 - COTA-PARTE ICMS", "COTA_ICMS"},
    {7, 2, "  18.3 - COTA-PARTE IPI - EXPORTAÇÃO", "COTA_IPI"},
    {8, 2, "  18.4 - COTA-PARTE ITR", "COTA_ITR"},
    {9, 2, "  18.5 - COTA-PARTE IPVA", "COTA_IPVA"},
    {10, 2, "  18.6 - AUXÍLIO FINANCEIRO - OUTORGA CRÉDITO TRIBUTÁRIO ICMS - ART. 5º, INCISO V, EC Nº 123/2022",
     "AUX_FIN"},
    {11, 0, "19 - TOTAL DO RESULTADO LÍQUIDO DAS TRANSFERÊNCIAS DO FUNDEB (17 - 18 )", "CALC_+1-4"},
};

} // namespace TdmAnexos2022_AnexoIII_

void TdmAnexos2022::validaEntradas(const QString& anexo)
{
    TdmAnexos2021::validaEntradas(anexo);
    const QString a = anexo.toUpper();
    if (a == QLatin1String("II") || a == QLatin1String("III"))
        validaLeisPiso(*this);
}

void TdmAnexos2022::montaLinhasAnexoIIIDoAno()
{
    using namespace TdmAnexos2022_AnexoIII_;
    if (!leiaute2022AnexoIII()) {
        montaLinhasAnexoIII();
        return;
    }
    montaLinhasAnexoIIIAteQuadroIII();
    montaQuadroIVAnexoIII(kQuadroIV);
    quadros().gravaLinhasFixas(kAnexo, QStringLiteral("V"), linhasQuadroPisos());
}

void TdmAnexos2022::calculaAnexoIIIDoAno()
{
    if (!leiaute2022AnexoIII()) {
        calculaAnexoIII();
        return;
    }
    TVarianteAnexoIII2022 v;
    v.mesmaBase = true;
    v.auxilioFinanceiro = true;
    v.linhaResultado = 11;
    v.antesDasFormulas = [this](TClientDataSet& q2) { digitadosQuadroIIAnexoIII(q2); };
    v.depoisDoQuadroIV = [this] { preenchePisosAnexoIII(); };
    calculaAnexoIII2022(v);
}

void TdmAnexos2022::digitadosQuadroIIAnexoIII(TClientDataSet& q2)
{
    using namespace TdmAnexos2022_AnexoIII_;
    // A typed amount replaces the computed one as typed, sign and all; 0
    // keeps what was computed.
    const std::pair<int, Decimal> digitados[] = {{11, ANIII_QIIimposto}, {12, ANIII_QIIfundeb}};
    for (const auto& [linha, valor] : digitados)
        if (!valor.isZero())
            TQuadrosAnexo::gravaValorLinha(q2, linha, valor);
}

void TdmAnexos2022::preenchePisosAnexoIII()
{
    using namespace TdmAnexos2022_AnexoIII_;
    // The laws were checked before the run.
    if (TClientDataSet* q5 = quadros().tabela(kAnexo, QStringLiteral("V")); q5 && q5->Active())
        preenchePisos(*q5, *this);
}
