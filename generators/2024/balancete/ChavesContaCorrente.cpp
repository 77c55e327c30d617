// The trial balance's detail keys and queries by this year's rules.
#include "generators/2024/Perfil2024.h"
#include "generators/2024/TdmGERA2024.h"

#include "core/TDM.h"
#include "pcasp/IPCASP.h"

TdmGERA2024::TChaveContaCorrente TdmGERA2024::Chave_Conta_Corrente(int tipo, const TLerColuna& coluna,
                                                                   const TContextoChave& ctx)
{
    return TModuloGerador::Chave_Conta_Corrente(Perfil2024(), tipo, coluna, ctx);
}

std::optional<TdmGERA2024::TConsultaContaCorrente> TdmGERA2024::Consulta_Conta_Corrente(int tipo, bool atual)
{
    return TModuloGerador::Consulta_Conta_Corrente(Perfil2024(), tipo, atual);
}

QString TdmGERA2024::Campos_Conta_Corrente(int tipo, const QString& modo)
{
    TCamposPCASP campos;
    if (DM && DM->PCASP_OBJ)
        DM->PCASP_OBJ->CamposContaCorrente(tipo, modo, campos);
    return TextoCampos(campos);
}
