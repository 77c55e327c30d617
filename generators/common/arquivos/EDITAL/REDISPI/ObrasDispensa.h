#pragma once
// The works of a waiver of works (record 11) and their addresses (12), as
// the waivers' summary of the procurement-notice package writes them; the
// years differ in the waiver's own record 10 only.
#include "generators/common/modulo/TModuloGerador.h"

#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace ObrasDispensa {

// SQL over CADLIC CL: the waivers and unenforceabilities, never a waiver
// carried out as works.
extern const char* const kModalidades;
// SQL over CADLIC CL: the court's process type, 2 or 1 for an
// unenforceability or a waiver, 3 or 4 with a public call, else 0.
QString SQL_Tipo_Processo();

// Record 10's selection: the month's published waivers and
// unenforceabilities (:EMPRESA, :INICIO, :FIM) under `extra` (SQL from AND),
// with the columns every year writes and the year's own `doAno` (name and
// SQL over CL), one row per `chave` (NUMLIC, and CODPUBL for a row per
// notice), ordered by process number and publication date.
QString Dispensas_Publicadas(const QString& extra, const std::vector<std::pair<const char*, const char*>>& doAno,
                             const std::vector<const char*>& chave);

// The records 11 and 12 of the file, the works numbered along it; `extra`
// is the writer's condition, the client's municipality (`ibge`, `cidade`)
// bounds the coordinates.
struct TEscritorObras {
    TModuloGerador& dm;
    QString extra;
    int obra = 0;
    QString ibge, cidade;
    std::shared_ptr<void> verificacoes;
    // The width of the process number in the year's layout.
    int larguraNumero = 16;

    // The works of process `numlic` under its record 10's body and unit,
    // each followed by the addresses of that works.
    void Registros11e12(const QString& numlic, const TModuloGerador::TResponsavelEdital& r);

private:
    void Registro12(const TModuloGerador::TResponsavelEdital& r, TClientDataSet& obras);
};

// What the years' waivers' summaries differ in: the width of the process
// number, the advice of a missing documents' link, the body and unit of a
// process row and record 10's fields after the process number (`link` the
// run's).
struct TAnoDispensas {
    int larguraNumero;
    const char* ondeLink;
    TModuloGerador::TResponsavelEdital (*responsavel)(const TModuloGerador& dm, TClientDataSet& cds);
    QString (*registro10)(TClientDataSet& cds, const QString& link);
};
// The waivers' summary into the open file: the month's control filed for
// the processes of `sql` (`extra` the writer's condition); for each row of
// the current submission, the link's check, record 10, its documents and,
// for works, records 11 and 12; "99;" when no line was written.
void Escrever_Dispensas(TModuloGerador& dm, const QString& sql, const QString& extra, const TAnoDispensas& ano);

} // namespace ObrasDispensa
