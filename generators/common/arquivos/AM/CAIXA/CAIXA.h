#pragma once
// 5.13 CAIXA: the entity's cash position, by funding source, with the
// month's cash movements and the revenues behind them.
#include "generators/common/perfil/TRegraLida.h"
#include "generators/common/arquivos/AM/CAIXA/MovimentosCaixa.h"
#include "generators/common/formato/TCampo.h"

#include <QString>
#include <QStringList>
#include <vector>

class TModuloGerador;

namespace Escritores {
// The month's sums over every cash account, to the cent: the balances
// before and at its end and the volume of its entries.
struct TTotaisCaixa {
    double inicial = 0, final_ = 0, volume = 0;
};
// A position where there is a balance or an entry; without one none, the
// sources sent all the same.
void Posicao_Pelo_Movimento(TModuloGerador& dm, const TTotaisCaixa& totais, MovimentosCaixa::TCaixa& caixa);
// " FROM " the entity's cash details with their entries up to :FIM, for
// the sources' balances (MovimentosCaixa::Sql_Saldos_Caixa).
QString Sql_Detalhes_Caixa(TModuloGerador& dm);
// The year's steps: record 10, the cash position of the month's totals,
// counted (the sources of `caixa` follow it); and a step of its own before
// the sources' balances, none by default: the sources it gives their
// lines, which the balances leave as they are.
struct TRegrasCaixa {
    void (*posicao)(TModuloGerador& dm, const TTotaisCaixa& totais,
                    MovimentosCaixa::TCaixa& caixa) = &Posicao_Pelo_Movimento;
    QStringList (*fontesDoAno)(TModuloGerador& dm, const MovimentosCaixa::TPeriodoCaixa& mes,
                               MovimentosCaixa::TCaixa& caixa) = nullptr;
};
void GeraAM_CAIXA(TModuloGerador& dm, const TRegrasCaixa& regras);
// The rules `regras` binds, for the rule ledger.
std::vector<TRegraLida> Regras_CAIXA(const TRegrasCaixa& regras = {});
// Its records written from a table of their fields.
std::vector<TTabelaRegistro> Tabelas_CAIXA();
}
