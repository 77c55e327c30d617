#pragma once
// CONGE of the layouts whose amendment keeps the agreement's own
// counterpart: the shared records, record 20's updated counterpart the
// agreement's value as record 10 reads it, and an instalment's checks
// naming its payments by "commitment/liquidation".
#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidos.h"
#include "generators/common/modulo/TListasRemessa.h"

#include <vector>

namespace ConveniosConcedidos {

// The tables of those layouts.
const TTabelas& Tabelas_Contrapartida_Propria();
std::vector<TTabelaRegistro> Descrever_Contrapartida_Propria();

// Record 30 of the layouts that send the beneficiary's default account in
// it (no record 31): one per commitment and liquidation of the instalment,
// its deadline the payment's date plus 30 days; the tables with it.
const TTabelaCampos<TValoresRegistro>& Registro30_Com_Conta();
std::vector<TTabelaRegistro> Descrever_Repasses_Com_Conta();
// Those records of the instalments paid in the month, each beneficiary
// sent to the persons file.
void Gravar_Repasses_Com_Conta(TModuloGerador& dm, TListasRemessa& listas);

// The records of a year's module `TDm` (one with the package's lists).
template <class TDm>
const TRegistrosAno<TDm>& Registros_Contrapartida_Propria()
{
    static const TRegistrosAno<TDm> r = [] {
        TRegistrosAno<TDm> a = Registros_Com_Pessoas<TDm>(false);
        a.registro20 = [](TDm& dm, TClientDataSet& cds) { Registro20(dm, cds, Tabelas_Contrapartida_Propria()); };
        a.registro30 = [](TDm& dm, TClientDataSet& cds, const QString& seq) {
            Gravar_Linha(Tabelas_Contrapartida_Propria().registro30,
                         {.dm = dm,
                          .cds = cds,
                          .entidade = dm.CodigoSicom,
                          .seq = seq,
                          .parcela = Parcela(dm, cds, QStringLiteral(". Emp/Liq: ") + CamposCds::campo(cds, "EMPLIQ"))});
        };
        return a;
    }();
    return r;
}

} // namespace ConveniosConcedidos
