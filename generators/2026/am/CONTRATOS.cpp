// 5.09 CONTRATOS: the contracts of the entity signed, sent or rectified in
// the month (10) with their items (11), budget allocations (12) and the
// contractor's signatories (13), then the terms that follow them (20 to 40)
// and the contracts' inspectors (50, CONTRATOS_Termos.cpp), written as
// every year writes them (Contratos.h) from this year's tables of fields:
// record 13 names a foreign contractor and gives a representative of any
// supplier kind its kind.
#include "generators/2026/Registros2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/CONTRATOS/ContratosDoMes.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"


namespace CONTRATOS_2026_ {

using CamposCds::campo;

using T10 = Contratos::TContrato10;

// Neither a small purchase nor origins 1 and 99 send the process.
QString nroProcesso(const T10& v) { return Contratos::Do_Processo(v, {"1", "99"}, v.nroProcesso); }
QString exercicioProcesso(const T10& v) { return Contratos::Do_Processo(v, {"1", "99"}, v.anoProcesso); }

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

using R = Contratos::TRepresentante13;

// The representative's kind as its supplier's, empty without one.
QString tipoRepresentante(const R& v)
{
    return v.codtipRepresentante ? Contratos::Tipo_Documento(*v.codtipRepresentante) : QString();
}

const TTabelaCampos<R>& campos13()
{
    static const TTabelaCampos<R> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'3'>},
        {.nome = "codContrato", .tipo = u"ST", .tamanho = 15, .valor = Membro<&R::chave>},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&R::tipoContratado>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&R::documentoContratado>},
        {.nome = "nomeContratadoEstrangeiro", .tipo = u"ST", .tamanho = 120, .valor = Membro<&R::nomeContratadoEstrangeiro>},
        {.nome = "tipoDocRepresentante", .tipo = u"ST", .tamanho = 1, .valor = tipoRepresentante},
        {.nome = "nroDocRepresentante", .tipo = u"ST", .tamanho = 14, .valor = Membro<&R::documentoRepresentante>},
        {.nome = "nomeRepresentanteEstrangeiro", .tipo = u"ST", .tamanho = 120},
    };
    return t;
}

// Record 20's term number: its part before "/" as a whole number, as the
// apostilles' (not its digits).
bool numeroTermo20(const QString& termo, QString& numero) { return Contratos::Numero_Termo(termo, numero); }

// This year's reading of the records it shares with the other years.
const Contratos::TRegras& regras()
{
    static const Contratos::TRegras r{
        .registro10 = campos10(),
        .registro13 = campos13(),
        .registro20 = Contratos::Campos_Termo20(),
        .registro30 = Contratos::Campos_Termo30(),
        .registro40 = Contratos::Campos_Termo40(),
        .numeroTermo20 = numeroTermo20,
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

} // namespace CONTRATOS_2026_

void TdmGERA2026::GeraAM_CONTRATOS()
{
    if (!Abrir_Arquivo())
        return;
    Contratos::Garantir_Unidade_Anterior(*this);
    Verificar_Codigo_Contrato();
    // The responsible unit of a process homologated in an earlier year is
    // the one EMP names: the entity's in that year's database.
    const TBasesAnteriores basesAnteriores(*this);
    Contador = 0;
    const Contratos::TFontes fontes = Contratos::Abrir_Fontes(*this, true);
    while (!CdsAux.Eof()) {
        const Contratos::TContrato contrato
            = Contratos::Gravar_Contrato(*this, fontes.pequenaCompra, CONTRATOS_2026_::regras());
        ++Contador;
        if (!contrato.semItens) {
            Contratos::Gravar_Itens(*this, contrato, fontes.itens);
            for (const int linha : fontes.dotacoes->linhas(Contratos::Chave_Linhas(contrato.codigo, contrato.db))) {
                CdsAux2.setRecNo(linha);
                Contratos::Gravar_Dotacao(*this, contrato);
            }
        }
        Contratos::Gravar_Representantes(*this, contrato, fontes.signatarios,
                                         [&] { Contratos::Gravar_Representante(*this, contrato, CONTRATOS_2026_::regras()); });
        Proximo_Registro();
    }
    Contratos::Gravar_Termos(*this, CONTRATOS_2026_::regras());
    Gravar_Fiscais_Contratos();
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
