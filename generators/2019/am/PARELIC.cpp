// 4.17 PARELIC: the opinions issued on the month's ratified processes, with
// the CPF of the one who signed them (record 10).
// Unlike 2020: an adhesion to another body's registration of a competitive
// kind is in the month too; the body and unit of a process ratified in an
// earlier exercise come from that exercise's database however far back it
// lies.
#include "generators/2019/Registros2019.h"

namespace PARELIC_2019_ {

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("PARELIC"), QStringLiteral("10"), Homologados::Tabela_Parecer12())};
}

void GeraAM_PARELIC(TModuloGerador& dm)
{
    Homologados::Escrever_Pareceres(dm, Homologados::Selecao_Pareceres(JULGLIC_2019_::Condicoes()),
                                    Homologados::Ambos_Qualquer_Ano, Homologados::Tabela_Parecer12());
}

} // namespace PARELIC_2019_
