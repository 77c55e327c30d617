// 4.20 CONTRATOS: the contracts of the month and their items,
// allocations, signatories, amendments, apostilles and terminations, as the
// layouts without readjustment write them; record 10 in the year's fields.
// Unlike 2022: record 10's process number is 12 characters wide.
#include "generators/2021/Registros2021.h"

#include "generators/common/arquivos/AM/CONTRATOS/ContratosSemReajuste.h"

namespace CONTRATOS_2021_ {

using T10 = Escritores::TContrato10SemReajuste;

const TTabelaCampos<T10>& Registro10()
{
    static const TTabelaCampos<T10> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'0'>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T10::tipoCadastro>},
        {.nome = "codContrato", .tipo = u"ST", .tamanho = 15, .valor = Membro<&T10::chave>},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&T10::codigoSicom>},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Membro<&T10::codunidade>},
        {.nome = "nroContrato", .tipo = u"ST", .tamanho = 14, .valor = Membro<&T10::numeroContrato>},
        {.nome = "exercicioContrato", .tipo = u"ST", .tamanho = 4, .valor = Membro<&T10::anoContrato>},
        {.nome = "dataAssinatura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T10::dtassi>},
        {.nome = "contDecLicitacao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&T10::origem>},
        {.nome = "codOrgaoResp", .tipo = u"ST", .tamanho = 2, .valor = nullptr},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&T10::unidResp>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 12, .valor = Membro<&T10::nroProcesso>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&T10::anoProcesso>},
        {.nome = "tipoProcesso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T10::tipoProcesso>},
        {.nome = "naturezaObjeto", .tipo = u"TF", .tamanho = 1, .valor = Membro<&T10::natureza>},
        {.nome = "objetoContrato", .tipo = u"ST", .tamanho = 500, .valor = Membro<&T10::objeto>},
        {.nome = "tipoInstrumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&T10::tipoInstrumento>},
        {.nome = "dataInicioVigencia", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T10::vigeni>},
        {.nome = "dataFinalVigencia", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T10::vigenf>},
        {.nome = "vlContrato", .tipo = u"VL", .tamanho = 14, .valor = Membro<&T10::valor>},
        {.nome = "formaFornecimento", .tipo = u"ST", .tamanho = 50, .valor = Membro<&T10::fornecimento>},
        {.nome = "formaPagamento", .tipo = u"ST", .tamanho = 100, .valor = Membro<&T10::pagamento>},
        {.nome = "unidadeDemPrazoExecucao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T10::unidPrazo>},
        {.nome = "prazoExecucao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&T10::prazo>},
        {.nome = "multaRescisoria", .tipo = u"ST", .tamanho = 100, .valor = Membro<&T10::multaRescisoria>},
        {.nome = "multaInadimplemento", .tipo = u"ST", .tamanho = 100, .valor = Membro<&T10::multaInadimplemento>},
        {.nome = "garantia", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T10::garantia>},
        {.nome = "cpfSignatarioContratante", .tipo = u"ST", .tamanho = 11, .valor = Membro<&T10::cpfSignatario>},
        {.nome = "dataPublicacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T10::dtpubl>},
        {.nome = "veiculoDivulgacao", .tipo = u"ST", .tamanho = 50, .valor = Membro<&T10::veiculo>},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Escritores::Tabelas_CONTRATOS_Sem_Reajuste(Registro10());
}

} // namespace CONTRATOS_2021_
