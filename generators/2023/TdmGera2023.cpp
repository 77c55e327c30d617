/*
 * Builds the module on the year's profile and runs it between two list clearings.
 */
#include "generators/2023/TdmGera2023.h"

#include "generators/2023/Perfil2023.h"

TdmGera2023::TdmGera2023() : TdmGera2023(Perfil2023()) {}

TdmGera2023::TdmGera2023(const TPerfilAno& perfil) : TModuloGerador(perfil) {}

TdmGera2023::~TdmGera2023() = default;

bool TdmGera2023::confirmar(int Entidade)
{
    Limpar_Listas_Remessa();
    mesAtu.clear();
    const bool escreveu = Executar_Confirmar({Entidade, false, QStringLiteral("PRODUCAO"), QString(), 0});
    // The result waits in escreveu, so a false run empties the lists too.
    Limpar_Listas_Remessa();
    return escreveu;
}
