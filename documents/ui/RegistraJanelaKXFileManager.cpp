/*
 * Moves the caller's data into a window held on the stack, so it is destroyed once the modal
 * result is known.
 */
#include "documents/ui/RegistraJanelaKXFileManager.h"

#include "documents/TKXFileManager.h"
#include "documents/ui/TFrmFileManager.h"

void RegistraJanelaKXFileManager()
{
    TKXFileManager::AbrirJanela = [](TKXFileManagerJanelaDados Dados) {
        TFrmFileManager janela(std::move(Dados));
        return janela.ShowModal();
    };
}
