#pragma once
// DDC of the layouts whose laws (10) and registered debts (20) are records
// of their own before the movements (30) and the pension fund's balance
// (40): the same file in every year that includes this header.
#include "generators/common/perfil/TRegraLida.h"

#include <QString>
#include <functional>
#include <vector>

class TClientDataSet;

class TListasRemessa;
class TModuloGerador;

namespace Escritores {
// The movement kinds of a debt's update in most layouts: the monetary and
// exchange updates (2, 11, 12) and kind 8.
inline constexpr const char* kTiposAtualizacao = "2, 8, 11, 12";
// The creditors go into `listas` (the run's persons); `modulo`: the
// generator's name as the year's advice on a missing body code words it
// ("... OU <modulo> >> CONFIGURAÇÕES >> ENTIDADES").
void GeraAM_DDC_Com_Leis(TModuloGerador& dm, TListasRemessa& listas, const QString& modulo);
// The rules a year binds, for the rule ledger: GeraAM_DDC_Com_Leis's
// (`modulo`, the walk's movement kinds), or the movement kinds it gives
// GeraAM_DDC_Registros.
std::vector<TRegraLida> Regras_DDC_Com_Leis(const QString& modulo);
std::vector<TRegraLida> Regras_DDC(const char* tiposAtualizacao);

// The same walk with a year's own records 10, 20 and 30, each of the current
// row of the dataset given (columns ORGAO; LEI, LEI_DATA; NUMERO,
// ASSINATURA, LEI_EXISTE, OBJETO, DESCRICAO; ORIGEM, TIPOLANCAMENTO,
// TIPODOC, DOCUMENTO, JUSTIFICATIVA and the amounts ANTERIOR, CONTRATACAO,
// AMORTIZACAO, CANCELAMENTO, ENCAMPACAO, ATUALIZACAO, ATUAL).
struct TRegistrosDDC {
    std::function<void(TClientDataSet&)> registro10, registro20, registro30;
    // The movement kinds (an SQL list) summed as the month's update.
    const char* tiposAtualizacao = kTiposAtualizacao;
};
void GeraAM_DDC_Registros(TModuloGerador& dm, TListasRemessa& listas, const TRegistrosDDC& registros);
// The contract's number and signature date of a record 20 or 30.
QString Contrato_DDC(TClientDataSet& cds);
}
