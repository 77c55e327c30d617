// 5.30 DCLRF: the complementary LRF data of the month (10) with their
// corrective measures (11), the credit operations in December (20) and the
// month's publications of the budget execution (30) and fiscal management
// (40) reports, all from the documents the LRF windows keep. This year's
// own: the variation of the consolidated debt in record 10 and the link a
// publication ends with, required when it was published.
#include "generators/2026/Registros2026.h"
#include "generators/2026/TdmGERA2026.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/DCLRF/DadosLRF.h"

namespace DCLRF_2026_ {

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const DadosLRF::TTabelas& tabelas()
{
    using namespace DadosLRF::Campos10;
    using namespace DadosLRF::CamposPublicacao;
    static const DadosLRF::TTabelas t = {
        .registro10 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = DadosLRF::Campos10::tipo},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = orgao},
                {.nome = "medidasCorretivas", .tipo = u"ST", .tamanho = 4000, .valor = medidasCorretivas},
                {.nome = "dotIniContr", .tipo = u"VL", .tamanho = 14, .valor = dotIniContr},
                {.nome = "dotAtuContr", .tipo = u"VL", .tamanho = 14, .valor = dotAtuContr},
                {.nome = "empContr", .tipo = u"VL", .tamanho = 14, .valor = empContr},
                {.nome = "dotIniInst", .tipo = u"VL", .tamanho = 14, .valor = dotIniInst},
                {.nome = "dotAtuInst", .tipo = u"VL", .tamanho = 14, .valor = dotAtuInst},
                {.nome = "empInst", .tipo = u"VL", .tamanho = 14, .valor = empInst},
                {.nome = "liqContr", .tipo = u"VL", .tamanho = 14, .valor = liqContr},
                {.nome = "liqInst", .tipo = u"VL", .tamanho = 14, .valor = liqInst},
                {.nome = "RPNPContr", .tipo = u"VL", .tamanho = 14, .valor = RPNPContr},
                {.nome = "RPNPInst", .tipo = u"VL", .tamanho = 14, .valor = RPNPInst},
                {.nome = "aproprDeposJudic", .tipo = u"VL", .tamanho = 14, .valor = aproprDeposJudic},
                {.nome = "ajustesRPPS", .tipo = u"VL", .tamanho = 14, .valor = ajustesRPPS},
                {.nome = "vlVariacaoDC", .tipo = u"VL", .tamanho = 14, .valor = vlVariacaoDC},
                {.nome = "outrosAjustes", .tipo = u"VL", .tamanho = 14, .valor = outrosAjustes},
                {.nome = "metaCumprida", .tipo = u"ST", .tamanho = 1, .valor = metaCumprida},
            },
        .publicacao =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = DadosLRF::CamposPublicacao::tipo},
                {.nome = "publicado", .tipo = u"IN", .tamanho = 1, .valor = publicado},
                {.nome = "dataPublicacao", .tipo = u"DS", .tamanho = 8, .valor = data},
                {.nome = "localPublicacao", .tipo = u"ST", .tamanho = 1000, .valor = local},
                {.nome = "periodoReferencia", .tipo = u"ST", .tamanho = 1, .valor = periodo},
                {.nome = "exercicioReferencia", .tipo = u"ST", .tamanho = 4, .valor = exercicio},
                {.nome = "link", .tipo = u"ST", .tamanho = 200, .valor = link},
            },
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return DadosLRF::Descrever(tabelas());
}

// What the year binds of the shared walk, its run's steps aside.
DadosLRF::TAno Ano() { return {.modulo = QStringLiteral("VELDRA"), .tabelas = tabelas()}; }

std::vector<TRegraLida> Regras() { return DadosLRF::Regras(Ano()); }

} // namespace DCLRF_2026_

void TdmGERA2026::GeraAM_DCLRF()
{
    if (!Abrir_Arquivo())
        return;
    DadosLRF::TAno ano = DCLRF_2026_::Ano();
    const QString modulo = ano.modulo;
    ano.publicacao = [this, modulo](TClientDataSet& publicacao, bool publicado) {
        if (publicado)
            DadosLRF::Falta_Publicacao(*this, modulo, CamposCds::campo(publicacao, "link").isEmpty(), "LINK");
    };
    DadosLRF::Gravar(*this, ano);
    Limpar_Filtros();
    Fechar_Arquivo();
}
