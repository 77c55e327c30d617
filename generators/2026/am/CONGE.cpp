// 5.34 CONGE: the agreements the entity grants (10), their amendments (20),
// the instalments paid in the month (30) with the beneficiary's bank account
// (31), the rendering of accounts recorded in the month, last exercise's
// database first (40), and the administrative measures started in the month
// (50).
// Records: registro10 (the agreement), registro20 (its amendment), registro30
// (the instalment paid), registro31 (the beneficiary's account of it),
// registro40 (the rendering of accounts), registro50 (the measures taken).
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "generators/common/Convenios.h"
#include "generators/common/CamposCds.h"

namespace CONGE_ {

using CamposCds::campo;
using CamposCds::data;

const QString kOnde = QStringLiteral("INFORMAR EM CONTAS > CADASTROS AUXILIARES > CONVÊNIOS/TERMOS.");
const QString kOndeAditamento =
    QStringLiteral("INFORMAR EM CONTAS > CADASTROS AUXILIARES > CONVÊNIOS/TERMOS > ABA ADITAMENTO/QUITAÇÃO.");
const QString kOndeLiquidacao = QStringLiteral("INFORMAR EM CONTAS > DESPESA > LIQUIDAÇÃO.");
const QString kOndeBanco = QStringLiteral(
    "INFORMAR EM CONTAS > CADASTROS AUXILIARES > FORNECEDORES > FORNECEDORES > ABA \"CONTAS BANCÁRIAS\"");
const QString kOndeFornecedor = QStringLiteral("INFORMAR EM CONTAS > CADASTROS AUXILIARES > FORNECEDORES > FORNECEDORES");
const QString kOndePrestacao = QStringLiteral("INFORMAR EM CONTAS > PRESTAÇÃO DE CONTAS > CONVÊNIOS/TERMOS > CONCEDIDOS");
const QString kVerCargo = QStringLiteral(
    " (VERIFICAR TAMBÉM O CAMPO \"CARGO\" DO FORNECEDOR EM QUESTÃO EM CONTAS > CADASTROS AUXILIARES > FORNECEDORES > "
    "FORNECEDORES > ABA \"INFORMAÇÕES ADICIONAIS\")");
const QString kOndeMedidas = QStringLiteral("INFORMAR EM CONTAS > CADASTROS AUXILIARES > CONVÊNIOS/TERMOS. > ABA \"TCE\"");
const QString kOndeResponsaveis =
    QStringLiteral("INFORMAR EM CONTAS > CADASTROS AUXILIARES > CONVÊNIOS/TERMOS. > ABA \"RESPONSÁVEIS\"");
const QString kNaoInformado = QStringLiteral("NÃO INFORMADO.");

using Convenios::Falta;


// "02" (a person) is 1, "01" (a company) 2.
QString Tipo_Documento(const QString& codtip)
{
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
    QString digitos = Somente_Numeros(termo.section(QLatin1Char('/'), 0, 0));
    if (digitos.isEmpty())
        return QString();
    while (digitos.size() > 1 && digitos.front() == QLatin1Char('0'))
        digitos.remove(0, 1);
    return digitos;
}

// A bank text "number-digit": the part before the first "-" and the part
// after it (empty without a "-").
QString Antes_Traco(const QString& texto)
{
    return texto.section(QLatin1Char('-'), 0, 0).trimmed();
}

QString Depois_Traco(const QString& texto)
{
    const qsizetype i = texto.indexOf(QLatin1Char('-'));
    return i < 0 ? QString() : texto.mid(i + 1).trimmed();
}

// The columns every record reads of its agreement (alias A, unit C).
const QString kComuns = QStringLiteral(
    "COALESCE(A.NUMCONV_PADRAOTCE, A.NUMCONV) AS NROCONVENIO, COALESCE(C.CODTCE, C.ORGAO||'0'||C.UNIDADE) AS CODUNIDADE, "
    "TRIM(A.CONV_CONGE_TP_INSTR) AS TPINSTR, A.DTASSI");
const QString kUnidade = QStringLiteral(" LEFT JOIN TABUNIDADE C ON C.CODLO = A.CODLO AND C.DB = A.DB ");
// The agreements of the entity that the file reports.
const QString kDoEnte = QStringLiteral(" A.EMPRESA = :EMPRESA AND A.TIPO IN (1, 2, 3, 8, 9, 10) ");
// The payments of the agreements' commitments, through their liquidations.
const QString kPagamentos = QStringLiteral(" JOIN DESPES P ON P.FK_CADCONV = A.PK_CADCONV AND P.DB = A.DB "
                                           "JOIN VIEWLIQ L ON L.FK_DESPES = P.PKEMP "
                                           "JOIN DESSUB S ON S.FK_VIEWLIQ = L.PK_VIEWLIQ AND S.DB = P.DB ");

// Record 40's source; the previous exercise's database may lack the analyst.
QString SQL_Prestacoes(bool baseAnterior, const QString& base)
{
    return QStringLiteral("SELECT ") + kComuns
           + QStringLiteral(", L.PARCELA_CONVENIO, S.DTPAG, R.DTPRESTACAO, R.RESULTADO_ANALISE, R.DTCIENCIA, "
                            "R.PRORROGACAO_PRAZO, R.DTPRORROGACAO, F.AUDESP_NUMERO, F.CARGO, SUM(S.VAPAG) AS VALOR "
                            "FROM CADCONV A")
           + kUnidade + kPagamentos
           + QStringLiteral("JOIN DESPESPRESTACAO R ON R.FK_DESSUB = S.PK_DESSUB AND R.DB = S.DB ")
           + (baseAnterior ? QStringLiteral("LEFT ") : QString())
           + QStringLiteral("JOIN DESFOR F ON F.CODIF = R.FK_DESFOR AND F.DB = R.DB WHERE") + kDoEnte
           + QStringLiteral("AND EXTRACT(MONTH FROM R.DTPRESTACAO) = :MES AND EXTRACT(YEAR FROM R.DTPRESTACAO) = :ANO")
           + base
           + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 HAVING SUM(S.VAPAG) > 0 "
                            "ORDER BY 1, 5");
}

// The instrument type comes before each record's own checks.
void Tipo_Instrumento(TdmGERA2026& dm, const QString& tipo, const QString& numero)
{
    if (Falta(tipo))
        dm.Gravar_Log({QStringLiteral("Tipo de instrumento que fundamenta o repasse"),
                       QStringLiteral("Não informado para o convênio: ") + numero,
                       QStringLiteral("Informar em: Contas > Cadastro Auxiliares > Convênis > Aba GAVRO"), false});
}

// A missing field, logged under its record's number.
struct TErro {
    TdmGERA2026& dm;
    const char* registro;
    void operator()(const char* rotulo, bool falta, const QString& descricao, const QString& onde) const
    {
        if (falta)
            dm.Gravar_Log({QString::fromLatin1(registro) + QString::fromUtf8(rotulo), descricao, onde, false});
    }
};

QString Entidade(TClientDataSet& cds)
{
    return Completa_Zeros(Remove_Espacos(campo(cds, "CODAUDESP")), 2);
}

QString Descricao(TClientDataSet& cds)
{
    return kNaoInformado + QStringLiteral(" Convênio: ") + campo(cds, "NROCONVENIO");
}

// The agreement that records 20 to 50 begin with.
QString Convenio(const char* registro, const QString& entidade, TClientDataSet& cds)
{
    return Formata_Campo(QStringLiteral("TF"), 2, QString::fromLatin1(registro))
           + Formata_Campo(QStringLiteral("ST"), 2, entidade)
           + Formata_Campo(QStringLiteral("ST"), 8, campo(cds, "CODUNIDADE"))
           + Formata_Campo(QStringLiteral("ST"), 30, campo(cds, "NROCONVENIO"))
           + Formata_Campo(QStringLiteral("ST"), 2, campo(cds, "TPINSTR").trimmed())
           + Formata_Campo(QStringLiteral("DS"), 8, data(cds, "DTASSI"));
}

void registro10(TdmGERA2026& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    const QString numero = campo(cds, "NROCONVENIO");
    const QString tipo = campo(cds, "TPINSTR").trimmed();
    const QString unidade = campo(cds, "CODUNIDADE");
    const QString objeto = campo(cds, "ESPECIF");
    const QString assinatura = data(cds, "DTASSI");
    const QString publicacao = data(cds, "DTPUB");
    const QString cpf = Somente_Numeros(campo(cds, "CPF_RESPON_ASSI"));
    const QString cargo = campo(cds, "CARGO_RESPON_ASSI");
    const QString inicio = data(cds, "DATA");
    const QString fim = data(cds, "DTVENC");
    const QString forma = campo(cds, "FORMA_REPASSE");
    const QString tipoIncentivador = Tipo_Documento(campo(cds, "CODTIP_INC"));
    const QString docIncentivador = Somente_Numeros(campo(cds, "INSMF_INC"));
    const QString parcelas = campo(cds, "NUMPARCELA");
    const QString tipoBeneficiario = Tipo_Documento(campo(cds, "CODTIP"));
    const QString docBeneficiario = Somente_Numeros(campo(cds, "INSMF"));
    Tipo_Instrumento(dm, tipo, numero);
    const TErro erro{dm, "(10) "};
    const QString descricao = Descricao(cds);
    const bool incentivado = forma.trimmed() == QLatin1String("2");
    erro("CÓDIGO DO CONVÊNIO", Falta(campo(cds, "CONVENIO")), descricao, kOnde);
    erro("UNIDADE ORÇAMENTÁRIA", Falta(unidade), descricao, kOnde);
    erro("NÚMERO DO CONVÊNIO", Falta(numero), kNaoInformado, kOnde);
    erro("DESCRIÇÃO DO INSTRUMENTO DE REPASSE", Falta(objeto.left(50)), descricao, kOnde);
    erro("DATA DE ASSINATURA", Falta(assinatura), descricao, kOnde);
    erro("DATA DE PUBLICAÇÃO", Falta(publicacao), descricao, kOnde);
    erro("CPF DO RESPONSÁVEL PELA ASSINATURA DO CONVÊNIO", Falta(cpf), descricao, kOnde);
    erro("CARGO DO RESPONSÁVEL PELA ASSINATURA DO CONVÊNIO", Falta(cargo), descricao, kOnde);
    erro("OBJETO DO CONVÊNIO", Falta(objeto), descricao, kOnde);
    erro("DATA INICIAL DA VIGÊNCIA", Falta(inicio), descricao, kOnde);
    erro("DATA FINAL DA VIGÊNCIA", Falta(fim), descricao, kOnde);
    erro("FORMA DE REPASSE DE RECURSOS", Falta(forma), descricao, kOnde);
    erro("TIPO DO DOCUMENTO DO INCENTIVADOR", incentivado && Falta(tipoIncentivador), descricao, kOnde);
    erro("NÚMERO DO DOCUMENTO DO INCENTIVADOR", incentivado && Falta(docIncentivador), descricao, kOnde);
    erro("QUANTIDADE DE PARCELAS", Falta(parcelas), descricao, kOnde);
    erro("TIPO DO DOCUMENTO DO BENEFICIÁRIO", Falta(tipoBeneficiario), descricao, kOnde);
    erro("NÚMERO DO DOCUMENTO DO BENEFICIÁRIO", Falta(docBeneficiario), descricao, kOnde);
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 2, Entidade(cds))
                        + Formata_Campo(QStringLiteral("ST"), 8, unidade)
                        + Formata_Campo(QStringLiteral("ST"), 30, numero)
                        + Formata_Campo(QStringLiteral("ST"), 2, tipo)
                        + Formata_Campo(QStringLiteral("ST"), 50, objeto.left(50))
                        + Formata_Campo(QStringLiteral("DS"), 8, assinatura)
                        + Formata_Campo(QStringLiteral("DS"), 8, publicacao)
                        + Formata_Campo(QStringLiteral("ST"), 11, cpf)
                        + Formata_Campo(QStringLiteral("ST"), 50, cargo)
                        + Formata_Campo(QStringLiteral("ST"), 500, objeto)
                        + Formata_Campo(QStringLiteral("DS"), 8, inicio)
                        + Formata_Campo(QStringLiteral("DS"), 8, fim)
                        + Formata_Campo(QStringLiteral("ST"), 1, forma)
                        + Formata_Campo(QStringLiteral("ST"), 1, tipoIncentivador)
                        + Formata_Campo(QStringLiteral("ST"), 14, docIncentivador)
                        + Formata_Campo(QStringLiteral("ST"), 3, parcelas)
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valor(cds, "VALOR"))
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valor(cds, "VALORCONTRAPARTIDA"))
                        + Formata_Campo(QStringLiteral("ST"), 1, tipoBeneficiario)
                        + Formata_Campo(QStringLiteral("ST"), 14, docBeneficiario),
                    true);
}

void registro20(TdmGERA2026& dm)
{
    TClientDataSet& cds = dm.CdsAux1;
    const QString numero = campo(cds, "NROCONVENIO");
    const QString tipo = campo(cds, "TPINSTR").trimmed();
    const QString unidade = campo(cds, "CODUNIDADE");
    const QString assinatura = data(cds, "DTASSI");
    const QString termo = Numero_Termo(campo(cds, "TERMO"));
    const QString alteracao = campo(cds, "DESCRICAO").left(500);
    const QString assinaturaTermo = data(cds, "DTLAN");
    const QString fim = data(cds, "DTFIMVIGENCIA");
    Tipo_Instrumento(dm, tipo, numero);
    const QString descricao = Descricao(cds);
    const TErro erro{dm, "(20) "};
    erro("UNIDADE ORÇAMENTÁRIA", Falta(unidade), descricao, kOnde);
    erro("NÚMERO DO CONVÊNIO ORIGINAL", Falta(numero), kNaoInformado, kOnde);
    erro("DATA DA ASSINATURA DO CONVÊNIO ORIGINAL", Falta(assinatura), descricao, kOnde);
    erro("NÚMERO DO TERMO", Falta(termo), descricao, kOndeAditamento);
    erro("DESCRIÇÃO DAS ALTERAÇÕES DO ADITAMENTO", Falta(alteracao), descricao, kOndeAditamento);
    erro("DATA DE ASSINATURA DO TERMO ADITIVO", Falta(assinaturaTermo), descricao, kOndeAditamento);
    erro("DATA FINAL DE VIGÊNCIA DO CONVÊNIO", Falta(fim), descricao, kOndeAditamento);
    dm.Gravar_Linha(Convenio("20", Entidade(cds), cds)
                        + Formata_Campo(QStringLiteral("ST"), 2, termo)
                        + Formata_Campo(QStringLiteral("ST"), 500, alteracao)
                        + Formata_Campo(QStringLiteral("DS"), 8, assinaturaTermo)
                        + Formata_Campo(QStringLiteral("DS"), 8, fim)
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valor(cds, "VLATUALIZADO"))
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valor(cds, "VLCONTRAPARTIDA")),
                    true);
}

// `seq` ties the instalment to its accounts in record 31.
void registro30(TdmGERA2026& dm, const QString& seq)
{
    TClientDataSet& cds = dm.CdsAux2;
    const QString numero = campo(cds, "NROCONVENIO");
    const QString tipo = campo(cds, "TPINSTR").trimmed();
    const QString unidade = campo(cds, "CODUNIDADE");
    const QString assinatura = data(cds, "DTASSI");
    const QString parcela = campo(cds, "PARCELA_CONVENIO");
    const QString prazo = data(cds, "DTPRAZO");
    Tipo_Instrumento(dm, tipo, numero);
    const QString descricao = Descricao(cds);
    const QString descricaoEmp = descricao + QStringLiteral(". Emp: ") + campo(cds, "EMPENHOS");
    const TErro erro{dm, "(30) "};
    erro("UNIDADE ORÇAMENTÁRIA", Falta(unidade), descricao, kOnde);
    erro("NÚMERO DO CONVÊNIO", Falta(numero), kNaoInformado, kOnde);
    erro("DATA DE ASSINATURA DO CONVÊNIO", Falta(assinatura), descricao, kOnde);
    erro("NÚMERO DA PARCELA", Falta(parcela), descricaoEmp, kOndeLiquidacao);
    erro("PRAZO PARA PRESTAÇÃO DE CONTAS DA PARCELA", Falta(prazo), descricaoEmp, kOndeLiquidacao);
    dm.Gravar_Linha(Convenio("30", dm.CodigoSicom, cds)
                        + Formata_Campo(QStringLiteral("ST"), 3, parcela)
                        + Formata_Campo(QStringLiteral("DS"), 8, data(cds, "DTPAG"))
                        + Formata_Campo(QStringLiteral("ST"), 20, seq)
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valor(cds, "VALOR"))
                        + Formata_Campo(QStringLiteral("DS"), 8, prazo),
                    true);
}

// Whether the account row (CdsAux5) is of the instalment of record 30's row.
bool Da_Parcela(TdmGERA2026& dm)
{
    TClientDataSet& conta = dm.CdsAux5;
    TClientDataSet& parcela = dm.CdsAux2;
    return campo(conta, "CODUNIDADE") == campo(parcela, "CODUNIDADE")
           && campo(conta, "NROCONVENIO") == campo(parcela, "NROCONVENIO")
           && data(conta, "DTASSI") == data(parcela, "DTASSI")
           && campo(conta, "PARCELA_CONVENIO") == campo(parcela, "PARCELA_CONVENIO")
           && data(conta, "DTPAG") == data(parcela, "DTPAG");
}

void registro31(TdmGERA2026& dm, const QString& seq)
{
    TClientDataSet& cds = dm.CdsAux5;
    const QString banco = campo(cds, "BANCO");
    const QString agencia = campo(cds, "AGENCIA");
    const QString conta = campo(cds, "CONTA");
    const QString numeroConta = Somente_Numeros(Antes_Traco(conta));
    const QString tipoTitular = Tipo_Documento(campo(cds, "CODTIP"));
    const QString docTitular = Somente_Numeros(campo(cds, "AUDESP_NUMERO"));
    const QString descricao = Descricao(cds) + QStringLiteral(", Cód. Fornecedor: ") + campo(cds, "CODIF");
    const TErro erro{dm, "(31) "};
    erro("BANCO DO FORNECEDOR", Falta(banco), descricao, kOndeBanco);
    erro("AGÊNCIA DO FORNECEDOR", Falta(Antes_Traco(agencia)), descricao, kOndeBanco);
    erro("CONTA BANCÁRIA DO FORNECEDOR", Falta(numeroConta), descricao, kOndeBanco);
    erro("TIPO DO DOCUMENTO DO TITULAR DA CONTA", Falta(tipoTitular), descricao, kOndeFornecedor);
    erro("NÚMERO DO DOCUMENTO DO TITULAR DA CONTA", Falta(docTitular), descricao, kOndeFornecedor);
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("31"))
                        + Formata_Campo(QStringLiteral("ST"), 20, seq)
                        + Formata_Campo(QStringLiteral("IN"), 3, banco)
                        + Formata_Campo(QStringLiteral("ST"), 6, Antes_Traco(agencia))
                        + Formata_Campo(QStringLiteral("ST"), 2, Depois_Traco(agencia))
                        + Formata_Campo(QStringLiteral("ST"), 12, numeroConta)
                        + Formata_Campo(QStringLiteral("ST"), 2, Depois_Traco(conta))
                        + Formata_Campo(QStringLiteral("ST"), 1, tipoTitular)
                        + Formata_Campo(QStringLiteral("ST"), 14, docTitular)
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valor(cds, "VALOR")),
                    true);
}

// `anterior`: the row is of the previous exercise's database, and says so.
void registro40(TdmGERA2026& dm, TClientDataSet& cds, bool anterior)
{
    const QString marca = anterior ? QStringLiteral(" (BASE ANTERIOR)") : QString();
    const QString numero = campo(cds, "NROCONVENIO");
    const QString tipo = campo(cds, "TPINSTR").trimmed();
    const QString unidade = campo(cds, "CODUNIDADE");
    const QString assinatura = data(cds, "DTASSI");
    const QString parcela = campo(cds, "PARCELA_CONVENIO");
    QString resultado = campo(cds, "RESULTADO_ANALISE").trimmed();
    if (resultado.isEmpty())
        resultado = QStringLiteral("1");
    QString prorrogacao = campo(cds, "PRORROGACAO_PRAZO").trimmed();
    if (prorrogacao.isEmpty())
        prorrogacao = QStringLiteral("2");
    const QString ciencia = resultado == QLatin1String("3") ? data(cds, "DTCIENCIA") : QString();
    const QString novoPrazo = prorrogacao == QLatin1String("1") ? data(cds, "DTPRORROGACAO") : QString();
    const QString cpf = Somente_Numeros(campo(cds, "AUDESP_NUMERO"));
    const QString cargo = campo(cds, "CARGO");
    if (!anterior)
        Tipo_Instrumento(dm, tipo, numero);
    else if (Falta(tipo))
        dm.Gravar_Log({QStringLiteral("(40) Tipo de instrumento que fundamenta o repasse"),
                       QStringLiteral("Não informado (BASE ANTERIOR) para o convênio: ") + numero,
                       QStringLiteral("Informar em: Contas > Cadastro Auxiliares > Convênios > Aba GAVRO"), false});
    const QString descricao = kNaoInformado + marca + QStringLiteral(" Convênio: ") + numero;
    const TErro erro{dm, "(40) "};
    erro("UNIDADE ORÇAMENTÁRIA", Falta(unidade), descricao, kOnde);
    erro("NÚMERO DO CONVÊNIO", Falta(numero), kNaoInformado, kOnde);
    erro("DATA DA ASSINATURA DO CONVÊNIO", Falta(assinatura), descricao, kOnde);
    erro("NÚMERO DA PARCELA", Falta(parcela), descricao, QStringLiteral("INFORMAR EM CONTAS > DESPESA > LIQUIDAÇÃO"));
    erro("NÚMERO DO CPF DO RESPONSÁVEL PELA ANÁLISE DA PRESTAÇÃO DE CONTAS DA PARCELA", Falta(cpf), descricao,
         kOndePrestacao);
    erro("CARGO DO RESPONSÁVEL PELA ANÁLISE DA PRESTAÇÃO DE CONTAS DA PARCELA", Falta(cargo), descricao,
         kOndePrestacao + kVerCargo);
    erro("DATA DA CIÊNCIA DOS FATOS", resultado == QLatin1String("3") && Falta(ciencia), descricao, kOndePrestacao);
    erro("NOVA DATA FINAL PARA PRESTAÇÃO DE CONTAS DA PARCELA", prorrogacao == QLatin1String("1") && Falta(novoPrazo),
         descricao, kOndePrestacao);
    dm.Gravar_Linha(Convenio("40", dm.CodigoSicom, cds)
                        + Formata_Campo(QStringLiteral("ST"), 3, parcela)
                        + Formata_Campo(QStringLiteral("DS"), 8, data(cds, "DTPAG"))
                        + Formata_Campo(QStringLiteral("ST"), 1, QStringLiteral("1"))
                        + Formata_Campo(QStringLiteral("DS"), 8, data(cds, "DTPRESTACAO"))
                        + Formata_Campo(QStringLiteral("ST"), 1, resultado)
                        + Formata_Campo(QStringLiteral("DS"), 8, ciencia)
                        + Formata_Campo(QStringLiteral("ST"), 1, prorrogacao)
                        + Formata_Campo(QStringLiteral("DS"), 8, novoPrazo)
                        + Formata_Campo(QStringLiteral("ST"), 11, cpf)
                        + Formata_Campo(QStringLiteral("ST"), 50, cargo),
                    true);
}

void registro50(TdmGERA2026& dm)
{
    TClientDataSet& cds = dm.CdsAux4;
    const QString numero = campo(cds, "NROCONVENIO");
    const QString tipo = campo(cds, "TPINSTR").trimmed();
    const QString unidade = campo(cds, "CODUNIDADE");
    const QString assinatura = data(cds, "DTASSI");
    const QString medidas = campo(cds, "DESCR_MEDIDA_ADMIN");
    const QString inicio = data(cds, "DTINI_MEDIDA_ADMIN");
    const QString fim = data(cds, "DTFIM_MEDIDA_ADMIN");
    const QString resultado = campo(cds, "RESULT_MEDIDA_ADMIN");
    const QString cpf = Somente_Numeros(campo(cds, "AUDESP_NUMERO"));
    const QString cargo = campo(cds, "CARGO");
    Tipo_Instrumento(dm, tipo, numero);
    const QString descricao = Descricao(cds);
    const TErro erro{dm, "(50) "};
    erro("UNIDADE ORÇAMENTÁRIA", Falta(unidade), descricao, kOnde);
    erro("NÚMERO DO CONVÊNIO", Falta(numero), kNaoInformado, QString());
    erro("DATA DE ASSINATURA DO CONVÊNIO", Falta(assinatura), descricao, kOnde);
    erro("DESCRIÇÃO DAS MEDIDAS ADOTADAS", Falta(medidas), descricao, kOndeMedidas);
    erro("DATA INICIAL DAS MEDIDAS ADOTADAS", Falta(inicio), descricao, kOndeMedidas);
    erro("DATA FINAL DAS MEDIDAS ADOTADAS", Falta(fim), descricao, kOndeMedidas);
    erro("A ADOÇÃO DAS MEDIDAS ADMINISTRATIVAS RESULTOU EM:", Falta(resultado), descricao, kOndeMedidas);
    erro("CPF DO RESPONSÁVEL PELAS MEDIDAS", Falta(cpf), descricao, kOndeResponsaveis);
    erro("CARGO DO RESPONSÁVEL PELAS MEDIDAS", Falta(cargo), descricao, kOndeResponsaveis + kVerCargo);
    dm.Gravar_Linha(Convenio("50", dm.CodigoSicom, cds)
                        + Formata_Campo(QStringLiteral("ST"), 500, medidas)
                        + Formata_Campo(QStringLiteral("DS"), 8, inicio)
                        + Formata_Campo(QStringLiteral("DS"), 8, fim)
                        + Formata_Campo(QStringLiteral("ST"), 1, resultado)
                        + Formata_Campo(QStringLiteral("ST"), 11, cpf)
                        + Formata_Campo(QStringLiteral("ST"), 50, cargo),
                    true);
}

} // namespace CONGE_

void TdmGERA2026::GeraAM_CONGE()
{
    using CONGE_::campo;
    if (!Abrir_Arquivo(QStringLiteral("5.34 CONGE – Convênios e Instrumentos Congêneres")))
        return;
    Verificar_Termo_Convenio();
    Contador = 0;
    const Variant empresa{qint64(CodEntidade)};
    const TValores periodo{{QStringLiteral("EMPRESA"), empresa},
                           {QStringLiteral("INI"), Variant(Convenios::Data(DataINI))},
                           {QStringLiteral("FIM"), Variant(Convenios::Data(DataFIM))}};
    const TValores mes{{QStringLiteral("EMPRESA"), empresa},
                       {QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))},
                       {QStringLiteral("ANO"), Variant(qint64(AnoAtu.toInt()))}};
    const auto passo = [this] {
        Atualizar_Progresso(tela.progParcial, -99, -99, true);
        Processar_Mensagens();
    };

    // Record 10: the agreements signed in the month and not sent, or sent in it.
    Abrir_Consulta(QStringLiteral("SELECT A.CONVENIO, ") + CONGE_::kComuns
                       + QStringLiteral(", E.CODAUDESP, A.ESPECIF, A.DTPUB, A.CPF_RESPON_ASSI, A.CARGO_RESPON_ASSI, "
                                        "A.DATA, A.DTVENC, A.FORMA_REPASSE, I.CODTIP AS CODTIP_INC, I.INSMF AS INSMF_INC, "
                                        "A.NUMPARCELA, A.VALOR, A.VALORCONTRAPARTIDA, B.CODTIP, B.INSMF "
                                        "FROM CADCONV A JOIN DESFOR B ON B.CODIF = A.FK_CODIF AND B.DB = A.DB "
                                        "JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA AND E.DB = A.DB "
                                        "LEFT JOIN DESFOR I ON I.CODIF = A.CODIF_INCENTIVADOR AND I.DB = A.DB")
                       + CONGE_::kUnidade + QStringLiteral("WHERE") + CONGE_::kDoEnte + QStringLiteral("AND")
                       + Convenios::Devido(QStringLiteral("A"), QStringLiteral("DTASSI")) + SQL_Da_Base(QStringLiteral("A"))
                       + QStringLiteral(" ORDER BY A.CONVENIO"),
                   CdsAux, periodo);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        CONGE_::registro10(*this);
        ++Contador;
        Proximo_Registro();
    }

    // Record 20: the amendments of the month (not sent, or sent in it); the
    // counterpart adds those of the same agreement due in the month. An
    // amendment is its agreement's by key: agreement codes repeat across entities.
    Abrir_Consulta(QStringLiteral("SELECT ") + CONGE_::kComuns
                       + QStringLiteral(", E.CODAUDESP, D.TERMO, D.DESCRICAO, D.DTLAN, "
                                        "COALESCE(D.DATAENCERRAMENTO, A.DTVENC) AS DTFIMVIGENCIA, "
                                        "COALESCE(D.VALOR, 0) + COALESCE(A.VALOR, 0) AS VLATUALIZADO, "
                                        "COALESCE((SELECT SUM(X.VL_CONTRAPARTIDA) FROM CADCONVADITAMENTO X "
                                        "WHERE X.FK_CADCONV = A.PK_CADCONV AND")
                       + Convenios::Devido(QStringLiteral("X"), QStringLiteral("DTLAN"))
                       + QStringLiteral("), 0) + COALESCE(A.VALORCONTRAPARTIDA, 0) AS VLCONTRAPARTIDA "
                                        "FROM CADCONVADITAMENTO D JOIN CADCONV A ON A.PK_CADCONV = D.FK_CADCONV "
                                        "JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA AND E.DB = A.DB")
                       + CONGE_::kUnidade + QStringLiteral("WHERE") + CONGE_::kDoEnte + QStringLiteral("AND")
                       + Convenios::Devido(QStringLiteral("D"), QStringLiteral("DTLAN")) + SQL_Da_Base({"A", "D"})
                       + QStringLiteral(" ORDER BY A.CONVENIO, D.DTLAN, D.PK_CADCONVADITAMENTO"),
                   CdsAux1, periodo);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux1.RecordCount(), false);
    for (; !CdsAux1.Eof(); CdsAux1.Next()) {
        CONGE_::registro20(*this);
        ++Contador;
        passo();
    }

    // Record 30: the instalments paid in the month, per commitment first and
    // then together, with the commitments' numbers for the messages; in a
    // fixed order so that two runs write the same file.
    const QString base = SQL_Da_Base(QStringLiteral("A"));
    Abrir_Consulta(QStringLiteral("SELECT NROCONVENIO, CODUNIDADE, TPINSTR, DTASSI, PARCELA_CONVENIO, DTPAG, DTPRAZO, "
                                  "SUM(VALOR) AS VALOR, "
                                  "CAST(SUBSTRING(LIST(DISTINCT NEMPG, ', ') FROM 1 FOR 255) AS VARCHAR(255)) AS EMPENHOS "
                                  "FROM (SELECT ")
                       + CONGE_::kComuns
                       + QStringLiteral(", L.PARCELA_CONVENIO, S.DTPAG, L.DTPRAZOPREST_PARC_CONV AS DTPRAZO, P.NEMPG, "
                                        "SUM(S.VAPAG) AS VALOR FROM CADCONV A")
                       + CONGE_::kUnidade + CONGE_::kPagamentos + QStringLiteral("WHERE") + CONGE_::kDoEnte
                       + QStringLiteral("AND EXTRACT(MONTH FROM S.DTPAG) = :MES AND EXTRACT(YEAR FROM S.DTPAG) = :ANO")
                       + base
                       + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 HAVING SUM(S.VAPAG) > 0) T "
                                        "GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 1, 5, 6"),
                   CdsAux2, mes);
    // Record 31: the beneficiary's default account per instalment paid.
    Abrir_Consulta(QStringLiteral("SELECT G.*, (SELECT MIN(K.BANCO) FROM DESFOR_BANCO K WHERE K.CODIF = G.CODIF "
                                  "AND K.DB = G.DB AND K.PADRAO = 'S') AS BANCO, "
                                  "(SELECT MIN(K.AGENCIA) FROM DESFOR_BANCO K WHERE K.CODIF = G.CODIF "
                                  "AND K.DB = G.DB AND K.PADRAO = 'S') AS AGENCIA, "
                                  "(SELECT MIN(K.CONTA) FROM DESFOR_BANCO K WHERE K.CODIF = G.CODIF "
                                  "AND K.DB = G.DB AND K.PADRAO = 'S') AS CONTA FROM (SELECT ")
                       + CONGE_::kComuns
                       + QStringLiteral(", L.PARCELA_CONVENIO, S.DTPAG, B.CODIF, B.DB, B.CODTIP, B.AUDESP_NUMERO, "
                                        "SUM(S.VAPAG) AS VALOR FROM CADCONV A")
                       + CONGE_::kUnidade + CONGE_::kPagamentos
                       + QStringLiteral("JOIN DESFOR B ON B.CODIF = A.FK_CODIF AND B.DB = A.DB WHERE") + CONGE_::kDoEnte
                       + QStringLiteral("AND EXTRACT(MONTH FROM S.DTPAG) = :MES AND EXTRACT(YEAR FROM S.DTPAG) = :ANO")
                       + base
                       + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 HAVING SUM(S.VAPAG) > 0) G "
                                        "ORDER BY G.NROCONVENIO, G.PARCELA_CONVENIO"),
                   CdsAux5, mes);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux2.RecordCount(), false);
    int sequencia = 0;
    for (; !CdsAux2.Eof(); CdsAux2.Next()) {
        const QString seq = QString::number(++sequencia);
        CONGE_::registro30(*this, seq);
        ++Contador;
        if (!CONGE_::Falta(campo(CdsAux2, "PARCELA_CONVENIO")))
            for (CdsAux5.First(); !CdsAux5.Eof(); CdsAux5.Next())
                if (CONGE_::Da_Parcela(*this))
                    CONGE_::registro31(*this, seq);
        passo();
    }
    CdsAux5.Close();

    // Record 40: the renderings of accounts, the previous exercise's database
    // first (skipped without a word when it is missing).
    const auto prestacoes = [&](TClientDataSet& cds, bool anterior) {
        Atualizar_Progresso(tela.progParcial, -99, cds.RecordCount(), false);
        for (; !cds.Eof(); cds.Next()) {
            CONGE_::registro40(*this, cds, anterior);
            ++Contador;
            passo();
        }
    };
    bool anteriorAberta = false;
    try {
        anteriorAberta = DM && DM->AbreConexaoAnoAnterior(QString::number(AnoAtu.toInt() - 1), QStringLiteral("1"), false);
    } catch (const std::exception&) {
        anteriorAberta = false;
    }
    if (anteriorAberta) {
        TValores valores = mes;
        if (!base.isEmpty())
            valores.emplace_back(QStringLiteral("DB"), Variant(qint64(DM->CadCli->DB())));
        Abrir_Consulta(CONGE_::SQL_Prestacoes(true, base), DM->cdsAnt, valores);
        prestacoes(DM->cdsAnt, true);
        DM->cdsAnt.Close();
    }
    Abrir_Consulta(CONGE_::SQL_Prestacoes(false, base), CdsAux3, mes);
    prestacoes(CdsAux3, false);

    // Record 50: the administrative measures started in the month.
    Abrir_Consulta(QStringLiteral("SELECT ") + CONGE_::kComuns
                       + QStringLiteral(", A.DESCR_MEDIDA_ADMIN, A.DTINI_MEDIDA_ADMIN, A.DTFIM_MEDIDA_ADMIN, "
                                        "A.RESULT_MEDIDA_ADMIN, F.AUDESP_NUMERO, F.CARGO FROM CADCONV A")
                       + CONGE_::kUnidade
                       + QStringLiteral("LEFT JOIN CADCONV_RESPONSAVEL R ON R.FK_CADCONV = A.PK_CADCONV AND R.TIPO = 'MA' "
                                        "LEFT JOIN DESFOR F ON F.CODIF = R.CODIF AND F.DB = R.DB WHERE")
                       + CONGE_::kDoEnte
                       + QStringLiteral("AND EXTRACT(MONTH FROM A.DTINI_MEDIDA_ADMIN) = :MES "
                                        "AND EXTRACT(YEAR FROM A.DTINI_MEDIDA_ADMIN) = :ANO")
                       + base + QStringLiteral(" ORDER BY 1, A.DESCR_MEDIDA_ADMIN"),
                   CdsAux4, mes);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux4.RecordCount(), false);
    for (; !CdsAux4.Eof(); CdsAux4.Next()) {
        CONGE_::registro50(*this);
        ++Contador;
        passo();
    }
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
