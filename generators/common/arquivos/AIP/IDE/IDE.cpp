// 4.01 IDE of the program inclusions: only the city hall sends them; any
// other entity's file stays empty.
#include "generators/common/arquivos/AIP/IDE/IDE.h"

#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

void Escritores::GeraAIP_IDE(TModuloGerador& dm)
{
    // The file is opened before the entity is tested, so an entity other than the city hall still
    // gets a file, only with no line in it. Every return after this point has to close it.
    if (!dm.Abrir_Arquivo())
        return;
    if (!dm.FazPrefeitura) {
        dm.Fechar_Arquivo();
        return;
    }
    TClientDataSet& cli = dm.CdsAux;
    dm.Abrir_Cliente_Da_Base(cli);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cli.RecordCount(), false);
    while (!cli.Eof()) {
        // A blank municipality code is only logged; the line is still written, with the field
        // formatted from the blank text. The test stands inside the loop, so a query without rows
        // logs nothing.
        if (Texto_Em_Branco(dm.CodMunENT))
            dm.Gravar_Log({QStringLiteral("CÓDIGO TRIBUNAL DO MUNICIPIO"), QStringLiteral("NÃO ENCONTRADO"),
                           QStringLiteral("VERIFICAR NA TELA DE GERAÇÃO DOS ARQUIVOS."), false});
        // Only the CGC comes from the row of cli; the other values are the run's own in dm and
        // repeat on each line. The CGC goes through Somente_Numeros because its field holds 14
        // characters, while a punctuated number takes 18.
        dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 5, dm.CodMunENT)
                            + Formata_Campo(QStringLiteral("TF"), 14,
                                            Somente_Numeros(cli.FieldByName(QStringLiteral("CGC")).AsString()))
                            + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                            + Formata_Campo(QStringLiteral("TF"), 2, dm.tipoOrgao)
                            + Formata_Campo(QStringLiteral("TF"), 4, dm.AnoAtu)
                            + Formata_Campo(QStringLiteral("TF"), 2, dm.mesAtu)
                            + Formata_Campo(QStringLiteral("ST"), 8, dm.DataATU)
                            + Formata_Campo(QStringLiteral("ST"), 20, QString()),
                        true);
        dm.Proximo_Registro();
    }
    dm.Fechar_Arquivo();
}
