#pragma once
// ORGAO of the layouts that know four types of responsible person, the
// gestor, the contador, the controle interno and the ordenador (a tesoureiro
// or the budget's officer is not sent): the entity (record 10) and its
// responsible persons in force in the month (record 11, without telephone),
// each person's CPF looked up in the supplier register as its register
// holds it.
#include "generators/common/arquivos/AM/ORGAO/ResponsaveisOrgao.h"
#include "generators/common/formato/TCampo.h"

#include <span>

#include <vector>

class TModuloGerador;
class TListasRemessa;

namespace Escritores {

// The file into the open module; the entity's advisory goes into `listas`
// for the persons file of the run.
void GeraAM_ORGAO_Quatro_Tipos(TModuloGerador& dm, TListasRemessa& listas);
// The four types, and record 11 with its checks, for a year that reads its
// entity and selects its persons itself.
std::span<const ResponsaveisOrgao::TTipoResponsavel> Tipos_AM_ORGAO_Quatro_Tipos();
void Registro11_AM_ORGAO_Quatro_Tipos(TModuloGerador& dm, const ResponsaveisOrgao::TResponsavel& r);
std::vector<TTabelaRegistro> Tabelas_AM_ORGAO_Quatro_Tipos();

} // namespace Escritores
