// 4.32 OPS: the shared walk by the orders' sequence numbers
// (OPSPorSequencia) with the withholdings typed by the revenue's name as
// written (RetencoesPeloNome), and 2020's records 11 and 12.
// Unlike 2021: no register of the unpaid commitments of earlier years: such
// a commitment is named by its own number, padded like any other, and its
// unit comes from its former local code; the payments are the
// apportionment rows above zero, not the orders' totals above zero; a
// document names its bank account by the account's court code alone.
// Records: campos11 (what an order paid per commitment and liquidation),
// campos12 (a document that settled it); the others are the walk's.
#include "generators/2020/Registros2020.h"
#include "generators/2020/TdmGera2020.h"
#include "generators/common/arquivos/AM/OPS/RetencoesPeloNome.h"

namespace OPS_2020_ {

using OPSPorSequencia::TDocumentoOP;
using PagamentosPorSequencia::TPagamento;

const TTabelaCampos<TPagamento>& campos11()
{
    static const TTabelaCampos<TPagamento> t =
        Com_Campo(OPSPorSequencia::Campos11(), "nroEmpenho", Membro<&TPagamento::empenhoSuite>);
    return t;
}

const TTabelaCampos<TDocumentoOP>& campos12()
{
    static const TTabelaCampos<TDocumentoOP> t =
        Com_Campo(OPSPorSequencia::Campos12(), "codCTB", Membro<&TDocumentoOP::codigoTce>);
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    std::vector<TTabelaRegistro> r = OPSPorSequencia::Tabelas(campos11());
    for (const TTabelaRegistro& t : OPSPorSequencia::Tabelas12(campos12()))
        r.push_back(t);
    return r;
}

} // namespace OPS_2020_

void TdmGera2020::GeraAM_OPS()
{
    static const OPSPorSequencia::TPagamentosAno ano{
        .unidade = PagamentosPorSequencia::SQL_Unidade(true),
        .linha = QStringLiteral("rp.valor > 0"),
        .registro11 = &OPS_2020_::campos11(),
        .registro12 = &OPS_2020_::campos12(),
    };
    OPSPorSequencia::Gerar(*this, *this, RetencoesPeloNome::Retencoes(), ano);
}
