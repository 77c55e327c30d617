/*
 * Runs the shared confirmation under the 2019 profile, or one passed in, with the shipment lists
 * cleared before and after.
 */
#include "generators/2019/TdmGera2019.h"

#include "generators/2019/Perfil2019.h"

TdmGera2019::TdmGera2019() : TdmGera2019(Perfil2019()) {}

TdmGera2019::TdmGera2019(const TPerfilAno& perfil) : TModuloGerador(perfil) {}

TdmGera2019::~TdmGera2019() = default;

bool TdmGera2019::confirmar(int Entidade)
{
    // Starts from empty lists even if an exception made an earlier run skip the clearing below.
    Limpar_Listas_Remessa();
    mesAtu.clear();
    const bool escreveu = Executar_Confirmar({Entidade, false, QStringLiteral("PRODUCAO"), QString(), 0});
    Limpar_Listas_Remessa();
    return escreveu;
}
