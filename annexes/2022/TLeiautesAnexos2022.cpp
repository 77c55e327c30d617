/*
 * Derives the 2022 tables and plans from those of 2021. The layouts are copied one by one, with a
 * few changed, replaced or added on the way. The plans answer first for the annex III quadros that
 * differ and pass every other question to the 2021 functions, so a change made there also reaches
 * 2022.
 */
#include "annexes/2022/TLeiautesAnexos2022.h"

#include "annexes/2021/TLeiautesAnexos2021.h"
#include "annexes/engine/MontaLeiautes.h"

std::vector<TLeiauteQuadro> leiautesAnexos2022()
{
    using namespace MontaLeiautes;
    std::vector<TLeiauteQuadro> t;
    for (TLeiauteQuadro& l : leiautesAnexos2021()) {
        const bool anexoIII = l.anexo == QLatin1String("III");
        if (l.anexo == QLatin1String("II") && l.quadro == QLatin1String("I")) {
            // The layout keeps its 2021 columns; the print-order column goes after them, and the
            // changed layout is then added at the end of the loop.
            l.colunas.push_back(inteiro("ORDENACAO"));
        } else if (anexoIII && l.quadro == QLatin1String("III")) {
            // Replaced in place, so the common push_back below still adds it, once and in its old
            // position.
            l = porLinha("III", "III", 200, {soma("VALOR")});
        } else if (anexoIII && l.quadro == QLatin1String("IV")) {
            // Quadro V has no 2021 layout to start from, so it is created right after IV. The
            // continue keeps the 2021 layout of IV from being added as well.
            t.push_back(porLinha("III", "IV", 200, {soma("VALOR")}));
            t.push_back(porLinha("III", "V", 200, {soma("VALOR")}));
            continue;
        }
        t.push_back(std::move(l));
    }
    return t;
}

std::optional<TPreenchimento> TPlanosAnexos2022::preenchimento(const QString& anexo, const QString& quadro)
{
    // Upper case on both parts makes "iii" and "iv" give "III/IV"; the 2021 fallback receives the
    // arguments as they came.
    const QString a = anexo.toUpper() + QLatin1Char('/') + quadro.toUpper();
    // Annex III quadro II gets its values line by line; III and IV replace
    // theirs, rounded; V is typed.
    if (a == QLatin1String("III/II") || a == QLatin1String("III/V"))
        return std::nullopt;
    if (a == QLatin1String("III/III"))
        return TPreenchimento{QStringLiteral("CHAVE"), false, false, true};
    if (a == QLatin1String("III/IV"))
        return TPreenchimento{QStringLiteral("CODRE"), true, false, true};
    return TPlanosAnexos2021::preenchimento(anexo, quadro);
}

std::optional<TPlanoFormulas> TPlanosAnexos2022::formulas(const QString& anexo, const QString& quadro)
{
    const QString a = anexo.toUpper() + QLatin1Char('/') + quadro.toUpper();
    // Quadro V gets no formula plan; preenchePisosAnexoIII handles its lines.
    if (a == QLatin1String("III/V"))
        return std::nullopt;
    if (a == QLatin1String("III/III"))
        return TPlanoFormulas{{QStringLiteral("VALOR")}, false, {}};
    // Of quadro IV only line 11, the net result, may be negative.
    if (a == QLatin1String("III/IV"))
        return TPlanoFormulas{{QStringLiteral("VALOR")}, false, {}, {11}};
    return TPlanosAnexos2021::formulas(anexo, quadro);
}
