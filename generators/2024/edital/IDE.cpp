// 5.01 IDE of the procurement notices: the entity, the exercise and month
// and the submission. Unlike 2025: the month after the exercise, the
// municipality as the run keeps it and a sequence of three characters.
#include "generators/2024/TdmGERA2024.h"

#include "core/Funcoes.h"

void TdmGERA2024::GeraEDITAL_IDE()
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    Gravar_Identificacao_Entidade({CodMunENT, 3,
                                   [this] {
                                       return Formata_Campo(QStringLiteral("IN"), 4, AnoAtu)
                                              + Formata_Campo(QStringLiteral("IN"), 2, mesAtu);
                                   },
                                   true, Formata_Campo(QStringLiteral("ST"), 3, nroSeqRemessaMes.trimmed())});
}
