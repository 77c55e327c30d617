// 4.40 DCLRF: the complementary LRF data of the month (10) with their
// corrective measures (11), the credit operations in December (20) and the
// month's publications of the budget execution (30) and fiscal management
// (40) reports, over the shared walk.
// Unlike 2020: record 10 has no initial appropriations of the contracts and
// of the institution nor the pension fund's adjustments, and carries the
// resources not applied, in January only; record 20 has no financial
// institution; the advice names the module VORDEL.
// Records: registro10 and registro20, this year's own tables.
#include "generators/2019/Registros2019.h"

#include "core/Funcoes.h"
#include "generators/common/arquivos/AM/DCLRF/DadosLRF.h"

namespace DCLRF_2019_ {

using DadosLRF::TValoresDados;

// The resources not applied are sent in January; every other month 0, and
// 0 from a document kept without them.
QString recurNaoAplic(const TValoresDados& v)
{
    if (v.dm.mesAtu != QLatin1String("01") || !v.dados.FindField(QLatin1StringView("recurNaoAplic")))
        return Formata_Valor(0.0, 2);
    return DadosLRF::Valor(v.dados, "recurNaoAplic");
}

const DadosLRF::TTabelas& tabelas()
{
    using namespace DadosLRF::Campos10;
    using namespace DadosLRF::Campos20;
    static const DadosLRF::TTabelas t = {
        .registro10 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = DadosLRF::Campos10::tipo},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = orgao},
                {.nome = "passReconhecidos", .tipo = u"VL", .tamanho = 14, .valor = passReconhecidos},
                {.nome = "concInterna", .tipo = u"VL", .tamanho = 14, .valor = concInterna},
                {.nome = "concExterna", .tipo = u"VL", .tamanho = 14, .valor = concExterna},
                {.nome = "contrInterna", .tipo = u"VL", .tamanho = 14, .valor = contrInterna},
                {.nome = "contrExterna", .tipo = u"VL", .tamanho = 14, .valor = contrExterna},
                {.nome = "medidasCorretivas", .tipo = u"ST", .tamanho = 4000, .valor = medidasCorretivas},
                {.nome = "recAlienInv", .tipo = u"VL", .tamanho = 14, .valor = recAlienInv},
                {.nome = "dotAtuContr", .tipo = u"VL", .tamanho = 14, .valor = dotAtuContr},
                {.nome = "empContr", .tipo = u"VL", .tamanho = 14, .valor = empContr},
                {.nome = "dotAtuInst", .tipo = u"VL", .tamanho = 14, .valor = dotAtuInst},
                {.nome = "empInst", .tipo = u"VL", .tamanho = 14, .valor = empInst},
                {.nome = "liqContr", .tipo = u"VL", .tamanho = 14, .valor = liqContr},
                {.nome = "liqInst", .tipo = u"VL", .tamanho = 14, .valor = liqInst},
                {.nome = "RPNPContr", .tipo = u"VL", .tamanho = 14, .valor = RPNPContr},
                {.nome = "RPNPInst", .tipo = u"VL", .tamanho = 14, .valor = RPNPInst},
                {.nome = "recurNaoAplic", .tipo = u"VL", .tamanho = 14, .valor = recurNaoAplic},
                {.nome = "aproprDeposJudic", .tipo = u"VL", .tamanho = 14, .valor = aproprDeposJudic},
                {.nome = "outrosAjustes", .tipo = u"VL", .tamanho = 14, .valor = outrosAjustes},
                {.nome = "metaCumprida", .tipo = u"ST", .tamanho = 1, .valor = metaCumprida},
            },
        .publicacao = DadosLRF::Tabelas_Com_Alienacao().publicacao,
        .registro20 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = DadosLRF::Campos20::tipo},
                {.nome = "contOpCredito", .tipo = u"IN", .tamanho = 1, .valor = contOpCredito},
                {.nome = "descricao", .tipo = u"ST", .tamanho = 1000, .valor = descricao},
                {.nome = "opCredVedadas", .tipo = u"IN", .tamanho = 1, .valor = opCredVedadas},
                {.nome = "captacaoAntec", .tipo = u"ST", .tamanho = 1, .valor = captacaoAntec},
                {.nome = "recebimentoAntec", .tipo = u"ST", .tamanho = 1, .valor = recebimentoAntec},
                {.nome = "assuncaoDireta", .tipo = u"ST", .tamanho = 1, .valor = assuncaoDireta},
                {.nome = "assuncaoObrig", .tipo = u"ST", .tamanho = 1, .valor = assuncaoObrig},
            },
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return DadosLRF::Descrever(tabelas());
}

// No publications' document, no row.
void GeraAM_DCLRF(TModuloGerador& dm)
{
    DadosLRF::Gerar(dm, {.modulo = QStringLiteral("VORDEL"), .tabelas = tabelas(), .avisaSemPublicacoes = false});
}

} // namespace DCLRF_2019_
