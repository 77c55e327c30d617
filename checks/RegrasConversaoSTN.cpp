#include "checks/RegrasConversaoSTN.h"

#include "checks/LeituraCodigos.h"
#include "checks/RegrasFonteSTN.h"
#include "platform/base/Exception.h"
#include "platform/text/Regional.h"

namespace RegrasConversaoSTN_ {

bool Uma(const QString& uf, std::initializer_list<const char16_t*> ufs)
{
    for (const char16_t* u : ufs)
        if (uf == u)
            return true;
    return false;
}

QString FonteDerivada(const QString& uf, const QString& FONIDUSO, const QString& FONGRUPO,
                       const QString& FONCODIGO, const QString& FONRO)
{
    if (Uma(uf, {u"MT", u"RO"}))
        return FONGRUPO + QLatin1Char('.') + FONCODIGO;
    if (uf == u"RS")
        return FONGRUPO + QLatin1Char('.') + FONCODIGO.mid(1, 3);
    if (Uma(uf, {u"CE", u"PI", u"BA"}))
        return QStringLiteral("1.") + FONGRUPO;
    if (Uma(uf, {u"SE", u"AL", u"PA"}))
        return FONRO.left(1) + QLatin1Char('.') + FONRO.mid(1, 3);
    return FONIDUSO + QLatin1Char('.') + FONGRUPO;
}

QString ComplementoDerivado(const QString& uf, const QString& FONCODIGO, const QString& FONRO)
{
    if (Uma(uf, {u"PI", u"BA", u"MG", u"RO", u"RS", u"MT", u"MA"}))
        return FONRO.left(4);
    if (Uma(uf, {u"CE", u"SE", u"AL", u"PA", u"PE"}))
        return FONRO.mid(4, 4);
    return FONCODIGO;
}

} // namespace RegrasConversaoSTN_

namespace RegrasConversaoSTN {

QString RETORNA_FONTE_STN_TCE(const TContextoRegras& c, const QString& FONIDUSO, const QString& FONGRUPO,
                              const QString& FONCODIGO, const QString& FONRO, const QString& FONTE_STN)
{
    const QString s = RegrasConversaoSTN_::FonteDerivada(c.UF, FONIDUSO, FONGRUPO, FONCODIGO, FONRO);
    if (!RegrasFonteSTN::VALIDA_FONTESTN(c, s))
        return QString();
    if (FONTE_STN.isEmpty())
        return s;
    if (FONTE_STN != s)
        return QStringLiteral("Fonte STN (") + FONTE_STN + QStringLiteral(") incompatível com a Fonte de Recurso (")
            + s + QStringLiteral(") informada. Continuar mesmo assim ?");
    return QString();
}

QString RETORNA_COMPL_STN_TCE(const TContextoRegras& c, const QString& FONCODIGO, const QString& FONRO,
                              const QString& COMPLEMENTO_STN)
{
    using LeituraCodigos::Valor;
    const QString comp = RegrasConversaoSTN_::ComplementoDerivado(c.UF, FONCODIGO, FONRO);
    const QString pergunta = QStringLiteral("Complemento da Fonte STN (") + COMPLEMENTO_STN
        + QStringLiteral(") incompatível com o Complemento da Fonte de Recurso (") + comp
        + QStringLiteral(") informado. Continuar mesmo assim ?");
    if (RegrasFonteSTN::VALIDA_COMPL_FONTESTN(c, comp)) {
        if (COMPLEMENTO_STN.isEmpty())
            return comp;
        return Valor(COMPLEMENTO_STN) != Valor(comp) ? pergunta : QString();
    }
    if (!COMPLEMENTO_STN.isEmpty() && Valor(COMPLEMENTO_STN) != Valor(comp))
        return pergunta;
    return QString();
}

} // namespace RegrasConversaoSTN
