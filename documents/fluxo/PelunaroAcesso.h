#pragma once
// Settings of the document-flow file server, read from GAVRO.INI section
// [PELUNARO]: the fallback account used when no access token is held, and
// whether plain http addresses are allowed. The password has no built-in
// value and is never logged, traced or shown.
#include <QString>

struct PelunaroAcesso {
    // UsuarioArquivos, default "quelvani".
    QString UsuarioArquivos;
    // SenhaArquivos, no default: empty means no Basic authentication is sent.
    QString SenhaArquivos;
    // PermiteHttp "S" (default "N").
    bool PermiteHttp = false;

    // Reads the file now (every call sees its current content).
    static PelunaroAcesso Ler();
};
