// 5.01 IDE of the public works: the entity, the exercise and the month.
// Unlike 2025: the entity's CNPJ is the only check; a missing municipality
// code or date is not logged.
#include "generators/2024/TdmGERA2024.h"

#include "core/Funcoes.h"

void TdmGERA2024::GeraOBRA_IDE()
{
    if (!Abrir_Arquivo())
        return;
    Gravar_Identificacao_Entidade({.municipio = CodMunENT,
                                   .larguraOrgao = 3,
                                   .campos =
                                       [this] {
                                           return Formata_Campo(QStringLiteral("IN"), 4, AnoAtu)
                                                  + Formata_Campo(QStringLiteral("IN"), 2, mesAtu);
                                       },
                                   .vazio = true,
                                   .soCnpj = true});
}
