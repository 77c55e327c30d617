// 4.15 JULGLIC: the judgement of the month's ratified processes, through
// the walk 2022 takes.
// Unlike 2022: the process number in 12 characters; the lote of the item
// lines (10, 20 and 50) only of a process judged by lote (the global
// criterion and every item in a lote).
#include "generators/2021/Registros2021.h"

namespace JULGLIC_2021_ {

using TValores = Homologados::TValores;

// Fields 1 to 5 of every record, then `resto`.
Homologados::TTabela Com_Inicio(const char16_t* tipoOrgao, std::initializer_list<Homologados::TTabela::value_type> resto)
{
    // Five fields open the table, and only the body's type varies by caller: "TF" for records 10
    // and 40, "ST" for 20 and 50. The record's own type stays first because k50 reaches it through
    // front().
    Homologados::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = tipoOrgao, .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::processo>},
    };
    // The caller's fields keep their order after the five: record 40 passes three and ends with
    // eight, record 10 passes six and ends with eleven.
    t.insert(t.end(), resto);
    return t;
}

// HOMOLIC keeps its own record 10, which puts the quantity before the price and types the document
// kind "TF", so the two tables are not interchangeable.
const Homologados::TTabela& k10()
{
    static const Homologados::TTabela t = Com_Inicio(u"TF", {
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lotePorLote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "vlUnitario", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::preco>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::quantidade>},
    });
    return t;
}

// HOMOLIC sends this same table as its record 20, so a change to a field here alters both files.
const Homologados::TTabela& k20()
{
    static const Homologados::TTabela t = Com_Inicio(u"ST", {
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lotePorLote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "percDesconto", .tipo = u"VL", .tamanho = 6, .valor = Membro<&TValores::percentual>},
    });
    return t;
}

// The date comes from the member `data`, which HOMOLIC's own record 40 sends as dtHomologacao; its
// meaning therefore depends on the file being written.
const Homologados::TTabela& k40()
{
    static const Homologados::TTabela t = Com_Inicio(u"TF", {
        {.nome = "dtJulgamento", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::data>},
        {.nome = "presencaLicitantes", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::presenca>},
        {.nome = "renunciaRecurso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::renuncia>},
    });
    return t;
}

// Shared with HOMOLIC's record 50 as well, by reference to the one static table.
const Homologados::TTabela& k50()
{
    // The lambda runs once, on the first call, so that the table can be adjusted before it becomes
    // const. Com_Inicio returns by value, so the change to the first field stays out of the other
    // records.
    static const Homologados::TTabela t = [] {
        Homologados::TTabela r = Com_Inicio(u"ST", {
            {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
            {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
            {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lotePorLote>},
            {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
            {.nome = "indDesoneracaoFolha", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::desoneracao>},
            {.nome = "vlGlobal", .tipo = u"VL", .tamanho = 14, .valor = Membro<&TValores::valorGlobal>},
        });
        // Record 50's type is a text field.
        r.front().tipo = u"ST";
        return r;
    }();
    return t;
}

// The four pointers are matched by position and share one type, so swapping two would still
// compile. They stay valid after the return because each table is a function's static.
Escritores::TTabelasJULGLIC Tabelas_Do_Ano()
{
    return {&k10(), &k20(), &k40(), &k50()};
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Escritores::Tabelas_AM_JULGLIC(Tabelas_Do_Ano());
}

} // namespace JULGLIC_2021_
