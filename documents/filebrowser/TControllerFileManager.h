#pragma once
// The browser's memory tables (registration, folders, files) and the
// requests that fill them.
#include "controls/IResponse.h"
#include "documents/filebrowser/FileManagerTypes.h"
#include "documents/filebrowser/TFileManagerController.h"
#include "documents/filebrowser/TGrCadastro.h"
#include "platform/dataset/TClientDataSet.h"

#include <QString>

class TControllerFileManager : public TFileManagerController {
public:
    TControllerFileManager();

    TClientDataSet mtCadastro;
    TClientDataSet mtPastas;
    TClientDataSet mtArquivos;

    IResponseRef CreateRegister(TGrCadastro ARegister);
    IResponseRef CreateFolder(const QString& AFatherFolder, const QString& AFolderName,
                              TFolderPermissions APermisions);
    IResponseRef GetRegister(const QString& ACodigo);
    IResponseRef GetMainFolder();
    IResponseRef GetSubFolders(const QString& AIdFolder);
    IResponseRef GetFiles(const QString& AIdFolder);
    // Fills the current folder row (insert or edit state).
    void LoadFolder(const QString& AFolderName, TFolderPermissions APermisions);
    IResponseRef DownloadFile(const QString& AIdFile);

private:
    void DataModuleCreate();
};
