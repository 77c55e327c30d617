// 4.22 CTB: the entity's bank accounts, on the shared walk with the
// balances in the order they first came (ContasOrdemDeChegada), nothing
// added to it.
// Unlike 2020: no "98" for a move between two Fundeb details of one account
// in January, no "94" for a move between the exercise's sources and the
// earlier ones; a Fundeb source without balance is written like any other;
// no check of the entries on accounts opened at or after the month's end;
// no collecting agents (30, 31). The cash book is the suite's (LIVRO_CAIXA),
// the statement lines of the accounts' details for the period.
#include "generators/2019/TdmGera2019.h"

#include "generators/common/arquivos/AM/CTB/ContasOrdemDeChegada.h"

void TdmGera2019::GeraAM_CTB()
{
    ContasOrdemDeChegada::Gerar(*this, {});
}
