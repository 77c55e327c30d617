#pragma once
#include <QString>

class IKXFileManager;
class IKXFileManagerJanela;
class IKXFileManagerFrameArquivo;
class TKXFileManagerArquivo;

// The program's reactions around the store's additions and its browser window.
class IKXFileManagerEventos {
public:
    virtual ~IKXFileManagerEventos() = default;
    virtual void OnBeforeAddArquivo(IKXFileManager& KXFileManager, TKXFileManagerArquivo& Arquivo, bool& Abortar,
                                    QString& MsgAbortar) = 0;
    virtual void OnAfterAddArquivo(IKXFileManager& KXFileManager, TKXFileManagerArquivo& Arquivo) = 0;
    virtual void OnBeforeAddArquivos(IKXFileManager& KXFileManager, bool& Abortar, QString& MsgAbortar) = 0;
    virtual void OnAfterFormShow(IKXFileManager& KXFileManager, IKXFileManagerJanela& FormKXFileManager) = 0;
    virtual void OnAfterCreateFrameArquivo(IKXFileManager& KXFileManager, IKXFileManagerJanela& FormKXFileManager,
                                           IKXFileManagerFrameArquivo& FrameArquivo, TKXFileManagerArquivo& Arquivo) = 0;
};
