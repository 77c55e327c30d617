#pragma once
// What the works-contract execution file (EXEOBRAS) of the layouts that read
// a contract's process from its works shares: the checks of a record; and,
// for the layouts whose month is the works' date, the selections, the values
// of the records and the walk, each year passing its records' fields.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <vector>

namespace ExecucaoObras {

// The checks of the current row of `cds` for record `registro` (10 or 20),
// in the layout's order, logged before its line.
void Verificar(TModuloGerador& dm, TClientDataSet& cds, int registro);

// The current row of CdsAux (record 10) or CdsAux1 (record 20).
struct TLinha {
    TModuloGerador& dm;
    TClientDataSet& cds;
    int registro;
};

// The values of the records' fields.
namespace Campos {
QString tipo(const TLinha& v);
QString orgao(const TLinha& v);
QString unidade(const TLinha& v);
QString contrato(const TLinha& v);
QString exercicioContrato(const TLinha& v);
// How the contract came: 2 a bidding, 4 a price register's adhesion, 3 a
// dispensation or a non-competition.
QString contDecLicitacao(const TLinha& v);
QString exercicio(const TLinha& v);
QString processo(const TLinha& v);
// The process's own unit; without one, by the homologation's exercise.
QString unidResp(const TLinha& v);
// The last four characters of the item's lot.
QString lote(const TLinha& v);
QString tipoProcesso(const TLinha& v);
QString obra(const TLinha& v);
QString objeto(const TLinha& v);
QString link(const TLinha& v);
} // namespace Campos

// Records 10 and 20 as a year's layout lists them.
struct TTabelas {
    TTabelaCampos<TLinha> registro10{};
    TTabelaCampos<TLinha> registro20{};
};
std::vector<TTabelaRegistro> Descrever(const TTabelas& tabelas);

// The month's works contracts of the entity (:EMPRESA, :INI, :FIM) for
// record `registro`: those of a bidding (10), of a dispensation or a
// non-competition (20), each once, by the works' date.
QString Sql(int registro);

// The whole file: every record 10, then every record 20, each after its
// checks; the empty-file record when there is none.
void GeraOBRA_EXEOBRAS(TModuloGerador& dm, const TTabelas& tabelas);

} // namespace ExecucaoObras
