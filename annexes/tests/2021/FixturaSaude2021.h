#pragma once
// A small municipality's 2021 health statements (annexes V and IV), every
// amount chosen so that the lines can be worked out by hand.
//
// Revenue (allocation: code of the 2021 chart, amount, date):
//  1 IPTU principal 1.1.1.8.01.1.1: 10.000,00 on 15/03, 2.000,00 on 10/11
//  2 ISS principal 1.1.1.8.02.3.1: 5.000,00 on 20/04 (share not given)
//  3 the same ISS code, share 100 %: 1.000,00 on 20/04
//  4 IRRF on work 1.1.1.3.03.1.1: 1.500,35 on 05/06
//  5 FPM monthly quota 1.7.1.8.01.2.1: 20.000,00 on 10/02
//  6 ICMS share 1.7.2.8.01.1.1: 8.000,00 on 10/03
//  7 deduction of the ISS 9.1.1.1.8.02.3.1: -600,00 on 20/04
//  8 deduction of the FPM 9.5.1.7.1.8.01.2.1: -4.000,00 on 10/02 (no tax's)
// Expense (allocation: function.subfunction programme, group;
// committed / liquidated / paid, dates):
// 301 10.301 0050, 002: 10.000 (10/02) / 8.000 (10/03) / 6.000 (10/04)
// 302 10.301 0051, 002: 2.000 (05/05) / 2.000 (06/05) / 1.500 (07/05)
// 303 10.302 0060, 002: 4.000 (01/11) / 4.000 (05/11) / 3.000 (20/11)
// 304 10.301 0050, 001: 900 (01/03) / 900 (01/03) / 900 (02/03), not health's group
// Health commitments of earlier years (account 3211, group 002): 401 700,00
// of which 200,00 paid on 10/05; 402 300,00 never paid (no paid amount);
// 403 100,00 paid whole on 10/03.
// Cash of group 002: 1.000,00 on 01/01, 3.000,00 more on 02/11.
#include "annexes/tests/2024/Fixtura2024.h"

#include <QString>
#include <QStringList>

namespace FixturaSaude2021 {

inline QStringList receitas(const QString& ano)
{
    auto d = [&](const char* mmdd) { return QStringLiteral("'%1-%2'").arg(ano, QLatin1String(mmdd)); };
    QStringList s;
    struct {
        int ficha;
        const char* codre;
        const char* numero; // RECTAB.CODRENUMERO; empty: no revenue type of its own
        const char* perce;
    } const fichas[] = {
        {1, "1.1.1.8.01.1.1", "1118011100", "NULL"}, {2, "1.1.1.8.02.3.1", "1118023100", "NULL"},
        {3, "1.1.1.8.02.3.1", "", "100"},            {4, "1.1.1.3.03.1.1", "1113031100", "NULL"},
        {5, "1.7.1.8.01.2.1", "1718012100", "NULL"}, {6, "1.7.2.8.01.1.1", "1728011100", "NULL"},
        {7, "9.1.1.1.8.02.3.1", "", "NULL"},         {8, "9.5.1.7.1.8.01.2.1", "", "NULL"},
    };
    for (const auto& f : fichas) {
        s << Fixtura2024::fichaReceita(f.ficha, f.codre, f.numero, f.perce);
    }
    s << QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, DB, FICHA, CODRE_REF, CODRE) "
                        "VALUES (1, 1, 7, '9.1.1.1.8.02.3.1', '1.1.1.8.02.3.1')")
      << QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, DB, FICHA, CODRE_REF, CODRE) "
                        "VALUES (2, 1, 8, '9.5.1.7.1.8.01.2.1', '1.7.1.8.01.2.1')");
    struct {
        int ficha;
        const char* valor;
        const char* quando;
    } const lancamentos[] = {{1, "10000", "03-15"}, {1, "2000", "11-10"}, {2, "5000", "04-20"},
                             {3, "1000", "04-20"},  {4, "1500.35", "06-05"}, {5, "20000", "02-10"},
                             {6, "8000", "03-10"},  {7, "-600", "04-20"},   {8, "-4000", "02-10"}};
    int n = 1;
    for (const auto& r : lancamentos)
        s << QStringLiteral("INSERT INTO RECEIT (NLANC, PK_RECEIT, DB, FICHA, FK_FICHA, VAREC, DTLAN) "
                            "VALUES (%1, %1, 1, %2, %2, %3, %4)")
                 .arg(n++)
                 .arg(r.ficha)
                 .arg(QLatin1String(r.valor), d(r.quando));
    return s;
}

inline QStringList despesas(const QString& ano)
{
    auto d = [&](const char* mmdd) { return QStringLiteral("'%1-%2'").arg(ano, QLatin1String(mmdd)); };
    QStringList s;
    struct {
        int pk;
        const char *codigo, *nome;
    } const subfuncoes[] = {{1, "301", "Atenção Básica"}, {2, "302", "Assistência Hospitalar e Ambulatorial"}},
            programas[] = {{1, "0050", "Saúde da Família"}, {2, "0051", "Agentes Comunitários"},
                           {3, "0060", "Hospital Municipal"}};
    for (const auto& f : subfuncoes)
        s << QStringLiteral("INSERT INTO TABSUBFUNCAO (PK_TABSUBFUNCAO, DB, SUBFUNCAO, NOME) VALUES (%1, 1, '%2', '%3')")
                 .arg(f.pk)
                 .arg(QLatin1String(f.codigo), QString::fromUtf8(f.nome));
    for (const auto& p : programas)
        s << QStringLiteral("INSERT INTO TABPROGRAMA (PK_TABPROGRAMA, DB, PROGRAMA, NOME) VALUES (%1, 1, '%2', '%3')")
                 .arg(p.pk)
                 .arg(QLatin1String(p.codigo), QString::fromUtf8(p.nome));

    struct {
        int ficha;
        const char *subfuncao, *programa, *grupo;
        const char *emp, *quandoEmp, *liq, *quandoLiq, *pago, *quandoPago;
    } const fichas[] = {
        {301, "301", "0050", "002", "10000", "02-10", "8000", "03-10", "6000", "04-10"},
        {302, "301", "0051", "002", "2000", "05-05", "2000", "05-06", "1500", "05-07"},
        {303, "302", "0060", "002", "4000", "11-01", "4000", "11-05", "3000", "11-20"},
        {304, "301", "0050", "001", "900", "03-01", "900", "03-01", "900", "03-02"},
    };
    for (const auto& e : fichas)
        s << QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, DB, EMPRESA, EXTRA, FUNCAO, SUBFUNCAO, PROGRAMA, "
                            "VINGRUPO) VALUES (%1, %1, 1, 1, 'N', '10', '%2', '%3', '%4')")
                 .arg(e.ficha)
                 .arg(QLatin1String(e.subfuncao), QLatin1String(e.programa), QLatin1String(e.grupo))
          << QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DB, NEMPG, VADEM, DATAE, VINGRUPO) "
                            "VALUES (%1, %1, %1, 1, %1, %2, %3, '%4')")
                 .arg(e.ficha)
                 .arg(QLatin1String(e.emp), d(e.quandoEmp), QLatin1String(e.grupo))
          << QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, DB, VADEM, DATAE) VALUES (%1, 1, %2, %3)")
                 .arg(e.ficha)
                 .arg(QLatin1String(e.liq), d(e.quandoLiq))
          << QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, NEMPG, FICHA, DTPAG, VAPAG) "
                            "VALUES (1, %1, %1, %1, %2, %3)")
                 .arg(e.ficha)
                 .arg(d(e.quandoPago), QLatin1String(e.pago));

    // Earlier years' commitments on an extra-budget allocation of their own.
    const QString anterior = QString::number(ano.toInt() - 1);
    struct {
        int ficha;
        const char *valor, *pago, *quandoPago;
    } const restos[] = {{401, "700", "200", "05-10"}, {402, "300", "NULL", nullptr}, {403, "100", "100", "03-10"}};
    for (const auto& r : restos)
        s << QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, DB, EMPRESA, EXTRA, BALCO) "
                            "VALUES (%1, %1, 1, 1, 'S', '32110000')")
                 .arg(r.ficha)
          << QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DB, NEMPG, VADEM, DATAE, VINGRUPO, "
                            "CFPRO_ANT, VAPAG, DTPAG) VALUES (%1, %1, %1, 1, %1, %2, '%3-11-10', '002', "
                            "'10.301.0050', %4, %5)")
                 .arg(r.ficha)
                 .arg(QLatin1String(r.valor), anterior, QLatin1String(r.pago),
                      r.quandoPago ? d(r.quandoPago) : QStringLiteral("NULL"));
    // Their payments, by the payments view too.
    for (const auto& r : restos)
        if (r.quandoPago)
            s << QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, FICHA, DTPAG, VAPAG) VALUES (1, %1, %1, %2, %3)")
                     .arg(r.ficha)
                     .arg(d(r.quandoPago), QLatin1String(r.pago));

    s << QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, DB) VALUES (501, 1, 1)")
      << QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, DB, VINGRUPO) VALUES (501, 1, 1, '002')")
      << QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, DB, VINGRUPO) VALUES (501, 2, 1, '001')");
    struct {
        int reg, contad;
        const char *quando, *credito, *debito;
    } const caixa[] = {{501, 1, "01-01", "1200", "200"}, {502, 1, "11-02", "3000", "0"}, {503, 2, "01-01", "9000", "0"}};
    for (const auto& c : caixa)
        s << QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, CONTAD, DB, DTLAN, CREDI, DEBIT) "
                            "VALUES (%1, 501, %2, 1, %3, %4, %5)")
                 .arg(c.reg)
                 .arg(c.contad)
                 .arg(d(c.quando), QLatin1String(c.credito), QLatin1String(c.debito));
    return s;
}

// The client row and logo of the exercise, its revenue and its health spending.
inline QStringList fixtura(int ano = 2021)
{
    const QString a = QString::number(ano);
    return Fixtura2024::fixtura({ano, false}).mid(0, 2) + receitas(a) + despesas(a);
}

} // namespace FixturaSaude2021
