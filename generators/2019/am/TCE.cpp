// 4.45 TCE: the special audits (10) and the persons held responsible for
// the damage (11). The suite keeps no register of them: each record comes
// from the layout's placeholder selection, once for each entity of code 0
// the database holds, every value empty and the amounts zero, each empty
// value an error.
// Unlike 2020: those records are written; 2020 sends "99;" alone.
#include "generators/2019/Registros2019.h"

#include "generators/common/modulo/EntidadeZero.h"
#include "generators/common/modulo/TModuloGerador.h"

#include <initializer_list>

namespace TCE_2019_ {

struct TValores {
    QString registro;
};
using TTabela = TTabelaCampos<TValores>;

QString zero(const TValores&) { return QStringLiteral("0"); }

// A record's table, its type first: the fields after it are empty but the
// amounts.
TTabela Com_Tipo(std::initializer_list<TCampo<TValores>> resto)
{
    TTabela t{{.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>}};
    t.insert(t.end(), resto.begin(), resto.end());
    return t;
}

const TTabela& k10()
{
    static const TTabela t = Com_Tipo({
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 12, .valor = nullptr},
        {.nome = "dtInstauracao", .tipo = u"DS", .tamanho = 8, .valor = nullptr},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = nullptr},
        {.nome = "nroConvenio", .tipo = u"ST", .tamanho = 30, .valor = nullptr},
        {.nome = "dtAssinaturaConvenio", .tipo = u"DS", .tamanho = 8, .valor = nullptr},
        {.nome = "instrumentoLegal", .tipo = u"ST", .tamanho = 50, .valor = nullptr},
        {.nome = "cpfResponsavel", .tipo = u"ST", .tamanho = 11, .valor = nullptr},
        {.nome = "cargoResponsavel", .tipo = u"ST", .tamanho = 50, .valor = nullptr},
        {.nome = "vlOriginalDano", .tipo = u"VL", .tamanho = 14, .valor = zero},
        {.nome = "vlAtualizadoDano", .tipo = u"VL", .tamanho = 14, .valor = zero},
        {.nome = "dtAtualizacaoDano", .tipo = u"DS", .tamanho = 8, .valor = nullptr},
        {.nome = "indiceUtilizado", .tipo = u"ST", .tamanho = 20, .valor = nullptr},
        {.nome = "ocorrenciaHipoteses", .tipo = u"ST", .tamanho = 1, .valor = nullptr},
        {.nome = "identificacaoResponsaveis", .tipo = u"ST", .tamanho = 1, .valor = nullptr},
    });
    return t;
}

const TTabela& k11()
{
    static const TTabela t = Com_Tipo({
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 12, .valor = nullptr},
        {.nome = "dtInstauracao", .tipo = u"DS", .tamanho = 8, .valor = nullptr},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = nullptr},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = nullptr},
    });
    return t;
}

// One record of empty values, its captions logged.
void registro(TModuloGerador& dm, const char* tipo, const TTabela& tabela,
              std::initializer_list<const char*> legendas)
{
    EntidadeZero::Registro(dm, Formata_Registro(tabela, TValores{.registro = QString::fromLatin1(tipo)}), legendas);
}

void registro10(TModuloGerador& dm)
{
    registro(dm, "10", k10(),
             {"(10) NÚMERO DO PROCESSO", "(10) DATA DA INSTAURAÇÃO", "(10) UNIDADE ORÇAMENTÁRIA",
              "(10) NÚMERO DO CONVÊNIO", "(10) DATA DA ASSINATURA DO CONVÊNIO",
              "(10) INSTRUMENTO LEGAL DE INSTAURAÇÃO", "(10) CPF DO RESPONSÁVEL PELA INSTAURAÇÃO",
              "(10) CARGO DO RESPONSÁVEL PELA INSTAURAÇÃO", "(10) DATA DA ATUALIZAÇÃO DO VALOR DO DANO",
              "(10) ÍNDICE DE ATUALIZAÇÃO UTILIZADO", "(10) OCORRÊNCIA DAS HIPÓTESES",
              "(10) HOUVE IDENTIFICAÇÃO DOS RESPONSÁVEIS?"});
}

void registro11(TModuloGerador& dm)
{
    registro(dm, "11", k11(),
             {"(11) NÚMERO DO PROCESSO DA TOMADA DE CONTAS ESPECIAL",
              "(11) DATA DA INSTAURAÇÃO DA TOMADA DE CONTAS ESPECIAL",
              "(11) TIPO DO DOCUMENTO DO RESPONSÁVEL PELO DANO",
              "(11) NÚMERO DO DOCUMENTO DO RESPONSÁVEL PELO DANO"});
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<TValores>(QStringLiteral("TCE"), {{"10", &k10()}, {"11", &k11()}});
}

void GeraAM_TCE(TModuloGerador& dm)
{
    EntidadeZero::Gravar(dm, registro10, {registro11});
}

} // namespace TCE_2019_
