// 5.27 CVC: the entity's fleet, its consumption, school routes, plate changes
// and write-offs.
// Unlike 2026: record 10 has no foreign owner's name and record 50 ends with
// the write-off date, which is checked; write-offs are entered in another
// module.
// The shared tables (TabelasCVC): record 10 without the foreign owner's
// name, record 50 as it stands.
#include "generators/2025/Registros2025.h"
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/CVC/TabelasCVC.h"

namespace CVC_2025_ {

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const EscritorCVC::TTabelas& tabelas()
{
    static const EscritorCVC::TTabelas t = {
        .registro10 = Sem_Campo(EscritorCVC::Campos_Veiculo10(), "nomeEstrangeiro"),
        .registro50 = EscritorCVC::Campos_Baixa50(),
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return EscritorCVC::Descrever(tabelas());
}

// The year's words, which the writer and its row read.
EscritorCVC::TAno valores()
{
    return {.tabelas = tabelas(), .ondeBaixa = QStringLiteral("INFORMAR EM: VORNAL > FROTA > VEÍCULOS")};
}

std::vector<TRegraLida> Regras() { return EscritorCVC::Regras(valores()); }

} // namespace CVC_2025_

void TdmGERA2025::GeraAM_CVC()
{
    EscritorCVC::TAno ano = CVC_2025_::valores();
    ano.baixa = EscritorCVC::VerificarDataBaixa(*this, ano.ondeBaixa);
    EscritorCVC::Gerar(*this, ano);
}
