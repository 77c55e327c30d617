#pragma once
// São Paulo keeps its extra-budget movements apart from the budget ones, from
// 2021, by a reserved funding source: group 19, application code 190/000.
// An extra movement must carry the reserved values when the client switched
// the control on (CONFIG_KWIM "CONTAS"/"CONTROLE_EXTRA" = "S"); a budget
// movement may never carry them. Parts are compared as texts ("019" is not
// the group "19").
#include "checks/ContextoRegras.h"

#include <QString>

namespace RegrasFonteExtra {

// "SP" from exercise 2021.
bool Existe_Fonte_Extra(const TContextoRegras& c);
// The reservation applies and the control parameter is "S" (trimmed).
bool Obriga_fonte_extra_tce(const TContextoRegras& c, const QString& ParametroControleExtra);
// The reserved value of a part ("FONGRUPO", "VINGRUPO", "VINCODIGO",
// "VINGRUPOVINCODIGO", any case); empty for other parts or where the
// reservation does not apply.
QString Retorna_Fonte_Extra(const TContextoRegras& c, const QString& AtpFonte);
bool Fonte_Extra_Valida(const TContextoRegras& c, const QString& ParametroControleExtra, const QString& AtpFonte,
                        const QString& AFonte);
// Extra side: an extra movement ("FICHA", "RECEITA", "PAGAMENTO") must carry
// the reserved group and application code.
bool Valida_Fonte_Extra(const TContextoRegras& c, const QString& ParametroControleExtra, const QString& Foninduso,
                        const QString& FONGRUPO, const QString& Foncodigo, const QString& FONRO,
                        const QString& VINGRUPO, const QString& VINCODIGO, const QString& TipoValidacao,
                        QString& MsgErro);
// Budget side: a budget movement may not carry a reserved value; the
// reservation alone decides, whatever the parameter says.
bool Valida_Fonte_Orcam(const TContextoRegras& c, const QString& Foninduso, const QString& FONGRUPO,
                        const QString& Foncodigo, const QString& FONRO, const QString& VINGRUPO,
                        const QString& VINCODIGO, const QString& TipoValidacao, QString& MsgErro);

} // namespace RegrasFonteExtra
