#pragma once
// The price-registration adhesion file REGADESAO as every year that sends it
// writes it: the adhesion (10), its batches, items, items by batch and
// quotations (11 to 14), the winners' items (20) and, after every process,
// the discounts (30) and administration fees (40); the adhesion term goes
// beside the package. A year gives what its selection changes and the
// tables of its records' fields over the values below.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TTextoAno.h"
#include "generators/common/perfil/TRegraLida.h"
#include "generators/common/formato/TCampo.h"

#include <QString>

namespace Adesao {

// The values of a record of the file, each record filling its own (see the
// Valores functions); a year's table names them with Membro.
struct TValores {
    QString registro{}, tipoCadastro{}, lei{}, orgao{}, unidade{}, unidadeConsorcio{}, nroProcesso{}, exercicio{};
    // Record 10.
    QString abertura{}, cnpj{}, exercicioLicitacao{}, processoLicitatorio{}, natureza{}, modalidade{}, criterio{},
        dscCriterio{}, nroEdital{}, exercicioEdital{}, dataAta{}, dataValidade{}, naturezaProcedimento{},
        dataPublicacao{}, objeto{}, cpf{}, porLote{};
    // Records 11 to 40.
    QString lote{}, dscLote{}, codItem{}, nroItem{}, dataCotacao{}, preco{}, quantidade{}, quantidadeLicitada{},
        quantidadeAderida{}, percentual{}, tipoDocumento{}, documento{}, nomeEstrangeiro{};
};
using TTabela = TTabelaCampos<TValores>;
// The records 10 to 14 as the years that write them alike list their fields.
const TTabela& Tabela10();
const TTabela& Tabela11();
const TTabela& Tabela12();
const TTabela& Tabela13();
const TTabela& Tabela14();

struct TProcedimento;
// Record 10 of CdsAux's row (DSCTIPOSCRITERIO and NATUREZAPROCEDIMENTO where
// the year selects them), its type of registration and procedure given.
TValores Valores10(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r, const TProcedimento& p,
                   const QString& tipoCadastro);
// Records 11 to 14 of their rows, under the adhesion's body and unit.
TValores Valores11(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r);
TValores Valores12(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r);
TValores Valores13(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r);
TValores Valores14(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r);
// Record 20 and records 30 ("30") and 40 ("40") of their rows
// (NOMEESTRANGEIRO where the year selects it); the percentage's column.
TValores Valores20(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r, const QString& tipoCadastro);
TValores Valores30ou40(TClientDataSet& cds, const QString& tipo, const char* percentual,
                       const TModuloGerador::TResponsavelEdital& r, const QString& tipoCadastro);

// A year's records: 30 and 40 share one layout.
struct TTabelas {
    const TTabela* registro10 = nullptr;
    const TTabela* registro11 = nullptr;
    const TTabela* registro12 = nullptr;
    const TTabela* registro13 = nullptr;
    const TTabela* registro14 = nullptr;
    const TTabela* registro20 = nullptr;
    const TTabela* registro30ou40 = nullptr;
};

struct TAno {
    // SQL over CADEST CE: the court's item code, as the year's layout takes
    // a blank court code.
    TSqlAno codItem{};
    TTabelas tabelas;
};

void Gerar(TModuloGerador& dm, const TAno& ano);
// The rules `ano` binds, for the rule ledger: the item code's part with
// record 12's statement, the first it stands in.
std::vector<TRegraLida> Regras(const TAno& ano);

// What record 10 derives from its row (LICIT, LEI_LICITACAO, NROEDITAL,
// EXERCICIOEDITAL, PROCESSOPORLOTE, NROCPFRESPONSAVEL): a missing CPF is an
// error; a dispensation's or inexigibility's modality and notice stay empty.
struct TProcedimento {
    QString cpf, porLote, modalidade, natureza, nroEdital, exercicioEdital;
};
TProcedimento Procedimento(TModuloGerador& dm, TClientDataSet& cds, const QString& processo);

// The winner's checks of a record 20 row (the item code's and document's
// digits given), and of a record 30 or 40 row ("30" or "40"; a fee row
// without its percentage also).
void Verificar_Registro20(TModuloGerador& dm, TClientDataSet& cds, const QString& codItem, const QString& documento);
void Verificar_Registro30ou40(TModuloGerador& dm, TClientDataSet& cds, const QString& tipo, const QString& documento,
                              bool semPercentual);

// SQL: the items of the entity's adhesions with the record they adhere to
// (CADPRO CP, CADPROLIC_DETALHE CD, CADPROLIC CPL, CADLIC CL, REGPRECODOC
// DOC); the key columns every query starts with; the fee criterion.
QString SQL_Origem();
extern const char* const kSqlChave;
extern const char* const kSqlTaxa;
// SQL over CADLIC CL: the process is priced globally, and record 30's
// criterion, each on the criterion's text as stored (its letters' case
// counts, where the criterion codes test it upper-cased).
extern const char* const kSqlGlobal;
extern const char* const kSqlDesconto;
// Record 10's joins: modality ML, session CS, phase-1 responsible DF and
// managing body FF.
extern const char* const kSqlJuntas10;

// The managing body's process number: what comes before its first "/".
QString Processo_Licitatorio(const QString& proclic);

// The adhesion term of a process beside the package, under its
// municipality, body, unit, adhesion number and exercise; none stored is an
// error.
void Exportar_Termo(TModuloGerador& dm, const QString& numlic, const QString& orgao, const QString& unidade,
                    const QString& unidadeConsorcio, const QString& exercicioAdesao, const QString& nroProcessoAdesao,
                    const QString& processoKwim);

} // namespace Adesao
