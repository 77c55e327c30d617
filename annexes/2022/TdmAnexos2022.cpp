/*
 * Plugs the 2022 data and steps into the 2021 module: the constructor hands over the layouts and
 * sets the line-building and computing steps of four annexes, and the overrides supply the year's
 * plans.
 */
#include "annexes/2022/TdmAnexos2022.h"

#include "annexes/2022/TLeiautesAnexos2022.h"

// The layouts go in as an argument because the overrides of this class are not yet in effect while
// the base is being constructed.
TdmAnexos2022::TdmAnexos2022() : TdmAnexos2021(leiautesAnexos2022(), 2022)
{
    // The steps capture this, so they are valid only while this module object exists.
    definePassos(QStringLiteral("II"), [this] { montaLinhasAnexoIIDoAno(); }, [this] { calculaAnexoIIDoAno(); });
    definePassos(QStringLiteral("III"), [this] { montaLinhasAnexoIIIDoAno(); }, [this] { calculaAnexoIIIDoAno(); });
    definePassos(QStringLiteral("VII"), [this] { montaLinhasAnexoVIIDoAno(); }, [this] { calculaAnexoVIIDoAno(); });
    // Annex VIII keeps the inherited computing step; its 2022 rules come from regrasAnexoVIII.
    definePassos(QStringLiteral("VIII"), [this] { montaLinhasAnexoVIIIDoAno(); }, [this] { calculaAnexoVIII(); });
}

TdmAnexos2022::~TdmAnexos2022() = default;

std::optional<TPreenchimento> TdmAnexos2022::planoPreenchimento(const QString& anexo, const QString& quadro) const
{
    return TPlanosAnexos2022::preenchimento(anexo, quadro);
}

std::optional<TPlanoFormulas> TdmAnexos2022::planoFormulas(const QString& anexo, const QString& quadro) const
{
    return TPlanosAnexos2022::formulas(anexo, quadro);
}

std::vector<std::pair<QString, QString>> TdmAnexos2022::ordenadosNaImpressao() const
{
    return {{QStringLiteral("II"), QStringLiteral("I")}};
}
