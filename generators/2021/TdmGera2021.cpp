#include "generators/2021/TdmGera2021.h"

#include "generators/2021/Perfil2021.h"

TdmGera2021::TdmGera2021() : TdmGera2021(Perfil2021()) {}

TdmGera2021::TdmGera2021(const TPerfilAno& perfil) : TModuloGerador(perfil) {}

TdmGera2021::~TdmGera2021() = default;

bool TdmGera2021::confirmar(int Entidade)
{
    Limpar_Listas_Remessa();
    mesAtu.clear();
    const bool escreveu = Executar_Confirmar({Entidade, false, QStringLiteral("PRODUCAO"), QString(), 0});
    Limpar_Listas_Remessa();
    return escreveu;
}
