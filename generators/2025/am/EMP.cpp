// 5.15 EMP: the month's commitments (10) with their split by funding source
// (11) and their creditor (12), the reinforcements of the month (20) and the
// contracts or agreements signed after commitments liquidated in the month (30).
// Unlike 2026: no instrument type (records 10 and 30, nor its check) nor
// amendment flag (record 10), no foreign creditor's name (record 12); the
// commitments also grouped by agreement, modality, public call, article,
// price registration, classification and creditor, the creditors by
// document number; the pension advice names VORNAL. The rest is EmpenhosMes.
// The shared tables (Tabelas_Exercicio_Contrato) as they stand.
#include "generators/2025/Registros2025.h"
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/EMP/EmpenhosMes.h"

namespace EMP_2025_ {

using EmpenhosMes::TEmpenho;

TEmpenho empenho(TdmGERA2025& dm, const EmpenhosMes::TConsultas& consultas)
{
    TEmpenho e = EmpenhosMes::Ler_Empenho(
        dm, QStringLiteral("Informar em: Contas > Despesa > Empenho > Aba GAVRO. Outra opção é em: Módulo VORNAL > "
                           "Contas > Empenhos RPPS"));
    EmpenhosMes::Completar_Empenho(dm, consultas, e);
    return e;
}

// The year's values and query parts, which the writer and its row read.
EmpenhosMes::TAno valores()
{
    EmpenhosMes::TAno a;
    // The court refuses a creditor without document.
    a.regras.avisarCredorSemDocumento = true;
    a.tabelas = EmpenhosMes::Tabelas_Exercicio_Contrato();
    EmpenhosMes::Agrupar_Por_Credor(a);
    return a;
}

std::vector<TRegraLida> Regras() { return EmpenhosMes::Regras(valores()); }

std::vector<TTabelaRegistro> Tabelas()
{
    return EmpenhosMes::Descrever(EmpenhosMes::Tabelas_Exercicio_Contrato());
}

} // namespace EMP_2025_

void TdmGERA2025::GeraAM_EMP()
{
    EmpenhosMes::TAno ano = EMP_2025_::valores();
    ano.empenho = [this](const EmpenhosMes::TConsultas& c) { return EMP_2025_::empenho(*this, c); };
    EmpenhosMes::Gerar(*this, ano);
}
