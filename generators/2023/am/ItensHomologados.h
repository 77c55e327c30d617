#pragma once
// What the 2023 judgement and homologation files write alike: the month's
// winning lines with their supplier and product, the first fields of a
// process record, the discounts and the global prices of works.
#include "generators/2023/TdmGera2023.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"

#include <QString>

namespace ItensHomologados_2023_ {

// The records of both files, as the years that send them fill them.
using TValores = RegistrosEdital::TValoresItem;
using TTabela = RegistrosEdital::TTabelaItem;
// The discount (20) and global price (50) records, alike in both files.
const TTabela& Tabela20();
const TTabela& Tabela50();

// Over CADLIC CL: the month's ratified processes of the competitive
// modalities of :EMPRESA.
QString Condicoes();
// The winning lines (CADPRO CP) with product, batch, process, proponent
// and, when it has one, supplier, joined to `juncoes`, of the first bid by
// `subitem` (SQL over CP).
QString Itens(const QString& juncoes, const char* subitem);
// The columns of a line record before its own: record type, process, batch,
// item and product (for an item without a batch only, when `soSemLote`),
// body and unit, the supplier (`codif`) and its document (`documento` over
// DESFOR DF, for a CNPJ or a CPF) and the year of ratification.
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

// The process's fields of a record `registro` of the row of `cds`, under its
// body and unit by its year of ratification.
TValores Valores(const TdmGera2023& dm, const char* registro, TClientDataSet& cds);
// A supplier's code into the package's list; a line without supplier has none.
void Fornecedor(TdmGera2023& dm, TClientDataSet& cds);
// Each row of `sql` in `cds` written by `registro`, counted and shown.
void Gravar_Por_Linha(TdmGera2023& dm, const QString& sql, TClientDataSet& cds,
                      void (*registro)(TdmGera2023&, TClientDataSet&, const TTabela&), const TTabela& tabela);
// Record 50 of a line of the works priced globally: product and supplier
// into the package's lists.
void Registro50(TdmGera2023& dm, TClientDataSet& cds, const TTabela& tabela);
// The record 20 query: the discounts of the winning bids of the first bid
// by `subitem` with a final price under `condicao` (SQL over CADPRO_FINAL
// CF, from AND); the product of an item without a batch only: a batch is
// priced whole.
QString Selecao20(const char* subitem, const char* condicao);
// The record 50 query: the works by the lowest global price with a total,
// of the first bid by `subitem`.
QString Selecao50(const char* subitem);
// "99;" when nothing was written; the record datasets closed.
void Terminar(TdmGera2023& dm);

} // namespace ItensHomologados_2023_
