// 5.40 DDC: the consolidated debt. The debts registered in the month (10)
// and the movements and balances of the month of every debt registered in
// it or with a balance at the previous month's end (20); a pension fund
// adds the balance of its debt accounts (30). In December, the credit
// operations' revenue forecasts of every entity (40) and per contract (41).
// Unlike 2024: the court's kind of entry is read from the debt's
// classification, never stored; no record 50; the current balance is the
// installments' balance at the month's end; the creditor by its tax number
// only; all revenue codes count.
// Records: registro10, registro20, registro41 (30 and 40 as 2024 writes
// them).
#include "generators/2023/TdmGera2023.h"
#include "generators/common/arquivos/AM/DDC/DividaConsolidada.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

#include <QDate>

namespace DDC_2023_ {

using CamposCds::campo;

const QString kOndeEntidade = QStringLiteral(
    "INFORMAR EM CONTAS >> CADASTROS AUXILIARES >> ENTIDADES CONTÁBEIS... OU VORTA-MG >> CONFIGURAÇÕES >> ENTIDADES");

// The court's kind of entry of the debt `a` by its origin, nature, group
// and type; null when the combination is none of the court's.
const char* const kTipoLancamento =
    "CASE "
    "WHEN a.ORIGEM = '1' AND a.NATUREZA = 1 AND a.GRUPO = 98 AND a.TIPO = 98 THEN '01' "
    "WHEN a.ORIGEM = '1' AND a.NATUREZA = 2 THEN CASE "
    "WHEN a.GRUPO = 1 THEN CASE WHEN a.TIPO = 1 THEN '03' WHEN a.TIPO = 2 THEN '06' WHEN a.TIPO IN (3, 20) THEN '21' "
    "WHEN a.TIPO IN (4, 5) THEN '16' WHEN a.TIPO = 27 THEN '22' WHEN a.TIPO = 25 THEN '08' "
    "WHEN a.TIPO = 28 THEN '04' END "
    "WHEN a.GRUPO = 2 THEN CASE WHEN a.TIPO IN (10, 11) THEN '03' END "
    "WHEN a.GRUPO = 4 THEN CASE WHEN a.TIPO = 6 THEN '10' WHEN a.TIPO = 7 THEN '12' WHEN a.TIPO IN (8, 26) THEN '11' "
    "WHEN a.TIPO = 19 THEN '09' WHEN a.TIPO = 21 THEN '13' WHEN a.TIPO = 22 THEN '14' WHEN a.TIPO = 9 THEN '15' END "
    "WHEN a.GRUPO = 99 THEN CASE WHEN a.TIPO = 23 THEN '02' WHEN a.TIPO = 24 THEN '07' WHEN a.TIPO = 99 THEN '15' END "
    "END "
    "WHEN a.ORIGEM = '2' AND a.NATUREZA = 2 AND a.GRUPO = 1 AND a.TIPO = 12 THEN '16' "
    "WHEN a.ORIGEM = '3' AND a.NATUREZA = 3 AND a.GRUPO IN (5, 6) AND a.TIPO BETWEEN 13 AND 18 THEN '17' "
    "WHEN a.ORIGEM = '3' AND a.NATUREZA = 4 AND a.GRUPO IN (5, 6) AND a.TIPO BETWEEN 13 AND 18 THEN '21' "
    "END";

// `coluna` in the run's month of the exercise (binds :MES and :ANO).
QString noMes(const QString& coluna)
{
    return QStringLiteral(" (EXTRACT(MONTH FROM ") + coluna + QStringLiteral(") = :MES AND EXTRACT(YEAR FROM ")
           + coluna + QStringLiteral(") = :ANO) ");
}

// The columns records 10 and 20 share over the debt `a`, its entity `b`
// and contract `c`; without a contract the act's number and date
// (`numeroOutros`, `dataOutros`).
QString colunas(const QString& numeroOutros, const QString& dataOutros)
{
    return QStringLiteral("a.PKDIV, a.ORIGEM, LPAD(b.CODAUDESP, 2, '0') AS ORGAO, "
                          "CASE WHEN a.NATUREZA = 2 THEN COALESCE(NULLIF(c.CONTRATO_XML, ''), "
                          "NULLIF(c.CONTRATONUM, ''), c.CODIGO) ELSE ")
           + numeroOutros + QStringLiteral(" END AS NUMERO, CASE WHEN a.NATUREZA = 2 THEN c.DTASSI ELSE ") + dataOutros
           + QStringLiteral(" END AS ASSINATURA ");
}

// Órgão, contract number and signature date, which records 10 and 20 open
// with; an empty órgão is logged under the record.
QString abertura(TModuloGerador& dm, TClientDataSet& cds, const char* tipo)
{
    if (campo(cds, "ORGAO").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(") + QString::fromLatin1(tipo) + QStringLiteral(") CÓDIGO DO ÓRGÃO TCE"),
                       QStringLiteral("NÃO INFORMADO."), kOndeEntidade, false});
    return Formata_Campo(QStringLiteral("TF"), 2, QString::fromLatin1(tipo))
           + Formata_Campo(QStringLiteral("ST"), 2, campo(cds, "ORGAO"))
           + Formata_Campo(QStringLiteral("ST"), 30, campo(cds, "NUMERO"))
           + Formata_Campo(QStringLiteral("DS"), 8, CamposCds::data(cds, "ASSINATURA"));
}

void registro10(TModuloGerador& dm, TClientDataSet& cds)
{
    const QString abre = abertura(dm, cds, "10");
    dm.Gravar_Linha(abre + Formata_Campo(QStringLiteral("ST"), 6, campo(cds, "LEI"))
                        + Formata_Campo(QStringLiteral("DS"), 8, CamposCds::data(cds, "LEI_DATA"))
                        + Formata_Campo(QStringLiteral("ST"), 1000, campo(cds, "OBJETO"))
                        + Formata_Campo(QStringLiteral("ST"), 500, campo(cds, "DESCRICAO")),
                    true);
}

void registro20(TModuloGerador& dm, TClientDataSet& cds)
{
    const QString abre = abertura(dm, cds, "20");
    const QString tipo = campo(cds, "TIPOLANCAMENTO").rightJustified(2, QLatin1Char('0'));
    const QString origem = campo(cds, "ORIGEM");
    const bool temSubtipo = QStringLiteral("01,03,04,06,07,21").contains(tipo)
                            && (origem == QLatin1String("1") || origem == QLatin1String("2"));
    const bool cancelou = Arredonda(cds.FieldByName(QStringLiteral("CANCELAMENTO")).AsFloat(), 2) != 0;
    const auto valor = [&cds](const char* nome) {
        return Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valorArredondado(cds, nome));
    };
    dm.Gravar_Linha(abre + Formata_Campo(QStringLiteral("ST"), 2, tipo)
                        + Formata_Campo(QStringLiteral("ST"), 1, temSubtipo ? origem : QString())
                        + Formata_Campo(QStringLiteral("IN"), 1, campo(cds, "TIPODOC"))
                        + Formata_Campo(QStringLiteral("ST"), 14, Somente_Numeros(campo(cds, "DOCUMENTO")))
                        + Formata_Campo(QStringLiteral("ST"), 500, cancelou ? campo(cds, "JUSTIFICATIVA") : QString())
                        + valor("ANTERIOR") + valor("CONTRATACAO") + valor("AMORTIZACAO") + valor("CANCELAMENTO")
                        + valor("ENCAMPACAO") + valor("ATUALIZACAO") + valor("ATUAL"),
                    true);
}

void registro41(TModuloGerador& dm, TClientDataSet& cds)
{
    const bool temContrato = !campo(cds, "FK_CONTRATOS").isEmpty();
    QString numero = DividaConsolidada::Antes_Da_Barra(campo(cds, "NUMERO"));
    if (numero.isEmpty())
        numero = DividaConsolidada::Antes_Da_Barra(campo(cds, "CODIGO"));
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("41"))
                        + Formata_Campo(QStringLiteral("ST"), 15, campo(cds, "FICHA"))
                        + Formata_Campo(QStringLiteral("ST"), 2, temContrato ? QStringLiteral("1") : QStringLiteral("2"))
                        + Formata_Campo(QStringLiteral("ST"), 30, numero)
                        + Formata_Campo(QStringLiteral("DS"), 8, CamposCds::data(cds, "DTASSI"))
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valorArredondado(cds, "TOTOR")),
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

// The debt's installments' balance at the date bound as `data`.
QString saldoEm(const char* data)
{
    return QStringLiteral("COALESCE((SELECT SUM(r.SALDO_ATUAL) FROM DIVIDA_PARCELA_RESUMO(:%1) r "
                          "WHERE r.PKDIV = a.PKDIV), 0)")
        .arg(QLatin1String(data));
}

// The debt's revenue receipts dated by `quando`.
QString receitas(const QString& quando)
{
    return QStringLiteral("COALESCE((SELECT SUM(rc.VAREC) FROM RECEIT rc WHERE rc.PKDIV = a.PKDIV AND ") + quando
           + QStringLiteral("), 0)");
}

// Whether the debt's contract, found by `chave`, is contracted through
// revenue (debit account 71_310500).
QString porReceita(const char* chave)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM CONTRATOS k WHERE %1 AND k.BALCO_DEBITO LIKE '71_310500')")
        .arg(QLatin1String(chave));
}

} // namespace DDC_2023_

void TdmGera2023::GeraAM_DDC()
{
    using namespace DDC_2023_;
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    const int ano = AnoAtu.toInt();
    const int mes = mesAtu.toInt();
    const TValores valores{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                           {QStringLiteral("MES"), Variant(qint64(mes))},
                           {QStringLiteral("ANO"), Variant(qint64(ano))}};
    // The closing month 13 has no day of its own: both ends are 31
    // December (and "13" matches no month below).
    TValores comSaldos = valores;
    const QDate inicio(ano, qMin(mes, 12), 1);
    const QDate fim = inicio.addMonths(1).addDays(-1);
    comSaldos.push_back({QStringLiteral("ANTERIOR"), Variant(mes >= 13 ? fim : inicio.addDays(-1))});
    comSaldos.push_back({QStringLiteral("FIM"), Variant(fim)});
    const QString juncoes = QStringLiteral("FROM DIVIDA a LEFT JOIN TABEMPRESA b ON b.EMPRESA = a.EMPRESA "
                                           "LEFT JOIN CONTRATOS c ON c.CODIGO = a.CONTRATO ");
    const QString inscrita = noMes(QStringLiteral("a.DATA_INSCR"));

    // Record 10: the debts registered in the month.
    Abrir_Consulta(QStringLiteral("SELECT DISTINCT ")
                       + colunas(QStringLiteral("a.NATO_OUTROS"), QStringLiteral("a.DTATO_OUTROS"))
                       + QStringLiteral(", CASE WHEN a.LEI_EXISTE = 'S' THEN a.LEI END AS LEI, "
                                        "CASE WHEN a.LEI_EXISTE = 'S' THEN a.LEI_DATA END AS LEI_DATA, "
                                        "CAST(SUBSTRING(a.OBJETODIVIDA FROM 1 FOR 1000) AS VARCHAR(1000)) AS OBJETO, "
                                        "a.DESCRICAO ")
                       + juncoes + QStringLiteral("WHERE a.EMPRESA = :EMPRESA AND") + inscrita
                       + QStringLiteral("ORDER BY 1"),
                   CdsAux, valores);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    for (; !CdsAux.Eof(); CdsAux.Next()) {
        registro10(*this, CdsAux);
        ++Contador;
    }

    // Record 20: the debts registered in the month or with a balance at the
    // previous month's end. A debt contracted through revenue counts its
    // receipts: those of the month as contracting, the exercise's earlier
    // ones in the previous balance, once per debt.
    const QString anterior =
        saldoEm("ANTERIOR") + QStringLiteral(" + CASE WHEN ") + porReceita("k.PK_CONTRATOS = a.FK_CONTRATOS")
        + QStringLiteral(" THEN ")
        + receitas(QStringLiteral("EXTRACT(YEAR FROM rc.DTLAN) = :ANO AND EXTRACT(MONTH FROM rc.DTLAN) < :MES"))
        + QStringLiteral(" ELSE 0 END");
    const QString contratacao = QStringLiteral("CASE WHEN ") + porReceita("k.CODIGO = a.CONTRATO")
                                + QStringLiteral(" THEN ") + receitas(noMes(QStringLiteral("rc.DTLAN")))
                                + QStringLiteral(" ELSE ") + DDC_2023_::movimentos("1") + QStringLiteral(" END");
    Abrir_Consulta(
        QStringLiteral("SELECT DISTINCT ") + colunas(QStringLiteral("COALESCE(a.NATO_OUTROS, a.PROC_JUD_NUM)"),
                                                     QStringLiteral("COALESCE(a.DTATO_OUTROS, a.DT_PROC_JUD)"))
            + QStringLiteral(", f.CODIF, CASE f.CODTIP WHEN '02' THEN 1 WHEN '01' THEN 2 END AS TIPODOC, "
                             "f.INSMF AS DOCUMENTO, ")
            + QLatin1String(kTipoLancamento)
            + QStringLiteral(" AS TIPOLANCAMENTO, (SELECT FIRST 1 m.DESCR FROM DIVIDA_PARCELA p "
                             "JOIN DIVIDA_PARCELA_MOV m ON m.PKDIVPARC = p.PKDIVPARC WHERE p.PKDIV = a.PKDIV "
                             "AND m.TIPO_LAN IN (3, 6, 9, 14, 16) AND")
            + noMes(QStringLiteral("m.DTLAN")) + QStringLiteral("ORDER BY m.DTLAN) AS JUSTIFICATIVA, ") + anterior
            + QStringLiteral(" AS ANTERIOR, ABS(") + contratacao + QStringLiteral(") AS CONTRATACAO, ABS(")
            + DDC_2023_::movimentos("4, 7, 10, 17, 18, 19") + QStringLiteral(") AS AMORTIZACAO, ABS(")
            + DDC_2023_::movimentos("3, 6, 9, 14, 16") + QStringLiteral(") AS CANCELAMENTO, ABS(")
            + DDC_2023_::movimentos("13") + QStringLiteral(") AS ENCAMPACAO, ABS(")
            + DDC_2023_::movimentos("2, 8, 11, 12") + QStringLiteral(") AS ATUALIZACAO, ") + saldoEm("FIM")
            + QStringLiteral(" AS ATUAL ") + juncoes
            + QStringLiteral("LEFT JOIN DESFOR f ON f.CODIF = a.CODIF WHERE a.EMPRESA = :EMPRESA AND (") + inscrita
            + QStringLiteral(" OR ") + saldoEm("ANTERIOR") + QStringLiteral(" > 0) ORDER BY 1"),
        CdsAux, comSaldos);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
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
    // source is of a credit operation, then per revenue entry's contract.
    if (mesAtu == QLatin1String("12")) {
        const QString operacoes = QStringLiteral(" WHERE rd.FONGRUPO IN ('574', '634', '754') ");
        Abrir_Consulta(QStringLiteral("SELECT rd.FICHA, LPAD(b.CODAUDESP, 2, '0') AS CODAUDESP, "
                                      "SUBSTRING(rto.CODRENUMERO FROM 1 FOR 8) AS NATUREZA, "
                                      "COALESCE(rd.FONINDUSO, '0') || COALESCE(rd.FONGRUPO, '000') "
                                      "|| COALESCE(rd.FONCODIGO, '000') AS FONTE, SUM(rd.TOTOR) AS PREVISAO "
                                      "FROM RECDIS rd JOIN TABEMPRESA b ON b.EMPRESA = rd.EMPRESA "
                                      "JOIN RECTAB rt ON rt.PK_RECTAB = rd.FK_RECTAB "
                                      "JOIN RECTAB rto ON rto.CODRE = rt.CODRE_ORIGEM")
                           + operacoes + QStringLiteral("GROUP BY 1, 2, 3, 4 ORDER BY 2, 3, 4, 1"),
                       CdsAux, {});
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        for (; !CdsAux.Eof(); CdsAux.Next()) {
            DividaConsolidada::Registro40(*this);
            ++Contador;
        }
        // Joined on the cast a revenue index holds: the engine starts from
        // the few forecasts of those sources, not from the year's receipts.
        Abrir_Consulta(QStringLiteral("SELECT DISTINCT rd.FICHA, rd.TOTOR, rc.FK_CONTRATOS, k.CODIGO, k.DTASSI, "
                                      "COALESCE(NULLIF(k.CONTRATO_XML, ''), k.CONTRATONUM) AS NUMERO "
                                      "FROM RECDIS rd JOIN RECEIT rc ON CAST(rc.FK_FICHA AS BIGINT) = rd.PK_RECDIS "
                                      "LEFT JOIN CONTRATOS k ON k.PK_CONTRATOS = rc.FK_CONTRATOS")
                           + operacoes + QStringLiteral("ORDER BY 1, 3"),
                       CdsAux, {});
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        for (; !CdsAux.Eof(); CdsAux.Next()) {
            registro41(*this, CdsAux);
            ++Contador;
        }
    }

    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
