// 5.29 LQD and 5.30 ALQ: the liquidations of the month and their annulments,
// through the shared walks. Unlike 2023: a liquidation's code is its PKEMP
// and NUMSUB of seven digits each, one per liquidation row, and the
// liquidations go by their commitment's number, then their own; a returned
// advance's code ends with its liquidation's NUMSUB; record 11 sends the
// source in three characters and no CO code.
#include "generators/2022/Registros2022.h"

namespace LQD_2022_ {

namespace Campos = Escritores::CamposFonteLiquidacao;
namespace Campos10 = Escritores::CamposLiquidacao;

const Escritores::TTabelaLiquidacao& Registro10()
{
    static const Escritores::TTabelaLiquidacao t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos10::tipo},
        {.nome = "codReduzido", .tipo = u"ST", .tamanho = 15, .valor = Campos10::codigoChave},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = Campos10::orgao},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Campos10::unidade},
        {.nome = "tpLiquidacao", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tpLiquidacao},
        {.nome = "nroEmpenho", .tipo = u"ST", .tamanho = 22, .valor = Campos10::nroEmpenho},
        {.nome = "dtEmpenho", .tipo = u"ST", .tamanho = 8, .valor = Campos10::dtEmpenho},
        {.nome = "dtLiquidacao", .tipo = u"ST", .tamanho = 8, .valor = Campos10::dtLiquidacao},
        {.nome = "nroLiquidacao", .tipo = u"ST", .tamanho = 22, .valor = Campos10::nroLiquidacao},
        {.nome = "vlLiquidado", .tipo = u"VL", .tamanho = 14, .valor = Campos10::valor},
        {.nome = "cpfLiquidante", .tipo = u"ST", .tamanho = 11, .valor = Campos10::cpf},
    };
    return t;
}

const Escritores::TTabelaFonteLiquidacao& Registro11_LQD()
{
    static const Escritores::TTabelaFonteLiquidacao t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos::tipo},
        {.nome = "codReduzido", .tipo = u"ST", .tamanho = 15, .valor = Campos::codigoChave},
        {.nome = "codFonteRecursos", .tipo = u"ST", .tamanho = 3, .valor = Campos::fonte},
        {.nome = "valorFonte", .tipo = u"VL", .tamanho = 14, .valor = Campos::valor},
    };
    return t;
}

const Escritores::TTabelaFonteLiquidacao& Registro11_ALQ()
{
    static const Escritores::TTabelaFonteLiquidacao t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos::tipo},
        {.nome = "codReduzido", .tipo = u"ST", .tamanho = 15, .valor = Campos::codigo},
        {.nome = "codFonteRecursos", .tipo = u"TF", .tamanho = 3, .valor = Campos::fonte},
        {.nome = "valorAnuladoFonte", .tipo = u"VL", .tamanho = 14, .valor = Campos::anulado},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Escritores::Tabelas_Liquidacao(Registro11_LQD(), Registro11_ALQ(), Registro10());
}

} // namespace LQD_2022_
