/*
 * Passes two conversions on to RegrasConversaoSTN with this object's Contexto() put in front,
 * changing and checking nothing on the way.
 */
#include "checks/RegrasConversaoSTN.h"
#include "checks/TVerificacoesCadastro.h"

// The group comes before the code here. All parameters are texts, so swapped arguments would still
// compile.
QString TVerificacoesCadastro::RETORNA_FONTE_STN_TCE(const QString& FONIDUSO, const QString& FONGRUPO,
                                                     const QString& FONCODIGO, const QString& FONRO,
                                                     const QString& FONTE_STN) const
{
    return RegrasConversaoSTN::RETORNA_FONTE_STN_TCE(Contexto(), FONIDUSO, FONGRUPO, FONCODIGO, FONRO, FONTE_STN);
}

QString TVerificacoesCadastro::RETORNA_COMPL_STN_TCE(const QString& FONCODIGO, const QString& FONRO,
                                                     const QString& COMPLEMENTO_STN) const
{
    return RegrasConversaoSTN::RETORNA_COMPL_STN_TCE(Contexto(), FONCODIGO, FONRO, COMPLEMENTO_STN);
}
