// The suite's DESPESA_NIVEL as the statements read it: per allocation, the
// initial appropriation, its alterations up to the end of the period, and
// what was committed, liquidated and paid.
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDQuery.h"

#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>

namespace DespesaNivelTest_ {

// One period and the rows the procedure must give for it. Both ends count. The amounts are
// compared as text made by QString::number, which keeps six significant digits, so whole amounts
// below a million read plainly.
struct Caso {
    const char* nome;
    QDate inicio;
    QDate fim;
    // FICHA DOTAC ALTDO EMPMES EMPATUAL LIQMES PAGOMES, one per allocation.
    QStringList esperado;
};

class DespesaNivel : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override
    {
        // Runs anew before each period, so no case sees rows left by another. Row 2 of DESPES is
        // the annulment: a negative VADEM that names commitment 1 in PKEMPA.
        inst.Executa(
            inst.Ano(),
            {// 10: appropriation 1000, +200 in February, -50 in May; committed 300 in
             // January (annulled 20 in March), 100 in May; 250 liquidated and 150
             // paid in March.
             QStringLiteral("INSERT INTO DESDIS (FICHA, DOTAC) VALUES (10, 1000)"),
             QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, VALOR, DTLAN) VALUES (1, 10, 200, '2026-02-01')"),
             QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, VALOR, DTLAN) VALUES (2, 10, -50, '2026-05-01')"),
             QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE) VALUES (1, 10, 300, '2026-01-10')"),
             QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE, PKEMPA) VALUES (2, 10, -20, '2026-03-05', 1)"),
             QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE) VALUES (3, 10, 100, '2026-05-10')"),
             QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, VADEM, DATAE) VALUES (1, 250, '2026-03-01')"),
             QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, FICHA, DTPAG, VAPAG) VALUES (1, 1, 10, '2026-03-20', 150)"),
             // 11: an allocation with nothing but its appropriation.
             QStringLiteral("INSERT INTO DESDIS (FICHA, DOTAC) VALUES (11, 40)")});
    }

    QStringList linhas(const QDate& inicio, const QDate& fim)
    {
        TFDQuery q;
        q.setConnection(&DM->Conexao);
        q.setSQL(QStringLiteral("SELECT FICHA, DOTAC, ALTDO, EMPMES, EMPATUAL, LIQMES, PAGOMES "
                                "FROM DESPESA_NIVEL(:INICIO, :FIM) ORDER BY FICHA"));
        // The ends of the period are bound as dates, so no date format of the server comes into
        // play.
        q.ParamByName(QStringLiteral("INICIO")).setValue(Variant(inicio));
        q.ParamByName(QStringLiteral("FIM")).setValue(Variant(fim));
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QStringList campos;
            // The order of this list is the order of the numbers in Caso::esperado; change both
            // together.
            for (const char* c : {"FICHA", "DOTAC", "ALTDO", "EMPMES", "EMPATUAL", "LIQMES", "PAGOMES"})
                campos << QString::number(q.FieldByName(QString::fromLatin1(c)).AsFloat());
            r << campos.join(QLatin1Char(' '));
        }
        return r;
    }

    TestInstalacao inst;
};

TEST_P(DespesaNivel, AmountsOfThePeriod)
{
    EXPECT_EQ(linhas(GetParam().inicio, GetParam().fim), GetParam().esperado);
}

// Traced for March: the alterations run to the end of the period, so ALTDO is 200 and the -50 of
// May is left out. EMPMES takes March alone, -20, while EMPATUAL accumulates 300 - 20 = 280. The
// whole exercise gives 200 - 50 = 150 and 300 - 20 + 100 = 380. Allocation 11 must still come out,
// with zeros.
const Caso kCasos[] = {
    {"january", QDate(2026, 1, 1), QDate(2026, 1, 31),
     {QStringLiteral("10 1000 0 300 300 0 0"), QStringLiteral("11 40 0 0 0 0 0")}},
    {"march", QDate(2026, 3, 1), QDate(2026, 3, 31),
     {QStringLiteral("10 1000 200 -20 280 250 150"), QStringLiteral("11 40 0 0 0 0 0")}},
    {"to_april", QDate(2026, 1, 1), QDate(2026, 4, 30),
     {QStringLiteral("10 1000 200 280 280 250 150"), QStringLiteral("11 40 0 0 0 0 0")}},
    {"whole_exercise", QDate(2026, 1, 1), QDate(2026, 12, 31),
     {QStringLiteral("10 1000 150 380 380 250 150"), QStringLiteral("11 40 0 0 0 0 0")}},
};

// The name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores, without repeats; hence to_april and not "to april".
INSTANTIATE_TEST_SUITE_P(Periodos, DespesaNivel, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

} // namespace DespesaNivelTest_
