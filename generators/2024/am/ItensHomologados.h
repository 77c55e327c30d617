#pragma once
// What the judgement and ratification files of the monthly package write
// alike: the month's ratified items with their winners, the first fields of
// a process record, the discounts, the reserved record and the global prices
// of works.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"

#include <QString>
#include <functional>

namespace ItensHomologados_2024_ {

// Over CADLIC CL and MODLIC ML: the month's ratified tenders.
QString Condicoes();
// The final prices of the first bid with their winner, joined to `juncoes`.
QString Itens(const QString& juncoes);
// The columns of an item record before its own: record type, process,
// batch, item, product, the process's numbers, body and unit, the supplier
// and its document (`documento`, the CNPJ or CPF by default) and the year of
// ratification; `soSemLote`: product and item only for an item without a batch.
QString Colunas(const char* registro, const char* lote, bool soSemLote = false, const char* documento = nullptr);
// The nature of the procedure and the criterion of adjudication (4: the
// lowest global price of works).
extern const char* const kCriterio;
// Body and unit of the row by its year of ratification.
TModuloGerador::TResponsavelEdital Responsavel(const TdmGERA2024& dm, TClientDataSet& cds);
// The process's fields of the record `registro` of the row of `cds`, under
// its body and unit (the year knows no registration type).
RegistrosEdital::TValoresItem Valores(const TdmGERA2024& dm, const char* registro, TClientDataSet& cds);

// Record 10's rows: the final prices joined to `juncoes` under `condicao`,
// the unit price as `preco` and the quantity summed per supplier and price.
QString Selecao10(const char* preco, const QString& juncoes, const char* condicao);
// Record 10 of CdsAux's row in the file's table: its product into the
// submission's items, the document type checked, the price from the column
// `preco`.
void Registro10(TdmGERA2024& dm, const RegistrosEdital::TTabelaItem& tabela, const char* preco);
// Record 20 of the highest-discount processes into CdsAux1: `condicao` on
// the final price CADPRO_FINAL CF, the product also into the submission's
// items when `comItem`, the supplier's document type checked when
// `comDocumento`.
struct TDescontos {
    const char* condicao = "";
    bool comItem = false;
    bool comDocumento = false;
};
void Gravar_Descontos(TdmGERA2024& dm, const TModuloGerador::TValores& valores, const TDescontos& regras,
                      const RegistrosEdital::TTabelaItem& tabela);
// The reserved record 30: one line per entity row of code 0, every value
// empty and logged.
void Gravar_Reservado(TdmGERA2024& dm, const RegistrosEdital::TTabelaItem& tabela);
// Record 50 of the works priced globally into CdsAux4, the total of
// `valor`.
void Gravar_Globais(TdmGERA2024& dm, const TModuloGerador::TValores& valores, const char* valor,
                    const RegistrosEdital::TTabelaItem& tabela);
// "99;" when nothing was written; the record datasets closed.
void Terminar(TdmGERA2024& dm);
// Each row of `sql` in `cds` written by `registro`, counted and shown.
void Gravar_Por_Linha(TdmGERA2024& dm, const QString& sql, TClientDataSet& cds, const TModuloGerador::TValores& valores,
                      const std::function<void(TdmGERA2024&)>& registro);

} // namespace ItensHomologados_2024_
