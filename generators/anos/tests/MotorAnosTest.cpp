// The engine's cases of the run's end, of the file protocol and of the run's
// own stops on every year's data module: a package holds exactly its run's
// files, a cancelled, log-only or emptied run makes none and moves no lock, a
// lock follows only a clean run, a stop touches nothing, each as the year's
// profile sets the engine.
#include "generators/2018/TdmGera2018.h"
#include "generators/2019/TdmGera2019.h"
#include "generators/2020/TdmGera2020.h"
#include "generators/2021/TdmGera2021.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/2025/TdmGERA2025.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/anos/tests/Anos.h"
#include "generators/common/tests/CasosPosExecucao.h"
#include "generators/common/tests/CasosProtocolo.h"
#include "generators/common/tests/CasosValidacao.h"
#include "generators/anos/tests/Anos.h"
#include "generators/common/tests/AnosPerfil.h"

namespace MotorAnosTest_ {

// The locks of each year's run's end (the years' run and window Parts).
const TTravasDeTeste kTodasAsLinhas{.movimento = TMovimentoAno::Todas};
const TTravasDeTeste k2019{.movimento = TMovimentoAno::Nenhum, .juntor = " ", .comprasBalancete = true};
const TTravasDeTeste k2018{
    .movimento = TMovimentoAno::Nenhum, .diario = false, .comprasAM = true, .comprasBalancete = true};

const TMotorDeTeste kAnos[] = {MotorDeTeste::Ano<TdmGERA2026>("2026"), MotorDeTeste::Ano<TdmGERA2025>("2025"),
                               MotorDeTeste::Ano<TdmGERA2024>("2024"), MotorDeTeste::Ano<TdmGera2023>("2023"),
                               MotorDeTeste::Ano<TdmGera2022>("2022"), MotorDeTeste::Ano<TdmGera2021>("2021", kTodasAsLinhas),
                               MotorDeTeste::Ano<TdmGera2020>("2020")};
// The run's end of every year, the two of five types included.
const TMotorDeTeste kAnosPosExecucao[] = {
    kAnos[0], kAnos[1], kAnos[2], kAnos[3], kAnos[4], kAnos[5], kAnos[6],
    MotorDeTeste::Ano_Sem_Obras<TdmGera2019>("2019", k2019), MotorDeTeste::Ano_Sem_Obras<TdmGera2018>("2018", k2018)};

// The engines name their data modules' types, which a list of entries
// cannot give: they must be the years of the one list, in its order.
TEST(MotorAnos, TheEnginesAreTheYearsOfTheList)
{
    QStringList anos, motores;
    for (const TAnoTeste* a : Anos::kAnos)
        anos << a->ano;
    for (const TMotorDeTeste& m : kAnosPosExecucao)
        motores << QString::fromLatin1(m.nome);
    EXPECT_EQ(motores, anos);
}

} // namespace MotorAnosTest_

namespace CasosPosExecucao_ {
INSTANTIATE_TEST_SUITE_P(Anos, PosExecucao, ::testing::ValuesIn(MotorAnosTest_::kAnosPosExecucao), MotorDeTeste::Nome);
} // namespace CasosPosExecucao_

namespace CasosProtocolo_ {
INSTANTIATE_TEST_SUITE_P(Anos, Protocolo, ::testing::ValuesIn(MotorAnosTest_::kAnos), MotorDeTeste::Nome);
INSTANTIATE_TEST_SUITE_P(Anos, Permissao, ::testing::ValuesIn(MotorAnosTest_::kAnos), MotorDeTeste::Nome);
} // namespace CasosProtocolo_

namespace CasosValidacao_ {
INSTANTIATE_TEST_SUITE_P(Anos, Validacao, ::testing::ValuesIn(MotorAnosTest_::kAnos), MotorDeTeste::Nome);
} // namespace CasosValidacao_

namespace MotorAnosTest_ {

// Only 2025 numbers its notices' submissions by two controls apart: its
// packages say which control made them; every other year's say the number
// alone, as they did.
TEST(RemessaPorControle, OnlyTheYearOfTwoControlsTellsThemApart)
{
    for (const TAnoTeste* a : Anos::kAnos) {
        SCOPED_TRACE(a->ano.toStdString());
        EXPECT_EQ(a->perfil().validacoes.remessaPorControle,
                  a->ano == QLatin1String("2025") ? std::set<int>{AnosPerfil::tEDITAL} : std::set<int>{});
    }
}

} // namespace MotorAnosTest_
