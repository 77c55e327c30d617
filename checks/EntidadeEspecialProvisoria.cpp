#include "checks/TVerificacoesCadastro.h"

// Stands in for the entity case until it reads its configured tax number:
// no entity is the special one, as for every exercise after 2017.
bool TVerificacoesCadastro::Verifica_EntidadeEspecial() const { return false; }
