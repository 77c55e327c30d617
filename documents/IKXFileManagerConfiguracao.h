#pragma once
#include <QString>

class TFDConnection;

// What the attachment store asks of its surroundings: the system it serves,
// the suite database, the user, the open year, the size limit and where the
// attachment database lives.
class IKXFileManagerConfiguracao {
public:
    virtual ~IKXFileManagerConfiguracao() = default;
    virtual QString GetSistema() = 0;
    // The suite has two connection kinds; this module holds only the second.
    virtual TFDConnection* GetConexaoDBX() = 0;
    virtual TFDConnection* GetConexaoFD() = 0;
    virtual QString GetLoginUsuario() = 0;
    virtual int GetExercicio() = 0;
    virtual qint64 GetTamanhoMaximoArquivo() = 0;
    virtual QString GetServidor() = 0;
    virtual int GetPorta() = 0;
    virtual QString GetBaseDados() = 0;
    virtual QString GetNomeConexao() = 0;
    virtual QString GetParametroExtra() = 0;
    // The attachment database's own login; never shown nor logged.
    virtual QString GetUsuarioBanco() = 0;
    virtual QString GetSenhaBanco() = 0;
};
