// Annex VIII of 2024, quadro II: what was spent from the FUNDEB in functions
// 12 and 28 by source group, the payables of the exercise, those inscribed
// without cash, the earlier ones without cash paid in the period, and the
// total applied (II_A, II_B and II_C print as one grid).
#include "annexes/2024/TDmAnexos2024.h"

#include "annexes/2024/TLeiautesAnexos2024.h"
#include "annexes/engine/APagarNoFim.h"
#include "annexes/engine/GravaAnexoVIII.h"
#include "platform/dataset/TField.h"

namespace TDmAnexos2024_AnexoVIII_Despesa_ {

const QString kAnexo = QStringLiteral("VIII");
const QString kTotal = QStringLiteral("TOTAL_FUNDEB_ATE_BIMESTRE");
const char* const kGrupos[] = {"540", "541", "542", "543"};

Decimal centavos(const Decimal& v)
{
    return v.rescaled(2, RoundingMode::HalfAwayFromZero);
}

Decimal valor(TField& f)
{
    return f.IsNull() ? Decimal() : centavos(f.AsDecimal());
}

// The position of a group among the four columns; -1 for any other.
int posicao(const QString& grupo)
{
    for (int i = 0; i < 4; ++i)
        if (grupo == QLatin1String(kGrupos[i]))
            return i;
    return -1;
}

struct TQuatro {
    Decimal g[4];
    Decimal total;
};

// Paid, committed but not liquidated and liquidated but unpaid in the
// period, per subfunction, programme, group, detail and category of the
// FUNDEB allocations; the payables never below 0 per row.
const QString kDespesa = QStringLiteral(
    "WITH RECURSIVE TAB AS (SELECT '12' AS FUNCAO,   TS.SUBFUNCAO,   TS.SUBFUNCAO || ' - ' || UPPER(TS.NOME) AS "
    "NOME_SUBFUNCAO,   TP.PROGRAMA,   TP.PROGRAMA || ' - ' || UPPER(TP.NOME) AS NOME_PROGRAMA,   "
    "DD.FONGRUPO,coalesce(dd.fonro,0) as fonro, DN.CATEGORIA,"
    "CAST(COALESCE(SUM(DN.PAGOMES), 0) AS NUMERIC(18,4)) AS \"PAGO\", "
    "CAST(COALESCE(SUM(DN.EMPMES), 0) - COALESCE(SUM(DN.LIQMES), 0) AS NUMERIC(18,4)) AS \"RP_NPROC\", "
    "CAST(COALESCE(SUM(DN.LIQMES), 0) - COALESCE(SUM(DN.PAGOMES), 0) AS NUMERIC(18,4)) AS \"RP_PROC\" "
    "FROM DESPESA_NIVEL(:INICIO, :FIM) DN "
    "INNER JOIN DESDIS DD ON DD.FICHA = DN.FICHA  and dd.db = dn.db "
    "INNER JOIN TABSUBFUNCAO TS ON TS.SUBFUNCAO = DD.SUBFUNCAO  and ts.db = dd.db "
    "INNER JOIN TABPROGRAMA TP ON TP.PROGRAMA = DD.PROGRAMA  and tp.db = dd.db "
    "WHERE DD.FUNCAO in ('12','28') "
    "AND ((DD.FONINDUSO = '1') AND (DD.FONGRUPO IN ('540', '541', '542','543'))) "
    "GROUP BY 1, 2, 3, 4, 5, 6, 7,8) "
    " SELECT "
    "  FUNCAO, SUBFUNCAO, NOME_SUBFUNCAO, PROGRAMA, NOME_PROGRAMA, FONGRUPO, fonro, CATEGORIA, PAGO, "
    "  CASE "
    "    WHEN Z.RP_NPROC < 0 THEN 0 "
    "    ELSE Z.RP_NPROC "
    "  END AS RP_NPROC, "
    "  CASE "
    "    WHEN Z.RP_PROC < 0 THEN 0 "
    "    ELSE Z.RP_PROC "
    "  END AS RP_PROC "
    "FROM TAB Z");

// Per group, what the cash up to the end of the period lacks to cover what
// the extra-budgetary payables of functions 12 and 28 still owed then.
const QString kCaixa =
    QStringLiteral(
        "WITH RECURSIVE TAB AS (SELECT   LPAD(DD.fongrupo, 3, '0') AS CHAVE,   SUM(O.CREDI-O.DEBIT) AS VALOR "
        "FROM ORDCAI O INNER JOIN DESCON_DETALHE DD ON DD.CONTAD = O.CONTAD AND DD.CONTA = O.CONTA and o.db=dd.db "
        "INNER JOIN DESCON D ON D.CONTA = DD.CONTA and d.db = dd.db WHERE O.DTLAN<= :FIM "
        "AND (LPAD(DD.fongrupo, 3, '0') IN ('540', '541','542','543'))  "
        "GROUP BY 1 "
        " UNION all "
        "SELECT  "
        "  LPAD(DP.frg, 3, '0') AS CHAVE, "
        "  SUM(CA.APAGAR) * -1 "
        "FROM ") +
    APagarNoFim::kDe +
    QStringLiteral("INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA and dd.db = dp.db "
                   "WHERE (coalesce(dd.BALCO,'') LIKE '3211%' AND DD.EXTRA = 'S') "
                   "    AND ((DP.CFPRO_ANT LIKE '12%') or (DP.CFPRO_ANT LIKE '28%')) "
                   "    AND ") +
    APagarNoFim::kDevido +
    QStringLiteral("    AND (LPAD(DP.frg, 3, '0') IN ('540', '541','542','543')) "
                   "GROUP BY 1) "
    " SELECT "
    "  CHAVE, "
    "  CASE "
    "    WHEN (SUM(VALOR) > 0) THEN 0 "
    "    ELSE SUM(VALOR)*-1 "
    "  END AS VALOR "
    "FROM TAB "
    "GROUP BY 1");

void grava(TClientDataSet& t, const TQuatro& v, const QString& prefixo)
{
    for (int i = 0; i < 4; ++i)
        t.FieldByName(prefixo + QLatin1String(kGrupos[i])).setAsCurrency(v.g[i]);
    t.FieldByName(kTotal).setAsCurrency(v.total);
}

TQuatro le(TClientDataSet& t, const QString& prefixo)
{
    TQuatro v;
    for (int i = 0; i < 4; ++i)
        v.g[i] = valor(t.FieldByName(prefixo + QLatin1String(kGrupos[i])));
    v.total = valor(t.FieldByName(kTotal));
    return v;
}

} // namespace TDmAnexos2024_AnexoVIII_Despesa_

void TDmAnexos2024::montaLinhasDespesaAnexoVIII()
{
    using namespace TDmAnexos2024_AnexoVIII_Despesa_;
    TQuadrosAnexo& q = quadros();
    const Decimal z;
    const auto a = [&](int ordem, int grupo, const char* texto) {
        q.gravaLinha(kAnexo, QStringLiteral("II_A"),
                     {ordem, QStringLiteral("12"), QStringLiteral("0"), grupo, QStringLiteral("0"),
                      QString::fromUtf8(texto), z, z, z, z, z, QString()});
    };
    a(1, 1, "FUNÇÕES 12 E 28");
    a(3, 0, "6 - SUBTOTAL VALOR PAGO");
    const auto linha = [&](const char* quadro, int n, int grupo, const char* texto, const char* filtro) {
        q.gravaLinha(kAnexo, QLatin1String(quadro),
                     {n, grupo, QString::fromUtf8(texto), z, z, z, z, z, QString::fromLatin1(filtro)});
    };
    linha("II_B", 1, 1, "7 - RESTOS A PAGAR PROCESSADOS DO EXERCÍCIO", "RP_PROC");
    linha("II_B", 2, 1, "8 - RESTOS A PAGAR NÃO PROCESSADOS DO EXERCÍCIO", "RP_NPROC");
    linha("II_B", 3, 2, "9 - SUBTOTAL RESTOS A PAGAR (7 + 8)", "CALC_+1+2");
    linha("II_B", 4, 0, "10 - TOTAL (6 + 9)", "TOTAL");
    linha("II_C", 1, 1, "11 - RESTOS A PAGAR INSCRITOS NO EXERCÍCIO SEM DISPONIBILIDADE FINANCEIRA", "");
    linha("II_C", 2, 1,
          "12 - RESTOS A PAGAR DE EXERCÍCIOS ANTERIORES SEM DISPONIBILIDADE FINANCEIRA PAGOS NO EXERCÍCIO ATUAL "
          "(CONSULTA 932736)",
          "");
    linha("II_C", 3, 0, "13 - TOTAL (10 - 11 + 12)", "");
}

void TDmAnexos2024::calculaDespesaAnexoVIII(Decimal& vaatCapital, Decimal& vaatInfantil)
{
    using namespace TDmAnexos2024_AnexoVIII_Despesa_;
    TQuadrosAnexo& q = quadros();
    vaatCapital = Decimal();
    vaatInfantil = Decimal();
    const Decimal z;
    TQuatro pago;

    abre(cdsAUX, kDespesa);
    if (!cdsAUX.IsEmpty()) {
        // Paid: the header and line 6 take everything, each subfunction and
        // programme what was paid under it.
        for (cdsAUX.First(); !cdsAUX.Eof(); cdsAUX.Next()) {
            const Decimal p = valor(cdsAUX.FieldByName(QStringLiteral("PAGO")));
            const QString grupo = cdsAUX.FieldByName(QStringLiteral("FONGRUPO")).AsString().trimmed();
            const int g = posicao(grupo);
            if (g < 0)
                continue;
            const QString subfuncao = cdsAUX.FieldByName(QStringLiteral("SUBFUNCAO")).AsString();
            const QString programa = cdsAUX.FieldByName(QStringLiteral("PROGRAMA")).AsString();
            Decimal c[4];
            c[g] = p;
            const auto linha = [&](int ordem, const QString& sub, int estilo, const QString& prog,
                                   const QString& texto) {
                q.gravaLinha(kAnexo, QStringLiteral("II_A"),
                             {ordem, QStringLiteral("12"), sub, estilo, prog, texto, c[0], c[1], c[2], c[3], p,
                              QString()});
            };
            linha(1, QStringLiteral("0"), 1, QStringLiteral("0"), QString());
            linha(2, subfuncao, 2, QStringLiteral("0"),
                  QStringLiteral("  ") + cdsAUX.FieldByName(QStringLiteral("NOME_SUBFUNCAO")).AsString());
            linha(2, subfuncao, 3, programa,
                  QStringLiteral("    ") + cdsAUX.FieldByName(QStringLiteral("NOME_PROGRAMA")).AsString());
            linha(3, QStringLiteral("0"), 0, QStringLiteral("0"), QString());
            pago.g[g] += p;
            pago.total += p;
            if (g == 2) {
                if (cdsAUX.FieldByName(QStringLiteral("CATEGORIA")).AsString().trimmed() == QLatin1String("4"))
                    vaatCapital += p;
                if (subfuncao.trimmed() == QLatin1String("365"))
                    vaatInfantil += p;
            }
        }
        // Payables of the exercise, lines 7 and 8.
        for (cdsAUX.First(); !cdsAUX.Eof(); cdsAUX.Next()) {
            const int g = posicao(cdsAUX.FieldByName(QStringLiteral("FONGRUPO")).AsString().trimmed());
            if (g < 0)
                continue;
            const Decimal rp = valor(cdsAUX.FieldByName(QStringLiteral("RP_PROC")));
            const Decimal np = valor(cdsAUX.FieldByName(QStringLiteral("RP_NPROC")));
            for (const auto& [n, v] : {std::pair<int, Decimal>{1, rp}, std::pair<int, Decimal>{2, np}}) {
                Decimal c[4];
                c[g] = v;
                q.gravaLinha(kAnexo, QStringLiteral("II_B"), {n, 1, QString(), c[0], c[1], c[2], c[3], v, QString()});
            }
        }
    }
    cdsAUX.Close();

    // Line 9 is 7 + 8; line 10 is what was paid plus line 9.
    TClientDataSet& b = *q.tabela(kAnexo, QStringLiteral("II_B"));
    TQuadrosAnexo::calculaFormulas(
        b, TPlanosAnexos2024::formulas(kAnexo, QStringLiteral("II_B")).value_or(TPlanoFormulas{}));
    const QString rp = QStringLiteral("RP_");
    TQuatro l9;
    if (b.Locate(QStringLiteral("LINHA"), Variant(qint64(3))))
        l9 = le(b, rp);
    if (b.Locate(QStringLiteral("FILTRO"), Variant(QStringLiteral("TOTAL")))) {
        TQuatro l10;
        for (int i = 0; i < 4; ++i)
            l10.g[i] = pago.g[i] + l9.g[i];
        l10.total = pago.total + l9.total;
        b.Edit();
        grava(b, l10, rp);
        b.Post();
    }
    const TQuatro l10 = b.Locate(QStringLiteral("LINHA"), Variant(qint64(4))) ? le(b, rp) : TQuatro{};

    // Line 11: the shortfall of each group's cash.
    TQuatro l11;
    abre(cdsAUX, kCaixa);
    for (cdsAUX.First(); !cdsAUX.Eof(); cdsAUX.Next()) {
        const int g = posicao(cdsAUX.FieldByName(QStringLiteral("CHAVE")).AsString().trimmed().toUpper());
        if (g < 0)
            continue;
        const Decimal v = valor(cdsAUX.FieldByName(QStringLiteral("VALOR")));
        l11.g[g] = v;
        l11.total = centavos(l11.total) + v;
    }
    cdsAUX.Close();
    for (Decimal& v : l11.g)
        if (v.sign() < 0)
            v = z;
    if (l11.total.sign() < 0)
        l11.total = z;

    // Line 12: earlier payables inscribed without cash, paid in the period.
    TQuatro l12;
    for (int i = 0; i < 4; ++i) {
        l12.g[i] = centavos(rpPagoSemDisponibilidade(QStringLiteral("E"), QLatin1String(kGrupos[i])));
        l12.total += l12.g[i];
    }

    // Line 13: 10 - 11 + 12, never limited at 0.
    TQuatro l13;
    for (int i = 0; i < 4; ++i)
        l13.g[i] = l10.g[i] - l11.g[i] + l12.g[i];
    l13.total = l10.total - l11.total + l12.total;

    TClientDataSet& c = *q.tabela(kAnexo, QStringLiteral("II_C"));
    const TQuatro* linhas[] = {&l11, &l12, &l13};
    for (int n = 1; n <= 3; ++n) {
        if (!c.Locate(QStringLiteral("LINHA"), Variant(qint64(n))))
            continue;
        c.Edit();
        grava(c, *linhas[n - 1], rp);
        c.Post();
    }
    c.First();
    gravaAnexoVIII(getCodigoUsuario(), QStringLiteral("APLICACAO_FUNDEB"), l13.total);
}
