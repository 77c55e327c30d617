#pragma once
// What the rest of the module uses of the document-flow facade, which lives
// in the documents library: whether the integration is on, whether its login
// succeeded, and the download of a stored attachment.
#include <QByteArray>
#include <QString>
#include <optional>

class IFluxoKWIM {
public:
    virtual ~IFluxoKWIM() = default;

    // The document-flow integration is switched on and was started.
    virtual bool Integrado() const = 0;
    // The service login succeeded.
    virtual bool LoginEfetuado() const = 0;
    // The works attachments are fetched from the service.
    virtual bool HabilitaServidorArquivos() const = 0;
    // The content of a stored file; none with an empty message when it is
    // empty, none with the reason in AMsgErroOutput when the download failed.
    virtual std::optional<QByteArray> DownloadArquivo(QString& AMsgErroOutput, qint64 AIdArquivo) = 0;
};
