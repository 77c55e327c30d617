/*
 * Passes both SAGRES checks on to the free functions of RegrasSagresPI, adding the instance's keys
 * through Contexto(). The answer and MSG come back as those functions leave them; nothing here
 * opens a connection.
 */
#include "checks/RegrasSagresPI.h"
#include "checks/TVerificacoesCadastro.h"

bool TVerificacoesCadastro::VALIDA_VINGRUPO_SAGRES_PI(const QString& FONGRUPO, const QString& VINGRUPO,
                                                      QString& MSG) const
{
    return RegrasSagresPI::VALIDA_VINGRUPO_SAGRES_PI(Contexto(), FONGRUPO, VINGRUPO, MSG);
}

bool TVerificacoesCadastro::VALIDA_COMPL_FONTE_SAGRES_PI(const QString& FONGRUPO, const QString& FONRO, QString& MSG,
                                                         const QString& TIPO_ENTIDADE) const
{
    return RegrasSagresPI::VALIDA_COMPL_FONTE_SAGRES_PI(Contexto(), FONGRUPO, FONRO, MSG, TIPO_ENTIDADE);
}
