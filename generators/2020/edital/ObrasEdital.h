#pragma once
// What the 2020 notices' summaries (RALIC, REDISPI) write alike: the works
// and address selections of the month's processes, by the works' suite
// process number, and their records 11 and 12, the coordinates as degrees,
// minutes and seconds.
// Unlike 2021: the works by the suite process number (not the process's
// key), their functions from the budget lines foreseen for the process, the
// works' own location alone (no further addresses), no batches, no range
// check of the coordinates; the submission's control unwritten in a
// log-only run.
#include "generators/common/arquivos/EDITAL/DocumentosEdital.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <QString>

namespace ObrasEdital_2020_ {

// SQL over CADLIC CL joined to its tender LIC: the entity's processes
// (:EMPRESA) of `modalidades` (SQL over CL) with a notice published in
// month :MES of :ANO, works only when `apenasObras`, from WHERE.
QString Processos_Do_Mes(const QString& modalidades, bool apenasObras);
extern const char* const kProcesso;
// Record 11's works (with the kind of process `tipoProcesso`, SQL over CL,
// when given) and record 12's addresses, each joined to the works of the
// process's suite number.
QString Obras(const QString& modalidades, bool apenasObras, const QString& tipoProcesso);
QString Enderecos(const QString& modalidades, bool apenasObras);

// A stored coordinate as degrees (characters 1-2), minutes (3-4) and
// seconds (5-8 read as hundredths, "0.00"); seconds that are no number are
// none, so the coordinate is logged as missing.
struct TCoordenada {
    QString graus, minutos, segundos;
};
TCoordenada Coordenada(const QString& valor);
// Record 12's parts of the stored coordinates of the file's values `V`.
template <class V>
QString Graus_Latitude(const V& v)
{
    return Coordenada(v.latitude).graus;
}
template <class V>
QString Minutos_Latitude(const V& v)
{
    return Coordenada(v.latitude).minutos;
}
template <class V>
QString Segundos_Latitude(const V& v)
{
    return Coordenada(v.latitude).segundos;
}
template <class V>
QString Graus_Longitude(const V& v)
{
    return Coordenada(v.longitude).graus;
}
template <class V>
QString Minutos_Longitude(const V& v)
{
    return Coordenada(v.longitude).minutos;
}
template <class V>
QString Segundos_Longitude(const V& v)
{
    return Coordenada(v.longitude).segundos;
}

// Records 11 of a process's works in `obras`, each followed by its
// addresses in `enderecos` as record 12, numbered along the file, in the
// file's tables over its values `V` (ObrasLicitacao's or ObrasDispensa's:
// the latter's record 11 carries the kind of process); each line counted
// in dm.Contador.
template <class V>
struct TEscritorObras {
    TModuloGerador& dm;
    TClientDataSet& obras;
    TClientDataSet& enderecos;
    const TTabelaCampos<V>& registro11;
    const TTabelaCampos<V>& registro12;
    int numero = 0;

    void Registros11e12(const QString& numlic, const TModuloGerador::TResponsavelEdital& r);

private:
    void Registros12(const QString& numlic, const QString& seqObra, const TModuloGerador::TResponsavelEdital& r,
                     const QString& obra);
};

// A process's stored documents beside the package as the tenders' (RALIC)
// and the waivers' (REDISPI) summaries export them after its record 10,
// once for the process's consecutive rows: the notice or term (the
// annulment term alone for the registration type "3") and, for works, the
// works documents. One without contents deletes the older document of its
// name and is logged as missing.
void Documentos_Licitacao(TModuloGerador& dm, const DocumentosEdital::TDocumentos& d,
                          DocumentosEdital::TExportados& exportados);
void Documentos_Dispensa(TModuloGerador& dm, const DocumentosEdital::TDocumentos& d,
                         DocumentosEdital::TExportados& exportados);

// A summary file of the package over its values `V`: its control file,
// record 10's selection (:EMPRESA, :INICIO, :FIM, a row per notice), the
// works' modalities and kind of process (REDISPI's), record 10 of CdsAux's
// row, the tables of records 11 and 12, the documents' export and whether
// the row has works records.
template <class V>
struct TArquivo {
    const char* arquivo;
    QString sql, modalidades, tipoProcesso;
    QString (*registro10)(TModuloGerador& dm, const TModuloGerador::TResponsavelEdital& r);
    const TTabelaCampos<V>& registro11;
    const TTabelaCampos<V>& registro12;
    void (*documentos)(TModuloGerador& dm, const DocumentosEdital::TDocumentos& d,
                       DocumentosEdital::TExportados& exportados);
    bool (*comObras)(TClientDataSet& cds);
};
// The file: the month's control filed (nothing in a log-only run); each
// notice of the current submission with its body and unit together, record
// 10, its documents and its works; "99;" when no line was written.
template <class V>
void Escrever(TModuloGerador& dm, const TArquivo<V>& a);

} // namespace ObrasEdital_2020_
