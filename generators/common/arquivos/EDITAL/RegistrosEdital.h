#pragma once
// What the judgement and homologation files share of their item records:
// the SQL of the supplier and item columns, the first fields of a process
// record, the supplier and item fields and their checks.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/motor/TCampo.h"

#include <QString>

namespace RegistrosEdital {

// The values of a record of the judgement and homologation files: the
// process's, the supplier's and the item's of its row (Valores_Item) and
// what the record adds; a year's table names them with Membro.
struct TValoresItem {
    QString registro{}, tipoCadastro{}, orgao{}, unidade{}, unidadeConsorcio{}, exercicio{}, processo{};
    QString tipoDocumento{}, documento{}, nomeEstrangeiro{}, lote{}, codItem{};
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
// NRODOCUMENTO, NOMEESTRANGEIRO, NROLOTE, CODITEM), under the registration
// type and the body and unit given.
TValoresItem Valores_Item(const char* registro, const QString& tipoCadastro,
                          const TModuloGerador::TResponsavelEdital& r, TClientDataSet& cds);
// A column the record's selection may leave out: empty.
QString Opcional(TClientDataSet& cds, const char* nome);

// Supplier columns over DESFOR DF: 1 CPF, 2 CNPJ, 3 foreign document; the
// document (the supplier code when there is none) and the foreign name.
extern const char* const kTipoDocumento;
extern const char* const kDocumento;
extern const char* const kNomeEstrangeiro;
// Over CADLIC CL, CADPROLIC CPL and CADEST CE: the batch of a process priced
// globally, the court's item code, the lowest global price of a works-kind
// process, and the joins to the modality (MODLICANO MA, MODLIC ML).
extern const char* const kLote;
extern const char* const kCodItem;
extern const char* const kGlobal;
extern const char* const kModalidade;

// A supplier with a code and no document type.
void Verificar_Tipo_Documento(TModuloGerador& dm, TClientDataSet& cds);
// Record 20: exercise, process number, document type and document digits.
void Verificar_Registro_20(TModuloGerador& dm, TClientDataSet& cds);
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
// An amount of the row as text of `casas` decimals, read with four.
QString Valor(TClientDataSet& cds, const char* nome, int casas);
// Opens the running submission file `arquivo`: false when it is not
// ticked, or when the submission lists nothing under it (then the file holds
// "99;" alone); otherwise the registration checks are run into it.
bool Abrir_Arquivo_Remessa(TModuloGerador& dm, const QString& arquivo);

} // namespace RegistrosEdital
