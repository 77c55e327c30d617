#include "generators/2024/TdmGERA2024.h"

#include "generators/2024/Perfil2024.h"

TdmGERA2024::TdmGERA2024() : TdmGERA2024(Perfil2024()) {}

TdmGERA2024::TdmGERA2024(const TPerfilAno& perfil) : TModuloGerador(perfil) {}

TdmGERA2024::~TdmGERA2024() = default;

QString TdmGERA2024::PegaTipoOrgao(int tipo)
{
    return TModuloGerador::PegaTipoOrgao(tipo, Perfil2024().tipoOrgao);
}

bool TdmGERA2024::confirmar(int Entidade)
{
    Limpar_Listas_Remessa();
    // The month is the one chosen: none leaves it empty (the planning and
    // statements types take no month).
    mesAtu.clear();
    // One submission control only: the procurement files travel in the
    // monthly package.
    const bool escreveu = Executar_Confirmar({Entidade, false, QStringLiteral("PRODUCAO"), QString(), 0});
    Limpar_Listas_Remessa();
    return escreveu;
}
