/*
 * Builds field tables that bind each field's name, format and width to the member of TValores it
 * is read from. Com_Inicio12 supplies the five leading fields, Desconto12 puts the discount's own
 * after them, and Desconto20_12 keeps one finished table for its callers.
 */
#include "generators/common/arquivos/AM/Processo12.h"

namespace Homologados {

TTabela Com_Inicio12(const char16_t* tipoOrgao, std::initializer_list<TTabela::value_type> resto)
{
    TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = tipoOrgao, .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::processo>},
    };
    // The record's own fields go after the five common ones, since the table lists the fields in
    // the order of the line.
    t.insert(t.end(), resto);
    return t;
}

TTabela Desconto12(const char* nome)
{
    return Com_Inicio12(u"ST", {
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = nome, .tipo = u"VL", .tamanho = 6, .valor = Membro<&TValores::percentual>},
    });
}

const TTabela& Desconto20_12()
{
    // Built on the first call and kept for the whole run, so the reference stays valid.
    static const TTabela t = Desconto12("percDesconto");
    return t;
}

} // namespace Homologados
