#pragma once
// Education revenue and spending of a small municipality for annexes II and
// III of 2021 (and of 2022, with that chart's codes), every amount chosen so
// that the lines can be worked out by hand.
//
// Revenue (allocation: tax, amount, date):
//  1 IPTU principal: 10.000,00 on 15/03, 2.000,00 on 10/11
//  2 ISS principal: 5.000,00 on 20/04
//  3 the same ISS code, share 100 %: 1.000,00 on 20/04
//  4 FPM monthly quota: 20.000,00 on 10/02
//  5 ICMS share: 8.000,00 on 10/03, 1.000,00 on 10/12
//  6 deduction of the ISS: -600,00 on 20/04
//  7 ITBI principal: 300,00 on 10/05
//  8 deduction of the ITBI: -500,00 on 10/05 (the ITBI group is negative)
//  9 FUNDEB deduction (tax group 001): -1.600,00 on 10/03 from the FPM,
//    -400,00 on 10/11 from the ICMS
// 11 FUNDEB transfer (group 018): 1.500,00 on 10/03
// Return of late FUNDEB receipts from a group-018 account: 200,00 on 10/04.
// Cash, tax account (001): +5.000 on 10/01, +500 on 10/02 (no debit side),
// -1.000 on 20/11; FUNDEB account (018): +1.000 on 10/02.
// Spending (allocation: function.subfunction programme, group/source;
// committed / liquidated / paid):
// 101 12.361 0012, 001/01: 10.000 (05/02) / 8.000 (10/03) / 6.000 (15/04)
// 102 12.365 0020, 001/01: 3.000 (02/05) / 3.000 (10/05) / 1.000 (10/11)
// 103 12.361 0012, 018/01: 2.500 (01/03) / 2.200 (05/03) / 2.000 (20/03)
// 104 12.361 0013, 018/02: 900 (01/02) / 800 (15/03) and 100 (10/06) / 900 (20/06)
// 105 10.301 0050, 001/01: 1.000 (01/02) / 1.000 (02/02) / 1.000 (03/02)
// Earlier exercises' payables of function 12 (allocation 201, extra):
// group 001 3.000 with 1.000 paid, group 001 700 never paid, group 018
// 1.500 never paid.
#include <QString>
#include <QStringList>

namespace FixturaEnsino2021 {

// The exercise's chart: until 2021, or from 2022.
struct TCodigos {
    const char *iptu, *itbi, *iss, *fpm, *icms, *fundeb;
};

inline TCodigos codigos(int ano)
{
    if (ano >= 2022)
        return {"1.1.1.2.50.0.1", "1.1.1.2.53.0.1", "1.1.1.4.51.1.1", "1.7.1.1.51.1.1", "1.7.2.1.50.0.1",
                "1.7.5.1.50.0.1"};
    return {"1.1.1.8.01.1.1", "1.1.1.8.01.4.1", "1.1.1.8.02.3.1", "1.7.1.8.01.2.1", "1.7.2.8.01.1.1",
            "1.7.5.8.01.1.1"};
}

inline QStringList linhas(int ano)
{
    const QString a = QString::number(ano);
    auto d = [&](const char* mmdd) { return QStringLiteral("'%1-%2'").arg(a, QLatin1String(mmdd)); };
    const TCodigos c = codigos(ano);
    QStringList s;

    struct {
        int ficha;
        const char* codre;
        bool rectab; // a revenue type of its own
        const char* perce;
        const char* vingrupo;
    } const fichas[] = {
        {1, c.iptu, true, "NULL", "NULL"},           {2, c.iss, true, "NULL", "NULL"},
        {3, c.iss, false, "100", "NULL"},             {4, c.fpm, true, "NULL", "NULL"},
        {5, c.icms, true, "NULL", "NULL"},            {6, "9.1.1.1.8.02.3.1", false, "NULL", "NULL"},
        {7, c.itbi, true, "NULL", "NULL"},            {8, "9.1.1.1.8.01.4.1", false, "NULL", "NULL"},
        {9, "9517.58.01.1.1", false, "NULL", "'001'"}, {11, c.fundeb, true, "NULL", "'018'"},
    };
    for (const auto& f : fichas) {
        if (f.rectab)
            s << QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, DB, CODRE, CODRENUMERO, CODRE_ORIGEM, NOMRE) "
                                "VALUES (%1, 1, '%2', '%3', '%2', 'RECEITA %1')")
                     .arg(f.ficha)
                     .arg(QLatin1String(f.codre),
                          QString::fromLatin1(f.codre).remove(QLatin1Char('.')).leftJustified(10, QLatin1Char('0')));
        s << QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, EMPRESA, CODRE, NOME, EXTRA, PERCE, VINGRUPO) "
                            "VALUES (%1, %1, 1, 1, '%2', 'RECEITA %1', 'N', %3, %4)")
                 .arg(f.ficha)
                 .arg(QLatin1String(f.codre), QLatin1String(f.perce), QLatin1String(f.vingrupo));
    }
    s << QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, DB, FICHA, CODRE_REF, CODRE) "
                        "VALUES (1, 1, 6, '9.1.1.1.8.02.3.1', '%1')")
             .arg(QLatin1String(c.iss))
      << QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, DB, FICHA, CODRE_REF, CODRE) "
                        "VALUES (2, 1, 8, '9.1.1.1.8.01.4.1', '%1')")
             .arg(QLatin1String(c.itbi));
    struct {
        int ficha;
        const char* valor;
        const char* quando;
        const char* deduz;
    } const receitas[] = {{1, "10000", "03-15", "NULL"}, {1, "2000", "11-10", "NULL"}, {2, "5000", "04-20", "NULL"},
                          {3, "1000", "04-20", "NULL"},  {4, "20000", "02-10", "NULL"}, {5, "8000", "03-10", "NULL"},
                          {5, "1000", "12-10", "NULL"},  {6, "-600", "04-20", "NULL"},  {7, "300", "05-10", "NULL"},
                          {8, "-500", "05-10", "NULL"},  {9, "-1600", "03-10", "4"},    {9, "-400", "11-10", "5"},
                          {11, "1500", "03-10", "NULL"}};
    int n = 1;
    for (const auto& r : receitas)
        s << QStringLiteral("INSERT INTO RECEIT (NLANC, PK_RECEIT, DB, FICHA, FK_FICHA, VAREC, DTLAN, FICHADEDUZ) "
                            "VALUES (%1, %1, 1, %2, %2, %3, %4, %5)")
                 .arg(n++)
                 .arg(r.ficha)
                 .arg(QLatin1String(r.valor), d(r.quando), QLatin1String(r.deduz));

    // Cash accounts and the return of late FUNDEB receipts.
    s << QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA) VALUES (10, 1)")
      << QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA) VALUES (20, 1)")
      << QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, DB, VINGRUPO) VALUES (10, 1, 1, '001')")
      << QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, DB, VINGRUPO) VALUES (20, 1, 1, '018')");
    struct {
        int conta;
        const char *debito, *credito, *quando;
    } const caixa[] = {{10, "0", "5000", "01-10"}, {10, "NULL", "500", "02-10"}, {10, "1000", "0", "11-20"},
                       {20, "0", "1000", "02-10"}};
    n = 1;
    for (const auto& m : caixa)
        s << QStringLiteral("INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, DEBIT, CREDI) "
                            "VALUES (%1, 1, %2, 1, %3, %4, %5)")
                 .arg(n++)
                 .arg(m.conta)
                 .arg(d(m.quando), QLatin1String(m.debito), QLatin1String(m.credito));
    s << QStringLiteral("INSERT INTO TRANSFERENCIA (NTRANSF, DB, CONTAORIGEM, CONTADORIGEM, VALOR, DTLAN, "
                        "DEVOLUCAO_FUNDEB) VALUES (1, 1, '20', '1', 200, %1, 'S')")
             .arg(d("04-10"));

    struct {
        const char *codigo, *nome;
    } const subfuncoes[] = {{"361", "Ensino Fundamental"}, {"365", "Educação Infantil"}, {"301", "Atenção Básica"}},
            programas[] = {{"0012", "Educação de Qualidade"}, {"0020", "Creche para Todos"},
                           {"0013", "Escola em Tempo Integral"}, {"0050", "Saúde da Família"}};
    int pk = 1;
    for (const auto& f : subfuncoes)
        s << QStringLiteral("INSERT INTO TABSUBFUNCAO (PK_TABSUBFUNCAO, DB, SUBFUNCAO, NOME) VALUES (%1, 1, '%2', '%3')")
                 .arg(pk++)
                 .arg(QLatin1String(f.codigo), QString::fromUtf8(f.nome));
    pk = 1;
    for (const auto& p : programas)
        s << QStringLiteral("INSERT INTO TABPROGRAMA (PK_TABPROGRAMA, DB, PROGRAMA, NOME) VALUES (%1, 1, '%2', '%3')")
                 .arg(pk++)
                 .arg(QLatin1String(p.codigo), QString::fromUtf8(p.nome));

    struct {
        int ficha;
        const char *funcao, *subfuncao, *programa, *grupo, *fonte;
        const char *emp, *quandoEmp, *pago, *quandoPago;
    } const despesas[] = {
        {101, "12", "361", "0012", "001", "01", "10000", "02-05", "6000", "04-15"},
        {102, "12", "365", "0020", "001", "01", "3000", "05-02", "1000", "11-10"},
        {103, "12", "361", "0012", "018", "01", "2500", "03-01", "2000", "03-20"},
        {104, "12", "361", "0013", "018", "02", "900", "02-01", "900", "06-20"},
        {105, "10", "301", "0050", "001", "01", "1000", "02-01", "1000", "02-03"},
    };
    for (const auto& e : despesas)
        s << QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, DB, EMPRESA, EXTRA, FUNCAO, SUBFUNCAO, PROGRAMA, "
                            "VINGRUPO, FONCODIGO) VALUES (%1, %1, 1, 1, 'N', '%2', '%3', '%4', '%5', '%6')")
                 .arg(e.ficha)
                 .arg(QLatin1String(e.funcao), QLatin1String(e.subfuncao), QLatin1String(e.programa),
                      QLatin1String(e.grupo), QLatin1String(e.fonte))
          << QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DB, NEMPG, VADEM, DATAE) "
                            "VALUES (%1, %1, %1, 1, %1, %2, %3)")
                 .arg(e.ficha)
                 .arg(QLatin1String(e.emp), d(e.quandoEmp))
          << QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, FICHA, DTPAG, VAPAG) VALUES (1, %1, %1, %2, %3)")
                 .arg(e.ficha)
                 .arg(d(e.quandoPago), QLatin1String(e.pago));
    struct {
        int pkemp;
        const char *valor, *quando;
    } const liquidacoes[] = {{101, "8000", "03-10"}, {102, "3000", "05-10"}, {103, "2200", "03-05"},
                             {104, "800", "03-15"},  {104, "100", "06-10"},  {105, "1000", "02-02"}};
    for (const auto& l : liquidacoes)
        s << QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, DB, VADEM, DATAE) VALUES (%1, 1, %2, %3)")
                 .arg(l.pkemp)
                 .arg(QLatin1String(l.valor), d(l.quando));

    // Earlier exercises' payables: an extra allocation of account 3211.
    s << QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, DB, EMPRESA, EXTRA, BALCO) "
                        "VALUES (201, 201, 1, 1, 'S', '32110101')");
    struct {
        int pkemp;
        const char *grupo, *valor, *pago, *quandoPago;
    } const restos[] = {{201, "001", "3000", "1000", "'2021-01-20'"}, {202, "001", "700", "NULL", "NULL"},
                        {203, "018", "1500", "NULL", "NULL"}};
    for (const auto& r : restos)
        s << QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DB, NEMPG, VADEM, VAPAG, DTPAG, VINGRUPO, "
                            "CFPRO_ANT, DATAE) VALUES (%1, 201, 201, 1, %1, %2, %3, %4, '%5', '12.361.0012', "
                            "'2020-12-10')")
                 .arg(r.pkemp)
                 .arg(QLatin1String(r.valor), QLatin1String(r.pago), QLatin1String(r.quandoPago),
                      QLatin1String(r.grupo));
    // 201's payment, by the payments view too.
    s << QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, FICHA, DTPAG, VAPAG) "
                        "VALUES (1, 201, 201, '2021-01-20', 1000)");
    return s;
}

} // namespace FixturaEnsino2021
