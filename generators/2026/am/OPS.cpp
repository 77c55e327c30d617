// 5.22 OPS: the month's payment orders of the budget expense (10), what each
// paid per commitment and liquidation (11), the documents that settled it
// (12) and the amounts withheld (13). A foreign creditor is of kind "3", and
// record 11 names it after its document number.
#include "generators/2026/Registros2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/AM/OPS/EscritorOPS.h"

namespace OPS_2026_ {

using EscritorOPS::TPagamento;

// A company "2", a person "1", a foreign one "3", any other a blank.
QString tipoDocumentoCredor(const TPagamento& p)
{
    return p.codtipCredor == QLatin1String("03") ? QStringLiteral("3") : EscritorOPS::Tipo_Documento_Credor(p);
}

const TTabelaCampos<TPagamento>& campos11()
{
    static const TTabelaCampos<TPagamento> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'1'>},
        {.nome = "codReduzidoOP", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TPagamento::codigo>},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TPagamento::unidade>},
        {.nome = "nroOP", .tipo = u"ST", .tamanho = 22, .valor = Membro<&TPagamento::ordem>},
        {.nome = "dtPagamento", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TPagamento::emissao>},
        {.nome = "tipoPagamento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TPagamento::tipo>},
        {.nome = "nroEmpenho", .tipo = u"ST", .tamanho = 22, .valor = Membro<&TPagamento::empenho>},
        {.nome = "dtEmpenho", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TPagamento::dtEmpenho>},
        {.nome = "nroLiquidacao", .tipo = u"ST", .tamanho = 22, .valor = Membro<&TPagamento::liquidacao>},
        {.nome = "dtLiquidacao", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TPagamento::dtLiquidacao>},
        {.nome = "codFontRecursos", .tipo = u"ST", .tamanho = 7, .valor = Membro<&TPagamento::fonte>},
        {.nome = "codCO", .tipo = u"TF", .tamanho = 4, .valor = Membro<&TPagamento::co>},
        {.nome = "valorFonte", .tipo = u"VL", .tamanho = 14, .valor = Membro<&TPagamento::valor>},
        {.nome = "tipoDocumentoCredor", .tipo = u"SE", .tamanho = 1, .valor = tipoDocumentoCredor},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TPagamento::documento>},
        {.nome = "nomeCredorEstrangeiro", .tipo = u"ST", .tamanho = 120, .valor = Membro<&TPagamento::nomeCredorEstrangeiro>},
        {.nome = "codOrgaoEmpOP", .tipo = u"ST", .tamanho = 2},
        {.nome = "codUnidadeEmpOP", .tipo = u"ST", .tamanho = 8},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("OPS"), QStringLiteral("11"), campos11())};
}

const EscritorOPS::TRegras& regras()
{
    static const EscritorOPS::TRegras r = EscritorOPS::Com_Conferencias(campos11());
    return r;
}

std::vector<TRegraLida> Regras() { return EscritorOPS::Regras(regras()); }

} // namespace OPS_2026_

void TdmGERA2026::GeraAM_OPS()
{
    EscritorOPS::Gerar(*this, OPS_2026_::regras());
}
