// 4.02 INCPRO: the programs that the month's laws of the multi-year plan
// included or altered, one record 10 each, over the shared walk.
// Unlike 2021: a law counts in the month of its date (DTLEI), only the
// programs entered as included ('IN') under a plan law ('PPA') are, and the
// record has no kind of credit: the law, its date and its publication
// follow the resources of the fourth year.
#include "generators/2020/Registros2020.h"
#include "generators/2020/TdmGera2020.h"
#include "generators/common/arquivos/AIP/INCPRO/INCPRO.h"

#include <QLatin1String>

namespace INCPRO_2020_ {

const TTabelaCampos<TProgramaINCPRO>& Registro()
{
    static const TTabelaCampos<TProgramaINCPRO> t = [] {
        TTabelaCampos<TProgramaINCPRO> c;
        for (const TCampo<TProgramaINCPRO>& campo : Escritores::Registro_INCPRO())
            if (QLatin1String(campo.nome) != QLatin1String("tipoCredito"))
                c.push_back(campo);
        return c;
    }();
    return t;
}

std::vector<TTabelaRegistro> Tabelas() { return Escritores::Tabelas_INCPRO(Registro()); }

} // namespace INCPRO_2020_

void TdmGera2020::GeraAIP_INCPRO()
{
    Escritores::GeraAIP_INCPRO_Campos(*this, INCPRO_2020_::Registro());
}
