// 4.32 AOP: the shared walk of the annulled payments and the commitments
// annulled after their payment (AOPPagosAnulados).
// Unlike 2019: the annulment of a processed unpaid commitment's payment
// names the liquidation by number and date like any other's, as OPS names
// the payment.
// Records: record 11 with the liquidation as read; record 10 is the walk's.
#include "generators/2018/Registros2018.h"
#include "generators/2018/TdmGera2018.h"

#include "generators/common/arquivos/AM/AOP/AOPPagosAnulados.h"

namespace AOP_2018_ {

using AOPPorSequencia::TItemAnulacao;

const TTabelaCampos<TItemAnulacao>& campos11()
{
    static const TTabelaCampos<TItemAnulacao> t = Com_Campo(
        Com_Campo(AOPPorSequencia::Campos11_Empenho_Suite(), "nroLiquidacao", Membro<&TItemAnulacao::liquidacaoLida>),
        "dtLiquidacao", Membro<&TItemAnulacao::dtLiquidacaoLida>);
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return AOPPorSequencia::Tabelas(campos11());
}

} // namespace AOP_2018_

void TdmGera2018::GeraAM_AOP()
{
    const AOPPorSequencia::TAnulacoesAno& suite = AOPPorSequencia::Anulacoes_Sem_Restos();
    static const AOPPorSequencia::TAnulacoesAno ano{
        .unidade = suite.unidade,
        .linha = suite.linha,
        .registro11 = &AOP_2018_::campos11(),
        .nroLiquidacao = QStringLiteral("COALESCE(v.liqseq_ordcronol, v.numsub)"),
        .dtLiquidacao = QStringLiteral("v.datae"),
    };
    AOPPagosAnulados::Gerar_Do_Ano(*this, ano);
}
