// Annex VIII of 2021, the FUNDEB statement: the frame, the revenue of the
// period (quadro I, whose total the next exercise reads) and what was paid
// and left payable from sources 118, 119, 166 and 167 (quadros II_A and
// II_B). Quadros II_C to IX are in TdmAnexos2021_AnexoVIII_Quadros.cpp.
#include "annexes/2021/TdmAnexos2021.h"

#include "annexes/2021/TLeiautesAnexos2021.h"
#include "annexes/engine/GravaAnexoVIII.h"
#include "platform/dataset/TField.h"

namespace TdmAnexos2021_AnexoVIII_ {

const QString kAnexo = QStringLiteral("VIII");

// The same helper exists for Annex VII; the namespace of each annex keeps the two definitions from
// clashing at link time.
Decimal centavos(const Decimal& v)
{
    return v.rescaled(2, RoundingMode::HalfAwayFromZero);
}

Decimal valor(TField& f)
{
    // Null amounts become zero, and the others are cut to cents before they enter a sum.
    return f.IsNull() ? Decimal() : centavos(f.AsDecimal());
}

QString semPontos(const QString& codigo)
{
    // Works on a copy because remove changes the string in place. The dotted form is still needed
    // for the labels, the plain one for comparing with CODRENUMERO.
    return QString(codigo).remove(QLatin1Char('.'));
}

// The amount columns of II_A and II_B: a group's own column and its part's
// total; -1 for a group that is not the fund's.
struct TColunas {
    // Stays at -1 when the group is unknown, which the loops test before using it as an array
    // index.
    int propria = -1;
    int total = -1;
};

TColunas colunas(int grupo)
{
    // The indexes follow the order of kColunasRestos and of the six amounts passed to gravaLinha.
    // Groups 18 and 19 share total column 2, groups 66 and 67 share total column 5; changing one
    // order without the others would move money between columns.
    switch (grupo) {
    case 18: return {0, 2};
    case 19: return {1, 2};
    case 66: return {3, 5};
    case 67: return {4, 5};
    default: return {};
    }
}

bool ehVaat(int grupo)
{
    // Must list the same groups that `colunas` sends to total column 5.
    return grupo == 66 || grupo == 67;
}

// One part of the fund's revenue by key: transfers first, then the two
// yield codes, everything else "OUTROS". Codes are bound. `porBase` keeps
// each join within the row's client base.
QString blocoReceita(const char* sufixo, const char* transferencia, const char* grupos, bool porBase)
{
    return QStringLiteral("SELECT CAST(CASE WHEN C.CODRENUMERO LIKE CAST(:%2 AS VARCHAR(30)) THEN 'TRANSF_%1' "
                          "WHEN SUBSTRING(C.CODRENUMERO FROM 1 FOR 8) IN (CAST(:REND1 AS VARCHAR(8)), "
                          "CAST(:REND2 AS VARCHAR(8))) THEN 'RENDIMENTOS_%1' "
                          "ELSE 'OUTROS' END AS VARCHAR(30)) AS CHAVE, "
                          "CAST(SUM(A.VAREC) AS NUMERIC(18,4)) AS VALOR "
                          "FROM RECEIT A "
                          "INNER JOIN RECDIS B ON B.FICHA = A.FICHA %4"
                          "INNER JOIN RECTAB C ON C.CODRE = B.CODRE %5"
                          "WHERE B.EXTRA = 'N' "
                          "  AND A.DTLAN BETWEEN :INICIO AND :FIM "
                          "  AND B.VINGRUPO IN (%3) "
                          "GROUP BY 1 ")
        .arg(QLatin1String(sufixo), QLatin1String(transferencia), QLatin1String(grupos),
             porBase ? QStringLiteral("AND B.DB = A.DB ") : QString(),
             porBase ? QStringLiteral("AND C.DB = B.DB ") : QString());
}

QString devolucao(bool porBase)
{
    return QStringLiteral("SELECT CAST('DEVOLUCAO_FUNDEB' AS VARCHAR(30)) AS CHAVE, "
                          "  CAST(SUM(A.VALOR) AS NUMERIC(18,4)) AS VALOR "
                          "FROM TRANSFERENCIA A "
                          "INNER JOIN DESCON_DETALHE B ON B.CONTA = A.CONTAORIGEM AND B.CONTAD = "
                          "A.CONTADORIGEM %1"
                          "WHERE A.DEVOLUCAO_FUNDEB = 'S' "
                          "  AND A.DTLAN BETWEEN :INICIO AND :FIM "
                          "  AND B.VINGRUPO IN ('018', '019') "
                          "GROUP BY 1 ")
        .arg(porBase ? QStringLiteral("AND B.DB = A.DB ") : QString());
}

// Paid and left payable in the period per subfunction, programme, group and
// category of the fund's education allocations; the payables never below 0
// per grouped row. A subfunction or programme missing from its table keeps
// the allocation's own code, named by the code alone, so that its amount
// still has a line of its own.
QString despesa(bool porBase)
{
    // Builds the extra join condition, for example "AND DD.DB = DN.DB ", or nothing when the rows
    // need not be kept apart by base. The trailing space separates it from the JOIN or WHERE that
    // follows.
    const auto mesmaBase = [porBase](const char* a, const char* b) {
        return porBase ? QStringLiteral("AND %1.DB = %2.DB ").arg(QLatin1String(a), QLatin1String(b)) : QString();
    };
    // The floor applies after grouping: committed 100, liquidated 120 and paid 90 give -20
    // unprocessed, shown as 0, and 30 processed. Rows of -20 and 50 thus add up to 50, not 30.
    // Joining text to a null gives null, so when the table row or its name is missing COALESCE
    // falls back to the bare code.
    return QStringLiteral(
        "WITH RECURSIVE TAB AS (SELECT '12' AS FUNCAO, "
        "  COALESCE(TS.SUBFUNCAO, DD.SUBFUNCAO) AS SUBFUNCAO, "
        "  COALESCE(TS.SUBFUNCAO || ' - ' || UPPER(TS.NOME), DD.SUBFUNCAO) AS NOME_SUBFUNCAO, "
        "  COALESCE(TP.PROGRAMA, DD.PROGRAMA) AS PROGRAMA, "
        "  COALESCE(TP.PROGRAMA || ' - ' || UPPER(TP.NOME), DD.PROGRAMA) AS NOME_PROGRAMA, "
        "  DD.VINGRUPO, DN.CATEGORIA, "
        "  CAST(COALESCE(SUM(DN.PAGOMES), 0) AS NUMERIC(18,4)) AS PAGO, "
        "  CAST(COALESCE(SUM(DN.EMPMES), 0) - COALESCE(SUM(DN.LIQMES), 0) AS NUMERIC(18,4)) AS RP_NPROC, "
        "  CAST(COALESCE(SUM(DN.LIQMES), 0) - COALESCE(SUM(DN.PAGOMES), 0) AS NUMERIC(18,4)) AS RP_PROC "
        "FROM DESPESA_NIVEL(:INICIO, :FIM) DN "
        "INNER JOIN DESDIS DD ON DD.FICHA = DN.FICHA %1"
        "LEFT JOIN TABSUBFUNCAO TS ON TS.SUBFUNCAO = DD.SUBFUNCAO %2"
        "LEFT JOIN TABPROGRAMA TP ON TP.PROGRAMA = DD.PROGRAMA %3"
        "WHERE DD.FUNCAO = '12' "
        "AND ((DD.FONCODIGO = '01') "
        "  AND (DD.VINGRUPO IN ('018', '019', '066', '067'))) "
        "GROUP BY 1, 2, 3, 4, 5, 6, 7) "
        "SELECT Z.FUNCAO, Z.SUBFUNCAO, Z.NOME_SUBFUNCAO, Z.PROGRAMA, Z.NOME_PROGRAMA, Z.VINGRUPO, Z.CATEGORIA, "
        "  Z.PAGO, "
        "  CASE WHEN Z.RP_NPROC < 0 THEN 0 ELSE Z.RP_NPROC END AS RP_NPROC, "
        "  CASE WHEN Z.RP_PROC < 0 THEN 0 ELSE Z.RP_PROC END AS RP_PROC "
        "FROM TAB Z")
        .arg(mesmaBase("DD", "DN"), mesmaBase("TS", "DD"), mesmaBase("TP", "DD"));
}

// Position i here is the column of v[i], `t.pago[i]` and `subtotal[i]`, in the order set by
// `colunas`.
const char* const kColunasRestos[] = {"RP_118", "RP_119", "TOTAL_FUNDEB_IMPOSTOS",
                                      "RP_166", "RP_167", "TOTAL_FUNDEB_VAAT"};

const TLinhaFixa kQuadroIIB[] = {
    {1, 1, "7 - RESTOS A PAGAR PROCESSADOS DO EXERCÍCIO", "RP_PROC"},
    {2, 1, "8 - RESTOS A PAGAR NÃO PROCESSADOS DO EXERCÍCIO", "RP_NPROC"},
    {3, 2, "9 - SUBTOTAL RESTOS A PAGAR (7 + 8)", "CALC_+1+2"},
    {4, 0, "10 - TOTAL (6 + 9)", "TOTAL"},
};

} // namespace TdmAnexos2021_AnexoVIII_

void TdmAnexos2021::montaLinhasAnexoVIII()
{
    using namespace TdmAnexos2021_AnexoVIII_;
    TQuadrosAnexo& q = quadros();
    const Decimal z;
    // The labels contain accented letters, so they are decoded as UTF-8; the filter keys are plain
    // ASCII.
    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    const auto i = [&](int linha, int grupo, const QString& texto, const Decimal& v, const char* filtro) {
        q.gravaLinha(kAnexo, QStringLiteral("I"), {linha, grupo, texto, v, QString::fromLatin1(filtro)});
    };
    // These are the two codes the revenue query binds as REND1 and REND2, so the printed codes and
    // the selected ones change together.
    const QString rendimentos = QStringLiteral(" (NR ") + recRendimentos_Aplic_Financ1 + QStringLiteral(" + NR ")
                                + recRendimentos_Aplic_Financ2 + QStringLiteral(")");
    i(1, 1, u("1 - FUNDEB - IMPOSTOS E TRANSFERÊNCIAS DE IMPOSTOS"), z, "CALC_+2+3");
    i(2, 2,
      u("  1.1 - TRANSFERÊNCIAS DE RECURSOS DO FUNDO DE MANUTENÇÃO E DESENVOLVIMENTO DA EDUCAÇÃO BÁSICA E DE "
        "VALORIZAÇÃO DOS  PROFISSIONAIS DA EDUCAÇÃO  - FUNDEB  (NR ")
          + recTransf_FUNDEB + QStringLiteral(")"),
      z, "TRANSF_IMPOSTO");
    i(3, 2, u("  1.2 - RENDIMENTOS DE APLICAÇÃO FINANCEIRA") + rendimentos, z, "RENDIMENTOS_IMPOSTO");
    i(4, 1, u("2 - FUNDEB - COMPLEMENTAÇÃO DA UNIÃO - VAAT"), z, "CALC_+5+6");
    i(5, 2,
      u("  2.1 - TRANSFERÊNCIAS DE RECURSOS DA COMPLEMENTAÇÃO DA UNIÃO AO FUNDO DE MANUTENÇÃO E DESENVOLVIMENTO DA "
        "EDUCAÇÃO BÁSICA E DE VALORIZAÇÃO DOS PROFISISONAIS DA EDUCAÇÃO - FUNDEB (VAAT) (NR ")
          + recTransf_FUNDEB_VAAT + QStringLiteral(")"),
      z, "TRANSF_VAAT");
    i(6, 2, u("  2.2 - RENDIMENTOS DE APLICAÇÃO FINANCEIRA") + rendimentos, z, "RENDIMENTOS_VAAT");
    i(7, 1, u("3 - TOTAL (1 + 2)"), z, "CALC_+1+4");
    // Starts from the typed refund instead of zero. It remains unless the query returns a
    // DEVOLUCAO_FUNDEB row.
    i(8, 1,
      u("4 - DEVOLUÇÃO DE RECURSOS DO FUNDEB, RECEBIDOS EM ATRASO, PARA AS CONTAS DE ORIGEM DOS RECURSOS (CONSULTA "
        "1047710)"),
      devolucaoRecursosFUNDEB, "DEVOLUCAO_FUNDEB");
    // A refund of 40 against a total of 1000 leaves 960.
    i(9, 0, u("5 - RECEITA TOTAL (3 - 4)"), z, "CALC_+7-8");

    // Writes a row of II_A under the function 12, with subfunction and programme 0. Order, style
    // and those codes have to match what the calculation passes later, or its amounts would not
    // meet these labels.
    const auto a = [&](int ordem, int grupo, const char* texto) {
        q.gravaLinha(kAnexo, QStringLiteral("II_A"),
                     {ordem, QStringLiteral("12"), QStringLiteral("0"), grupo, QStringLiteral("0"), u(texto), z, z,
                      z, z, z, z, QString()});
    };
    a(1, 1, "EDUCAÇÃO");
    // Order 3 puts the subtotal after the subfunctions and programmes, which are written with
    // order 2.
    a(3, 0, "6 - SUBTOTAL VALOR PAGO");
    q.gravaLinhasFixas(kAnexo, QStringLiteral("II_B"), kQuadroIIB);

    montaLinhasAnexoVIIIDesdeQuadroIIC();
}

void TdmAnexos2021::calculaAnexoVIII()
{
    // Frees the shared dataset from an earlier use before the queries of this annex open it.
    cdsAUX.Close();
    TTotaisAnexoVIII t;
    // Must run first: it resets and fills `t`, which the remaining quadros receive.
    calculaAnexoVIIIAteQuadroIIB(t);
    calculaAnexoVIIIDesdeQuadroIIC(t);
}

void TdmAnexos2021::calculaAnexoVIIIAteQuadroIIB(TTotaisAnexoVIII& t)
{
    using namespace TdmAnexos2021_AnexoVIII_;
    TQuadrosAnexo& q = quadros();
    // Clears the totals, so that calculating again does not add to the previous run.
    t = TTotaisAnexoVIII{};

    // Quadro I: the revenue by key, the typed refund unless flagged
    // transfers replace it, the totals; line 9 left for the next exercise.
    {
        const bool porBase = regrasAnexoVIII().juntaPorBase;
        const QString sql = blocoReceita("IMPOSTO", "TRANSF_IMPOSTO", "'018', '019'", porBase)
                            + QStringLiteral("UNION ") + blocoReceita("VAAT", "TRANSF_VAAT", "'066', '067'", porBase)
                            + QStringLiteral("UNION ") + devolucao(porBase);
        // The percent sign turns the transfer codes into prefixes for LIKE. The yield codes go
        // without it, since they are compared for equality with the first eight characters and so
        // need eight digits once the dots are gone.
        abre(cdsAUX, sql,
             {{QStringLiteral("TRANSF_IMPOSTO"), semPontos(recTransf_FUNDEB) + QLatin1Char('%')},
              {QStringLiteral("TRANSF_VAAT"), semPontos(recTransf_FUNDEB_VAAT) + QLatin1Char('%')},
              {QStringLiteral("REND1"), semPontos(recRendimentos_Aplic_Financ1)},
              {QStringLiteral("REND2"), semPontos(recRendimentos_Aplic_Financ2)}});
        TClientDataSet& q1 = *q.tabela(kAnexo, QStringLiteral("I"));
        if (!cdsAUX.IsEmpty())
            TQuadrosAnexo::preenche(q1, cdsAUX,
                                    planoPreenchimento(kAnexo, QStringLiteral("I")).value_or(TPreenchimento{}));
        cdsAUX.Close();
        TQuadrosAnexo::calculaFormulas(q1,
                                       planoFormulas(kAnexo, QStringLiteral("I")).value_or(TPlanoFormulas{}));
        gravaAnexoVIII(getCodigoUsuario(), QStringLiteral("RECEITA_FUNDEB"),
                       TQuadrosAnexo::valorLinha(q1, QStringLiteral("9"), QStringLiteral("VALOR")));
        q1.First();
    }

    // Quadros II_A and II_B from the same rows: each row's amounts in
    // cents before they add up.
    abre(cdsAUX, despesa(regrasAnexoVIII().juntaPorBase));
    if (!cdsAUX.IsEmpty()) {
        for (cdsAUX.First(); !cdsAUX.Eof(); cdsAUX.Next()) {
            // The group comes as text with leading zeros: '018' becomes 18. Text that is not a
            // number becomes 0, which has no column and is skipped.
            const int grupo = cdsAUX.FieldByName(QStringLiteral("VINGRUPO")).AsString().trimmed().toInt();
            const TColunas c = colunas(grupo);
            if (c.propria < 0)
                continue;
            const Decimal p = valor(cdsAUX.FieldByName(QStringLiteral("PAGO")));
            const QString subfuncao = cdsAUX.FieldByName(QStringLiteral("SUBFUNCAO")).AsString();
            const QString programa = cdsAUX.FieldByName(QStringLiteral("PROGRAMA")).AsString();
            // The six amounts start at zero and two are set. A payment of 50 in group 66 gives 0,
            // 0, 0, 50, 0, 50: its own column and the total of its part.
            Decimal v[6];
            v[c.propria] = p;
            v[c.total] = p;
            const auto linha = [&](int ordem, const QString& sub, int estilo, const QString& prog,
                                   const QString& texto) {
                q.gravaLinha(kAnexo, QStringLiteral("II_A"),
                             {ordem, QStringLiteral("12"), sub, estilo, prog, texto, v[0], v[1], v[2], v[3], v[4],
                              v[5], QString()});
            };
            // Each query row is added to four lines: the function, its subfunction, its programme
            // and the subtotal. The first and last pass no text because the frame already labelled
            // them.
            linha(1, QStringLiteral("0"), 1, QStringLiteral("0"), QString());
            linha(2, subfuncao, 2, QStringLiteral("0"),
                  QStringLiteral("  ") + cdsAUX.FieldByName(QStringLiteral("NOME_SUBFUNCAO")).AsString());
            // Shares order 2 and the subfunction code with the line above it; style 3 and the
            // programme code set it apart.
            linha(2, subfuncao, 3, programa,
                  QStringLiteral("    ") + cdsAUX.FieldByName(QStringLiteral("NOME_PROGRAMA")).AsString());
            linha(3, QStringLiteral("0"), 0, QStringLiteral("0"), QString());
            t.pago[c.propria] += p;
            t.pago[c.total] += p;
            // The two tests are independent, so a payment of category 4 in subfunction 365 counts
            // in both totals.
            if (ehVaat(grupo)) {
                if (cdsAUX.FieldByName(QStringLiteral("CATEGORIA")).AsString().trimmed() == QLatin1String("4"))
                    t.vaatPagoCapital += p;
                if (subfuncao.trimmed() == QLatin1String("365"))
                    t.vaatPagoInfantil += p;
            }
        }
        // A second pass over the rows already loaded, with the same groups skipped as in the
        // first.
        for (cdsAUX.First(); !cdsAUX.Eof(); cdsAUX.Next()) {
            const int grupo = cdsAUX.FieldByName(QStringLiteral("VINGRUPO")).AsString().trimmed().toInt();
            const TColunas c = colunas(grupo);
            if (c.propria < 0)
                continue;
            const Decimal proc = valor(cdsAUX.FieldByName(QStringLiteral("RP_PROC")));
            const Decimal nproc = valor(cdsAUX.FieldByName(QStringLiteral("RP_NPROC")));
            // Pairs each amount with its line in II_B, processed on 1 and unprocessed on 2. An
            // amount of zero is written too and changes nothing.
            for (const auto& [n, r] : {std::pair<int, Decimal>{1, proc}, std::pair<int, Decimal>{2, nproc}}) {
                Decimal v[6];
                v[c.propria] = r;
                v[c.total] = r;
                q.gravaLinha(kAnexo, QStringLiteral("II_B"),
                             {n, 1, QString(), v[0], v[1], v[2], v[3], v[4], v[5], QString()});
            }
            if (ehVaat(grupo)) {
                // Here both kinds of payable count together, under the same two tests used for the
                // payments.
                if (cdsAUX.FieldByName(QStringLiteral("CATEGORIA")).AsString().trimmed() == QLatin1String("4"))
                    t.vaatRPCapital += proc + nproc;
                if (cdsAUX.FieldByName(QStringLiteral("SUBFUNCAO")).AsString().trimmed() == QLatin1String("365"))
                    t.vaatRPInfantil += proc + nproc;
            }
        }
    }
    cdsAUX.Close();

    // Line 9 is 7 + 8; line 10 what was paid plus line 9, column by column.
    TClientDataSet& b = *q.tabela(kAnexo, QStringLiteral("II_B"));
    TQuadrosAnexo::calculaFormulas(b,
                                   planoFormulas(kAnexo, QStringLiteral("II_B")).value_or(TPlanoFormulas{}));
    Decimal subtotal[6];
    // All six subtotals are read before the TOTAL line is located and put into edit.
    for (int i = 0; i < 6; ++i)
        subtotal[i] = TQuadrosAnexo::valorLinha(b, QStringLiteral("3"), QLatin1String(kColunasRestos[i]));
    if (b.Locate(QStringLiteral("FILTRO"), Variant(QStringLiteral("TOTAL")))) {
        b.Edit();
        for (int i = 0; i < 6; ++i)
            b.FieldByName(QLatin1String(kColunasRestos[i])).setAsCurrency(t.pago[i] + subtotal[i]);
        b.Post();
    }
    b.First();
}
