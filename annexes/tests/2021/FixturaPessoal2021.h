#pragma once
// A small municipality's personnel expense and net current revenue of 2021,
// every amount chosen so that annex VII can be worked out by hand.
//
// Entities: 1 executive (type 1), 2 legislative (type 2), 3 the pension
// fund (type 8), 4 an entity whose type was never filled in.
// Liquidated expense (allocation: entity, nature, amount, date):
// 701 1 3.1.90.11.01 10.000 on 10/03 and 2.000 on 10/11
// 702 2 3.1.90.11.01 3.000 on 10/03
// 703 3 3.1.90.01.01 4.000 on 20/03          (inactive staff)
// 704 1 3.1.90.94.01 500 on 10/04            (dismissal indemnity)
// 705 2 3.1.90.94.02 150 on 10/05            (voluntary dismissal)
// 706 1 3.1.90.92.01 400 on 15/12            (earlier exercises)
// 707 2 3.1.90.91.01 100 on 10/02            (court sentences)
// 708 1 3.3.90.34.01 600 on 10/03            (element 34: personnel)
// 709 4 3.1.90.11.01 700,255 on 10/03        (no type: executive)
// 710 1 3.3.90.39.01 999 on 10/03            (not personnel)
// 711 1 3.1.90.11.00 888 on 10/03            (a synthetic nature)
// 712 1 3.1.90.13.01.99 (origin 3.1.90.13.01) 2.000 on 10/03
// 713 1 4.4.90.51.01 5.000 on 10/03          (not personnel)
// Revenue (account: code as the 2021 chart stores it, amount, date):
// 801 1118.01.1.1.01: 50.000,25 on 10/03
// 802 1210.04.1.1.01: 4.000 on 10/03       (servants' contribution)
// 803 1990.03.1.1.01: 500 on 10/03         (compensation of regimes)
// 804 7210.04.1.1.01: 2.000 on 10/03       (intra-budgetary)
// 805 1718.01.2.1.01: 30.000 on 10/03 and 5.000 on 10/11
// 806 1718.10.1.1.01 amendment 'S': 1.100 on 10/03
// 807 1728.01.1.1.01 amendment 'N': 800 on 10/03
// 808 9111.18.01.1.01 deduction of 801: -500 on 10/03
// 809 9517.18.01.2.01 FUNDEB deduction: -6.000 on 10/03
#include "annexes/tests/2024/Fixtura2024.h"

#include <QString>
#include <QStringList>

namespace FixturaPessoal2021 {

inline QStringList fixtura()
{
    auto d = [](const char* mmdd) { return QStringLiteral("'2021-%1'").arg(QLatin1String(mmdd)); };
    QStringList s = Fixtura2024::fixtura({2021, false}).mid(0, 2);
    struct {
        int empresa;
        const char* tipo;
        const char* nome;
    } const empresas[] = {{1, "1", "PREFEITURA MUNICIPAL DE TESTE"},
                          {2, "2", "CÂMARA MUNICIPAL DE TESTE"},
                          {3, "8", "INSTITUTO DE PREVIDÊNCIA DE TESTE"},
                          {4, "NULL", "CONSÓRCIO DE TESTE"}};
    for (const auto& e : empresas)
        s << QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, TIPO) VALUES (%1, 1, '%2', %3)")
                 .arg(e.empresa)
                 .arg(QString::fromUtf8(e.nome), QLatin1String(e.tipo));

    struct {
        const char *catec, *origem, *nome, *elemento, *tipo;
    } const naturezas[] = {
        {"3.1.90.11.01", "3.1.90.11.01", "Vencimentos e Vantagens Fixas", "11", "A"},
        {"3.1.90.11.00", "3.1.90.11.00", "Vencimentos (sintética)", "11", "S"},
        {"3.1.90.01.01", "3.1.90.01.01", "Aposentadorias do RPPS", "01", "A"},
        {"3.1.90.94.01", "3.1.90.94.01", "Indenizações Trabalhistas", "94", "A"},
        {"3.1.90.94.02", "3.1.90.94.02", "Incentivo à Demissão Voluntária", "94", "A"},
        {"3.1.90.92.01", "3.1.90.92.01", "Despesas de Exercícios Anteriores", "92", "A"},
        {"3.1.90.91.01", "3.1.90.91.01", "Sentenças Judiciais", "91", "A"},
        {"3.3.90.34.01", "3.3.90.34.01", "Outras Despesas de Pessoal - Terceirização", "34", "A"},
        {"3.3.90.39.01", "3.3.90.39.01", "Serviços de Terceiros", "39", "A"},
        {"3.1.90.13.01.99", "3.1.90.13.01", "Obrigações Patronais", "13", "A"},
        {"4.4.90.51.01", "4.4.90.51.01", "Obras e Instalações", "51", "A"},
    };
    for (const auto& n : naturezas)
        s << QStringLiteral("INSERT INTO TABCATEC (CATEC, DB, CATEC_ORIGEM, NOME, ELEMENTO, TIPO_CAT) "
                            "VALUES ('%1', 1, '%2', '%3', '%4', '%5')")
                 .arg(QLatin1String(n.catec), QLatin1String(n.origem), QString::fromUtf8(n.nome),
                      QLatin1String(n.elemento), QLatin1String(n.tipo));

    struct {
        int ficha, empresa;
        const char *catec, *valor, *quando;
    } const liquidacoes[] = {
        {701, 1, "3.1.90.11.01", "10000", "03-10"},  {701, 1, "3.1.90.11.01", "2000", "11-10"},
        {702, 2, "3.1.90.11.01", "3000", "03-10"},   {703, 3, "3.1.90.01.01", "4000", "03-20"},
        {704, 1, "3.1.90.94.01", "500", "04-10"},    {705, 2, "3.1.90.94.02", "150", "05-10"},
        {706, 1, "3.1.90.92.01", "400", "12-15"},    {707, 2, "3.1.90.91.01", "100", "02-10"},
        {708, 1, "3.3.90.34.01", "600", "03-10"},    {709, 4, "3.1.90.11.01", "700.255", "03-10"},
        {710, 1, "3.3.90.39.01", "999", "03-10"},    {711, 1, "3.1.90.11.00", "888", "03-10"},
        {712, 1, "3.1.90.13.01.99", "2000", "03-10"}, {713, 1, "4.4.90.51.01", "5000", "03-10"},
    };
    int anterior = 0, empenho = 700;
    for (const auto& l : liquidacoes) {
        if (l.ficha != anterior)
            s << QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, DB, EMPRESA, EXTRA, CATEC) "
                                "VALUES (%1, %1, 1, %2, 'N', '%3')")
                     .arg(l.ficha)
                     .arg(l.empresa)
                     .arg(QLatin1String(l.catec));
        anterior = l.ficha;
        ++empenho;
        s << QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DB, NEMPG, VADEM, DATAE) "
                            "VALUES (%1, %2, %2, 1, %1, %3, %4)")
                 .arg(empenho)
                 .arg(l.ficha)
                 .arg(QLatin1String(l.valor), d(l.quando))
          << QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, DB, VADEM, DATAE) VALUES (%1, 1, %2, %3)")
                 .arg(empenho)
                 .arg(QLatin1String(l.valor), d(l.quando));
    }

    struct {
        int ficha;
        const char* codre;
    } const contas[] = {
        {801, "1118.01.1.1.01"}, {802, "1210.04.1.1.01"}, {803, "1990.03.1.1.01"},
        {804, "7210.04.1.1.01"}, {805, "1718.01.2.1.01"}, {806, "1718.10.1.1.01"},
        {807, "1728.01.1.1.01"}, {808, "9111.18.01.1.01"},  {809, "9517.18.01.2.01"},
    };
    for (const auto& c : contas)
        s << QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, DB, CODRE, CODRENUMERO, CODRE_ORIGEM, NOMRE) "
                            "VALUES (%1, 1, '%2', '%3', '%2', 'RECEITA %1')")
                 .arg(c.ficha)
                 .arg(QLatin1String(c.codre), QString::fromLatin1(c.codre).remove(QLatin1Char('.')))
          << QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, EMPRESA, CODRE, NOME, EXTRA) "
                            "VALUES (%1, %1, 1, 1, '%2', 'RECEITA %1', 'N')")
                 .arg(c.ficha)
                 .arg(QLatin1String(c.codre));
    struct {
        int ficha;
        const char *valor, *quando;
        int deduz;
        const char* emenda;
    } const receitas[] = {
        {801, "50000.25", "03-10", 0, "NULL"}, {802, "4000", "03-10", 0, "NULL"}, {803, "500", "03-10", 0, "NULL"},
        {804, "2000", "03-10", 0, "NULL"},     {805, "30000", "03-10", 0, "NULL"}, {805, "5000", "11-10", 0, "NULL"},
        {806, "1100", "03-10", 0, "'S'"},      {807, "800", "03-10", 0, "'N'"},    {808, "-500", "03-10", 801, "NULL"},
        {809, "-6000", "03-10", 0, "NULL"},
    };
    int n = 800;
    for (const auto& r : receitas)
        s << QStringLiteral("INSERT INTO RECEIT (NLANC, PK_RECEIT, DB, FICHA, FK_FICHA, VAREC, DTLAN, FICHADEDUZ, "
                            "EMENDA_PARLAMENTAR) VALUES (%1, %1, 1, %2, %2, %3, %4, %5, %6)")
                 .arg(++n)
                 .arg(r.ficha)
                 .arg(QLatin1String(r.valor), d(r.quando),
                      r.deduz ? QString::number(r.deduz) : QStringLiteral("NULL"), QLatin1String(r.emenda));
    return s;
}

} // namespace FixturaPessoal2021
