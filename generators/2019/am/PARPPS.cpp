// 4.39 PARPPS: in December, the pension fund's actuarial projection, past
// exercises (10) and projected ones (20), over the shared walk.
// Unlike 2020: record 20 has no blank field before the revenue (six fields).
// Records: registro20, this year's own table.
#include "generators/2019/Registros2019.h"

#include "generators/common/arquivos/AM/PARPPS/PARPPS.h"

namespace PARPPS_2019_ {

const TTabelaCampos<Escritores::TValoresPARPPS>& Registro20()
{
    using namespace Escritores::CamposPARPPS;
    static const TTabelaCampos<Escritores::TValoresPARPPS> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'2', u'0'>},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = orgao},
        {.nome = "tipoPlano", .tipo = u"ST", .tamanho = 1, .valor = plano},
        {.nome = "exercicio", .tipo = u"ST", .tamanho = 4, .valor = exercicio},
        {.nome = "receita", .tipo = u"VL", .tamanho = 14, .valor = receita},
        {.nome = "despesa", .tipo = u"VL", .tamanho = 14, .valor = despesa},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Escritores::Tabelas_AM_PARPPS(Registro20());
}

void GeraAM_PARPPS(TModuloGerador& dm)
{
    Escritores::GeraAM_PARPPS_Campos(dm, Registro20());
}

} // namespace PARPPS_2019_
