// 5.34 CONGE: the agreements the entity grants (10), their amendments (20),
// the instalments paid in the month (30) with the beneficiary's bank account
// (31), the rendering of accounts recorded in the month, last exercise's
// database first (40), and the administrative measures started in the month
// (50).
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "generators/2026/am/Convenios.h"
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

} // namespace CONGE_

void TdmGERA2026::GeraAM_CONGE()
{
    using CONGE_::campo;
    using CONGE_::data;
    using CONGE_::Falta;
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
    // The instrument type comes before each record's own checks.
    const auto tipoInstrumento = [this](const QString& tipo, const QString& numero) {
        if (Falta(tipo))
            Gravar_Log({QStringLiteral("Tipo de instrumento que fundamenta o repasse"),
                        QStringLiteral("Não informado para o convênio: ") + numero,
                        QStringLiteral("Informar em: Contas > Cadastro Auxiliares > Convênis > Aba GAVRO"), false});
    };
    const auto entidade = [](TClientDataSet& cds) {
        return Completa_Zeros(Remove_Espacos(campo(cds, "CODAUDESP")), 2);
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
        const QString numero = campo(CdsAux, "NROCONVENIO");
        const QString tipo = campo(CdsAux, "TPINSTR").trimmed();
        const QString unidade = campo(CdsAux, "CODUNIDADE");
        const QString objeto = campo(CdsAux, "ESPECIF");
        const QString assinatura = data(CdsAux, "DTASSI");
        const QString publicacao = data(CdsAux, "DTPUB");
        const QString cpf = Somente_Numeros(campo(CdsAux, "CPF_RESPON_ASSI"));
        const QString cargo = campo(CdsAux, "CARGO_RESPON_ASSI");
        const QString inicio = data(CdsAux, "DATA");
        const QString fim = data(CdsAux, "DTVENC");
        const QString forma = campo(CdsAux, "FORMA_REPASSE");
        const QString tipoIncentivador = CONGE_::Tipo_Documento(campo(CdsAux, "CODTIP_INC"));
        const QString docIncentivador = Somente_Numeros(campo(CdsAux, "INSMF_INC"));
        const QString parcelas = campo(CdsAux, "NUMPARCELA");
        const QString tipoBeneficiario = CONGE_::Tipo_Documento(campo(CdsAux, "CODTIP"));
        const QString docBeneficiario = Somente_Numeros(campo(CdsAux, "INSMF"));
        tipoInstrumento(tipo, numero);
        const auto erro = [&](const char* rotulo, bool falta, const QString& descricao) {
            if (falta)
                Gravar_Log({QStringLiteral("(10) ") + QString::fromUtf8(rotulo), descricao, CONGE_::kOnde, false});
        };
        const QString descricao = CONGE_::kNaoInformado + QStringLiteral(" Convênio: ") + numero;
        const bool incentivado = forma.trimmed() == QLatin1String("2");
        erro("CÓDIGO DO CONVÊNIO", Falta(campo(CdsAux, "CONVENIO")), descricao);
        erro("UNIDADE ORÇAMENTÁRIA", Falta(unidade), descricao);
        erro("NÚMERO DO CONVÊNIO", Falta(numero), CONGE_::kNaoInformado);
        erro("DESCRIÇÃO DO INSTRUMENTO DE REPASSE", Falta(objeto.left(50)), descricao);
        erro("DATA DE ASSINATURA", Falta(assinatura), descricao);
        erro("DATA DE PUBLICAÇÃO", Falta(publicacao), descricao);
        erro("CPF DO RESPONSÁVEL PELA ASSINATURA DO CONVÊNIO", Falta(cpf), descricao);
        erro("CARGO DO RESPONSÁVEL PELA ASSINATURA DO CONVÊNIO", Falta(cargo), descricao);
        erro("OBJETO DO CONVÊNIO", Falta(objeto), descricao);
        erro("DATA INICIAL DA VIGÊNCIA", Falta(inicio), descricao);
        erro("DATA FINAL DA VIGÊNCIA", Falta(fim), descricao);
        erro("FORMA DE REPASSE DE RECURSOS", Falta(forma), descricao);
        erro("TIPO DO DOCUMENTO DO INCENTIVADOR", incentivado && Falta(tipoIncentivador), descricao);
        erro("NÚMERO DO DOCUMENTO DO INCENTIVADOR", incentivado && Falta(docIncentivador), descricao);
        erro("QUANTIDADE DE PARCELAS", Falta(parcelas), descricao);
        erro("TIPO DO DOCUMENTO DO BENEFICIÁRIO", Falta(tipoBeneficiario), descricao);
        erro("NÚMERO DO DOCUMENTO DO BENEFICIÁRIO", Falta(docBeneficiario), descricao);
        Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                         + Formata_Campo(QStringLiteral("ST"), 2, entidade(CdsAux))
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
                         + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valor(CdsAux, "VALOR"))
                         + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valor(CdsAux, "VALORCONTRAPARTIDA"))
                         + Formata_Campo(QStringLiteral("ST"), 1, tipoBeneficiario)
                         + Formata_Campo(QStringLiteral("ST"), 14, docBeneficiario),
                     true);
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
        const QString numero = campo(CdsAux1, "NROCONVENIO");
        const QString tipo = campo(CdsAux1, "TPINSTR").trimmed();
        const QString unidade = campo(CdsAux1, "CODUNIDADE");
        const QString assinatura = data(CdsAux1, "DTASSI");
        const QString termo = CONGE_::Numero_Termo(campo(CdsAux1, "TERMO"));
        const QString alteracao = campo(CdsAux1, "DESCRICAO").left(500);
        const QString assinaturaTermo = data(CdsAux1, "DTLAN");
        const QString fim = data(CdsAux1, "DTFIMVIGENCIA");
        tipoInstrumento(tipo, numero);
        const QString descricao = CONGE_::kNaoInformado + QStringLiteral(" Convênio: ") + numero;
        const auto erro = [&](const char* rotulo, bool falta, const QString& desc, const QString& onde) {
            if (falta)
                Gravar_Log({QStringLiteral("(20) ") + QString::fromUtf8(rotulo), desc, onde, false});
        };
        erro("UNIDADE ORÇAMENTÁRIA", Falta(unidade), descricao, CONGE_::kOnde);
        erro("NÚMERO DO CONVÊNIO ORIGINAL", Falta(numero), CONGE_::kNaoInformado, CONGE_::kOnde);
        erro("DATA DA ASSINATURA DO CONVÊNIO ORIGINAL", Falta(assinatura), descricao, CONGE_::kOnde);
        erro("NÚMERO DO TERMO", Falta(termo), descricao, CONGE_::kOndeAditamento);
        erro("DESCRIÇÃO DAS ALTERAÇÕES DO ADITAMENTO", Falta(alteracao), descricao, CONGE_::kOndeAditamento);
        erro("DATA DE ASSINATURA DO TERMO ADITIVO", Falta(assinaturaTermo), descricao, CONGE_::kOndeAditamento);
        erro("DATA FINAL DE VIGÊNCIA DO CONVÊNIO", Falta(fim), descricao, CONGE_::kOndeAditamento);
        Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("20"))
                         + Formata_Campo(QStringLiteral("ST"), 2, entidade(CdsAux1))
                         + Formata_Campo(QStringLiteral("ST"), 8, unidade)
                         + Formata_Campo(QStringLiteral("ST"), 30, numero)
                         + Formata_Campo(QStringLiteral("ST"), 2, tipo)
                         + Formata_Campo(QStringLiteral("DS"), 8, assinatura)
                         + Formata_Campo(QStringLiteral("ST"), 2, termo)
                         + Formata_Campo(QStringLiteral("ST"), 500, alteracao)
                         + Formata_Campo(QStringLiteral("DS"), 8, assinaturaTermo)
                         + Formata_Campo(QStringLiteral("DS"), 8, fim)
                         + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valor(CdsAux1, "VLATUALIZADO"))
                         + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valor(CdsAux1, "VLCONTRAPARTIDA")),
                     true);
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
        const QString numero = campo(CdsAux2, "NROCONVENIO");
        const QString tipo = campo(CdsAux2, "TPINSTR").trimmed();
        const QString unidade = campo(CdsAux2, "CODUNIDADE");
        const QString assinatura = data(CdsAux2, "DTASSI");
        const QString parcela = campo(CdsAux2, "PARCELA_CONVENIO");
        const QString repasse = data(CdsAux2, "DTPAG");
        const QString prazo = data(CdsAux2, "DTPRAZO");
        const QString valor = CamposCds::valor(CdsAux2, "VALOR");
        tipoInstrumento(tipo, numero);
        const QString descricao = CONGE_::kNaoInformado + QStringLiteral(" Convênio: ") + numero;
        const QString descricaoEmp = descricao + QStringLiteral(". Emp: ") + campo(CdsAux2, "EMPENHOS");
        const auto erro = [&](const char* rotulo, bool falta, const QString& desc, const QString& onde) {
            if (falta)
                Gravar_Log({QStringLiteral("(30) ") + QString::fromUtf8(rotulo), desc, onde, false});
        };
        erro("UNIDADE ORÇAMENTÁRIA", Falta(unidade), descricao, CONGE_::kOnde);
        erro("NÚMERO DO CONVÊNIO", Falta(numero), CONGE_::kNaoInformado, CONGE_::kOnde);
        erro("DATA DE ASSINATURA DO CONVÊNIO", Falta(assinatura), descricao, CONGE_::kOnde);
        erro("NÚMERO DA PARCELA", Falta(parcela), descricaoEmp, CONGE_::kOndeLiquidacao);
        erro("PRAZO PARA PRESTAÇÃO DE CONTAS DA PARCELA", Falta(prazo), descricaoEmp, CONGE_::kOndeLiquidacao);
        Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("30"))
                         + Formata_Campo(QStringLiteral("ST"), 2, CodigoSicom)
                         + Formata_Campo(QStringLiteral("ST"), 8, unidade)
                         + Formata_Campo(QStringLiteral("ST"), 30, numero)
                         + Formata_Campo(QStringLiteral("ST"), 2, tipo)
                         + Formata_Campo(QStringLiteral("DS"), 8, assinatura)
                         + Formata_Campo(QStringLiteral("ST"), 3, parcela)
                         + Formata_Campo(QStringLiteral("DS"), 8, repasse)
                         + Formata_Campo(QStringLiteral("ST"), 20, seq)
                         + Formata_Campo(QStringLiteral("VL"), 14, valor)
                         + Formata_Campo(QStringLiteral("DS"), 8, prazo),
                     true);
        ++Contador;
        if (!Falta(parcela)) {
            for (CdsAux5.First(); !CdsAux5.Eof(); CdsAux5.Next()) {
                if (campo(CdsAux5, "CODUNIDADE") != unidade || campo(CdsAux5, "NROCONVENIO") != numero
                    || data(CdsAux5, "DTASSI") != assinatura || campo(CdsAux5, "PARCELA_CONVENIO") != parcela
                    || data(CdsAux5, "DTPAG") != repasse)
                    continue;
                const QString banco = campo(CdsAux5, "BANCO");
                const QString agencia = campo(CdsAux5, "AGENCIA");
                const QString conta = campo(CdsAux5, "CONTA");
                const QString numeroConta = Somente_Numeros(CONGE_::Antes_Traco(conta));
                const QString tipoTitular = CONGE_::Tipo_Documento(campo(CdsAux5, "CODTIP"));
                const QString docTitular = Somente_Numeros(campo(CdsAux5, "AUDESP_NUMERO"));
                const QString desc31 =
                    descricao + QStringLiteral(", Cód. Fornecedor: ") + campo(CdsAux5, "CODIF");
                const auto erro31 = [&](const char* rotulo, bool falta, const QString& onde) {
                    if (falta)
                        Gravar_Log({QStringLiteral("(31) ") + QString::fromUtf8(rotulo), desc31, onde, false});
                };
                erro31("BANCO DO FORNECEDOR", Falta(banco), CONGE_::kOndeBanco);
                erro31("AGÊNCIA DO FORNECEDOR", Falta(CONGE_::Antes_Traco(agencia)), CONGE_::kOndeBanco);
                erro31("CONTA BANCÁRIA DO FORNECEDOR", Falta(numeroConta), CONGE_::kOndeBanco);
                erro31("TIPO DO DOCUMENTO DO TITULAR DA CONTA", Falta(tipoTitular), CONGE_::kOndeFornecedor);
                erro31("NÚMERO DO DOCUMENTO DO TITULAR DA CONTA", Falta(docTitular), CONGE_::kOndeFornecedor);
                Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("31"))
                                 + Formata_Campo(QStringLiteral("ST"), 20, seq)
                                 + Formata_Campo(QStringLiteral("IN"), 3, banco)
                                 + Formata_Campo(QStringLiteral("ST"), 6, CONGE_::Antes_Traco(agencia))
                                 + Formata_Campo(QStringLiteral("ST"), 2, CONGE_::Depois_Traco(agencia))
                                 + Formata_Campo(QStringLiteral("ST"), 12, numeroConta)
                                 + Formata_Campo(QStringLiteral("ST"), 2, CONGE_::Depois_Traco(conta))
                                 + Formata_Campo(QStringLiteral("ST"), 1, tipoTitular)
                                 + Formata_Campo(QStringLiteral("ST"), 14, docTitular)
                                 + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valor(CdsAux5, "VALOR")),
                             true);
            }
        }
        passo();
    }
    CdsAux5.Close();

    // Record 40: the renderings of accounts, the previous exercise's database
    // first (skipped without a word when it is missing).
    const auto prestacoes = [&](TClientDataSet& cds, bool anterior) {
        Atualizar_Progresso(tela.progParcial, -99, cds.RecordCount(), false);
        const QString marca = anterior ? QStringLiteral(" (BASE ANTERIOR)") : QString();
        for (; !cds.Eof(); cds.Next()) {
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
                tipoInstrumento(tipo, numero);
            else if (Falta(tipo))
                Gravar_Log({QStringLiteral("(40) Tipo de instrumento que fundamenta o repasse"),
                            QStringLiteral("Não informado (BASE ANTERIOR) para o convênio: ") + numero,
                            QStringLiteral("Informar em: Contas > Cadastro Auxiliares > Convênios > Aba GAVRO"), false});
            const QString descricao = CONGE_::kNaoInformado + marca + QStringLiteral(" Convênio: ") + numero;
            const auto erro = [&](const char* rotulo, bool falta, const QString& desc, const QString& onde) {
                if (falta)
                    Gravar_Log({QStringLiteral("(40) ") + QString::fromUtf8(rotulo), desc, onde, false});
            };
            erro("UNIDADE ORÇAMENTÁRIA", Falta(unidade), descricao, CONGE_::kOnde);
            erro("NÚMERO DO CONVÊNIO", Falta(numero), CONGE_::kNaoInformado, CONGE_::kOnde);
            erro("DATA DA ASSINATURA DO CONVÊNIO", Falta(assinatura), descricao, CONGE_::kOnde);
            erro("NÚMERO DA PARCELA", Falta(parcela), descricao, QStringLiteral("INFORMAR EM CONTAS > DESPESA > LIQUIDAÇÃO"));
            erro("NÚMERO DO CPF DO RESPONSÁVEL PELA ANÁLISE DA PRESTAÇÃO DE CONTAS DA PARCELA", Falta(cpf), descricao,
                 CONGE_::kOndePrestacao);
            erro("CARGO DO RESPONSÁVEL PELA ANÁLISE DA PRESTAÇÃO DE CONTAS DA PARCELA", Falta(cargo), descricao,
                 CONGE_::kOndePrestacao + CONGE_::kVerCargo);
            erro("DATA DA CIÊNCIA DOS FATOS", resultado == QLatin1String("3") && Falta(ciencia), descricao,
                 CONGE_::kOndePrestacao);
            erro("NOVA DATA FINAL PARA PRESTAÇÃO DE CONTAS DA PARCELA",
                 prorrogacao == QLatin1String("1") && Falta(novoPrazo), descricao, CONGE_::kOndePrestacao);
            Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("40"))
                             + Formata_Campo(QStringLiteral("ST"), 2, CodigoSicom)
                             + Formata_Campo(QStringLiteral("ST"), 8, unidade)
                             + Formata_Campo(QStringLiteral("ST"), 30, numero)
                             + Formata_Campo(QStringLiteral("ST"), 2, tipo)
                             + Formata_Campo(QStringLiteral("DS"), 8, assinatura)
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
        const QString numero = campo(CdsAux4, "NROCONVENIO");
        const QString tipo = campo(CdsAux4, "TPINSTR").trimmed();
        const QString unidade = campo(CdsAux4, "CODUNIDADE");
        const QString assinatura = data(CdsAux4, "DTASSI");
        const QString medidas = campo(CdsAux4, "DESCR_MEDIDA_ADMIN");
        const QString inicio = data(CdsAux4, "DTINI_MEDIDA_ADMIN");
        const QString fim = data(CdsAux4, "DTFIM_MEDIDA_ADMIN");
        const QString resultado = campo(CdsAux4, "RESULT_MEDIDA_ADMIN");
        const QString cpf = Somente_Numeros(campo(CdsAux4, "AUDESP_NUMERO"));
        const QString cargo = campo(CdsAux4, "CARGO");
        tipoInstrumento(tipo, numero);
        const QString descricao = CONGE_::kNaoInformado + QStringLiteral(" Convênio: ") + numero;
        const auto erro = [&](const char* rotulo, bool falta, const QString& desc, const QString& onde) {
            if (falta)
                Gravar_Log({QStringLiteral("(50) ") + QString::fromUtf8(rotulo), desc, onde, false});
        };
        erro("UNIDADE ORÇAMENTÁRIA", Falta(unidade), descricao, CONGE_::kOnde);
        erro("NÚMERO DO CONVÊNIO", Falta(numero), CONGE_::kNaoInformado, QString());
        erro("DATA DE ASSINATURA DO CONVÊNIO", Falta(assinatura), descricao, CONGE_::kOnde);
        erro("DESCRIÇÃO DAS MEDIDAS ADOTADAS", Falta(medidas), descricao, CONGE_::kOndeMedidas);
        erro("DATA INICIAL DAS MEDIDAS ADOTADAS", Falta(inicio), descricao, CONGE_::kOndeMedidas);
        erro("DATA FINAL DAS MEDIDAS ADOTADAS", Falta(fim), descricao, CONGE_::kOndeMedidas);
        erro("A ADOÇÃO DAS MEDIDAS ADMINISTRATIVAS RESULTOU EM:", Falta(resultado), descricao, CONGE_::kOndeMedidas);
        erro("CPF DO RESPONSÁVEL PELAS MEDIDAS", Falta(cpf), descricao, CONGE_::kOndeResponsaveis);
        erro("CARGO DO RESPONSÁVEL PELAS MEDIDAS", Falta(cargo), descricao, CONGE_::kOndeResponsaveis + CONGE_::kVerCargo);
        Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("50"))
                         + Formata_Campo(QStringLiteral("ST"), 2, CodigoSicom)
                         + Formata_Campo(QStringLiteral("ST"), 8, unidade)
                         + Formata_Campo(QStringLiteral("ST"), 30, numero)
                         + Formata_Campo(QStringLiteral("ST"), 2, tipo)
                         + Formata_Campo(QStringLiteral("DS"), 8, assinatura)
                         + Formata_Campo(QStringLiteral("ST"), 500, medidas)
                         + Formata_Campo(QStringLiteral("DS"), 8, inicio)
                         + Formata_Campo(QStringLiteral("DS"), 8, fim)
                         + Formata_Campo(QStringLiteral("ST"), 1, resultado)
                         + Formata_Campo(QStringLiteral("ST"), 11, cpf)
                         + Formata_Campo(QStringLiteral("ST"), 50, cargo),
                     true);
        ++Contador;
        passo();
    }
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
