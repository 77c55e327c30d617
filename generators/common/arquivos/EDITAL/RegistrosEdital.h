#pragma once
// What the judgement and homologation files share of their item records:
// the SQL of the supplier and item columns, the first fields of a process
// record, the supplier and item fields and their checks.
#include "generators/common/modulo/ItensLicitacao.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/motor/TCampo.h"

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

// The works documents a notice or an exemption exports after its own, by
// court kind: the name after the file group's prefix and the caption of the
// check of a missing one (none for the site photo, not required).
struct TDocumentoObra {
    int kind;
    const char* nome;
    const char* legenda;
};
extern const TDocumentoObra kDocumentosObra[5];
// A process's documents as its notice or exemption exports them, each into
// QAnexos: for a works process the notice's and the works kinds, undated,
// come in one selection, read at the first of them asked.
class TDocumentosProcesso {
public:
    TDocumentosProcesso(TModuloGerador& dm, const QString& numlic, bool obra)
        : m_dm(dm), m_numlic(numlic), m_obra(obra)
    {
    }
    // As TModuloGerador::Abrir_Documento_Processo.
    bool Abrir(int kind, const QDate& data = QDate());

private:
    TModuloGerador& m_dm;
    const QString m_numlic;
    const bool m_obra;
    // The kinds of the selection in QAnexos; none when QAnexos holds another.
    std::vector<int> m_lidos;
};
// Where the user stores a process's documents.
extern const char* const kOndeDocumentos;
// Opens the running submission file `arquivo`: false when it is not
// ticked, or when the submission lists nothing under it (then the file holds
// "99;" alone); otherwise the registration checks are run into it.
bool Abrir_Arquivo_Remessa(TModuloGerador& dm, const QString& arquivo);

} // namespace RegistrosEdital
