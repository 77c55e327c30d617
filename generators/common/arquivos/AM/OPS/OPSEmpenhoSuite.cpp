// OPS with the suite's own commitment numbers; see OPSEmpenhoSuite.h.
#include "generators/common/arquivos/AM/OPS/OPSEmpenhoSuite.h"

#include "generators/common/arquivos/AM/OPS/RetencoesPeloNome.h"
#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace OPSEmpenhoSuite {

namespace OPSEmpenhoSuite_ {

using OPSPorSequencia::TDocumentoOP;

// A document that settled it, by the account's court code.
const TTabelaCampos<TDocumentoOP>& campos12()
{
    static const TTabelaCampos<TDocumentoOP> t =
        Com_Campo(OPSPorSequencia::Campos12(), "codCTB", Membro<&TDocumentoOP::codigoTce>);
    return t;
}

} // namespace OPSEmpenhoSuite_

using PagamentosPorSequencia::TPagamento;

// What an order paid per commitment and liquidation, by the commitment's
// own number.
const TTabelaCampos<TPagamento>& Campos11()
{
    static const TTabelaCampos<TPagamento> t =
        Com_Campo(OPSPorSequencia::Campos11(), "nroEmpenho", Membro<&TPagamento::empenhoSuite>);
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Tabelas_Com(Campos11());
}

std::vector<TTabelaRegistro> Tabelas_Com(const TTabelaCampos<TPagamento>& registro11)
{
    std::vector<TTabelaRegistro> r = OPSPorSequencia::Tabelas(registro11);
    for (const TTabelaRegistro& t : OPSPorSequencia::Tabelas12(OPSEmpenhoSuite_::campos12()))
        r.push_back(t);
    return r;
}

const OPSPorSequencia::TPagamentosAno& Pagamentos()
{
    static const OPSPorSequencia::TPagamentosAno ano{
        .unidade = PagamentosPorSequencia::SQL_Unidade(true),
        .linha = QStringLiteral("rp.valor > 0"),
        .registro11 = &Campos11(),
        .registro12 = &OPSEmpenhoSuite_::campos12(),
    };
    return ano;
}

void Gerar(TModuloGerador& dm)
{
    OPSPorSequencia::Gerar(dm, dynamic_cast<TListasRemessa&>(dm), RetencoesPeloNome::Retencoes(), Pagamentos());
}

} // namespace OPSEmpenhoSuite
