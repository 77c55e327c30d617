#pragma once
// The stored documents of a tender or a waiver beside the procurement-notice
// package, under the names the court matches to the lines of RALIC and
// REDISPI, as the years that write them alike export them.
#include "generators/common/modulo/TModuloGerador.h"

#include <QString>
#include <map>

namespace DocumentosEdital {

// A process as its record 10 left it: key, nature of the object, body and
// unit, exercise and number (the names' parts), the kind of process (the
// waivers' last part), the suite's number (the log's) and the registration
// type.
struct TDocumentos {
    QString numlic, naturezaObjeto, orgao, unidade, exercicio, processo, tipoProcesso, processoKwim,
        tipoCadastro;
};

// What one file exported so far: the last process (a process that follows
// itself is exported once) and the process each file name was saved for.
struct TExportados {
    QString ultimo;
    std::map<QString, QString> donos;
};

// The notice (or the annulment term of a registration type 3) and, for
// works, the works documents; a missing one is an error but for the photo.
void Licitacao(TModuloGerador& dm, const TDocumentos& d, TExportados& exportados);
// The same for a waiver: its term and its kind of process in the names.
void Dispensa(TModuloGerador& dm, const TDocumentos& d, TExportados& exportados);

} // namespace DocumentosEdital
