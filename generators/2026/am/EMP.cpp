// 5.15 EMP: the month's commitments (10) with their split by funding source
// (11) and their creditor (12), the reinforcements of the month (20) and the
// contracts or agreements signed after commitments liquidated in the month (30).
// This year's own: the congener agreement's instrument type (records 10 and
// 30, with its check), the municipal amendment flag (record 10) and the
// foreign creditor's name (record 12); the rest is EmpenhosMes.
// Records 10, 12 and 30 are Tabelas_Exercicio_Contrato's with these fields
// among them, written whole; 11 and 20 are the shared ones.
#include "generators/2026/Registros2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/EMP/EmpenhosMes.h"

namespace EMP_2026_ {

using CamposCds::campo;
using EmpenhosMes::TEmpenho;
using EmpenhosMes::TValoresCredor;
using EmpenhosMes::TValoresEmpenho;
using EmpenhosMes::TValoresVinculo;
namespace Campos10 = EmpenhosMes::Campos10;
namespace Campos12 = EmpenhosMes::Campos12;
namespace Campos30 = EmpenhosMes::Campos30;

QString instrumento(const TValoresEmpenho& v)
{
    return campo(v.dm.CdsAux, "CONV_CONGE_TP_INSTR");
}

// A municipal amendment: exactly one of its kind behind the key.
QString emenda(const TValoresEmpenho& v)
{
    return campo(v.dm.CdsAux, "FK_EP_EMENDA").toInt() > 0 && campo(v.dm.CdsAux, "EMENDAS_MUNICIPAIS").toInt() == 1
               ? QStringLiteral("1")
               : QStringLiteral("2");
}

QString nomeEstrangeiro(const TValoresCredor& v)
{
    return campo(v.dm.CdsAux2, "NOMECREDORESTRANGEIRO");
}

QString instrumentoVinculo(const TValoresVinculo& v)
{
    return campo(v.dm.CdsAux4, "CONV_CONGE_TP_INSTR").trimmed();
}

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
                {.nome = "exercicioContrato", .tipo = u"ST", .tamanho = 4, .valor = Campos10::anoContrato},
                {.nome = "nroSeqTermoAditivo", .tipo = u"ST", .tamanho = 2, .valor = Campos10::termo},
                {.nome = "despDecConvenio", .tipo = u"TF", .tamanho = 1, .valor = Campos10::despConvenio},
                {.nome = "nroConvenio", .tipo = u"ST", .tamanho = 30, .valor = Campos10::nroConvenio},
                {.nome = "dataAssiConvenio", .tipo = u"ST", .tamanho = 8, .valor = Campos10::dataConvenio},
                {.nome = "despDecConvConge", .tipo = u"TF", .tamanho = 1, .valor = Campos10::despConge},
                {.nome = "nroConvConge", .tipo = u"ST", .tamanho = 30, .valor = Campos10::nroConge},
                {.nome = "CONV_CONGE_TP_INSTR", .tipo = u"ST", .tamanho = 2, .valor = instrumento},
                {.nome = "dataAssiConvConge", .tipo = u"ST", .tamanho = 8, .valor = Campos10::dataConge},
                {.nome = "DESPDECLICITACAO", .tipo = u"TF", .tamanho = 2, .valor = Campos10::licitacao},
                {.nome = "CNPJOrgaoRespLicit", .tipo = u"ST", .tamanho = 14, .valor = Campos10::orgaoResp},
                {.nome = "unidResp", .tipo = u"ST", .tamanho = 8, .valor = Campos10::unidResp},
                {.nome = "NroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Campos10::nroProcesso},
                {.nome = "exercicioProcLicitatorio", .tipo = u"ST", .tamanho = 4, .valor = Campos10::anoProcesso},
                {.nome = "TIPOPROCESSO", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tipoProcesso},
                {.nome = "CPF", .tipo = u"ST", .tamanho = 11, .valor = Campos10::cpf},
                {.nome = "emendaMunicipal", .tipo = u"TF", .tamanho = 1, .valor = emenda},
            },
        .registro11 = EmpenhosMes::Registro11(),
        .registro12 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos12::tipo},
                {.nome = "CODUNIDADE", .tipo = u"ST", .tamanho = 8, .valor = Campos12::unidade},
                {.nome = "NROEMPENHO", .tipo = u"ST", .tamanho = 22, .valor = Campos12::numero},
                {.nome = "tipodocumento", .tipo = u"TF", .tamanho = 1, .valor = Campos12::tipoDocumento},
                {.nome = "nrodocumento", .tipo = u"ST", .tamanho = 14, .valor = Campos12::documento},
                {.nome = "nomeCredorEstrangeiro", .tipo = u"ST", .tamanho = 120, .valor = nomeEstrangeiro},
            },
        .registro20 = EmpenhosMes::Registro20(),
        .registro30 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos30::tipo},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = Campos30::orgao},
                {.nome = "CODUNIDADESUB", .tipo = u"ST", .tamanho = 8, .valor = Campos30::unidade},
                {.nome = "NROEMPENHO", .tipo = u"ST", .tamanho = 22, .valor = Campos30::numero},
                {.nome = "DTEMPENHO", .tipo = u"DS", .tamanho = 8, .valor = Campos30::data},
                {.nome = "CODORGAORESPCONTRATO", .tipo = u"ST", .tamanho = 2},
                {.nome = "CODUNIDADESUBRESPCONTRATO", .tipo = u"ST", .tamanho = 8, .valor = Campos30::unidContrato},
                {.nome = "NROCONTRATO", .tipo = u"ST", .tamanho = 14, .valor = Campos30::contrato},
                {.nome = "exercicioContrato", .tipo = u"ST", .tamanho = 4, .valor = Campos30::anoContrato},
                {.nome = "NROSEQUENCIALTERMOADITIVO", .tipo = u"ST", .tamanho = 2, .valor = Campos30::termo},
                {.nome = "NROCONVENIO", .tipo = u"ST", .tamanho = 30, .valor = Campos30::convenio},
                {.nome = "DATAASSINATURACONVENIO", .tipo = u"DS", .tamanho = 8, .valor = Campos30::dataConvenio},
                {.nome = "NROCONVENIOCONGE", .tipo = u"ST", .tamanho = 30, .valor = Campos30::conge},
                {.nome = "CONV_CONGE_TP_INSTR", .tipo = u"ST", .tamanho = 2, .valor = instrumentoVinculo},
                {.nome = "DATAASSINATURACONGE", .tipo = u"DS", .tamanho = 8, .valor = Campos30::dataConge},
            },
    };
    return t;
}

TEmpenho empenho(TdmGERA2026& dm, const EmpenhosMes::TConsultas& consultas)
{
    TEmpenho e = EmpenhosMes::Ler_Empenho(
        dm, QStringLiteral("Informar em: Contas > Despesa > Empenho > Aba GAVRO. Outra opção é em: Módulo VELDRA > "
                           "Contas > Empenhos RPPS"));
    if ((e.despConge == QLatin1String("1") || e.despConge == QLatin1String("4"))
        && campo(dm.CdsAux, "CONV_CONGE_TP_INSTR").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("Tipo de instrumento que fundamenta o repasse"),
                       QStringLiteral("Não informado para o convênio: ") + e.numeroConvenio
                           + QStringLiteral(" (Empenho ") + e.numero + QStringLiteral(")"),
                       QStringLiteral("Informar em: Contas > Cadastro Auxiliares > Convênis > Aba GAVRO"), false});
    EmpenhosMes::Completar_Empenho(dm, consultas, e);
    return e;
}

// The year's values and query parts, which the writer and its row read.
EmpenhosMes::TAno valores()
{
    EmpenhosMes::TAno a;
    // The court refuses a creditor without document.
    a.regras.avisarCredorSemDocumento = true;
    a.tabelas = tabelas();
    a.colunas10 = {{QStringLiteral("conv_conge_tp_instr"), QStringLiteral("cv.conv_conge_tp_instr")},
                   {QStringLiteral("fk_ep_emenda"), QStringLiteral("d.fk_ep_emenda")},
                   {QStringLiteral("emendas_municipais"),
                    QStringLiteral("(SELECT COUNT(*) FROM ep_emenda e WHERE e.pk_ep_emenda = d.fk_ep_emenda "
                                   "AND e.esfera_origem = 'MUNICIPAL')")}};
    a.colunas12 = QStringLiteral(", CASE WHEN f.codtip = '03' THEN f.nome END AS nomecredorestrangeiro");
    a.ordem12 = QStringLiteral("4");
    a.contrato30 = QStringLiteral("CAST(NULL AS VARCHAR(2)) AS conv_conge_tp_instr");
    a.convenio30 = QStringLiteral("CAST(cv.conv_conge_tp_instr AS VARCHAR(2))");
    return a;
}

std::vector<TRegraLida> Regras() { return EmpenhosMes::Regras(valores()); }

std::vector<TTabelaRegistro> Tabelas()
{
    return EmpenhosMes::Descrever(tabelas());
}

} // namespace EMP_2026_

void TdmGERA2026::GeraAM_EMP()
{
    EmpenhosMes::TAno ano = EMP_2026_::valores();
    ano.empenho = [this](const EmpenhosMes::TConsultas& c) { return EMP_2026_::empenho(*this, c); };
    EmpenhosMes::Gerar(*this, ano);
}
