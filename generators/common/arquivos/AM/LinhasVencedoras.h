#pragma once
// The month's winning lines of a ratified process with their supplier and
// product, as the judgement, homologation and opinion files of the walk
// that takes the year's field tables select them: the processes of the
// month, the lines of a bid, the columns of a line record, the lote of a
// process judged by lote; the discounts (20) and the global prices of works
// (50) and their tables with the process number in 16 characters.
#include "generators/common/arquivos/AM/RegistrosHomologados.h"

#include <QString>

namespace Homologados {

// The discount (20) and global price (50) records, alike in both files,
// with the process number in 16 characters.
const TTabela& Tabela20();
const TTabela& Tabela50();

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
// The sub-item test of the bid.
extern const char* const kLance;
// The CNPJ or CPF of a supplier as the records send it.
extern const char* const kInscricao;
extern const char* const kAudesp;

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

} // namespace Homologados
