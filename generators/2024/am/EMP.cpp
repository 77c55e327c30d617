// 5.27 EMP: the month's commitments (10) with their split by funding source
// (11) and their creditor (12), the reinforcements of the month (20) and the
// contracts or agreements signed after commitments liquidated in the month (30).
// Unlike 2025: a commitment without a process is kind "1", in a field 29 of
// one character (ST 1, not TF 2); the process number only for kinds 2 to 4,
// the amendment in characters 4 and 5 of the term, 500 characters of
// description read, the fund group 704 refused in record 11 and the
// creditors kept for the persons file; the pension advice names VORTA.
#include "generators/2024/Registros2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/EMP/EmpenhosMes.h"

namespace EMP_2024_ {

using EmpenhosMes::TEmpenho;
namespace Campos10 = EmpenhosMes::Campos10;
namespace Campos12 = EmpenhosMes::Campos12;
namespace Campos30 = EmpenhosMes::Campos30;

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
                {.nome = "dataAssiConvConge", .tipo = u"ST", .tamanho = 8, .valor = Campos10::dataConge},
                {.nome = "DESPDECLICITACAO", .tipo = u"ST", .tamanho = 1, .valor = Campos10::licitacao},
                {.nome = "CNPJOrgaoRespLicit", .tipo = u"ST", .tamanho = 14, .valor = Campos10::orgaoResp},
                {.nome = "unidResp", .tipo = u"ST", .tamanho = 8, .valor = Campos10::unidResp},
                {.nome = "NroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Campos10::nroProcesso},
                {.nome = "exercicioProcLicitatorio", .tipo = u"ST", .tamanho = 4, .valor = Campos10::anoProcesso},
                {.nome = "TIPOPROCESSO", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tipoProcesso},
                {.nome = "CPF", .tipo = u"ST", .tamanho = 11, .valor = Campos10::cpf},
            },
        .registro11 = EmpenhosMes::Registro11(),
        .registro12 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos12::tipo},
                {.nome = "CODUNIDADE", .tipo = u"ST", .tamanho = 8, .valor = Campos12::unidade},
                {.nome = "NROEMPENHO", .tipo = u"ST", .tamanho = 22, .valor = Campos12::numero},
                {.nome = "tipodocumento", .tipo = u"TF", .tamanho = 1, .valor = Campos12::tipoDocumento},
                {.nome = "nrodocumento", .tipo = u"ST", .tamanho = 14, .valor = Campos12::documento},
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
                {.nome = "DATAASSINATURACONGE", .tipo = u"DS", .tamanho = 8, .valor = Campos30::dataConge},
            },
    };
    return t;
}

EmpenhosMes::TRegras regras(TdmGERA2024& dm)
{
    return {
        .especificacao = 500,
        .inicioTermo = 4,
        .tamanhoTermo = 2,
        .semLicitacao = QStringLiteral("1"),
        .comProcesso = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
        .modalidadeProcesso = QStringLiteral(" - Proc. Licit. "),
        .modalidadeFim = QStringLiteral(" sem tipo de modalidade"),
        .modalidadeDescricao = QStringLiteral("Sem Modalidade da Licitação Informada"),
        // The year's sources replaced group 704 by 720 and 721.
        .fonte11 =
            [&dm](const TEmpenho& e, const QString& fonte) {
                if (fonte.contains(QLatin1String("704")))
                    dm.Gravar_Log({QStringLiteral("EMPENHO Nº: ") + e.numeroPad + QStringLiteral(" da fonte ") + fonte
                                       + QStringLiteral(", fonte grupo 704 é inválida para 2024!"),
                                   QStringLiteral("FONTE GRUPO INVÁLIDA!"),
                                   QStringLiteral("ALTERAR EM: MÓDULO CONTAS - DESPESA - EMPENHO. Altere o Fonte "
                                                  "Grupo para 720 ou 721"),
                                   false});
            },
    };
}

TEmpenho empenho(TdmGERA2024& dm, const EmpenhosMes::TConsultas& consultas, const EmpenhosMes::TRegras& r)
{
    TEmpenho e = EmpenhosMes::Ler_Empenho(
        dm,
        QStringLiteral("Informar em: Contas > Despesa > Empenho > Aba GAVRO. Outra opção é em: Módulo VORTA > "
                       "Contas > Empenhos RPPS"),
        r);
    EmpenhosMes::Completar_Empenho(dm, consultas, e, r);
    return e;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return EmpenhosMes::Descrever(tabelas());
}

} // namespace EMP_2024_

void TdmGERA2024::GeraAM_EMP()
{
    EmpenhosMes::TAno ano;
    ano.regras = EMP_2024_::regras(*this);
    ano.tabelas = EMP_2024_::tabelas();
    EmpenhosMes::Agrupar_Por_Credor(ano);
    const EmpenhosMes::TRegras& r = ano.regras;
    ano.empenho = [this, &r](const EmpenhosMes::TConsultas& c) { return EMP_2024_::empenho(*this, c, r); };
    // A creditor of the commitment is also a person of the package.
    ano.credor = [this] { Adicionar_Fornecedor_Remessa(CamposCds::campo(CdsAux2, "CODIF")); };
    EmpenhosMes::Gerar(*this, ano);
}
