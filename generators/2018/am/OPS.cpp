// 4.31 OPS: the shared walk by the orders' sequence numbers with the
// suite's own commitment numbers (OPSEmpenhoSuite).
// Unlike 2019: a processed unpaid commitment's payment names its
// liquidation by number and date like any other's, and its documents and
// withholdings go by that number (2019 leaves both out and takes the
// commitment's liquidations as one); a payment document of a kind the court
// does not name is described by its kind alone, not by the text the order
// gave it.
// Records: record 11 with the liquidation as read; the others are the
// walk's.
#include "generators/2018/Registros2018.h"
#include "generators/2018/TdmGera2018.h"

#include "generators/common/arquivos/AM/OPS/OPSEmpenhoSuite.h"
#include "generators/common/arquivos/AM/OPS/RetencoesPeloNome.h"

namespace OPS_2018_ {

using PagamentosPorSequencia::TPagamento;

const TTabelaCampos<TPagamento>& campos11()
{
    static const TTabelaCampos<TPagamento> t =
        Com_Campo(Com_Campo(OPSEmpenhoSuite::Campos11(), "nroLiquidacao", Membro<&TPagamento::liquidacaoLida>),
                  "dtLiquidacao", Membro<&TPagamento::dtLiquidacaoLida>);
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return OPSEmpenhoSuite::Tabelas_Com(campos11());
}

} // namespace OPS_2018_

void TdmGera2018::GeraAM_OPS()
{
    const OPSPorSequencia::TPagamentosAno& suite = OPSEmpenhoSuite::Pagamentos();
    static const OPSPorSequencia::TPagamentosAno ano{
        .unidade = suite.unidade,
        .linha = suite.linha,
        .registro11 = &OPS_2018_::campos11(),
        .registro12 = suite.registro12,
        .descricaoDocumento = QStringLiteral("CASE WHEN COALESCE(cq.tipodocfinan, 0) NOT IN (2, 6, 5) THEN doc.descr END"),
        .nroLiquidacao = QStringLiteral("COALESCE(v.liqseq_ordcronol, v.numsub)"),
        .dtLiquidacao = QStringLiteral("v.datae"),
    };
    OPSPorSequencia::Gerar(*this, *this, RetencoesPeloNome::Retencoes(), ano);
}
