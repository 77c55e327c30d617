// 5.21 CONTRATOS of 2024: the contracts of the entity signed, sent or
// rectified in the month (10) with their items (11), budget allocations (12)
// and the contractor's legal representatives (13), then the amendments with
// their changed items (20, 21), the apostilles (30) and the rescissions
// (40), written as every year writes them (Contratos.h) with this year's
// reading of them; the products and persons cited go to the submission's
// lists.
// Unlike 2025: allocations (12, logged when missing); "(10) " captions; a
// one-digit origin, "1" without one, 9 keeping its process; a readjustment
// amendment without percentage sends 0; record 21's works checks differ.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/CONTRATOS/Contratos.h"

namespace CONTRATOS_2024_ {

using CamposCds::campo;

namespace V = Contratos::Valores10;

// The process is not sent for origins 1.
QString nroProcesso(const Contratos::TContrato10& v) { return V::Do_Processo(v, {"1"}, v.nroProcesso); }
QString exercicioProcesso(const Contratos::TContrato10& v) { return V::Do_Processo(v, {"1"}, v.anoProcesso); }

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
        {.nome = "contDecLicitacao", .tipo = u"TF", .tamanho = 1, .valor = V::origem},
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
        .prefixo10 = QStringLiteral("(10) "),
        .origemVazia = QStringLiteral("1"),
        .percentualAditivoObrigatorio = false,
        .obraAditadaNaoInformado = true,
    };
    return r;
}

// Records 12 of the contract, or the error of a contract without any.
void dotacoes(TdmGERA2024& dm, const Contratos::TContrato& c, const CamposCds::TLinhasPorChave& doContrato)
{
    const std::vector<int>& linhas = doContrato.linhas(Contratos::Chave_Linhas(c.codigo, c.db));
    for (const int linha : linhas) {
        dm.CdsAux2.setRecNo(linha);
        Contratos::Gravar_Dotacao(dm, c);
    }
    if (linhas.empty())
        dm.Gravar_Log({QStringLiteral("DOTAÇÃO DO CONTRATO ") + c.codigo,
                       QStringLiteral("NÃO INFORMADO. É OBRIGATÓRIO QUANDO O TIPO DO CONTRATO FOR DIFERENTE DE "
                                      "CONCESSÃO E PERMISSÃO"),
                       QStringLiteral("INFORMAR EM CONTAS >> CADASTROS AUXILIARES >> CONTRATOS >> ABA DOTAÇÕES"),
                       false});
}

std::vector<TTabelaRegistro> Tabelas()
{
    const QString c = QStringLiteral("CONTRATOS");
    return {Descrever(c, QStringLiteral("10"), regras().registro10), Descrever(c, QStringLiteral("13"), regras().registro13),
            Descrever(c, QStringLiteral("20"), regras().registro20),
            Descrever(c, QStringLiteral("30"), regras().registro30), Descrever(c, QStringLiteral("40"), regras().registro40)};
}

} // namespace CONTRATOS_2024_

void TdmGERA2024::GeraAM_CONTRATOS()
{
    if (!Abrir_Arquivo(QStringLiteral("5.21 CONTRATOS - Contratos")))
        return;
    Contratos::Garantir_Unidade_Anterior(*this);
    Verificar_Codigo_Contrato();
    Verificar_Codigo_Produto();
    // The responsible unit of a process homologated in an earlier year is
    // the entity's in that year's database.
    const TBasesAnteriores basesAnteriores(*this);
    Contador = 0;
    const Contratos::TFontes fontes = Contratos::Abrir_Fontes(*this, true);
    while (!CdsAux.Eof()) {
        const Contratos::TContrato contrato
            = Contratos::Gravar_Contrato(*this, fontes.pequenaCompra, CONTRATOS_2024_::regras());
        ++Contador;
        if (!contrato.semItens && !contrato.semNatureza) {
            Contratos::Gravar_Itens(*this, contrato, fontes.itens);
            for (const int linha : fontes.itens.linhas(Contratos::Chave_Linhas(contrato.codigo, contrato.db))) {
                CdsAux1.setRecNo(linha);
                listaItensRemessa << CONTRATOS_2024_::campo(CdsAux1, "CADPRO");
            }
            CONTRATOS_2024_::dotacoes(*this, contrato, *fontes.dotacoes);
        }
        Contratos::Gravar_Representantes(*this, contrato, fontes.signatarios, [&] {
            // A representative without a supplier row is no person to send.
            for (const char* codif : {"CODIF", "CODIFREPRESENTANTE"})
                if (!CONTRATOS_2024_::campo(CdsAux3, codif).isEmpty())
                    Adicionar_Fornecedor_Remessa(CONTRATOS_2024_::campo(CdsAux3, codif));
            Contratos::Gravar_Representante(*this, contrato, CONTRATOS_2024_::regras());
        });
        Proximo_Registro();
    }
    Contratos::Gravar_Termos(*this, CONTRATOS_2024_::regras(),
                             [this](const QString& cadpro) { listaItensRemessa << cadpro; });
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
