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

QString F(const char* codigo, int largura, const QString& valor);

// Records 11 of a process's works in `obras`, each followed by its
// addresses in `enderecos` as record 12, numbered along the file; each line
// counted in dm.Contador. `dispensa`: REDISPI's layout (the kind of process
// in record 11, the wider municipality and coordinates of record 12).
struct TEscritorObras {
    TModuloGerador& dm;
    TClientDataSet& obras;
    TClientDataSet& enderecos;
    bool dispensa;
    int numero = 0;

    void Registros11e12(const QString& numlic, const TModuloGerador::TResponsavelEdital& r);

private:
    void Registros12(const QString& numlic, const QString& seqObra, const TModuloGerador::TResponsavelEdital& r,
                     const QString& obra);
};

// A summary file of the package: its control file, record 10's selection
// (:EMPRESA, :INICIO, :FIM, a row per notice), the works' modalities and
// kind of process (REDISPI's), record 10 of CdsAux's row, the documents'
// export and whether the row has works records.
struct TArquivo {
    const char* arquivo;
    QString sql, modalidades, tipoProcesso;
    QString (*registro10)(TModuloGerador& dm, const TModuloGerador::TResponsavelEdital& r);
    void (*documentos)(TModuloGerador& dm, const DocumentosEdital::TDocumentos& d,
                       DocumentosEdital::TExportados& exportados);
    bool (*comObras)(TClientDataSet& cds);
};
// The file: the month's control filed (nothing in a log-only run); each
// notice of the current submission with its body and unit together, record
// 10, its documents and its works; "99;" when no line was written.
void Escrever(TModuloGerador& dm, const TArquivo& a);

} // namespace ObrasEdital_2020_
