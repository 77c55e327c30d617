/*
 * Builds the field tables of records 10 and 40, each a shared start from Com_Inicio12 followed by
 * the record's own fields, which Membro ties to members of TValores.
 */
#include "generators/common/arquivos/AM/HOMOLIC/Homologacao12.h"

namespace Homologados {

const TTabela& Homologacao10_12()
{
    // Built at the first call and kept for the whole run, so a reference to it stays valid. The
    // order of the entries is the order of the fields.
    static const TTabela t = Com_Inicio12(u"TF", {
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::quantidade>},
        {.nome = "vlHomologacao", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::preco>},
    });
    return t;
}

const TTabela& Homologacao40_12()
{
    static const TTabela t = Com_Inicio12(u"TF", {
        {.nome = "dtHomologacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::data>},
        {.nome = "dtAdjudicacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataAdjudicacao>},
    });
    return t;
}

} // namespace Homologados
