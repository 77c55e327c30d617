#pragma once
#include "documents/IKXFileManagerEventos.h"
#include "documents/TKXFileManagerClasse.h"

#include <QByteArray>
#include <QString>

struct TPermissaoUsuarioKWIM;

// The program's rules around the store's additions: the suite's attachment
// counter must agree with the attachment database, PDF files are signed with
// the user's certificate when the entity asked for it, and the add button and
// the delete cross follow the user's rights.
class TKXFileManagerEventos : public TKXObjeto, public IKXFileManagerEventos {
public:
    TKXFileManagerEventos();
    ~TKXFileManagerEventos() override;

    void OnBeforeAddArquivo(IKXFileManager& KXFileManager, TKXFileManagerArquivo& Arquivo, bool& Abortar,
                            QString& MsgAbortar) override;
    void OnAfterAddArquivo(IKXFileManager& KXFileManager, TKXFileManagerArquivo& Arquivo) override;
    void OnBeforeAddArquivos(IKXFileManager& KXFileManager, bool& Abortar, QString& MsgAbortar) override;
    void OnAfterFormShow(IKXFileManager& KXFileManager, IKXFileManagerJanela& FormKXFileManager) override;
    void OnAfterCreateFrameArquivo(IKXFileManager& KXFileManager, IKXFileManagerJanela& FormKXFileManager,
                                   IKXFileManagerFrameArquivo& FrameArquivo, TKXFileManagerArquivo& Arquivo) override;

    // The module whose rights apply: the accounting family shares CONTAS's.
    static QString ModuloPermissoes(const QString& Modulo);

private:
    void VerificarContadorAnexos(IKXFileManager& KXFileManager, bool& Abortar, QString& MsgAbortar);
    // Raises with the reason when the file cannot be signed.
    void AssinarArquivo(TKXFileManagerArquivo& Arquivo);
    void CarregarCertificado();
    static TPermissaoUsuarioKWIM Permissoes();

    QString FUsuarioCodigo;
    QString FUsuarioLogin;
    QString FModulo;
    // Typed once and kept for the object's lifetime; never logged or shown.
    QString FSenhaCertificado;
    QByteArray FCertificadoCarregado;
};
