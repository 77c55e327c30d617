#pragma once
// What the judgement and homologation files share of their item records:
// the SQL of the supplier and item columns, the first fields of a process
// record, the supplier and item fields and their checks.
#include "generators/common/arquivos/EDITAL/DocumentosEdital.h"
#include "generators/common/arquivos/ItensLicitacao.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <QString>

namespace RegistrosEdital {

// The values of a record of the judgement and homologation files and
// their item checks, as every year fills them.
using ItensLicitacao::TValoresItem;
using ItensLicitacao::TTabelaItem;
using ItensLicitacao::Valores_Item;
using ItensLicitacao::Opcional;
using ItensLicitacao::kCodItem;
using ItensLicitacao::Verificar_Tipo_Documento;
using ItensLicitacao::Verificar_Registro_20;
using ItensLicitacao::Valor;

// Supplier columns over DESFOR DF: 1 CPF, 2 CNPJ, 3 foreign document; the
// document (the supplier code when there is none) and the foreign name.
extern const char* const kTipoDocumento;
extern const char* const kDocumento;
extern const char* const kNomeEstrangeiro;
// Over CADLIC CL, CADPROLIC CPL and CADEST CE: the batch of a process priced
// globally, the court's item code, the lowest global price of a works-kind
// process, and the joins to the modality (MODLICANO MA, MODLIC ML).
extern const char* const kLote;
extern const char* const kGlobal;
extern const char* const kModalidade;

// The process documents, as the notices' summaries export them.
using DocumentosEdital::TDocumentoObra;
using DocumentosEdital::kDocumentosObra;
using DocumentosEdital::TDocumentosProcesso;
using DocumentosEdital::kOndeDocumentos;
// Opens the running submission file `arquivo`: false when it is not
// ticked, or when the submission lists nothing under it (then the file holds
// "99;" alone); otherwise the registration checks are run into it.
bool Abrir_Arquivo_Remessa(TModuloGerador& dm, const QString& arquivo);

} // namespace RegistrosEdital
