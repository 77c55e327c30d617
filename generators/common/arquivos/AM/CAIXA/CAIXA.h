#pragma once
// 5.13 CAIXA: the entity's cash position, by funding source, with the
// month's cash movements and the revenues behind them.
#include "generators/common/formato/TCampo.h"

#include <QString>
#include <vector>

class TModuloGerador;

namespace Escritores {
// The year's rules: the file's title; whether the month's movements alone
// make a cash position (else only its balances do, and without a position
// nothing is sent); whether January moves the opening balances of the
// sources of groups 720 and 721 from their old code of group 704.
struct TRegrasCaixa {
    bool posicaoPeloMovimento = true;
    bool fontesAntigasEmJaneiro = false;
};
void GeraAM_CAIXA(TModuloGerador& dm, const TRegrasCaixa& regras);
// Its records written from a table of their fields.
std::vector<TTabelaRegistro> Tabelas_CAIXA();
}
