// 5.34 CONGE: the agreements the entity grants (10), their amendments (20),
// the instalments paid in the month (30) with the beneficiary's bank account
// (31), the rendering of accounts recorded in the month, last exercise's
// database first (40), and the administrative measures started in the month
// (50).
// Unlike 2026: no instrument type; record 10 opens with the agreement's code;
// record 31 drops the check digit of an account without digits; record 40
// also checks the rendering's date and result.
#include "generators/2025/Registros2025.h"
#include "generators/2025/TdmGERA2025.h"

#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidos.h"

namespace CONGE_2025_ {

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const ConveniosConcedidos::TTabelas& tabelas()
{
    using namespace ConveniosConcedidos;
    static const TTabelas t = {
        .registro10 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos10::tipo},
                {.nome = "codConvenio", .tipo = u"ST", .tamanho = 15, .valor = Campos10::codigo},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = CamposConvenio::orgao},
                {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = CamposConvenio::unidade},
                {.nome = "nroConvenioConge", .tipo = u"ST", .tamanho = 30, .valor = CamposConvenio::numero},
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

using namespace ConveniosConcedidos;

void registro10(TModuloGerador& dm, TClientDataSet& cds) { Registro10(dm, cds, tabelas()); }

void registro20(TModuloGerador& dm, TClientDataSet& cds) { Registro20(dm, cds, tabelas()); }

void registro30(TModuloGerador& dm, TClientDataSet& cds, const QString& seq) { Registro30(dm, cds, seq, tabelas()); }

void registro31(TModuloGerador& dm, TClientDataSet& cds, const QString& seq) { Registro31(dm, cds, seq, {}); }

void registro40(TModuloGerador& dm, TClientDataSet& cds, bool anterior) { Registro40(dm, cds, anterior, tabelas()); }

void registro50(TModuloGerador& dm, TClientDataSet& cds) { Registro50(dm, cds, {}, tabelas()); }

} // namespace CONGE_2025_

void TdmGERA2025::GeraAM_CONGE()
{
    if (!Abrir_Arquivo())
        return;
    using namespace CONGE_2025_;
    ConveniosConcedidos::Gravar<TModuloGerador>(*this, {.tipoInstrumento = false,
                                                        .registro10 = registro10,
                                                        .registro20 = registro20,
                                                        .registro30 = registro30,
                                                        .registro31 = registro31,
                                                        .registro40 = registro40,
                                                        .registro50 = registro50});
    Fechar_Arquivo();
}
