/*
 * Holds the column tables of the judgement file, one per record type, each a function's static
 * that is built once and shared by reference. A row ties a column's name, type code and width to
 * the member of RegistrosEdital::TValoresItem it is read from, and Registro50 shows the use: it
 * fills the struct and passes it with a table to Formata_Registro. The same seven columns open all
 * four tables; records 10, 20 and 40 go on with supplier, batch and item, while record 50 stays at
 * the level of the process.
 */
#include "generators/common/arquivos/EDITAL/JULGLIC/TabelasJULGLIC.h"

// Each a function's own static: the profiles read the tables while the
// program starts, in whatever order the files are initialised.
const RegistrosEdital::TTabelaItem& Julgamento::Campos_Proposta10()
{
    // The unit price comes before the quantity, the reverse of HomologacaoEdital::Campos_Item10,
    // although both tables read the same members `preco` and `quantidade`. Both amounts are VL4
    // with width 14, so a swap of the two rows would still give a well-formed line, with price and
    // quantity exchanged.
    static const RegistrosEdital::TTabelaItem t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&RegistrosEdital::TValoresItem::registro>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&RegistrosEdital::TValoresItem::tipoCadastro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&RegistrosEdital::TValoresItem::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&RegistrosEdital::TValoresItem::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::unidadeConsorcio>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&RegistrosEdital::TValoresItem::processo>},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&RegistrosEdital::TValoresItem::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&RegistrosEdital::TValoresItem::documento>},
        {.nome = "nomeEstrangeiro", .tipo = u"ST", .tamanho = 120, .valor = Membro<&RegistrosEdital::TValoresItem::nomeEstrangeiro>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&RegistrosEdital::TValoresItem::codItem>},
        {.nome = "vlUnitario", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&RegistrosEdital::TValoresItem::preco>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&RegistrosEdital::TValoresItem::quantidade>},
    };
    // Initialisation happens once, on the first call, even when several threads call together;
    // later calls only return the reference.
    return t;
}

// Shares its first twelve columns, up to codItem, with the proposal record and closes with the
// discount percentage, thirteen columns in all.
const RegistrosEdital::TTabelaItem& Julgamento::Campos_Desconto20()
{
    // Matches HomologacaoEdital::Campos_Desconto20 column for column, yet it is a separate table:
    // a change to one does not reach the other. The last column reads `percentual`, so a row needs
    // that member set and not `preco`.
    static const RegistrosEdital::TTabelaItem t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&RegistrosEdital::TValoresItem::registro>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&RegistrosEdital::TValoresItem::tipoCadastro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&RegistrosEdital::TValoresItem::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&RegistrosEdital::TValoresItem::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::unidadeConsorcio>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&RegistrosEdital::TValoresItem::processo>},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&RegistrosEdital::TValoresItem::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&RegistrosEdital::TValoresItem::documento>},
        {.nome = "nomeEstrangeiro", .tipo = u"ST", .tamanho = 120, .valor = Membro<&RegistrosEdital::TValoresItem::nomeEstrangeiro>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&RegistrosEdital::TValoresItem::codItem>},
        {.nome = "percDesconto", .tipo = u"VL", .tamanho = 6, .valor = Membro<&RegistrosEdital::TValoresItem::percentual>},
    };
    return t;
}

// Closes with the payroll indicator and the global value after the twelve columns that it shares
// by name with records 10 and 20.
const RegistrosEdital::TTabelaItem& Julgamento::Campos_Global40()
{
    // Also equal, column for column, to the homologation file's table 40, and kept apart from it.
    // tipoRegistro has the type ST here, unlike the TF of the other three tables of this file.
    // vlGlobal takes `valorGlobal` as VL, so the unit price in `preco` plays no part in this
    // record.
    static const RegistrosEdital::TTabelaItem t = {
        {.nome = "tipoRegistro", .tipo = u"ST", .tamanho = 2, .valor = Membro<&RegistrosEdital::TValoresItem::registro>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&RegistrosEdital::TValoresItem::tipoCadastro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&RegistrosEdital::TValoresItem::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&RegistrosEdital::TValoresItem::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::unidadeConsorcio>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&RegistrosEdital::TValoresItem::processo>},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&RegistrosEdital::TValoresItem::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&RegistrosEdital::TValoresItem::documento>},
        {.nome = "nomeEstrangeiro", .tipo = u"ST", .tamanho = 120, .valor = Membro<&RegistrosEdital::TValoresItem::nomeEstrangeiro>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&RegistrosEdital::TValoresItem::codItem>},
        {.nome = "indDesoneracaoFolha", .tipo = u"ST", .tamanho = 1, .valor = Membro<&RegistrosEdital::TValoresItem::desoneracao>},
        {.nome = "vlGlobal", .tipo = u"VL", .tamanho = 14, .valor = Membro<&RegistrosEdital::TValoresItem::valorGlobal>},
    };
    return t;
}

// This layout has the three members that Registro50 sets itself, `data`, `presenca` and
// `renuncia`, in its last three columns; the seven before them must already be in the struct the
// caller passes.
const RegistrosEdital::TTabelaItem& Julgamento::Campos_Julgamento50()
{
    // The two answers are one character wide and arrive empty when LEILICITACAO is not '2', so
    // their columns must remain in the table even for processes that do not answer them.
    // dtJulgamento reads the general member `data`, which is the homologation date in the other
    // file's table 50.
    static const RegistrosEdital::TTabelaItem t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&RegistrosEdital::TValoresItem::registro>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&RegistrosEdital::TValoresItem::tipoCadastro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&RegistrosEdital::TValoresItem::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&RegistrosEdital::TValoresItem::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::unidadeConsorcio>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&RegistrosEdital::TValoresItem::processo>},
        {.nome = "dtJulgamento", .tipo = u"DS", .tamanho = 8, .valor = Membro<&RegistrosEdital::TValoresItem::data>},
        {.nome = "presencaLicitantes", .tipo = u"ST", .tamanho = 1, .valor = Membro<&RegistrosEdital::TValoresItem::presenca>},
        {.nome = "renunciaRecurso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&RegistrosEdital::TValoresItem::renuncia>},
    };
    // Registro50 takes its table as a parameter, so a year with another layout can pass its own
    // table and leave this one unchanged.
    return t;
}
