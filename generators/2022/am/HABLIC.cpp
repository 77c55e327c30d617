// 5.14 HABLIC: the suppliers taking part in the month's processes with a
// winning proposal, with their registration and certificates (10) and the
// members of a company's partnership (11).
// Unlike 2023: record 11 sends the supplier's document type too; a blank
// qualification date is not logged; a process rectified in the month is
// not brought by its rectification.
// Records: the shared HabilitacaoMes writes them from its own tables.
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"

#include "generators/common/arquivos/AM/HABLIC/HabilitacaoMes.h"
#include "generators/common/modulo/TModuloEdital.h"

namespace HABLIC_2022_ {

namespace M = HabilitacaoMes;

const M::TAno& Ano()
{
    static const M::TAno a{.processos =
                               [](const QString& alias) {
                                   return TModuloEdital::SQL_Licitacoes_Homologadas_Ou_Enviadas(alias)
                                          + M::Pregao_Primeira_Adjudicacao(alias);
                               }};
    return a;
}

std::vector<TTabelaRegistro> Tabelas() { return M::Descrever(Ano()); }

void GeraAM_HABLIC(TModuloGerador& dm) { M::Gerar(dm, dynamic_cast<TListasRemessa&>(dm), Ano()); }

} // namespace HABLIC_2022_
