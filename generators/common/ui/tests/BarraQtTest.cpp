#include "generators/common/motor/TPonteTela.h"
#include "generators/common/ui/TControlesQt.h"

#include <QProgressBar>
#include <gtest/gtest.h>

namespace BarraQtTest_ {

// A writer moves the record bar once per record: every part counts, the
// widget is not repainted for each, and both ends and a new total show at once.
TEST(BarraQt, EveryPartCountsWithoutARepaintPerPart)
{
    QProgressBar barra;
    barra.setRange(0, 100);
    barra.setValue(0);
    TBarraQt b(&barra);
    TPonteTela ponte;
    int mudancas = 0;
    QObject::connect(&barra, &QProgressBar::valueChanged, [&mudancas] { ++mudancas; });

    ponte.Atualizar_Progresso(&b, 0, 5000, false);
    // The first part of an empty bar shows at once (the file bar's first file).
    ponte.Atualizar_Progresso(&b, -99, -99, true);
    EXPECT_EQ(barra.value(), 1);
    for (int i = 1; i < 4999; ++i)
        ponte.Atualizar_Progresso(&b, -99, -99, true);
    EXPECT_EQ(b.feitas(), 4999);
    EXPECT_LT(mudancas, 500);

    // A new total takes the parts done so far to the widget.
    ponte.Atualizar_Progresso(&b, -99, 6000, false);
    EXPECT_EQ(barra.maximum(), 6000);
    EXPECT_EQ(barra.value(), 4999);
    // The last part and a filled bar show at once.
    for (int i = 0; i < 1001; ++i)
        ponte.Atualizar_Progresso(&b, -99, -99, true);
    EXPECT_EQ(barra.value(), 6000);
    EXPECT_EQ(b.feitas(), 6000);
    ponte.Atualizar_Progresso(&b, 0, -99, false);
    EXPECT_EQ(barra.value(), 0);
    ponte.Atualizar_Progresso(&b, -1, -99, false);
    EXPECT_EQ(barra.value(), 6000);
}

// A file without records: its bar is not the busy indicator of an empty
// range; the end of the run fills it like any other.
TEST(BarraQt, ABarOfNothingToDoIsNoBusyIndicator)
{
    QProgressBar barra;
    barra.setRange(0, 100);
    TBarraQt b(&barra);
    TPonteTela ponte;
    ponte.Atualizar_Progresso(&b, 0, 0, false);
    EXPECT_GT(barra.maximum(), barra.minimum());
    EXPECT_EQ(barra.value(), 0);
    EXPECT_EQ(b.total(), 0);
    ponte.Atualizar_Progresso(&b, -99, -99, true);
    EXPECT_EQ(b.feitas(), 0);
    b.Completar();
    EXPECT_EQ(barra.text(), QStringLiteral("100%"));
    ponte.Atualizar_Progresso(&b, 0, 4, false);
    EXPECT_EQ(barra.value(), 0);
    EXPECT_EQ(barra.maximum(), 4);
    ponte.Atualizar_Progresso(&b, -99, -99, true);
    b.Completar();
    EXPECT_EQ(barra.value(), 4);
    EXPECT_EQ(b.feitas(), 4);
}

} // namespace BarraQtTest_
