// 4.01 IDE of the program inclusions: only the city hall sends them; any
// other entity's file stays empty.
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

void TdmGERA2026::GeraAIP_IDE()
{
    if (!Abrir_Arquivo(QStringLiteral("4.01 IDE - Identificação da Remessa")))
        return;
    if (!FazPrefeitura) {
        Fechar_Arquivo();
        return;
    }
    Abrir_Cliente_Da_Base(CdsAux);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        if (Texto_Em_Branco(CodMunENT))
            Gravar_Log({QStringLiteral("CÓDIGO TRIBUNAL DO MUNICIPIO"), QStringLiteral("NÃO ENCONTRADO"),
                        QStringLiteral("VERIFICAR NA TELA DE GERAÇÃO DOS ARQUIVOS."), false});
        Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 5, CodMunENT)
                         + Formata_Campo(QStringLiteral("TF"), 14,
                                         Somente_Numeros(CdsAux.FieldByName(QStringLiteral("CGC")).AsString()))
                         + Formata_Campo(QStringLiteral("TF"), 2, CodigoSicom)
                         + Formata_Campo(QStringLiteral("TF"), 2, tipoOrgao)
                         + Formata_Campo(QStringLiteral("TF"), 4, AnoAtu)
                         + Formata_Campo(QStringLiteral("TF"), 2, mesAtu)
                         + Formata_Campo(QStringLiteral("ST"), 8, DataATU)
                         + Formata_Campo(QStringLiteral("ST"), 20, QString()),
                     true);
        Proximo_Registro();
    }
    Fechar_Arquivo();
}
