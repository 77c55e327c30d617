#include "annexes/2021/ReceitaImpostos2021.h"

#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"

namespace ReceitaImpostos2021_ {

const TLinhaReceita2021 kImpostos[] = {
    {1, 1, 0, nullptr, "1 - Receita de impostos", ""},
    {2, 2, 2, nullptr, "1.1 - Receita resultante do Imposto sobre a Propriedade Predial e Territorial Urbana (IPTU)", "CALC_3=>11"},
    {3, 3, 4, &TCodigosReceita2021::recIPTU_Principal, " - Imposto sobre a Propriedade Predial e Territorial Urbana - Principal", ""},
    {4, 3, 4, &TCodigosReceita2021::recIPTU_MultasJuros, " - Imposto Sobre a Propriedade Predial e Territorial Urbana - Multas e Juros de Mora", ""},
    {5, 3, 4, &TCodigosReceita2021::recIPTU_DivAtiva, " - Imposto Sobre a Propriedade Predial e Territorial Urbana - Dívida Ativa", ""},
    {6, 3, 4, &TCodigosReceita2021::recIPTU_MultasJurosDivAtiva, " - Imposto Sobre a Propriedade Predial e Territorial Urbana -  Multas e Juros de Mora da Dívida Ativa", ""},
    {7, 3, 4, &TCodigosReceita2021::recIPTU_Multas, " - Imposto Sobre a Propriedade Predial e Territorial Urbana - Multas", ""},
    {8, 3, 4, &TCodigosReceita2021::recIPTU_Juros, " - Imposto Sobre a Propriedade Predial e Territorial Urbana - Juros de Mora", ""},
    {9, 3, 4, &TCodigosReceita2021::recIPTU_MultasDivAtiva, " - Imposto Sobre a Propriedade Predial e Territorial Urbana - Multas da Dívida Ativa", ""},
    {10, 3, 4, &TCodigosReceita2021::recIPTU_JurosDivAtiva, " - Imposto Sobre a Propriedade Predial e Territorial Urbana - Juros de Mora da Dívida Ativa", ""},
    {11, 3, 4, nullptr, "(-) Deduções da Receita do IPTU", "DED_IPTU"},
    {12, 2, 2, nullptr, "1.2 - Receita resultante do Imposto sobre Transmissão Inter Vivos (ITBI)", "CALC_13=>21"},
    {13, 3, 4, &TCodigosReceita2021::recITBI_Principal, " - Impostos sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis - Principal", ""},
    {14, 3, 4, &TCodigosReceita2021::recITBI_MultasJuros, " - Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis - Multas e Juros de Mora", ""},
    {15, 3, 4, &TCodigosReceita2021::recITBI_DivAtiva, " - Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis - Dívida Ativa", ""},
    {16, 3, 4, &TCodigosReceita2021::recITBI_MultasJurosDivAtiva, " - Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis - Multas e Juros de Mora da Dívida Ativa", ""},
    {17, 3, 4, &TCodigosReceita2021::recITBI_Multas, " - Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis - Multas", ""},
    {18, 3, 4, &TCodigosReceita2021::recITBI_Juros, " - Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis - Juros de Mora", ""},
    {19, 3, 4, &TCodigosReceita2021::recITBI_MultasDivAtiva, " - Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis - Multas da Dívida Ativa", ""},
    {20, 3, 4, &TCodigosReceita2021::recITBI_JurosDivAtiva, " - Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis -Juros de Mora da Dívida Ativa", ""},
    {21, 3, 4, nullptr, "(-) Deduções da Receita do ITBI", "DED_ITBI"},
    {22, 2, 2, nullptr, "1.3 - Receita resultante do Imposto sobre Serviços de Qualquer Natureza (ISS)", "CALC_23=>39"},
    {23, 3, 4, &TCodigosReceita2021::recISS_Principal, " - Imposto sobre Serviços de Qualquer Natureza - Principal", ""},
    {24, 3, 4, &TCodigosReceita2021::recISS_MultasJuros, " - Imposto sobre Serviços de Qualquer Natureza - Multas e Juros de Mora", ""},
    {25, 3, 4, &TCodigosReceita2021::recISS_DivAtiva, " - Imposto sobre Serviços de Qualquer Natureza - Dívida Ativa", ""},
    {26, 3, 4, &TCodigosReceita2021::recISS_MultasJurosDivAtiva, " - Imposto sobre Serviços de Qualquer Natureza - Multas e Juros de Mora da Dívida Ativa", ""},
    {27, 3, 4, &TCodigosReceita2021::recISS_Multas, " - Imposto sobre Serviços de Qualquer Natureza - Multas", ""},
    {28, 3, 4, &TCodigosReceita2021::recISS_Juros, " - Imposto sobre Serviços de Qualquer Natureza - Juros de Mora ", ""},
    {29, 3, 4, &TCodigosReceita2021::recISS_MultasDivAtiva, " - Imposto sobre Serviços de Qualquer Natureza - Multas da Dívida Ativa", ""},
    {30, 3, 4, &TCodigosReceita2021::recISS_JurosDivAtiva, " - Imposto sobre Serviços de Qualquer Natureza - Juros de Mora da Dívida Ativa", ""},
    {31, 3, 4, &TCodigosReceita2021::recAdicISS_Principal, " - Adicional ISS - Fundo Municipal de Combate à Pobreza - Principal", ""},
    {32, 3, 4, &TCodigosReceita2021::recAdicISS_MultasJuros, " - Adicional ISS - Fundo Municipal de Combate à Pobreza - Multas e Juros de Mora", ""},
    {33, 3, 4, &TCodigosReceita2021::recAdicISS_DivAtiva, " - Adicional ISS - Fundo Municipal de Combate à Pobreza -  Dívida Ativa", ""},
    {34, 3, 4, &TCodigosReceita2021::recAdicISS_MultasJurosDivAtiva, " - Adicional ISS - Fundo Municipal de Combate à Pobreza - Multas e Juros de Mora da Dívida Ativa", ""},
    {35, 3, 4, &TCodigosReceita2021::recAdicISS_Multas, " - Adicional ISS - Fundo Municipal de Combate à Pobreza - Multas", ""},
    {36, 3, 4, &TCodigosReceita2021::recAdicISS_Juros, " - Adicional ISS - Fundo Municipal de Combate à Pobreza - Juros de Mora", ""},
    {37, 3, 4, &TCodigosReceita2021::recAdicISS_MultasDivAtiva, " - Adicional ISS - Fundo Municipal de Combate à Pobreza - Multas da Dívida Ativa", ""},
    {38, 3, 4, &TCodigosReceita2021::recAdicISS_JurosDivAtiva, " - Adicional ISS - Fundo Municipal de Combate à Pobreza - Juros de Mora da Dívida Ativa", ""},
    {39, 3, 4, nullptr, "(-) Deduções da Receita do ISS", "DED_ISS"},
    {40, 2, 2, nullptr, "1.4 - Receita resultante do Imposto de Renda Retido na Fonte (IRRF)", "CALC_41=>43"},
    {41, 3, 4, &TCodigosReceita2021::recIRRF_Trabalho, " - Imposto sobre a Renda - Retido na Fonte - Trabalho - Principal", ""},
    {42, 3, 4, &TCodigosReceita2021::recIRRF_OutrosRendimentos, " - Imposto sobre a Renda - Retido na Fonte - Outros Rendimentos - Principal", ""},
    {43, 3, 4, nullptr, "(-) Deduções da Receita do IRRF", "DED_IRRF"},
    {44, 2, 2, nullptr, "1.5 - Receita resultante do Imposto Territorial Rural (ITR) (CF, ART. 153, §4º, inciso III)", "CALC_45=>53"},
    {45, 3, 4, &TCodigosReceita2021::recITR_Principal, " - Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Principal", ""},
    {46, 3, 4, &TCodigosReceita2021::recITR_MultasJuros, " - Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Multas e Juros de Mora", ""},
    {47, 3, 4, &TCodigosReceita2021::recITR_DivAtiva, " - Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Dívida Ativa", ""},
    {48, 3, 4, &TCodigosReceita2021::recITR_MultasJurosDivAtiva, " - Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Multas e Juros de Mora da Dívida Ativa", ""},
    {49, 3, 4, &TCodigosReceita2021::recITR_Multas, " - Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Multas", ""},
    {50, 3, 4, &TCodigosReceita2021::recITR_Juros, " - Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Juros de Mora", ""},
    {51, 3, 4, &TCodigosReceita2021::recITR_MultasDivAtiva, " - Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados -Multas da Dívida Ativa", ""},
    {52, 3, 4, &TCodigosReceita2021::recITR_JurosDivAtiva, " - Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Juros de Mora da Dívida Ativa", ""},
    {53, 3, 4, nullptr, "(-) Deduções da Receita do ITR", "DED_ITR"},
    {54, 4, 0, nullptr, "Subtotal", "CALC_+2+12+22+40+44"},
};

// A revenue code without its dots, as a LIKE prefix.
QString prefixo(const QString& codigo)
{
    // Works on a copy because remove() changes the string in place. "1.1.1.8.01.1" becomes
    // "1118011%". An empty code becomes a bare "%", which matches any non-null text, so a code
    // should be filled before it is used here.
    return QString(codigo).remove(QLatin1Char('.')) + QLatin1Char('%');
}

} // namespace ReceitaImpostos2021_

// Joins three selects that all return CODRE and VALOR: revenue with a share other than 100,
// revenue at 100, and deductions. The fragments are concatenated as text, so each must keep the
// blank at its edge or two SQL words would run together.
QString sqlReceitaImpostos2021(const TConsultaReceita2021& o)
{
    using namespace ReceitaImpostos2021_;
    // Gives the extra condition of one join, for example " AND RD.DB = RN.DB", or nothing when the
    // option is off. It extends an ON clause, so it must directly follow that join's own
    // condition.
    const auto base = [&](const char* a, const char* b) {
        return o.mesmaBase ? QStringLiteral(" AND %1.DB = %2.DB").arg(QLatin1String(a), QLatin1String(b)) : QString();
    };
    // Serves both as the output column and as the HAVING test, so the amount shown and the amount
    // compared with zero are rounded alike.
    const QString soma = QStringLiteral("CAST(COALESCE(SUM(RN.MES),0) AS NUMERIC(18,4)) ");
    // Walks from the period's movement to its FICHA, then to the revenue code, and finally to the
    // code that CODRE_ORIGEM points at, which is the one the results are grouped by. These are
    // inner joins, so a movement lacking any of these links drops out of the result.
    const QString receitas = QStringLiteral("FROM RECEITA_NIVEL(:INICIO, :FIM) RN "
                                            "INNER JOIN RECDIS RD ON RD.FICHA = RN.FICHA") +
                             base("RD", "RN") + QStringLiteral(" INNER JOIN RECTAB RT ON RT.codre = RD.codre") +
                             base("RT", "RD") +
                             QStringLiteral(" INNER JOIN RECTAB RTO ON RTO.CODRE = RT.CODRE_ORIGEM") +
                             base("RTO", "RT") + QLatin1Char(' ');
    // Eight digits are the length of a detail code without its dots: 1.1.1.8.01.1.1 is 11180111.
    // Longer codes are therefore added up under their first eight digits.
    const QString codigo = QStringLiteral("SELECT SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 8) AS CODRE, ");
    // Groups by the first output column. A code whose amounts cancel out, such as 50 and -50,
    // returns no row at all.
    const QString grupo = QStringLiteral("GROUP BY 1 HAVING ") + soma + QStringLiteral("<> 0 ");
    // The IS NULL test is needed because NULL <> 100 is not true in SQL, and records without a
    // percentage would otherwise be lost. Codes starting with 9 are kept out here and in the next
    // select, since the third select handles them as deductions.
    const QString select1 = codigo + soma + QStringLiteral("AS VALOR ") + receitas +
                            QStringLiteral("WHERE ((RD.PERCE<>100) OR (RD.PERCE IS NULL) ) AND (RD.EXTRA='N') "
                                           "AND (RD.CODRE NOT LIKE '9%') ") +
                            grupo;
    // Complements the first select on PERCE, so no record is counted by both, though the same code
    // may come out of both through different records. The EXTRA condition belongs to the first
    // select alone.
    const QString select2 = codigo + soma + QStringLiteral("AS VALOR ") + receitas +
                            QStringLiteral("WHERE (RD.PERCE=100) AND (RD.CODRE NOT LIKE '9%') ") + grupo;
    // The key is chosen in an inner select, so that the prefixes are bound
    // values and the grouping is by the key alone.
    const QString select3 =
        QStringLiteral("SELECT D.CODRE, CAST(COALESCE(SUM(D.MES),0) AS NUMERIC(18,4)) AS VALOR FROM (SELECT CASE "
                       "WHEN SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 7) LIKE CAST(:DED_IPTU AS VARCHAR(20)) THEN 'DED_IPTU' "
                       "WHEN SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 7) LIKE CAST(:DED_ITBI AS VARCHAR(20)) THEN 'DED_ITBI' "
                       "WHEN (SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 7) LIKE CAST(:DED_ISS AS VARCHAR(20))) "
                       "OR (SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 7) LIKE CAST(:DED_ADICISS AS VARCHAR(20))) THEN 'DED_ISS' "
                       "WHEN (SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 8) LIKE CAST(:DED_IRRF1 AS VARCHAR(20))) "
                       "OR (SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 8) LIKE CAST(:DED_IRRF2 AS VARCHAR(20))) THEN 'DED_IRRF' "
                       "WHEN SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 7) LIKE CAST(:DED_ITR AS VARCHAR(20)) THEN 'DED_ITR' ") +
        (o.deducaoIVVC ? QStringLiteral("WHEN SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 7) LIKE CAST(:DED_IVVC AS "
                                        "VARCHAR(20)) THEN 'DED_IVVC' ")
                       : QString()) +
        QStringLiteral("ELSE 'DED_OUTROS' END AS CODRE, RN.MES "
                       "FROM RECEITA_NIVEL(:INICIO, :FIM) RN "
                       "INNER JOIN RECDIS RD ON RD.FICHA = RN.FICHA") +
        base("RD", "RN") + QStringLiteral(" INNER JOIN RECORC_DEDUCOES DED ON DED.CODRE_REF = RD.CODRE") +
        base("DED", "RD") + QStringLiteral(" INNER JOIN RECTAB RT ON RT.CODRE = DED.CODRE") + base("RT", "DED") +
        QStringLiteral(" INNER JOIN RECTAB RTO ON RTO.CODRE = RT.CODRE_ORIGEM") + base("RTO", "RT") +
        QStringLiteral(" WHERE ((RD.CODRE LIKE '9%') AND (RD.CODRE NOT LIKE '999%'))) D "
                       "GROUP BY 1 HAVING CAST(COALESCE(SUM(D.MES),0) AS NUMERIC(18,4)) <> 0 ");
    // UNION ALL matters: a plain UNION would merge two rows with equal code and equal amount,
    // losing one of them. The digit keys of the first two selects and the DED_ keys of the third
    // share the CODRE column.
    const QString uniao = select1 + QStringLiteral("UNION ALL ") + select2 + QStringLiteral("UNION ALL ") + select3;
    // If 11180111 comes as 60.00 from the first select and 40.00 from the second, this outer sum
    // returns one row of 100.00.
    if (o.somaRepetidos)
        return QStringLiteral("SELECT U.CODRE, CAST(SUM(U.VALOR) AS NUMERIC(18,4)) AS VALOR FROM (") + uniao +
               QStringLiteral(") U GROUP BY 1 ORDER BY 1");
    // Here the same code can appear on two rows. The ORDER BY applies to the whole union and sorts
    // by key alone, so it does not settle which of the two comes first.
    return uniao + QStringLiteral("ORDER BY 1");
}

// Pairs each parameter name in the CASE of sqlReceitaImpostos2021 with its value. The period's
// :INICIO and :FIM are not in the list, so the caller binds them separately.
std::vector<std::pair<QString, Variant>> prefixosDeducao2021(const TCodigosReceita2021& c,
                                                             const TConsultaReceita2021& o)
{
    using ReceitaImpostos2021_::prefixo;
    std::vector<std::pair<QString, Variant>> r = {{QStringLiteral("DED_IPTU"), prefixo(c.recIPTU_Geral)},
                                                  {QStringLiteral("DED_ITBI"), prefixo(c.recITBI_Geral)},
                                                  {QStringLiteral("DED_ISS"), prefixo(c.recISS_Geral)},
                                                  {QStringLiteral("DED_ADICISS"), prefixo(c.recAdicISS_Geral)},
                                                  {QStringLiteral("DED_IRRF1"), prefixo(c.recIRRF_Trabalho)},
                                                  {QStringLiteral("DED_IRRF2"), prefixo(c.recIRRF_OutrosRendimentos)},
                                                  {QStringLiteral("DED_ITR"), prefixo(c.recITR_Geral)}};
    // Mirrors the condition under which the query text contains :DED_IVVC, so names and parameters
    // agree only if both functions get the same options. It also needs codes loaded for 2022 or
    // later, because recIVVC_Geral is empty before that.
    if (o.deducaoIVVC)
        r.emplace_back(QStringLiteral("DED_IVVC"), prefixo(c.recIVVC_Geral));
    return r;
}


// The span views an array with static lifetime, so callers may keep it without copying the lines.
std::span<const TLinhaReceita2021> linhasImpostos2021()
{
    return ReceitaImpostos2021_::kImpostos;
}

void gravaLinhasReceita2021(TQuadrosAnexo& q, const QString& anexo, const TCodigosReceita2021& codigos,
                            std::span<const TLinhaReceita2021> linhas, int semLinha, int (*ordenacao)(int linha))
{
    const Decimal zero;
    for (const TLinhaReceita2021& l : linhas) {
        // Line numbers in the tax table start at 1, so the default of 0 skips none of them.
        if (l.linha == semLinha)
            continue;
        QString texto(l.brancos, QLatin1Char(' '));
        if (l.codigo)
            texto += codigos.*l.codigo;
        texto += QString::fromUtf8(l.texto);
        // The key keeps the dots of the code, unlike the digits the query returns. Rows without a
        // code pass their CALC_ or DED_ text through unchanged.
        const QString filtro = l.codigo ? codigos.*l.codigo : QString::fromUtf8(l.filtro);
        // Without a callback the row is handed over with five values, not with an empty sixth one.
        if (ordenacao)
            q.gravaLinha(anexo, QStringLiteral("I"), {l.linha, l.grupo, texto, zero, filtro, ordenacao(l.linha)});
        else
            q.gravaLinha(anexo, QStringLiteral("I"), {l.linha, l.grupo, texto, zero, filtro});
    }
}

// The percentage goes before the amount, the order in which the layouts of quadro II declare these
// two columns. The amount is zero until preencheAplicacao2021 fills it.
void gravaLinhasAplicacao2021(TQuadrosAnexo& q, const QString& anexo, std::span<const TLinhaAplicacao2021> linhas)
{
    const Decimal zero;
    for (const TLinhaAplicacao2021& l : linhas)
        q.gravaLinha(anexo, QStringLiteral("II"),
                     {l.linha, l.grupo, QString::fromUtf8(l.texto), Decimal::fromInt(l.percentual), zero,
                      QString::fromUtf8(l.filtro)});
}

void preencheAplicacao2021(TClientDataSet& q2, const Decimal& a, const Decimal& c, const TPlanoFormulas& formulas)
{
    const Decimal cem = Decimal::fromInt(100);
    for (q2.First(); !q2.Eof(); q2.Next()) {
        const int linha = q2.FieldByName(QStringLiteral("LINHA")).AsInteger();
        if (linha == 1) {
            const Decimal percentual = q2.FieldByName(QStringLiteral("PERCENTUAL")).AsBCD();
            q2.Edit();
            // Multiplying before dividing leaves a single rounding at the end: 333.33 at 25 gives
            // 8333.25, then 83.33.
            q2.FieldByName(QStringLiteral("VALOR")).setAsCurrency(Decimal::divide(a * percentual, cem, 2));
            q2.Post();
        } else if (linha == 2) {
            q2.Edit();
            q2.FieldByName(QStringLiteral("VALOR")).setAsCurrency(c);
            // With no revenue the share is set to 0, which avoids a division by zero.
            q2.FieldByName(QStringLiteral("PERCENTUAL"))
                .setAsCurrency(a.isZero() ? Decimal() : Decimal::divide(c * cem, a, 2));
            q2.Post();
        }
    }
    // D and its share may be negative.
    TQuadrosAnexo::calculaFormulas(q2, formulas);
}
