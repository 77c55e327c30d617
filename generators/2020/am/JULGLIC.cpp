// 4.15 JULGLIC: the judgement of the month's ratified processes, through
// the walk 2022 and 2021 take.
// Unlike 2021: the lote of the item lines (10, 20 and 50) is the item's
// own, whatever the process's judgement; the body and the unit of a process
// are both replaced when either is missing; the layout's record 30, of
// empty values, for each entity of code 0 the database holds.
#include "generators/2020/Registros2020.h"

#include "generators/common/modulo/TModuloGerador.h"

namespace JULGLIC_2020_ {

using TValores = Homologados::TValores;
using TTabela = Homologados::TTabela;

// Fields 1 to 5 of every record, then `resto`.
TTabela Com_Inicio(const char16_t* tipoOrgao, std::initializer_list<TTabela::value_type> resto)
{
    TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = tipoOrgao, .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::processo>},
    };
    t.insert(t.end(), resto);
    return t;
}

const TTabela& k10()
{
    static const TTabela t = Com_Inicio(u"TF", {
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "vlUnitario", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::preco>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::quantidade>},
    });
    return t;
}

// Records 20 and 30 alike: the discount of a supplier's item or lote.
TTabela Desconto(const char* tipo)
{
    TTabela t = Com_Inicio(u"ST", {
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = tipo, .tipo = u"VL", .tamanho = 6, .valor = Membro<&TValores::percentual>},
    });
    return t;
}

const TTabela& k20()
{
    static const TTabela t = Desconto("percDesconto");
    return t;
}

const TTabela& k30()
{
    static const TTabela t = Desconto("percentual");
    return t;
}

const TTabela& k40()
{
    static const TTabela t = Com_Inicio(u"TF", {
        {.nome = "dtJulgamento", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::data>},
        {.nome = "presencaLicitantes", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::presenca>},
        {.nome = "renunciaRecurso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::renuncia>},
    });
    return t;
}

const TTabela& k50()
{
    static const TTabela t = [] {
        TTabela r = Com_Inicio(u"ST", {
            {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
            {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
            {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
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

void Registros30(TModuloGerador& dm)
{
    Homologados::Registros30_Vazios(dm, k30());
}

Escritores::TTabelasJULGLIC Tabelas_Do_Ano()
{
    return {.registro10 = &k10(),
            .registro20 = &k20(),
            .registro40 = &k40(),
            .registro50 = &k50(),
            .regra = Homologados::Ambos,
            .registro30 = &Registros30};
}

std::vector<TTabelaRegistro> Tabelas()
{
    std::vector<TTabelaRegistro> r = Escritores::Tabelas_AM_JULGLIC(Tabelas_Do_Ano());
    r.push_back(Descrever(QStringLiteral("JULGLIC"), QStringLiteral("30"), k30()));
    return r;
}

} // namespace JULGLIC_2020_
