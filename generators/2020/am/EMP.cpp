// 4.25 EMP: the month's commitments (10) with their split by funding source
// (11) and their creditor (12), the reinforcements of the month (20) and the
// contracts or agreements signed after commitments liquidated in the month (30).
// Unlike 2021: a process is a dispensation or an inexigibility (kind 3) only
// when its modality begins so ("OBRA DISPENSA" is kind 2, as every work), and
// its process kind tells them apart wherever the modality names them; a
// reinforcement whose amount rounds to zero cents is not logged; the pension
// fund's advice names this module; the late links are of the exercise's
// commitments alone.
#include "generators/2020/Registros2020.h"
#include "generators/2020/TdmGera2020.h"
#include "generators/common/arquivos/AM/EMP/EmpenhosMes.h"

namespace EMP_2020_ {

// The year's values and query parts, which the writer and its row read.
EmpenhosMes::TAno valores()
{
    EmpenhosMes::TAno a;
    EmpenhosMes::Ano_Assinatura(a);
    EmpenhosMes::Licitacao_Pelo_Inicio(a);
    // A price registration joined as carona is a kind of its own.
    a.despLicitacao10 = QStringLiteral("CASE WHEN cl.carona = 'S' AND cl.registropreco = 'S' THEN '4' ELSE ")
                        + a.despLicitacao10 + QStringLiteral(" END");
    // The late links' commitments are of the exercise.
    a.condicoes30 = QStringLiteral("EXTRACT(YEAR FROM d.datae) = EXTRACT(YEAR FROM CAST(:INI_MES AS DATE))");
    return a;
}

EmpenhosMes::TAno ano(TdmGera2020& dm)
{
    EmpenhosMes::TAno a = valores();
    EmpenhosMes::Ganchos_Assinatura(dm, a, [&dm](const QString& codif) { dm.Adicionar_Fornecedor_Remessa(codif); });
    return a;
}

std::vector<TRegraLida> Regras() { return EmpenhosMes::Regras(valores()); }

} // namespace EMP_2020_

void TdmGera2020::GeraAM_EMP()
{
    EmpenhosMes::TAno ano = EMP_2020_::ano(*this);
    EmpenhosMes::Ler_E_Completar(*this, ano,
                                 QStringLiteral("Informar em: Contas > Despesa > Empenho > Aba GAVRO. Outra opção é "
                                                "em: Módulo VELDRA > Contas > Empenhos RPPS"));
    EmpenhosMes::Gerar(*this, ano);
}
