#pragma once
// The FUNDEB money of the small 2021 municipality (after the client row and
// logo of Fixtura2024 for 2021), every amount chosen so that annex VIII can
// be worked out by hand. Codes are those of the 2021 chart.
//
// Revenue (allocation: code, group, amount, date), budgetary unless said:
// 501 FUNDEB transfer 1758011101, 018: 40.000,00 on 10/03, 2.000,00 on 10/11
// 502 yield 1321001101, 018: 100,00 on 05/04
// 503 yield 1321005101, 019: 50,00 on 05/05
// 504 VAAT transfer 1718091101, 066: 6.000,00 on 15/03
// 505 yield 1321001101, 067: 30,00 on 20/06
// 506 the FUNDEB transfer under group 001: 999,00 (no line)
// 507 the FUNDEB transfer, extra-budgetary, 018: 777,00 (no line)
// 508 IPTU 1118011101 under 018: 55,00 (no line)
// Transfers from account 801: flagged as FUNDEB refund from 801/1 (018)
// 500,00 on 20/05; flagged from 801/3 (066) 300,00; not flagged from 801/1
// 400,00 (neither counts).
//
// Spending, function 12 (allocation: subfunction programme, group, source
// code, category; committed / liquidated / paid):
// 601 361 0012, 018, 01, 3: 20.000 (01/02) / 18.000 (28/02) / 15.000 (05/03)
// 602 361 0012, 066, 01, 3: 3.000 / 3.000 / 3.000 (March)
// 603 365 0020, 067, 01, 4: 4.000 (01/04) / 2.500 (02/04) / 2.000 (10/04)
// 604 365 0020, 019, 01, 4: 1.000 / 1.000 / 1.000 (May)
// 605 122 0012, 018, 01, 3: 500 / 500 / 500 (November)
// 606 361 0012, 001, 01, 3: 700 / 700 / 700 (March; no line)
// 607 361 0012, 018, 02, 3: 1.200 committed on 01/03; 800 liquidated on
//     30/04 and 400 on 01/05 (the surplus)
// 608 361 0012, 066, 02, 3: 300 committed and liquidated on 15/02
// 609 361 0012, 018, 03, 3: 999 committed and liquidated on 15/02 (no line)
// 610 361 0012, 019, 01, 3: 600 committed on 20/12/2020, liquidated 600 on
//     02/06, paid 600 on 05/06
// 611 365 0020, 066, 01, 3: 600 / 600 / 600 (June)
// Programme 0020 has no row in TABPROGRAMA.
// Extra-budgetary payables (BALCO 3211..., EXTRA 'S'), of 2020:
// 701 018, 12.361: 1.500, 500 paid on 01/02
// 702 066, 12.365: 1.000, never paid
// 703 019, 10.301: 400, never paid (not education)
// Bank account 801 "BANCO FUNDEB", its details (group, source code) and
// their movements (credit - debit):
// 1 (018, 01): 2.000 on 05/01, 1.000 on 10/11
// 2 (019, 01): 300 on 10/02
// 3 (066, 01): 800 on 10/03, -100 on 10/06
// 4 (067, 01): 200 on 01/01
// 5 (018, 01): 100 on 01/01 (same text and source as detail 1)
// 6 (019, 01): 50 and -50 on 10/02 (zero at both ends)
#include <QString>
#include <QStringList>

namespace FixturaFundeb2021 {

inline QStringList fixtura()
{
    QStringList s;
    struct {
        int ficha;
        const char *numero, *grupo, *extra;
    } const fichas[] = {
        {501, "1758011101", "018", "N"}, {502, "1321001101", "018", "N"}, {503, "1321005101", "019", "N"},
        {504, "1718091101", "066", "N"}, {505, "1321001101", "067", "N"}, {506, "1758011101", "001", "N"},
        {507, "1758011101", "018", "S"}, {508, "1118011101", "018", "N"},
    };
    for (const auto& f : fichas)
        s << QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, DB, CODRE, CODRENUMERO, CODRE_ORIGEM, NOMRE) "
                            "VALUES (%1, 1, 'F.%1', '%2', 'F.%1', 'RECEITA FUNDEB %1')")
                 .arg(f.ficha)
                 .arg(QLatin1String(f.numero))
          << QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, EMPRESA, CODRE, NOME, EXTRA, VINGRUPO) "
                            "VALUES (%1, %1, 1, 1, 'F.%1', 'RECEITA FUNDEB %1', '%2', '%3')")
                 .arg(f.ficha)
                 .arg(QLatin1String(f.extra), QLatin1String(f.grupo));
    struct {
        int ficha;
        const char *valor, *quando;
    } const receitas[] = {{501, "40000", "2021-03-10"}, {501, "2000", "2021-11-10"}, {502, "100", "2021-04-05"},
                          {503, "50", "2021-05-05"},    {504, "6000", "2021-03-15"}, {505, "30", "2021-06-20"},
                          {506, "999", "2021-03-10"},   {507, "777", "2021-03-10"},  {508, "55", "2021-03-10"}};
    int n = 501;
    for (const auto& r : receitas)
        s << QStringLiteral("INSERT INTO RECEIT (NLANC, PK_RECEIT, DB, FICHA, FK_FICHA, VAREC, DTLAN) "
                            "VALUES (%1, %1, 1, %2, %2, %3, '%4')")
                 .arg(n++)
                 .arg(r.ficha)
                 .arg(QLatin1String(r.valor), QLatin1String(r.quando));

    // The bank account and its details by group and source code.
    s << QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, DB, NOME_COMPLETO) VALUES (801, 1, 1, 'BANCO FUNDEB')");
    struct {
        int contad;
        const char* grupo;
    } const contas[] = {{1, "018"}, {2, "019"}, {3, "066"}, {4, "067"}, {5, "018"}, {6, "019"}};
    for (const auto& c : contas)
        s << QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, DB, VINGRUPO, FONCODIGO) "
                            "VALUES (801, %1, %1, 1, '%2', '01')")
                 .arg(c.contad)
                 .arg(QLatin1String(c.grupo));
    struct {
        int contad;
        const char *quando, *credito, *debito;
    } const caixa[] = {{1, "2021-01-05", "2000", "0"}, {1, "2021-11-10", "1000", "0"}, {2, "2021-02-10", "300", "0"},
                       {3, "2021-03-10", "800", "0"},  {3, "2021-06-10", "0", "100"},  {4, "2021-01-01", "200", "0"},
                       {5, "2021-01-01", "100", "0"},  {6, "2021-02-10", "50", "0"},   {6, "2021-02-10", "0", "50"}};
    n = 801;
    for (const auto& c : caixa)
        s << QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, CREDI, DEBIT) "
                            "VALUES (%1, 801, %2, '%3', %4, %5)")
                 .arg(n++)
                 .arg(c.contad)
                 .arg(QLatin1String(c.quando), QLatin1String(c.credito), QLatin1String(c.debito));
    struct {
        int numero;
        const char *contad, *valor, *quando, *devolucao;
    } const transferencias[] = {{1, "1", "500", "2021-05-20", "S"},
                                {2, "3", "300", "2021-05-20", "S"},
                                {3, "1", "400", "2021-05-20", "N"}};
    for (const auto& t : transferencias)
        s << QStringLiteral("INSERT INTO TRANSFERENCIA (NTRANSF, DB, CONTAORIGEM, CONTADORIGEM, CONTADESTINO, "
                            "CONTADDESTINO, VALOR, DTLAN, DEVOLUCAO_FUNDEB) VALUES (%1, 1, '801', '%2', '900', '1', "
                            "%3, '%4', '%5')")
                 .arg(t.numero)
                 .arg(QLatin1String(t.contad), QLatin1String(t.valor), QLatin1String(t.quando),
                      QLatin1String(t.devolucao));

    // Names of subfunctions and programmes; 0020 has none.
    s << QStringLiteral("INSERT INTO TABSUBFUNCAO (PK_TABSUBFUNCAO, DB, SUBFUNCAO, NOME) VALUES (1, 1, '122', "
                        "'Administração Geral')")
      << QStringLiteral("INSERT INTO TABSUBFUNCAO (PK_TABSUBFUNCAO, DB, SUBFUNCAO, NOME) VALUES (2, 1, '361', "
                        "'Ensino Fundamental')")
      << QStringLiteral("INSERT INTO TABSUBFUNCAO (PK_TABSUBFUNCAO, DB, SUBFUNCAO, NOME) VALUES (3, 1, '365', "
                        "'Educação Infantil')")
      << QStringLiteral("INSERT INTO TABPROGRAMA (PK_TABPROGRAMA, DB, PROGRAMA, NOME) VALUES (1, 1, '0012', "
                        "'Educação de Qualidade')");

    // Allocations: budgetary ones of function 12, extra-budgetary payables.
    struct {
        int ficha;
        const char *extra, *funcao, *subfuncao, *programa, *grupo, *fonte, *catec, *balco;
    } const desdis[] = {
        {601, "N", "'12'", "'361'", "'0012'", "018", "01", "31901100", "NULL"},
        {602, "N", "'12'", "'361'", "'0012'", "066", "01", "31901100", "NULL"},
        {603, "N", "'12'", "'365'", "'0020'", "067", "01", "44905200", "NULL"},
        {604, "N", "'12'", "'365'", "'0020'", "019", "01", "44905200", "NULL"},
        {605, "N", "'12'", "'122'", "'0012'", "018", "01", "33903900", "NULL"},
        {606, "N", "'12'", "'361'", "'0012'", "001", "01", "33903900", "NULL"},
        {607, "N", "'12'", "'361'", "'0012'", "018", "02", "33903900", "NULL"},
        {608, "N", "'12'", "'361'", "'0012'", "066", "02", "33903900", "NULL"},
        {609, "N", "'12'", "'361'", "'0012'", "018", "03", "33903900", "NULL"},
        {610, "N", "'12'", "'361'", "'0012'", "019", "01", "33903900", "NULL"},
        {611, "N", "'12'", "'365'", "'0020'", "066", "01", "33903900", "NULL"},
        {701, "S", "NULL", "NULL", "NULL", "018", "01", "", "'32111010000'"},
        {702, "S", "NULL", "NULL", "NULL", "066", "01", "", "'32111010000'"},
        {703, "S", "NULL", "NULL", "NULL", "019", "01", "", "'32111010000'"},
    };
    for (const auto& e : desdis)
        s << QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, DB, EMPRESA, EXTRA, FUNCAO, SUBFUNCAO, PROGRAMA, "
                            "VINGRUPO, FONCODIGO, CATEC, BALCO) VALUES (%1, %1, 1, 1, '%2', %3, %4, %5, '%6', '%7', "
                            "NULLIF('%8', ''), %9)")
                 .arg(e.ficha)
                 .arg(QLatin1String(e.extra), QLatin1String(e.funcao), QLatin1String(e.subfuncao),
                      QLatin1String(e.programa), QLatin1String(e.grupo), QLatin1String(e.fonte),
                      QLatin1String(e.catec), QLatin1String(e.balco));

    // Commitments; their liquidations and payments.
    struct {
        int pkemp;
        const char *grupo, *cfpro, *emp, *quandoEmp, *vapag, *dtpag;
    } const despes[] = {
        {601, "018", "12.361.0012", "20000", "2021-02-01", "NULL", "NULL"},
        {602, "066", "12.361.0012", "3000", "2021-03-01", "NULL", "NULL"},
        {603, "067", "12.365.0020", "4000", "2021-04-01", "NULL", "NULL"},
        {604, "019", "12.365.0020", "1000", "2021-05-01", "NULL", "NULL"},
        {605, "018", "12.122.0012", "500", "2021-11-01", "NULL", "NULL"},
        {606, "001", "12.361.0012", "700", "2021-03-01", "NULL", "NULL"},
        {607, "018", "12.361.0012", "1200", "2021-03-01", "NULL", "NULL"},
        {608, "066", "12.361.0012", "300", "2021-02-15", "NULL", "NULL"},
        {609, "018", "12.361.0012", "999", "2021-02-15", "NULL", "NULL"},
        {610, "019", "12.361.0012", "600", "2020-12-20", "NULL", "NULL"},
        {611, "066", "12.365.0020", "600", "2021-06-01", "NULL", "NULL"},
        {701, "018", "12.361.0012", "1500", "2020-12-15", "500", "'2021-02-01'"},
        {702, "066", "12.365.0020", "1000", "2020-12-15", "NULL", "NULL"},
        {703, "019", "10.301.0005", "400", "2020-12-15", "NULL", "NULL"},
    };
    for (const auto& e : despes)
        s << QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DB, NEMPG, VADEM, DATAE, VINGRUPO, "
                            "CFPRO_ANT, VAPAG, DTPAG) VALUES (%1, %1, %1, 1, %1, %2, '%3', '%4', '%5', %6, %7)")
                 .arg(e.pkemp)
                 .arg(QLatin1String(e.emp), QLatin1String(e.quandoEmp), QLatin1String(e.grupo),
                      QLatin1String(e.cfpro), QLatin1String(e.vapag), QLatin1String(e.dtpag));
    struct {
        int pkemp;
        const char *valor, *quando;
    } const liquidacoes[] = {{601, "18000", "2021-02-28"}, {602, "3000", "2021-03-02"}, {603, "2500", "2021-04-02"},
                             {604, "1000", "2021-05-02"},  {605, "500", "2021-11-02"},  {606, "700", "2021-03-02"},
                             {607, "800", "2021-04-30"},   {607, "400", "2021-05-01"},  {608, "300", "2021-02-15"},
                             {609, "999", "2021-02-15"},   {610, "600", "2021-06-02"},  {611, "600", "2021-06-02"}};
    for (const auto& l : liquidacoes)
        s << QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, DB, VADEM, DATAE) VALUES (%1, 1, %2, '%3')")
                 .arg(l.pkemp)
                 .arg(QLatin1String(l.valor), QLatin1String(l.quando));
    struct {
        int pkemp;
        const char *valor, *quando;
    } const pagamentos[] = {{601, "15000", "2021-03-05"}, {602, "3000", "2021-03-03"}, {603, "2000", "2021-04-10"},
                            {604, "1000", "2021-05-03"},  {605, "500", "2021-11-03"},  {606, "700", "2021-03-03"},
                            {610, "600", "2021-06-05"},   {611, "600", "2021-06-03"},   {701, "500", "2021-02-01"}};
    for (const auto& p : pagamentos)
        s << QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, FICHA, DTPAG, VAPAG) VALUES (1, %1, %1, '%2', %3)")
                 .arg(p.pkemp)
                 .arg(QLatin1String(p.quando), QLatin1String(p.valor));
    return s;
}

} // namespace FixturaFundeb2021
