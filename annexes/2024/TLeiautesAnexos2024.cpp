/*
 * Builds the layouts of the quadros of annexes II to VIII and answers, for a given quadro, which
 * fill and formula settings it has. leiautesAnexos2024 appends the layouts to one vector in annex
 * order and patches two fields afterwards by position or by code, so the place of those loops
 * matters. The two lookups hold no state and are tied to the layouts by annex code, quadro code
 * and column name alone: renaming a column in a layout means renaming it in formulas and in the
 * report definitions too.
 */
#include "annexes/2024/TLeiautesAnexos2024.h"

#include "annexes/engine/MontaLeiautes.h"

namespace TLeiautesAnexos2024_ {

using namespace MontaLeiautes;

TLeiauteQuadro receitas(const char* anexo)
{
    TLeiauteQuadro l = porLinha(anexo, "I", 200, {define("VALOR")});
    // Appended once porLinha has returned, so ORDENACAO stands behind the columns already there.
    l.colunas.push_back(inteiro("ORDENACAO"));
    return l;
}

TLeiauteQuadro resumo(const char* anexo)
{
    return porLinha(anexo, "II", 200, {define("PERCENTUAL"), define("VALOR")});
}

// The prefix goes in front of the four source codes: "RP_" gives RP_540, RP_541, RP_542 and
// RP_543.
std::vector<TColunaQuadro> fundeb(const char* prefixo)
{
    const QString p = QString::fromLatin1(prefixo);
    std::vector<TColunaQuadro> c;
    for (const char* g : {"540", "541", "542", "543"})
        c.push_back({p + QLatin1String(g), TColunaQuadro::Tipo::Dinheiro, 0, true});
    // The total takes no prefix, so II_A, II_B and II_C of annex VIII share this one column name.
    c.push_back(soma("TOTAL_FUNDEB_ATE_BIMESTRE"));
    return c;
}

} // namespace TLeiautesAnexos2024_

std::vector<TLeiauteQuadro> leiautesAnexos2024()
{
    namespace L = TLeiautesAnexos2024_;
    std::vector<TLeiauteQuadro> t;
    t.push_back(L::receitas("II"));
    t.push_back(L::resumo("II"));

    // Annex III exists from 2024 on.
    t.push_back(L::porPrograma("III", "I", L::pagoERestos()));
    for (const char* q : {"II", "III", "IV", "V"})
        t.push_back(L::porLinha("III", q, 200, {L::soma("VALOR")}));
    // Must run before annex IV is appended: the vector then holds two layouts of annex II (0 and
    // 1) and five of annex III (2 to 6), and the start index 2 skips annex II. A layout added
    // above annex III would shift that start.
    for (size_t i = 2; i < t.size(); ++i)
        t[i].desdeAno = 2024;

    t.push_back(L::receitas("IV"));
    t.push_back(L::resumo("IV"));
    t.push_back(L::porLinha("IV", "III", 200, {L::define("VALOR")}));

    t.push_back(L::porPrograma("V", "I", L::pagoERestos(), true));
    t.push_back(L::porLinha("V", "II", 200, {L::soma("VALOR")}));
    t.push_back(L::porLinha("V", "III", 200, {L::soma("VALOR")}));

    t.push_back(L::porPrograma("VI", "I", L::pagoERestos()));

    t.push_back(L::porCategoria());
    t.push_back(L::porLinha("VII", "II", 200, L::poderes()));
    t.push_back(L::porLinha("VII", "III", 200, {L::soma("VALOR")}));
    t.push_back(L::porLinha("VII", "IV", 200, L::poderes()));

    t.push_back(L::porLinha("VIII", "I", 300, {L::soma("VALOR")}));
    t.push_back(L::porPrograma("VIII", "II_A", L::fundeb("DESP_FUNDEB_")));
    t.push_back(L::porLinha("VIII", "II_B", 230, L::fundeb("RP_")));
    t.push_back(L::porLinha("VIII", "II_C", 230, L::fundeb("RP_")));
    t.push_back(
        L::porLinha("VIII", "III", 230, {L::soma("542_capital"), L::soma("542_edinfantil"), L::soma("FUNDEB1070")}));
    t.push_back(
        L::porLinha("VIII", "IV", 230, {L::soma("VLR_EXIGIDO"), L::soma("VLR_APLICADO"), L::soma("PERC_APLICADO")}));
    t.push_back(L::porLinha("VIII", "V", 230,
                            {L::soma("VALOR_MAX_PERMITIDO"), L::soma("VALOR_NAO_APLICADO"),
                             L::soma("PERC_NAO_APLICADO")}));
    t.push_back(L::porLinha("VIII", "VI", 230,
                            {L::soma("FUNDEB_IMPOSTO"), L::soma("FUNDEB_COMPLEMENTACAO"),
                             L::soma("DESP_CUSTEADA_SUPERAVIT")}));
    // Quadros VII to IX of annex VIII take no lines in 2024.
    t.push_back(L::porLinha("VIII", "VII", 230, {L::soma("FUNDEB_IMPOSTOS"), L::soma("FUNDEB_VAAT"), L::soma("TOTAL")}));
    t.push_back(L::porLinha("VIII", "VIII", 230, {L::soma("VALOR")}));
    t.push_back(L::saldosPorFonte());
    // Runs after the last push because it finds its layouts by code. The annex is tested along
    // with the quadro, so a quadro of the same number elsewhere would keep its setting.
    for (TLeiauteQuadro& l : t)
        if (l.anexo == QLatin1String("VIII")
            && (l.quadro == QLatin1String("VII") || l.quadro == QLatin1String("VIII") || l.quadro == QLatin1String("IX")))
            l.gravavel = false;
    return t;
}

std::optional<TPreenchimento> TPlanosAnexos2024::preenchimento(const QString& anexo, const QString& quadro)
{
    // Upper-casing lets "ii" and "i" match "II/I". The slash keeps the codes apart: without it
    // "II" with "I" and "I" with "II" would both read "III".
    const QString a = anexo.toUpper() + QLatin1Char('/') + quadro.toUpper();
    if (a == QLatin1String("II/I") || a == QLatin1String("IV/I"))
        return TPreenchimento{QStringLiteral("CODRE"), true, true};
    if (a == QLatin1String("VII/III"))
        return TPreenchimento{QStringLiteral("CHAVE"), true, true};
    if (a == QLatin1String("VIII/I"))
        return TPreenchimento{QStringLiteral("CHAVE"), false, false};
    // No entry means that the quadro has no fill step.
    return std::nullopt;
}

std::optional<TPlanoFormulas> TPlanosAnexos2024::formulas(const QString& anexo, const QString& quadro)
{
    const QString a = anexo.toUpper() + QLatin1Char('/') + quadro.toUpper();
    const QString valor = QStringLiteral("VALOR");
    // The tax subtotal and the total are evaluated again after the pass:
    // the fuel-tax line (67) stands below them.
    if (a == QLatin1String("II/I"))
        return TPlanoFormulas{{valor}, false, {54, 66}};
    // Both quadros come from resumo, and these are the entries whose flag is true.
    if (a == QLatin1String("II/II") || a == QLatin1String("IV/II"))
        return TPlanoFormulas{{valor, QStringLiteral("PERCENTUAL")}, true, {}};
    // IV/I has the same layout as II/I but no lines to evaluate again, hence its place in this
    // group.
    if (a == QLatin1String("III/II") || a == QLatin1String("IV/I") || a == QLatin1String("V/II")
        || a == QLatin1String("VII/III") || a == QLatin1String("VIII/I"))
        return TPlanoFormulas{{valor}, false, {}};
    // These names repeat what fundeb("RP_") builds and have to follow it. II_C has the same
    // columns but no entry, so it ends at nullopt.
    if (a == QLatin1String("VIII/II_B"))
        return TPlanoFormulas{{QStringLiteral("RP_540"), QStringLiteral("RP_541"), QStringLiteral("RP_542"),
                               QStringLiteral("RP_543"), QStringLiteral("TOTAL_FUNDEB_ATE_BIMESTRE")},
                              false,
                              {}};
    if (a == QLatin1String("VIII/III"))
        return TPlanoFormulas{
            {QStringLiteral("542_capital"), QStringLiteral("542_edinfantil"), QStringLiteral("FUNDEB1070")}, false, {}};
    if (a == QLatin1String("VIII/VI"))
        return TPlanoFormulas{{QStringLiteral("FUNDEB_IMPOSTO"), QStringLiteral("FUNDEB_COMPLEMENTACAO"),
                               QStringLiteral("DESP_CUSTEADA_SUPERAVIT")},
                              false,
                              {}};
    return std::nullopt;
}
