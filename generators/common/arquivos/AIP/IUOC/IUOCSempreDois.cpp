// 4.04 IUOC whose last field is always 2, whatever the unit's code.
#include "generators/common/arquivos/AIP/IUOC/IUOCSempreDois.h"

// Copies the shared table once, on first use, and swaps just the last field's value for a constant
// 2; the description and the writer below both take this table, so they agree.
const TTabelaCampos<TUnidadeIUOC>& Escritores::Registro_IUOC_Sempre_Dois()
{
    static const TTabelaCampos<TUnidadeIUOC> t = [] {
        TTabelaCampos<TUnidadeIUOC> c = Registro_IUOC();
        c.back().valor = Fixo<u'2'>;
        return c;
    }();
    return t;
}

std::vector<TTabelaRegistro> Escritores::Tabelas_IUOC_Sempre_Dois()
{
    return Tabelas_IUOC(Registro_IUOC_Sempre_Dois());
}

void Escritores::GeraAIP_IUOC_Sempre_Dois(TModuloGerador& dm)
{
    GeraAIP_IUOC_Campos(dm, Registro_IUOC_Sempre_Dois());
}
