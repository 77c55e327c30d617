/*
 * Starts a 2020 run for one entity, resetting the remittance lists and the month beforehand.
 */
#include "generators/2020/TdmGera2020.h"

#include "generators/2020/Perfil2020.h"

TdmGera2020::TdmGera2020() : TdmGera2020(Perfil2020()) {}

TdmGera2020::TdmGera2020(const TPerfilAno& perfil) : TModuloGerador(perfil) {}

TdmGera2020::~TdmGera2020() = default;

bool TdmGera2020::confirmar(int Entidade)
{
    // Needed besides the clearing below, which an exception in the run would skip.
    Limpar_Listas_Remessa();
    mesAtu.clear();
    const bool escreveu = Executar_Confirmar({Entidade, false, QStringLiteral("PRODUCAO"), QString(), 0});
    Limpar_Listas_Remessa();
    return escreveu;
}
