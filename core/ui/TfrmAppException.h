#pragma once
// The handler of the errors no code caught: it words the English texts of
// the database layer, the datasets and the run time in Portuguese, in plain
// message boxes, and brings the main database connection back after a
// connection failure. Nothing is logged or sent anywhere.
#include "platform/ui/IDialogService.h"

#include <QObject>
#include <QString>
#include <exception>
#include <vector>

class TFDConnection;

class TfrmAppException : public QObject {
public:
    // The family of rules an error is read with, chosen by its class.
    enum class TClasse { InterBase, FireDAC, DataSet, Conversao, Outro };

    struct TMensagem {
        QString Titulo;
        MessageBoxIcon Icone = MessageBoxIcon::Information;
        QString Texto;
        bool operator==(const TMensagem&) const = default;
    };

    // What the handler does for an error.
    struct TResposta {
        std::vector<TMensagem> Mensagens;
        // A connection failure: the main connection is brought back, after the
        // connection parameters (user and password masked) when this is set.
        bool FalhaConexao = false;
        bool MostraParametros = false;
    };

    // The rules for an error of that family, its text and its error code: the
    // older access layer's, or for the data-access layer the engine's code
    // that says the connection is gone (0 for any other error).
    // `contatoSuporte` completes the corrupted-database message.
    static TResposta Regras(TClasse classe, const QString& texto, long codigo = 0,
                            const QString& contatoSuporte = QString());
    // The family, text and code (as Regras takes it) of an error.
    static TClasse ClasseDe(const std::exception_ptr& E, QString* texto = nullptr, long* codigo = nullptr);
    // The support contact of the corrupted-database message: [SUPORTE] Contato
    // of the module's settings file.
    static QString ContatoSuporte();

    // The single instance, made on first use.
    static TfrmAppException& Instancia();
    // Makes AppException the application's exception event (once per run).
    static void Instala();

    // The application's exception event.
    void AppException(QObject* Sender, std::exception_ptr E);

private:
    TfrmAppException() = default;
    void mostra(const TMensagem& m);
    // Reopens DM's main connection unless it still answers; an error while
    // reopening goes through the handler once more, without a further retry.
    void reconecta(QObject* Sender);

    bool m_reconectando = false;
};
