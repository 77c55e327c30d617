// 5.40 DDC: the consolidated debt. The debts registered in the month (10),
// every live debt's movements and balances of the month (20) and the debts
// marked for the court's closing record in the month (50), after the debts
// without a court kind of entry get one from their classification. A
// pension fund adds the balance of its debt accounts (30).
// In December, the credit operations' revenue forecasts of every entity
// (40) and their receipts (41).
// Unlike 2025: 2025's monthly package has no consolidated-debt file; this
// is the last layout that sends one.
// Records: classificar (the kinds of entry), registro10, registro20,
// registro41, registro50 (30 and 40 as 2023 writes them).
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/DDC/DividaConsolidada.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

#include <QDate>

namespace DDC_2024 {

using CamposCds::campo;

const QString kOndeEntidade = QStringLiteral(
    "INFORMAR EM CONTAS >> CADASTROS AUXILIARES >> ENTIDADES CONTÁBEIS... OU VORTA-MG >> CONFIGURAÇÕES >> ENTIDADES");

// The court's kind of entry of every debt that has none, by the first rule
// its origin, nature, group and type fit; one that fits none keeps null.
void classificar(TdmGERA2024& dm)
{
    dm.Executar_SQL(QStringLiteral(
        "UPDATE DIVIDA SET TIPO_TCE = CASE "
        "WHEN ORIGEM = '1' AND NATUREZA = 1 THEN CASE WHEN GRUPO = 98 AND TIPO = 98 THEN '01' END "
        "WHEN ORIGEM = '1' AND NATUREZA = 2 THEN CASE "
        "WHEN GRUPO = 1 THEN CASE WHEN TIPO = 1 THEN '03' WHEN TIPO = 2 THEN '06' WHEN TIPO IN (3, 20) THEN '21' "
        "WHEN TIPO IN (4, 5) THEN '16' WHEN TIPO = 27 THEN '22' WHEN TIPO = 25 THEN '08' WHEN TIPO = 28 THEN '04' END "
        "WHEN GRUPO = 2 THEN CASE WHEN TIPO IN (10, 11) THEN '03' END "
        "WHEN GRUPO = 4 THEN CASE WHEN TIPO = 6 THEN '10' WHEN TIPO = 7 THEN '12' WHEN TIPO IN (8, 26) THEN '11' "
        "WHEN TIPO = 19 THEN '09' WHEN TIPO = 21 THEN '13' WHEN TIPO = 22 THEN '14' WHEN TIPO = 9 THEN '15' END "
        "WHEN GRUPO = 99 THEN CASE WHEN TIPO = 23 THEN '02' WHEN TIPO = 24 THEN '07' WHEN TIPO = 99 THEN '15' END "
        "END "
        "WHEN ORIGEM = '2' AND NATUREZA = 2 AND GRUPO = 1 AND TIPO = 12 THEN '16' "
        "WHEN ORIGEM = '3' AND NATUREZA = 3 AND GRUPO IN (5, 6) AND TIPO BETWEEN 13 AND 18 THEN '17' "
        "WHEN ORIGEM = '3' AND NATUREZA = 4 AND GRUPO IN (5, 6) AND TIPO BETWEEN 13 AND 18 THEN '21' "
        "END WHERE TIPO_TCE IS NULL"));
}

// `coluna` in the run's month of the exercise (binds :MES and :ANO).
QString noMes(const QString& coluna)
{
    return QStringLiteral(" (EXTRACT(MONTH FROM ") + coluna + QStringLiteral(") = :MES AND EXTRACT(YEAR FROM ")
           + coluna + QStringLiteral(") = :ANO) ");
}

// The columns records 10, 20 and 50 share over the debt `a`, its entity `b`,
// contract `c` and creditor `f`; `outros` is the act's number and date
// when the debt has no contract.
QString colunas(const QString& numeroOutros, const QString& dataOutros)
{
    return QStringLiteral("a.PKDIV, a.NDIV, a.ANODIV, a.ORIGEM, a.TIPO_TCE, f.CODIF, "
                          "LPAD(b.CODAUDESP, 2, '0') AS ORGAO, "
                          "CASE WHEN a.NATUREZA = 2 THEN COALESCE(NULLIF(c.CONTRATO_XML, ''), "
                          "NULLIF(c.CONTRATONUM, ''), c.CODIGO) ELSE ")
           + numeroOutros + QStringLiteral(" END AS NUMERO, CASE WHEN a.NATUREZA = 2 THEN c.DTASSI ELSE ") + dataOutros
           + QStringLiteral(" END AS ASSINATURA, "
                            "CASE f.CODTIP WHEN '02' THEN 1 WHEN '01' THEN 2 END AS TIPODOC, "
                            "COALESCE(f.INSMF, f.ESTRANGEIRO_DOC) AS DOCUMENTO ");
}

const QString kNumeroMovimento = QStringLiteral("COALESCE(NULLIF(a.NATO_OUTROS, ''), a.PROC_JUD_NUM)");
const QString kDataMovimento = QStringLiteral("COALESCE(a.DTATO_OUTROS, a.DT_PROC_JUD)");

// Órgão, contract number and signature date, which every record opens with.
QString abertura(TClientDataSet& cds, const char* tipo)
{
    return Formata_Campo(QStringLiteral("TF"), 2, QString::fromLatin1(tipo))
           + Formata_Campo(QStringLiteral("ST"), 2, campo(cds, "ORGAO"))
           + Formata_Campo(QStringLiteral("ST"), 30, campo(cds, "NUMERO"))
           + Formata_Campo(QStringLiteral("DS"), 8, CamposCds::data(cds, "ASSINATURA"));
}

void orgaoFalta(TdmGERA2024& dm, TClientDataSet& cds, const char* tipo)
{
    if (campo(cds, "ORGAO").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(") + QString::fromLatin1(tipo) + QStringLiteral(") CÓDIGO DO ÓRGÃO TCE"),
                       QStringLiteral("NÃO INFORMADO."), kOndeEntidade, false});
}

// The subtype: the origin 1 or 2.
QString subtipo(TClientDataSet& cds)
{
    const QString origem = campo(cds, "ORIGEM");
    return origem == QLatin1String("1") || origem == QLatin1String("2") ? origem : QString();
}

// Record 20 sends it only with the kinds of entry that carry one; record 50
// whatever the kind.
QString subtipoDoTipo(TClientDataSet& cds, const QString& tipo)
{
    return QStringLiteral("01,03,04,06,07,21").contains(tipo) ? subtipo(cds) : QString();
}

QString credor(TClientDataSet& cds)
{
    return Formata_Campo(QStringLiteral("IN"), 1, campo(cds, "TIPODOC"))
           + Formata_Campo(QStringLiteral("ST"), 14, Somente_Numeros(campo(cds, "DOCUMENTO")));
}

void registro10(TdmGERA2024& dm, TClientDataSet& cds)
{
    orgaoFalta(dm, cds, "10");
    dm.Gravar_Linha(abertura(cds, "10") + Formata_Campo(QStringLiteral("ST"), 6, campo(cds, "LEI"))
                        + Formata_Campo(QStringLiteral("DS"), 8, CamposCds::data(cds, "LEI_DATA"))
                        + Formata_Campo(QStringLiteral("ST"), 1000, campo(cds, "OBJETO"))
                        + Formata_Campo(QStringLiteral("ST"), 500, campo(cds, "DESCRICAO")),
                    true);
}

void registro20(TdmGERA2024& dm, TClientDataSet& cds)
{
    const QString tipo = campo(cds, "TIPO_TCE").rightJustified(2, QLatin1Char('0'));
    orgaoFalta(dm, cds, "20");
    if (tipo == QLatin1String("00"))
        dm.Gravar_Log({QStringLiteral("(20) TIPO LANCAMENTO TCE"), QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("MÓDULO CONTAS >> CADASTROS AUXILIARES >> DIVIDA >> CADASTRO - Nº/ANO: ")
                           + campo(cds, "NDIV") + QLatin1Char('/') + campo(cds, "ANODIV"),
                       false});
    const bool cancelou = cds.FieldByName(QStringLiteral("CANCELAMENTO")).AsFloat() != 0;
    dm.Gravar_Linha(abertura(cds, "20") + Formata_Campo(QStringLiteral("ST"), 2, tipo)
                        + Formata_Campo(QStringLiteral("ST"), 1, subtipoDoTipo(cds, tipo)) + credor(cds)
                        + Formata_Campo(QStringLiteral("ST"), 500, cancelou ? campo(cds, "JUSTIFICATIVA") : QString())
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valorArredondado(cds, "ANTERIOR"))
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valorArredondado(cds, "CONTRATACAO_ABS"))
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valorArredondado(cds, "AMORTIZACAO_ABS"))
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valorArredondado(cds, "CANCELAMENTO_ABS"))
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valorArredondado(cds, "ASSUNCAO_ABS"))
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valorArredondado(cds, "ATUALIZACAO_ABS"))
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valorArredondado(cds, "ATUAL")),
                    true);
}

void registro41(TdmGERA2024& dm, TClientDataSet& cds)
{
    const bool temContrato = !campo(cds, "PK_CONTRATOS").isEmpty();
    const QString numero = campo(cds, "NUMERO");
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("41"))
                        + Formata_Campo(QStringLiteral("ST"), 15, campo(cds, "FICHA"))
                        + Formata_Campo(QStringLiteral("ST"), 2, temContrato ? QStringLiteral("1") : QStringLiteral("2"))
                        + Formata_Campo(QStringLiteral("ST"), 30,
                                        DividaConsolidada::Antes_Da_Barra(numero.isEmpty() ? campo(cds, "CODIGO")
                                                                                           : numero))
                        + Formata_Campo(QStringLiteral("DS"), 8, CamposCds::data(cds, "DTASSI"))
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valorArredondado(cds, "TOTOR")),
                    true);
}

void registro50(TdmGERA2024& dm, TClientDataSet& cds)
{
    dm.Gravar_Linha(abertura(cds, "50") + Formata_Campo(QStringLiteral("ST"), 2, campo(cds, "TIPO_TCE"))
                        + Formata_Campo(QStringLiteral("ST"), 1, subtipo(cds)) + credor(cds),
                    true);
}

// The sum of the debt's movements of `tipos` in the month.
QString movimentos(const char* tipos)
{
    return QStringLiteral("COALESCE((SELECT SUM(m.VALOR) FROM DIVIDA_PARCELA p JOIN DIVIDA_PARCELA_MOV m "
                          "ON m.PKDIVPARC = p.PKDIVPARC WHERE p.PKDIV = a.PKDIV AND m.TIPO_LAN IN (")
           + QString::fromLatin1(tipos) + QStringLiteral(") AND") + noMes(QStringLiteral("m.DTLAN"))
           + QStringLiteral("), 0)");
}

// The debt's receipts of forecasts outside revenue 1321, dated by `quando`.
QString receitas(const QString& quando)
{
    return QStringLiteral("COALESCE((SELECT SUM(rc.VAREC) FROM RECEIT rc JOIN RECDIS rd ON rd.FICHA = rc.FK_FICHA "
                          "WHERE rc.PKDIV = a.PKDIV AND rd.CODRE NOT LIKE '1321%' AND ")
           + quando + QStringLiteral("), 0)");
}

} // namespace DDC_2024

void TdmGERA2024::GeraAM_DDC()
{
    using namespace DDC_2024;
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    classificar(*this);

    // The previous month's end (December's for the closing month); "13"
    // matches no month below.
    const int ano = AnoAtu.toInt();
    const int mes = mesAtu.toInt();
    const QDate fimAnterior = mes >= 13 ? QDate(ano, 12, 31) : QDate(ano, mes, 1).addDays(-1);
    const TValores valores{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                           {QStringLiteral("MES"), Variant(qint64(mes))},
                           {QStringLiteral("ANO"), Variant(qint64(ano))}};
    TValores comSaldo = valores;
    comSaldo.push_back({QStringLiteral("ANTERIOR"), Variant(fimAnterior)});
    const QString juncoesCodigo =
        QStringLiteral("FROM DIVIDA a JOIN TABEMPRESA b ON b.EMPRESA = a.EMPRESA "
                       "LEFT JOIN CONTRATOS c ON c.CODIGO = a.CONTRATO LEFT JOIN DESFOR f ON f.CODIF = a.CODIF ");
    const QString inscrita = noMes(QStringLiteral("a.DATA_INSCR"));

    // Record 10: the debts registered in the month.
    Abrir_Consulta(QStringLiteral("SELECT ") + colunas(QStringLiteral("a.NATO_OUTROS"), QStringLiteral("a.DTATO_OUTROS"))
                       + QStringLiteral(", CASE WHEN a.LEI_EXISTE = 'S' THEN a.LEI END AS LEI, "
                                        "CASE WHEN a.LEI_EXISTE = 'S' THEN a.LEI_DATA END AS LEI_DATA, "
                                        "SUBSTRING(a.OBJETODIVIDA FROM 1 FOR 1000) AS OBJETO, a.DESCRICAO ")
                       + juncoesCodigo + QStringLiteral("WHERE a.EMPRESA = :EMPRESA AND a.TIPO_TCE <> '99' AND")
                       + inscrita + QStringLiteral("ORDER BY a.PKDIV"),
                   CdsAux, valores);
    for (; !CdsAux.Eof(); CdsAux.Next()) {
        registro10(*this, CdsAux);
        ++Contador;
    }

    // Record 20: the debts registered in the month or with a balance at the
    // previous month's end. A debt contracted through revenue (its
    // contract's debit account 71_310500) counts its receipts: those of the
    // month as contracting, earlier ones of the exercise in the balance.
    const QString saldo = QStringLiteral("COALESCE((SELECT SUM(r.SALDO_ATUAL) FROM DIVIDA_PARCELA_RESUMO(:ANTERIOR) r "
                                         "WHERE r.PKDIV = a.PKDIV), 0)");
    const QString porReceita =
        QStringLiteral("(EXISTS (SELECT 1 FROM CONTRATOS k WHERE k.CODIGO = a.CONTRATO "
                       "AND k.BALCO_DEBITO LIKE '71_310500') AND")
        + inscrita + QLatin1Char(')');
    const QString porReceitaAnterior =
        QStringLiteral("(EXISTS (SELECT 1 FROM CONTRATOS k WHERE k.PK_CONTRATOS = a.FK_CONTRATOS "
                       "AND k.BALCO_DEBITO LIKE '71_310500') AND")
        + inscrita + QLatin1Char(')');
    const QString anterior = saldo + QStringLiteral(" + CASE WHEN ") + porReceitaAnterior + QStringLiteral(" THEN ")
                             + receitas(QStringLiteral("EXTRACT(YEAR FROM rc.DTLAN) = :ANO "
                                                       "AND EXTRACT(MONTH FROM rc.DTLAN) < :MES"))
                             + QStringLiteral(" ELSE 0 END");
    const QString contratacao = QStringLiteral("CASE WHEN ") + porReceita + QStringLiteral(" THEN ")
                                + receitas(noMes(QStringLiteral("rc.DTLAN"))) + QStringLiteral(" ELSE ")
                                + movimentos("1") + QStringLiteral(" END");
    const QString amortizacao = movimentos("4, 7, 10, 17, 18, 19");
    const QString cancelamento = movimentos("3, 6, 9, 14, 16");
    const QString assuncao = movimentos("13");
    const QString atualizacao = movimentos("2, 5, 8, 11, 12");
    Abrir_Consulta(
        QStringLiteral("SELECT x.*, ABS(x.CONTRATACAO) AS CONTRATACAO_ABS, ABS(x.AMORTIZACAO) AS AMORTIZACAO_ABS, "
                       "ABS(x.CANCELAMENTO) AS CANCELAMENTO_ABS, ABS(x.ASSUNCAO) AS ASSUNCAO_ABS, "
                       "ABS(x.ATUALIZACAO) AS ATUALIZACAO_ABS, x.ANTERIOR + x.CONTRATACAO + x.AMORTIZACAO "
                       "+ x.CANCELAMENTO + x.ASSUNCAO + x.ATUALIZACAO AS ATUAL FROM (SELECT ")
            + colunas(kNumeroMovimento, kDataMovimento)
            + QStringLiteral(", (SELECT FIRST 1 m.DESCR FROM DIVIDA_PARCELA p JOIN DIVIDA_PARCELA_MOV m "
                             "ON m.PKDIVPARC = p.PKDIVPARC WHERE p.PKDIV = a.PKDIV "
                             "AND m.TIPO_LAN IN (3, 6, 9, 14, 16) AND")
            + noMes(QStringLiteral("m.DTLAN")) + QStringLiteral("ORDER BY m.DTLAN, m.PKDIVPARCMOV) AS JUSTIFICATIVA, ")
            + anterior + QStringLiteral(" AS ANTERIOR, ") + contratacao + QStringLiteral(" AS CONTRATACAO, ")
            + amortizacao + QStringLiteral(" AS AMORTIZACAO, ") + cancelamento + QStringLiteral(" AS CANCELAMENTO, ")
            + assuncao + QStringLiteral(" AS ASSUNCAO, ") + atualizacao + QStringLiteral(" AS ATUALIZACAO ")
            + juncoesCodigo + QStringLiteral("WHERE a.EMPRESA = :EMPRESA AND a.TIPO_TCE <> '99' AND (") + inscrita
            + QStringLiteral(" OR ") + saldo + QStringLiteral(" > 0)) x ORDER BY x.PKDIV"),
        CdsAux, comSaldo);
    for (; !CdsAux.Eof(); CdsAux.Next()) {
        registro20(*this, CdsAux);
        const QString codif = campo(CdsAux, "CODIF");
        if (!codif.isEmpty())
            Adicionar_Fornecedor_Remessa(codif);
        ++Contador;
    }

    // Record 30, for a pension fund: the pension funds' journal on the
    // accounts of the debt statement's item, up to and before the month.
    if (tipoOrgao == QLatin1String("05")) {
        DividaConsolidada::Registro30(*this);
        ++Contador;
    }

    // Records 40 and 41, in December: the forecasts of every entity whose
    // source is of a credit operation, then their receipts.
    if (mesAtu == QLatin1String("12")) {
        const QString operacoes =
            QStringLiteral(" WHERE rd.FONGRUPO IN ('574', '634', '754') AND rd.CODRE NOT LIKE '1321%' ");
        Abrir_Consulta(QStringLiteral("SELECT b.CODAUDESP, rd.FICHA, SUBSTRING(rto.CODRENUMERO FROM 1 FOR 8) "
                                      "AS NATUREZA, COALESCE(rd.FONINDUSO, '0') || COALESCE(rd.FONGRUPO, '000') "
                                      "|| COALESCE(rd.FONCODIGO, '000') AS FONTE, SUM(rd.TOTOR) AS PREVISAO "
                                      "FROM RECDIS rd JOIN TABEMPRESA b ON b.EMPRESA = rd.EMPRESA "
                                      "JOIN RECTAB rt ON rt.CODRE = rd.CODRE "
                                      "JOIN RECTAB rto ON rto.CODRE = rt.CODRE_ORIGEM")
                           + operacoes + QStringLiteral("GROUP BY 1, 2, 3, 4 ORDER BY 1, 3, 4"),
                       CdsAux, {});
        for (; !CdsAux.Eof(); CdsAux.Next()) {
            DividaConsolidada::Registro40(*this);
            ++Contador;
        }
        // Joined on the cast a revenue index holds: the engine starts from
        // the few forecasts of those sources, not from the year's receipts.
        Abrir_Consulta(QStringLiteral("SELECT DISTINCT rd.FICHA, rd.TOTOR, k.PK_CONTRATOS, k.CODIGO, k.DTASSI, "
                                      "COALESCE(k.CONTRATO_XML, k.CONTRATONUM) AS NUMERO "
                                      "FROM RECEIT rc JOIN RECDIS rd ON rd.FICHA = CAST(rc.FK_FICHA AS BIGINT) "
                                      "LEFT JOIN CONTRATOS k ON k.PK_CONTRATOS = rc.FK_CONTRATOS")
                           + operacoes + QStringLiteral("ORDER BY rd.FICHA"),
                       CdsAux, {});
        for (; !CdsAux.Eof(); CdsAux.Next()) {
            registro41(*this, CdsAux);
            ++Contador;
        }
    }

    // Record 50: the debts marked for the court's closing record in the month.
    Abrir_Consulta(QStringLiteral("SELECT ") + colunas(kNumeroMovimento, kDataMovimento)
                       + QStringLiteral("FROM DIVIDA a JOIN TABEMPRESA b ON b.EMPRESA = a.EMPRESA "
                                        "LEFT JOIN CONTRATOS c ON c.PK_CONTRATOS = a.FK_CONTRATOS "
                                        "JOIN DESFOR f ON f.PK_DESFOR = a.FK_DESFOR "
                                        "WHERE a.EMPRESA = :EMPRESA AND")
                       + noMes(QStringLiteral("a.DT_TCE_REG50")) + QStringLiteral("ORDER BY a.PKDIV"),
                   CdsAux, valores);
    for (; !CdsAux.Eof(); CdsAux.Next()) {
        registro50(*this, CdsAux);
        ++Contador;
    }

    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
