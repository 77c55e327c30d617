#include "generators/common/modulo/TModuloGerador.h"

TModuloGerador::TModuloGerador(const TPerfilAno& perfil) : TModuloReceitas(perfil)
{
    // This class's list: a year's further datasets are the year's to add.
    for (TClientDataSet* c : TModuloGerador::Datasets_Filtraveis())
        Limpar_Ao_Fechar(*c);
    ModoDesenvolvedor = perfil.modoDesenvolvedor && Modo_Desenvolvedor_Configurado();
}

std::vector<TClientDataSet*> TModuloGerador::Datasets_Filtraveis()
{
    return {&CdsAux, &CdsAux1, &CdsAux2, &CdsAux3, &CdsAux4, &CdsAux5, &CdsAux6, &cdsAux7, &CdsAux8, &QAnexos};
}
