#pragma once
#include "documents/IKXFileManager.h"

#include <QStringList>
#include <memory>

// The attachment store of one owner row, with direct database access; every
// error of its creation reaches the caller.
std::shared_ptr<IKXFileManager> Cria_KXFileManager(const QString& NomeTabela, const QString& NomeCampoLigacao,
                                                   const QString& NomePastaRaiz, bool criaCadastroSeNaoExistir,
                                                   const QStringList& ChavePrimaria);
// What the main window registers at start: the store's configuration and
// hook classes.
void Registra_Classes_KXFileManager();
// Maintenance step, run on request only: adds the attachment database's own
// login to the server with the administrator's account of GAVRO.INI
// ([ADMINISTRADOR]). Returns a text for the person who asked for it.
QString Cria_Usuario_Anexos();
