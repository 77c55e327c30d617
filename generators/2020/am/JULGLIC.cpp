// 4.15 JULGLIC: the judgement of the month's ratified processes, through
// the walk 2022 and 2021 take.
// Unlike 2021: the lote of the item lines (10, 20 and 50) is the item's
// own, whatever the process's judgement; the body and the unit of a process
// are both replaced when either is missing; the layout's record 30, of
// empty values, for each entity of code 0 the database holds.
#include "generators/2020/Registros2020.h"

#include "generators/common/arquivos/AM/JULGLIC/Julgamento12.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace JULGLIC_2020_ {

using TValores = Homologados::TValores;
using TTabela = Homologados::TTabela;

// Fields 1 to 5 of every record, then `resto`.
TTabela Com_Inicio(const char16_t* tipoOrgao, std::initializer_list<TTabela::value_type> resto)
{
    return Homologados::Com_Inicio12(tipoOrgao, resto);
}

const TTabela& k10()
{
    return Homologados::Julgamento10_12();
}

const TTabela& k20()
{
    return Homologados::Desconto20_12();
}

const TTabela& k30()
{
    return Homologados::Vazio30_12();
}

const TTabela& k40()
{
    return Homologados::Julgamento40_12();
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
