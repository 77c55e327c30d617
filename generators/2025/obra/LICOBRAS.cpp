// 5.02 LICOBRAS: a consortium's works contracts of the month, record 10 for
// the tendering modalities and dispensations, record 20 for dispensations
// and non-competitions.
// Unlike 2026: record 10 has no foreign contractor's name (20 fields).
#include "generators/2025/Registros2025.h"
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/OBRA/ContratosObra.h"

namespace LICOBRAS_2025_ {

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const ContratosObra::TTabelasLicitacao& tabelas()
{
    using namespace ContratosObra::CamposLicitacao;
    // Only record 10 is spelled out here; record 20 comes whole from the shared code, so a change
    // there reaches this table too. The initialisers must follow the order in which the struct
    // declares its members. A swapped pair of values would still compile: orgaoResp and orgao are
    // both 3 wide, unidResp and unidade both 8, so check each name against its value when editing.
    static const ContratosObra::TTabelasLicitacao t = {
        .registro10 =
            {
                {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = tipo10},
                {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = orgaoResp},
                {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = unidResp},
                {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = exercicio},
                {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = processo},
                {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = lote},
                {.nome = "contDecLicitacao", .tipo = u"ST", .tamanho = 1, .valor = contDecLicitacao},
                {.nome = "codObra", .tipo = u"ST", .tamanho = 20, .valor = obra},
                {.nome = "objeto", .tipo = u"ST", .tamanho = 1000, .valor = objeto},
                {.nome = "linkObra", .tipo = u"ST", .tamanho = 200, .valor = link},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 3, .valor = orgao},
                {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = unidade},
                {.nome = "nroContrato", .tipo = u"ST", .tamanho = 14, .valor = contrato},
                {.nome = "exercicioContrato", .tipo = u"ST", .tamanho = 4, .valor = exercicioContrato},
                {.nome = "dataAssinatura", .tipo = u"DS", .tamanho = 8, .valor = dataAssinatura},
                {.nome = "vlContrato", .tipo = u"VL", .tamanho = 14, .valor = valor},
                {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = tipoDocumento},
                {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = documento},
                {.nome = "undMedidaPrazoExecucao", .tipo = u"ST", .tamanho = 1, .valor = unidadePrazo},
                {.nome = "prazoExecucao", .tipo = u"ST", .tamanho = 4, .valor = prazo},
            },
        .registro20 = ContratosObra::Licitacao_Registro20(),
    };
    return t;
}

// Reads the same tabelas() that the writer below receives, so the description and the written
// records cannot drift apart.
std::vector<TTabelaRegistro> Tabelas()
{
    return ContratosObra::Descrever(tabelas());
}

} // namespace LICOBRAS_2025_

// Neither opens nor closes the file here, unlike the methods that run their own loop: the whole
// run is left to the shared function, and this year contributes only its tables.
void TdmGERA2025::GeraOBRA_LICOBRAS()
{
    // The tables are passed from a static that outlives the call, so no copy has to be kept here.
    // A field added to record 10 above reaches the writer through this argument, with no change to
    // this method.
    ContratosObra::GeraOBRA_LICOBRAS(*this, LICOBRAS_2025_::tabelas());
}
