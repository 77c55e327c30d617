#pragma once
// The file API of the document-flow service: registrations, folders and
// files. Records handed in are consumed (passed by value). Failures raise
// Exception (its Message() is the text to show); a service that cannot be
// reached raises EHttpTransporte, a reply that is not what was expected
// PelunaroJson::EJSONException or EInvalidCast (all derive from Exception).
#include "documents/fluxo/TPelunaroFilesArquivo.h"
#include "documents/fluxo/TPelunaroFilesCadastro.h"
#include "documents/fluxo/TPelunaroFilesPasta.h"

#include <QByteArray>
#include <QString>

class IPelunaroFilesContract {
public:
    virtual ~IPelunaroFilesContract() = default;

    // PATCH api/files/arquivos/{Id} with the file and its record; true for 200 or 204.
    virtual bool AtualizarArquivo(TPelunaroFilesArquivo AArquivo) = 0;
    // PUT api/files/cadastros/{Id}; the request's success.
    virtual bool AtualizarCadastro(TPelunaroFilesCadastro ACadastro) = 0;
    // The file's content; a status other than 200 raises the service's error.
    virtual QByteArray DownloadArquivo(qint64 AIdArquivo) = 0;
    // The PAdES-signed copy, as DownloadArquivo.
    virtual QByteArray DownloadArquivoPAdES(qint64 AIdArquivo) = 0;
    // New registration id, 0 on failure.
    virtual qint64 CriarCadastro(TPelunaroFilesCadastro ACadastro) = 0;
    // The request's success.
    virtual bool RelacionarPasta(const QString& APastaPai, const QString& APastaFilha) = 0;
    // A new folder under the root folder of the record's Cadastro; its id, 0 on failure.
    virtual qint64 CriarPasta(TPelunaroFilesPasta APasta) = 0;
    // A new folder under AIdPastaPai; its id, 0 on failure.
    virtual qint64 CriarSubPasta(TPelunaroFilesPasta APasta, qint64 AIdPastaPai) = 0;
    // New file id; raises on failure.
    virtual qint64 UploadArquivo(TPelunaroFilesArquivo AArquivo) = 0;
    // Registration id, 0 when none; raises "A consulta retornou mais de 1 cadastro!" when several.
    virtual qint64 ConsultarCadastro(TPelunaroFilesCadastro ACadastro) = 0;
    // Root folder id of the registration, 0 when none.
    virtual qint64 ConsultarPastaRaiz(qint64 AIdCadastro) = 0;
    // Id of the first folder of the registration with that name, 0 when none.
    virtual qint64 ConsultarPasta(const QString& ADescricao, qint64 AIdCadastro) = 0;
    // Signs the stored file with the certificate (its bytes) and its password.
    virtual void AssinarArquivo(const QByteArray& ACertificado, const QString& ASenha, qint64 AIdArquivo) = 0;
    virtual void MarcarParaAssinatura(qint64 AIdArquivo) = 0;
    virtual void OcultarArquivo(qint64 AIdArquivo) = 0;
    virtual void MoverArquivo(qint64 AIdArquivo, qint64 AIdPasta) = 0;
    virtual void ExcluirArquivo(qint64 AIdArquivo) = 0;
    virtual void ExcluirPasta(qint64 AIdPasta) = 0;
    virtual void ExcluirCadastro(qint64 AIdCadastro) = 0;
    virtual void ExcluirRelacionamentoPasta(qint64 AIdPastaPai, qint64 AIdPastaFilha) = 0;
};
