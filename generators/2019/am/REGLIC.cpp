// 4.11 REGLIC: the city hall's decrees of the month (10) on the shared walk,
// and the municipality's rules for micro and small companies (20) of each
// entity of code 0.
// Unlike 2020: the decrees of the processes that came by adhesion too.
#include "generators/2019/Registros2019.h"

#include "generators/common/arquivos/AM/REGLIC/DecretosComAdesoes.h"
#include "generators/common/arquivos/AM/REGLIC/NormaMicroempresas.h"

namespace REGLIC_2019_ {

void Registros20(TModuloGerador& dm)
{
    NormaMicroempresas::Gravar_Normas_Sem_Origem(dm);
}

std::vector<TTabelaRegistro> Tabelas()
{
    std::vector<TTabelaRegistro> r = DecretosComAdesoes::Tabelas();
    for (const TTabelaRegistro& t : NormaMicroempresas::Tabelas())
        r.push_back(t);
    return r;
}

} // namespace REGLIC_2019_
