// 5.46 TCE: the special audit procedures (10), the agreements they concern
// (11) and the persons held responsible for the damage (12). The suite
// keeps no register of them: each record comes from the layout's
// placeholder selection, once for each entity of code 0 the database holds,
// every value empty and the amounts zero, each empty value an error.
// Unlike 2023: those records are written; 2023 sends "99;" alone.
#include "generators/2022/Registros2022.h"

#include "generators/common/modulo/EntidadeZero.h"
#include "generators/common/modulo/TModuloGerador.h"

#include <initializer_list>

namespace TCE_2022_ {

// The writers and the description share one set of field tables. TValores holds nothing but the
// record type, so a table can be formatted without any source row. GeraAM_TCE hands the three
// writers to EntidadeZero::Gravar, and each one passes its type, table and captions through
// registro. Tabelas lists the same tables under the name TCE, so a field changed in one of them
// changes both the line and its description.
struct TValores {
    QString registro;
};
using TTabela = TTabelaCampos<TValores>;

// The argument is unused because no amount is kept anywhere to read. A field whose valor is
// nullptr has no function and goes out empty, so an amount needs this one to carry a number.
QString zero(const TValores&) { return QStringLiteral("0"); }

// A record's table, its type first: the fields after it are empty but the
// amounts.
TTabela Com_Tipo(std::initializer_list<TCampo<TValores>> resto)
{
    // The type is read from the values at formatting time, not fixed in the table, so this same
    // first field serves "10", "11" and "12".
    TTabela t{{.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>}};
    // The fields are copied because the list's own array lasts only until the caller's expression
    // ends, while the finished table is kept in a static.
    t.insert(t.end(), resto.begin(), resto.end());
    return t;
}

// The table is built at the first call and then lives to the end of the program, so the reference
// and addresses taken from it stay good.
const TTabela& k10()
{
    static const TTabela t = Com_Tipo({
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = nullptr},
        {.nome = "dtInstauracao", .tipo = u"DS", .tamanho = 8, .valor = nullptr},
        {.nome = "instrumentoLegal", .tipo = u"ST", .tamanho = 50, .valor = nullptr},
        {.nome = "cpfResponsavel", .tipo = u"ST", .tamanho = 11, .valor = nullptr},
        {.nome = "cargoResponsavel", .tipo = u"ST", .tamanho = 50, .valor = nullptr},
        {.nome = "vlOriginalDano", .tipo = u"VL", .tamanho = 14, .valor = zero},
        {.nome = "vlAtualizadoDano", .tipo = u"VL", .tamanho = 14, .valor = zero},
    });
    return t;
}

const TTabela& k11()
{
    // Eleven fields follow the type, but registro11 logs nine captions: the two amounts carry a
    // zero and are not reported as missing. A field added here with an empty value needs its
    // caption there too.
    static const TTabela t = Com_Tipo({
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = nullptr},
        {.nome = "dtInstauracao", .tipo = u"ST", .tamanho = 8, .valor = nullptr},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = nullptr},
        {.nome = "nroConvenioOriginal", .tipo = u"ST", .tamanho = 30, .valor = nullptr},
        {.nome = "dtAssinaturaConvenio", .tipo = u"ST", .tamanho = 8, .valor = nullptr},
        {.nome = "vlOriginalDano", .tipo = u"VL", .tamanho = 14, .valor = zero},
        {.nome = "vlAtualizadoDano", .tipo = u"VL", .tamanho = 14, .valor = zero},
        {.nome = "dtAtualizacaoDano", .tipo = u"ST", .tamanho = 8, .valor = nullptr},
        {.nome = "indiceUtilizado", .tipo = u"ST", .tamanho = 20, .valor = nullptr},
        {.nome = "ocorrenciaHipoteses", .tipo = u"ST", .tamanho = 1, .valor = nullptr},
        {.nome = "identificacaoResponsaveis", .tipo = u"ST", .tamanho = 1, .valor = nullptr},
    });
    return t;
}

const TTabela& k12()
{
    static const TTabela t = Com_Tipo({
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = nullptr},
        {.nome = "dtInstauracao", .tipo = u"DS", .tamanho = 8, .valor = nullptr},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = nullptr},
        {.nome = "nroConvenioOriginal", .tipo = u"ST", .tamanho = 30, .valor = nullptr},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = nullptr},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = nullptr},
    });
    return t;
}

// One record of empty values, its captions logged.
void registro(TModuloGerador& dm, const char* tipo, const TTabela& tabela,
              std::initializer_list<const char*> legendas)
{
    // Nothing ties the three arguments together: the type written comes from tipo, not from the
    // table, so the caller must pass a type, table and captions of the same record.
    EntidadeZero::Registro(dm, Formata_Registro(tabela, TValores{.registro = QString::fromLatin1(tipo)}), legendas);
}

void registro10(TModuloGerador& dm)
{
    registro(dm, "10", k10(),
             {"(10) NÚMERO DO PROCESSO", "(10) DATA DA INSTAURAÇÃO", "(10) INSTRUMENTO LEGAL DE INSTAURAÇÃO",
              "(10) CPF DO RESPONSÁVEL PELA INSTAURAÇÃO", "(10) CARGO DO RESPONSÁVEL PELA INSTAURAÇÃO"});
}

void registro11(TModuloGerador& dm)
{
    registro(dm, "11", k11(),
             {"(11) NÚMERO DO PROCESSO DA TOMADA DE CONTAS ESPECIAL",
              "(11) DATA DA INSTAURAÇÃO DA TOMADA DE CONTAS ESPECIAL",
              "(11) CÓDIGO DA UNIDADE OU SUBUNIDADE ORÇAMENTÁRIA",
              "(11) NÚMERO DO CONVÊNIO ORIGINAL OU INSTRUMENTO CONGÊNERE",
              "(11) DATA DA ASSINATURA DO CONVÊNIO ORIGINAL OU INSTRUMENTO CONGÊNERE",
              "(11) DATA DA ATUALIZAÇÃO DO VALOR DO DANO", "(11) ÍNDICE UTILIZADO", "(11) OCORRÊNCIA DAS HIPÓTESES",
              "(11) HOUVE IDENTIFICAÇÃO DOS RESPONSÁVEIS?"});
}

void registro12(TModuloGerador& dm)
{
    registro(dm, "12", k12(),
             {"(12) NÚMERO DO PROCESSO DA TOMADA DE CONTAS ESPECIAL",
              "(12) DATA DA INSTAURAÇÃO DA TOMADA DE CONTAS ESPECIAL",
              "(12) CÓDIGO DA UNIDADE OU SUBUNIDADE ORÇAMENTÁRIA",
              "(12) NÚMERO DO CONVÊNIO ORIGINAL OU INSTRUMENTO CONGÊNERE",
              "(12) TIPO DO DOCUMENTO DO RESPONSÁVEL PELO DANO",
              "(12) NÚMERO DO DOCUMENTO DO RESPONSÁVEL PELO DANO"});
}

std::vector<TTabelaRegistro> Tabelas()
{
    // Descrever receives the addresses of the tables, which is why k10, k11 and k12 must return
    // references to statics and not copies.
    return Descrever<TValores>(QStringLiteral("TCE"), {{"10", &k10()}, {"11", &k11()}, {"12", &k12()}});
}

void GeraAM_TCE(TModuloGerador& dm)
{
    // The writers are passed, not called: record 10 on its own, then 11 and 12 as a list in that
    // order.
    EntidadeZero::Gravar(dm, registro10, {registro11, registro12});
}

} // namespace TCE_2022_
