// 5.20 CONTRATOS: the contracts of the entity signed, sent or rectified in
// the month (10) with their items (11), allocations (12) and the
// contractor's signatories (13), then the amendments with their changed
// items (20, 21), the apostilles (30) and the terminations (40), as the
// layouts without readjustment write them; record 10 in the year's fields.
// Unlike 2023: record 10 has 30 fields (no readjustment; the instrument
// type as TF 1; origin 1 only for the legal ground "DISPENSA (ART. 24)",
// no small-purchase list; the process by the contract's PROCLIC, its kind
// only for origin 3); the items and the amended items have no lot and reach
// the process by its number; record 12 closes with the amount, its source
// of three characters; record 20 has 15 fields (term ST 2, no value for
// kind 3, published by the amendment's own code); records 30 and 40 have no
// readjustment; record 40 sends what is left of the contract (its value
// with the amendments, less what was liquidated).
#include "generators/2022/Registros2022.h"

#include "generators/common/arquivos/AM/CONTRATOS/ContratosSemReajuste.h"

namespace CONTRATOS_2022_ {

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
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&T10::nroProcesso>},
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

} // namespace CONTRATOS_2022_
