#pragma once
// The values of the item records of the judgement and homologation files
// and the checks of their supplier and discount fields, as every year that
// sends these files fills them, whether from a shared walk or its own; the
// court's item code, which the adhesions and waivers take too.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <QString>

namespace ItensLicitacao {

// The values of a record: the process's, the supplier's and the item's of
// its row (Valores_Item) and what the record adds; a year's table names
// them with Membro.
struct TValoresItem {
    QString registro{}, tipoCadastro{}, orgao{}, unidade{}, unidadeConsorcio{}, exercicio{}, processo{};
    QString tipoDocumento{}, documento{}, nomeEstrangeiro{}, lote{}, codItem{};
    // The lote only of a process judged by lote, where the selection has it
    // (NROLOTEPORLOTE).
    QString lotePorLote{};
    // Prices and quantities, discount percentage, payroll relief and global
    // price.
    QString preco{}, quantidade{}, percentual{}, desoneracao{}, valorGlobal{};
    // Judgement or homologation date, adjudication, the bidders' presence and
    // the waiver of the appeal term.
    QString data{}, dataAdjudicacao{}, presenca{}, renuncia{};
    // The phase responsible.
    QString codResponsavel{}, tipoResponsavel{}, cpf{};
};
using TTabelaItem = TTabelaCampos<TValoresItem>;
// The record `registro` of the row of `cds` (EXERCICIOLICITACAO,
// NROPROCESSOLICITATORIO and, where the selection has them, TIPODOCUMENTO,
// NRODOCUMENTO, NOMEESTRANGEIRO, NROLOTE, CODITEM, NROLOTEPORLOTE), under the registration
// type and the body and unit given.
TValoresItem Valores_Item(const char* registro, const QString& tipoCadastro,
                          const TModuloGerador::TResponsavelEdital& r, TClientDataSet& cds);
// A column the record's selection may leave out: empty.
QString Opcional(TClientDataSet& cds, const char* nome);
// Over CADEST CE: the court's item code.
extern const char* const kCodItem;
// A supplier with a code and no document type.
void Verificar_Tipo_Documento(TModuloGerador& dm, TClientDataSet& cds);
// Record 20: exercise, process number, document type and document digits.
void Verificar_Registro_20(TModuloGerador& dm, TClientDataSet& cds);
// An amount of the row as text of `casas` decimals, read with four.
QString Valor(TClientDataSet& cds, const char* nome, int casas);

} // namespace ItensLicitacao
