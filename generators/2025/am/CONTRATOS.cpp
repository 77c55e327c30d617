// 5.09 CONTRATOS of 2025: the contracts of the entity signed, sent or
// rectified in the month (10) with their items (11) and the contractor's
// legal representatives (13), then the amendments with their changed items
// (20, 21), the apostilles (30) and the rescissions (40), written as every
// year writes them (Contratos.h) with this year's reading of them.
// Unlike 2026: no allocations (12) nor inspectors (50); record 13 without
// the foreign names and its representative's document kind only "1" or "2";
// origin 9 sends no process number; a contract without nature sends no
// items; an amendment's number is the digits of its term.
// The shared tables: records 13 (Campos_Representante13), 20, 30 and 40 as
// they stand; record 10 is this year's own.
#include "generators/2025/Registros2025.h"
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/CONTRATOS/ContratosDoMes.h"

#include "core/Funcoes.h"

namespace CONTRATOS_2025_ {

using T10 = Contratos::TContrato10;

// Neither a small purchase nor origins 1, 9 and 99 send the process.
QString nroProcesso(const T10& v) { return Contratos::Do_Processo(v, {"1", "9", "99"}, v.nroProcesso); }
QString exercicioProcesso(const T10& v) { return Contratos::Do_Processo(v, {"1", "9", "99"}, v.anoProcesso); }

const TTabelaCampos<T10>& campos10()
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
        {.nome = "contDecLicitacao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&T10::origem>},
        {.nome = "cnpjOrgaoEntResp", .tipo = u"ST", .tamanho = 14, .valor = Membro<&T10::cnpjGestor>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&T10::unidResp>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = nroProcesso},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = exercicioProcesso},
        {.nome = "tipoProcesso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T10::tipoProcesso>},
        {.nome = "naturezaObjeto", .tipo = u"TF", .tamanho = 1, .valor = Membro<&T10::natureza>},
        {.nome = "objetoContrato", .tipo = u"ST", .tamanho = 500, .valor = Membro<&T10::objeto>},
        {.nome = "dataInicioVigencia", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T10::vigeni>},
        {.nome = "indVigencia", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T10::indicadorVigencia>},
        {.nome = "dataFinalVigencia", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T10::vigenf>},
        {.nome = "vlContrato", .tipo = u"VL", .tamanho = 14, .valor = Membro<&T10::valor>},
        {.nome = "formaFornecimento", .tipo = u"ST", .tamanho = 50, .valor = Membro<&T10::fornecimento>},
        {.nome = "formaPagamento", .tipo = u"ST", .tamanho = 100, .valor = Membro<&T10::pagamento>},
        {.nome = "indReajuste", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T10::reajuste>},
        {.nome = "dataReajuste", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T10::dataReajuste>},
        {.nome = "periodicidadeReajuste", .tipo = u"ST", .tamanho = 2, .valor = Membro<&T10::periodicidade>},
        {.nome = "tipoCriterioReajuste", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T10::criterio>},
        {.nome = "dscCriterioReajuste", .tipo = u"ST", .tamanho = 300, .valor = Membro<&T10::dscCriterio>},
        {.nome = "indiceUnicoReajuste", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T10::indice>},
        {.nome = "dscIndiceReajuste", .tipo = u"ST", .tamanho = 300, .valor = Membro<&T10::dscIndice>},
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

// This year's reading of the records it shares with the other years.
const Contratos::TRegras& regras()
{
    static const Contratos::TRegras r{
        .registro10 = campos10(),
        .registro13 = Contratos::Campos_Representante13(),
        .registro20 = Contratos::Campos_Termo20(),
        .registro30 = Contratos::Campos_Termo30(),
        .registro40 = Contratos::Campos_Termo40(),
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

std::vector<TRegraLida> Regras() { return Contratos::Regras(regras()); }

} // namespace CONTRATOS_2025_

void TdmGERA2025::GeraAM_CONTRATOS()
{
    if (!Abrir_Arquivo())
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
