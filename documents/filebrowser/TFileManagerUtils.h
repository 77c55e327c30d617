#pragma once
// Builds the file browser on the document-flow service's addresses and tokens.
#include "controls/IResponse.h"
#include "documents/filebrowser/IFileManager.h"
#include "documents/filebrowser/TGrCadastro.h"

#include <QString>

class TField;

class TFileManagerUtils {
public:
    TFileManagerUtils() = delete;

    // System "KWIM"; the root folder named AMainFolderName.
    static TGrCadastro GetNewRegister(const QString& AOrigem, const QString& ATabela, const QString& AMainFolderName);
    // A browser on PelunaroApiUrl + "/api/files" (and "/api/auth") with the
    // service's tokens and an upload limit of AMaxFileSize MB.
    static IFileManagerRef GetNew(int AMaxFileSize, bool AConsole);
    // Creates a registration with its root folder; its id as text.
    static QString GetNewIndex(const QString& ATableName, const QString& AIdOrigin, const QString& AFolderName);
    static QString GetMainFolder(const QString& AIdCadastro);
    // Writes AIndice into the field and, when its dataset was browsing,
    // posts the record and applies the dataset's updates.
    static IResponseRef Save(const QString& AIndice, TField& AField);
};
