#pragma once
// The values of the item records of the judgement and homologation files,
// of the opinions and of the price-registration adhesions, and the checks of
// the supplier and discount fields, as every year that sends these files
// fills them, whether from a shared walk or its own.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/motor/TCampo.h"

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

// An opinion of the opinion file's record 10, of a row (EXERCICIOLICITACAO,
// NROPROCESSOLICITATORIO, DATAPARECER, TIPOPARECER, NROCPF and, where the
// year selects it, DETALHE) under the body and unit of its process; each
// year lists the record's fields in its own table.
struct TValoresParecer {
    QString registro, orgao, unidade, unidadeConsorcio, exercicio, processo, data, tipo, descricao, cpf;
};
TValoresParecer Valores_Parecer(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r);

// The values of the records of the price-registration adhesions file, as
// every year that sends it fills them.
struct TValoresAdesao {
    QString registro{}, tipoCadastro{}, fixo{}, orgao{}, unidade{}, nroProcesso{}, exercicio{};
    // Record 10.
    QString abertura{}, orgaoGerenciador{}, exercicioLicitacao{}, processoLicitatorio{}, modalidade{}, nroEdital{},
        exercicioEdital{}, dataAta{}, dataValidade{}, natureza{}, dataPublicacao{}, objeto{}, cpf{}, desconto{},
        porLote{};
    // The managing body's process number up to its first "/", even when
    // that leaves nothing.
    QString processoAteBarra{};
    // Records 11 to 20.
    QString lote{}, dscLote{}, codItem{}, nroItem{}, dataCotacao{}, preco{}, quantidade{}, quantidadeAderida{},
        percentual{}, tipoDocumento{}, documento{};
};

} // namespace ItensLicitacao
