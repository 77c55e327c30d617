// 4.17 PARELIC: the opinions issued on the month's ratified processes, with
// the CPF of the one who signed them (record 10).
// Unlike 2022: the process number in 12 characters; each of the body and
// the unit of a process replaced on its own when missing.
#include "generators/2021/TdmGera2021.h"

#include "generators/2021/Registros2021.h"
#include "generators/common/arquivos/AM/HomologadosCadaUm.h"
#include "generators/common/arquivos/AM/LinhasVencedoras.h"
#include "generators/common/arquivos/AM/PARELIC/Pareceres.h"

namespace PARELIC_2021_ {

const TTabelaCampos<ItensLicitacao::TValoresParecer>& k10()
{
    return Homologados::Tabela_Parecer12();
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("PARELIC"), QStringLiteral("10"), k10())};
}

} // namespace PARELIC_2021_

void TdmGera2021::GeraAM_PARELIC()
{
    Homologados::Escrever_Pareceres(*this, Homologados::Selecao_Pareceres(Homologados::Condicoes()), Homologados::Cada_Um,
                                    PARELIC_2021_::k10());
}
