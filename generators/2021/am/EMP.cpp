// 4.25 EMP: the month's commitments (10) with their split by funding source
// (11) and their creditor (12), the reinforcements of the month (20) and the
// contracts or agreements signed after commitments liquidated in the month (30).
// Unlike 2022: the process number has 12 characters; a reinforcement whose
// amount rounds to zero cents is logged; a contract's unit in record 10 is
// its managing unit's court code, else that unit's organ and unit, else the
// managing local code; the pension fund's advice names the module as this
// suite calls it.
#include "generators/2021/Registros2021.h"
#include "generators/2021/TdmGera2021.h"
#include "generators/common/arquivos/AM/EMP/EmpenhosMes.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"

namespace EMP_2021_ {

using CamposCds::campo;
namespace Campos10 = EmpenhosMes::Campos10;

const EmpenhosMes::TTabelas& tabelas()
{
    const auto& r11 = EmpenhosMes::Registro11();
    const auto& r20 = EmpenhosMes::Registro20();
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
                {.nome = "EspecificacaoEmpenho", .tipo = u"ST", .tamanho = 500, .valor = Campos10::especificacaoComSinais},
                {.nome = "despdeccontrato", .tipo = u"TF", .tamanho = 1, .valor = Campos10::despContrato},
                {.nome = "codOrgaoRespContrato", .tipo = u"ST", .tamanho = 2},
                {.nome = "codUnidadeSubRespContrato", .tipo = u"ST", .tamanho = 8, .valor = Campos10::unidContrato},
                {.nome = "NROCONTRATO", .tipo = u"ST", .tamanho = 14, .valor = Campos10::nroContrato},
                {.nome = "dataassinaturacontrato", .tipo = u"ST", .tamanho = 8, .valor = Campos10::dataContratoAssinado},
                {.nome = "nroSeqTermoAditivo", .tipo = u"ST", .tamanho = 2, .valor = Campos10::termo},
                {.nome = "despDecConvenio", .tipo = u"TF", .tamanho = 1, .valor = Campos10::despConvenio},
                {.nome = "nroConvenio", .tipo = u"ST", .tamanho = 30, .valor = Campos10::nroConvenio},
                {.nome = "dataAssiConvenio", .tipo = u"ST", .tamanho = 8, .valor = Campos10::dataConvenio},
                {.nome = "despDecConvConge", .tipo = u"TF", .tamanho = 1, .valor = Campos10::despConge},
                {.nome = "nroConvConge", .tipo = u"ST", .tamanho = 30, .valor = Campos10::nroConge},
                {.nome = "dataAssiConvConge", .tipo = u"ST", .tamanho = 8, .valor = Campos10::dataConge},
                {.nome = "DESPDECLICITACAO", .tipo = u"ST", .tamanho = 1, .valor = Campos10::licitacao},
                {.nome = "orgaoResp", .tipo = u"ST", .tamanho = 2},
                {.nome = "unidResp", .tipo = u"ST", .tamanho = 8, .valor = Campos10::unidResp},
                {.nome = "NroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Campos10::nroProcesso},
                {.nome = "exercicioProcLicitatorio", .tipo = u"ST", .tamanho = 4, .valor = Campos10::anoProcesso},
                {.nome = "TIPOPROCESSO", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tipoProcesso},
                {.nome = "CPF", .tipo = u"ST", .tamanho = 11, .valor = Campos10::cpf},
                {.nome = "tipoemp_rpps", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tipoEmpRpps},
            },
        .registro11 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = r11[0].valor},
                {.nome = "CODUNIDADE", .tipo = u"ST", .tamanho = 8, .valor = r11[1].valor},
                {.nome = "NROEMPENHO", .tipo = u"ST", .tamanho = 22, .valor = r11[2].valor},
                {.nome = "CODFONTERECURSOS", .tipo = u"TF", .tamanho = 3, .valor = r11[3].valor},
                {.nome = "VLFONTE", .tipo = u"VL", .tamanho = 14, .valor = r11[5].valor},
            },
        .registro12 = EmpenhosMes::Registro12_Pessoa_Ou_Empresa(),
        .registro20 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = r20[0].valor},
                {.nome = "CODORGAO3", .tipo = u"TF", .tamanho = 2, .valor = r20[1].valor},
                {.nome = "codunidade3", .tipo = u"ST", .tamanho = 8, .valor = r20[2].valor},
                {.nome = "nroempenho3", .tipo = u"ST", .tamanho = 22, .valor = r20[3].valor},
                {.nome = "dtempenho3", .tipo = u"DS", .tamanho = 8, .valor = r20[4].valor},
                {.nome = "nroreforco", .tipo = u"ST", .tamanho = 22, .valor = r20[5].valor},
                {.nome = "dtreforco", .tipo = u"DS", .tamanho = 8, .valor = r20[6].valor},
                {.nome = "codfonterecursos", .tipo = u"TF", .tamanho = 3, .valor = r20[7].valor},
                {.nome = "vlreforco", .tipo = u"VL", .tamanho = 14, .valor = r20[9].valor},
            },
        .registro30 = EmpenhosMes::Registro30_Assinatura(),
    };
    return t;
}

EmpenhosMes::TAno ano(TdmGera2021& dm)
{
    EmpenhosMes::TAno a;
    a.regras = {
        .especificacao = 500,
        .inicioTermo = 4,
        .tamanhoTermo = 2,
        .semLicitacao = QStringLiteral("1"),
        .comProcesso = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
        .semSinais = false,
        .incisoPorLetra = true,
        .verificarFuncional = false,
    };
    a.tabelas = tabelas();
    EmpenhosMes::Contrato_Por_Assinatura(dm, a);
    EmpenhosMes::Processo_Por_Modalidade(a);
    a.unidadeContrato = QStringLiteral("COALESCE(NULLIF(TRIM(tu.codtce), ''), tu.orgao || '0' || tu.unidade, "
                                       "c.codlo_gestor)");
    a.credor = [&dm] { dm.Adicionar_Fornecedor_Remessa(campo(dm.CdsAux2, "CODIF")); };
    // A reinforcement of a fraction of a cent goes out as zero: the court
    // refuses it, so the user is told.
    a.reforco = [&dm] {
        if (dm.CdsAux3.FieldByName(QStringLiteral("VLREFORCO")).AsBCD().rescaled(2).isZero())
            dm.Gravar_Log({QStringLiteral("EMPENHO Nº: ") + campo(dm.CdsAux3, "NROEMPENHO3"),
                           QStringLiteral("COM VALOR ZERO."),
                           QStringLiteral("VERIFICAR EM: MÓDULO CONTAS - DESPESA - EMPENHO."), false});
    };
    return a;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return EmpenhosMes::Descrever(tabelas());
}

} // namespace EMP_2021_

void TdmGera2021::GeraAM_EMP()
{
    EmpenhosMes::TAno ano = EMP_2021_::ano(*this);
    EmpenhosMes::Ler_E_Completar(*this, ano,
                                 QStringLiteral("Informar em: Contas > Despesa > Empenho > Aba GAVRO. Outra opção é "
                                                "em: Módulo GAVRO > Contas > Empenhos RPPS"));
    EmpenhosMes::Gerar(*this, ano);
}
