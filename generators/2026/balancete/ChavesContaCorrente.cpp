// The trial balance's detail keys and queries by this year's rules.
#include "generators/2026/TdmGERA2026.h"

#include "core/TDM.h"
#include "pcasp/IPCASP.h"
#include "generators/2026/Perfil2026.h"

TdmGERA2026::TChaveContaCorrente TdmGERA2026::Chave_Conta_Corrente(int tipo, const TLerColuna& coluna,
                                                                   const TContextoChave& ctx)
{
    return TModuloGerador::Chave_Conta_Corrente(Perfil2026(), tipo, coluna, ctx);
}

std::optional<TdmGERA2026::TConsultaContaCorrente> TdmGERA2026::Consulta_Conta_Corrente(int tipo, bool atual)
{
    return TModuloGerador::Consulta_Conta_Corrente(Perfil2026(), tipo, atual);
}

QString TdmGERA2026::Campos_Conta_Corrente(int tipo, const QString& modo)
{
    TCamposPCASP campos;
    if (DM && DM->PCASP_OBJ)
        DM->PCASP_OBJ->CamposContaCorrente(tipo, modo, campos);
    return TextoCampos(campos);
}
