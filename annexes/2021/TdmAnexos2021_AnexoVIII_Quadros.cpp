// Annex VIII of 2021, quadros II_C to IX: the total applied (line 13, left
// for the next exercise), the 70 % of the professionals, what was received
// and not used, the two VAAT minimums, the surplus of the year before, the
// cash for the payables and the balance of each of the fund's accounts.
#include "annexes/2021/TdmAnexos2021.h"

#include "annexes/2021/TLeiautesAnexos2021.h"
#include "annexes/engine/APagarNoFim.h"
#include "annexes/engine/GravaAnexoVIII.h"
#include "platform/dataset/TField.h"

#include <QDate>
#include <array>
#include <initializer_list>
#include <span>

namespace TdmAnexos2021_AnexoVIII_Quadros_ {

const QString kAnexo = QStringLiteral("VIII");

Decimal centavos(const Decimal& v)
{
    return v.rescaled(2, RoundingMode::HalfAwayFromZero);
}

Decimal valor(TField& f)
{
    return f.IsNull() ? Decimal() : centavos(f.AsDecimal());
}

// `parte` of `base` in percent, in cents; 0 over a base of 0.
Decimal percentual(const Decimal& parte, const Decimal& base)
{
    return base.isZero() ? Decimal() : Decimal::divide(parte * Decimal::fromInt(100), base, 2);
}

// `percento` % of `base`, in cents.
Decimal parte(const Decimal& base, const Decimal& percento)
{
    return Decimal::divide(base * percento, Decimal::fromInt(100), 2);
}

const char* const kColunas[] = {"RP_118", "RP_119", "TOTAL_FUNDEB_IMPOSTOS",
                                "RP_166", "RP_167", "TOTAL_FUNDEB_VAAT"};

using TSeis = std::array<Decimal, 6>;

// Sets the columns of line `linha`; nothing when the line is missing.
void poe(TClientDataSet& t, int linha, std::initializer_list<std::pair<const char*, Decimal>> valores)
{
    if (!t.Locate(QStringLiteral("LINHA"), Variant(qint64(linha))))
        return;
    t.Edit();
    for (const auto& [coluna, v] : valores)
        t.FieldByName(QLatin1String(coluna)).setAsCurrency(v);
    t.Post();
}

void poeSeis(TClientDataSet& t, int linha, const TSeis& v)
{
    poe(t, linha, {{kColunas[0], v[0]}, {kColunas[1], v[1]}, {kColunas[2], v[2]},
                   {kColunas[3], v[3]}, {kColunas[4], v[4]}, {kColunas[5], v[5]}});
}

TSeis seis(TClientDataSet& t, int linha)
{
    TSeis v;
    for (int i = 0; i < 6; ++i)
        v[size_t(i)] = TQuadrosAnexo::valorLinha(t, QString::number(linha), QLatin1String(kColunas[i]));
    return v;
}

// What the extra-budgetary education payables of the fund's groups still
// owed at the end of the period, by the key `chave` (an expression of
// DP.VINGRUPO), each amount times `sinal`.
QString devidoNoFim(const char* chave, const char* sinal)
{
    return QStringLiteral("SELECT DISTINCT %1 AS CHAVE, SUM(CA.APAGAR)%2 AS VALOR ")
               .arg(QLatin1String(chave), QLatin1String(sinal)) +
           APagarNoFim::Anteriores(QLatin1String("DP.CFPRO_ANT LIKE '12%'")) +
           QStringLiteral("  AND (LPAD(DP.VINGRUPO, 3, '0') IN ('018', '019', '066', '067')) "
                          "GROUP BY 1");
}

// The fund's cash up to the end of the period, by the key `chave` (an
// expression of DD.VINGRUPO).
QString caixaNoFim(const char* chave)
{
    return QStringLiteral("SELECT %1 AS CHAVE, SUM(O.CREDI-O.DEBIT) AS VALOR "
                          "FROM ORDCAI O "
                          "INNER JOIN DESCON_DETALHE DD ON DD.CONTAD = O.CONTAD AND DD.CONTA = O.CONTA "
                          "INNER JOIN DESCON D ON D.CONTA = DD.CONTA "
                          "WHERE O.DTLAN<= :FIM "
                          "  AND (LPAD(DD.VINGRUPO, 3, '0') IN ('018', '019', '066', '067')) "
                          "GROUP BY 1 ")
        .arg(QLatin1String(chave));
}

// The fund's cash up to the end of the period per group, less what the
// group's payables still owed then, never below 0.
const QString kCaixaLiquida =
    QStringLiteral("WITH RECURSIVE TAB AS (") + caixaNoFim("LPAD(DD.VINGRUPO, 3, '0')") + QStringLiteral("UNION ") +
    devidoNoFim("LPAD(DP.VINGRUPO, 3, '0')", " * -1") +
    QStringLiteral(") "
                   "SELECT CHAVE, CASE WHEN (SUM(VALOR) < 0) THEN 0 ELSE SUM(VALOR) END AS VALOR "
                   "FROM TAB "
                   "GROUP BY 1");

// Liquidations of the fund's surplus (source code 02) up to and after the
// first four months of the exercise.
QString superavit(const char* prefixo, const char* de, const char* ate)
{
    return QStringLiteral("SELECT CAST(CASE WHEN LPAD(COALESCE(B.VINGRUPO, C.VINGRUPO), 3, '0') IN ('018', '019') "
                          "THEN '%1_IMPOSTOS' ELSE '%1_VAAT' END AS VARCHAR(30)) AS CHAVE, "
                          "SUM(A.VADEM) AS VALOR "
                          "FROM VIEWLIQ A "
                          "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
                          "INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
                          "WHERE A.DATAE BETWEEN :%2 AND :%3 "
                          "  AND LPAD(COALESCE(B.FRC, C.FONCODIGO), 2, '0') = '02' "
                          "  AND LPAD(COALESCE(B.VINGRUPO, C.VINGRUPO), 3, '0') in ('018', '019', '066', '067') "
                          "GROUP BY 1 ")
        .arg(QLatin1String(prefixo), QLatin1String(de), QLatin1String(ate));
}

// Cash up to the end of the period and what the extra-budgetary education
// payables still owed then, each by taxes and VAAT.
const QString kDisponibilidade =
    caixaNoFim("CAST(CASE WHEN LPAD(DD.VINGRUPO, 3, '0') IN ('018', '019') THEN 'DISPCAIXA_IMPOSTOS' "
               "ELSE 'DISPCAIXA_VAAT' END AS VARCHAR(30))") +
    QStringLiteral("UNION ") +
    devidoNoFim("CAST(CASE WHEN LPAD(DP.VINGRUPO, 3, '0') IN ('018', '019') THEN 'VALCOMPR_IMPOSTOS' "
                "ELSE 'VALCOMPR_VAAT' END AS VARCHAR(30))",
                "");

// The balance of each of the fund's accounts at both ends of the period;
// accounts at 0 on both are left out.
const QString kSaldos = QStringLiteral(
    "WITH RECURSIVE TAB AS ("
    "SELECT D.CONTA || ' - ' || D.NOME_COMPLETO AS CONTA, "
    "  SUBSTRING(LPAD(DD.FONCODIGO, 2, '0') FROM 2 FOR 1) || SUBSTRING(LPAD(DD.VINGRUPO, 3, '0') FROM 2 FOR 2) "
    "AS FONTE, "
    "  (SELECT SUM(Z.CREDI-Z.DEBIT) FROM ORDCAI Z WHERE Z.CONTA = DD.CONTA AND Z.CONTAD = DD.CONTAD "
    "AND Z.DTLAN <= :INICIO) AS SALDO_INI, "
    "  (SELECT SUM(Z.CREDI-Z.DEBIT) FROM ORDCAI Z WHERE Z.CONTA = DD.CONTA AND Z.CONTAD = DD.CONTAD "
    "AND Z.DTLAN <= :FIM) AS SALDO_FIM "
    "FROM DESCON_DETALHE DD "
    "INNER JOIN DESCON D ON D.CONTA = DD.CONTA "
    "WHERE (LPAD(DD.VINGRUPO, 3, '0') IN ('018', '019', '066', '067')) "
    "GROUP BY 1,2,DD.CONTA,DD.CONTAD) "
    "SELECT * FROM TAB WHERE ((SALDO_INI <> 0) OR (SALDO_FIM <> 0)) ORDER BY 1,2");

const TLinhaFixa kQuadroIIC[] = {
    {1, 1, "11 - RESTOS A PAGAR INSCRITOS NO EXERCÍCIO SEM DISPONIBILIDADE FINANCEIRA", ""},
    {2, 2,
     "12 - RESTOS A PAGAR DE EXERCÍCIOS ANTERIORES SEM DISPONIBILIDADE FINANCEIRA PAGOS NO EXERCÍCIO ATUAL (CONSULTA "
     "932736)",
     ""},
    {3, 0, "13 - TOTAL (10 - 11 + 12)", ""},
};

const TLinhaFixa kQuadroIV[] = {
    {1, 1, "17 - RECURSOS RECEBIDOS DO FUNDEB NO EXERCÍCIO QUE NÃO FORAM UTILIZADOS", "CALC_+2+3"},
    {2, 2, "  17.1 - FUNDEB - IMPOSTOS E TRANSFERÊNCIAS DE IMPOSTOS (1 - 4 - 13C)", ""},
    {3, 2, "  17.2 - FUNDEB - COMPLEMENTAÇÃO DA UNIÃO - VAAT  (2 - 13F)", ""},
};

const TLinhaFixa kQuadroVII[] = {
    {1, 2, "30 - VALOR DO SUPERÁVIT PERMITIDO NO EXERCICIO ANTERIOR (5% DO VALOR RECEBIDO DE RECEITA)", ""},
    {2, 1, "31 - VALOR NÃO APLICADO NO EXERCÍCIO ANTERIOR", ""},
    {3, 2, "32 - VALOR DE SUPERÁVIT APLICADO ATÉ O PRIMEIRO QUADRIMESTRE", ""},
    {4, 1, "33 - VALOR APLICADO ATÉ O PRIMEIRO QUADRIMESTRE QUE INTEGRARÁ O LIMITE CONSTITUCIONAL", ""},
    {5, 2, "34 - VALOR APLICADO APÓS O PRIMEIRO QUADRIMESTRE", ""},
    {6, 0, "35 - VALOR NÃO APLICADO (31 - (32 + 34))", "CALC_+2-3-5"},
};

const TLinhaFixa kQuadroVIII[] = {
    {1, 1, "36 - DISPONIBILIDADE BRUTA DE CAIXA", "CALC_+2+3"},
    {2, 2, "  36.1 - RECURSOS DA FONTE 118 / 119", "DISPCAIXA_IMPOSTOS"},
    {3, 2, "  36.2 - RECURSOS DA FONTE 166 / 167", "DISPCAIXA_VAAT"},
    {4, 1, "37 - VALORES COMPROMETIDOS COM RESTOS A PAGAR DE EXERCÍCIOS ANTERIORES", "CALC_+5+6"},
    {5, 2, "  37.1 - RECURSOS DA FONTE 118 / 119", "VALCOMPR_IMPOSTOS"},
    {6, 2, "  37.2 - RECURSOS DA FONTE 166/167", "VALCOMPR_VAAT"},
    {7, 1, "38 - DISPONIBILIDADE DE CAIXA PARA FINS DE  INSCRIÇÃO EM RESTOS A PAGAR", "CALC_+8+9"},
    {8, 2, "  38.1 - RECURSOS DA FONTE 118 / 119 (36.1 - 37.1)", "CALC_+2-5"},
    {9, 2, "  38.2 - RECURSOS DA FONTE 166 / 167 (36.2 - 37.2)", "CALC_+3-6"},
    {10, 1, "39 - DISPONIBILIDADE COMPROMETIDA COM RESTOS A PAGAR NÃO COMPUTADOS NA APLICAÇÃO", "CALC_+11+12"},
    {11, 2, "  39.1 - RECURSOS DA FONTE 118 / 119", ""},
    {12, 2, "  39.2 - RECURSOS DA FONTE 166 / 167", ""},
    {13, 1, "40 - DISPONIBILIDADE PARA COBERTURA DOS RESTOS A PAGAR DO FUNDEB", "CALC_+14+15"},
    {14, 2, "  40.1 - RECURSOS DA FONTE 118 / 119 (38.1 - 39.1)", "CALC_+8-11"},
    {15, 2, "  40.2 - RECURSOS DA FONTE 166 / 167 (38.2 - 39.2)", "CALC_+9-12"},
};

// Quadros V and VI: the VAAT revenue, its legal share, what was applied and
// the payables without cash.
struct TLinhaPercentual {
    int linha;
    int grupo;
    const char* descricao;
    int percentual;
    const char* filtro;
};

const TLinhaPercentual kQuadroIII[] = {
    {1, 1, "14 - RECEITA TOTAL DO FUNDEB (= 5)", 100, ""},
    {2, 2, "15 - VALOR LEGAL MÍNIMO", 70, ""},
    {3, 0,
     "16 - VALOR APLICADO NA REMUNERAÇÃO DE PROFISSIONAIS DA EDUCAÇÃO BÁSICA - FONTES 118 E 166  (13A + 13D)", 0, ""},
};

const TLinhaPercentual kQuadroV[] = {
    {1, 1, "18 - FUNDEB - COMPLEMENTAÇÃO DA UNIÃO - VAAT (= 2)", 100, ""},
    {2, 1, "19 - VALOR MÍNIMO LEGAL", 15, ""},
    {3, 1, "20 - TOTAL APLICADO", 0, "CALC_+4+5"},
    {4, 2, "  20.1 - VALOR PAGO", 0, ""},
    {5, 2, "  20.2 - RESTOS A PAGAR (PROCESSADOS E NÃO PROCESSADOS)", 0, ""},
    {6, 1, "21 - RESTOS A PAGAR INSCRITOS NO EXERCÍCIO SEM DISPONIBILIDADE FINANCEIRA", 0, ""},
    {7, 1,
     "22 - RESTOS A PAGAR DE EXERCÍCIOS ANTERIORES SEM DISPONIBILIDADE FINANCEIRA PAGOS NO EXERCÍCIO ATUAL (CONSULTA "
     "932736)",
     0, ""},
    {8, 0, "23 - TOTAL DE GASTOS COM DESPESA DE CAPITAL (20 - 21 + 22 )", 0, "CALC_+3-6+7"},
};

const TLinhaPercentual kQuadroVI[] = {
    {1, 1, "24 - FUNDEB - COMPLEMENTAÇÃO DA UNIÃO - VAAT (= 2)", 100, ""},
    {2, 1, "25 - VALOR MÍNIMO LEGAL", 50, ""},
    {3, 1, "26 - TOTAL APLICADO", 0, "CALC_+4+5"},
    {4, 2, "  26.1 - VALOR PAGO", 0, ""},
    {5, 2, "  26.2 - RESTOS A PAGAR (PROCESSADOS E NÃO PROCESSADOS)", 0, ""},
    {6, 1, "27 - RESTOS A PAGAR INSCRITOS NO EXERCÍCIO SEM DISPONIBILIDADE FINANCEIRA", 0, ""},
    {7, 1,
     "28 - RESTOS A PAGAR DE EXERCÍCIOS ANTERIORES SEM DISPONIBILIDADE DE CAIXA PAGOS NO EXERCÍCIO ATUAL (CONSULTA "
     "932736)",
     0, ""},
    {8, 0, "29 -TOTAL DE GASTOS COM EDUCAÇÃO INFANTIL (26 - 27 + 28)", 0, "CALC_+3-6+7"},
};

void gravaPercentuais(TQuadrosAnexo& q, const char* quadro, std::span<const TLinhaPercentual> linhas)
{
    for (const TLinhaPercentual& l : linhas)
        q.gravaLinha(kAnexo, QLatin1String(quadro),
                     {l.linha, l.grupo, QString::fromUtf8(l.descricao), Decimal(),
                      Decimal::fromInt(l.percentual), QString::fromLatin1(l.filtro)});
}

} // namespace TdmAnexos2021_AnexoVIII_Quadros_

void TdmAnexos2021::montaLinhasAnexoVIIIDesdeQuadroIIC()
{
    using namespace TdmAnexos2021_AnexoVIII_Quadros_;
    TQuadrosAnexo& q = quadros();
    q.gravaLinhasFixas(kAnexo, QStringLiteral("II_C"), kQuadroIIC);
    gravaPercentuais(q, "III", kQuadroIII);
    q.gravaLinhasFixas(kAnexo, QStringLiteral("IV"), kQuadroIV);
    gravaPercentuais(q, "V", kQuadroV);
    gravaPercentuais(q, "VI", kQuadroVI);
    q.gravaLinhasFixas(kAnexo, QStringLiteral("VII"), kQuadroVII);
    q.gravaLinhasFixas(kAnexo, QStringLiteral("VIII"), kQuadroVIII);
    const Decimal z;
    q.gravaLinha(kAnexo, QStringLiteral("IX"), {2, 0, QStringLiteral(" "), QStringLiteral("TOTAL:"), z, z, QString()});
}

void TdmAnexos2021::calculaAnexoVIIIDesdeQuadroIIC(const TTotaisAnexoVIII& t)
{
    using namespace TdmAnexos2021_AnexoVIII_Quadros_;
    TQuadrosAnexo& q = quadros();
    TClientDataSet& q1 = *q.tabela(kAnexo, QStringLiteral("I"));
    TClientDataSet& b = *q.tabela(kAnexo, QStringLiteral("II_B"));
    TClientDataSet& c = *q.tabela(kAnexo, QStringLiteral("II_C"));
    const QString v = QStringLiteral("VALOR");
    const auto receita = [&](int linha) { return TQuadrosAnexo::valorLinha(q1, QString::number(linha), v); };

    // Quadro II_C. Line 11: the payables of line 9 less each group's net
    // cash, every column clamped at 0 on its own.
    TSeis l11 = seis(b, 3);
    abre(cdsAUX, kCaixaLiquida);
    for (cdsAUX.First(); !cdsAUX.Eof(); cdsAUX.Next()) {
        const QString chave = cdsAUX.FieldByName(QStringLiteral("CHAVE")).AsString().trimmed();
        const Decimal n = valor(cdsAUX.FieldByName(v));
        const auto tira = [&](int propria, int total) {
            l11[size_t(propria)] = centavos(l11[size_t(propria)]) - n;
            l11[size_t(total)] = centavos(l11[size_t(total)]) - n;
        };
        if (chave == QLatin1String("018"))
            tira(0, 2);
        else if (chave == QLatin1String("019"))
            tira(1, 2);
        else if (chave == QLatin1String("066"))
            tira(3, 5);
        else if (chave == QLatin1String("067"))
            tira(4, 5);
    }
    cdsAUX.Close();
    for (Decimal& x : l11)
        if (x.sign() < 0)
            x = Decimal();
    poeSeis(c, 1, l11);

    // Line 12: earlier payables without cash paid in the period, by source.
    TSeis l12;
    const char* const fontes[] = {" '118' ", " '119' ", nullptr, " '166' ", " '167' ", nullptr};
    for (int i = 0; i < 6; ++i)
        if (fontes[i])
            l12[size_t(i)] = centavos(rpPagoSemDisponibilidade(QStringLiteral("E"), QLatin1String(fontes[i])));
    l12[2] = l12[0] + l12[1];
    l12[5] = l12[3] + l12[4];
    poeSeis(c, 2, l12);

    // Line 13 = 10 - 11 + 12; its two totals are what the next exercise
    // reads as applied.
    const TSeis l10 = seis(b, 4);
    TSeis l13;
    for (size_t i = 0; i < 6; ++i)
        l13[i] = l10[i] - l11[i] + l12[i];
    poeSeis(c, 3, l13);
    c.First();
    gravaAnexoVIII(getCodigoUsuario(), QStringLiteral("APLICACAO_FUNDEB_IMPOSTOS"), l13[2]);
    gravaAnexoVIII(getCodigoUsuario(), QStringLiteral("APLICACAO_FUNDEB_VAAT"), l13[5]);

    // Quadro III: over the whole FUNDEB revenue.
    {
        TClientDataSet& t3 = *q.tabela(kAnexo, QStringLiteral("III"));
        const Decimal base = receita(9);
        poe(t3, 1, {{"VALOR", base}});
        const Decimal setenta = TQuadrosAnexo::valorLinha(t3, QStringLiteral("2"), QStringLiteral("PERCENTUAL"));
        poe(t3, 2, {{"VALOR", parte(base, setenta)}});
        const Decimal aplicado = l13[0] + l13[3];
        poe(t3, 3, {{"VALOR", aplicado}, {"PERCENTUAL", percentual(aplicado, base)}});
        t3.First();
    }

    // Quadro IV: each part's revenue not used, against 10 % of it.
    {
        TClientDataSet& t4 = *q.tabela(kAnexo, QStringLiteral("IV"));
        const auto linha = [&](int n, const Decimal& base, const Decimal& aplicado) {
            const Decimal naoUsado = base - aplicado;
            poe(t4, n,
                {{"VALOR", naoUsado},
                 {"PERCENTUAL", percentual(naoUsado, base)},
                 {"VALOR_MAX", base.isZero() ? Decimal() : parte(base, Decimal::fromInt(10))}});
        };
        linha(2, receita(1) - receita(8), l13[2]);
        linha(3, receita(4), l13[5]);
        TQuadrosAnexo::calculaFormulas(t4, planoFormulas(kAnexo, QLatin1String("IV")).value_or(TPlanoFormulas{}));
    }

    // Quadros V and VI: the VAAT revenue and what of it went to capital
    // expense and to infant education.
    const TSeis l11Final = seis(c, 1);
    const TSeis l12Final = seis(c, 2);
    const auto minimo = [&](const char* quadro, const Decimal& pago, const Decimal& restos) {
        TClientDataSet& t = *q.tabela(kAnexo, QLatin1String(quadro));
        const Decimal base = receita(4);
        poe(t, 1, {{"VALOR", base}});
        const Decimal legal = TQuadrosAnexo::valorLinha(t, QStringLiteral("2"), QStringLiteral("PERCENTUAL"));
        poe(t, 2, {{"VALOR", parte(base, legal)}});
        const std::pair<int, Decimal> linhas[] = {
            {4, centavos(pago)}, {5, centavos(restos)}, {6, l11Final[5]}, {7, l12Final[5]}};
        for (const auto& [n, x] : linhas) {
            if (base.isZero())
                poe(t, n, {{"VALOR", x}});
            else
                poe(t, n, {{"VALOR", x}, {"PERCENTUAL", percentual(x, base)}});
        }
        TQuadrosAnexo::calculaFormulas(t, planoFormulas(kAnexo, QLatin1String(quadro)).value_or(TPlanoFormulas{}));
    };
    minimo("V", t.vaatPagoCapital, t.vaatRPCapital);
    minimo("VI", t.vaatPagoInfantil, t.vaatRPInfantil);

    // Quadro VII: the surplus the previous exercise left and its use before
    // and after the first four months.
    {
        const int ano = exercicio();
        abre(cdsAUX, superavit("ATE_QUADRIM1", "JAN", "ABR") + QStringLiteral("UNION ")
                         + superavit("APOS_QUADRIM1", "MAI", "DEZ"),
             {{QStringLiteral("JAN"), Variant(QDate(ano, 1, 1))},
              {QStringLiteral("ABR"), Variant(QDate(ano, 4, 30))},
              {QStringLiteral("MAI"), Variant(QDate(ano, 5, 1))},
              {QStringLiteral("DEZ"), Variant(QDate(ano, 12, 31))}});
        const auto busca = [&](const char* chave) {
            return cdsAUX.Locate(QStringLiteral("CHAVE"), Variant(QLatin1String(chave)), TLocateOption::loPartialKey)
                       ? valor(cdsAUX.FieldByName(QStringLiteral("VALOR")))
                       : Decimal();
        };
        const Decimal anterior = receitaFundebAnoAnterior();
        TClientDataSet& t7 = *q.tabela(kAnexo, QStringLiteral("VII"));
        poe(t7, 1, {{"TOTAL", parte(anterior, Decimal::fromInt(regrasAnexoVIII().superavitPermitido))}});
        const Decimal naoAplicado = centavos(anterior - aplicacaoFundebAnoAnterior(QStringLiteral("IMPOSTOS")));
        poe(t7, 2, {{"FUNDEB_IMPOSTOS", naoAplicado}, {"FUNDEB_VAAT", Decimal()}, {"TOTAL", naoAplicado}});
        const auto uso = [&](int n, const char* impostos, const char* vaat) {
            const Decimal i = busca(impostos);
            const Decimal x = busca(vaat);
            poe(t7, n, {{"FUNDEB_IMPOSTOS", i}, {"FUNDEB_VAAT", x}, {"TOTAL", i + x}});
        };
        uso(3, "ATE_QUADRIM1_IMPOSTOS", "ATE_QUADRIM1_VAAT");
        uso(4, "ATE_QUADRIM1_IMPOSTOS", "ATE_QUADRIM1_VAAT");
        uso(5, "APOS_QUADRIM1_IMPOSTOS", "APOS_QUADRIM1_VAAT");
        cdsAUX.Close();
        TQuadrosAnexo::calculaFormulas(t7, planoFormulas(kAnexo, QLatin1String("VII")).value_or(TPlanoFormulas{}));
    }

    // Quadro VIII: cash and old commitments by key, then the formulas, lines
    // 38 and 40 once more over their final parts.
    {
        TClientDataSet& t8 = *q.tabela(kAnexo, QStringLiteral("VIII"));
        abre(cdsAUX, kDisponibilidade);
        if (!cdsAUX.IsEmpty())
            TQuadrosAnexo::preenche(
                t8, cdsAUX, planoPreenchimento(kAnexo, QStringLiteral("VIII")).value_or(TPreenchimento{}));
        cdsAUX.Close();
        TQuadrosAnexo::calculaFormulas(t8, planoFormulas(kAnexo, QLatin1String("VIII")).value_or(TPlanoFormulas{}));
    }

    // Quadro IX: a line per account and source, the total line summing them.
    abre(cdsAUX, kSaldos);
    for (cdsAUX.First(); !cdsAUX.Eof(); cdsAUX.Next()) {
        const Decimal ini = valor(cdsAUX.FieldByName(QStringLiteral("SALDO_INI")));
        const Decimal fim = valor(cdsAUX.FieldByName(QStringLiteral("SALDO_FIM")));
        q.gravaLinha(kAnexo, QStringLiteral("IX"),
                     {1, 1, cdsAUX.FieldByName(QStringLiteral("CONTA")).AsString(),
                      cdsAUX.FieldByName(QStringLiteral("FONTE")).AsString(), ini, fim, QString()});
        q.gravaLinha(kAnexo, QStringLiteral("IX"),
                     {2, 0, QStringLiteral(" "), QStringLiteral("TOTAL:"), ini, fim, QString()});
    }
    cdsAUX.Close();
}
