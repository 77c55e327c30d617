#pragma once
// CAIXA of the layouts of three-character sources whose sources go in the
// order they first come: the entity's cash accounts as one cash position
// (10), split by funding source (11), those with postings before the month
// first, then those the month brings, each with the month's movements (12)
// and the revenue behind each cash revenue (13). A posting whose credit
// order carries revenues of several natures counts each revenue's own
// amount (the posting's amount once in all), not the whole posting once per
// nature.
#include "generators/common/perfil/TRegraLida.h"
#include "generators/common/formato/TCampo.h"

#include <vector>

class TModuloGerador;

namespace Escritores {
// The year's rules: whether a transfer between a source of the exercise
// (beginning with "1") and one of earlier exercises (beginning with "2") is
// sent as kind "94", or keeps the kind of a transfer ("03" in, "04" out).
struct TRegrasCaixaNaOrdem {
    bool transferenciaEntreExercicios94 = true;
};
void GeraAM_CAIXA_Fontes_Na_Ordem(TModuloGerador& dm, const TRegrasCaixaNaOrdem& regras);
// The rules `regras` binds, for the rule ledger.
std::vector<TRegraLida> Regras_CAIXA_Fontes_Na_Ordem(const TRegrasCaixaNaOrdem& regras = {});
std::vector<TTabelaRegistro> Tabelas_AM_CAIXA_Fontes_Na_Ordem();
} // namespace Escritores
