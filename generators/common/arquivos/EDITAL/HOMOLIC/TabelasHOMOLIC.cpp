/*
 * Holds the column tables of the homologation file, one per record type, each built on its first
 * call and handed out as a constant reference. A row pairs a column's name, type code and width
 * with a Membro accessor bound to one member of RegistrosEdital::TValoresItem, so the caller fills
 * that struct and formats it against the table. The rows stand in the order of the record's
 * columns. All five tables open with the same seven column names and widths, from record type to
 * process number, and differ in what follows.
 */
#include "generators/common/arquivos/EDITAL/HOMOLIC/TabelasHOMOLIC.h"

// Each a function's own static: the profiles read the tables while the
// program starts, in whatever order the files are initialised.
const RegistrosEdital::TTabelaItem& HomologacaoEdital::Campos_Item10()
{
    // The quantity stands before the price here, while Julgamento::Campos_Proposta10 has the price
    // first, so the two tables cannot stand in for each other. vlHomologacao reads `preco`, the
    // same member that gives vlUnitario there. tipoDocumento is TF in this table but ST in records
    // 20 and 40; check the type code when carrying a row from one table to another.
    static const RegistrosEdital::TTabelaItem t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&RegistrosEdital::TValoresItem::registro>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&RegistrosEdital::TValoresItem::tipoCadastro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&RegistrosEdital::TValoresItem::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&RegistrosEdital::TValoresItem::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::unidadeConsorcio>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&RegistrosEdital::TValoresItem::processo>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&RegistrosEdital::TValoresItem::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&RegistrosEdital::TValoresItem::documento>},
        {.nome = "nomeEstrangeiro", .tipo = u"ST", .tamanho = 120, .valor = Membro<&RegistrosEdital::TValoresItem::nomeEstrangeiro>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&RegistrosEdital::TValoresItem::codItem>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&RegistrosEdital::TValoresItem::quantidade>},
        {.nome = "vlHomologacao", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&RegistrosEdital::TValoresItem::preco>},
    };
    // The static outlives the call, so the reference stays valid while the program runs. Every
    // caller shares this one table, and a layout that differs needs a table of its own.
    return t;
}

// Follows Campos_Item10 by name and width for twelve columns, up to codItem, and then has a single
// percentage where that table has quantity and price.
const RegistrosEdital::TTabelaItem& HomologacaoEdital::Campos_Desconto20()
{
    // Only `percentual` supplies the amount: a price or quantity also set in the struct does not
    // reach this record. Its type is VL with width 6, against VL4 with width 14 for the amounts of
    // record 10.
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

// Takes the same twelve leading columns as the discount record, then the payroll indicator and the
// global value, fourteen columns in all.
const RegistrosEdital::TTabelaItem& HomologacaoEdital::Campos_Global40()
{
    // The amount comes from `valorGlobal`, a member apart from the `preco` of record 10, so
    // filling only the unit price leaves vlGlobal without its value. It is typed VL, not VL4,
    // though the width is 14 in both. tipoRegistro is ST here and TF in the other four tables of
    // this namespace.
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

// Speaks of the process as a whole: after the seven shared columns come two dates, with no
// supplier, batch or item.
const RegistrosEdital::TTabelaItem& HomologacaoEdital::Campos_Datas50()
{
    // `data` is a general member whose meaning depends on the table: here it is the homologation
    // date, in Julgamento::Campos_Julgamento50 the judgement date. Whoever fills the struct must
    // set it for the record at hand and put the adjudication date in `dataAdjudicacao`, or the two
    // columns change places.
    static const RegistrosEdital::TTabelaItem t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&RegistrosEdital::TValoresItem::registro>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&RegistrosEdital::TValoresItem::tipoCadastro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&RegistrosEdital::TValoresItem::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&RegistrosEdital::TValoresItem::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::unidadeConsorcio>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&RegistrosEdital::TValoresItem::processo>},
        {.nome = "dtHomologacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&RegistrosEdital::TValoresItem::data>},
        {.nome = "dtAdjudicacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&RegistrosEdital::TValoresItem::dataAdjudicacao>},
    };
    return t;
}

// Has one set of responsible columns per line, so two responsibles of one process take two lines
// that repeat the first seven columns and differ in the last three.
const RegistrosEdital::TTabelaItem& HomologacaoEdital::Campos_Responsavel60()
{
    // The person's code and the CPF are separate members with separate widths, 10 and 11, and
    // neither replaces the other. `tipoResponsavel` tells the role in two characters.
    static const RegistrosEdital::TTabelaItem t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&RegistrosEdital::TValoresItem::registro>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&RegistrosEdital::TValoresItem::tipoCadastro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&RegistrosEdital::TValoresItem::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&RegistrosEdital::TValoresItem::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::unidadeConsorcio>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&RegistrosEdital::TValoresItem::processo>},
        {.nome = "codResponsavel", .tipo = u"ST", .tamanho = 10, .valor = Membro<&RegistrosEdital::TValoresItem::codResponsavel>},
        {.nome = "tipoResponsabilidade", .tipo = u"TF", .tamanho = 2, .valor = Membro<&RegistrosEdital::TValoresItem::tipoResponsavel>},
        {.nome = "nroCPFResp", .tipo = u"ST", .tamanho = 11, .valor = Membro<&RegistrosEdital::TValoresItem::cpf>},
    };
    return t;
}
