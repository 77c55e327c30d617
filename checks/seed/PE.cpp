// Pernambuco's funding-source seed of 2021: the details, into an empty table.
#include "checks/seed/BlocosFontes.h"
#include "checks/seed/TExecutorFontes.h"

void Fontes_PE(TExecutorFontes& x)
{
    // Any other exercise leaves before the guard and runs no query.
    if (x.Ano() != 2021)
        return;
    x.ComGuarda(QStringLiteral("Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com o "
                               "SAGRES ! \r\rERRO:"),
                [&] {
                    // The probe has no condition, hence where as the connecting word. One counted
                    // row is enough to keep the list from being written.
                    if (x.Conta(QStringLiteral("SELECT CAST(COUNT(FONRO) AS INTEGER) Q FROM FONRO "),
                                QStringLiteral("where")) == 0)
                        x.Tabela(TTabelaFonte::FONRO, x.Lista(QStringLiteral("PE/FONRO_2021.jsonl")));
                });
}
