#pragma once
// What the judgement and homologation files of the years that write them
// themselves in the monthly package share: the month's winning lines of a
// process with their supplier and product, the first fields of a process
// record, the discounts and the global prices of works; and the body and
// unit of a process by either rule of the procurement files. The module is
// a year's, whose lists of the package (TListasRemessa) the lines fill.
#include "generators/common/arquivos/ItensLicitacao.h"
#include "generators/common/modulo/TModuloGerador.h"

class TListasRemessa;

#include <QString>

namespace Homologados {

using TValores = ItensLicitacao::TValoresItem;
// The package's lists of the year's module.
TListasRemessa& Listas(TModuloGerador& dm);
using TTabela = ItensLicitacao::TTabelaItem;
// The discount (20) and global price (50) records, alike in both files,
// with the process number in 16 characters.
const TTabela& Tabela20();
const TTabela& Tabela50();

// The judgement and homologation records of the years whose process number
// is 12 characters wide: fields 1 to 5 (the body of `tipoOrgao`), then
// `resto`; the judgement's final prices (10) and judgement (40), the
// discounts (20), the layout's record 30 of empty values, the homologated
// items (10) and dates (40).
TTabela Com_Inicio12(const char16_t* tipoOrgao, std::initializer_list<TTabela::value_type> resto);
const TTabela& Julgamento10_12();
const TTabela& Desconto20_12();
const TTabela& Vazio30_12();
const TTabela& Julgamento40_12();
const TTabela& Homologacao10_12();
const TTabela& Homologacao40_12();

// SQL over CADLIC CL: the month's ratified processes of :EMPRESA no
// adhesion brought, of the competitive kinds by the process's own text:
// ratified in the month of the exercise or sent to the court within the
// period (a rectification alone does not bring them).
QString Condicoes();
// The winning lines (CADPRO CP) with product, process item, process and,
// when it has one, supplier (DESFOR DF by the line's code), joined to
// `juncoes`, of the bid by `subitem` (SQL from FROM, the conditions after
// WHERE).
QString Itens(const QString& juncoes, const char* subitem);
// The rows of `selecao` (a line query whose columns are those of Colunas
// first, without ORDER BY) with the lote of a process judged by lote (the
// global criterion and every item in a lote) as NROLOTEPORLOTE, empty for
// another process, beside the item's own NROLOTE; ordered by `ordem`.
QString Com_Lote_Por_Lote(const QString& selecao, const QString& ordem);
// The columns of a line record before its own: record type, process, year,
// number, lote, item and product (for an item without a lote only, when
// `soSemLote`), the suite's number, body and unit, the supplier (`codif`)
// and its document (`documento` over DESFOR DF, for a CNPJ or a CPF), the
// year of ratification.
QString Colunas(const char* registro, const char* codif, const char* documento, bool soSemLote = false);
// The nature of the procedure and the criterion of adjudication (4: the
// lowest global price of works).
extern const char* const kCriterio;
// The sub-item tests: the bid, or the original bid when it has one.
extern const char* const kLance;
extern const char* const kLanceOriginal;
// The CNPJ or CPF of a supplier as the records send it.
extern const char* const kInscricao;
extern const char* const kAudesp;

// The body and unit of the process of a row (ORGAORESP, UNIDRESP,
// EXERCICIOHOMOLOGACAO): each one missing replaced on its own (the
// judgement file) ...
using TResponsavel = TModuloGerador::TResponsavelEdital;
TResponsavel Cada_Um(const TModuloGerador& dm, TClientDataSet& cds);
// ... or both replaced when either is missing: by the entity's of the
// database of an earlier year of ratification (empty when it has none),
// else of this year.
TResponsavel Ambos(const TModuloGerador& dm, TClientDataSet& cds);
// ... or both replaced when either is missing, by the entity's of the
// database of the earlier year of ratification however far back (left as
// they are when it holds no such entity, the entity's of this year when the
// database is missing), else of this year.
TResponsavel Ambos_Qualquer_Ano(const TModuloGerador& dm, TClientDataSet& cds);
using TRegraResponsavel = TResponsavel (*)(const TModuloGerador&, TClientDataSet&);

// The process's fields of a record `registro` of the row of `cds`.
TValores Valores(const TModuloGerador& dm, const char* registro, TClientDataSet& cds, TRegraResponsavel regra);
using ItensLicitacao::Valor;
using ItensLicitacao::Verificar_Registro_20;
using ItensLicitacao::Verificar_Tipo_Documento;
// A supplier's code into the package's list; a line without supplier has none.
void Fornecedor(TModuloGerador& dm, TClientDataSet& cds);
// The record 20 query: the discounts of the winning lines of the bid by
// `subitem`, with a final price under `condicao` (SQL over CADPRO_FINAL CF,
// from AND); the product and item of an item without a lote only.
QString Selecao20(const char* subitem, const char* condicao);
// The record 50 query: the works by the lowest global price with a total,
// of the bid by `subitem`.
QString Selecao50(const char* subitem);
// Each row of `sql` in `cds` as record 50 of `tabela`: product and supplier
// into the package's lists, the supplier's document type checked; counted.
void Gravar_Registros50(TModuloGerador& dm, const QString& sql, TClientDataSet& cds, TRegraResponsavel regra,
                        const TTabela& tabela = Tabela50());
// A process's judgement (record 40 of `tabela`) after its checks, `proclic`
// the suite's number; counted.
void Julgamento40(TModuloGerador& dm, const TTabela& tabela, const QString& proclic, const TValores& v);
// The layout's record 30 of `tabela`, which the suite keeps nothing of: an
// entity of code 0, which a normal database lacks, brings one record of
// empty values, each value an error; counted.
void Registros30_Vazios(TModuloGerador& dm, const TTabela& tabela);
// "99;" when nothing was written; the record datasets closed.
void Terminar(TModuloGerador& dm);

// A year's homologation file: the body and unit rule, the bid of the
// discounts' and global prices' lines and that of the homologated items',
// the tables of records 10, 20, 40 and 50 and, for a year that writes it,
// its own record 30 (after the discounts).
struct THomologacao {
    TRegraResponsavel regra = nullptr;
    const char* lance = kLanceOriginal;
    const char* lance10 = kLanceOriginal;
    const TTabela* registro10 = nullptr;
    const TTabela* registro20 = nullptr;
    const TTabela* registro40 = nullptr;
    const TTabela* registro50 = nullptr;
    void (*registro30)(TModuloGerador& dm) = nullptr;
};
// The file opened, its records (10 but those of the works by the lowest
// global price, 20, 40 and 50) written, closed.
void Escrever_Homologacao(TModuloGerador& dm, const THomologacao& h);

// A year's opinion file: the opinions signed by a CPF holder on the month's
// processes with a winning final price, under the body and unit rule, by
// the year's table of record 10.
using TTabelaParecer = TTabelaCampos<ItensLicitacao::TValoresParecer>;
// Its record 10 with the process number in 12 characters.
const TTabelaParecer& Tabela_Parecer12();
void Escrever_Pareceres(TModuloGerador& dm, TRegraResponsavel regra, const TTabelaParecer& tabela);
// The same over the processes of a year's own `condicoes` (SQL over CADLIC
// CL, as Condicoes gives them).
QString Selecao_Pareceres(const QString& condicoes);
void Escrever_Pareceres(TModuloGerador& dm, const QString& sql, TRegraResponsavel regra, const TTabelaParecer& tabela);

} // namespace Homologados
