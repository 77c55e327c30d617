// The databases of the exercises before 2023: the entity found by its tax
// number, bound as a value, so that a quote in the number (of the column's
// 18 characters) is only a character of it and finds no other entity.
#include "generators/2023/TdmGera2023.h"

#include "core/testkit/TestInstalacao.h"
#include "platform/ui/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace BasesAnteriores2023Test_ {

// Fills a 2022 and a 2020 base, then opens the earlier bases from 2023 once per tax number and
// compares the values read back. The second argument of Valor_Base_Anterior counts years back from
// AnoAtu: 1 is 2022, 3 is 2020. AnoAtu and cgcEntidade are set before the bases are opened, and
// the values are read before they are closed.
TEST(BasesAnteriores2023, TheEntityIsFoundByItsTaxNumberAsAValue)
{
    TestInstalacao inst{QStringLiteral("2023")};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    const QString cgc = QStringLiteral("11.222.333/0001-81");
    const QString ins = QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, CGC, TIPO, ORGAO_RESPLIC, "
                                       "UNID_RESPLIC) VALUES (:E, 1, 'ENTIDADE', :C, 1, :O, :U)");
    inst.CriaBase(QStringLiteral("2022"));
    // Another entity holds number 1 here, so a lookup that ignored the tax number could give "09"
    // instead of "02".
    inst.Executa(QStringLiteral("2022"), ins,
                 {Variant(qint64(1)), Variant(QStringLiteral("99.888.777/0001-66")), Variant(QStringLiteral("09")),
                  Variant(QStringLiteral("0901"))});
    inst.Executa(QStringLiteral("2022"), ins,
                 {Variant(qint64(2)), Variant(cgc), Variant(QStringLiteral("02")), Variant(QStringLiteral("0201"))});
    inst.CriaBase(QStringLiteral("2020"));
    inst.Executa(QStringLiteral("2020"), ins,
                 {Variant(qint64(1)), Variant(cgc), Variant(QStringLiteral("04")), Variant(QStringLiteral("0402"))});
    struct Caso {
        QString cgc;
        const char* orgao2022;
        const char* orgao2020;
    };
    const Caso casos[] = {
        {cgc, "02", "04"},
        {QStringLiteral("x' OR '1' = '1"), "", ""},
        {QStringLiteral("' OR A.EMPRESA=1--"), "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cgc.toStdString());
        TdmGera2023 dm;
        dm.AnoAtu = QStringLiteral("2023");
        dm.cgcEntidade = c.cgc;
        dm.Abrir_Bases_Anteriores();
        EXPECT_EQ(dm.Valor_Base_Anterior(QStringLiteral("ORGAO_RESPLIC"), 1), QLatin1String(c.orgao2022));
        // Two years back is 2021, for which no base was created: the value is empty.
        EXPECT_EQ(dm.Valor_Base_Anterior(QStringLiteral("UNID_RESPLIC"), 2), QString());
        EXPECT_EQ(dm.Valor_Base_Anterior(QStringLiteral("ORGAO_RESPLIC"), 3), QLatin1String(c.orgao2020));
        dm.Fechar_Bases_Anteriores();
    }
    // Neither the missing 2021 base nor an unmatched number may raise a dialog.
    EXPECT_TRUE(dialogos.Calls().empty());
}

} // namespace BasesAnteriores2023Test_
