// 4.04 IUOC: the budget units registered with the court in the month, over
// the shared walk.
// Unlike 2022: the last field is always 2, whatever the unit's code.
#include "generators/2021/Registros2021.h"

namespace IUOC_2021_ {

const TTabelaCampos<TUnidadeIUOC>& Registro()
{
    static const TTabelaCampos<TUnidadeIUOC> t = [] {
        TTabelaCampos<TUnidadeIUOC> c = Escritores::Registro_IUOC();
        c.back().valor = Fixo<u'2'>;
        return c;
    }();
    return t;
}

std::vector<TTabelaRegistro> Tabelas() { return Escritores::Tabelas_IUOC(Registro()); }

void GeraAIP_IUOC(TModuloGerador& dm) { Escritores::GeraAIP_IUOC_Campos(dm, Registro()); }

} // namespace IUOC_2021_
