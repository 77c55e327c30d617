// 5.27 ANL: the month's annulments of commitments, through the shared walk.
// Unlike 2023: record 11 sends the source in three characters and no CO code.
#include "generators/2022/Registros2022.h"

namespace ANL_2022_ {

namespace Campos = Escritores::CamposFonteAnulacao;

const Escritores::TTabelaFonteAnulacao& Registro11()
{
    static const Escritores::TTabelaFonteAnulacao t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos::tipo},
        {.nome = "codUnidade", .tipo = u"ST", .tamanho = 8, .valor = Campos::unidade},
        {.nome = "nroEmpenho", .tipo = u"ST", .tamanho = 22, .valor = Campos::numero},
        {.nome = "nroAnulacao", .tipo = u"ST", .tamanho = 22, .valor = Campos::anulacao},
        {.nome = "codFonteRecursos", .tipo = u"ST", .tamanho = 3, .valor = Campos::fonte},
        {.nome = "vlAnulacaoFonte", .tipo = u"VL", .tamanho = 14, .valor = Campos::valor},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas() { return Escritores::Tabelas_ANL(Registro11()); }

} // namespace ANL_2022_
