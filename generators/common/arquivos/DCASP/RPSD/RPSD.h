#pragma once
// 5.07 RPSD: the exercise's payments of earlier years' commitments carried
// over without cash availability from the education and health sources.
// Each year passes the tables of records 10 and 11, as its layout lists
// them; GeraDCASP_RPSD writes with those of the years whose amounts are
// VL 14.
#include "generators/common/formato/TCampo.h"

#include <QString>
#include <vector>

class TModuloGerador;

namespace EscritorRPSD {

// A payment of the selection, with its court unit and number.
struct TPagamento {
    QString sequencia, orgao, unidade, unidadeOrigem, empenho, ano, data, tipo, valor, fonte, co;
};

// Record 11's CO: only 1001, 1002 and 1070 are sent.
QString CO(const TPagamento& p);

struct TTabelas {
    TTabelaCampos<TPagamento> registro10{};
    TTabelaCampos<TPagamento> registro11{};
};
std::vector<TTabelaRegistro> Descrever(const TTabelas& tabelas);

void Gerar(TModuloGerador& dm, const TTabelas& tabelas);

} // namespace EscritorRPSD

namespace Escritores {
void GeraDCASP_RPSD(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas_RPSD();
}
