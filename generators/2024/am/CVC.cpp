// 5.39 CVC: the entity's fleet, its consumption, school routes, plate changes
// and write-offs.
// Unlike 2025: this year's title and advice for a write-off; January sends
// every active vehicle, and each vehicle's owner goes to the persons file.
// The shared tables (TabelasCVC): record 10 without the foreign owner's
// name, record 50 as it stands.
#include "generators/2024/Registros2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/CVC/TabelasCVC.h"

namespace CVC_2024_ {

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

// January's record 10 sends every active vehicle; the other months those
// registered or sent in the month.
QString veiculos10(const TModuloGerador& dm, TMotorGerador::TValores& valores)
{
    if (dm.mesAtu == QLatin1String("01"))
        return QString();
    return EscritorCVC::Registrados_Ou_Enviados(dm, valores);
}

// The year's words and vehicles, which the writer and its row read.
EscritorCVC::TAno valores()
{
    return {.tabelas = tabelas(), .ondeBaixa = QStringLiteral("INFORMAR EM: VORTA > FROTA > VEÍCULOS")};
}
const EscritorCVC::TRegrasCVC kRegras{.veiculos10 = &veiculos10};

std::vector<TRegraLida> Regras() { return EscritorCVC::Regras(valores(), kRegras); }

} // namespace CVC_2024_

void TdmGERA2024::GeraAM_CVC()
{
    EscritorCVC::TAno ano = CVC_2024_::valores();
    ano.baixa = EscritorCVC::VerificarDataBaixa(*this, ano.ondeBaixa);
    EscritorCVC::TRegrasCVC regras = CVC_2024_::kRegras;
    regras.proprietario = [this](const QString& codif) { Adicionar_Fornecedor_Remessa(codif); };
    EscritorCVC::Gerar(*this, ano, regras);
}
