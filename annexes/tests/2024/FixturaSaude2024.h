/*
 * Supplies health test data in two separate forms: linhas() returns SQL INSERT statements for the
 * caller to run in order, and documento() returns a serialized dataset. The two meet in
 * commitments 208 and 209, whose numbers must agree in both. The statements cover names of
 * subfunctions and programmes, the year's expense through its three stages, payables of the year
 * before, and the cash of one account. They use entity 1 without inserting it.
 */
#pragma once
// The health spending of the small municipality of Fixtura2024.h, every
// amount chosen so that annexes V and IV can be worked out by hand.
//
// Expense (allocation: function.subfunction programme, group/detail;
// committed / liquidated / paid, dates):
// 201 10.301 0050, 500/1002: 10.000 (10/02) / 8.000 (10/03) / 6.000 (10/04)
// 202 10.302 0060, 500/1002: 4.000 (01/07) / 4.000 (05/07) / 4.000 (20/07)
// 203 10.843 0030, 500/1002: 1.000 (01/03) / 1.000 (02/03) / 600 (05/03)
// 204 28.843 0030, 500/1002: 500 (01/05) / 500 (02/05) / 500 (03/05)
// 205 10.301 0050, 502/1002: 2.000 (01/04) / 1.500 (05/04) / 1.000 (10/04)
// 207 10.301 0050, 500/1002: 3.000 (01/01) / 3.000 (01/01) / 3.000 (15/02)
// Payables of earlier years, on allocations of account 3211 and no source
// group of their own: 208 (frg 500) 700,00 paid on 10/05, 209 (frg 502)
// 250,00 paid on 10/08.
// Cash of detail 1002 up to 01/01: 500 1.000,00 (50.000,00 more on 01/03),
// 502 5.000,00.
// The payables document (documento()): 208 and 209 inscribed without cash.
#include "platform/dataset/TClientDataSet.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace FixturaSaude2024 {

// The year has to be numeric text, because the payables are dated by subtracting one from it.
inline QStringList linhas(const QString& ano)
{
    // Returns the date with its SQL quotes, so the markers that receive it stand unquoted in the
    // templates.
    auto d = [&](const char* mmdd) { return QStringLiteral("'%1-%2'").arg(ano, QLatin1String(mmdd)); };
    QStringList s;
    // One struct type serves both tables. Subfunction 843 and programme 0030, used by allocations
    // 203 and 204, get no name row from this function.
    struct {
        int pk;
        const char *codigo, *nome;
    } const subfuncoes[] = {{11, "301", "Atenção Básica"}, {12, "302", "Assistência Hospitalar e Ambulatorial"}},
            programas[] = {{11, "0050", "Saúde da Família"}, {12, "0060", "Hospital Municipal"}};
    for (const auto& f : subfuncoes)
        s << QStringLiteral("INSERT INTO TABSUBFUNCAO (PK_TABSUBFUNCAO, DB, SUBFUNCAO, NOME) VALUES (%1, 1, '%2', '%3')")
                 .arg(f.pk)
                 .arg(QLatin1String(f.codigo), QString::fromUtf8(f.nome));
    for (const auto& p : programas)
        s << QStringLiteral("INSERT INTO TABPROGRAMA (PK_TABPROGRAMA, DB, PROGRAMA, NOME) VALUES (%1, 1, '%2', '%3')")
                 .arg(p.pk)
                 .arg(QLatin1String(p.codigo), QString::fromUtf8(p.nome));

    // The stages differ on purpose in some rows. Allocation 201 commits 10.000, liquidates 8.000
    // and pays 6.000, which leaves 2.000 not liquidated and another 2.000 liquidated but unpaid.
    // Over all rows the totals are 20.500, 18.000 and 15.100, so a figure taken from the wrong
    // stage shows up.
    struct {
        int ficha;
        const char *funcao, *subfuncao, *programa, *grupo;
        const char *emp, *quandoEmp, *liq, *quandoLiq, *pago, *quandoPago;
    } const despesas[] = {
        {201, "10", "301", "0050", "500", "10000", "02-10", "8000", "03-10", "6000", "04-10"},
        {202, "10", "302", "0060", "500", "4000", "07-01", "4000", "07-05", "4000", "07-20"},
        {203, "10", "843", "0030", "500", "1000", "03-01", "1000", "03-02", "600", "03-05"},
        {204, "28", "843", "0030", "500", "500", "05-01", "500", "05-02", "500", "05-03"},
        {205, "10", "301", "0050", "502", "2000", "04-01", "1500", "04-05", "1000", "04-10"},
        {207, "10", "301", "0050", "500", "3000", "01-01", "3000", "01-01", "3000", "02-15"},
    };
    // Each allocation has exactly one commitment, and the same number serves as FICHA, PK_DESDIS,
    // PKEMP and NEMPG. PK_DESPES and FK_DESPES are not given; ObjetosAnexos2024Test expects the
    // 2024 database to fill both from PKEMP.
    for (const auto& e : despesas)
        s << QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, DB, EMPRESA, EXTRA, FUNCAO, SUBFUNCAO, PROGRAMA, "
                            "FONGRUPO, FONRO) VALUES (%1, %1, 1, 1, 'N', '%2', '%3', '%4', '%5', '1002')")
                 .arg(e.ficha)
                 .arg(QLatin1String(e.funcao), QLatin1String(e.subfuncao), QLatin1String(e.programa),
                      QLatin1String(e.grupo))
          << QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DB, NEMPG, VADEM, DATAE, FRG, FONRO) "
                            "VALUES (%1, %1, %1, 1, %1, %2, %3, '%4', '1002')")
                 .arg(e.ficha)
                 .arg(QLatin1String(e.emp), d(e.quandoEmp), QLatin1String(e.grupo))
          << QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, DB, VADEM, DATAE) VALUES (%1, 1, %2, %3)")
                 .arg(e.ficha)
                 .arg(QLatin1String(e.liq), d(e.quandoLiq))
          << QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, NEMPG, FICHA, DTPAG, VAPAG) "
                            "VALUES (1, %1, %1, %1, %2, %3)")
                 .arg(e.ficha)
                 .arg(d(e.quandoPago), QLatin1String(e.pago));

    // Payables carried over from the year before.
    const QString anterior = QString::number(ano.toInt() - 1);
    // Each payable is paid in full in the current year: 208 is committed on 2023-11-10 when the
    // year is 2024, and its 700 are paid on 2024-05-10.
    struct {
        int ficha;
        const char *grupo, *valor, *quandoPago;
    } const restos[] = {{208, "500", "700", "05-10"}, {209, "502", "250", "08-10"}};
    // The allocation row leaves FONGRUPO out, so the source group can only be read from FRG on the
    // commitment. These rows are marked EXTRA 'S', unlike the expense above, and get no
    // liquidation row.
    for (const auto& r : restos)
        s << QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, DB, EMPRESA, EXTRA, FUNCAO, BALCO) "
                            "VALUES (%1, %1, 1, 1, 'S', '10', '32110000')")
                 .arg(r.ficha)
          << QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DB, NEMPG, VADEM, DATAE, FRG, FONRO) "
                            "VALUES (%1, %1, %1, 1, %1, %2, '%3-11-10', '%4', '1002')")
                 .arg(r.ficha)
                 .arg(QLatin1String(r.valor), anterior, QLatin1String(r.grupo))
          << QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, NEMPG, FICHA, DTPAG, VAPAG) "
                            "VALUES (1, %1, %1, %1, %2, %3)")
                 .arg(r.ficha)
                 .arg(d(r.quandoPago), QLatin1String(r.valor));

    // Account 201 has one detail per source group, and the cash entries choose between them by
    // CONTAD: 1 for group 500, 2 for 502. The account's number has nothing to do with allocation
    // 201.
    s << QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, DB) VALUES (201, 1, 1)")
      << QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, DB, FONGRUPO, FONRO) VALUES (201, 1, 1, '500', '1002')")
      << QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, DB, FONGRUPO, FONRO) VALUES (201, 2, 1, '502', '1002')");
    // A balance is credit minus debit: detail 1 opens with 1.200 less 200, that is 1.000. The
    // 50.000 of 1 March lie after the opening date, so a balance that ignored the date would come
    // to 51.000.
    struct {
        int reg, contad;
        const char *quando, *credito, *debito;
    } const caixa[] = {{201, 1, "01-01", "1200", "200"}, {202, 1, "03-01", "50000", "0"}, {203, 2, "01-01", "5000", "0"}};
    for (const auto& c : caixa)
        s << QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, CONTAD, DB, DTLAN, CREDI, DEBIT) "
                            "VALUES (%1, 201, %2, 1, %3, %4, %5)")
                 .arg(c.reg)
                 .arg(c.contad)
                 .arg(d(c.quando), QLatin1String(c.credito), QLatin1String(c.debito));
    return s;
}

// The payables document as the payables window writes it.
inline QByteArray documento()
{
    // The fields have to be defined before CreateDataSet(), and the records can be appended only
    // after it.
    TClientDataSet cds;
    cds.FieldDefs().Add(QStringLiteral("DISPCAIXA"), TFieldType::ftFixedChar, 1);
    cds.FieldDefs().Add(QStringLiteral("FONTERECURSO"), TFieldType::ftString, 7);
    cds.FieldDefs().Add(QStringLiteral("CODCO"), TFieldType::ftString, 4);
    cds.FieldDefs().Add(QStringLiteral("NEMPG"), TFieldType::ftString, 10);
    cds.CreateDataSet();
    // The columns follow the order of the field definitions, since AppendRecord() assigns by
    // position. The last one must equal the NEMPG that linhas() gives the payables. Inside this
    // function the name linhas means this array and hides the function.
    const char* const linhas[][4] = {{"N", "1500000", "1002", "208"}, {"N", "1502000", "1002", "209"}};
    for (const auto& l : linhas)
        cds.AppendRecord({Variant(l[0]), Variant(l[1]), Variant(l[2]), Variant(l[3])});
    // Folds the appended records into the base data, so that the XML holds them as plain rows and
    // not as pending inserts.
    cds.MergeChangeLog();
    return cds.XMLData(false);
}

} // namespace FixturaSaude2024
