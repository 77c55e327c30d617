// 4.27 RSP: the unpaid commitments of earlier exercises, through the walk
// of TCE_RESTOS as it stands: in January their opening balances (10) per
// source (11) and the creditor of those before 2013 (12); every month the
// cancellations of the month (20) with their source (21).
// Unlike 2022: the court's commitment number of records 10 and 20 is padded
// with zeros to the window's width.
#include "generators/2021/Registros2021.h"
#include "generators/2021/TdmGera2021.h"
#include "generators/common/arquivos/AM/RSP/RestosTabelaTCE.h"

namespace RSP_2021_ {

namespace Campos10 = RestosTabelaTCE::Campos10;
namespace Campos20 = RestosTabelaTCE::Campos20;

const RestosTabelaTCE::TTabelas& tabelas()
{
    static const RestosTabelaTCE::TTabelas t = {
        .registro10 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos10::tipo},
                {.nome = "codReduzidoRSP", .tipo = u"ST", .tamanho = 15, .valor = Campos10::chave},
                {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Campos10::orgao},
                {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Campos10::unidade},
                {.nome = "codUnidadeSubOrig", .tipo = u"ST", .tamanho = 8, .valor = Campos10::unidadeOrigem},
                {.nome = "nroEmpenho", .tipo = u"ST", .tamanho = 22, .valor = Campos10::numeroPad},
                {.nome = "exercicioEmpenho", .tipo = u"ST", .tamanho = 4, .valor = Campos10::exercicio},
                {.nome = "dtEmpenho", .tipo = u"DS", .tamanho = 8, .valor = Campos10::data},
                {.nome = "dotOrig", .tipo = u"ST", .tamanho = 21, .valor = Campos10::dotacao},
                {.nome = "vlOriginal", .tipo = u"VL", .tamanho = 14, .valor = Campos10::valorOrigem},
                {.nome = "vlSaldoAntProce", .tipo = u"VL", .tamanho = 14, .valor = Campos10::saldoProcessado},
                {.nome = "vlSaldoAntNaoProc", .tipo = u"VL", .tamanho = 14, .valor = Campos10::saldoNaoProcessado},
            },
        .registro20 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos20::tipo},
                {.nome = "codReduzidoMov", .tipo = u"ST", .tamanho = 15, .valor = Campos20::codigo},
                {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Campos20::orgao},
                {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Campos20::unidade},
                {.nome = "codUnidadeSubOrig", .tipo = u"ST", .tamanho = 8, .valor = Campos20::unidadeOrigem},
                {.nome = "nroEmpenho", .tipo = u"ST", .tamanho = 22, .valor = Campos20::numeroPad},
                {.nome = "exercicioEmpenho", .tipo = u"ST", .tamanho = 4, .valor = Campos20::exercicio},
                {.nome = "dtEmpenho", .tipo = u"ST", .tamanho = 8, .valor = Campos20::dataEmpenho},
                {.nome = "tipoRestosPagar", .tipo = u"TF", .tamanho = 1, .valor = Campos20::tipoResto},
                {.nome = "tipoMovimento", .tipo = u"TF", .tamanho = 1, .valor = Campos20::tipoMovimento},
                {.nome = "dtMovimentacao", .tipo = u"ST", .tamanho = 8, .valor = Campos20::data},
                {.nome = "dotAtual", .tipo = u"ST", .tamanho = 21},
                {.nome = "vlMovimentacao", .tipo = u"VL", .tamanho = 14, .valor = Campos20::valor},
                {.nome = "codOrgaoEncampMovim", .tipo = u"ST", .tamanho = 2},
                {.nome = "codUnidadeSubEncampMovim", .tipo = u"ST", .tamanho = 5},
                {.nome = "justificativa", .tipo = u"ST", .tamanho = 500, .valor = Campos20::justificativa},
                {.nome = "atoCancelamento", .tipo = u"ST", .tamanho = 20, .valor = Campos20::ato},
                {.nome = "dataAtoCancelamento", .tipo = u"ST", .tamanho = 8, .valor = Campos20::dataAto},
            },
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas() { return RestosTabelaTCE::Descrever(tabelas()); }

} // namespace RSP_2021_

void TdmGera2021::GeraAM_RSP()
{
    RestosTabelaTCE::Gerar(*this, RSP_2021_::tabelas(),
                           [this](const QString& codif) { Adicionar_Fornecedor_Remessa(codif); });
}
