// 4.06 UOC whose last field is always 2, whatever the unit's code.
#include "generators/common/arquivos/IP/UOC/UOCSempreDois.h"

const TTabelaCampos<TUnidadeUOC>& Escritores::Registro_UOC_Sempre_Dois()
{
    static const TTabelaCampos<TUnidadeUOC> t = [] {
        // A copy, so that the shared table keeps its own rule for the last field.
        TTabelaCampos<TUnidadeUOC> c = Registro_UOC_Centros_Custo();
        // Relies on esubUnidade being the last field of the shared table; a field added after it
        // would take the fixed value instead.
        c.back().valor = Fixo<u'2'>;
        return c;
    }();
    return t;
}

std::vector<TTabelaRegistro> Escritores::Tabelas_UOC_Sempre_Dois()
{
    return Tabelas_UOC_Centros_Custo(Registro_UOC_Sempre_Dois());
}

void Escritores::GeraIP_UOC_Sempre_Dois(TModuloGerador& dm)
{
    GeraIP_UOC_Centros_Custo_Campos(dm, Registro_UOC_Sempre_Dois());
}
