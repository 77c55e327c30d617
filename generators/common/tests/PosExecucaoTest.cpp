// The run's end on the test profile's engine; the cross-year runner runs the
// same cases on every year's module.
#include "generators/common/tests/CasosPosExecucao.h"

namespace CasosPosExecucao_ {

INSTANTIATE_TEST_SUITE_P(Perfil, PosExecucao, ::testing::Values(MotorDeTeste::Perfil()), MotorDeTeste::Nome);

} // namespace CasosPosExecucao_
