// 4.33 AOP: the shared walk by the orders' sequence numbers
// (AOPPorSequencia) with 2020's record 11.
// Unlike 2021: no register of the unpaid commitments of earlier years: such
// a commitment is named by its own number, padded like any other, and the
// unit of its annulled payment comes from its former local code; an
// annulment is made of the apportionment rows below zero, not of the
// groups whose total is below zero.
// Records: campos11 (what an annulment took back per commitment and
// liquidation); record 10 is the walk's.
#include "generators/2020/Registros2020.h"
#include "generators/2020/TdmGera2020.h"
#include "generators/common/arquivos/AM/AOP/AOPPorSequencia.h"

namespace AOP_2020_ {

using AOPPorSequencia::TItemAnulacao;

const TTabelaCampos<TItemAnulacao>& campos11()
{
    static const TTabelaCampos<TItemAnulacao> t =
        Com_Campo(AOPPorSequencia::Campos11(), "nroEmpenho", Membro<&TItemAnulacao::empenhoSuite>);
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return AOPPorSequencia::Tabelas(campos11());
}

} // namespace AOP_2020_

void TdmGera2020::GeraAM_AOP()
{
    static const AOPPorSequencia::TAnulacoesAno ano{
        .unidade = PagamentosPorSequencia::SQL_Unidade(true),
        .linha = QStringLiteral("rp.valor < 0"),
        .registro11 = &AOP_2020_::campos11(),
    };
    AOPPorSequencia::Gerar_Do_Ano(*this, ano);
}
