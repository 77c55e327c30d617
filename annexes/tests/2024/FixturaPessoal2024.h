/*
 * Builds a list of SQL INSERT statements and runs none of them, so the caller has to execute them
 * in the order given. Rows that others refer to come first: entities and natures, then each
 * allocation ahead of its commitments and liquidations, then the revenue accounts ahead of their
 * receipts. Every row carries DB 1. Small local tables of structs hold the values, and the loops
 * paste them into statement templates. The options change the year and the type of entity 3, and
 * leave the amounts alone.
 */
#pragma once
// A small municipality's personnel spending and net current revenue of 2024,
// every amount chosen so that annex VII can be worked out by hand.
//
// Entities: 1 executive (type 1), 2 legislative (type 2), 3 the pension
// regime (type 8, or an ordinary entity of type 4 without one), 4 an
// autarchy (type 5).
// Liquidated spending (allocation: entity, nature, source group, amount, date):
// 701 1 3.1.90.11.01 500: 10.000 on 10/03 and 2.000 on 10/09
// 702 1 3.1.90.11.01 605: 1.000 on 15/03        (nursing floor)
// 703 2 3.1.90.11.01 500: 3.000 on 10/03
// 704 3 3.1.90.01.01 800: 4.000 on 20/03        (inactive staff)
// 705 1 3.1.90.94.01 500: 500 on 10/04          (dismissal indemnity)
// 706 1 3.1.90.94.02 500: 300 on 10/04          (not excluded)
// 707 1 3.1.90.94.02 604: 200 on 12/04          (health agents)
// 708 2 3.1.90.94.98 500: 150 on 10/05          (voluntary dismissal)
// 709 1 3.1.90.94.98 801: 250 on 10/05          (not excluded)
// 710 1 3.1.90.92.01 500: 400 on 15/09          (earlier exercises)
// 711 2 3.1.90.91.01 500: 100 on 10/02          (court sentences)
// 712 1 3.3.90.34.01 604: 600 on 10/03          (health agents)
// 713 4 3.1.90.11.01 500: 700,25 on 10/03
// 714 1 3.3.90.39.01 500: 999 on 10/03          (not personnel)
// 715 1 3.1.90.11.00 500: 888 on 10/03          (a synthetic nature)
// 716 1 3.3.90.04.01 500: 1.200 on 20/06        (fixed-term hiring)
// 717 1 3.1.90.13.01.99 (origin 3.1.90.13.01) 500: 2.000 on 10/03
// 718 1 4.4.90.51.01 500: 5.000 on 10/03        (not personnel)
// Revenue (account: code, amount, date):
// 801 1112.50.0.1.01: 50.000 on 10/03
// 802 1321.04.1.1.01: 1.000 on 10/04             (pension investments)
// 803 1215.01.1.1.01: 4.000 on 10/03             (servants' contribution)
// 804 1999.03.1.1.01: 500 on 10/03               (compensation of regimes)
// 805 7215.01.1.1.01: 2.000 on 10/03             (intra-budgetary)
// 806 1711.51.1.1.01: 30.000 on 10/03 and 5.000 on 10/10
// 807 1713.50.0.1.01 transfer 3110, group 500: 1.100 on 10/03
// 808 1713.51.0.1.01 transfer 3120, group 500: 1.600 on 10/03
// 809 1713.52.0.1.01 transfer 3130, group 604: 900 on 10/09
// 810 1713.53.0.1.01 transfer 3120, group 604: 300 on 10/03 (neither line)
// 811 1714.00.0.1.01 no transfer code (blank), group 500: 200 on 10/03
// 812 9111.50.0.1.01 deduction of 801: -500 on 10/03
// 813 9517.21.5.0.01 FUNDEB deduction: -6.000 on 10/03
#include <QString>
#include <QStringList>

namespace FixturaPessoal2024 {

struct TOpcoes {
    // Goes into the client row and into every date, so a row keeps its month and day whatever year
    // is asked for.
    int ano = 2024;
    // False keeps entity 3 and its spending 704 as they are and changes only the entity's type,
    // from 8 to 4.
    bool regimeProprio = true;
};

// Values are pasted into the SQL without escaping, so a name added to these tables must not
// contain an apostrophe, which would end the literal early. Each arg() call fills the lowest
// marker still left, in all the places where it occurs; the arguments therefore have to follow the
// marker numbers.
inline QStringList fixtura(const TOpcoes& o = {})
{
    const QString ano = QString::number(o.ano);
    // The result brings its own quotes: d("03-10") gives '2024-03-10' for 2024. Templates that
    // take a date must leave its marker unquoted.
    auto d = [&](const char* mmdd) { return QStringLiteral("'%1-%2'").arg(ano, QLatin1String(mmdd)); };
    QStringList s = {
        QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, MEXER, EST, CLNT1, CID, ENDERE, CGC, PRE, PREN, CON, CONN, "
                       "TES, TESN) VALUES (1, 1, '%1', 'MG', 'PREFEITURA MUNICIPAL DE TESTE', 'Vila Nova', "
                       "'RUA DAS FLORES, 10', '11.222.333/0001-44', 'Prefeito Municipal', 'ANA PREFEITA', "
                       "'Contador', 'CARLOS CONTADOR', 'Tesoureiro', 'TEREZA TESOUREIRA')")
            .arg(ano),
        QStringLiteral("INSERT INTO LOGO (EMPRESA, DB, LOGO, MOSTRA) VALUES (1, 1, NULL, 'N')"),
    };
    // The spending rows further down name these entities by number, so a change of number here has
    // to be repeated there.
    struct {
        int empresa, tipo;
        const char* nome;
    } const empresas[] = {{1, 1, "PREFEITURA MUNICIPAL DE TESTE"},
                          {2, 2, "CÂMARA MUNICIPAL DE TESTE"},
                          {3, o.regimeProprio ? 8 : 4, "INSTITUTO DE PREVIDÊNCIA DE TESTE"},
                          {4, 5, "SERVIÇO AUTÔNOMO DE ÁGUA DE TESTE"}};
    // Names go through fromUtf8() because they hold accented letters; read as Latin-1, each of
    // those would turn into two characters. The plain ASCII codes elsewhere can use QLatin1String.
    for (const auto& e : empresas)
        s << QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, TIPO) VALUES (%1, 1, '%2', %3)")
                 .arg(e.empresa)
                 .arg(QString::fromUtf8(e.nome))
                 .arg(e.tipo);

    // Holds every nature that the liquidations below use. The elemento column repeats the fourth
    // part of the code, as 94 in 3.1.90.94.02, and must change together with it. Only
    // 3.1.90.13.01.99 has an origin different from its own code, and only 3.1.90.11.00 is marked
    // S.
    struct {
        const char *catec, *origem, *nome, *elemento, *tipo;
    } const naturezas[] = {
        {"3.1.90.11.01", "3.1.90.11.01", "Vencimentos e Vantagens Fixas", "11", "A"},
        {"3.1.90.11.00", "3.1.90.11.00", "Vencimentos (sintética)", "11", "S"},
        {"3.1.90.01.01", "3.1.90.01.01", "Aposentadorias do RPPS", "01", "A"},
        {"3.1.90.94.01", "3.1.90.94.01", "Indenizações Trabalhistas", "94", "A"},
        {"3.1.90.94.02", "3.1.90.94.02", "Indenizações e Restituições Trabalhistas", "94", "A"},
        {"3.1.90.94.98", "3.1.90.94.98", "Incentivo à Demissão Voluntária", "94", "A"},
        {"3.1.90.92.01", "3.1.90.92.01", "Despesas de Exercícios Anteriores", "92", "A"},
        {"3.1.90.91.01", "3.1.90.91.01", "Sentenças Judiciais", "91", "A"},
        {"3.3.90.34.01", "3.3.90.34.01", "Outras Despesas de Pessoal - Terceirização", "34", "A"},
        {"3.3.90.39.01", "3.3.90.39.01", "Serviços de Terceiros", "39", "A"},
        {"3.3.90.04.01", "3.3.90.04.01", "Contratação por Tempo Determinado", "04", "A"},
        {"3.1.90.13.01.99", "3.1.90.13.01", "Obrigações Patronais", "13", "A"},
        {"4.4.90.51.01", "4.4.90.51.01", "Obras e Instalações", "51", "A"},
    };
    for (const auto& n : naturezas)
        s << QStringLiteral("INSERT INTO TABCATEC (CATEC, DB, CATEC_ORIGEM, NOME, ELEMENTO, TIPO_CAT) "
                            "VALUES ('%1', 1, '%2', '%3', '%4', '%5')")
                 .arg(QLatin1String(n.catec), QLatin1String(n.origem), QString::fromUtf8(n.nome),
                      QLatin1String(n.elemento), QLatin1String(n.tipo));

    // Amounts are text with a decimal point and reach the SQL unquoted, so 700.25 is written
    // exactly, without passing through a binary floating-point number or the locale.
    struct {
        int ficha, empresa;
        const char *catec, *grupo, *valor, *quando;
    } const liquidacoes[] = {
        {701, 1, "3.1.90.11.01", "500", "10000", "03-10"}, {701, 1, "3.1.90.11.01", "500", "2000", "09-10"},
        {702, 1, "3.1.90.11.01", "605", "1000", "03-15"},  {703, 2, "3.1.90.11.01", "500", "3000", "03-10"},
        {704, 3, "3.1.90.01.01", "800", "4000", "03-20"},  {705, 1, "3.1.90.94.01", "500", "500", "04-10"},
        {706, 1, "3.1.90.94.02", "500", "300", "04-10"},   {707, 1, "3.1.90.94.02", "604", "200", "04-12"},
        {708, 2, "3.1.90.94.98", "500", "150", "05-10"},   {709, 1, "3.1.90.94.98", "801", "250", "05-10"},
        {710, 1, "3.1.90.92.01", "500", "400", "09-15"},   {711, 2, "3.1.90.91.01", "500", "100", "02-10"},
        {712, 1, "3.3.90.34.01", "604", "600", "03-10"},   {713, 4, "3.1.90.11.01", "500", "700.25", "03-10"},
        {714, 1, "3.3.90.39.01", "500", "999", "03-10"},   {715, 1, "3.1.90.11.00", "500", "888", "03-10"},
        {716, 1, "3.3.90.04.01", "500", "1200", "06-20"},  {717, 1, "3.1.90.13.01.99", "500", "2000", "03-10"},
        {718, 1, "4.4.90.51.01", "500", "5000", "03-10"},
    };
    // Commitments are numbered by row and not by allocation. Allocation 701 has two rows, which
    // become commitments 701 and 702, so from there on the numbers run one ahead: allocation 702
    // gets commitment 703 and allocation 718 gets 719.
    int anterior = 0, empenho = 700;
    for (const auto& l : liquidacoes) {
        // Writes the allocation once for a run of rows with the same number. Rows of one
        // allocation must therefore stay next to each other in the table; apart, they would insert
        // the same FICHA and PK_DESDIS twice. The starting value 0 matches no allocation, so the
        // first row always writes its own.
        if (l.ficha != anterior)
            s << QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, DB, EMPRESA, EXTRA, CATEC, FONGRUPO) "
                                "VALUES (%1, %1, 1, %2, 'N', '%3', '%4')")
                     .arg(l.ficha)
                     .arg(l.empresa)
                     .arg(QLatin1String(l.catec), QLatin1String(l.grupo));
        anterior = l.ficha;
        ++empenho;
        // Commitment and liquidation share number, amount and date, so each amount is liquidated
        // in full on the day it is committed. No payment is written.
        s << QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DB, NEMPG, VADEM, DATAE) "
                            "VALUES (%1, %2, %2, 1, %1, %3, %4)")
                 .arg(empenho)
                 .arg(l.ficha)
                 .arg(QLatin1String(l.valor), d(l.quando))
          << QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, DB, VADEM, DATAE) VALUES (%1, 1, %2, %3)")
                 .arg(empenho)
                 .arg(QLatin1String(l.valor), d(l.quando));
    }

    // Here compfr and grupo carry their own SQL quotes, unlike the group of the liquidations,
    // whose template supplies them. That lets the same marker take either a bare NULL or a quoted
    // code.
    struct {
        int ficha;
        const char *codre, *compfr, *grupo;
    } const contas[] = {
        {801, "1112.50.0.1.01", "NULL", "'500'"},   {802, "1321.04.1.1.01", "NULL", "'800'"},
        {803, "1215.01.1.1.01", "NULL", "'800'"},   {804, "1999.03.1.1.01", "NULL", "'800'"},
        {805, "7215.01.1.1.01", "NULL", "'800'"},   {806, "1711.51.1.1.01", "NULL", "'500'"},
        {807, "1713.50.0.1.01", "'3110'", "'500'"}, {808, "1713.51.0.1.01", "'3120'", "'500'"},
        {809, "1713.52.0.1.01", "'3130'", "'604'"}, {810, "1713.53.0.1.01", "'3120'", "'604'"},
        {811, "1714.00.0.1.01", "''", "'500'"},     {812, "9111.50.0.1.01", "NULL", "'500'"},
        {813, "9517.21.5.0.01", "NULL", "'540'"},
    };
    // One number serves as key of the RECTAB row, key of the RECDIS row and FICHA, and entity 1
    // owns all the accounts. CODRENUMERO is the code without its dots: 1112.50.0.1.01 becomes
    // 1112500101.
    for (const auto& c : contas)
        s << QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, DB, CODRE, CODRENUMERO, CODRE_ORIGEM, NOMRE) "
                            "VALUES (%1, 1, '%2', '%3', '%2', 'RECEITA %1')")
                 .arg(c.ficha)
                 .arg(QLatin1String(c.codre), QString::fromLatin1(c.codre).remove(QLatin1Char('.')))
          << QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, EMPRESA, CODRE, NOME, EXTRA, COMPFR_STN, "
                            "FONGRUPO) VALUES (%1, %1, 1, 1, '%2', 'RECEITA %1', 'N', %3, %4)")
                 .arg(c.ficha)
                 .arg(QLatin1String(c.codre), QLatin1String(c.compfr), QLatin1String(c.grupo));
    // Deductions are stored as negative amounts, so a plain sum is already net: all the rows
    // together give 90.100. A non-zero deduz names the account being reduced, as 812 does with
    // 801; 813 is negative too but names none.
    struct {
        int ficha;
        const char *valor, *quando;
        int deduz;
    } const receitas[] = {{801, "50000", "03-10", 0}, {802, "1000", "04-10", 0},  {803, "4000", "03-10", 0},
                          {804, "500", "03-10", 0},   {805, "2000", "03-10", 0},  {806, "30000", "03-10", 0},
                          {806, "5000", "10-10", 0},  {807, "1100", "03-10", 0},  {808, "1600", "03-10", 0},
                          {809, "900", "09-10", 0},   {810, "300", "03-10", 0},   {811, "200", "03-10", 0},
                          {812, "-500", "03-10", 801}, {813, "-6000", "03-10", 0}};
    // Receipts are also numbered by row. The second receipt of account 806 takes number 807, so
    // account 807 gets receipt 808 and the last one, of account 813, gets 814.
    int n = 800;
    // A deduz of 0 means no linked account and is written as NULL, so that no receipt points at an
    // account 0.
    for (const auto& r : receitas)
        s << QStringLiteral("INSERT INTO RECEIT (NLANC, PK_RECEIT, DB, FICHA, FK_FICHA, VAREC, DTLAN, FICHADEDUZ) "
                            "VALUES (%1, %1, 1, %2, %2, %3, %4, %5)")
                 .arg(++n)
                 .arg(r.ficha)
                 .arg(QLatin1String(r.valor), d(r.quando),
                      r.deduz ? QString::number(r.deduz) : QStringLiteral("NULL"));
    return s;
}

} // namespace FixturaPessoal2024
