// 5.34 CONGE: the agreements the entity grants (10), their amendments (20),
// the instalments paid in the month (30) with the beneficiary's bank account
// (31), the rendering of accounts recorded in the month, last exercise's
// database first (40), and the administrative measures started in the month
// (50). Every record but 31 carries the instrument type the transfer rests
// on, checked before the record's own checks; each is written from this
// year's table of its fields.
// Records: registro10 (the agreement), registro20 (its amendment), registro30
// (the instalment paid), registro31 (the beneficiary's account of it),
// registro40 (the rendering of accounts), registro50 (the measures taken).
#include "generators/2026/Registros2026.h"
#include "generators/2026/TdmGERA2026.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/Convenios.h"
#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidos.h"

namespace CONGE_2026_ {

using CamposCds::campo;
using namespace ConveniosConcedidos;

// The row's instrument type, checked first.
QString Tipo_Instrumento(TdmGERA2026& dm, TClientDataSet& cds)
{
    const QString tipo = campo(cds, "TPINSTR").trimmed();
    if (Convenios::Falta(tipo))
        dm.Gravar_Log({QStringLiteral("Tipo de instrumento que fundamenta o repasse"),
                       QStringLiteral("Não informado para o convênio: ") + campo(cds, "NROCONVENIO"),
                       QStringLiteral("Informar em: Contas > Cadastro Auxiliares > Convênis > Aba GAVRO"), false});
    return tipo;
}

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const ConveniosConcedidos::TTabelas& tabelas()
{
    using namespace ConveniosConcedidos;
    static const TTabelas t = {
        .registro10 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos10::tipo},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = CamposConvenio::orgao},
                {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = CamposConvenio::unidade},
                {.nome = "nroConvenioConge", .tipo = u"ST", .tamanho = 30, .valor = CamposConvenio::numero},
                {.nome = "tipoInstrumento", .tipo = u"ST", .tamanho = 2, .valor = CamposConvenio::instrumento},
                {.nome = "dscInstrumento", .tipo = u"ST", .tamanho = 50, .valor = Campos10::descricao},
                {.nome = "dataAssinaturaConge", .tipo = u"DS", .tamanho = 8, .valor = Campos10::assinatura},
                {.nome = "dataPublicConge", .tipo = u"DS", .tamanho = 8, .valor = Campos10::publicacao},
                {.nome = "nroCpfRespConge", .tipo = u"ST", .tamanho = 11, .valor = Campos10::cpf},
                {.nome = "dscCargoRespConge", .tipo = u"ST", .tamanho = 50, .valor = Campos10::cargo},
                {.nome = "objetoConvConge", .tipo = u"ST", .tamanho = 500, .valor = Campos10::objeto},
                {.nome = "dataIniVigencia", .tipo = u"DS", .tamanho = 8, .valor = Campos10::inicio},
                {.nome = "dataFimVigencia", .tipo = u"DS", .tamanho = 8, .valor = Campos10::fim},
                {.nome = "formaRepasse", .tipo = u"ST", .tamanho = 1, .valor = Campos10::forma},
                {.nome = "tipoDocIncentivador", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tipoIncentivador},
                {.nome = "nroDocIncentivador", .tipo = u"ST", .tamanho = 14, .valor = Campos10::docIncentivador},
                {.nome = "qtdParcelas", .tipo = u"ST", .tamanho = 3, .valor = Campos10::parcelas},
                {.nome = "vlTotalConvenio", .tipo = u"VL", .tamanho = 14, .valor = Campos10::valor},
                {.nome = "vlContrapartida", .tipo = u"VL", .tamanho = 14, .valor = Campos10::contrapartida},
                {.nome = "tipoDocBeneficiario", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tipoBeneficiario},
                {.nome = "nroDocBeneficiario", .tipo = u"ST", .tamanho = 14, .valor = Campos10::docBeneficiario},
            },
        .registro20 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos20::tipo},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = CamposConvenio::orgao},
                {.nome = "codUnidade", .tipo = u"ST", .tamanho = 8, .valor = CamposConvenio::unidade},
                {.nome = "nroConvOrig", .tipo = u"ST", .tamanho = 30, .valor = CamposConvenio::numero},
                {.nome = "tipoInstrumento", .tipo = u"ST", .tamanho = 2, .valor = CamposConvenio::instrumento},
                {.nome = "dtAssiConvOrig", .tipo = u"DS", .tamanho = 8, .valor = CamposConvenio::assinatura},
                {.nome = "nroSeqTermoAdit", .tipo = u"ST", .tamanho = 2, .valor = Campos20::termo},
                {.nome = "dscAlteracao", .tipo = u"ST", .tamanho = 500, .valor = Campos20::alteracao},
                {.nome = "dtAssiTermo", .tipo = u"DS", .tamanho = 8, .valor = Campos20::assinaturaTermo},
                {.nome = "dtFinalVigencia", .tipo = u"DS", .tamanho = 8, .valor = Campos20::fim},
                {.nome = "vlAtualizConv", .tipo = u"VL", .tamanho = 14, .valor = Campos20::valor},
                {.nome = "vlAtualizContrapConv", .tipo = u"VL", .tamanho = 14, .valor = Campos20::contrapartida},
            },
        .registro30 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos30::tipo},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = CamposConvenio::orgao},
                {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = CamposConvenio::unidade},
                {.nome = "nroConvenio", .tipo = u"ST", .tamanho = 30, .valor = CamposConvenio::numero},
                {.nome = "tipoInstrumento", .tipo = u"ST", .tamanho = 2, .valor = CamposConvenio::instrumento},
                {.nome = "dataAssinatura", .tipo = u"DS", .tamanho = 8, .valor = CamposConvenio::assinatura},
                {.nome = "numeroParcela", .tipo = u"ST", .tamanho = 3, .valor = Campos30::parcela},
                {.nome = "dataRepasseConge", .tipo = u"DS", .tamanho = 8, .valor = Campos30::repasse},
                {.nome = "nroSequencial", .tipo = u"ST", .tamanho = 20, .valor = Campos30::seq},
                {.nome = "vlRepassadoConge", .tipo = u"VL", .tamanho = 14, .valor = Campos30::valor},
                {.nome = "prazoPrestaContas", .tipo = u"DS", .tamanho = 8, .valor = Campos30::prazo},
            },
        .registro40 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos40::tipo},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = CamposConvenio::orgao},
                {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = CamposConvenio::unidade},
                {.nome = "nroConvenio", .tipo = u"ST", .tamanho = 30, .valor = CamposConvenio::numero},
                {.nome = "tipoInstrumento", .tipo = u"ST", .tamanho = 2, .valor = CamposConvenio::instrumento},
                {.nome = "dataAssinatura", .tipo = u"DS", .tamanho = 8, .valor = CamposConvenio::assinatura},
                {.nome = "numeroParcela", .tipo = u"ST", .tamanho = 3, .valor = Campos40::parcela},
                {.nome = "dataRepasseConge", .tipo = u"DS", .tamanho = 8, .valor = Campos30::repasse},
                {.nome = "prestacaoContasParcela", .tipo = u"ST", .tamanho = 1, .valor = Campos40::prestada},
                {.nome = "dataPrestaContasParcela", .tipo = u"DS", .tamanho = 8, .valor = Campos40::data},
                {.nome = "prestacaoContas", .tipo = u"ST", .tamanho = 1, .valor = Campos40::resultado},
                {.nome = "dataCienFatos", .tipo = u"DS", .tamanho = 8, .valor = Campos40::ciencia},
                {.nome = "prorrogPrazo", .tipo = u"ST", .tamanho = 1, .valor = Campos40::prorrogacao},
                {.nome = "dataProrrogPrazo", .tipo = u"DS", .tamanho = 8, .valor = Campos40::novoPrazo},
                {.nome = "nroCPFRespPrestConge", .tipo = u"ST", .tamanho = 11, .valor = Campos40::cpf},
                {.nome = "dscCargoRespPrestConge", .tipo = u"ST", .tamanho = 50, .valor = Campos40::cargo},
            },
        .registro50 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos50::tipo},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = CamposConvenio::orgao},
                {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = CamposConvenio::unidade},
                {.nome = "nroConvenio", .tipo = u"ST", .tamanho = 30, .valor = CamposConvenio::numero},
                {.nome = "tipoInstrumento", .tipo = u"ST", .tamanho = 2, .valor = CamposConvenio::instrumento},
                {.nome = "dataAssinatura", .tipo = u"DS", .tamanho = 8, .valor = CamposConvenio::assinatura},
                {.nome = "dscMedidaAdministrativa", .tipo = u"ST", .tamanho = 500, .valor = Campos50::medidas},
                {.nome = "dataInicioMedida", .tipo = u"DS", .tamanho = 8, .valor = Campos50::inicio},
                {.nome = "dataFinalMedida", .tipo = u"DS", .tamanho = 8, .valor = Campos50::fim},
                {.nome = "adocaoMedidasAdmin", .tipo = u"ST", .tamanho = 1, .valor = Campos50::resultado},
                {.nome = "nroCPFRespMedidaConge", .tipo = u"ST", .tamanho = 11, .valor = Campos50::cpf},
                {.nome = "dscCargoRespMedidaConge", .tipo = u"ST", .tamanho = 50, .valor = Campos50::cargo},
            },
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return ConveniosConcedidos::Descrever(tabelas());
}

void registro10(TdmGERA2026& dm, TClientDataSet& cds)
{
    const QString tipo = Tipo_Instrumento(dm, cds);
    Gravar_Linha(tabelas().registro10, {.dm = dm,
                                        .cds = cds,
                                        .entidade = Entidade(cds),
                                        .instrumento = tipo,
                                        .convenio = ConveniosConcedidos::Convenio(dm, cds)});
}

void registro20(TdmGERA2026& dm, TClientDataSet& cds)
{
    const QString tipo = Tipo_Instrumento(dm, cds);
    Gravar_Linha(tabelas().registro20, {.dm = dm,
                                        .cds = cds,
                                        .entidade = Entidade(cds),
                                        .instrumento = tipo,
                                        .aditamento = Aditamento(dm, cds)});
}

// `seq` ties the instalment to its accounts in record 31.
void registro30(TdmGERA2026& dm, TClientDataSet& cds, const QString& seq)
{
    const QString tipo = Tipo_Instrumento(dm, cds);
    Gravar_Linha(tabelas().registro30, {.dm = dm,
                                        .cds = cds,
                                        .entidade = dm.CodigoSicom,
                                        .instrumento = tipo,
                                        .seq = seq,
                                        .parcela = Parcela(dm, cds)});
}

void registro31(TdmGERA2026& dm, TClientDataSet& cds, const QString& seq)
{
    dm.Gravar_Linha(Linha_Conta(Conta(dm, cds), seq, cds), true);
}

// `anterior`: the row is of the previous exercise's database, and says so.
void registro40(TdmGERA2026& dm, TClientDataSet& cds, bool anterior)
{
    const TPrestacao p = Prestacao(cds, anterior);
    const QString tipo = campo(cds, "TPINSTR").trimmed();
    if (!anterior)
        Tipo_Instrumento(dm, cds);
    else if (Convenios::Falta(tipo))
        dm.Gravar_Log({QStringLiteral("(40) Tipo de instrumento que fundamenta o repasse"),
                       QStringLiteral("Não informado (BASE ANTERIOR) para o convênio: ") + p.numero,
                       QStringLiteral("Informar em: Contas > Cadastro Auxiliares > Convênios > Aba GAVRO"), false});
    Verificar_Parcela_Prestacao(dm, p);
    Verificar_Analista_Prestacao(dm, p);
    Verificar_Prazos_Prestacao(dm, p);
    Gravar_Linha(tabelas().registro40,
                 {.dm = dm, .cds = cds, .entidade = dm.CodigoSicom, .instrumento = tipo, .prestacao = p});
}

void registro50(TdmGERA2026& dm, TClientDataSet& cds)
{
    const QString tipo = Tipo_Instrumento(dm, cds);
    Gravar_Linha(tabelas().registro50, {.dm = dm,
                                        .cds = cds,
                                        .entidade = dm.CodigoSicom,
                                        .instrumento = tipo,
                                        .medidas = Medidas(dm, cds)});
}

// The layout's every record sends the agreement's instrument type.
const ConveniosConcedidos::TRegistrosAno<TdmGERA2026> kRegistros{.tipoInstrumento = true,
                                                                 .registro10 = registro10,
                                                                 .registro20 = registro20,
                                                                 .registro30 = registro30,
                                                                 .registro31 = registro31,
                                                                 .registro40 = registro40,
                                                                 .registro50 = registro50};

std::vector<TRegraLida> Regras() { return ConveniosConcedidos::Regras(kRegistros); }

} // namespace CONGE_2026_

void TdmGERA2026::GeraAM_CONGE()
{
    if (!Abrir_Arquivo())
        return;
    ConveniosConcedidos::Gravar(*this, CONGE_2026_::kRegistros);
    Fechar_Arquivo();
}
