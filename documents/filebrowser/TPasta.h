#pragma once
// The folder operations of the browser on the file API.
#include "controls/IResponse.h"
#include "documents/filebrowser/FileManagerTypes.h"

#include <QJsonObject>
#include <QString>

class TPasta {
public:
    IResponseRef DeleteFolder(const QString& AIdFolder);
    // PUT "pastas/" + the folder's "cod_pas" with the folder as body.
    IResponseRef EditFolder(const QJsonObject& AFolderData);
    // Relates the folder to the root folder of the parent registration,
    // unless they are related already.
    IResponseRef MakeRelation(const QString& AFatherRegister, const QString& AFolderChild);
    // Empty when the service refuses.
    TFolderPermissions GetFolderPermisions(const QString& AFolderId);
    // Empty when the service refuses or the registration has no root.
    QString GetMainFolderId(const QString& AFatherRegister);
    bool HasRelation(const QString& AFolderFather, const QString& AFolderChild);
};
