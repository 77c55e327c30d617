// 5.09 CONTRATOS of 2025: the contracts of the entity signed, sent or
// rectified in the month (10) with their items (11) and the contractor's
// legal representatives (13), then the amendments with their changed items
// (20, 21), the apostilles (30) and the rescissions (40), written as every
// year writes them (Contratos.h) with this year's reading of them.
// Unlike 2026: no allocations (12) nor inspectors (50); record 13 without
// the foreign names and its representative's document kind only "1" or "2";
// origin 9 sends no process number; a contract without nature sends no
// items; an amendment's number is the digits of its term; only contracts
// with a procurement process have changed items.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/CONTRATOS/Contratos.h"

#include "core/Funcoes.h"

namespace CONTRATOS_2025_ {

namespace V = Contratos::Valores10;

// The process is not sent for origins 1/9/99.
QString nroProcesso(const Contratos::TContrato10& v) { return V::Do_Processo(v, {"1", "9", "99"}, v.nroProcesso); }
QString exercicioProcesso(const Contratos::TContrato10& v) { return V::Do_Processo(v, {"1", "9", "99"}, v.anoProcesso); }

const TTabelaCampos<Contratos::TContrato10>& campos10()
{
    static const TTabelaCampos<Contratos::TContrato10> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = V::registro10},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = V::tipoCadastro},
        {.nome = "codContrato", .tipo = u"ST", .tamanho = 15, .valor = V::chave},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = V::codigoSicom},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = V::codunidade},
        {.nome = "nroContrato", .tipo = u"ST", .tamanho = 14, .valor = V::numeroContrato},
        {.nome = "exercicioContrato", .tipo = u"ST", .tamanho = 4, .valor = V::anoContrato},
        {.nome = "dataAssinatura", .tipo = u"DS", .tamanho = 8, .valor = V::dtassi},
        {.nome = "contDecLicitacao", .tipo = u"TF", .tamanho = 2, .valor = V::origem},
        {.nome = "cnpjOrgaoEntResp", .tipo = u"ST", .tamanho = 14, .valor = V::cnpjGestor},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = V::unidResp},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = nroProcesso},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = exercicioProcesso},
        {.nome = "tipoProcesso", .tipo = u"ST", .tamanho = 1, .valor = V::tipoProcesso},
        {.nome = "naturezaObjeto", .tipo = u"TF", .tamanho = 1, .valor = V::natureza},
        {.nome = "objetoContrato", .tipo = u"ST", .tamanho = 500, .valor = V::objeto},
        {.nome = "dataInicioVigencia", .tipo = u"DS", .tamanho = 8, .valor = V::vigeni},
        {.nome = "indVigencia", .tipo = u"ST", .tamanho = 1, .valor = V::indicadorVigencia},
        {.nome = "dataFinalVigencia", .tipo = u"DS", .tamanho = 8, .valor = V::vigenf},
        {.nome = "vlContrato", .tipo = u"VL", .tamanho = 14, .valor = V::valor},
        {.nome = "formaFornecimento", .tipo = u"ST", .tamanho = 50, .valor = V::fornecimento},
        {.nome = "formaPagamento", .tipo = u"ST", .tamanho = 100, .valor = V::pagamento},
        {.nome = "indReajuste", .tipo = u"ST", .tamanho = 1, .valor = V::reajuste},
        {.nome = "dataReajuste", .tipo = u"DS", .tamanho = 8, .valor = V::dataReajuste},
        {.nome = "periodicidadeReajuste", .tipo = u"ST", .tamanho = 2, .valor = V::periodicidade},
        {.nome = "tipoCriterioReajuste", .tipo = u"ST", .tamanho = 1, .valor = V::criterio},
        {.nome = "dscCriterioReajuste", .tipo = u"ST", .tamanho = 300, .valor = V::dscCriterio},
        {.nome = "indiceUnicoReajuste", .tipo = u"ST", .tamanho = 1, .valor = V::indice},
        {.nome = "dscIndiceReajuste", .tipo = u"ST", .tamanho = 300, .valor = V::dscIndice},
        {.nome = "unidadeDemPrazoExecucao", .tipo = u"ST", .tamanho = 1, .valor = V::unidPrazo},
        {.nome = "prazoExecucao", .tipo = u"ST", .tamanho = 4, .valor = V::prazo},
        {.nome = "multaRescisoria", .tipo = u"ST", .tamanho = 100, .valor = V::multaRescisoria},
        {.nome = "multaInadimplemento", .tipo = u"ST", .tamanho = 100, .valor = V::multaInadimplemento},
        {.nome = "garantia", .tipo = u"ST", .tamanho = 1, .valor = V::garantia},
        {.nome = "cpfSignatarioContratante", .tipo = u"ST", .tamanho = 11, .valor = V::cpfSignatario},
        {.nome = "dataPublicacao", .tipo = u"DS", .tamanho = 8, .valor = V::dtpubl},
        {.nome = "veiculoDivulgacao", .tipo = u"ST", .tamanho = 50, .valor = V::veiculo},
    };
    return t;
}

using R = Contratos::TRepresentante13;

const TTabelaCampos<R>& campos13()
{
    static const TTabelaCampos<R> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Contratos::Registro<u'1', u'3', R>},
        {.nome = "codContrato", .tipo = u"ST", .tamanho = 15, .valor = Contratos::Valor<&R::chave>},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Contratos::Valor<&R::tipoContratado>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Contratos::Valor<&R::documentoContratado>},
        {.nome = "tipoDocRepresentante", .tipo = u"ST", .tamanho = 1, .valor = Contratos::Valores13::tipoRepresentante},
        {.nome = "nroDocRepresentante", .tipo = u"ST", .tamanho = 14, .valor = Contratos::Valor<&R::documentoRepresentante>},
    };
    return t;
}

// This year's reading of the records it shares with the other years.
const Contratos::TRegras& regras()
{
    static const Contratos::TRegras r{
        .registro10 = campos10(),
        .registro13 = campos13(),
        .registro20 = Contratos::Campos_Termo20(),
        .registro30 = Contratos::Campos_Termo30(),
        .registro40 = Contratos::Campos_Termo40(),
        .termoPorDigitos = true,
        .itensAditadosComProcesso = true,
        .documentosVaziosIguais = true,
    };
    return r;
}

std::vector<TTabelaRegistro> Tabelas()
{
    const QString c = QStringLiteral("CONTRATOS");
    return {Descrever(c, QStringLiteral("10"), regras().registro10), Descrever(c, QStringLiteral("13"), regras().registro13),
            Descrever(c, QStringLiteral("20"), regras().registro20),
            Descrever(c, QStringLiteral("30"), regras().registro30), Descrever(c, QStringLiteral("40"), regras().registro40)};
}

} // namespace CONTRATOS_2025_

void TdmGERA2025::GeraAM_CONTRATOS()
{
    if (!Abrir_Arquivo(QStringLiteral("5.09 CONTRATOS - Contratos")))
        return;
    // A base that cannot take the column does not stop the file here: the
    // log says why.
    try {
        Contratos::Garantir_Unidade_Anterior(*this);
    } catch (const std::exception& e) {
        Avisar_Falha_Gravacao(QStringLiteral("criar a coluna UNIDADE_TCE_ANT da tabela CONTRATOS"), e);
    }
    Verificar_Codigo_Contrato();
    // The responsible unit of a process homologated in an earlier year is
    // the entity's in that year's database.
    const TBasesAnteriores basesAnteriores(*this);
    Contador = 0;
    const Contratos::TFontes fontes = Contratos::Abrir_Fontes(*this, false);
    while (!CdsAux.Eof()) {
        const Contratos::TContrato contrato
            = Contratos::Gravar_Contrato(*this, fontes.pequenaCompra, CONTRATOS_2025_::regras());
        ++Contador;
        if (!contrato.semItens && !contrato.semNatureza)
            Contratos::Gravar_Itens(*this, contrato, fontes.itens);
        Contratos::Gravar_Representantes(*this, contrato, fontes.signatarios, [&] {
            Contratos::Gravar_Representante(*this, contrato, CONTRATOS_2025_::regras());
        });
        Proximo_Registro();
    }
    Contratos::Gravar_Termos(*this, CONTRATOS_2025_::regras());
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
