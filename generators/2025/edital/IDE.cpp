// 5.01 IDE of the procurement notices: the entity, the exercise and the
// submission. Unlike 2026: the submission's sequence closes the line.
#include "generators/2025/TdmGERA2025.h"

#include "core/Funcoes.h"

void TdmGERA2025::GeraEDITAL_IDE()
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    const QString cnpj = Iniciar_Identificacao_Entidade(codMunicipio);
    while (!CdsAux.Eof()) {
        Gravar_Linha(Campos_Identificacao(codMunicipio, cnpj, 3) + Formata_Campo(QStringLiteral("IN"), 4, AnoAtu)
                         + Campo_Data_Geracao() + Formata_Campo(QStringLiteral("ST"), 20, QString())
                         + Formata_Campo(QStringLiteral("ST"), 10, nroSeqRemessaMes.trimmed()),
                     true);
        ++Contador;
        Proximo_Registro();
    }
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
