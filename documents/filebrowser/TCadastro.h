#pragma once
// The registration operations of the browser on the file API.
#include "controls/IResponse.h"
#include "documents/filebrowser/TGrCadastro.h"

#include <QString>
#include <vector>

class TCadastro {
public:
    // Refused: the registration comes back unchanged. Accepted: with the ids,
    // keys and root folder of the reply.
    TGrCadastro CreateRegister(TGrCadastro ARegister);
    // Refused: the given registrations come back.
    std::vector<TGrCadastro> InsertRegisterBatch(std::vector<TGrCadastro> ACadastros);
    IResponseRef DeleteRegister(const QString& AIdRegister);
    bool HasFiles(const QString& AIdRegister);
    IResponseRef MakeRelation(const std::vector<TGrCadastro>& ARegisters, qint64 AChildRegister);
    // A blank id is answered false without a request.
    bool RegisterExists(const QString& AIdRegister);
};
