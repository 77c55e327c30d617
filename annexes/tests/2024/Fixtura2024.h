/*
 * Builds, as a list of SQL INSERT statements, the data of one exercise: the entity, revenue,
 * spending, RREO figures and finally the health rows of FixturaSaude2024. fixtura() puts the
 * chosen year into every date it writes itself, so the same amounts serve other exercises, as the
 * 2023 tests do. Nothing is executed here; the caller runs the statements in the order given.
 * Allocation numbers double as primary keys, so a new row needs a number not yet used in its
 * table.
 */
#pragma once
// A small municipality's exercise for the annexes from 2024, every amount
// chosen so that the annexes' lines can be worked out by hand.
//
// Revenue (allocation: code, amount, date):
//  1 IPTU principal 1112.50.0.1.01: 10.000,00 on 15/03, 2.000,00 on 10/08
//  2 ISS principal 1114.51.1.1.01: 5.000,00 on 20/04 (share not given)
//  3 the same ISS code, share 100 %: 1.000,00 on 20/04
//  4 IVVC active debt 1114.52.0.3.01: 300,00 on 10/05
//  5 FPM monthly quota 1711.51.1.1.01: 20.000,00 on 10/02
//  6 ICMS share 1721.50.0.1.01: 8.000,00 on 10/03
//  7 compensation of the ICMS losses 1729.53.0.1.01: 500,00 on 10/09
//  8 deduction of the ISS 9111.45.1.1.01: -600,00 on 20/04
//  9 FUNDEB deduction 9517.21.5.0.01: -1.600,00 on 10/03
// 10 IRRF on capital 1113.03.2.1.01: 400,00 on 05/06
// Expense (allocation: function.subfunction programme, group/detail;
// committed / liquidated / paid, dates):
// 101 12.361 0012, 500/1001: 10.000 (05/02) / 8.000 (10/03) / 6.000 (15/04)
// 102 28.361 0012, 500/1001: 2.000 (01/03) / 2.000 (05/03) / 2.000 (20/03)
// 103 12.365 0020, 718/1001: 3.000 (02/05) / 3.000 (10/05) / 1.000 (10/07)
// 104 12.843 0030, 500/1001: 1.500 (01/04) / 1.500 (02/04) / 500 (20/04)
// 105 12.122 0040, 502/1002: 800 (01/06) / 800 (02/06) / 800 (03/06)
// 106 12.361 0012, 502/1001: 700 (01/08) / 700 (02/08) / 200 (20/08)
// RREO annex VIII figures: June 54 fundeb 90, 55 committed 120, 72 and 73
// cancelled 40 and 20; December 150, 300, 70 and 30.
#include "annexes/tests/2024/FixturaSaude2024.h"

#include <QString>
#include <QStringList>

namespace Fixtura2024 {

// The allocation `ficha` of the revenue code, with a revenue type of its own
// (RECTAB.CODRENUMERO) when `numero` is not empty.
inline QStringList fichaReceita(int ficha, const char* codre, const char* numero, const char* perce = "NULL")
{
    // The number serves as the key of both the RECTAB and the RECDIS row. With an empty numero
    // only the RECDIS row is written, which lets two allocations share one CODRE without a second
    // revenue type for it.
    QStringList s;
    if (*numero)
        s << QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, DB, CODRE, CODRENUMERO, CODRE_ORIGEM, NOMRE) "
                            "VALUES (%1, 1, '%2', '%3', '%2', 'RECEITA %1')")
                 .arg(ficha)
                 .arg(QLatin1String(codre), QLatin1String(numero));
    // The share stands unquoted in the statement, so the text NULL becomes an SQL null and 100 a
    // number. The first arg() fills every %1, and the following one takes the remaining places in
    // order.
    s << QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, EMPRESA, CODRE, NOME, EXTRA, PERCE) "
                        "VALUES (%1, %1, 1, 1, '%2', 'RECEITA %1', 'N', %3)")
             .arg(ficha)
             .arg(QLatin1String(codre), QLatin1String(perce));
    return s;
}

// Choices for fixtura(). ano comes first so that a call can give the year alone, as in
// fixtura({2023}).
struct TOpcoes {
    int ano = 2024;
    // False leaves out the RECTAB, RECDIS, RECORC_DEDUCOES and RECEIT rows written here; spending,
    // RREO and health rows are still produced.
    bool receitas = true;
};

inline QStringList fixtura(const TOpcoes& o = {})
{
    const QString ano = QString::number(o.ano);
    // Returns the date with its SQL quotes: 03-15 in 2024 becomes '2024-03-15'. Places filled by
    // it must therefore stand unquoted in the statement.
    auto d = [&](const char* mmdd) { return QStringLiteral("'%1-%2'").arg(ano, QLatin1String(mmdd)); };
    // The entity record carries the exercise in MEXER, so it has to follow o.ano just as the dates
    // do.
    QStringList s = {
        QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, MEXER, EST, CLNT1, CID, ENDERE, CGC, PRE, PREN, CON, CONN, "
                       "TES, TESN) VALUES (1, 1, '%1', 'MG', 'PREFEITURA MUNICIPAL DE TESTE', 'Vila Nova', "
                       "'RUA DAS FLORES, 10', '11.222.333/0001-44', 'Prefeito Municipal', 'ANA PREFEITA', "
                       "'Contador', 'CARLOS CONTADOR', 'Tesoureiro', 'TEREZA TESOUREIRA')")
            .arg(ano),
        QStringLiteral("INSERT INTO LOGO (EMPRESA, DB, LOGO, MOSTRA) VALUES (1, 1, NULL, 'N')"),
    };
    if (o.receitas) {
        // Allocations 3, 8 and 9 have no number, so ten allocations yield seven revenue types.
        // Allocation 3 repeats the code of 2 and differs from it by its share.
        struct {
            int ficha;
            const char* codre;
            const char* numero; // RECTAB.CODRENUMERO; empty: no revenue type of its own
            const char* perce;
        } const fichas[] = {
            {1, "1112.50.0.1.01", "1112500101", "NULL"}, {2, "1114.51.1.1.01", "1114511101", "NULL"},
            {3, "1114.51.1.1.01", "", "100"},            {4, "1114.52.0.3.01", "1114520301", "NULL"},
            {5, "1711.51.1.1.01", "1711511101", "NULL"}, {6, "1721.50.0.1.01", "1721500101", "NULL"},
            {7, "1729.53.0.1.01", "1729530101", "NULL"}, {8, "9111.45.1.1.01", "", "NULL"},
            {9, "9517.21.5.0.01", "", "NULL"},           {10, "1113.03.2.1.01", "1113032101", "NULL"},
        };
        for (const auto& f : fichas) {
            s << fichaReceita(f.ficha, f.codre, f.numero, f.perce);
        }
        // Ties the deduction on allocation 8 to the ISS code, which allocations 2 and 3 both
        // carry. The link is by code and not by allocation.
        s << QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, DB, FICHA, CODRE_REF, CODRE) "
                            "VALUES (1, 1, 8, '9111.45.1.1.01', '1114.51.1.1.01')");
        // Deductions are stored as negative receipts. The eleven amounts add up to 45.000,00, the
        // two deductions of -600 and -1.600 included.
        struct {
            int ficha;
            const char* valor;
            const char* quando;
        } const receitas[] = {{1, "10000", "03-15"}, {1, "2000", "08-10"}, {2, "5000", "04-20"},
                              {3, "1000", "04-20"},  {4, "300", "05-10"},  {5, "20000", "02-10"},
                              {6, "8000", "03-10"},  {7, "500", "09-10"},  {8, "-600", "04-20"},
                              {9, "-1600", "03-10"}, {10, "400", "06-05"}};
        // Numbers the receipts 1 to 11, as both NLANC and PK_RECEIT. The receipts of
        // FixturaFundeb2024 start at 201 and so do not collide with them.
        int n = 1;
        for (const auto& r : receitas)
            s << QStringLiteral("INSERT INTO RECEIT (NLANC, PK_RECEIT, DB, FICHA, FK_FICHA, VAREC, DTLAN) "
                                "VALUES (%1, %1, 1, %2, %2, %3, %4)")
                     .arg(n++)
                     .arg(r.ficha)
                     .arg(QLatin1String(r.valor), d(r.quando));
    }

    // One unnamed type serves both lists, the subfunctions and the programmes, because each row is
    // just a code and its name. Every subfunction and programme used by the spending rows below
    // has its name here.
    struct {
        const char* codigo;
        const char* nome;
    } const subfuncoes[] = {{"361", "Ensino Fundamental"}, {"365", "Educação Infantil"},
                            {"843", "Serviço da Dívida Interna"}, {"122", "Administração Geral"}},
            programas[] = {{"0012", "Educação de Qualidade"}, {"0020", "Creche para Todos"},
                           {"0030", "Dívida Contratual"}, {"0040", "Gestão Escolar"}};
    int pk = 1;
    for (const auto& f : subfuncoes)
        s << QStringLiteral("INSERT INTO TABSUBFUNCAO (PK_TABSUBFUNCAO, DB, SUBFUNCAO, NOME) VALUES (%1, 1, '%2', '%3')")
                 .arg(pk++)
                 .arg(QLatin1String(f.codigo), QString::fromUtf8(f.nome));
    // The programmes go to a table with its own key, so the count starts again at 1.
    pk = 1;
    for (const auto& p : programas)
        s << QStringLiteral("INSERT INTO TABPROGRAMA (PK_TABPROGRAMA, DB, PROGRAMA, NOME) VALUES (%1, 1, '%2', '%3')")
                 .arg(pk++)
                 .arg(QLatin1String(p.codigo), QString::fromUtf8(p.nome));
    // Each row goes from commitment to liquidation to payment, with dates in that order and
    // amounts that never grow. Allocation 101 commits 10.000, liquidates 8.000 and pays 6.000:
    // 2.000 stays liquidated but unpaid and 2.000 unliquidated. In all, 18.000 is committed,
    // 16.000 liquidated and 10.500 paid.
    struct {
        int ficha;
        const char *funcao, *subfuncao, *programa, *grupo, *detalhe;
        const char *emp, *quandoEmp, *liq, *quandoLiq, *pago, *quandoPago;
    } const despesas[] = {
        {101, "12", "361", "0012", "500", "1001", "10000", "02-05", "8000", "03-10", "6000", "04-15"},
        {102, "28", "361", "0012", "500", "1001", "2000", "03-01", "2000", "03-05", "2000", "03-20"},
        {103, "12", "365", "0020", "718", "1001", "3000", "05-02", "3000", "05-10", "1000", "07-10"},
        {104, "12", "843", "0030", "500", "1001", "1500", "04-01", "1500", "04-02", "500", "04-20"},
        {105, "12", "122", "0040", "502", "1002", "800", "06-01", "800", "06-02", "800", "06-03"},
        {106, "12", "361", "0012", "502", "1001", "700", "08-01", "700", "08-02", "200", "08-20"},
    };
    // Each row becomes four statements, DESDIS, DESPES, VIEWLIQ and VIEWVAPAG, joined by the
    // allocation number, which is also the commitment number. Group and detail are written to both
    // DESDIS and DESPES and must agree.
    for (const auto& e : despesas) {
        s << QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, DB, EMPRESA, EXTRA, FUNCAO, SUBFUNCAO, PROGRAMA, "
                            "FONGRUPO, FONRO) VALUES (%1, %1, 1, 1, 'N', '%2', '%3', '%4', '%5', '%6')")
                 .arg(e.ficha)
                 .arg(QLatin1String(e.funcao), QLatin1String(e.subfuncao), QLatin1String(e.programa),
                      QLatin1String(e.grupo), QLatin1String(e.detalhe))
          << QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DB, NEMPG, VADEM, DATAE, FRG, FONRO) "
                            "VALUES (%1, %1, %1, 1, %1, %2, %3, '%4', '%5')")
                 .arg(e.ficha)
                 .arg(QLatin1String(e.emp), d(e.quandoEmp), QLatin1String(e.grupo), QLatin1String(e.detalhe))
          << QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, DB, VADEM, DATAE) VALUES (%1, 1, %2, %3)")
                 .arg(e.ficha)
                 .arg(QLatin1String(e.liq), d(e.quandoLiq))
          << QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, FICHA, DTPAG, VAPAG) VALUES (1, %1, %1, %2, %3)")
                 .arg(e.ficha)
                 .arg(d(e.quandoPago), QLatin1String(e.pago));
    }
    // Each code has a figure in one column and an explicit 0 in the other two. June and December
    // hold different amounts, so reading the wrong month shows in the result: the cancelled total
    // is 40 + 20 = 60 in June and 70 + 30 = 100 in December.
    struct {
        int codigo;
        const char* mes;
        const char *fundeb, *empenhado, *cancelado;
    } const rreo[] = {{54, "06", "90", "0", "0"},   {55, "06", "0", "120", "0"}, {72, "06", "0", "0", "40"},
                      {73, "06", "0", "0", "20"},   {54, "12", "150", "0", "0"}, {55, "12", "0", "300", "0"},
                      {72, "12", "0", "0", "70"},   {73, "12", "0", "0", "30"}};
    // These rows name a month but no year, so o.ano does not change them. FixturaFundeb2024 later
    // updates the rows of code 54, which must exist by then.
    for (const auto& r : rreo)
        s << QStringLiteral("INSERT INTO ANEXO_RREO_08_MENSAL (CODIGO, MES, LAYOUT_STN, FUNDEB, DEMP_ACUMULADA, "
                            "CANCELADO_EXER) VALUES (%1, '%2', 'S', %3, %4, %5)")
                 .arg(r.codigo)
                 .arg(QLatin1String(r.mes), QLatin1String(r.fundeb), QLatin1String(r.empenhado),
                      QLatin1String(r.cancelado));
    // Gets the same year as text, so that the health rows fall in the same exercise as the rest.
    s << FixturaSaude2024::linhas(ano);
    return s;
}

} // namespace Fixtura2024
