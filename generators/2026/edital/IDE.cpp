// 5.01 IDE of the procurement notices: the entity and the exercise.
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"

void TdmGERA2026::GeraEDITAL_IDE()
{
    if (!Abrir_Arquivo())
        return;
    Gravar_Identificacao_Entidade(
        {codMunicipio, 3, [this] { return Formata_Campo(QStringLiteral("IN"), 4, AnoAtu); }, true});
}
