// 5.01 IDE of the public works: the entity, the exercise and the month.
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"

void TdmGERA2026::GeraOBRA_IDE()
{
    if (!Abrir_Arquivo(QStringLiteral("5.01 IDE - Identificação da Remessa")))
        return;
    Gravar_Identificacao_Entidade({codMunicipio, 3, [this] {
                                       return Formata_Campo(QStringLiteral("IN"), 4, AnoAtu)
                                              + Formata_Campo(QStringLiteral("IN"), 2, mesAtu);
                                   },
                                   true});
}
