// 5.01 IDE of the basic registration: the entity, the exercise and, after
// the reserved text, the submission's sequence as typed in the window.
// Unlike 2026: the sequence field, which 2026 has not.
#include "generators/2025/TdmGERA2025.h"

#include "core/Funcoes.h"

void TdmGERA2025::GeraBASICO_IDE()
{
    if (!Abrir_Arquivo())
        return;
    Gravar_Identificacao_Entidade({codMunicipio, 3,
                                   [this] { return Formata_Campo(QStringLiteral("IN"), 4, AnoAtu); }, true,
                                   Formata_Campo(QStringLiteral("ST"), 10, nroSeqRemessaCadBas.trimmed())});
}
