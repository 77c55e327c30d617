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
    static const TTabelaCampos<TPagamento> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'1'>},
        {.nome = "codReduzidoOP", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TPagamento::codigo>},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TPagamento::unidade>},
        {.nome = "nroOP", .tipo = u"ST", .tamanho = 22, .valor = Membro<&TPagamento::ordem>},
        {.nome = "dtPagamento", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TPagamento::emissao>},
        {.nome = "tipoPagamento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TPagamento::tipo>},
        {.nome = "nroEmpenho", .tipo = u"ST", .tamanho = 22, .valor = Membro<&TPagamento::empenhoSuite>},
        {.nome = "dtEmpenho", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TPagamento::dtEmpenho>},
        {.nome = "nroLiquidacao", .tipo = u"ST", .tamanho = 22, .valor = Membro<&TPagamento::liquidacao>},
        {.nome = "dtLiquidacao", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TPagamento::dtLiquidacao>},
        {.nome = "codFontRecursos", .tipo = u"ST", .tamanho = 3, .valor = Membro<&TPagamento::fonte>},
        {.nome = "valorFonte", .tipo = u"VL", .tamanho = 14, .valor = Membro<&TPagamento::valor>},
        {.nome = "tipoDocumentoCredor", .tipo = u"ST", .tamanho = 1, .valor = PagamentosPorSequencia::Tipo_Documento_Credor},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TPagamento::documento>},
        {.nome = "codOrgaoEmpOP", .tipo = u"ST", .tamanho = 2},
        {.nome = "codUnidadeEmpOP", .tipo = u"ST", .tamanho = 8},
    };
    return t;
}

const TTabelaCampos<TDocumentoOP>& campos12()
{
    static const TTabelaCampos<TDocumentoOP> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'2'>},
        {.nome = "codReduzidoOP", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TDocumentoOP::codigo>},
        {.nome = "tipoDocumentoOP", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TDocumentoOP::tipo>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TDocumentoOP::numero>},
        {.nome = "codCTB", .tipo = u"ST", .tamanho = 20, .valor = Membro<&TDocumentoOP::codigoTce>},
        {.nome = "codFonteCTB", .tipo = u"ST", .tamanho = 3, .valor = Membro<&TDocumentoOP::fonte>},
        {.nome = "desctipoDocumentoOP", .tipo = u"ST", .tamanho = 50, .valor = Membro<&TDocumentoOP::descricao>},
        {.nome = "dtEmissao", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TDocumentoOP::data>},
        {.nome = "vlDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TDocumentoOP::valor>},
    };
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
