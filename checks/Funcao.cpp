#include "checks/RegrasFuncao.h"
#include "checks/TVerificacoesCadastro.h"

bool TVerificacoesCadastro::VALIDA_FUNCAO(const QString& X) const
{
    return RegrasFuncao::VALIDA_FUNCAO(Contexto(), X, VUtilizaPlanoPadrao);
}

bool TVerificacoesCadastro::VALIDA_SUBFUNCAO(const QString& X, const QString& ANO) const
{
    return RegrasFuncao::VALIDA_SUBFUNCAO(Contexto(), X, ANO, VUtilizaPlanoPadrao);
}
