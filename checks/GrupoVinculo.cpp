#include "checks/RegrasGrupoVinculo.h"
#include "checks/TVerificacoesCadastro.h"

bool TVerificacoesCadastro::VERIFICA_GRUPO_VINCULO(const QString& X) const
{
    return RegrasGrupoVinculo::VERIFICA_GRUPO_VINCULO(Contexto(), X, VUtilizaPlanoPadrao,
                                                      [this] { return Verifica_EntidadeEspecial(); });
}
