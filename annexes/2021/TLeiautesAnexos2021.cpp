/*
 * Describes the quadros of 2021 as data for the engine: one function builds the table layouts, and
 * two lookups say how a quadro is filled and calculated. The three are tied together only by text,
 * through the annex and quadro names and the column names, so a renamed column must be changed in
 * its layout and in its plan. A lookup without a value means that the quadro has no such step.
 */
#include "annexes/2021/TLeiautesAnexos2021.h"

#include "annexes/engine/MontaLeiautes.h"

namespace {

using namespace MontaLeiautes;

// The two FUNDEB parts by source, each with its total: taxes (118, 119) and
// the federal complement (166, 167).
std::vector<TColunaQuadro> fundeb(const char* impostos, const char* vaat)
{
    // A column name is the prefix plus the source, so "RP_" gives RP_118, RP_119, RP_166 and
    // RP_167. The same prefix can serve both parts because the sources differ. The two totals have
    // fixed names whatever the prefix.
    const QString i = QString::fromLatin1(impostos);
    const QString v = QString::fromLatin1(vaat);
    const auto c = [](const QString& n) { return TColunaQuadro{n, TColunaQuadro::Tipo::Dinheiro, 0, true}; };
    return {c(i + QLatin1String("118")),    c(i + QLatin1String("119")), soma("TOTAL_FUNDEB_IMPOSTOS"),
            c(v + QLatin1String("166")),    c(v + QLatin1String("167")), soma("TOTAL_FUNDEB_VAAT")};
}

} // namespace

std::vector<TLeiauteQuadro> leiautesAnexos2021()
{
    std::vector<TLeiauteQuadro> t;
    // Annexes II and IV replace their amounts on a second write.
    t.push_back(porLinha("II", "I", 200, {define("VALOR")}));
    // PERCENTUAL stands before VALOR because gravaLinhasAplicacao2021 passes its values by
    // position in that order.
    t.push_back(porLinha("II", "II", 200, {define("PERCENTUAL"), define("VALOR")}));

    t.push_back(porPrograma("III", "I", pagoERestos()));
    t.push_back(porLinha("III", "II", 200, {soma("VALOR")}));
    // Quadros III and IV of annex III are a bare line number in 2021: they
    // are created but take no line.
    for (const char* q : {"III", "IV"}) {
        const QString linha = QStringLiteral("LINHA");
        TLeiauteQuadro l{QStringLiteral("III"), QString::fromLatin1(q), {inteiro("LINHA")}, linha, linha};
        // Marked as not writable so that the table exists while taking no lines.
        l.gravavel = false;
        t.push_back(std::move(l));
    }

    t.push_back(porLinha("IV", "I", 200, {define("VALOR")}));
    t.push_back(porLinha("IV", "II", 200, {define("PERCENTUAL"), define("VALOR")}));
    t.push_back(porLinha("IV", "III", 200, {define("VALOR")}));

    t.push_back(porPrograma("V", "I", pagoERestos()));
    t.push_back(porLinha("V", "II", 200, {soma("VALOR")}));
    t.push_back(porLinha("V", "III", 200, {soma("VALOR")}));

    t.push_back(porPrograma("VI", "I", pagoERestos()));

    t.push_back(porCategoria());
    t.push_back(porLinha("VII", "II", 200, poderes()));
    t.push_back(porLinha("VII", "III", 200, {soma("VALOR")}));
    t.push_back(porLinha("VII", "IV", 200, poderes()));

    t.push_back(porLinha("VIII", "I", 230, {soma("VALOR")}));
    t.push_back(porPrograma("VIII", "II_A", fundeb("DESP_FUNDEB_IMPOSTOS_", "DESP_FUNDEB_VAAT_")));
    // The formula plan of VIII/II_B spells out the six column names this call generates, so prefix
    // and plan must change together.
    t.push_back(porLinha("VIII", "II_B", 230, fundeb("RP_", "RP_")));
    t.push_back(porLinha("VIII", "II_C", 230, fundeb("RP_", "RP_")));
    t.push_back(porLinha("VIII", "III", 230, {soma("VALOR"), soma("PERCENTUAL")}));
    t.push_back(porLinha("VIII", "IV", 230, {soma("VALOR"), soma("PERCENTUAL"), soma("VALOR_MAX")}));
    t.push_back(porLinha("VIII", "V", 230, {soma("VALOR"), soma("PERCENTUAL")}));
    t.push_back(porLinha("VIII", "VI", 230, {soma("VALOR"), soma("PERCENTUAL")}));
    t.push_back(porLinha("VIII", "VII", 230, {soma("FUNDEB_IMPOSTOS"), soma("FUNDEB_VAAT"), soma("TOTAL")}));
    t.push_back(porLinha("VIII", "VIII", 230, {soma("VALOR")}));
    t.push_back(saldosPorFonte());
    return t;
}

// Both names are upper-cased, so "ii" and "i" find II/I. The slash keeps pairs apart that would
// otherwise read the same: V with III and VI with II would both give VIII.
std::optional<TPreenchimento> TPlanosAnexos2021::preenchimento(const QString& anexo, const QString& quadro)
{
    const QString a = anexo.toUpper() + QLatin1Char('/') + quadro.toUpper();
    const QString codre = QStringLiteral("CODRE");
    const QString chave = QStringLiteral("CHAVE");
    // The key column is CODRE here because sqlReceitaImpostos2021 returns its keys under that
    // name; the other plans read theirs from CHAVE.
    if (a == QLatin1String("II/I") || a == QLatin1String("IV/I"))
        return TPreenchimento{codre, true, true};
    // Annex III quadro II takes the amount as the query gives it.
    if (a == QLatin1String("III/II"))
        return TPreenchimento{chave, false, false, false};
    if (a == QLatin1String("VII/III"))
        return TPreenchimento{chave, true, true};
    if (a == QLatin1String("V/III") || a == QLatin1String("VIII/I") || a == QLatin1String("VIII/VII")
        || a == QLatin1String("VIII/VIII"))
        return TPreenchimento{chave, false, false};
    // Quadro II of annexes II and IV ends up here, as its amounts do not come from a keyed query
    // but from a calculation such as preencheAplicacao2021.
    return std::nullopt;
}

// Lists for each quadro the columns its formulas work on, under the same upper-case key as the
// fill lookup. A quadro can have formulas without a fill step, as II/II does, so the two lookups
// are independent.
std::optional<TPlanoFormulas> TPlanosAnexos2021::formulas(const QString& anexo, const QString& quadro)
{
    const QString a = anexo.toUpper() + QLatin1Char('/') + quadro.toUpper();
    const QString valor = QStringLiteral("VALOR");
    const QString percentual = QStringLiteral("PERCENTUAL");
    // The result line has both an amount and a share, so both columns are calculated. Only these
    // two quadros have the second setting true.
    if (a == QLatin1String("II/II") || a == QLatin1String("IV/II"))
        return TPlanoFormulas{{valor, percentual}, true, {}};
    if (a == QLatin1String("II/I") || a == QLatin1String("III/II") || a == QLatin1String("IV/I")
        || a == QLatin1String("V/II") || a == QLatin1String("V/III") || a == QLatin1String("VII/III")
        || a == QLatin1String("VIII/I"))
        return TPlanoFormulas{{valor}, false, {}};
    // Lines 38 and 40 of annex VIII sum their parts, computed below them.
    if (a == QLatin1String("VIII/VIII"))
        return TPlanoFormulas{{valor}, false, {7, 13}};
    // All six amounts are listed, totals included, and the names must match those that fundeb()
    // builds for this quadro.
    if (a == QLatin1String("VIII/II_B"))
        return TPlanoFormulas{{QStringLiteral("RP_118"), QStringLiteral("RP_119"), QStringLiteral("TOTAL_FUNDEB_IMPOSTOS"),
                               QStringLiteral("RP_166"), QStringLiteral("RP_167"), QStringLiteral("TOTAL_FUNDEB_VAAT")},
                              false,
                              {}};
    // VALOR_MAX is calculated along with the other two, and this is the only quadro whose layout
    // has that column.
    if (a == QLatin1String("VIII/IV"))
        return TPlanoFormulas{{valor, percentual, QStringLiteral("VALOR_MAX")}, false, {}};
    if (a == QLatin1String("VIII/V") || a == QLatin1String("VIII/VI"))
        return TPlanoFormulas{{valor, percentual}, false, {}};
    if (a == QLatin1String("VIII/VII"))
        return TPlanoFormulas{
            {QStringLiteral("FUNDEB_IMPOSTOS"), QStringLiteral("FUNDEB_VAAT"), QStringLiteral("TOTAL")}, false, {}};
    return std::nullopt;
}
