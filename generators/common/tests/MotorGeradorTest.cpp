// The file protocol on the test profile's engine; the cross-year runner runs
// the same cases on every year's module.
#include "generators/common/tests/CasosProtocolo.h"

namespace CasosProtocolo_ {

INSTANTIATE_TEST_SUITE_P(Perfil, Protocolo, ::testing::Values(MotorDeTeste::Perfil()), MotorDeTeste::Nome);
INSTANTIATE_TEST_SUITE_P(Perfil, Permissao, ::testing::Values(MotorDeTeste::Perfil()), MotorDeTeste::Nome);

} // namespace CasosProtocolo_
