// Annex II of 2021: the tax revenue and constitutional transfers of the
// period (quadro I), the 25 % owed to education, the amount applied as annex
// III computes it, and the difference (quadro II).
#include "annexes/2021/TdmAnexos2021.h"

#include "annexes/2021/TLeiautesAnexos2021.h"
#include "platform/dataset/TField.h"

namespace TdmAnexos2021_AnexoII_ {

const QString kAnexo = QStringLiteral("II");

struct TLinha {
    int linha;
    int grupo;
    int brancos; // before the revenue code, which is also the data key
    QString TCodigosReceita2021::*codigo;
    const char* texto;
    const char* filtro;
};

const TLinha kQuadroI[] = {
    {1, 1, 0, nullptr, "1 - Receita de impostos", ""},
    {2, 2, 0, nullptr, "  1.1 - Receita resultante do Imposto sobre a Propriedade Predial e Territorial Urbana (IPTU)", "CALC_3=>11"},
    {3, 3, 4, &TCodigosReceita2021::recIPTU_Principal, " - Imposto sobre a Propriedade Predial e Territorial Urbana - Principal", ""},
    {4, 3, 4, &TCodigosReceita2021::recIPTU_MultasJuros, " - Imposto Sobre a Propriedade Predial e Territorial Urbana - Multas e Juros de Mora", ""},
    {5, 3, 4, &TCodigosReceita2021::recIPTU_DivAtiva, " - Imposto Sobre a Propriedade Predial e Territorial Urbana - Dívida Ativa", ""},
    {6, 3, 4, &TCodigosReceita2021::recIPTU_MultasJurosDivAtiva, " - Imposto Sobre a Propriedade Predial e Territorial Urbana -  Multas e Juros de Mora da Dívida Ativa", ""},
    {7, 3, 4, &TCodigosReceita2021::recIPTU_Multas, " - Imposto Sobre a Propriedade Predial e Territorial Urbana - Multas", ""},
    {8, 3, 4, &TCodigosReceita2021::recIPTU_Juros, " - Imposto Sobre a Propriedade Predial e Territorial Urbana - Juros de Mora", ""},
    {9, 3, 4, &TCodigosReceita2021::recIPTU_MultasDivAtiva, " - Imposto Sobre a Propriedade Predial e Territorial Urbana - Multas da Dívida Ativa", ""},
    {10, 3, 4, &TCodigosReceita2021::recIPTU_JurosDivAtiva, " - Imposto Sobre a Propriedade Predial e Territorial Urbana - Juros de Mora da Dívida Ativa", ""},
    {11, 3, 0, nullptr, "    (-) Deduções da Receita do IPTU", "DED_IPTU"},
    {12, 2, 0, nullptr, "  1.2 - Receita resultante do Imposto sobre Transmissão Inter Vivos (ITBI)", "CALC_13=>21"},
    {13, 3, 4, &TCodigosReceita2021::recITBI_Principal, " - Impostos sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis - Principal", ""},
    {14, 3, 4, &TCodigosReceita2021::recITBI_MultasJuros, " - Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis - Multas e Juros de Mora", ""},
    {15, 3, 4, &TCodigosReceita2021::recITBI_DivAtiva, " - Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis - Dívida Ativa", ""},
    {16, 3, 4, &TCodigosReceita2021::recITBI_MultasJurosDivAtiva, " - Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis - Multas e Juros de Mora da Dívida Ativa", ""},
    {17, 3, 4, &TCodigosReceita2021::recITBI_Multas, " - Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis - Multas", ""},
    {18, 3, 4, &TCodigosReceita2021::recITBI_Juros, " - Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis - Juros de Mora", ""},
    {19, 3, 4, &TCodigosReceita2021::recITBI_MultasDivAtiva, " - Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis - Multas da Dívida Ativa", ""},
    {20, 3, 4, &TCodigosReceita2021::recITBI_JurosDivAtiva, " - Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis -Juros de Mora da Dívida Ativa", ""},
    {21, 3, 0, nullptr, "    (-) Deduções da Receita do ITBI", "DED_ITBI"},
    {22, 2, 0, nullptr, "  1.3 - Receita resultante do Imposto sobre Serviços de Qualquer Natureza (ISS)", "CALC_23=>39"},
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
    {39, 3, 0, nullptr, "    (-) Deduções da Receita do ISS", "DED_ISS"},
    {40, 2, 0, nullptr, "  1.4 - Receita resultante do Imposto de Renda Retido na Fonte (IRRF)", "CALC_41=>43"},
    {41, 3, 4, &TCodigosReceita2021::recIRRF_Trabalho, " - Imposto sobre a Renda - Retido na Fonte - Trabalho - Principal", ""},
    {42, 3, 4, &TCodigosReceita2021::recIRRF_OutrosRendimentos, " - Imposto sobre a Renda - Retido na Fonte - Outros Rendimentos - Principal", ""},
    {43, 3, 0, nullptr, "    (-) Deduções da Receita do IRRF", "DED_IRRF"},
    {44, 2, 0, nullptr, "  1.5 - Receita resultante do Imposto Territorial Rural (ITR) (CF, ART. 153, §4º, inciso III)", "CALC_45=>53"},
    {45, 3, 4, &TCodigosReceita2021::recITR_Principal, " - Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Principal", ""},
    {46, 3, 4, &TCodigosReceita2021::recITR_MultasJuros, " - Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Multas e Juros de Mora", ""},
    {47, 3, 4, &TCodigosReceita2021::recITR_DivAtiva, " - Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Dívida Ativa", ""},
    {48, 3, 4, &TCodigosReceita2021::recITR_MultasJurosDivAtiva, " - Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Multas e Juros de Mora da Dívida Ativa", ""},
    {49, 3, 4, &TCodigosReceita2021::recITR_Multas, " - Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Multas", ""},
    {50, 3, 4, &TCodigosReceita2021::recITR_Juros, " - Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Juros de Mora", ""},
    {51, 3, 4, &TCodigosReceita2021::recITR_MultasDivAtiva, " - Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados -Multas da Dívida Ativa", ""},
    {52, 3, 4, &TCodigosReceita2021::recITR_JurosDivAtiva, " - Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Juros de Mora da Dívida Ativa", ""},
    {53, 3, 0, nullptr, "    (-) Deduções da Receita do ITR", "DED_ITR"},
    {54, 4, 0, nullptr, "Subtotal", "CALC_+2+12+22+40+44"},
    {55, 1, 0, nullptr, "2 - Receita de transferências constitucionais e legais", ""},
    {56, 3, 2, &TCodigosReceita2021::recCotaParte_FPM_Mensal, " - Cota-Parte do Fundo de Participação dos Municípios - Cota Mensal - Principal", ""},
    {57, 3, 2, &TCodigosReceita2021::recCotaParte_FPM_dezembro, " - Cota-Parte do Fundo de Participação do Municípios - 1% Cota entregue no mês de dezembro - Principal", ""},
    {58, 3, 2, &TCodigosReceita2021::recCotaParte_FPM_julho, " - Cota-Parte do Fundo de Participação dos Municípios - 1% Cota entregue no mês de julho - Principal", ""},
    {59, 3, 2, &TCodigosReceita2021::recCotaParte_ITR, " - Cota-Parte do Imposto Sobre a Propriedade Territorial Rural - Principal", ""},
    {60, 3, 2, &TCodigosReceita2021::recCotaParte_OperCred, " - Cota-Parte do Imposto Sobre Operações de Crédito, Câmbio e Seguro, ou Relativas a Títulos ou Valores Mobiliários - Comercialização do Ouro - Principal", ""},
    {61, 3, 2, &TCodigosReceita2021::recTransf_Financ_ICMS, " - Transferência Financeira do ICMS - Desoneração - L.C. Nº 87/96 - Principal", ""},
    {62, 3, 2, &TCodigosReceita2021::recCotaParte_ICMS, " - Cota-parte do ICMS - Principal", ""},
    {63, 3, 2, &TCodigosReceita2021::recCotaParte_IPVA, " - Cota-parte do IPVA - Principal", ""},
    {64, 3, 2, &TCodigosReceita2021::recCotaParte_IPI, " - Cota-Parte do IPI - Municípios - Principal", ""},
    {65, 4, 0, nullptr, "Subtotal", "CALC_56=>64"},
    {66, 4, 0, nullptr, "Total das Receitas (A)", "CALC_+54+65"},
};

struct TLinhaQuadroII {
    int linha;
    int grupo;
    const char* texto;
    int percentual;
    const char* filtro;
};

const TLinhaQuadroII kQuadroII[] = {
    {1, 1, "B – Aplicação Devida (art. 212 da CF/88)", 25, ""},
    {2, 1, "C – Valor da Aplicação", 0, ""},
    {3, 2, "D - Diferença entre o Valor Aplicado e o Limite Constitucional ( D = C - B)", 0, "CALC_+2-1"},
};

// Revenue of the period by the first 8 digits of its code: shares other than
// 100 % (budgetary only), shares of 100 %, and the deductions by the tax they
// deduct from. A code both of the first two return counts with the sum of its
// allocations: the outer sum joins them, as the fill step takes only the
// first row of a key.
const char* const kSqlReceita =
    "SELECT U.CODRE, SUM(U.VALOR) AS VALOR FROM ("
    "SELECT SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 8) AS CODRE, "
    "CAST(COALESCE(SUM(RN.MES),0) AS NUMERIC(18,4)) AS VALOR "
    "FROM RECEITA_NIVEL(:INICIO, :FIM) RN "
    "INNER JOIN RECDIS RD ON RD.FICHA = RN.FICHA "
    "INNER JOIN RECTAB RT ON RT.codre = RD.codre "
    "INNER JOIN RECTAB RTO ON RTO.CODRE = RT.CODRE_ORIGEM "
    "WHERE ((RD.PERCE<>100) OR (RD.PERCE IS NULL) ) AND (RD.EXTRA='N') AND (RD.CODRE NOT LIKE '9%') "
    "GROUP BY 1 HAVING COALESCE(SUM(RN.MES),0) <> 0 "
    "UNION ALL "
    "SELECT SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 8) AS CODRE, "
    "CAST(COALESCE(SUM(RN.MES),0) AS NUMERIC(18,4)) AS VALOR "
    "FROM RECEITA_NIVEL(:INICIO, :FIM) RN "
    "INNER JOIN RECDIS RD ON RD.FICHA = RN.FICHA "
    "INNER JOIN RECTAB RT ON RT.codre = RD.codre "
    "INNER JOIN RECTAB RTO ON RTO.CODRE = RT.CODRE_ORIGEM "
    "WHERE (RD.PERCE=100) AND (RD.CODRE NOT LIKE '9%') "
    "GROUP BY 1 HAVING COALESCE(SUM(RN.MES),0) <> 0 "
    "UNION ALL "
    // The deduction class is found in an inner select, so that its codes are
    // bound values and the grouping is by the class alone.
    "SELECT D.CODRE, CAST(COALESCE(SUM(D.MES),0) AS NUMERIC(18,4)) AS VALOR FROM ("
    "SELECT CASE "
    "WHEN SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 7) LIKE CAST(:DED_IPTU AS VARCHAR(20)) THEN 'DED_IPTU' "
    "WHEN SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 7) LIKE CAST(:DED_ITBI AS VARCHAR(20)) THEN 'DED_ITBI' "
    "WHEN (SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 7) LIKE CAST(:DED_ISS AS VARCHAR(20))) "
    "OR (SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 7) LIKE CAST(:DED_ADICISS AS VARCHAR(20))) THEN 'DED_ISS' "
    "WHEN (SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 8) LIKE CAST(:DED_IRRF1 AS VARCHAR(20))) "
    "OR (SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 8) LIKE CAST(:DED_IRRF2 AS VARCHAR(20))) THEN 'DED_IRRF' "
    "WHEN SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 7) LIKE CAST(:DED_ITR AS VARCHAR(20)) THEN 'DED_ITR' "
    "ELSE 'DED_OUTROS' END AS CODRE, RN.MES "
    "FROM RECEITA_NIVEL(:INICIO, :FIM) RN "
    "INNER JOIN RECDIS RD ON RD.FICHA = RN.FICHA "
    "INNER JOIN RECORC_DEDUCOES DED ON DED.CODRE_REF = RD.CODRE "
    "INNER JOIN RECTAB RT ON RT.CODRE = DED.CODRE "
    "INNER JOIN RECTAB RTO ON RTO.CODRE = RT.CODRE_ORIGEM "
    "WHERE ((RD.CODRE LIKE '9%') AND (RD.CODRE NOT LIKE '999%'))) D "
    "GROUP BY 1 HAVING COALESCE(SUM(D.MES),0) <> 0"
    ") U GROUP BY 1 ORDER BY 1";

// A revenue code without its dots, as a LIKE prefix.
QString prefixo(const QString& codigo)
{
    return QString(codigo).remove(QLatin1Char('.')) + QLatin1Char('%');
}


} // namespace TdmAnexos2021_AnexoII_

void TdmAnexos2021::montaLinhasAnexoII()
{
    using namespace TdmAnexos2021_AnexoII_;
    TQuadrosAnexo& q = quadros();
    const Decimal zero;
    for (const TLinha& l : kQuadroI) {
        QString texto = QString::fromUtf8(l.texto);
        QString filtro = QString::fromUtf8(l.filtro);
        if (l.codigo) {
            texto = QString(l.brancos, QLatin1Char(' ')) + this->*l.codigo + texto;
            filtro = this->*l.codigo;
        }
        q.gravaLinha(kAnexo, QStringLiteral("I"), {l.linha, l.grupo, texto, zero, filtro});
    }
    for (const TLinhaQuadroII& l : kQuadroII)
        q.gravaLinha(kAnexo, QStringLiteral("II"),
                     {l.linha, l.grupo, QString::fromUtf8(l.texto), Decimal::fromInt(l.percentual), zero,
                      QString::fromUtf8(l.filtro)});
}

void TdmAnexos2021::calculaAnexoII()
{
    using namespace TdmAnexos2021_AnexoII_;
    TQuadrosAnexo& q = quadros();
    abre(cdsAUX, QString::fromUtf8(kSqlReceita),
         {{QStringLiteral("DED_IPTU"), prefixo(recIPTU_Geral)},
          {QStringLiteral("DED_ITBI"), prefixo(recITBI_Geral)},
          {QStringLiteral("DED_ISS"), prefixo(recISS_Geral)},
          {QStringLiteral("DED_ADICISS"), prefixo(recAdicISS_Geral)},
          {QStringLiteral("DED_IRRF1"), prefixo(recIRRF_Trabalho)},
          {QStringLiteral("DED_IRRF2"), prefixo(recIRRF_OutrosRendimentos)},
          {QStringLiteral("DED_ITR"), prefixo(recITR_Geral)}});
    TClientDataSet& q1 = *q.tabela(kAnexo, QStringLiteral("I"));
    TQuadrosAnexo::preenche(q1, cdsAUX,
                            TPlanosAnexos2021::preenchimento(kAnexo, QStringLiteral("I")).value_or(TPreenchimento{}));
    cdsAUX.Close();
    TQuadrosAnexo::calculaFormulas(q1,
                                   TPlanosAnexos2021::formulas(kAnexo, QStringLiteral("I")).value_or(TPlanoFormulas{}));

    // An error inside annex III was shown by its own run; C is then what its
    // table holds, or 0.
    imprimir(QStringLiteral("III"), false);
    const Decimal a = TQuadrosAnexo::valorLinha(q1, QStringLiteral("66"), QStringLiteral("VALOR"));
    Decimal c;
    TClientDataSet* aplicacao = q.tabela(QStringLiteral("III"), QStringLiteral("II"));
    if (aplicacao && aplicacao->Active())
        c = TQuadrosAnexo::valorLinha(*aplicacao, exercicio() >= 2022 ? QStringLiteral("16") : QStringLiteral("10"),
                                      QStringLiteral("VALOR"));

    TClientDataSet& q2 = *q.tabela(kAnexo, QStringLiteral("II"));
    const Decimal cem = Decimal::fromInt(100);
    for (q2.First(); !q2.Eof(); q2.Next()) {
        const int linha = q2.FieldByName(QStringLiteral("LINHA")).AsInteger();
        if (linha == 1) {
            const Decimal percentual = q2.FieldByName(QStringLiteral("PERCENTUAL")).AsBCD();
            q2.Edit();
            q2.FieldByName(QStringLiteral("VALOR")).setAsCurrency(Decimal::divide(a * percentual, cem, 2));
            q2.Post();
        } else if (linha == 2) {
            q2.Edit();
            q2.FieldByName(QStringLiteral("VALOR")).setAsCurrency(c);
            q2.FieldByName(QStringLiteral("PERCENTUAL"))
                .setAsCurrency(a.isZero() ? Decimal() : Decimal::divide(c * cem, a, 2));
            q2.Post();
        }
    }
    // D and its share may be negative.
    TQuadrosAnexo::calculaFormulas(q2,
                                   TPlanosAnexos2021::formulas(kAnexo, QStringLiteral("II")).value_or(TPlanoFormulas{}));
}
