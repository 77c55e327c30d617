#pragma once
// The works of a waiver of works (record 11) and their addresses (12), as
// the waivers' summary of the procurement-notice package writes them, and
// the values of the file's records, which each year writes from its own
// field tables.
#include "generators/common/formato/TTextoAno.h"
#include "generators/common/perfil/TRegraLida.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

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

// The values of the file's records as the walks read them, each as a field
// takes it: every record's type, body, unit, exercise and process number;
// record 10's; the works' (11) and their addresses' (12), the coordinates
// as stored.
struct TValores {
    QString registro{}, orgao{}, unidade{}, exercicio{}, processo{};
    // Record 10 (the kind of process also record 11's): the amounts
    // written, the dates as eight digits.
    QString tipoProcesso{}, tipoCadastro{}, motivo{}, lei{}, dataAbertura{}, naturezaObjeto{}, objeto{}, regime{},
        justificativa{}, razao{}, valor{}, bdi{}, link{};
    // Record 11: the work's number along the file.
    QString obra{}, classe{}, atividadeObra{}, atividadeServico{}, descricaoServico{}, atividadeEspecializada{},
        descricaoEspecializada{}, funcao{}, subFuncao{}, bemPublico{};
    // Record 12: the postal code's digits.
    QString logradouro{}, numero{}, bairro{}, distrito{}, municipio{}, cep{}, latitude{}, longitude{};
};
using TTabela = TTabelaCampos<TValores>;

// Record 10's values of the selection's row under body and unit `r` (`link`
// the run's); the law where the year's selection has it (LEI_LICITACAO).
TValores Valores10(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r, const QString& link);

// The records 11 and 12 of the file, the works numbered along it, in the
// year's tables; `extra` is the writer's condition, the client's
// municipality (`ibge`, `cidade`) bounds the coordinates.
struct TEscritorObras {
    TModuloGerador& dm;
    const TTabela& registro11;
    const TTabela& registro12;
    QString extra;
    int obra = 0;
    QString ibge, cidade;
    std::shared_ptr<void> verificacoes;

    // The works of process `numlic` under its record 10's body and unit,
    // each followed by the addresses of that works.
    void Registros11e12(const QString& numlic, const TModuloGerador::TResponsavelEdital& r);

private:
    void Registro12(const TModuloGerador::TResponsavelEdital& r, TClientDataSet& obras);
};

// What the years' waivers' summaries differ in: the advice of a missing
// documents' link, the body and unit of a process row and the tables of the
// file's records.
struct TAnoDispensas {
    TTextoAno ondeLink;
    TModuloGerador::TResponsavelEdital (*responsavel)(const TModuloGerador& dm, TClientDataSet& cds);
    const TTabela& registro10;
    const TTabela& registro11;
    const TTabela& registro12;
};
// The waivers' summary into the open file: the month's control filed for
// the processes of `sql` (`extra` the writer's condition); for each row of
// the current submission, the link's check, record 10, its documents and,
// for works, records 11 and 12; "99;" when no line was written.
// The rules `ano` binds, for the rule ledger.
std::vector<TRegraLida> Regras(const TAnoDispensas& ano);

void Escrever_Dispensas(TModuloGerador& dm, const QString& sql, const QString& extra, const TAnoDispensas& ano);

} // namespace ObrasDispensa
