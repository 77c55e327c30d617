#pragma once
// What the works-tender and works-execution files share: the selection of
// the month's works contracts (record 10: the tendering modalities and the
// dispensations; record 20: the dispensations and non-competitions), the
// steps of the run, the checks of a record and the low-value dispensations
// the execution file leaves out. Each year passes the tables of the files'
// records, as its layout lists them.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <QString>
#include <functional>
#include <vector>

namespace ContratosObra {

// The consortium entity (TABEMPRESA tipo 11) reports the tender file, every
// other entity the execution file.
enum class TArquivo { LICOBRAS, EXEOBRAS };

// The joins of the works contract A to its managing unit TU, its process CL
// and the process's modality ML, and the month's filters (:EMPRESA, :INI,
// :FIM): a works contract of the entity signed in the month, but a
// dispensation carried out as works (class 1), which is reported elsewhere.
QString SQL_Processo_Do_Mes();
// The modalities of record `registro` (10: the tendering ones and the
// dispensations; 20: dispensations and non-competitions) on the modality's
// description `descricao`.
QString SQL_Modalidades(int registro, const QString& descricao);

// The rows of record `registro` (10 or 20) of the file, with the columns the
// writers read by name; the tender file's record 10 carries the contractor.
// Parameters: those of Valores.
QString Sql(TArquivo arquivo, int registro);
// The run's entity and month.
TModuloGerador::TValores Valores(const TModuloGerador& dm);

// Opens the file of `titulo` and runs the checks of the registrations the
// contracts are read with; the line count starts at 0. False when the file
// is not to be written.
bool Iniciar_Arquivo(TModuloGerador& dm);
// Record 20's rows on CdsAux1, in contract order.
void Abrir_Registro_20(TModuloGerador& dm, TArquivo arquivo, const TModuloGerador::TValores& valores);
// Walks the record's rows with the progress bar: `gravar` writes the current
// row's line and says whether it wrote one (counted in Contador). Record 10
// from CdsAux's current row on, record 20 from CdsAux1's first.
using TGravar = std::function<bool(TClientDataSet&)>;
void Percorrer_Registro_10(TModuloGerador& dm, const TGravar& gravar);
void Percorrer_Registro_20(TModuloGerador& dm, const TGravar& gravar);

// The checks of the current row of `cds` for record `registro`, logged
// before its line.
void Verificar(TModuloGerador& dm, TClientDataSet& cds, int registro);

// A legal basis of a low-value dispensation: art. 24, I or II of the old law,
// or art. 75, I or II of law 14.133.
bool Dispensa_Baixo_Valor(const QString& artigoInciso);

// CodigoSicom with three digits, as both files write it.
QString Codigo_Orgao(const TModuloGerador& dm);

// A row of either file's records 10 (CdsAux) and 20 (CdsAux1): the works
// contract.
struct TValoresLicitacao {
    const TModuloGerador& dm;
    TClientDataSet& cds;
};

// The tender file's records 10 and 20.
namespace CamposLicitacao {
QString tipo10(const TValoresLicitacao& v);
QString tipo20(const TValoresLicitacao& v);
// The process's own body or unit, else the entity's of the process's
// exercise, else of this year.
QString orgaoResp(const TValoresLicitacao& v);
QString unidResp(const TValoresLicitacao& v);
QString exercicio(const TValoresLicitacao& v);
QString processo(const TValoresLicitacao& v);
QString lote(const TValoresLicitacao& v);
QString tipoProcesso(const TValoresLicitacao& v);
QString contDecLicitacao(const TValoresLicitacao& v);
QString obra(const TValoresLicitacao& v);
QString objeto(const TValoresLicitacao& v);
QString link(const TValoresLicitacao& v);
QString orgao(const TValoresLicitacao& v);
QString unidade(const TValoresLicitacao& v);
QString contrato(const TValoresLicitacao& v);
QString exercicioContrato(const TValoresLicitacao& v);
QString dataAssinatura(const TValoresLicitacao& v);
QString valor(const TValoresLicitacao& v);
QString tipoDocumento(const TValoresLicitacao& v);
QString documento(const TValoresLicitacao& v);
QString nomeEstrangeiro(const TValoresLicitacao& v);
QString unidadePrazo(const TValoresLicitacao& v);
QString prazo(const TValoresLicitacao& v);
} // namespace CamposLicitacao

// The tender file's records as a year's layout lists them.
struct TTabelasLicitacao {
    TTabelaCampos<TValoresLicitacao> registro10{};
    TTabelaCampos<TValoresLicitacao> registro20{};
};
// The table of record 20, which the years list alike.
const TTabelaCampos<TValoresLicitacao>& Licitacao_Registro20();
std::vector<TTabelaRegistro> Descrever(const TTabelasLicitacao& tabelas);

// The execution file's records 10 and 20: the contract, its process, the
// responsible unit, the batch (10) or the process type (20), the works,
// object and link. The tender file's fields serve where they take alike.
namespace CamposExecucao {
// The process's own unit; without one, by the homologation's exercise.
QString unidResp(const TValoresLicitacao& v);
// The works' own code (its court number, else its number and year).
QString obraDoCadastro(const TValoresLicitacao& v);
} // namespace CamposExecucao

// The execution file's records as a year's layout lists them.
struct TTabelasExecucao {
    TTabelaCampos<TValoresLicitacao> registro10{};
    TTabelaCampos<TValoresLicitacao> registro20{};
};
std::vector<TTabelaRegistro> Descrever(const TTabelasExecucao& tabelas);
// The execution file's tables of the layouts whose works code joins the
// contract's number and exercise to the works' code.
const TTabelasExecucao& Execucao_Obra_Do_Contrato();

// The execution file's record `registro` (10 or 20) of the current row of
// `cds`, after its checks, as the year's table lists it.
void Gravar_Execucao(TModuloGerador& dm, TClientDataSet& cds, int registro, const TTabelasExecucao& tabelas);

// The files: LICOBRAS (a consortium's) and EXEOBRAS (every other entity's).
void GeraOBRA_LICOBRAS(TModuloGerador& dm, const TTabelasLicitacao& tabelas);
void GeraOBRA_EXEOBRAS(TModuloGerador& dm, const TTabelasExecucao& tabelas);

} // namespace ContratosObra
