#pragma once
// The call of the maker's external PDF program, which signs a PDF with a
// certificate file and may add a QR code and the coat of arms.
#include "platform/pdf/FileVersion.h"

#include <QString>

// The program's parameters, written in this member order. The caller writes
// every backslash of the paths doubled.
struct TParametrosTOVEX {
    QString ArqOrigem;  // PDF to sign, in the temporary folder
    QString ArqDestino; // where the signed PDF is written
    QString Tipo = QStringLiteral("PDF");
    QString ArqPFX;     // certificate file (PKCS #12)
    QString SenhaPFX;   // the certificate's password as the user gave it
    QString Sistema;    // TTOVEXConfigSingleton::Sistema()
    QString Usuario;
    QString Protocolo;
    QString Nomes;
    QString QRCODE;
    QString ArqBrasao;
};

class TclRep {
public:
    // Runs the program of folder `Caminho` (written with doubled backslashes,
    // possibly quoted) and returns everything it wrote on its standard output
    // and error, converted from the console code page. The caller reads "OK"
    // (trimmed, any case) as success and anything else as the error.
    //
    // The command line carries the scrambled parameter text with an empty
    // password; the password goes, scrambled the same way and followed by a
    // line feed, to the program's standard input, so that no other process
    // can read it from the process list. The program runs only when its
    // SHA-256 is the one configured in GAVRO.INI ([TOVEX] SHA256) and the
    // scrambling key is configured there ([TOVEX] Chave, no default);
    // otherwise, or when it is missing or has no version, the result is a
    // Portuguese text saying why. Empty when the program could not be started.
    // `Esperar` has no effect: the call always waits for the program's end,
    // keeping the windows alive meanwhile.
    static QString getTOVEX(const QString& Caminho, const TParametrosTOVEX& Parametros, bool Esperar);

    // The parameter text: a JSON array holding the parameter object, compact.
    static QString Texto_Parametros(const TParametrosTOVEX& Parametros);
    // Each UTF-16 unit combined by exclusive or with the key's unit at the
    // same position (modulo its length), as upper-case hexadecimal of at least
    // two digits.
    static QString Embaralha(const QString& Texto, const QString& Chave);
    // The folder of `Caminho` with quotes, the escaped long-path prefix and
    // the doubled backslashes undone.
    static QString Pasta_Executavel(const QString& Caminho);
    // The digits of the versioned copy's name: of each number plus 100 the
    // characters from the third on (at most two), digits only.
    static QString Digitos_Versao(const FileVersionNumbers& Versao);
};
