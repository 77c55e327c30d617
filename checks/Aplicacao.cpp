/*
 * Forwards two member checks to the rules in RegrasAplicacao, adding Contexto() and, for the group
 * check, this object's own settings.
 */
#include "checks/RegrasAplicacao.h"
#include "checks/TVerificacoesCadastro.h"

bool TVerificacoesCadastro::VALIDA_VINGRUPO(const QString& VINGRUPO) const
{
    // Verifica_EntidadeEspecial goes in as a callback, so it runs only if the rule calls it.
    return RegrasAplicacao::VALIDA_VINGRUPO(Contexto(), VINGRUPO, VUtilizaPlanoPadrao,
                                            [this] { return Verifica_EntidadeEspecial(); });
}

bool TVerificacoesCadastro::VALIDA_APLICACAO(const QString& VINGRUPO, const QString& VINCODIGO,
                                             bool INVALIDAVINCODIGOZERO) const
{
    return RegrasAplicacao::VALIDA_APLICACAO(Contexto(), VINGRUPO, VINCODIGO, INVALIDAVINCODIGOZERO);
}
