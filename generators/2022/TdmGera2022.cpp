/*
 * Binds the data module to a profile and runs each generation between two clearings of the
 * shipment lists.
 */
#include "generators/2022/TdmGera2022.h"

#include "generators/2022/Perfil2022.h"

TdmGera2022::TdmGera2022() : TdmGera2022(Perfil2022()) {}

TdmGera2022::TdmGera2022(const TPerfilAno& perfil) : TModuloGerador(perfil) {}

TdmGera2022::~TdmGera2022() = default;

bool TdmGera2022::confirmar(int Entidade)
{
    // An exception during the run skips the later clearing, so this one matters.
    Limpar_Listas_Remessa();
    mesAtu.clear();
    const bool escreveu = Executar_Confirmar({Entidade, false, QStringLiteral("PRODUCAO"), QString(), 0});
    Limpar_Listas_Remessa();
    return escreveu;
}
