/*
 * Builds, as SQL statements, the FUNDEB receipts, spending, payables, cash and RREO figures for
 * annex VIII. They must run after those of Fixtura2024: the entity and the names of subfunctions
 * and programmes come from there, and the updates of code 54 would match no row without it. The
 * dates are fixed and do not follow an exercise option. Several rows exist only to be left out by
 * the annex, and the RREO percentages agree with the receipts, so amounts cannot be changed
 * singly.
 */
#pragma once
// The FUNDEB money of the small 2024 municipality (added to Fixtura2024),
// every amount chosen so that annex VIII can be worked out by hand.
//
// Revenue (allocation: code, group, amount, date), all budgetary with
// FONINDUSO 1 unless said:
// 201 FUNDEB transfer 1751500101, 540: 50.000,00 on 10/03, 3.000,00 on 10/08
// 202 yield 1321010101, 540: 200,00 on 05/04
// 203 the same yield code, 542: 150,00 on 05/05
// 204 VAAF transfer 1715510101, 541: 4.000,00 on 10/02
// 205 the VAAF code under 542: 999,00 on 10/02 (no line)
// 206 VAAT transfer 1715500101, 542: 6.000,00 on 15/03
// 207 VAAR transfer 1715520101, 543: 1.000,00 on 10/09
// 208 refund 1922510101, 541: 300,00 on 20/05
// 209 to 211 the FUNDEB transfer with FONINDUSO 2, extra-budgetary, and in
//     group 500: 700, 800, 900 (no line)
// 212 an IPTU code under 540: 50,00 (no line)
// 213 yield 1329990101, 543: 25,50 on 20/12
//
// Spending (allocation: function.subfunction programme, group/detail,
// category; committed / liquidated / paid):
// 301 12.361 0012, 540/1070, 3: 20.000 (01/02) / 18.000 (28/02) / 15.000 (05/03)
// 302 28.361 0012, 541/1070, 3: 5.000 / 5.000 / 5.000 (March)
// 303 12.365 0020, 542/1071, 4: 4.000 (01/04) / 3.000 (02/04) / 2.500 (10/04)
// 304 12.365 0020, 542/1070, 3: 1.000 / 1.000 / 1.000 (May)
// 305 12.122 0040, 543/1001, 3: 600 committed on 20/12/2023, liquidated 600
//     (02/06), paid 400 (05/06)
// 306 12.361 0012, 540/1001, 3: 2.000 / 2.000 / 2.000 (July)
// Extra-budgetary payables (BALCO 3211..., EXTRA 'S'):
// 401 540/1070 12.361: 4.000 of 15/12/2023, 1.800 paid on 01/03
// 402 542/1071 28.365: 2.500, never paid
// 403 541/1070 12.361: 1.000 of 10/11/2023, 600 paid on 10/02
// 404 542/1071 12.365, nature 4490: 700 of 01/12/2023, paid on 20/03
// Cash (credit - debit): 540 (detail 1070) 1.000 on 01/01, 500 on 10/05,
// 800 on 15/09; 541 (1070) 100 on 01/01; 542 (1071) 3.000 on 01/02 and
// -2.000 on 01/10.
// RREO annex VIII: December codes 51 to 57, June 51, 53, 54 and 56 only;
// bimester 1 codes 56 and 57.
#include <QString>
#include <QStringList>

namespace FixturaFundeb2024 {

// Returns the statements in an order where parent rows come before the rows that refer to them:
// revenue type before allocation, allocation before commitment, account before its details and
// their movements.
inline QStringList fixtura()
{
    // Takes the whole date, unlike its namesake in Fixtura2024, because some payables date from
    // 2023. It adds the SQL quotes.
    auto d = [](const char* data) { return QStringLiteral("'%1'").arg(QLatin1String(data)); };
    QStringList s;
    // Allocations 209 to 212 each differ from a counted one in a single respect: 209 in FONINDUSO,
    // 210 in EXTRA, 211 in the group and 212 in the code. If one of them shows up in a line, the
    // matching filter has failed.
    struct {
        int ficha;
        const char *numero, *grupo, *foninduso, *extra;
    } const fichas[] = {
        {201, "1751500101", "540", "1", "N"}, {202, "1321010101", "540", "1", "N"},
        {203, "1321010101", "542", "1", "N"}, {204, "1715510101", "541", "1", "N"},
        {205, "1715510101", "542", "1", "N"}, {206, "1715500101", "542", "1", "N"},
        {207, "1715520101", "543", "1", "N"}, {208, "1922510101", "541", "1", "N"},
        {209, "1751500101", "540", "2", "N"}, {210, "1751500101", "540", "1", "S"},
        {211, "1751500101", "500", "1", "N"}, {212, "1112500101", "540", "1", "N"},
        {213, "1329990101", "543", "1", "N"},
    };
    // Each allocation gets a revenue type of its own, F.201 and so on, even where the number
    // repeats: 202 and 203 share 1321010101 but not a RECTAB row. FK_RECTAB links the pair.
    for (const auto& f : fichas)
        s << QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, DB, CODRE, CODRENUMERO, CODRE_ORIGEM, NOMRE) "
                            "VALUES (%1, 1, 'F.%1', '%2', 'F.%1', 'RECEITA FUNDEB %1')")
                 .arg(f.ficha)
                 .arg(QLatin1String(f.numero))
          << QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, EMPRESA, CODRE, NOME, EXTRA, FK_RECTAB, "
                            "FONINDUSO, FONGRUPO) VALUES (%1, %1, 1, 1, 'F.%1', 'RECEITA FUNDEB %1', '%2', %1, "
                            "'%3', '%4')")
                 .arg(f.ficha)
                 .arg(QLatin1String(f.extra), QLatin1String(f.foninduso), QLatin1String(f.grupo));
    // Without 205 and 209 to 212, the receipts come to 64.675,50: 53.000 + 200 + 150 + 4.000 +
    // 6.000 + 1.000 + 300 + 25,50. The December RREO rows further down are worked out from this
    // sum, so a changed amount here changes them too.
    struct {
        int ficha;
        const char *valor, *quando;
    } const receitas[] = {{201, "50000", "2024-03-10"}, {201, "3000", "2024-08-10"}, {202, "200", "2024-04-05"},
                          {203, "150", "2024-05-05"},   {204, "4000", "2024-02-10"}, {205, "999", "2024-02-10"},
                          {206, "6000", "2024-03-15"},  {207, "1000", "2024-09-10"}, {208, "300", "2024-05-20"},
                          {209, "700", "2024-03-10"},   {210, "800", "2024-03-10"},  {211, "900", "2024-03-10"},
                          {212, "50", "2024-03-10"},    {213, "25.50", "2024-12-20"}};
    // Numbers the fourteen receipts 201 to 214, above the 1 to 11 that Fixtura2024 uses in the
    // same table.
    int n = 201;
    for (const auto& r : receitas)
        s << QStringLiteral("INSERT INTO RECEIT (NLANC, PK_RECEIT, DB, FICHA, FK_FICHA, VAREC, DTLAN) "
                            "VALUES (%1, %1, 1, %2, %2, %3, %4)")
                 .arg(n++)
                 .arg(r.ficha)
                 .arg(QLatin1String(r.valor), d(r.quando));

    // Allocations; extra-budgetary ones have no function.
    struct {
        // Function, subfunction, programme and BALCO carry their own SQL quotes so that NULL can
        // be given in their place. The other texts are quoted by the statement.
        int ficha;
        const char *extra, *funcao, *subfuncao, *programa, *grupo, *detalhe, *catec, *balco;
    } const desdis[] = {
        {301, "N", "'12'", "'361'", "'0012'", "540", "1070", "31901100", "NULL"},
        {302, "N", "'28'", "'361'", "'0012'", "541", "1070", "31901100", "NULL"},
        {303, "N", "'12'", "'365'", "'0020'", "542", "1071", "44905200", "NULL"},
        {304, "N", "'12'", "'365'", "'0020'", "542", "1070", "33903900", "NULL"},
        {305, "N", "'12'", "'122'", "'0040'", "543", "1001", "33903900", "NULL"},
        {306, "N", "'12'", "'361'", "'0012'", "540", "1001", "33903900", "NULL"},
        {401, "S", "NULL", "NULL", "NULL", "540", "1070", "", "'32111010000'"},
        {402, "S", "NULL", "NULL", "NULL", "542", "1071", "", "'32111010000'"},
        {403, "S", "NULL", "NULL", "NULL", "541", "1070", "", "'32111010000'"},
        {404, "S", "NULL", "NULL", "NULL", "542", "1071", "", "'32111010000'"},
    };
    // CATEC is used twice: whole, and cut to its first digit for CATEGORIA, so 31901100 gives 3
    // and 44905200 gives 4. NULLIF turns the empty text of the extra-budgetary rows into a null in
    // both columns.
    for (const auto& e : desdis)
        s << QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, DB, EMPRESA, EXTRA, FUNCAO, SUBFUNCAO, PROGRAMA, "
                            "FONGRUPO, FONRO, FONINDUSO, CATEC, CATEGORIA, BALCO) VALUES (%1, %1, 1, 1, '%2', %3, %4, "
                            "%5, '%6', '%7', '1', NULLIF('%8', ''), NULLIF(SUBSTRING('%8' FROM 1 FOR 1), ''), %9)")
                 .arg(e.ficha)
                 .arg(QLatin1String(e.extra), QLatin1String(e.funcao), QLatin1String(e.subfuncao),
                      QLatin1String(e.programa), QLatin1String(e.grupo), QLatin1String(e.detalhe),
                      QLatin1String(e.catec), QLatin1String(e.balco));

    // Commitments with their liquidation and payment.
    struct {
        // Classification and nature are repeated here as text because allocations 401 to 404 have
        // none of their own. An empty liq or pago means that the step never took place; its date
        // is then empty too. Commitment 305 was made in 2023 but liquidated and paid in 2024.
        int pkemp;
        const char *grupo, *detalhe, *cfpro, *catec, *emp, *quandoEmp, *liq, *quandoLiq, *pago, *quandoPago;
    } const despes[] = {
        {301, "540", "1070", "12.361.0012", "31901100", "20000", "2024-02-01", "18000", "2024-02-28", "15000",
         "2024-03-05"},
        {302, "541", "1070", "28.361.0012", "31901100", "5000", "2024-03-01", "5000", "2024-03-02", "5000",
         "2024-03-03"},
        {303, "542", "1071", "12.365.0020", "44905200", "4000", "2024-04-01", "3000", "2024-04-02", "2500",
         "2024-04-10"},
        {304, "542", "1070", "12.365.0020", "33903900", "1000", "2024-05-01", "1000", "2024-05-02", "1000",
         "2024-05-03"},
        {305, "543", "1001", "12.122.0040", "33903900", "600", "2023-12-20", "600", "2024-06-02", "400",
         "2024-06-05"},
        {306, "540", "1001", "12.361.0012", "33903900", "2000", "2024-07-01", "2000", "2024-07-02", "2000",
         "2024-07-03"},
        {401, "540", "1070", "12.361.0012", "31901100", "4000", "2023-12-15", "4000", "2023-12-15", "1800",
         "2024-03-01"},
        {402, "542", "1071", "28.365.0020", "33903900", "2500", "2024-01-15", "", "", "", ""},
        {403, "541", "1070", "12.361.0012", "31901100", "1000", "2023-11-10", "1000", "2023-11-10", "600",
         "2024-02-10"},
        {404, "542", "1071", "12.365.0020", "44905200", "700", "2023-12-01", "700", "2023-12-01", "700",
         "2024-03-20"},
    };
    // Writes one to three rows per commitment. 402 gets only its DESPES row, so its 2.500 stays
    // wholly open, while 401 leaves 4.000 - 1.800 = 2.200 unpaid, 403 leaves 400 and 404 nothing.
    for (const auto& e : despes) {
        // Tests the first character, so an empty text counts as no payment.
        const bool pago = *e.pago;
        // The payment is stored here and again in VIEWVAPAG, from the same fields, so the two
        // agree. The last two places stand unquoted because they may hold NULL; d() supplies the
        // quotes when there is a date.
        s << QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DB, NEMPG, VADEM, DATAE, FRG, FONRO, "
                            "CFPRO_ANT, CATEC_ANT, VAPAG, DTPAG) VALUES (%1, %1, %1, 1, %1, %2, '%3', '%4', '%5', "
                            "'%6', '%7', %8, %9)")
                 .arg(e.pkemp)
                 .arg(QLatin1String(e.emp), QLatin1String(e.quandoEmp), QLatin1String(e.grupo),
                      QLatin1String(e.detalhe), QLatin1String(e.cfpro), QLatin1String(e.catec),
                      pago ? QLatin1String(e.pago) : QStringLiteral("NULL"),
                      pago ? d(e.quandoPago) : QStringLiteral("NULL"));
        // Skipped when nothing was liquidated: an empty amount would leave a gap in the value list
        // and break the statement.
        if (*e.liq)
            s << QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, DB, VADEM, DATAE) VALUES (%1, 1, %2, '%3')")
                     .arg(e.pkemp)
                     .arg(QLatin1String(e.liq), QLatin1String(e.quandoLiq));
        if (pago)
            s << QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, FICHA, DTPAG, VAPAG) VALUES (1, %1, %1, "
                                "'%2', %3)")
                     .arg(e.pkemp)
                     .arg(QLatin1String(e.quandoPago), QLatin1String(e.pago));
    }

    // Bank accounts by source and their movements.
    s << QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, DB) VALUES (901, 1, 1)");
    // Three details of the one account 901, one per group and detail. Group 543 has none, so its
    // money has receipts and spending but no cash balance.
    struct {
        int contad;
        const char *grupo, *detalhe;
    } const contas[] = {{1, "540", "1070"}, {2, "541", "1070"}, {3, "542", "1071"}};
    for (const auto& c : contas)
        s << QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, DB, FONGRUPO, FONRO) "
                            "VALUES (901, %1, %1, 1, '%2', '%3')")
                 .arg(c.contad)
                 .arg(QLatin1String(c.grupo), QLatin1String(c.detalhe));
    // The balance depends on the day it is taken. Group 540 has 1.000 from January, 1.500 from 10
    // May and 2.300 from 15 September; group 542 falls from 3.000 to 1.000 on 1 October.
    struct {
        int contad;
        const char *quando, *credito, *debito;
    } const caixa[] = {{1, "2024-01-01", "1000", "0"}, {1, "2024-05-10", "500", "0"}, {1, "2024-09-15", "800", "0"},
                       {2, "2024-01-01", "100", "0"},  {3, "2024-02-01", "3000", "0"}, {3, "2024-10-01", "0", "2000"}};
    // The counter is reused for the REG key of ORDCAI, a different table from RECEIT, and gives
    // 901 to 906.
    n = 901;
    for (const auto& c : caixa)
        s << QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, CONTAD, DB, FK_DESCON_DETALHE, DTLAN, CREDI, DEBIT) "
                            "VALUES (%1, 901, %2, 1, %2, '%3', %4, %5)")
                 .arg(n++)
                 .arg(c.contad)
                 .arg(QLatin1String(c.quando), QLatin1String(c.credito), QLatin1String(c.debito));

    // The RREO annex VIII figures: monthly indicators and surplus, and the
    // first bimester's surplus.
    struct {
        // Codes 51 to 53 carry an amount, an accumulated figure and a percentage; 56 and 57 carry
        // payments and allocations instead. In December, code 51 has 45.272,85, which is 70 % of
        // the 64.675,50 received, and 50.000 accumulated, which is 77,31 % of it. Code 52 has
        // 3.500 of the 6.150 received in group 542 by allocations 203 and 206, or 56,91 %.
        int codigo;
        const char *mes, *valor, *acumulada, *perc1, *dpag, *dotInicial, *dotAtual;
    } const mensal[] = {
        {51, "12", "45272.85", "50000", "77.31", "NULL", "NULL", "NULL"},
        {52, "12", "3075", "3500", "56.91", "NULL", "NULL", "NULL"},
        {53, "12", "922.50", "2500", "40.65", "NULL", "NULL", "NULL"},
        {56, "12", "NULL", "NULL", "NULL", "300", "1000", "1200"},
        {57, "12", "NULL", "NULL", "NULL", "700", "500", "900"},
        {51, "06", "40000", "42000", "69.25", "NULL", "NULL", "NULL"},
        {53, "06", "900", "1000", "16.67", "NULL", "NULL", "NULL"},
        {56, "06", "NULL", "NULL", "NULL", "100", "1000", "1000"},
    };
    // The figures go in unquoted so that NULL stays a null and not a zero. June has no row for
    // code 57, and its only row for code 52 is the one of layout N added below.
    for (const auto& r : mensal)
        s << QStringLiteral("INSERT INTO ANEXO_RREO_08_MENSAL (CODIGO, MES, LAYOUT_STN, DESCRICAO, VALOR, ACUMULADA, "
                            "PERC1, DPAG_ACUMULADA, DOT_INICIAL, DOT_ATUAL) VALUES (%1, '%2', 'S', 'LINHA %1', %3, %4, "
                            "%5, %6, %7, %8)")
                 .arg(r.codigo)
                 .arg(QLatin1String(r.mes), QLatin1String(r.valor), QLatin1String(r.acumulada),
                      QLatin1String(r.perc1), QLatin1String(r.dpag), QLatin1String(r.dotInicial),
                      QLatin1String(r.dotAtual));
    // Code 54 is already there for June and December, without these figures;
    // rows of another layout are never read.
    s << QStringLiteral("UPDATE ANEXO_RREO_08_MENSAL SET VALOR = 6467.55, ACUMULADA = 1200, PERC1 = 1.86 "
                        "WHERE CODIGO = 54 AND MES = '12'")
      << QStringLiteral("UPDATE ANEXO_RREO_08_MENSAL SET VALOR = 6065, ACUMULADA = 500, PERC1 = 0.82 "
                        "WHERE CODIGO = 54 AND MES = '06'")
      << QStringLiteral("INSERT INTO ANEXO_RREO_08_MENSAL (CODIGO, MES, LAYOUT_STN, VALOR, ACUMULADA, PERC1) "
                        "VALUES (52, '06', 'N', 999, 999, 99)");
    // These go to ANEXO_RREO_08, which is keyed by bimester and not by month, and hold committed
    // and liquidated amounts. The same codes 56 and 57 have other figures in the monthly table, so
    // mixing up the two sources would show.
    struct {
        int codigo;
        const char *empenhado, *liquidado;
    } const bimestre[] = {{56, "5000", "800"}, {57, "2000", "400"}};
    for (const auto& b : bimestre)
        s << QStringLiteral("INSERT INTO ANEXO_RREO_08 (CODIGO, BIMESTRE, LAYOUT_STN, DEMP_ACUMULADA, DLIQ_ACUMULADA) "
                            "VALUES (%1, 1, 'S', %2, %3)")
                 .arg(b.codigo)
                 .arg(QLatin1String(b.empenhado), QLatin1String(b.liquidado));
    return s;
}

} // namespace FixturaFundeb2024
