/*
 * Writes the month's granted-agreement records of CONGE. Gravar_Registros runs the term check and
 * then the stages in file order: agreements (10) and amendments (20), instalments paid with their
 * bank accounts (30 and 31), renderings of accounts (40) and administrative measures (50). Each
 * stage opens a query in one of the module's datasets and hands its rows to the callbacks of
 * TRegistros, for which the Registro functions here are the ready versions: they read the row into
 * a struct, log what is missing and write the line, through a field table except for record 31.
 * The stages share dm.Contador, which the first one resets and the end of the run tests to decide
 * on the empty file, and they use CdsAux5 in turn, so it is closed between uses.
 */
#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidos.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/Convenios.h"

namespace ConveniosConcedidos {

using CamposCds::campo;
using CamposCds::data;
using Convenios::Falta;
using TValores = TModuloGerador::TValores;

// The kOnde texts tell the user which screen holds the missing value; TErro passes them on
// unchanged. They are built at program start, in no fixed order relative to other files, so code
// that may run that early, such as Tabelas_Com_Codigo, must not read them; its initialiser uses
// literals and function addresses alone.
const QString kOnde = QStringLiteral("INFORMAR EM CONTAS > CADASTROS AUXILIARES > CONVÊNIOS/TERMOS.");
const QString kOndeAditamento =
    QStringLiteral("INFORMAR EM CONTAS > CADASTROS AUXILIARES > CONVÊNIOS/TERMOS > ABA ADITAMENTO/QUITAÇÃO.");
const QString kOndeLiquidacao = QStringLiteral("INFORMAR EM CONTAS > DESPESA > LIQUIDAÇÃO.");
const QString kOndeBanco = QStringLiteral(
    "INFORMAR EM CONTAS > CADASTROS AUXILIARES > FORNECEDORES > FORNECEDORES > ABA \"CONTAS BANCÁRIAS\"");
const QString kOndeFornecedor = QStringLiteral("INFORMAR EM CONTAS > CADASTROS AUXILIARES > FORNECEDORES > FORNECEDORES");
const QString kOndePrestacao = QStringLiteral("INFORMAR EM CONTAS > PRESTAÇÃO DE CONTAS > CONVÊNIOS/TERMOS > CONCEDIDOS");
// Starts with a space because it is appended to kOndePrestacao and kOndeResponsaveis in the checks
// of a person's post, which comes from the supplier's row.
const QString kVerCargo = QStringLiteral(
    " (VERIFICAR TAMBÉM O CAMPO \"CARGO\" DO FORNECEDOR EM QUESTÃO EM CONTAS > CADASTROS AUXILIARES > FORNECEDORES > "
    "FORNECEDORES > ABA \"INFORMAÇÕES ADICIONAIS\")");
const QString kOndeMedidas = QStringLiteral("INFORMAR EM CONTAS > CADASTROS AUXILIARES > CONVÊNIOS/TERMOS. > ABA \"TCE\"");
const QString kOndeResponsaveis =
    QStringLiteral("INFORMAR EM CONTAS > CADASTROS AUXILIARES > CONVÊNIOS/TERMOS. > ABA \"RESPONSÁVEIS\"");
// Stands alone as the description when the agreement's number itself is missing, as there is then
// nothing to name the agreement by; Descricao appends the number in the other cases.
const QString kNaoInformado = QStringLiteral("NÃO INFORMADO.");

// "02" (a person) is 1, "01" (a company) 2.
QString Tipo_Documento(const QString& codtip)
{
    // The comparison is exact and another code gives an empty text, so the callers' Falta check
    // sees an unknown type the same way as a blank one.
    if (codtip == QLatin1String("02"))
        return QStringLiteral("1");
    if (codtip == QLatin1String("01"))
        return QStringLiteral("2");
    return QString();
}

// The term's number: the digits before its first "/" as a whole number;
// empty when there are none.
QString Numero_Termo(const QString& termo)
{
    // "003/2021" gives "003" here and "3" in the end; "/2021" has nothing before the slash and
    // gives an empty text, which Aditamento then checks as a missing term number.
    QString digitos = Somente_Numeros(termo.section(QLatin1Char('/'), 0, 0));
    if (digitos.isEmpty())
        return QString();
    // Stopping at one character keeps a number made of zeros: "000" becomes "0", not an empty text
    // that would pass for a missing number.
    while (digitos.size() > 1 && digitos.front() == QLatin1Char('0'))
        digitos.remove(0, 1);
    return digitos;
}

// A bank text "number-digit": the part before the first "-" and the part
// after it (empty without a "-").
QString Antes_Traco(const QString& texto)
{
    // Without a "-" the first section is the whole text, so an agency typed as "1234" comes
    // through complete and its digit, from Depois_Traco, is empty.
    return texto.section(QLatin1Char('-'), 0, 0).trimmed();
}

QString Depois_Traco(const QString& texto)
{
    // Cuts at the first "-", the same place as Antes_Traco, so the two halves fit together:
    // "1234-5" gives "1234" and "5", while "12-3-4" gives "12" and "3-4".
    const qsizetype i = texto.indexOf(QLatin1Char('-'));
    return i < 0 ? QString() : texto.mid(i + 1).trimmed();
}

// Logs one missing field and does nothing when `falta` is false, so a caller can list its checks
// one after the other without branches. It neither stops nor changes the record: the line is
// written even after entries were logged. The label is read as UTF-8 because the labels carry
// accents, while the record prefixes such as "(10) " are plain ASCII.
void TErro::operator()(const char* rotulo, bool falta, const QString& descricao, const QString& onde) const
{
    if (falta)
        dm.Gravar_Log({QString::fromLatin1(registro) + QString::fromUtf8(rotulo), descricao, onde, false});
}

QString Entidade(TClientDataSet& cds)
{
    // Needs CODAUDESP in the row, which the queries of records 10 and 20 select from TABEMPRESA.
    // The queries of 30, 40 and 50 don't bring it, and their Registro functions take
    // dm.CodigoSicom instead.
    return Completa_Zeros(Remove_Espacos(campo(cds, "CODAUDESP")), 2);
}

// Names the agreement in a log entry, for example "NÃO INFORMADO. Convênio: 7/2021". The row needs
// the NROCONVENIO column, which Comuns gives to the queries here.
QString Descricao(TClientDataSet& cds)
{
    return kNaoInformado + QStringLiteral(" Convênio: ") + campo(cds, "NROCONVENIO");
}

// Reads the row of record 10 once into a struct, so that the checks and the fields of Campos10
// work on the same cleaned values, and logs what is missing in the order of the calls. The two
// amounts are not kept here: Campos10 takes them from the dataset while the line is formatted.
TConvenio Convenio(TModuloGerador& dm, TClientDataSet& cds)
{
    TConvenio c;
    c.codigo = campo(cds, "CONVENIO");
    c.unidade = campo(cds, "CODUNIDADE");
    c.numero = campo(cds, "NROCONVENIO");
    c.objeto = campo(cds, "ESPECIF");
    c.assinatura = data(cds, "DTASSI");
    c.publicacao = data(cds, "DTPUB");
    c.cpf = Somente_Numeros(campo(cds, "CPF_RESPON_ASSI"));
    c.cargo = campo(cds, "CARGO_RESPON_ASSI");
    c.inicio = data(cds, "DATA");
    c.fim = data(cds, "DTVENC");
    c.forma = campo(cds, "FORMA_REPASSE");
    c.tipoIncentivador = Tipo_Documento(campo(cds, "CODTIP_INC"));
    c.docIncentivador = Somente_Numeros(campo(cds, "INSMF_INC"));
    c.parcelas = campo(cds, "NUMPARCELA");
    c.tipoBeneficiario = Tipo_Documento(campo(cds, "CODTIP"));
    c.docBeneficiario = Somente_Numeros(campo(cds, "INSMF"));
    const TErro erro{dm, "(10) "};
    const QString descricao = Descricao(cds);
    // The supporter's document is demanded with transfer form "2" alone. With another form
    // whatever the agreement holds still goes into the line, just without a log entry. The trim
    // serves the comparison; the field itself goes out as it was read.
    const bool incentivado = c.forma.trimmed() == QLatin1String("2");
    erro("CÓDIGO DO CONVÊNIO", Falta(c.codigo), descricao, kOnde);
    erro("UNIDADE ORÇAMENTÁRIA", Falta(c.unidade), descricao, kOnde);
    erro("NÚMERO DO CONVÊNIO", Falta(c.numero), kNaoInformado, kOnde);
    // The instrument's description has no column of its own: it is the first 50 characters of the
    // object, cut here as Campos10::descricao cuts it. An agreement without an object is therefore
    // logged twice, here and at the object's own check.
    erro("DESCRIÇÃO DO INSTRUMENTO DE REPASSE", Falta(c.objeto.left(50)), descricao, kOnde);
    erro("DATA DE ASSINATURA", Falta(c.assinatura), descricao, kOnde);
    erro("DATA DE PUBLICAÇÃO", Falta(c.publicacao), descricao, kOnde);
    erro("CPF DO RESPONSÁVEL PELA ASSINATURA DO CONVÊNIO", Falta(c.cpf), descricao, kOnde);
    erro("CARGO DO RESPONSÁVEL PELA ASSINATURA DO CONVÊNIO", Falta(c.cargo), descricao, kOnde);
    erro("OBJETO DO CONVÊNIO", Falta(c.objeto), descricao, kOnde);
    erro("DATA INICIAL DA VIGÊNCIA", Falta(c.inicio), descricao, kOnde);
    erro("DATA FINAL DA VIGÊNCIA", Falta(c.fim), descricao, kOnde);
    erro("FORMA DE REPASSE DE RECURSOS", Falta(c.forma), descricao, kOnde);
    erro("TIPO DO DOCUMENTO DO INCENTIVADOR", incentivado && Falta(c.tipoIncentivador), descricao, kOnde);
    erro("NÚMERO DO DOCUMENTO DO INCENTIVADOR", incentivado && Falta(c.docIncentivador), descricao, kOnde);
    erro("QUANTIDADE DE PARCELAS", Falta(c.parcelas), descricao, kOnde);
    erro("TIPO DO DOCUMENTO DO BENEFICIÁRIO", Falta(c.tipoBeneficiario), descricao, kOnde);
    erro("NÚMERO DO DOCUMENTO DO BENEFICIÁRIO", Falta(c.docBeneficiario), descricao, kOnde);
    return c;
}

TAditamento Aditamento(TModuloGerador& dm, TClientDataSet& cds)
{
    TAditamento a;
    a.termo = Numero_Termo(campo(cds, "TERMO"));
    // 500 characters is also the width of dscAlteracao in record 20; the cut here means the
    // checked text is the one that is sent.
    a.alteracao = campo(cds, "DESCRICAO").left(500);
    a.assinaturaTermo = data(cds, "DTLAN");
    // The query has already fallen back on the agreement's own end date when the amendment has
    // none, so this is empty when both are.
    a.fim = data(cds, "DTFIMVIGENCIA");
    const QString descricao = Descricao(cds);
    const TErro erro{dm, "(20) "};
    erro("UNIDADE ORÇAMENTÁRIA", Falta(campo(cds, "CODUNIDADE")), descricao, kOnde);
    // The missing number is described by kNaoInformado alone, unlike its neighbours, since
    // `descricao` would end in an empty agreement number. The other records' checks do the same.
    erro("NÚMERO DO CONVÊNIO ORIGINAL", Falta(campo(cds, "NROCONVENIO")), kNaoInformado, kOnde);
    erro("DATA DA ASSINATURA DO CONVÊNIO ORIGINAL", Falta(data(cds, "DTASSI")), descricao, kOnde);
    erro("NÚMERO DO TERMO", Falta(a.termo), descricao, kOndeAditamento);
    erro("DESCRIÇÃO DAS ALTERAÇÕES DO ADITAMENTO", Falta(a.alteracao), descricao, kOndeAditamento);
    erro("DATA DE ASSINATURA DO TERMO ADITIVO", Falta(a.assinaturaTermo), descricao, kOndeAditamento);
    erro("DATA FINAL DE VIGÊNCIA DO CONVÊNIO", Falta(a.fim), descricao, kOndeAditamento);
    return a;
}

TParcela Parcela(TModuloGerador& dm, TClientDataSet& cds)
{
    // Uses the commitment numbers that record 30's query gathers in EMPENHOS, so the dataset must
    // have that column. A message then reads "NÃO INFORMADO. Convênio: 7/2021. Emp: 15, 20". A
    // caller that wants another way of naming the payments passes its own text to the overload
    // below.
    return Parcela(dm, cds, QStringLiteral(". Emp: ") + campo(cds, "EMPENHOS"));
}

TParcela Parcela(TModuloGerador& dm, TClientDataSet& cds, const QString& pagamentos)
{
    // The checks shared with a record without deadline run first, so the missing deadline is
    // logged after the missing unit, number, signature date and instalment.
    TParcela p = Parcela_Sem_Prazo(dm, cds, pagamentos);
    p.prazo = data(cds, "DTPRAZO");
    const TErro erro{dm, "(30) "};
    erro("PRAZO PARA PRESTAÇÃO DE CONTAS DA PARCELA", Falta(p.prazo), Descricao(cds) + pagamentos, kOndeLiquidacao);
    return p;
}

TParcela Parcela_Sem_Prazo(TModuloGerador& dm, TClientDataSet& cds, const QString& pagamentos)
{
    // The deadline starts empty and stays so unless Parcela fills it. The row therefore need not
    // have DTPRAZO when this function is called directly.
    TParcela p{campo(cds, "PARCELA_CONVENIO"), QString()};
    const QString descricao = Descricao(cds);
    const TErro erro{dm, "(30) "};
    erro("UNIDADE ORÇAMENTÁRIA", Falta(campo(cds, "CODUNIDADE")), descricao, kOnde);
    erro("NÚMERO DO CONVÊNIO", Falta(campo(cds, "NROCONVENIO")), kNaoInformado, kOnde);
    erro("DATA DE ASSINATURA DO CONVÊNIO", Falta(data(cds, "DTASSI")), descricao, kOnde);
    // The payments' text is added here and not to the checks above: the instalment number is
    // entered at the liquidation, which the user finds by commitment, while unit, number and
    // signature belong to the agreement's own screen.
    erro("NÚMERO DA PARCELA", Falta(p.parcela), descricao + pagamentos, kOndeLiquidacao);
    return p;
}

TConta Conta(TModuloGerador& dm, TClientDataSet& cds, const TContaDoRegistro& regras)
{
    // "(31) " is the usual prefix of the log labels; the overload with `registro` serves a caller
    // that reports the same account under another record.
    return Conta(dm, cds, regras, "(31) ");
}

TConta Conta(TModuloGerador& dm, TClientDataSet& cds, const TContaDoRegistro& regras, const char* registro)
{
    TConta c;
    c.banco = campo(cds, "BANCO");
    // Agency and account are each stored with their check digit in one text. An account "12.345-X"
    // gives number "12345" and digit "X". The account number is reduced to its digits, while the
    // agency and both check digits keep their characters, as a digit may be a letter.
    const QString agencia = campo(cds, "AGENCIA");
    c.agencia = Antes_Traco(agencia);
    c.digitoAgencia = Depois_Traco(agencia);
    const QString conta = campo(cds, "CONTA");
    c.numeroConta = Somente_Numeros(Antes_Traco(conta));
    c.digitoConta = Depois_Traco(conta);
    c.tipoTitular = Tipo_Documento(campo(cds, "CODTIP"));
    c.docTitular = Somente_Numeros(campo(cds, "AUDESP_NUMERO"));
    const QString descricao = Descricao(cds) + QStringLiteral(", Cód. Fornecedor: ") + campo(cds, "CODIF");
    const TErro erro{dm, registro};
    // The flag chooses both the wording and the set of checks. With it the bank, agency and
    // account number are checked; without it the bank, agency and the account's check digit. It
    // changes the log alone: the struct returned is the same in both cases.
    if (regras.contaDoFornecedor) {
        erro("BANCO DO FORNECEDOR", Falta(c.banco), descricao, kOndeBanco);
        erro("AGÊNCIA DO FORNECEDOR", Falta(c.agencia), descricao, kOndeBanco);
        erro("CONTA BANCÁRIA DO FORNECEDOR", Falta(c.numeroConta), descricao, kOndeBanco);
    } else {
        erro("BANCO", Falta(c.banco), descricao, kOndeBanco);
        erro("AGÊNCIA", Falta(c.agencia), descricao, kOndeBanco);
        erro("DÍGITO DA CONTA BANCÁRIA", Falta(c.digitoConta), descricao, kOndeBanco);
    }
    erro("TIPO DO DOCUMENTO DO TITULAR DA CONTA", Falta(c.tipoTitular), descricao, kOndeFornecedor);
    erro("NÚMERO DO DOCUMENTO DO TITULAR DA CONTA", Falta(c.docTitular), descricao, kOndeFornecedor);
    return c;
}

// Record 31 has no entry in the tables passed to Descrever; its order and widths are set here.
// `seq` takes 20 characters, like nroSequencial in record 30, and must be the same value, for it
// is what ties the account to its instalment. VALOR is read from the dataset's current row, so
// `cds` must still stand on the row that gave `c`.
QString Linha_Conta(const TConta& c, const QString& seq, TClientDataSet& cds)
{
    return Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("31")) + Formata_Campo(QStringLiteral("ST"), 20, seq)
           + Formata_Campo(QStringLiteral("IN"), 3, c.banco) + Formata_Campo(QStringLiteral("ST"), 6, c.agencia)
           + Formata_Campo(QStringLiteral("ST"), 2, c.digitoAgencia)
           + Formata_Campo(QStringLiteral("ST"), 12, c.numeroConta)
           + Formata_Campo(QStringLiteral("ST"), 2, c.digitoConta)
           + Formata_Campo(QStringLiteral("ST"), 1, c.tipoTitular)
           + Formata_Campo(QStringLiteral("ST"), 14, c.docTitular)
           + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valor(cds, "VALOR"));
}

// Reads a rendering without logging anything; the Verificar functions do that afterwards, in the
// order their caller chooses. `anterior` changes nothing but the description, which gains "(BASE
// ANTERIOR)" so the user knows in which database to look.
TPrestacao Prestacao(TClientDataSet& cds, bool anterior)
{
    TPrestacao p;
    p.numero = campo(cds, "NROCONVENIO");
    p.unidade = campo(cds, "CODUNIDADE");
    p.assinatura = data(cds, "DTASSI");
    p.parcela = campo(cds, "PARCELA_CONVENIO");
    p.resultado = campo(cds, "RESULTADO_ANALISE").trimmed();
    // The blanks are filled before the two dates below are chosen, since those depend on the final
    // values. A rendering with neither field filled goes out with result "1" and extension "2",
    // and so with both dates empty.
    if (p.resultado.isEmpty())
        p.resultado = QStringLiteral("1");
    p.prorrogacao = campo(cds, "PRORROGACAO_PRAZO").trimmed();
    if (p.prorrogacao.isEmpty())
        p.prorrogacao = QStringLiteral("2");
    // A date is kept only when its condition asks for it: notice with result "3", new deadline
    // with extension "1". With result "1" and a DTCIENCIA left in the row, the record goes without
    // that date.
    p.ciencia = p.resultado == QLatin1String("3") ? data(cds, "DTCIENCIA") : QString();
    p.novoPrazo = p.prorrogacao == QLatin1String("1") ? data(cds, "DTPRORROGACAO") : QString();
    p.cpf = Somente_Numeros(campo(cds, "AUDESP_NUMERO"));
    p.cargo = campo(cds, "CARGO");
    p.descricao = kNaoInformado + (anterior ? QStringLiteral(" (BASE ANTERIOR)") : QString())
                  + QStringLiteral(" Convênio: ") + p.numero;
    return p;
}

// Checks what identifies the instalment. It reads nothing from the dataset, so `p` must come from
// Prestacao, which also composes the description used here.
void Verificar_Parcela_Prestacao(TModuloGerador& dm, const TPrestacao& p)
{
    const TErro erro{dm, "(40) "};
    erro("UNIDADE ORÇAMENTÁRIA", Falta(p.unidade), p.descricao, kOnde);
    erro("NÚMERO DO CONVÊNIO", Falta(p.numero), kNaoInformado, kOnde);
    erro("DATA DA ASSINATURA DO CONVÊNIO", Falta(p.assinatura), p.descricao, kOnde);
    erro("NÚMERO DA PARCELA", Falta(p.parcela), p.descricao,
         QStringLiteral("INFORMAR EM CONTAS > DESPESA > LIQUIDAÇÃO"));
}

void Verificar_Prazos_Prestacao(TModuloGerador& dm, const TPrestacao& p)
{
    const TErro erro{dm, "(40) "};
    // The conditions repeat those of Prestacao on purpose: there the dates were emptied when not
    // required, and without the same test here each of those emptied dates would be logged as
    // missing.
    erro("DATA DA CIÊNCIA DOS FATOS", p.resultado == QLatin1String("3") && Falta(p.ciencia), p.descricao,
         kOndePrestacao);
    erro("NOVA DATA FINAL PARA PRESTAÇÃO DE CONTAS DA PARCELA",
         p.prorrogacao == QLatin1String("1") && Falta(p.novoPrazo), p.descricao, kOndePrestacao);
}

// CPF and post come from the analyst's supplier row, which SQL_Prestacoes joins with a LEFT JOIN.
// A rendering without that row arrives with both empty and gets both entries.
void Verificar_Analista_Prestacao(TModuloGerador& dm, const TPrestacao& p)
{
    const TErro erro{dm, "(40) "};
    erro("NÚMERO DO CPF DO RESPONSÁVEL PELA ANÁLISE DA PRESTAÇÃO DE CONTAS DA PARCELA", Falta(p.cpf), p.descricao,
         kOndePrestacao);
    erro("CARGO DO RESPONSÁVEL PELA ANÁLISE DA PRESTAÇÃO DE CONTAS DA PARCELA", Falta(p.cargo), p.descricao,
         kOndePrestacao + kVerCargo);
}

TMedidas Medidas(TModuloGerador& dm, TClientDataSet& cds)
{
    TMedidas m;
    m.medidas = campo(cds, "DESCR_MEDIDA_ADMIN");
    m.inicio = data(cds, "DTINI_MEDIDA_ADMIN");
    m.fim = data(cds, "DTFIM_MEDIDA_ADMIN");
    m.resultado = campo(cds, "RESULT_MEDIDA_ADMIN");
    // The CPF and the post belong to the responsible person's supplier row, joined with LEFT JOINs
    // in Gravar_Medidas. An agreement with measures but no such person still comes here, with both
    // empty, and is logged and written.
    m.cpf = Somente_Numeros(campo(cds, "AUDESP_NUMERO"));
    m.cargo = campo(cds, "CARGO");
    const QString descricao = Descricao(cds);
    const TErro erro{dm, "(50) "};
    erro("UNIDADE ORÇAMENTÁRIA", Falta(campo(cds, "CODUNIDADE")), descricao, kOnde);
    erro("NÚMERO DO CONVÊNIO", Falta(campo(cds, "NROCONVENIO")), kNaoInformado, QString());
    erro("DATA DE ASSINATURA DO CONVÊNIO", Falta(data(cds, "DTASSI")), descricao, kOnde);
    erro("DESCRIÇÃO DAS MEDIDAS ADOTADAS", Falta(m.medidas), descricao, kOndeMedidas);
    // The selection takes the measures started in the month: never missing.
    erro("DATA INICIAL DAS MEDIDAS ADOTADAS", Falta(m.inicio), descricao, kOndeMedidas);
    erro("DATA FINAL DAS MEDIDAS ADOTADAS", Falta(m.fim), descricao, kOndeMedidas);
    erro("A ADOÇÃO DAS MEDIDAS ADMINISTRATIVAS RESULTOU EM:", Falta(m.resultado), descricao, kOndeMedidas);
    erro("CPF DO RESPONSÁVEL PELAS MEDIDAS", Falta(m.cpf), descricao, kOndeResponsaveis);
    erro("CARGO DO RESPONSÁVEL PELAS MEDIDAS", Falta(m.cargo), descricao, kOndeResponsaveis + kVerCargo);
    return m;
}

namespace Campos10 {
// The functions of the Campos namespaces share one signature so that the field tables can point to
// them. Most return what the struct of that record already holds; those that use v.cds read the
// current row during formatting, so the dataset must not move between filling the values and
// writing the line.
QString tipo(const TValoresRegistro&) { return QStringLiteral("10"); }
QString codigo(const TValoresRegistro& v) { return v.convenio.codigo; }
QString descricao(const TValoresRegistro& v) { return v.convenio.objeto.left(50); }
QString assinatura(const TValoresRegistro& v) { return v.convenio.assinatura; }
QString publicacao(const TValoresRegistro& v) { return v.convenio.publicacao; }
QString cpf(const TValoresRegistro& v) { return v.convenio.cpf; }
QString cargo(const TValoresRegistro& v) { return v.convenio.cargo; }
QString objeto(const TValoresRegistro& v) { return v.convenio.objeto; }
QString inicio(const TValoresRegistro& v) { return v.convenio.inicio; }
QString fim(const TValoresRegistro& v) { return v.convenio.fim; }
QString forma(const TValoresRegistro& v) { return v.convenio.forma; }
QString tipoIncentivador(const TValoresRegistro& v) { return v.convenio.tipoIncentivador; }
QString docIncentivador(const TValoresRegistro& v) { return v.convenio.docIncentivador; }
QString parcelas(const TValoresRegistro& v) { return v.convenio.parcelas; }
QString valor(const TValoresRegistro& v) { return CamposCds::valor(v.cds, "VALOR"); }
QString contrapartida(const TValoresRegistro& v) { return CamposCds::valor(v.cds, "VALORCONTRAPARTIDA"); }
QString tipoBeneficiario(const TValoresRegistro& v) { return v.convenio.tipoBeneficiario; }
QString docBeneficiario(const TValoresRegistro& v) { return v.convenio.docBeneficiario; }
} // namespace Campos10

namespace CamposConvenio {
// Shared by the tables of several records and read mostly from the row itself, so every query
// behind them must select CODUNIDADE, NROCONVENIO and DTASSI under these names, as Comuns does.
// The body's code comes from v.entidade instead, filled by each Registro function.
QString orgao(const TValoresRegistro& v) { return v.entidade; }
QString unidade(const TValoresRegistro& v) { return campo(v.cds, "CODUNIDADE"); }
QString numero(const TValoresRegistro& v) { return campo(v.cds, "NROCONVENIO"); }
// The tables here don't use this field. A table that does needs v.instrumento filled by its own
// caller, as the Registro functions here leave it at its default.
QString instrumento(const TValoresRegistro& v) { return v.instrumento; }
QString assinatura(const TValoresRegistro& v) { return data(v.cds, "DTASSI"); }
} // namespace CamposConvenio

namespace Campos20 {
QString tipo(const TValoresRegistro&) { return QStringLiteral("20"); }
QString termo(const TValoresRegistro& v) { return v.aditamento.termo; }
QString alteracao(const TValoresRegistro& v) { return v.aditamento.alteracao; }
QString assinaturaTermo(const TValoresRegistro& v) { return v.aditamento.assinaturaTermo; }
QString fim(const TValoresRegistro& v) { return v.aditamento.fim; }
QString valor(const TValoresRegistro& v) { return CamposCds::valor(v.cds, "VLATUALIZADO"); }
QString contrapartida(const TValoresRegistro& v) { return CamposCds::valor(v.cds, "VLCONTRAPARTIDA"); }
} // namespace Campos20

namespace Campos30 {
QString tipo(const TValoresRegistro&) { return QStringLiteral("30"); }
QString parcela(const TValoresRegistro& v) { return v.parcela.parcela; }
// Also serves record 40, whose table names the same transfer date, so the renderings' query has to
// bring DTPAG as well.
QString repasse(const TValoresRegistro& v) { return data(v.cds, "DTPAG"); }
QString seq(const TValoresRegistro& v) { return v.seq; }
QString valor(const TValoresRegistro& v) { return CamposCds::valor(v.cds, "VALOR"); }
QString prazo(const TValoresRegistro& v) { return v.parcela.prazo; }
} // namespace Campos30

namespace Campos40 {
QString tipo(const TValoresRegistro&) { return QStringLiteral("40"); }
QString parcela(const TValoresRegistro& v) { return v.prestacao.parcela; }
QString prestada(const TValoresRegistro&) { return QStringLiteral("1"); }
// The qualified call is needed: inside this namespace the plain name `data` means this very
// function, which hides the one brought in by the using declaration above.
QString data(const TValoresRegistro& v) { return CamposCds::data(v.cds, "DTPRESTACAO"); }
QString resultado(const TValoresRegistro& v) { return v.prestacao.resultado; }
QString ciencia(const TValoresRegistro& v) { return v.prestacao.ciencia; }
QString prorrogacao(const TValoresRegistro& v) { return v.prestacao.prorrogacao; }
QString novoPrazo(const TValoresRegistro& v) { return v.prestacao.novoPrazo; }
QString cpf(const TValoresRegistro& v) { return v.prestacao.cpf; }
QString cargo(const TValoresRegistro& v) { return v.prestacao.cargo; }
} // namespace Campos40

namespace Campos50 {
QString tipo(const TValoresRegistro&) { return QStringLiteral("50"); }
QString medidas(const TValoresRegistro& v) { return v.medidas.medidas; }
QString inicio(const TValoresRegistro& v) { return v.medidas.inicio; }
QString fim(const TValoresRegistro& v) { return v.medidas.fim; }
QString resultado(const TValoresRegistro& v) { return v.medidas.resultado; }
QString cpf(const TValoresRegistro& v) { return v.medidas.cpf; }
QString cargo(const TValoresRegistro& v) { return v.medidas.cargo; }
} // namespace Campos50

std::vector<TTabelaRegistro> Descrever(const TTabelas& t)
{
    // The leading `::` reaches the global template; without it the name would mean this
    // namespace's own function. Each table goes with the record type its first field writes, so a
    // table for a new record has to be paired here too.
    return ::Descrever<TValoresRegistro>(QStringLiteral("CONGE"), {{"10", &t.registro10},
                                                                   {"20", &t.registro20},
                                                                   {"30", &t.registro30},
                                                                   {"40", &t.registro40},
                                                                   {"50", &t.registro50}});
}

// A function's own static: the profile reads the tables while the program
// starts, in whatever order the files are initialised.
const TTabelas& Tabelas_Com_Codigo()
{
    // The order of the entries is the order of the fields in the line, and `tipo` and `tamanho`
    // decide how each value is formatted, so moving or resizing one changes the file. The records
    // sit in the order of the struct's members, as designated initialisers require. Record 10
    // sends the object twice: 50 characters as dscInstrumento and up to 500 as objetoConvConge.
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

// Formats the values by the table and writes them to the module held in `v`. It does not touch
// dm.Contador: the loops that call the record callbacks count, and a callback that counted as well
// would count its row twice.
void Gravar_Linha(const TTabelaCampos<TValoresRegistro>& tabela, const TValoresRegistro& v)
{
    v.dm.Gravar_Linha(Formata_Registro(tabela, v), true);
}

void Registro10(TModuloGerador& dm, TClientDataSet& cds, const TTabelas& t)
{
    // The members of a braced list are evaluated from left to right and before the call, so
    // Convenio has logged the missing fields by the time the line is written. The line goes out in
    // either case.
    Gravar_Linha(t.registro10, {.dm = dm, .cds = cds, .entidade = Entidade(cds), .convenio = Convenio(dm, cds)});
}

void Registro20(TModuloGerador& dm, TClientDataSet& cds, const TTabelas& t)
{
    Gravar_Linha(t.registro20, {.dm = dm, .cds = cds, .entidade = Entidade(cds), .aditamento = Aditamento(dm, cds)});
}

// `seq` comes from Gravar_Repasses, which gives the same number to the record 31 lines of this
// instalment.
void Registro30(TModuloGerador& dm, TClientDataSet& cds, const QString& seq, const TTabelas& t)
{
    Gravar_Linha(t.registro30,
                 {.dm = dm, .cds = cds, .entidade = dm.CodigoSicom, .seq = seq, .parcela = Parcela(dm, cds)});
}

// An account without any digit has no check digit either.
void Registro31(TModuloGerador& dm, TClientDataSet& cds, const QString& seq, const TContaDoRegistro& regras)
{
    TConta c = Conta(dm, cds, regras);
    // Tests the whole text, not the part before the dash: "-X" has no digit and loses its "X",
    // while "-5" keeps its "5". This comes after Conta, so the checks there still saw the digit as
    // it was read.
    if (Somente_Numeros(campo(cds, "CONTA")).isEmpty())
        c.digitoConta.clear();
    dm.Gravar_Linha(Linha_Conta(c, seq, cds), true);
}

void Verificar_Data_Prestacao(TModuloGerador& dm, TClientDataSet& cds, const TPrestacao& p)
{
    const TErro erro{dm, "(40) "};
    // TPrestacao does not hold the rendering's date, so it is read from the row here, and again by
    // Campos40::data when the line is formatted; `cds` must stay on the row that gave `p`.
    erro("DATA DA PRESTAÇÃO DE CONTAS DA PARCELA", Falta(data(cds, "DTPRESTACAO")), p.descricao, kOndePrestacao);
    erro("RESULTADO DA ANÁLISE DA PRESTAÇÃO DE CONTAS", Falta(p.resultado), p.descricao, kOndePrestacao);
}

// The rendering is always reported as done (field 8 "1"), so its date,
// result, analyst's CPF and post always go and are checked, the analyst
// before the dates the result and the extension require.
void Registro40(TModuloGerador& dm, TClientDataSet& cds, bool anterior, const TTabelas& t)
{
    // Read once and then shared by the four checks and the line, so what is logged and what is
    // sent cannot differ.
    const TPrestacao p = Prestacao(cds, anterior);
    Verificar_Parcela_Prestacao(dm, p);
    Verificar_Data_Prestacao(dm, cds, p);
    Verificar_Analista_Prestacao(dm, p);
    Verificar_Prazos_Prestacao(dm, p);
    Gravar_Linha(t.registro40, {.dm = dm, .cds = cds, .entidade = dm.CodigoSicom, .prestacao = p});
}

void Registro50(TModuloGerador& dm, TClientDataSet& cds, const TTabelas& t)
{
    Gravar_Linha(t.registro50,
                 {.dm = dm, .cds = cds, .entidade = dm.CodigoSicom, .medidas = Medidas(dm, cds)});
}

// The columns every record reads of its agreement (alias A, unit C), the
// instrument type where the year's layout has it. The number as the files
// that cite the agreement (EMP) send it: a blank court number is none.
QString Comuns(bool instrumento)
{
    // Callers rely on the positions: number 1, unit 2, then the signature date at 3, or the
    // instrument type at 3 and the date at 4. Their GROUP BY and ORDER BY count from there, so a
    // column added here shifts all of them. The text ends without a comma. A unit without court
    // code in body "02" with number "03" is sent as "02003".
    return TModuloGerador::SQL_Numero_Convenio(QStringLiteral("A"))
           + QStringLiteral(" AS NROCONVENIO, "
                          // An empty unit court code is no code: the units' file registers that
                          // unit under its body, "0" and unit, and so every file names it.
                          "COALESCE(NULLIF(TRIM(C.CODTCE), ''), C.ORGAO||'0'||C.UNIDADE) AS CODUNIDADE, ")
           + (instrumento ? QStringLiteral("TRIM(A.CONV_CONGE_TP_INSTR) AS TPINSTR, ") : QString())
           + QStringLiteral("A.DTASSI");
}

// A LEFT JOIN, so an agreement whose unit is not found stays in the result with an empty
// CODUNIDADE and is logged, where an inner join would drop it silently. The fragments below begin
// with a space, or are joined to texts that supply one, because they are pasted together without a
// separator.
const QString kUnidade = QStringLiteral(" LEFT JOIN TABUNIDADE C ON C.CODLO = A.CODLO AND C.DB = A.DB ");
// The beneficiary's default accounts, the first one first.
const QString kPrimeiraContaPadrao = QStringLiteral("FROM DESFOR_BANCO K WHERE K.CODIF = G.CODIF AND K.DB = G.DB "
                                                    "AND K.PADRAO = 'S' ORDER BY K.BANCO, K.AGENCIA, K.CONTA");
// The agreements of the entity that the file reports.
const QString kDoEnte = QStringLiteral(" A.EMPRESA = :EMPRESA AND A.TIPO IN (1, 2, 3, 8, 9, 10) ");
// The payments of the agreements' commitments, through their liquidations.
const QString kPagamentos = QStringLiteral(" JOIN DESPES P ON P.FK_CADCONV = A.PK_CADCONV AND P.DB = A.DB "
                                           "JOIN VIEWLIQ L ON L.FK_DESPES = P.PKEMP "
                                           "JOIN DESSUB S ON S.FK_VIEWLIQ = L.PK_VIEWLIQ AND S.DB = P.DB ");

// The group-by column numbers 1 to n.
QString Colunas(int n)
{
    // Colunas(4) gives "1, 2, 3, 4". The queries group by position, so `n` must be the number of
    // columns selected before the first aggregate.
    QStringList c;
    for (int i = 1; i <= n; ++i)
        c << QString::number(i);
    return c.join(QStringLiteral(", "));
}

// Record 40's source. A rendering whose analyst has no supplier row is
// written all the same, its analyst's checks logged: left out, the court
// would never receive it and nothing would tell the user why.
QString SQL_Prestacoes(bool instrumento, const QString& base)
{
    // Nine columns follow those of Comuns before the SUM, hence 13 grouped columns with the
    // instrument type (4 + 9) and 12 without it (3 + 9). The second sort column is the instalment,
    // the first after Comuns: 5 or 4. The month is that of the rendering, not of the payment, and
    // the HAVING leaves out an instalment whose payments add up to zero or less.
    return QStringLiteral("SELECT ") + Comuns(instrumento)
           + QStringLiteral(", L.PARCELA_CONVENIO, S.DTPAG, R.DTPRESTACAO, R.RESULTADO_ANALISE, R.DTCIENCIA, "
                            "R.PRORROGACAO_PRAZO, R.DTPRORROGACAO, F.AUDESP_NUMERO, F.CARGO, SUM(S.VAPAG) AS VALOR "
                            "FROM CADCONV A")
           + kUnidade + kPagamentos
           + QStringLiteral("JOIN DESPESPRESTACAO R ON R.FK_DESSUB = S.PK_DESSUB AND R.DB = S.DB "
                            "LEFT JOIN DESFOR F ON F.CODIF = R.FK_DESFOR AND F.DB = R.DB WHERE") + kDoEnte
           + QStringLiteral("AND EXTRACT(MONTH FROM R.DTPRESTACAO) = :MES AND EXTRACT(YEAR FROM R.DTPRESTACAO) = :ANO")
           + base + QStringLiteral(" GROUP BY ") + Colunas(instrumento ? 13 : 12)
           + QStringLiteral(" HAVING SUM(S.VAPAG) > 0 ORDER BY 1, ")
           + (instrumento ? QStringLiteral("5") : QStringLiteral("4"));
}

// What ties an account row to its instalment of record 30: unit, number,
// signature, instalment and payment date.
QString Chave_Parcela(TClientDataSet& cds)
{
    // Both the record 30 and the record 31 dataset go through this function, so they must name
    // these five columns alike. Reading the dates through data() gives both sides the same text to
    // compare.
    return CamposCds::TLinhasPorChave::chave({campo(cds, "CODUNIDADE"), campo(cds, "NROCONVENIO"), data(cds, "DTASSI"),
                                              campo(cds, "PARCELA_CONVENIO"), data(cds, "DTPAG")});
}

void Gravar_Registros(TModuloGerador& dm, const TRegistros& r)
{
    // Done once, ahead of the records. A caller that starts at Gravar_Registros_Do_Mes does not
    // get this check and has to see to it itself.
    dm.Verificar_Termo_Convenio();
    Gravar_Registros_Do_Mes(dm, r);
}

void Gravar_Registros_Do_Mes(TModuloGerador& dm, const TRegistros& r)
{
    // Must come first, since it sets dm.Contador to zero; run later it would wipe the count of the
    // other stages and the test below could add the empty-file line to a file with records. Record
    // 31 is not counted, but it follows a record 30 that is.
    Gravar_Instrumentos(dm, r);
    Gravar_Repasses(dm, r);
    Gravar_Prestacoes_E_Medidas(dm, r);
    if (dm.Contador <= 0)
        dm.Gravar_Arquivo_Vazio();
}

// This and the next three functions lend the pieces of the queries to a caller that builds its
// own, so that it selects the same agreements under the same column names.
QString SQL_Colunas_Convenio(bool instrumento)
{
    return Comuns(instrumento);
}

QString SQL_Pagamentos()
{
    // Defines the aliases A, C, P, L and S that the other fragments use, and ends in a space,
    // ready for further joins or a WHERE.
    return QStringLiteral("FROM CADCONV A") + kUnidade + kPagamentos;
}

QString SQL_Do_Ente()
{
    // Holds bare conditions: the caller writes the WHERE before it and the AND after it, and
    // supplies :EMPRESA.
    return kDoEnte;
}

QString SQL_Pago_No_Mes()
{
    // Needs the alias S of SQL_Pagamentos and the :MES and :ANO of Valores_Do_Mes. It begins with
    // AND, so it has to follow another condition such as that of SQL_Do_Ente.
    return QStringLiteral("AND EXTRACT(MONTH FROM S.DTPAG) = :MES AND EXTRACT(YEAR FROM S.DTPAG) = :ANO");
}

TValores Valores_Do_Mes(const TModuloGerador& dm)
{
    // Month and year go as numbers because EXTRACT returns numbers: a month held as "03" becomes
    // 3.
    return {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
            {QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))},
            {QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt()))}};
}

void Passo(TModuloGerador& dm)
{
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
    dm.Processar_Mensagens();
}

void Gravar_Linhas(TModuloGerador& dm, TClientDataSet& cds, const std::function<void(TClientDataSet&)>& registro)
{
    // Starts at the dataset's current row and does not rewind, so it expects a query just opened.
    // The callback must leave the dataset where it found it, as the loop itself moves on. A
    // callback that was never set throws std::bad_function_call at the first row, and goes
    // unnoticed in a month without rows.
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    for (; !cds.Eof(); cds.Next()) {
        registro(cds);
        ++dm.Contador;
        Passo(dm);
    }
}

void Gravar_Instrumentos(TModuloGerador& dm, const TRegistros& r)
{
    // The one place here where the count is reset; the later stages add to it.
    dm.Contador = 0;
    const QString comuns = Comuns(r.tipoInstrumento);
    // One period serves both queries below, whose conditions come from Convenios::Devido, on
    // DTASSI for the agreements and on DTLAN for the amendments. Beneficiary and supporter are
    // joined with LEFT JOINs, so an agreement whose supplier row is absent still arrives and its
    // empty document fields are logged.
    const TValores periodo{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                           {QStringLiteral("INI"), Variant(Convenios::Data(dm.DataINI))},
                           {QStringLiteral("FIM"), Variant(Convenios::Data(dm.DataFIM))}};
    // Record 10: the agreements signed in the month and not sent, or sent in it.
    dm.Abrir_Consulta(QStringLiteral("SELECT A.CONVENIO, ") + comuns
                          + QStringLiteral(", E.CODAUDESP, A.ESPECIF, A.DTPUB, A.CPF_RESPON_ASSI, A.CARGO_RESPON_ASSI, "
                                           "A.DATA, A.DTVENC, A.FORMA_REPASSE, I.CODTIP AS CODTIP_INC, "
                                           "I.INSMF AS INSMF_INC, I.CODIF AS CODIF_INC, B.CODIF AS CODIF_BEN, A.NUMPARCELA, A.VALOR, A.VALORCONTRAPARTIDA, "
                                           "B.CODTIP, B.INSMF "
                                           "FROM CADCONV A LEFT JOIN DESFOR B ON B.CODIF = A.FK_CODIF AND B.DB = A.DB "
                                           "JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA AND E.DB = A.DB "
                                           "LEFT JOIN DESFOR I ON I.CODIF = A.CODIF_INCENTIVADOR AND I.DB = A.DB")
                          + kUnidade + QStringLiteral("WHERE") + kDoEnte + QStringLiteral("AND")
                          + Convenios::Devido(QStringLiteral("A"), QStringLiteral("DTASSI"))
                          + dm.SQL_Da_Base(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.CONVENIO"),
                      dm.CdsAux, periodo);
    Gravar_Linhas(dm, dm.CdsAux, r.registro10);

    // Record 20: the amendments of the month (not sent, or sent in it); the
    // counterpart adds those of the same agreement due in the month (the
    // agreement's own beside it, for a year that sends that alone). An
    // amendment is its agreement's by key: agreement codes repeat across entities.
    dm.Abrir_Consulta(QStringLiteral("SELECT ") + comuns
                          + QStringLiteral(", E.CODAUDESP, D.TERMO, D.DESCRICAO, D.DTLAN, "
                                           "COALESCE(D.DATAENCERRAMENTO, A.DTVENC) AS DTFIMVIGENCIA, "
                                           "COALESCE(D.VALOR, 0) + COALESCE(A.VALOR, 0) AS VLATUALIZADO, A.VALORCONTRAPARTIDA, "
                                           "COALESCE((SELECT SUM(X.VL_CONTRAPARTIDA) FROM CADCONVADITAMENTO X "
                                           "WHERE X.FK_CADCONV = A.PK_CADCONV AND")
                          + Convenios::Devido(QStringLiteral("X"), QStringLiteral("DTLAN"))
                          + QStringLiteral("), 0) + COALESCE(A.VALORCONTRAPARTIDA, 0) AS VLCONTRAPARTIDA "
                                           "FROM CADCONVADITAMENTO D JOIN CADCONV A ON A.PK_CADCONV = D.FK_CADCONV "
                                           "JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA AND E.DB = A.DB")
                          + kUnidade + QStringLiteral("WHERE") + kDoEnte + QStringLiteral("AND")
                          + Convenios::Devido(QStringLiteral("D"), QStringLiteral("DTLAN"))
                          + dm.SQL_Da_Base({"A", "D"})
                          + QStringLiteral(" ORDER BY A.CONVENIO, D.DTLAN, D.PK_CADCONVADITAMENTO"),
                      dm.CdsAux1, periodo);
    // The two amounts are composed differently. With an agreement of 1000 and a counterpart of
    // 100, and two amendments due in the month, of 200 and 300 with counterparts of 30 and 20, the
    // values sent are 1200 and 1300, each with its own amendment alone, while the counterpart is
    // 150 in both. The sort ends in the amendment's key, which keeps equal dates in a fixed order.
    Gravar_Linhas(dm, dm.CdsAux1, r.registro20);

}

// Matches two datasets in memory: CdsAux2 with the instalments paid and CdsAux5 with the accounts
// that received them. Both select the same payments, with the same conditions and month, so an
// instalment finds its accounts through Chave_Parcela.
void Gravar_Repasses(TModuloGerador& dm, const TRegistros& r)
{
    // These columns head all the queries below, and the positions count from `agrupadas`. With 3
    // of them, the cheque query groups by 11 columns (8 of its own, ending in bank, agency and
    // account at 9, 10 and 11), and the default-account query by 9. In the cheque query a payment
    // without cheque yields no row, whereas a cheque whose account is not a default one yields a
    // row with empty bank data.
    const QString comuns = Comuns(r.tipoInstrumento);
    // The columns records 30 and 31 group by before their own.
    const int agrupadas = r.tipoInstrumento ? 4 : 3;
    const QString base = dm.SQL_Da_Base(QStringLiteral("A"));
    const QString doMes = SQL_Pago_No_Mes();
    const TValores mes = Valores_Do_Mes(dm);
    // Record 30: the instalments paid in the month, per commitment first and
    // then together, with the commitments' numbers (and their liquidations'
    // "commitment/liquidation") for the messages; in a
    // fixed order so that two runs write the same file.
    const QString parcela = QString::number(agrupadas + 1);
    // With 3 common columns the inner query groups by 7, the last being the commitment, and the
    // outer one by 6, which merges the commitments. The HAVING acts per commitment: if 15 paid
    // 300, 20 paid 200 and 21 paid 50 and had 50 reversed, one row of 500 results and 21 is not
    // named. LIST returns a blob, hence the cast; the cut at 255 characters shortens the messages'
    // lists but not the amount.
    dm.Abrir_Consulta(QStringLiteral("SELECT NROCONVENIO, CODUNIDADE, ")
                          + (r.tipoInstrumento ? QStringLiteral("TPINSTR, ") : QString())
                          + QStringLiteral("DTASSI, PARCELA_CONVENIO, DTPAG, DTPRAZO, SUM(VALOR) AS VALOR, "
                                           "CAST(SUBSTRING(LIST(DISTINCT NEMPG, ', ') FROM 1 FOR 255) AS VARCHAR(255)) "
                                           "AS EMPENHOS, "
                                           "CAST(SUBSTRING(LIST(DISTINCT EMPLIQ, ', ') FROM 1 FOR 255) AS VARCHAR(255)) "
                                           "AS EMPLIQ FROM (SELECT ")
                          + comuns
                          + QStringLiteral(", L.PARCELA_CONVENIO, S.DTPAG, L.DTPRAZOPREST_PARC_CONV AS DTPRAZO, P.NEMPG, "
                                           "SUM(S.VAPAG) AS VALOR, "
                                           "CAST(SUBSTRING(LIST(DISTINCT P.NEMPG || '/' || COALESCE(CAST(L.NUMSUB AS VARCHAR(12)), ''), ', ') "
                                           "FROM 1 FOR 255) AS VARCHAR(255)) AS EMPLIQ FROM CADCONV A")
                          + kUnidade + kPagamentos + QStringLiteral("WHERE") + kDoEnte + doMes + base
                          + QStringLiteral(" GROUP BY ") + Colunas(agrupadas + 4)
                          + QStringLiteral(" HAVING SUM(S.VAPAG) > 0) T GROUP BY ") + Colunas(agrupadas + 3)
                          + QStringLiteral(" ORDER BY 1, ") + parcela + QStringLiteral(", ")
                          + QString::number(agrupadas + 2),
                      dm.CdsAux2, mes);
    // Record 31: the beneficiary's default account per instalment paid, or
    // the default account of each cheque that paid it.
    if (r.contaDoCheque)
        dm.Abrir_Consulta(QStringLiteral("SELECT ") + comuns
                              + QStringLiteral(", L.PARCELA_CONVENIO, S.DTPAG, B.CODIF, B.CODTIP, B.AUDESP_NUMERO, "
                                               "K.BANCO, K.AGENCIA, K.CONTA, SUM(S.VAPAG) AS VALOR FROM CADCONV A")
                              + kUnidade + kPagamentos
                              + QStringLiteral("JOIN SUBORD O ON O.FK_DESSUB = S.PK_DESSUB AND O.DB = S.DB "
                                               "JOIN CHEQORD Q ON Q.FK_ORDPAG = O.FK_ORDPAG AND Q.DB = O.DB "
                                               "JOIN DESFOR B ON B.CODIF = A.FK_CODIF AND B.DB = A.DB "
                                               "LEFT JOIN DESFOR_BANCO K ON K.CODIF = B.CODIF AND K.DB = B.DB "
                                               "AND K.PADRAO = 'S' AND K.CONTA = Q.DESFOR_CONTA WHERE")
                              + kDoEnte + doMes + base + QStringLiteral(" GROUP BY ") + Colunas(agrupadas + 8)
                              + QStringLiteral(" HAVING SUM(S.VAPAG) > 0 ORDER BY 1, ") + parcela
                              + QStringLiteral(", %1, %2, %3, %4")
                                    .arg(agrupadas + 2)
                                    .arg(agrupadas + 6)
                                    .arg(agrupadas + 7)
                                    .arg(agrupadas + 8),
                          dm.CdsAux5, mes);
    else
        // Bank, agency and account of one and the same default account (the
        // first in that order): taken each on its own they could name an
        // account the beneficiary does not have.
        dm.Abrir_Consulta(QStringLiteral("SELECT G.*, (SELECT FIRST 1 K.BANCO ") + kPrimeiraContaPadrao
                              + QStringLiteral(") AS BANCO, (SELECT FIRST 1 K.AGENCIA ") + kPrimeiraContaPadrao
                              + QStringLiteral(") AS AGENCIA, (SELECT FIRST 1 K.CONTA ") + kPrimeiraContaPadrao
                              + QStringLiteral(") AS CONTA FROM (SELECT ")
                              + comuns
                              + QStringLiteral(", L.PARCELA_CONVENIO, S.DTPAG, B.CODIF, B.DB, B.CODTIP, B.AUDESP_NUMERO, "
                                               "SUM(S.VAPAG) AS VALOR FROM CADCONV A")
                              + kUnidade + kPagamentos
                              + QStringLiteral("JOIN DESFOR B ON B.CODIF = A.FK_CODIF AND B.DB = A.DB WHERE") + kDoEnte
                              + doMes + base + QStringLiteral(" GROUP BY ") + Colunas(agrupadas + 6)
                              + QStringLiteral(" HAVING SUM(S.VAPAG) > 0) G ORDER BY G.NROCONVENIO, G.PARCELA_CONVENIO"),
                          dm.CdsAux5, mes);
    // Each instalment's account rows read once, not the whole dataset again
    // for every instalment.
    const CamposCds::TLinhasPorChave contas(dm.CdsAux5, [&dm] { return Chave_Parcela(dm.CdsAux5); });
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux2.RecordCount(), false);
    // Starts again at 1 with each run and follows the order of the query, which is why that order
    // has to be fixed. A number is spent on each record 30, whether or not an account follows it.
    int sequencia = 0;
    for (; !dm.CdsAux2.Eof(); dm.CdsAux2.Next()) {
        const QString seq = QString::number(++sequencia);
        r.registro30(dm.CdsAux2, seq);
        ++dm.Contador;
        // Without an instalment number the key would still match account rows that lack it too, so
        // such an instalment goes without record 31.
        if (!Falta(campo(dm.CdsAux2, "PARCELA_CONVENIO")))
            for (const int linha : contas.linhas(Chave_Parcela(dm.CdsAux2))) {
                // `contas` holds row numbers of CdsAux5, not copies of the rows. The dataset must
                // therefore stay open and in the same order until the loop ends, and the record
                // callbacks must not open another query in it.
                dm.CdsAux5.setRecNo(linha);
                r.registro31(dm.CdsAux5, seq);
            }
        Passo(dm);
    }
    // Released because Gravar_Prestacoes_Anteriores, the next stage, may open its own query in the
    // same dataset.
    dm.CdsAux5.Close();
}

void Gravar_Prestacoes_E_Medidas(TModuloGerador& dm, const TRegistros& r)
{
    // The order here is the order in the file: the renderings of the previous database come before
    // this one's, and the measures close it. The callbacks tell the two kinds of rendering apart
    // by their second argument.
    Gravar_Prestacoes_Anteriores(dm, r);
    Gravar_Prestacoes_Do_Exercicio(dm, r);
    Gravar_Medidas(dm, r);
}

void Gravar_Prestacoes_Anteriores(TModuloGerador& dm, const TRegistros& r)
{
    // Record 40 of the previous exercise's database; without it the file
    // goes without them, and the user is told where an agreement signed
    // before this exercise could have renderings there.
    const QString base = dm.SQL_Da_Base(QStringLiteral("A"));
    bool anteriorAberta = false;
    // An exception derived from std::exception counts as a database that could not be opened, just
    // like a false result, so a missing previous year does not end the whole generation.
    try {
        anteriorAberta =
            DM && DM->AbreConexaoAnoAnterior(QString::number(dm.AnoAtu.toInt() - 1), QStringLiteral("1"), false);
    } catch (const std::exception&) {
        anteriorAberta = false;
    }
    if (!anteriorAberta) {
        // INICIO is the first day of the current exercise. For 2024 it is 1 January 2024, so an
        // agreement signed on 30 November 2023 leads to the warning about 2023, and an entity
        // whose agreements all date from 2024 gets none. One row is enough, as only its existence
        // matters.
        TValores anteriores{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                            {QStringLiteral("INICIO"), Variant(QDate(dm.AnoAtu.toInt(), 1, 1))}};
        if (!base.isEmpty())
            anteriores.emplace_back(QStringLiteral("DB"), Variant(qint64(DM->CadCli->DB())));
        dm.Abrir_Consulta(QStringLiteral("SELECT FIRST 1 A.CONVENIO FROM CADCONV A WHERE") + kDoEnte
                              + QStringLiteral("AND A.DTASSI < :INICIO") + base,
                          dm.CdsAux5, anteriores);
        if (!dm.CdsAux5.IsEmpty())
            dm.Avisar_Base_Anterior(dm.AnoAtu.toInt() - 1);
        dm.CdsAux5.Close();
        // Leaves this stage alone: the renderings of the current database and the measures are
        // still written.
        return;
    }
    // The month and year are the current ones although the rows come from the previous database:
    // what is sought is a rendering made this month for a payment recorded there. The DB value is
    // added only when SQL_Da_Base gave a condition.
    TValores valores = Valores_Do_Mes(dm);
    if (!base.isEmpty())
        valores.emplace_back(QStringLiteral("DB"), Variant(qint64(DM->CadCli->DB())));
    dm.Abrir_Consulta(SQL_Prestacoes(r.tipoInstrumento, base), DM->cdsAnt, valores);
    // `true` marks the row as coming from the previous database, which reaches the log
    // descriptions through Prestacao.
    Gravar_Linhas(dm, DM->cdsAnt, [&r](TClientDataSet& cds) { r.registro40(cds, true); });
    DM->cdsAnt.Close();
}

void Gravar_Prestacoes_Do_Exercicio(TModuloGerador& dm, const TRegistros& r)
{
    // Record 40: the renderings of accounts of the month in this database.
    dm.Abrir_Consulta(SQL_Prestacoes(r.tipoInstrumento, dm.SQL_Da_Base(QStringLiteral("A"))), dm.CdsAux3,
                      Valores_Do_Mes(dm));
    Gravar_Linhas(dm, dm.CdsAux3, [&r](TClientDataSet& cds) { r.registro40(cds, false); });
}

void Gravar_Medidas(TModuloGerador& dm, const TRegistros& r)
{
    const QString comuns = Comuns(r.tipoInstrumento);
    const QString base = dm.SQL_Da_Base(QStringLiteral("A"));
    // In the query below R.TIPO = 'MA' stands in the join and not in the WHERE. In the WHERE it
    // would turn the LEFT JOIN into an inner one and drop the measures of an agreement without
    // such a person. An agreement with two of them gives two rows, and so two records 50.
    const TValores mes = Valores_Do_Mes(dm);
    // Record 50: the administrative measures started in the month.
    dm.Abrir_Consulta(QStringLiteral("SELECT ") + comuns
                          + QStringLiteral(", A.DESCR_MEDIDA_ADMIN, A.DTINI_MEDIDA_ADMIN, A.DTFIM_MEDIDA_ADMIN, "
                                           "A.RESULT_MEDIDA_ADMIN, F.AUDESP_NUMERO, F.CARGO FROM CADCONV A")
                          + kUnidade
                          + QStringLiteral("LEFT JOIN CADCONV_RESPONSAVEL R ON R.FK_CADCONV = A.PK_CADCONV "
                                           "AND R.TIPO = 'MA' "
                                           "LEFT JOIN DESFOR F ON F.CODIF = R.CODIF AND F.DB = R.DB WHERE")
                          + kDoEnte
                          + QStringLiteral("AND EXTRACT(MONTH FROM A.DTINI_MEDIDA_ADMIN) = :MES "
                                           "AND EXTRACT(YEAR FROM A.DTINI_MEDIDA_ADMIN) = :ANO")
                          + base + QStringLiteral(" ORDER BY 1, A.DESCR_MEDIDA_ADMIN"),
                      dm.CdsAux4, mes);
    Gravar_Linhas(dm, dm.CdsAux4, r.registro50);
}


} // namespace ConveniosConcedidos

// Lists the two flags of TRegistros for the ledger; its callbacks are not listed. The names are
// written by hand, so a flag that is added or renamed must be changed here as well.
std::vector<TRegraLida> ConveniosConcedidos::Regras(const TRegistros& r)
{
    const QString p = QStringLiteral("arquivos/AM/CONGE/ConveniosConcedidos.h TRegistros");
    return {Regra_Valor(p, "tipoInstrumento", r.tipoInstrumento), Regra_Valor(p, "contaDoCheque", r.contaDoCheque)};
}
