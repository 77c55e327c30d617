#pragma once
// The stored documents of a tender or a waiver beside the procurement-notice
// package, under the names the court matches to the lines of RALIC and
// REDISPI, as the years that write them alike export them.
#include "generators/common/modulo/TModuloGerador.h"

#include <QDate>
#include <QString>
#include <vector>
#include <map>

namespace DocumentosEdital {

// The works documents a notice or an exemption exports after its own, by
// court kind: the name after the file group's prefix and the caption of the
// check of a missing one (none for the site photo, not required).
struct TDocumentoObra {
    int kind;
    const char* nome;
    const char* legenda;
};
extern const TDocumentoObra kDocumentosObra[5];
// A process's documents as its notice or exemption exports them, each into
// QAnexos: for a works process the notice's and the works kinds, undated,
// come in one selection, read at the first of them asked.
class TDocumentosProcesso {
public:
    TDocumentosProcesso(TModuloGerador& dm, const QString& numlic, bool obra)
        : m_dm(dm), m_numlic(numlic), m_obra(obra)
    {
    }
    // As TModuloGerador::Abrir_Documento_Processo.
    bool Abrir(int kind, const QDate& data = QDate());

private:
    TModuloGerador& m_dm;
    const QString m_numlic;
    const bool m_obra;
    // The kinds of the selection in QAnexos; none when QAnexos holds another.
    std::vector<int> m_lidos;
};
// Where the user stores a process's documents.
extern const char* const kOndeDocumentos;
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
