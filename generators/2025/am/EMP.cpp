// 5.15 EMP: the month's commitments (10) with their split by funding source
// (11) and their creditor (12), the reinforcements of the month (20) and the
// contracts or agreements signed after commitments liquidated in the month (30).
// Unlike 2026: no instrument type (records 10 and 30) nor amendment flag,
// the commitments also grouped by agreement, modality, public call, article,
// price registration, classification and creditor; record 12 without the
// foreign name, by document number; the pension advice names VORNAL.
// Records: registro10 (the commitment), registro12 (its creditor),
// registro30 (a late contract or agreement); the rest is EmpenhosMes.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/EMP/EmpenhosMes.h"

#include "core/Funcoes.h"

namespace EMP_ {

using CamposCds::campo;
using EmpenhosMes::TEmpenho;

TEmpenho registro10(TdmGERA2025& dm, const EmpenhosMes::TConsultas& consultas)
{
    TEmpenho e = EmpenhosMes::Ler_Empenho(
        dm, QStringLiteral("Informar em: Contas > Despesa > Empenho > Aba GAVRO. Outra opção é em: Módulo VORNAL > "
                           "Contas > Empenhos RPPS"));
    EmpenhosMes::Completar_Empenho(dm, consultas, e);
    dm.Gravar_Linha(EmpenhosMes::Campos_Empenho(dm, e) + Formata_Campo(QStringLiteral("ST"), 8, e.dataConge)
                        + EmpenhosMes::Campos_Licitacao(e),
                    true);
    return e;
}

// CdsAux2's current row: a creditor of the commitment.
void registro12(TdmGERA2025& dm, const TEmpenho& e)
{
    dm.Gravar_Linha(EmpenhosMes::Campos_Credor(dm, e), true);
}

void registro30(TdmGERA2025& dm)
{
    dm.Gravar_Linha(EmpenhosMes::Linha_Vinculo(dm), true);
}

} // namespace EMP_

void TdmGERA2025::GeraAM_EMP()
{
    EmpenhosMes::TAno ano;
    EmpenhosMes::Agrupar_Por_Credor(ano);
    ano.registro10 = [this](const EmpenhosMes::TConsultas& c) { return EMP_::registro10(*this, c); };
    ano.registro12 = [this](const EmpenhosMes::TEmpenho& e) { EMP_::registro12(*this, e); };
    ano.registro30 = [this] { EMP_::registro30(*this); };
    EmpenhosMes::Gerar(*this, ano);
}
