// 4.06 UOC: the budget units of the budget rows, of the cost centres and
// the body-level units, over the shared walk.
// Unlike 2022: the last field is always 2, whatever the unit's code.
#include "generators/2021/Registros2021.h"

namespace IP_UOC_2021_ {

const TTabelaCampos<TUnidadeUOC>& Registro()
{
    static const TTabelaCampos<TUnidadeUOC> t = [] {
        TTabelaCampos<TUnidadeUOC> c = Escritores::Registro_UOC_Centros_Custo();
        c.back().valor = Fixo<u'2'>;
        return c;
    }();
    return t;
}

std::vector<TTabelaRegistro> Tabelas() { return Escritores::Tabelas_UOC_Centros_Custo(Registro()); }

void GeraIP_UOC(TModuloGerador& dm) { Escritores::GeraIP_UOC_Centros_Custo_Campos(dm, Registro()); }

} // namespace IP_UOC_2021_
