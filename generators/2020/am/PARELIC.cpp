// 4.17 PARELIC: the opinions issued on the month's ratified processes, with
// the CPF of the one who signed them (record 10).
// Unlike 2021: the body and the unit of a process are both replaced when
// either is missing.
#include "generators/2020/Registros2020.h"

#include "generators/common/arquivos/AM/LinhasVencedoras.h"
#include "generators/common/arquivos/AM/PARELIC/Pareceres.h"

namespace PARELIC_2020_ {

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("PARELIC"), QStringLiteral("10"), Homologados::Tabela_Parecer12())};
}

void GeraAM_PARELIC(TModuloGerador& dm)
{
    Homologados::Escrever_Pareceres(dm, Homologados::Selecao_Pareceres(Homologados::Condicoes()), Homologados::Ambos,
                                    Homologados::Tabela_Parecer12());
}

} // namespace PARELIC_2020_
