#pragma once
// The payables of 2021 against the 2020 payables document, and the 2020
// database's FUNDEB expense, every amount chosen to be worked out by hand.
//
// 2021: allocation 1 on account 3211, 2 on 3212. Payments (commitment,
// allocation, date, amount): 501 1 20/12/2020 100, 10/02 200,255, 10/03 50;
// 502 1 01/04 300; 503 2 01/04 1.000; 504 1 01/05 40; 505 1 01/06 25;
// 507 1 01/01 3, 31/12 7. Annulments (commitment, allocation, amount, date,
// kind): 601 1 -120,125 01/03 AN; 602 1 -80 01/05 AN; 603 2 -500 01/05 AN;
// 604 1 -60 31/12/2020 AN; 605 1 -30 01/06 EM; 606 1 +45 01/06 AN.
//
// 2020, function 12, source code 01 (allocation: group; committed /
// liquidated / paid): 11 018: 1.000 / 600 / 250,50; 12 067: 300 / 300 / 100;
// 13 018 of function 10: 500 / 0 / 0; 14 018 of source code 02: 700 / 0 / 0.
// So 2020 left 749,50 of taxes (018, 019) and 200,00 of VAAT (066, 067).
#include "annexes/tests/2024/Fixtura2024.h"
#include "platform/dataset/TClientDataSet.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace FixturaRestos2021 {

inline QStringList fixtura()
{
    QStringList s = Fixtura2024::fixtura({2021, false}).mid(0, 2);
    s << QStringLiteral("INSERT INTO DESDIS (FICHA, BALCO) VALUES (1, '32110000')")
      << QStringLiteral("INSERT INTO DESDIS (FICHA, BALCO) VALUES (2, '32120000')");
    const struct {
        int nempg, ficha;
        const char *data, *valor;
    } pagamentos[] = {{501, 1, "2020-12-20", "100"}, {501, 1, "2021-02-10", "200.255"}, {501, 1, "2021-03-10", "50"},
                      {502, 1, "2021-04-01", "300"}, {503, 2, "2021-04-01", "1000"},    {504, 1, "2021-05-01", "40"},
                      {505, 1, "2021-06-01", "25"},  {507, 1, "2021-01-01", "3"},       {507, 1, "2021-12-31", "7"}};
    for (const auto& p : pagamentos)
        s << QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, NEMPG, FICHA, DTPAG, VAPAG) "
                            "VALUES (1, %1, %1, %2, '%3', %4)")
                 .arg(p.nempg)
                 .arg(p.ficha)
                 .arg(QLatin1String(p.data), QLatin1String(p.valor));
    const struct {
        int nempg, ficha;
        const char *valor, *data, *tipo;
    } anulacoes[] = {{601, 1, "-120.125", "2021-03-01", "AN"}, {602, 1, "-80", "2021-05-01", "AN"},
                     {603, 2, "-500", "2021-05-01", "AN"},     {604, 1, "-60", "2020-12-31", "AN"},
                     {605, 1, "-30", "2021-06-01", "EM"},      {606, 1, "45", "2021-06-01", "AN"}};
    for (const auto& a : anulacoes)
        s << QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, VADEM, DATAE, TPEM) "
                            "VALUES (%1, %1, %2, %3, '%4', '%5')")
                 .arg(a.nempg)
                 .arg(a.ficha)
                 .arg(QLatin1String(a.valor), QLatin1String(a.data), QLatin1String(a.tipo));
    return s;
}

// The 2020 database's FUNDEB expense of the header.
inline QStringList despesa2020()
{
    QStringList s = Fixtura2024::fixtura({2020, false}).mid(0, 1);
    const struct {
        int ficha;
        const char *funcao, *foncodigo, *vingrupo, *empenhado, *liquidado, *pago;
    } fichas[] = {{11, "12", "01", "018", "1000", "600", "250.50"},
                  {12, "12", "01", "067", "300", "300", "100"},
                  {13, "10", "01", "018", "500", "0", "0"},
                  {14, "12", "02", "018", "700", "0", "0"}};
    for (const auto& f : fichas) {
        s << QStringLiteral("INSERT INTO DESDIS (FICHA, FUNCAO, SUBFUNCAO, PROGRAMA, FONCODIGO, VINGRUPO) "
                            "VALUES (%1, '%2', '361', '0012', '%3', '%4')")
                 .arg(f.ficha)
                 .arg(QLatin1String(f.funcao), QLatin1String(f.foncodigo), QLatin1String(f.vingrupo))
          << QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, VADEM, DATAE, TPEM) "
                            "VALUES (%1, %1, %1, %2, '2020-03-01', 'EM')")
                 .arg(f.ficha)
                 .arg(QLatin1String(f.empenhado))
          << QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, VADEM, DATAE) VALUES (%1, %2, '2020-04-01')")
                 .arg(f.ficha)
                 .arg(QLatin1String(f.liquidado))
          << QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, NEMPG, FICHA, DTPAG, VAPAG) "
                            "VALUES (1, %1, %1, %1, '2020-05-01', %2)")
                 .arg(f.ficha)
                 .arg(QLatin1String(f.pago));
    }
    return s;
}

struct Inscrito {
    const char *caixa, *fonte, *nempg;
};

// The payables document as the payables window writes it.
inline QByteArray documento(const std::vector<Inscrito>& linhas)
{
    TClientDataSet cds;
    cds.FieldDefs().Add(QStringLiteral("DISPCAIXA"), TFieldType::ftFixedChar, 1);
    cds.FieldDefs().Add(QStringLiteral("FONTERECURSO"), TFieldType::ftString, 3);
    cds.FieldDefs().Add(QStringLiteral("NEMPG"), TFieldType::ftString, 20);
    cds.CreateDataSet();
    for (const Inscrito& l : linhas)
        cds.AppendRecord({Variant(l.caixa), Variant(l.fonte), Variant(l.nempg)});
    cds.MergeChangeLog();
    return cds.XMLData(false);
}

} // namespace FixturaRestos2021
