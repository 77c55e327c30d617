// Annexes II and IV: the tax revenue base, line by line with its deductions,
// and the minimum application against what was applied.
#include "annexes/TdmAnexos.h"

#include "core/TDM.h"
#include "platform/report/TReport.h"

#include <algorithm>
#include <iterator>

namespace TdmAnexos_Receita_ {

// One printed line of the revenue tables. n4 selects the main heading and n5, "1" to "5", both the
// tax heading and the deduction bucket; transfers leave n5 empty. A codigo that begins with "(-)"
// makes it a deduction line, which therefore needs a filled n5: an empty one would give index -1.
// The rows of a heading must stay together, since the report groups them in table order.
struct TLinha {
    const char* n4;
    const char* n5;
    const char* codigo; // the deduction lines carry their label here
    const char* nome;
};

// 33 lines
const TLinha k2016[] = {
    {"1", "1", "1112.02.00", "Imposto Sobre A Propriedade Predial E Territorial Urbana"},
    {"1", "1", "1911.38.00", "Multas e Juros - IPTU"},
    {"1", "1", "1931.11.00", "Receita da Dívida Ativa - IPTU"},
    {"1", "1", "1913.11.00", "Multas e Juros de Mora da Dívida Ativa - IPTU"},
    {"1", "1", "(-) Deduções da Receita do IPTU", ""},
    {"1", "2", "1112.08.00", "Imp.sob.Transm.\"Inter Vivos\" Bens Imóv.e Dir.Reais sob.Imóv."},
    {"1", "2", "1911.39.00", "Multas e Juros de Mora - ITBI"},
    {"1", "2", "1931.12.00", "Receita da Dívida Ativa - ITBI"},
    {"1", "2", "1913.12.00", "Multas e Juros de Mora da Dívida Ativa - ITBI"},
    {"1", "2", "(-) Deduções da Receita do ITBI", ""},
    {"1", "3", "1113.05.01", "Imposto sobre Serviços de Qualquer Natureza - ISS"},
    {"1", "3", "1911.40.00", "Multas e Juros de Mora - ISS"},
    {"1", "3", "1931.13.00", "Receita da Dívida Ativa - ISS"},
    {"1", "3", "1913.13.00", "Multas e Juros de Mora da Dívida Ativa - ISS"},
    {"1", "3", "1113.05.02", "Adicional ISS - Fundo Municipal de Combate à Pobreza"},
    {"1", "3", "(-) Deduções da Receita do ISS", ""},
    {"1", "4", "1112.04.31", "Imp. de Renda Retido nas Fontes sobre os Rendim. do Trab."},
    {"1", "4", "1112.04.34", "Imposto de Renda Retido nas Fontes sobre Outros Rendimentos"},
    {"1", "4", "(-) Deduções da Receita do IRRF", ""},
    {"1", "5", "1112.01.01", "Imposto sobre a Propriedade Territorial Rural – Munic. Conv."},
    {"1", "5", "1911.08.01", "Multas e Juros de Mora - ITR"},
    {"1", "5", "1931.04.00", "Receita da Dívida Ativa - ITR"},
    {"1", "5", "1913.08.00", "Multas e Juros de Mora da Dívida Ativa - ITR"},
    {"1", "5", "(-) Deduções da Receita do ITR", ""},
    {"2", "", "1721.01.02", "Cota-Parte do Fundo de Participação dos Municípios"},
    {"2", "", "1721.01.03", "Cota-parte do Fundo de Partic. dos Munic. - 1% Cota dezembro"},
    {"2", "", "1721.01.04", "Cota-parte do Fundo de Partic. dos Munic. - 1% Cota julho"},
    {"2", "", "1721.01.05", "Cota-Parte do Imposto sobre a Propriedade Territorial Rural"},
    {"2", "", "1721.01.32", "Cota-Parte do IOF – Ouro"},
    {"2", "", "1721.36.00", "Transf. Financeira do ICMS - Desoneração - L.C. Nº 87/96"},
    {"2", "", "1722.01.01", "Cota-parte do ICMS"},
    {"2", "", "1722.01.02", "Cota-parte do IPVA"},
    {"2", "", "1722.01.04", "Cota-parte do IPI sobre Exportação"},
};
// 39 lines
const TLinha k2018[] = {
    {"1", "1", "1118.01.1.1", "Imposto sobre a Propriedade Predial e Territorial Urbana"},
    {"1", "1", "1118.01.1.2", "Imposto sobre a Propriedade Predial e Territorial Urbana - Multas e Juros"},
    {"1", "1", "1118.01.1.3", "Imposto sobre a Propriedade Predial e Territorial Urbana - Dívida Ativa"},
    {"1", "1", "1118.01.1.4", "Imposto sobre a Propriedade Predial e Territorial Urbana - Dívida Ativa - Multas e Juros"},
    {"1", "1", "(-) Deduções da Receita do IPTU", ""},
    {"1", "2", "1118.01.4.1", "Imposto sobre Transmissão “Inter Vivos” de Bens Imóveis e de Direitos Reais sobre Imóveis - Principal"},
    {"1", "2", "1118.01.4.2", "Imposto sobre Transmissão “Inter Vivos” de Bens Imóveis e de Direitos Reais sobre Imóveis - Multas e Juros"},
    {"1", "2", "1118.01.4.3", "Imposto sobre Transmissão “Inter Vivos” de Bens Imóveis e de Direitos Reais sobre Imóveis - Dívida Ativa"},
    {"1", "2", "1118.01.4.4", "Imposto sobre Transmissão “Inter Vivos” de Bens Imóveis e de Direitos Reais sobre Imóveis - Dívida Ativa - Multas e Juros"},
    {"1", "2", "(-) Deduções da Receita do ITBI", ""},
    {"1", "3", "1118.02.3.1", "Imposto sobre Serviços de Qualquer Natureza - Principal"},
    {"1", "3", "1118.02.3.2", "Imposto sobre Serviços de Qualquer Natureza - Multas e Juros"},
    {"1", "3", "1118.02.3.3", "Imposto sobre Serviços de Qualquer Natureza - Dívida Ativa"},
    {"1", "3", "1118.02.3.4", "Imposto sobre Serviços de Qualquer Natureza - Dívida Ativa - Multas e Juros"},
    {"1", "3", "1118.02.4.1", "Adicional ISS - Fundo Municipal de Combate à Pobreza - Principal"},
    {"1", "3", "(-) Deduções da Receita do ISS", ""},
    {"1", "4", "1113.03.1.1", "Imposto sobre a Renda - Retido na Fonte - Trabalho - Principal"},
    {"1", "4", "1113.03.1.2", "Imposto sobre a Renda - Retido na Fonte - Trabalho - Multas e Juros"},
    {"1", "4", "1113.03.1.3", "Imposto sobre a Renda - Retido na Fonte - Trabalho - Dívida Ativa"},
    {"1", "4", "1113.03.1.4", "Imposto sobre a Renda - Retido na Fonte - Trabalho - Dívida Ativa - Multas e Juros"},
    {"1", "4", "1113.03.4.1", "Imposto sobre a Renda - Retido na Fonte - Outros Rendimentos - Principal"},
    {"1", "4", "1113.03.4.2", "Imposto sobre a Renda - Retido na Fonte - Outros Rendimentos - Multas e Juros"},
    {"1", "4", "1113.03.4.3", "Imposto sobre a Renda - Retido na Fonte - Outros Rendimentos - Dívida Ativa"},
    {"1", "4", "1113.03.4.4", "Imposto sobre a Renda - Retido na Fonte - Outros Rendimentos - Dívida Ativa - Multas e Juros"},
    {"1", "4", "(-) Deduções da Receita do IRRF", ""},
    {"1", "5", "1112.01.1.1", "Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Principal"},
    {"1", "5", "1112.01.1.2", "Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Multas e Juros"},
    {"1", "5", "1112.01.1.3", "Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Dívida Ativa"},
    {"1", "5", "1112.01.1.4", "Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Dívida Ativa - Multas e Juros"},
    {"1", "5", "(-) Deduções da Receita do ITR", ""},
    {"2", "", "1718.01.2.1", "Cota-Parte do Fundo de Participação dos Municípios - Cota Mensal - Principal"},
    {"2", "", "1718.01.3.1", "Cota-Parte do Fundo de Participação do Municípios – 1% Cota entregue no mês de dezembro - Principal"},
    {"2", "", "1718.01.4.1", "Cota-Parte do Fundo de Participação dos Municípios - 1% Cota entregue no mês de julho - Principal"},
    {"2", "", "1718.01.5.1", "Cota-Parte do Imposto Sobre a Propriedade Territorial Rural - Principal"},
    {"2", "", "1718.01.8.1", "Cota-Parte do Imposto Sobre Operações de Crédito, Câmbio e Seguro, ou Relativas a Títulos ou Valores Mobiliários – Comercialização do Ouro - Principal"},
    {"2", "", "1718.06.1.1", "Transferência Financeira do ICMS – Desoneração – L.C. Nº 87/96 - Principal"},
    {"2", "", "1728.01.1.1", "Cota-Parte do ICMS - Principal"},
    {"2", "", "1728.01.2.1", "Cota-Parte do IPVA - Principal"},
    {"2", "", "1728.01.3.1", "Cota-Parte do IPI - Municípios - Principal"},
};
// 56 lines
const TLinha k2019[] = {
    {"1", "1", "1118.01.1.1", "Imposto sobre a Propriedade Predial e Territorial Urbana - Principal"},
    {"1", "1", "1118.01.1.2", "Imposto Sobre a Propriedade Predial e Territorial Urbana - Multas e Juros de Mora"},
    {"1", "1", "1118.01.1.3", "Imposto sobre a Propriedade Predial e Territorial Urbana - Dívida Ativa"},
    {"1", "1", "1118.01.1.4", "Imposto Sobre a Propriedade Predial e Territorial Urbana -  Multas e Juros de Mora da Dívida Ativa"},
    {"1", "1", "1118.01.1.5", "Imposto Sobre a Propriedade Predial e Territorial Urbana - Multas"},
    {"1", "1", "1118.01.1.6", "Imposto Sobre a Propriedade Predial e Territorial Urbana - Juros de Mora"},
    {"1", "1", "1118.01.1.7", "Imposto Sobre a Propriedade Predial e Territorial Urbana - Multas da Dívida Ativa"},
    {"1", "1", "1118.01.1.8", "Imposto Sobre a Propriedade Predial e Territorial Urbana - Juros de Mora da Dívida Ativa"},
    {"1", "1", "(-) Deduções da Receita do IPTU", ""},
    {"1", "2", "1118.01.4.1", "Imposto sobre Transmissão “Inter Vivos” de Bens Imóveis e de Direitos Reais sobre Imóveis - Principal"},
    {"1", "2", "1118.01.4.2", "Imposto sobre Transmissão “Inter Vivos” de Bens Imóveis e de Direitos Reais sobre Imóveis - Multas e Juros de Mora"},
    {"1", "2", "1118.01.4.3", "Imposto sobre Transmissão “Inter Vivos” de Bens Imóveis e de Direitos Reais sobre Imóveis - Dívida Ativa"},
    {"1", "2", "1118.01.4.4", "Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis - Multas e Juros de Mora da Dívida Ativa"},
    {"1", "2", "1118.01.4.5", "Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis - Multas"},
    {"1", "2", "1118.01.4.6", "Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis - Juros de Mora"},
    {"1", "2", "1118.01.4.7", "Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis - Multas da Dívida Ativa"},
    {"1", "2", "1118.01.4.8", "Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis -Juros de Mora da Dívida Ativa"},
    {"1", "2", "(-) Deduções da Receita do ITBI", ""},
    {"1", "3", "1118.02.3.1", "Imposto sobre Serviços de Qualquer Natureza - Principal"},
    {"1", "3", "1118.02.3.2", "Imposto sobre Serviços de Qualquer Natureza - Multas e Juros de Mora"},
    {"1", "3", "1118.02.3.3", "Imposto sobre Serviços de Qualquer Natureza - Dívida Ativa"},
    {"1", "3", "1118.02.3.4", "Imposto sobre Serviços de Qualquer Natureza - Multas e Juros de Mora da Dívida Ativa"},
    {"1", "3", "1118.02.3.5", "Imposto sobre Serviços de Qualquer Natureza - Multas"},
    {"1", "3", "1118.02.3.6", "Imposto sobre Serviços de Qualquer Natureza - Juros de Mora"},
    {"1", "3", "1118.02.3.7", "Imposto sobre Serviços de Qualquer Natureza - Multas da Dívida Ativa"},
    {"1", "3", "1118.02.3.8", "Imposto sobre Serviços de Qualquer Natureza - Juros de Mora da Dívida Ativa"},
    {"1", "3", "1118.02.4.1", "Adicional ISS - Fundo Municipal de Combate à Pobreza - Principal"},
    {"1", "3", "1118.02.4.2", "Adicional ISS - Fundo Municipal de Combate à Pobreza - Multas e Juros de Mora"},
    {"1", "3", "1118.02.4.3", "Adicional ISS - Fundo Municipal de Combate à Pobreza -  Dívida Ativa"},
    {"1", "3", "1118.02.4.4", "Adicional ISS - Fundo Municipal de Combate à Pobreza - Multas e Juros de Mora da Dívida Ativa"},
    {"1", "3", "1118.02.4.5", "Adicional ISS - Fundo Municipal de Combate à Pobreza - Multas"},
    {"1", "3", "1118.02.4.6", "Adicional ISS - Fundo Municipal de Combate à Pobreza - Juros de Mora"},
    {"1", "3", "1118.02.4.7", "Adicional ISS - Fundo Municipal de Combate à Pobreza - Multas da Dívida Ativa"},
    {"1", "3", "1118.02.4.8", "Adicional ISS - Fundo Municipal de Combate à Pobreza - Juros de Mora da Dívida Ativa"},
    {"1", "3", "(-) Deduções da Receita do ISS", ""},
    {"1", "4", "1113.03.1.1", "Imposto sobre a Renda - Retido na Fonte - Trabalho - Principal"},
    {"1", "4", "1113.03.4.1", "Imposto sobre a Renda - Retido na Fonte - Outros Rendimentos - Principal"},
    {"1", "4", "(-) Deduções da Receita do IRRF", ""},
    {"1", "5", "1112.01.1.1", "Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Principal"},
    {"1", "5", "1112.01.1.2", "Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Multas e Juros de Mora"},
    {"1", "5", "1112.01.1.3", "Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Dívida Ativa"},
    {"1", "5", "1112.01.1.4", "Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Multas e Juros de Mora da Dívida Ativa"},
    {"1", "5", "1112.01.1.5", "Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Multas"},
    {"1", "5", "1112.01.1.6", "Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Juros de Mora"},
    {"1", "5", "1112.01.1.7", "Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados -Multas da Dívida Ativa"},
    {"1", "5", "1112.01.1.8", "Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Juros de Mora da Dívida Ativa"},
    {"1", "5", "(-) Deduções da Receita do ITR", ""},
    {"2", "", "1718.01.2.1", "Cota-Parte do Fundo de Participação dos Municípios - Cota Mensal - Principal"},
    {"2", "", "1718.01.3.1", "Cota-Parte do Fundo de Participação do Municípios – 1% Cota entregue no mês de dezembro - Principal"},
    {"2", "", "1718.01.4.1", "Cota-Parte do Fundo de Participação dos Municípios - 1% Cota entregue no mês de julho - Principal"},
    {"2", "", "1718.01.5.1", "Cota-Parte do Imposto Sobre a Propriedade Territorial Rural - Principal"},
    {"2", "", "1718.01.8.1", "Cota-Parte do Imposto Sobre Operações de Crédito, Câmbio e Seguro, ou Relativas a Títulos ou Valores Mobiliários – Comercialização do Ouro - Principal"},
    {"2", "", "1718.06.1.1", "Transferência Financeira do ICMS – Desoneração – L.C. Nº 87/96 - Principal"},
    {"2", "", "1728.01.1.1", "Cota-Parte do ICMS - Principal"},
    {"2", "", "1728.01.2.1", "Cota-Parte do IPVA - Principal"},
    {"2", "", "1728.01.3.1", "Cota-Parte do IPI - Municípios - Principal"},
};

// Position 0 serves n4 "1", and position 1 any other value.
const char* const kNome4[] = {"1 - Receita de impostos", "2 - Receita de transferências constitucionais e legais"};
// Indexed by n5 less 1, so "3" gives the ISS heading. The order is the same as that of the
// deduction buckets.
const char* const kNome5[] = {
    "1.1 - Receita resultante do Imposto sobre a Propriedade Predial e Territorial Urbana (IPTU)",
    "1.2 - Receita resultante do Imposto sobre Transmissão Inter Vivos (ITBI)",
    "1.3 - Receita resultante do Imposto sobre Serviços de Qualquer Natureza (ISS)",
    "1.4 - Receita resultante do Imposto de Renda Retido na Fonte (IRRF)",
    "1.5 - Receita resultante do Imposto Territorial Rural (ITR) (CF, ART. 153, §4º, inciso III)",
};

// The FPM's 1 % quotas and the gold IOF are not health revenue.
const char* const kForaDaSaude[] = {"1721.01.03", "1721.01.04", "1721.01.32",
                                    "1718.01.3.1", "1718.01.4.1", "1718.01.8.1"};

// Deduction buckets, in the order that decides: IPTU, ITBI, ISS, IRRF, ITR.
const char* const kBaldesAte2017[] = {
    "1112.02.00, 1911.38.00, 1913.11.00, 1931.11.00",
    "1112.08.00, 1911.39.00, 1913.12.00, 1931.12.00",
    "1113.05.01, 1113.05.02, 1911.40.00, 1913.13.00, 1931.13.00",
    "1112.04.31, 1112.04.34",
    "1112.01.01, 1911.08.01, 1913.08.00, 1931.04.00",
};
// Every bucket list needs five strings, because calculaReceita tests positions 0 to 4. Codes are
// separated by exactly a comma and one space, the text naLista splits on; another spacing would
// leave a code that never matches.
const char* const kBaldes2018[] = {
    "1118.01.1.1, 1118.01.1.2, 1118.01.1.3, 1118.01.1.4",
    "1118.01.4.1, 1118.01.4.2, 1118.01.4.3, 1118.01.4.4",
    "1118.02.3.1, 1118.02.3.2, 1118.02.3.3, 1118.02.3.4, 1118.02.4.1",
    "1113.03.1.1, 1113.03.1.2, 1113.03.1.3, 1113.03.1.4, 1113.03.4.1, 1113.03.4.2, 1113.03.4.3, 1113.03.4.4",
    "1112.01.1.1, 1112.01.1.2, 1112.01.1.3, 1112.01.1.4",
};
// The ISS bucket is two literals that the language joins into one string. The comma and space at
// the end of the first are needed, or its last code would fuse with the first code of the second
// and neither would match.
const char* const kBaldesDesde2019[] = {
    "1118.01.1.1, 1118.01.1.2, 1118.01.1.3, 1118.01.1.4, 1118.01.1.5, 1118.01.1.6, 1118.01.1.7, 1118.01.1.8",
    "1118.01.4.1, 1118.01.4.2, 1118.01.4.3, 1118.01.4.4, 1118.01.4.5, 1118.01.4.6, 1118.01.4.7, 1118.01.4.8",
    "1118.02.3.1, 1118.02.3.2, 1118.02.3.3, 1118.02.3.4, 1118.02.3.5, 1118.02.3.6, 1118.02.3.7, 1118.02.3.8, "
    "1118.02.4.1, 1118.02.4.2, 1118.02.4.3, 1118.02.4.4, 1118.02.4.5, 1118.02.4.6, 1118.02.4.7, 1118.02.4.8",
    "1113.03.1.1, 1113.03.4.1",
    "1112.01.1.1, 1112.01.1.2, 1112.01.1.3, 1112.01.1.4, 1112.01.1.5, 1112.01.1.6, 1112.01.1.7, 1112.01.1.8",
};

// Pasted into the SQL text by sqlAplicado, not bound as a parameter, so the entries carry their
// own quotes. Keep these lists as constants of the program.
const char* const kSubfuncoesEnsino = "'122', '128', '271', '272', '273', '361', '365', '366', '367'";
const char* const kSubfuncoesSaude =
    "'122', '128', '271', '272', '273', '301', '302', '303', '304', '305', '306', '511', '512'";

const QString kMoeda = QStringLiteral("#,0.00;-#,0.00");
// Comes to 197.3; the amount columns and the boxes are measured from it.
constexpr double kLargura = 210.0 - 2 * 6.35;

// Origin codes of the deducted revenues with the deductions of the period.
const QString kSqlDeducoes = QStringLiteral(
    "SELECT T.CODRE_ORIGEM, SUM(COALESCE(N.MES, 0)) AS MES "
    "FROM RECEITA_NIVEL(:INICIO, :FIM) N "
    "INNER JOIN RECDIS R ON R.FICHA = N.FICHA "
    "INNER JOIN RECORC_DEDUCOES D ON D.CODRE_REF = R.CODRE AND D.CODRE_REF STARTING WITH '9' "
    "INNER JOIN RECTAB T ON T.CODRE = D.CODRE "
    "GROUP BY T.CODRE_ORIGEM");

// The two selections are disjoint (share other than 100 outside the
// extra-budget, share 100): all their rows count, equal ones too.
const QString kSqlReceitaParte = QStringLiteral(
    "SELECT 1 AS FIXO, 1 AS GERAL, 1 AS GRUPO, SUBSTRING(T.CODRE_ORIGEM FROM 1 FOR 25) AS CODRE_ORIGEM, "
    "SUBSTRING(N.N4 FROM 1 FOR 13) AS N4, UPPER(N.NOME4) AS NOME4, SUBSTRING(N.N7 FROM 1 FOR 13) AS N7, "
    "N.NOME7, "
    "CASE WHEN N.N7 STARTING WITH '9' AND NOT (N.N7 STARTING WITH '999') THEN '' "
    "ELSE SUBSTRING(D.CODRE FROM 1 FOR 13) END AS DED, "
    "COALESCE(N.ANTERIOR, 0) AS ANTERIOR, COALESCE(N.MES, 0) AS MES, COALESCE(N.ATUAL, 0) AS ATUAL "
    "FROM RECEITA_NIVEL(:INICIO, :FIM) N "
    "INNER JOIN RECDIS R ON R.FICHA = N.FICHA "
    "INNER JOIN RECTAB T ON T.CODRE = R.CODRE "
    "LEFT JOIN RECORC_DEDUCOES D ON D.CODRE_REF = R.CODRE ");

// Joins the two selections into one result. The test for NULL is needed because NULL <> 100 is not
// true in SQL, and such rows would otherwise be in neither half. Rows with another share must also
// have EXTRA = 'N', while share 100 is taken whatever EXTRA holds. ORDER BY uses column positions
// over the whole union, the seventh being N7, so inserting a column in kSqlReceitaParte shifts
// them.
QString sqlReceita()
{
    return kSqlReceitaParte + QStringLiteral("WHERE (R.PERCE <> 100 OR R.PERCE IS NULL) AND R.EXTRA = 'N' UNION ALL ")
           + kSqlReceitaParte + QStringLiteral("WHERE R.PERCE = 100 ORDER BY 1, 2, 3, 7");
}

// Returns two sums in one row: what was paid, and what was committed less what was paid. With 1000
// committed and 700 paid, PAGO is 700 and RESTOS 300. The %1 is filled with the quoted list, while
// :FUNCAO and :GRUPO stay as parameters that the caller binds.
QString sqlAplicado(const char* subfuncoes)
{
    return QStringLiteral("SELECT SUM(N.PAGOMES) AS PAGO, SUM(N.EMPMES - N.PAGOMES) AS RESTOS "
                          "FROM DESPESA_NIVEL(:INICIO, :FIM) N "
                          "INNER JOIN DESDIS D ON D.FICHA = N.FICHA "
                          "INNER JOIN TABACAO A ON A.PROJATIV = D.PROJATIV AND A.ACAO = D.ACAO "
                          "INNER JOIN TABCATEC C ON C.CATEC = N.CATEC "
                          "WHERE D.FUNCAO = :FUNCAO AND D.SUBFUNCAO IN (%1) AND D.VINGRUPO = :GRUPO")
        .arg(QLatin1String(subfuncoes));
}

// Bound to group '001', the one calculaReceita uses for teaching; the health annex does not run
// it. The sum keeps its stored sign and is turned round by the caller.
const QString kSqlFundeb = QStringLiteral("SELECT SUM(N.MES) AS MES FROM RECEITA_NIVEL(:INICIO, :FIM) N "
                                          "INNER JOIN RECDIS R ON R.FICHA = N.FICHA "
                                          "WHERE R.CODRE STARTING WITH '95' AND R.VINGRUPO = '001'");

// Goes back to the first row itself, so it can be called several times on one open query, as is
// done for PAGO and RESTOS. No row and a NULL sum both give zero.
Decimal soma(TDataSet& ds, const char* campo)
{
    if (ds.IsEmpty())
        return {};
    ds.First();
    const TField& f = ds.FieldByName(QLatin1String(campo));
    return f.IsNull() ? Decimal() : f.AsBCD();
}

// Same calculation as in the personnel annex. The two functions have the same signature, and each
// file's own namespace keeps them from clashing when the program is linked.
Decimal percentual(const Decimal& v, const Decimal& base)
{
    return base.isZero() ? Decimal() : Decimal::divide(v * Decimal::fromInt(100), base, 4);
}

// Cuts a negative difference to zero: 300 stays 300 and -100 becomes 0. The cash calculation
// relies on it twice.
Decimal pelomenosZero(const Decimal& v) { return v.sign() < 0 ? Decimal() : v; }

// A finished line, kept in memory until its amount is known. In deduction lines n7 holds the label
// and nome7 stays empty.
struct TLinhaLayout {
    QString n4, nome4, n5, nome5, n7, nome7;
    Decimal valor;
};

// Compares whole entries, not pieces of the text: a key cut to "1118.01" finds nothing, although
// those characters occur in the list. The key must therefore have the full length of the listed
// codes.
bool naLista(const char* lista, const QString& chave)
{
    const QStringList codigos = QString::fromLatin1(lista).split(QStringLiteral(", "));
    return codigos.contains(chave);
}

} // namespace TdmAnexos_Receita_

void TdmAnexos::calculaReceita(bool saude, TClientDataSet& layout, TResumoReceita& resumo)
{
    namespace L = TdmAnexos_Receita_;
    // Clears the previous run, since the deductions and A below are only added to. From here the
    // steps depend on each other: buckets first, as the deduction lines read them; then the lines,
    // the revenue rows, the amount applied, and last the comparison with A.
    resumo = TResumoReceita();
    // Text that is not a number gives 0 and takes the path of the years before 2016.
    const int ano = Mexer.trimmed().toInt();
    // Origin codes are cut to this length before the lookup. A match needs the whole listed code,
    // which has 10 characters in the lists up to 2017 ("1112.02.00") and 11 from 2018 on
    // ("1118.01.1.1").
    const int n = tamanhoChave();

    // 1. Deduction buckets.
    const char* const* baldes = ano <= 2017 ? L::kBaldesAte2017 : (ano == 2018 ? L::kBaldes2018 : L::kBaldesDesde2019);
    {
        TFDQuery q;
        abreQuery(q, L::kSqlDeducoes);
        for (q.First(); !q.Eof(); q.Next()) {
            const QString chave = q.FieldByName(QStringLiteral("CODRE_ORIGEM")).AsString().left(n);
            // Stops at the first bucket that holds the key, so a deduction is counted once. A key
            // found in none of the five is left out: it reduces none of the taxes listed.
            for (int b = 0; b < 5; ++b)
                if (L::naLista(baldes[b], chave)) {
                    // Added with the sign it has in the database; the total A later adds it as it
                    // is.
                    resumo.deducoes[b] += q.FieldByName(QStringLiteral("MES")).AsBCD();
                    break;
                }
        }
    }

    // The lines of the exercise; before 2016 those of 2016 without codes.
    const L::TLinha* tabela = L::k2016;
    // The table pointer and its length must change together, since the loop below relies on the
    // length alone to stop. 2017 shares the lines of 2016.
    size_t tamanho = std::size(L::k2016);
    if (ano == 2018) {
        tabela = L::k2018;
        tamanho = std::size(L::k2018);
    } else if (ano >= 2019) {
        tabela = L::k2019;
        tamanho = std::size(L::k2019);
    }
    // Runs parallel to codigos: both get one entry per kept line, at the same index, and the
    // amounts are carried back by that index. A line that is skipped must be skipped in both.
    std::vector<L::TLinhaLayout> linhas;
    std::vector<TLinhaCodigo> codigos;
    std::vector<int> deducaoDe; // bucket of each line, -1 for revenue lines
    for (size_t i = 0; i < tamanho; ++i) {
        const L::TLinha& t = tabela[i];
        // Read as UTF-8 because the deduction labels carry accents.
        const QString codigo = QString::fromUtf8(t.codigo);
        // Dropped before anything is stored, so these transfers neither print in the health annex
        // nor enter its base A. The teaching annex keeps them.
        if (saude && std::find_if(std::begin(L::kForaDaSaude), std::end(L::kForaDaSaude), [&](const char* c) {
                         return codigo == QLatin1String(c);
                     }) != std::end(L::kForaDaSaude))
            continue;
        L::TLinhaLayout l;
        l.n4 = QString::fromLatin1(t.n4);
        // An n4 other than "1" takes the heading of the transfers.
        l.nome4 = QString::fromUtf8(L::kNome4[l.n4 == QLatin1String("1") ? 0 : 1]);
        l.n5 = QString::fromLatin1(t.n5);
        // Transfers have no tax heading. The test also keeps an empty n5, which converts to 0,
        // from reading position -1.
        if (!l.n5.isEmpty())
            l.nome5 = QString::fromUtf8(L::kNome5[l.n5.toInt() - 1]);
        const bool deducao = codigo.startsWith(QStringLiteral("(-)"));
        if (deducao) {
            l.n7 = codigo;
            // Already final here, because the buckets were filled in step 1. Thus for n5 "2" the
            // ITBI line takes deducoes[1].
            l.valor = resumo.deducoes[l.n5.toInt() - 1];
        } else if (ano >= 2016) {
            // Before 2016 this branch does not run: n7 stays empty, and so does the entry in
            // codigos, so the line gets no revenue.
            l.n7 = codigo;
            l.nome7 = QString::fromUtf8(t.nome);
        }
        linhas.push_back(l);
        // An empty code marks a line that takes no revenue rows. For deduction lines it protects
        // the bucket amount from being overwritten after the sum.
        codigos.push_back({deducao ? QString() : l.n7, Decimal()});
    }

    // 2-3. The revenue rows, each added to the line of its key.
    TFDQuery receitas;
    abreQuery(receitas, L::sqlReceita());
    // Fills the amounts in codigos from the open query, matching on CODRE_ORIGEM; the loop below
    // then copies them to the lines.
    somaPorCodigo(codigos, receitas, QStringLiteral("CODRE_ORIGEM"), QStringLiteral("MES"));
    receitas.Close();
    for (size_t i = 0; i < linhas.size(); ++i) {
        // Lines with a code take the summed revenue; deduction lines keep what they have.
        if (!codigos[i].codigo.isEmpty())
            linhas[i].valor = codigos[i].valor;
        // Both kinds of line enter the base. With deductions stored negative, 1000 of tax, 50 of
        // fines and -30 of deductions make 1020.
        resumo.A += linhas[i].valor;
    }

    // 4. Amount applied.
    const QString funcao = saude ? QStringLiteral("10") : QStringLiteral("12");
    // The function and the group go together: 10 with 002 for health, 12 with 001 for teaching.
    // The same group also selects the cash and the earlier unpaid commitments below, so that
    // expense and money are of the same source.
    const QString grupo = saude ? QStringLiteral("002") : QStringLiteral("001");
    {
        TFDQuery q;
        // The subfunction list is chosen by the same flag as the two bound values; a mismatch
        // would sum expense of the other annex.
        abreQuery(q, L::sqlAplicado(saude ? L::kSubfuncoesSaude : L::kSubfuncoesEnsino),
                  {{QStringLiteral("FUNCAO"), Variant(funcao)}, {QStringLiteral("GRUPO"), Variant(grupo)}});
        resumo.pago = L::soma(q, "PAGO");
        resumo.restos = L::soma(q, "RESTOS");
    }
    if (!saude) {
        TFDQuery q;
        abreQuery(q, L::kSqlFundeb);
        // Turned to positive because the rows carry the deduction's negative sign: a sum of -800
        // adds 800 to the amount applied. Health skips this block, and fundeb keeps its cleared
        // value in the formula for C.
        resumo.fundeb = -L::soma(q, "MES");
    }
    resumo.caixa = disponibilidadeCaixa(grupo);
    resumo.rpAnteriores = restosAnterioresAPagar(funcao, grupo);
    // The cash left once the unpaid commitments of earlier years are covered. With 500 in cash and
    // 200 owed, 300 remain; with 100 in cash and 200 owed the result is 0, not -100, which would
    // otherwise inflate the uncovered part on the next line.
    resumo.disponivel = L::pelomenosZero(resumo.caixa - resumo.rpAnteriores);
    // The part of this period's unpaid commitments that the remaining cash does not cover: 450
    // against 300 leaves 150.
    resumo.semDisponibilidade = L::pelomenosZero(resumo.restos - resumo.disponivel);
    resumo.rpPagoSemDisp = rpPagoSemDisponibilidade(saude ? QStringLiteral("S") : QStringLiteral("E"));
    // Unpaid commitments count only as far as cash covers them. Continuing the example with 2000
    // paid, 800 of FUNDEB and 50 from rpPagoSemDisp: 2000 + 800 + 450 - 150 + 50 = 3150. This
    // needs the lines above to have run in their order.
    resumo.C = resumo.pago + resumo.fundeb + resumo.restos - resumo.semDisponibilidade + resumo.rpPagoSemDisp;

    // 5. B, C and D against A.
    resumo.B = Decimal::divide(resumo.A * Decimal::fromInt(saude ? 15 : 25), Decimal::fromInt(100), 4);
    resumo.percB = L::percentual(resumo.B, resumo.A);
    resumo.percC = L::percentual(resumo.C, resumo.A);
    // Positive when more than the minimum was applied, negative when less. For teaching with A =
    // 10000 and C = 3150, D is 650 and percD is 31.5 - 25 = 6.5. With A at zero both percentages
    // are zero, and so is their difference.
    resumo.D = resumo.C - resumo.B;
    resumo.percD = resumo.percC - resumo.percB;

    // The finished lines for the report.
    TFieldDefs& defs = layout.FieldDefs();
    // The caller's dataset is rebuilt from nothing, so the annex can be prepared repeatedly
    // without defining a field twice.
    layout.Close();
    defs.Clear();
    // Hold 1 in every row. The report groups on them to get totals and a closing block over all
    // lines.
    for (const char* c : {"FIXO", "GERAL", "GRUPO"})
        defs.Add(QLatin1String(c), TFieldType::ftInteger);
    defs.Add(QStringLiteral("N4"), TFieldType::ftString, 13);
    defs.Add(QStringLiteral("NOME4"), TFieldType::ftString, 60);
    defs.Add(QStringLiteral("N5"), TFieldType::ftString, 13);
    defs.Add(QStringLiteral("NOME5"), TFieldType::ftString, 100);
    // Wider than a code needs, since deduction lines store their label in this field.
    defs.Add(QStringLiteral("N7"), TFieldType::ftString, 50);
    defs.Add(QStringLiteral("NOME7"), TFieldType::ftString, 250);
    defs.Add(QStringLiteral("VALOR"), TFieldType::ftBCD, 4);
    layout.CreateDataSet();
    // Rows go in following the order of the table, which keeps equal N4 and N5 values together.
    // The report opens a new group whenever the value changes, so sorting the rows otherwise would
    // split the subtotals.
    for (const L::TLinhaLayout& l : linhas)
        layout.AppendRecord({Variant(qint64(1)), Variant(qint64(1)), Variant(qint64(1)), Variant(l.n4),
                             Variant(l.nome4), Variant(l.n5), Variant(l.nome5), Variant(l.n7), Variant(l.nome7),
                             Variant(l.valor)});
    // Settles the appended rows as base data, then returns to the first one, where the report
    // begins.
    layout.MergeChangeLog();
    layout.First();
}

// Returns the SQL texts for the teaching annex with their placeholders still in them; nothing is
// run here. Texts come from the same constants and builders as in calculaReceita, so a change to
// one of them shows in both, but a newly added query has to be listed here by hand.
QStringList TdmAnexos::consultasAnexo2() const
{
    namespace L = TdmAnexos_Receita_;
    return {L::kSqlDeducoes, L::sqlReceita(), L::sqlAplicado(L::kSubfuncoesEnsino), L::kSqlFundeb, sqlCaixa(),
            sqlRestosAnteriores()};
}

TReport& TdmAnexos::preparaAnexo2()
{
    // Has to come first: both the total copied on the next line and the report read m_resumo2, and
    // the report also reads the rows left in cdsAnexoII.
    calculaReceita(false, cdsAnexoII, m_resumo2);
    despTotalAplicadoEns = m_resumo2.C;
    return montaRelatorioReceita(false);
}

TReport& TdmAnexos::preparaAnexo4()
{
    // The health run has its own dataset and summary, so preparing one annex leaves the figures of
    // the other untouched. The total for health is copied from C only after this call.
    calculaReceita(true, cdsAnexoIV, m_resumo4);
    despTotalAplicadoSau = m_resumo4.C;
    return montaRelatorioReceita(true);
}

TReport& TdmAnexos::montaRelatorioReceita(bool saude)
{
    namespace L = TdmAnexos_Receita_;
    // A reference to the member itself, so the assignment below stores the new report there and
    // destroys the old one. References to the earlier report of the same annex end here.
    std::unique_ptr<TReport>& rel = saude ? RelAnexoIV : RelAnexoII;
    rel = std::make_unique<TReport>();
    TReport& r = *rel;
    TClientDataSet* dados = saude ? &cdsAnexoIV : &cdsAnexoII;
    // The report, the dataset and the summary are all chosen by the same flag. The summary must
    // already be calculated, as its values are copied into the report while it is built.
    const TResumoReceita& res = saude ? m_resumo4 : m_resumo2;
    r.dataSet = dados;
    if (saude)
        montaMoldura(r, QStringLiteral("ANEXO IV"),
                     QStringLiteral("Demonstrativo das Receitas e Despesas com Ações e Serviços Públicos de Saúde"),
                     QString());
    else
        montaMoldura(r, QStringLiteral("ANEXO II"),
                     QStringLiteral("Demonstrativo das Receitas e Despesas com Manutenção e Desenvolvimento do Ensino"),
                     QStringLiteral("(Art.212 da C.F; Emenda Constitucional nº 53/06, leis nº 9.394/96 e 11.494/07)"));

    const TReportFont f7{.family = QStringLiteral("DejaVu Sans Condensed"), .size = 7};
    const TReportFont f8{.size = 8};
    const TReportFont f8b{.size = 8, .bold = true};
    // Comes to 165.3. Amounts take the last 32 units, and wrapped names are limited to end before
    // this position.
    const double xValor = L::kLargura - 32;

    r.columnHeader.height = 6;
    r.columnHeader.addText(QStringLiteral("Receitas"), 0, 0.5, 100, 4.5, f8b);
    r.columnHeader.addText(QStringLiteral("Valor"), xValor, 0.5, 32, 4.5, f8b, TReportAlign::Right);
    r.columnHeader.addLine(0, 5.5, L::kLargura, 0, 0.2);

    // Groups are added from the outside in. This one encloses the others, so its footer comes
    // after the grand total of GERAL and can carry the closing block.
    TReportGroup& gFixo = r.addGroup(QStringLiteral("FIXO"));
    TReportGroup& gGeral = r.addGroup(QStringLiteral("GERAL"));
    r.addGroup(QStringLiteral("GRUPO"));
    TReportGroup& gN4 = r.addGroup(QStringLiteral("N4"));
    TReportGroup& gN5 = r.addGroup(QStringLiteral("N5"));

    gN4.header.height = 6;
    gN4.header.addBox(0, 0.5, L::kLargura, 5, QColor(0xE0, 0xE0, 0xE0));
    gN4.header.addField(dados, QStringLiteral("NOME4"), 1, 1, 150, 4.5, f8b);
    gN4.footer.height = 6;
    gN4.footer.addText(QStringLiteral("Subtotal"), 100, 0.5, 50, 4.5, f8b, TReportAlign::Right);
    // Sums the lines of one N4 value, deduction lines included, so the subtotal is net of
    // deductions.
    gN4.footer.addAggregate(QStringLiteral("VALOR"), &gN4, xValor, 0.5, 32, 4.5, f8b).displayFormat = L::kMoeda;

    gN5.header.height = 5;
    gN5.header.addField(dados, QStringLiteral("NOME5"), 2, 0.5, xValor - 4, 4.5, {.size = 7.5, .bold = true});
    // The tax's total stands in its header, above the lines it sums, and includes the deduction
    // line.
    gN5.header.addAggregate(QStringLiteral("VALOR"), &gN5, xValor, 0.5, 32, 4.5, {.size = 7.5, .bold = true})
        .displayFormat = L::kMoeda;
    // Transfers have an empty N5 but still form a group of that value. Without this test they
    // would get a heading with no name and a total that repeats the subtotal.
    gN5.header.beforePrint = [dados](TReportBand& b) {
        b.visible = !dados->FieldByName(QStringLiteral("N5")).AsString().trimmed().isEmpty();
    };

    TReportBand& det = r.detail;
    det.height = 4;
    // The reference is kept because the code and its neighbours are resized or hidden row by row
    // further down.
    TReportField& n7 = det.addField(dados, QStringLiteral("N7"), 4, 0.2, 18, 3.6, f7);
    TReportText& traco = det.addText(QStringLiteral("-"), 22, 0.2, 3, 3.6, f7);
    TReportField& nome7 = det.addField(dados, QStringLiteral("NOME7"), 25, 0.2, xValor - 27, 3.6, f7);
    // Names can have up to 250 characters, so they wrap and the row grows.
    nome7.wordWrap = true;
    nome7.stretch = true;
    det.addField(dados, QStringLiteral("VALOR"), xValor, 0.2, 32, 3.6, f7, TReportAlign::Right).displayFormat =
        L::kMoeda;
    // Deduction lines show their label alone, across the columns.
    det.beforePrint = [dados, &n7, &traco, &nome7](TReportBand&) {
        const bool deducao =
            dados->FieldByName(QStringLiteral("N7")).AsString().toUpper().contains(QStringLiteral("DEDUÇÕES"));
        traco.visible = !deducao;
        nome7.visible = !deducao;
        // Both widths are set explicitly because the same element serves all rows: without the
        // return to 18, lines after a deduction would keep the wide field. At 120 the label ends
        // at 124, clear of the amount at 165.3.
        n7.width = deducao ? 120 : 18;
    };

    gGeral.footer.height = 7;
    gGeral.footer.addLine(0, 0.5, L::kLargura, 0, 0.2);
    gGeral.footer.addText(QStringLiteral("Total das Receitas (A)"), 0, 1.5, 100, 4.5, f8b);
    // Adds the same lines that calculaReceita summed into A, so the printed total agrees with the
    // base used for B and the percentages.
    gGeral.footer.addAggregate(QStringLiteral("VALOR"), &gGeral, xValor, 1.5, 32, 4.5, f8b).displayFormat = L::kMoeda;

    // The quadro of B, C and D, computed before the layout.
    TReportBand& q = gFixo.footer;
    // Vertical position inside the closing block, advanced by linhaQuadro and by the explicit
    // steps between the headings. The calls must follow the printed order.
    double y = 4;
    // Left edges of the amount and of the percentage area: 127.3 and 167.3.
    const double xV = L::kLargura - 70, xP = L::kLargura - 30;
    // Copies the value into the expression, since that runs at print time, after the parameter's
    // life has ended.
    const auto valorEm = [&](const Decimal& v, double x, double yy, const TReportFont& f) {
        q.addExpression([v] { return Variant(v); }, x, yy, 30, 4.5, f, TReportAlign::Right).displayFormat = L::kMoeda;
    };
    // A null perc leaves the percentage cell and its sign empty, as for the lines of the earlier
    // year. The pointer is read at once and not stored. The number ends at 193.3 and the sign
    // starts at 193.8.
    const auto linhaQuadro = [&](const QString& rotulo, const Decimal& v, const Decimal* perc) {
        TReportText& t = q.addText(rotulo, 1, y, xV - 2, 4.5, f8);
        t.wordWrap = true;
        valorEm(v, xV, y, f8);
        if (perc) {
            valorEm(*perc, xP - 4, y, f8);
            q.addText(QStringLiteral("%"), xP + 26.5, y, 4, 4.5, f8);
        }
        y += 5;
    };
    q.addBox(0, y - 0.5, L::kLargura, 5.5, QColor(0xE0, 0xE0, 0xE0));
    // Health puts its title in the shaded box and the column headings one row lower; teaching has
    // no title, so the headings themselves stand in the box.
    if (saude) {
        q.addText(QStringLiteral("Resumo da Aplicação das Ações e Serviços Públicos de Saúde"), 1, y, 150, 4.5, f8b);
        y += 5.5;
        q.addText(QStringLiteral("Exercício Atual"), 1, y, 60, 4.5, f8b);
    } else {
        q.addText(QStringLiteral("Total"), 1, y, 60, 4.5, f8b);
    }
    q.addText(QStringLiteral("Valor"), xV, y, 30, 4.5, f8b, TReportAlign::Right);
    q.addText(QStringLiteral("Percentual"), xP - 4, y, 34, 4.5, f8b, TReportAlign::Right);
    y += 5.5;
    if (saude) {
        linhaQuadro(QStringLiteral("B - Aplicação Devida (art. 7º da LC nº 141/2012)"), res.B, &res.percB);
        linhaQuadro(QStringLiteral("C - Valor da Aplicação"), res.C, &res.percC);
        linhaQuadro(QStringLiteral("D - Diferença entre o Valor Aplicado e o Limite Constitucional (C - B)"), res.D,
                    &res.percD);
        y += 3;
        // A second shaded heading, placed by hand because linhaQuadro draws value lines only. The
        // step of 5.5 after it matches the height of the box.
        q.addBox(0, y - 0.5, L::kLargura, 5.5, QColor(0xE0, 0xE0, 0xE0));
        q.addText(QStringLiteral("Resíduo de Exercício Anterior"), 1, y, 100, 4.5, f8b);
        q.addText(QStringLiteral("Valor"), xV, y, 30, 4.5, f8b, TReportAlign::Right);
        y += 5.5;
        // Nothing fills E, F and G: they print 0.
        linhaQuadro(QStringLiteral("E - Valor não Aplicado de Exercício Anterior"), Decimal(), nullptr);
        linhaQuadro(QStringLiteral("F - Aplicação no Exercício Atual Referente ao Resíduo de Exercício Anterior"),
                    Decimal(), nullptr);
        linhaQuadro(QStringLiteral("G - Diferença (F - E)"), Decimal(), nullptr);
    } else {
        // The figures are those set in calculaReceita with the 25 % rate, while the health branch
        // above shows the 15 % ones. The captions are fixed text, so a change of rate there does
        // not alter them.
        linhaQuadro(QStringLiteral("B - Aplicação devida (art. 212 da CF/88)"), res.B, &res.percB);
        linhaQuadro(QStringLiteral("C - Valor da Aplicação"), res.C, &res.percC);
        linhaQuadro(QStringLiteral("D - Diferença entre o Valor Aplicado e o Limite Constitucional"), res.D,
                    &res.percD);
    }
    y += 6;
    y += montaAssinaturas(q, y);
    // Comes after the signatures, whose height is part of y. Setting it earlier would leave them
    // outside the band's height.
    q.height = y + 2;
    return r;
}
