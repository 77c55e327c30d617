#pragma once
// 4.04 BP of the years whose record 10 has no other short-term credits (ten
// assets in the total) and whose record 20 names the current obligations of
// sharing out, without long-term fiscal transfers (23 amounts in the total);
// the records from 30 on as the later years of three-digit sources.
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

#include <vector>

namespace EscritorDemonstracoes {
const TTabelas& Planilhas_BP_Dez_Ativos();
}

namespace Escritores {
std::vector<TTabelaRegistro> Tabelas_BP_Dez_Ativos();
}
