// Alagoas' seed list: current-exercise codes and their previous-exercise twins.
#include "ListasSemente.h"

namespace ALTest_ {
using namespace ListasSemente_;

TEST(SementeAL, ListaTemOTamanhoDoTribunal)
{
    static const Contagem casos[] = {{"AL/FONRO_desde2022.jsonl", 2022, 200}, {"AL/FONRO_desde2022.jsonl", 2026, 200}};
    ConfereContagens(casos);
}

TEST(SementeAL, CadaCodigoCorrenteTemSeuGemeoDeExerciciosAnteriores)
{
    const std::vector<TLinhaFonte> l = DoAno(QStringLiteral("AL/FONRO_desde2022.jsonl"), 2022);
    ASSERT_EQ(l.size(), 200u);
    for (size_t i = 0; i < 100; ++i) {
        const QString atual = l[i].Texto(0), gemeo = l[i + 100].Texto(0);
        SCOPED_TRACE(atual.toStdString());
        EXPECT_EQ(atual.left(1), QStringLiteral("1"));
        // 17070000's twin keeps the detail of the law's article
        EXPECT_EQ(gemeo, atual == QLatin1String("17070000") ? QStringLiteral("27077071")
                                                            : QLatin1Char('2') + atual.mid(1));
    }
}

} // namespace ALTest_
