// 5.27 EMP: the month's commitments (10) with their split by funding source
// (11) and their creditor (12), the reinforcements of the month (20) and the
// contracts or agreements signed after commitments liquidated in the month (30).
// Unlike 2024: a commitment of a contract is "1" or "4" whoever signed it;
// record 10's rows are grouped by the classification, element and creditor
// but not by the process's modality, call, article or price registration;
// record 10 carries the contract's signing date (not its year) and the
// responsible organ (not the CNPJ of the procuring body); the procurement
// kind and the process kind come from the process's own modality text;
// record 11 sends the allocation's CO as it stands, with no fund-group check;
// a creditor other than a person or a company goes without kind or number,
// and one without document is sent without a warning;
// record 30 carries the contract's signing date, whose absence is logged; a
// contract's unit is its managing unit's court code, else its local code.
#include "generators/2023/Registros2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/arquivos/AM/EMP/EmpenhosMes.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"

namespace EMP_2023_ {

using CamposCds::campo;
namespace Campos10 = EmpenhosMes::Campos10;
namespace Campos12 = EmpenhosMes::Campos12;
namespace Campos30 = EmpenhosMes::Campos30;

// The contract's signing date, for a commitment whose contract fields go out.
QString dataContrato(const EmpenhosMes::TValoresEmpenho& v)
{
    const QString& k = v.e.despContrato;
    return k == QLatin1String("1") || k == QLatin1String("3") ? CamposCds::digitosData(v.dm.CdsAux, "DATAASSINATURACONTRATO")
                                                               : QString();
}

// The allocation's CO as selected.
QString co(const EmpenhosMes::TValoresFonte& v) { return campo(v.dm.CdsAux1, "FONRO"); }

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const EmpenhosMes::TTabelas& tabelas()
{
    static const EmpenhosMes::TTabelas t = {
        .registro10 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos10::tipo},
                {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Campos10::orgao},
                {.nome = "CODUNIDADE", .tipo = u"ST", .tamanho = 8, .valor = Campos10::unidade},
                {.nome = "CODFUNCAO", .tipo = u"TF", .tamanho = 2, .valor = Campos10::funcao},
                {.nome = "CODSUBFUNCAO", .tipo = u"TF", .tamanho = 3, .valor = Campos10::subfuncao},
                {.nome = "CODPROGRAMA", .tipo = u"TF", .tamanho = 4, .valor = Campos10::programa},
                {.nome = "IDACAO", .tipo = u"TF", .tamanho = 4, .valor = Campos10::acao},
                {.nome = "idSubAcao", .tipo = u"ST", .tamanho = 4},
                {.nome = "elementodespesa", .tipo = u"TF", .tamanho = 6, .valor = Campos10::elemento},
                {.nome = "subelemento", .tipo = u"TF", .tamanho = 2, .valor = Campos10::subelemento},
                {.nome = "NROEMPENHO", .tipo = u"ST", .tamanho = 22, .valor = Campos10::numero},
                {.nome = "dtempenho", .tipo = u"ST", .tamanho = 8, .valor = Campos10::data},
                {.nome = "modalidadeempenho", .tipo = u"TF", .tamanho = 1, .valor = Campos10::modalidade},
                {.nome = "tpempenho", .tipo = u"TF", .tamanho = 2, .valor = Campos10::tipoEmpenho},
                {.nome = "vlbruto", .tipo = u"VL", .tamanho = 14, .valor = Campos10::valor},
                {.nome = "EspecificacaoEmpenho", .tipo = u"ST", .tamanho = 500, .valor = Campos10::especificacao},
                {.nome = "despdeccontrato", .tipo = u"TF", .tamanho = 1, .valor = Campos10::despContrato},
                {.nome = "codOrgaoRespContrato", .tipo = u"ST", .tamanho = 2},
                {.nome = "codUnidadeSubRespContrato", .tipo = u"ST", .tamanho = 8, .valor = Campos10::unidContrato},
                {.nome = "NROCONTRATO", .tipo = u"ST", .tamanho = 14, .valor = Campos10::nroContrato},
                {.nome = "dataassinaturacontrato", .tipo = u"ST", .tamanho = 8, .valor = dataContrato},
                {.nome = "nroSeqTermoAditivo", .tipo = u"ST", .tamanho = 2, .valor = Campos10::termo},
                {.nome = "despDecConvenio", .tipo = u"TF", .tamanho = 1, .valor = Campos10::despConvenio},
                {.nome = "nroConvenio", .tipo = u"ST", .tamanho = 30, .valor = Campos10::nroConvenio},
                {.nome = "dataAssiConvenio", .tipo = u"ST", .tamanho = 8, .valor = Campos10::dataConvenio},
                {.nome = "despDecConvConge", .tipo = u"TF", .tamanho = 1, .valor = Campos10::despConge},
                {.nome = "nroConvConge", .tipo = u"ST", .tamanho = 30, .valor = Campos10::nroConge},
                {.nome = "dataAssiConvConge", .tipo = u"ST", .tamanho = 8, .valor = Campos10::dataConge},
                {.nome = "DESPDECLICITACAO", .tipo = u"ST", .tamanho = 1, .valor = Campos10::licitacao},
                {.nome = "orgaoResp", .tipo = u"ST", .tamanho = 2, .valor = Campos10::orgaoResp},
                {.nome = "unidResp", .tipo = u"ST", .tamanho = 8, .valor = Campos10::unidResp},
                {.nome = "NroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Campos10::nroProcesso},
                {.nome = "exercicioProcLicitatorio", .tipo = u"ST", .tamanho = 4, .valor = Campos10::anoProcesso},
                {.nome = "TIPOPROCESSO", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tipoProcesso},
                {.nome = "CPF", .tipo = u"ST", .tamanho = 11, .valor = Campos10::cpf},
            },
        .registro11 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = EmpenhosMes::Registro11()[0].valor},
                {.nome = "CODUNIDADE", .tipo = u"ST", .tamanho = 8, .valor = EmpenhosMes::Registro11()[1].valor},
                {.nome = "NROEMPENHO", .tipo = u"ST", .tamanho = 22, .valor = EmpenhosMes::Registro11()[2].valor},
                {.nome = "CODFONTERECURSOS", .tipo = u"TF", .tamanho = 7, .valor = EmpenhosMes::Registro11()[3].valor},
                {.nome = "CODCO", .tipo = u"TF", .tamanho = 4, .valor = co},
                {.nome = "VLFONTE", .tipo = u"VL", .tamanho = 14, .valor = EmpenhosMes::Registro11()[5].valor},
            },
        .registro12 = EmpenhosMes::Registro12_Pessoa_Ou_Empresa(),
        .registro20 = EmpenhosMes::Registro20(),
        .registro30 = EmpenhosMes::Registro30_Assinatura(),
    };
    return t;
}

// The year's values and query parts, which the writer and its row read.
EmpenhosMes::TAno valores()
{
    EmpenhosMes::TAno a;
    a.regras = {
        .especificacao = 500,
        .inicioTermo = 4,
        .tamanhoTermo = 2,
        .semLicitacao = QStringLiteral("1"),
        .comProcesso = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
    };
    a.tabelas = tabelas();
    EmpenhosMes::Contrato_Por_Assinatura(a);
    // Grouped also by the budget line's classification, the element and the
    // creditor: a commitment's rows of two creditors are two records 10.
    a.colunas10 = {{QStringLiteral("convenio"), QStringLiteral("d.convenio")},
                   {QStringLiteral("cfpro"), QStringLiteral("dd.cfpro")},
                   {QStringLiteral("catec"), QStringLiteral("d.catec")},
                   {QStringLiteral("codif"), QStringLiteral("d.codif")},
                   {QStringLiteral("dataassinaturacontrato"), QStringLiteral("c.dtassi")}};
    a.tipoProcesso10 = TdmGera2023::SQL_Tipo_Processo_Licitacao();
    return a;
}

EmpenhosMes::TAno ano(TdmGera2023& dm)
{
    EmpenhosMes::TAno a = valores();
    EmpenhosMes::Avisar_Contrato_Sem_Assinatura(dm, a);
    // A creditor of the commitment is also a person of the package.
    a.credor = [&dm] { dm.Adicionar_Fornecedor_Remessa(campo(dm.CdsAux2, "CODIF")); };
    return a;
}

std::vector<TRegraLida> Regras() { return EmpenhosMes::Regras(valores()); }

std::vector<TTabelaRegistro> Tabelas()
{
    return EmpenhosMes::Descrever(tabelas());
}

} // namespace EMP_2023_

void TdmGera2023::GeraAM_EMP()
{
    EmpenhosMes::TAno ano = EMP_2023_::ano(*this);
    EmpenhosMes::Ler_E_Completar(*this, ano,
                                 QStringLiteral("Informar em: Contas > Despesa > Empenho > Aba GAVRO. Outra opção é "
                                                "em: Módulo VORTA > Contas > Empenhos RPPS"));
    EmpenhosMes::Gerar(*this, ano);
}
