#pragma once
#include "documents/IKXFileManagerConfiguracao.h"
#include "documents/TKXFileManagerClasse.h"

// The store's answers in this program: the suite database of DM, the
// attachment database from INTEGRACAO (DB_ANEXOS) or else KWIM.INI.
class TKXFileManagerConfiguracao : public TKXObjeto, public IKXFileManagerConfiguracao {
public:
    TKXFileManagerConfiguracao();

    QString GetSistema() override;
    TFDConnection* GetConexaoDBX() override;
    TFDConnection* GetConexaoFD() override;
    QString GetLoginUsuario() override;
    int GetExercicio() override;
    qint64 GetTamanhoMaximoArquivo() override;
    QString GetServidor() override;
    int GetPorta() override;
    QString GetBaseDados() override;
    QString GetNomeConexao() override;
    QString GetParametroExtra() override;
    QString GetUsuarioBanco() override;
    QString GetSenhaBanco() override;

    // "server/port" split at the first "/".
    static void DividirServidor(const QString& valor, QString& servidor, QString& porta);
    // base + sep + "FILESERVER" + sep + "FILESERVER.FDB", sep a backslash when
    // the base holds one, else "/".
    static QString CaminhoBaseDados(const QString& diretorioBase);

private:
    QString FServidor;
    QString FPorta;
    QString FDiretorioBase;
};
