// The bimonthly revenue comparison on the demo database of scripts/demo: the
// city hall's third bimester lists each budget line once, every level of its
// classification named, with the bimester's share of the initial forecast.
#include "reports/TdmComparaReceitaBim.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "core/testkit/FixturaDemo.h"
#include "platform/ui/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace DemoComparaReceitaTest_ {

TEST(DemoComparaReceita, ThirdBimesterNamesEveryLevelAndSplitsTheForecast)
{
    TestInstalacao inst;
    FixturaDemo::Carrega(inst);
    inst.CriaDM();
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TdmComparaReceitaBim dm;
    const QStringList niveis{QStringLiteral("N1")};
    dm.iniciaForm();
    dm.filtros.periodo = QStringLiteral("3");
    dm.filtros.entidade = QStringLiteral("1");
    dm.filtros.listaEscolhidos = &niveis;
    dm.montaConsulta(dm.Monta_Periodo());
    dm.query2.Open();
    // Ficha: initial and updated forecast, the bimester's forecast, collected in it.
    QStringList linhas;
    for (dm.query2.First(); !dm.query2.Eof(); dm.query2.Next()) {
        for (int n = 1; n <= 8; ++n)
            EXPECT_FALSE(dm.query2.FieldByName(QStringLiteral("NOME%1").arg(n)).AsString().trimmed().isEmpty())
                << dm.query2.FieldByName(QStringLiteral("FICHA")).AsInteger() << " N" << n;
        QStringList l{dm.query2.FieldByName(QStringLiteral("FICHA")).AsString()};
        for (const char* c : {"ORCADA_INICIAL", "ORCADA_ATUAL", "PREV_BIM", "MES"})
            l << dm.query2.FieldByName(QLatin1String(c)).AsCurrency().rescaled(0).toString();
        linhas << l.join(QLatin1Char('|'));
    }
    dm.query2.Close();
    linhas.sort();
    // The property tax raised by 20.000,00 in May; the FPM and its FUNDEB
    // fifth (May's and June's forecast 100.000,00 + 95.000,00, a fifth of it
    // deducted), the first ten days of May collected; the fund's return
    // (72.000,00 for the year, May's and June's 6.000,00 each), May's
    // collected.
    EXPECT_EQ(linhas, (QStringList{"1281|845000|865000|102000|13150", "1282|-240000|-240000|-39000|-9000",
                                   "1283|1200000|1200000|195000|45000", "1284|72000|72000|12000|6000",
                                   "2221|250000|250000|0|0"}));
}

} // namespace DemoComparaReceitaTest_
