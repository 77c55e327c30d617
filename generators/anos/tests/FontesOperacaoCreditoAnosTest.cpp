// The sources a credit operation's revenue must name (REC, ARC), through each
// year's own module: by the exercise, the court's three characters up to 2022
// (174, 179, 190, 191) and the seven after it (1574000, 1634000, 1754000).
// 2022 knows only the first list, 2023 to 2025 both, 2026 only the second;
// 2018 to 2021 require none.
#include "generators/2018/TdmGera2018.h"
#include "generators/2019/TdmGera2019.h"
#include "generators/2020/TdmGera2020.h"
#include "generators/2021/TdmGera2021.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/2025/TdmGERA2025.h"
#include "generators/2026/TdmGERA2026.h"

#include "core/testkit/TestInstalacao.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace FontesOperacaoCreditoAnosTest_ {

// Asks each year's module about one three-digit and one seven-digit source and compares both
// answers and the message with a table. Pergunta builds a module, gives it the exercise and asks
// twice; the test walks the rows. Rows such as "2025 on 2022" hand a later module an earlier
// exercise, which shows that the list follows AnoAtu and not the module's class.
const QString kTresDigitos = QStringLiteral("OBRIGATÓRIO PARA AS FONTES DE RECURSOS 174, 179, 190, 191");
const QString kSeteDigitos =
    QStringLiteral("OBRIGATÓRIO PARA AS FONTES DE RECURSOS 1.574.000, 1.634.000, 1.754.000, 1.754.000");

// Whether `fonte` is required, and the message, from the year's module.
struct TResposta {
    bool tres, sete;
    QString mensagem;
};

// A template because each year's module is its own class; TDm needs only a default constructor,
// AnoAtu and the function asked here.
template <class TDm>
TResposta Pergunta(const char* exercicio)
{
    TDm dm;
    // Set before asking, since the answer turns on it: TdmGERA2025 requires 174 under "2022" but
    // 1574000 under "2025".
    dm.AnoAtu = QString::fromLatin1(exercicio);
    TResposta r;
    QString m;
    r.tres = dm.Obrigatorio_Fonte_OperacaoCredito(QStringLiteral("174"), m);
    r.sete = dm.Obrigatorio_Fonte_OperacaoCredito(QStringLiteral("1574000"), m);
    // Both calls share m, uncleared between them. On 2022 the first answers true and the second
    // false, yet the three-digit text is still expected here.
    r.mensagem = m;
    return r;
}

TEST(FontesOperacaoCreditoAnos, EachYearsListByTheExercise)
{
    TestInstalacao inst;
    const struct {
        const char* nome;
        // Deferred, so each module is built inside the loop, under its row's trace.
        std::function<TResposta()> pergunta;
        TResposta esperada;
    } kCasos[] = {
        {"2026", [] { return Pergunta<TdmGERA2026>("2026"); }, {false, true, kSeteDigitos}},
        {"2025", [] { return Pergunta<TdmGERA2025>("2025"); }, {false, true, kSeteDigitos}},
        {"2025 on 2022", [] { return Pergunta<TdmGERA2025>("2022"); }, {true, false, kTresDigitos}},
        {"2024", [] { return Pergunta<TdmGERA2024>("2024"); }, {false, true, kSeteDigitos}},
        {"2024 on 2022", [] { return Pergunta<TdmGERA2024>("2022"); }, {true, false, kTresDigitos}},
        {"2023", [] { return Pergunta<TdmGera2023>("2023"); }, {false, true, kSeteDigitos}},
        {"2023 on 2022", [] { return Pergunta<TdmGera2023>("2022"); }, {true, false, kTresDigitos}},
        {"2022", [] { return Pergunta<TdmGera2022>("2022"); }, {true, false, kTresDigitos}},
        {"2021", [] { return Pergunta<TdmGera2021>("2021"); }, {false, false, QString()}},
        {"2020", [] { return Pergunta<TdmGera2020>("2020"); }, {false, false, QString()}},
        {"2019", [] { return Pergunta<TdmGera2019>("2019"); }, {false, false, QString()}},
        {"2018", [] { return Pergunta<TdmGera2018>("2018"); }, {false, false, QString()}},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const TResposta r = c.pergunta();
        EXPECT_EQ(r.tres, c.esperada.tres);
        EXPECT_EQ(r.sete, c.esperada.sete);
        // A null QString equals an empty one, so the 2018 to 2021 rows require that no message was
        // left.
        EXPECT_EQ(r.mensagem, c.esperada.mensagem);
    }
}

} // namespace FontesOperacaoCreditoAnosTest_
