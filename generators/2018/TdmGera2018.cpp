/*
 * Runs the shared engine on the 2018 profile.
 */
#include "generators/2018/TdmGera2018.h"

#include "generators/2018/Perfil2018.h"

TdmGera2018::TdmGera2018() : TdmGera2018(Perfil2018()) {}

TdmGera2018::TdmGera2018(const TPerfilAno& perfil) : TModuloGerador(perfil) {}

TdmGera2018::~TdmGera2018() = default;

bool TdmGera2018::confirmar(int Entidade)
{
    // Citations left by a run that threw would otherwise reach this one's persons and items files.
    Limpar_Listas_Remessa();
    mesAtu.clear();
    const bool escreveu = Executar_Confirmar({Entidade, false, QStringLiteral("PRODUCAO"), QString(), 0});
    Limpar_Listas_Remessa();
    return escreveu;
}
