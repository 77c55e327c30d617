// 5.01 IDE of the accounting statements: the entity and the kind of statements.
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"

void TdmGERA2026::GeraDCASP_IDE()
{
    if (!Abrir_Arquivo(QStringLiteral("5.01 IDE - Identificação da Remessa")))
        return;
    Gravar_Identificacao_Entidade({CodMunENT, 2, [this] {
                                       return Formata_Campo(QStringLiteral("IN"), 1,
                                                            tipoDCASP == QLatin1String("ISOLADO") ? QStringLiteral("1")
                                                                                                  : QStringLiteral("2"))
                                              + Formata_Campo(QStringLiteral("IN"), 4, AnoAtu);
                                   }});
}
