#pragma once
// The window's choices of the demo's monthly run as a user leaves them: the
// type chosen with every one of its files ticked, the first municipality,
// May, and the city hall as the window's entity lookup binds it.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/motor/TMotorGerador.h"
#include "generators/common/perfil/TPerfilAno.h"
#include "generators/common/tests/TelaGravador.h"

namespace EscolhasDemo {

inline void DeMaio(TelaGravador& g, TModuloGerador& dm, const TPerfilAno& perfil, int tipo, const QString& pasta)
{
    dm.tela = g.tela();
    dm.iniciaForm();
    g.EscolhasDeMaio(perfil, tipo, pasta);
    for (const QString& item : perfil.tipos[tipo].itens)
        g.checkTXT.adicionar(item, true);
}

// False when the demo has no city hall.
inline bool Prefeitura(TModuloGerador& dm, const TPerfilAno& perfil)
{
    const auto e = TMotorGerador::Buscar_Entidade(QStringLiteral("1"));
    if (!e.has_value())
        return false;
    dm.CodigoSicom = e->codigoSicom;
    dm.CodOrgao_Resplic = e->orgaoResplic;
    dm.CodUnid_Resplic = e->unidResplic;
    dm.tipoOrgao = TModuloGerador::PegaTipoOrgao(e->tipo, perfil.tipoOrgao);
    return true;
}

} // namespace EscolhasDemo
