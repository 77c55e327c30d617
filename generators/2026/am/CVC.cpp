// 5.27 CVC: the entity's fleet, its consumption, school routes, plate changes
// and write-offs. This year's own: record 10 names an owner that is a
// foreign supplier, whatever the vehicle's situation; record 50 ends with
// the description.
// The shared tables (TabelasCVC): record 10 as it stands, record 50
// without the write-off date.
#include "generators/2026/Registros2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/AM/CVC/TabelasCVC.h"

namespace CVC_2026_ {

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const EscritorCVC::TTabelas& tabelas()
{
    static const EscritorCVC::TTabelas t = {
        .registro10 = EscritorCVC::Campos_Veiculo10(),
        .registro50 = Sem_Campo(EscritorCVC::Campos_Baixa50(), "dtBaixa"),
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
    return {.tabelas = tabelas(), .ondeBaixa = QStringLiteral("INFORMAR EM: VELDRA > FROTA > VEÍCULOS")};
}

std::vector<TRegraLida> Regras() { return EscritorCVC::Regras(valores()); }

} // namespace CVC_2026_

void TdmGERA2026::GeraAM_CVC() { EscritorCVC::Gerar(*this, CVC_2026_::valores()); }
