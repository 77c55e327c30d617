/*
 * Forwards the composition calls to RegrasComposicoes with Contexto() as first argument and keeps
 * no state of its own.
 */
#include "checks/RegrasComposicoes.h"
#include "checks/TVerificacoesCadastro.h"

QStringList TVerificacoesCadastro::Composicoes(const QString& UF) const
{
    return RegrasComposicoes::Composicoes(Contexto(), UF);
}

QString TVerificacoesCadastro::Composicao_valida_string(const QString& Desdobro) const
{
    return RegrasComposicoes::Composicao_valida_string(Contexto(), Desdobro);
}

// The four parts are non-const references: callers must pass variables, which a call may change
// although the method is const.
bool TVerificacoesCadastro::Composicao_valida(QString& Foniduso, QString& FONGRUPO, QString& Foncodigo,
                                              QString& FONRO) const
{
    return RegrasComposicoes::Composicao_valida(Contexto(), Foniduso, FONGRUPO, Foncodigo, FONRO);
}
