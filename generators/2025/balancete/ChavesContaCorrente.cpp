// The trial balance's detail keys and queries by this year's rules.
#include "generators/2025/Perfil2025.h"
#include "generators/2025/TdmGERA2025.h"

#include "core/TDM.h"
#include "pcasp/IPCASP.h"

TdmGERA2025::TChaveContaCorrente TdmGERA2025::Chave_Conta_Corrente(int tipo, const TLerColuna& coluna,
                                                                   const TContextoChave& ctx)
{
    return TModuloGerador::Chave_Conta_Corrente(Perfil2025(), tipo, coluna, ctx);
}

std::optional<TdmGERA2025::TConsultaContaCorrente> TdmGERA2025::Consulta_Conta_Corrente(int tipo, bool atual)
{
    return TModuloGerador::Consulta_Conta_Corrente(Perfil2025(), tipo, atual);
}

QString TdmGERA2025::Campos_Conta_Corrente(int tipo, const QString& modo)
{
    TCamposPCASP campos;
    if (DM && DM->PCASP_OBJ)
        DM->PCASP_OBJ->CamposContaCorrente(tipo, modo, campos);
    return TextoCampos(campos);
}
