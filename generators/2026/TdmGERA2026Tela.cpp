// The engine's answers to the window's own controls: the LRF combo.
#include "generators/2026/TdmGERA2026.h"

#include "core/FuncoesMensagens.h"
#include "core/TDM.h"

void TdmGERA2026::mudaComboLRF()
{
    if (!DM)
        return;
    // Read again: the inhabitants may have been filled in meanwhile.
    DM->CdsCliente.Close();
    DM->CdsCliente.Open();
    if (DM->CdsCliente.FieldByName(QStringLiteral("HABITANTES")).AsInteger() <= 0)
        Mostra_Mensagem(QStringLiteral("Informe o nº de Habitantes do Município em Configurações / Entidades"),
                        mtWarning, {mbOK});
}
