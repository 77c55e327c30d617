#include "generators/common/arquivos/AM/CAIXA/CaixaFontesNaOrdem.h"

#include "generators/common/arquivos/AM/CAIXA/MovimentosCaixa.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"

#include <QDate>

namespace CaixaFontesNaOrdem_ {

using namespace MovimentosCaixa;

// A transfer of the cash book between two different accounts, not one a
// credit order made.
const char* const kTransferencia =
    "(L.NTRANSF IS NOT NULL AND L.ORDCRE IS NULL AND TRIM(T.CONTAORIGEM) <> TRIM(T.CONTADESTINO))";

// The month's cash movements summed per source, direction, kind, other
// account and revenue; a posting with revenues counts each revenue's part.
void abrirMovimentos(TModuloGerador& dm, const TPeriodoCaixa& mes)
{
    const QString transf = QString::fromLatin1(kTransferencia);
    const QString sql =
        QStringLiteral("SELECT FONTE, TIPOMOV, TIPOES, OUTRACONTA, FONTEOUTRA, IDDEDUCAO, NATUREZA, "
                       "SUM(VALOR) AS VALOR FROM (SELECT DISTINCT L.REG AS NLANC, R.PK_RECEIT, ")
        + dm.SQL_Fonte_Recurso(QStringLiteral("DD"), false)
        + QStringLiteral(" AS FONTE, "
                         "CASE WHEN L.DEBIT < 0 OR L.CREDIT > 0 THEN '1' "
                         "WHEN L.CREDIT < 0 OR L.DEBIT > 0 THEN '2' END AS TIPOMOV, "
                         "CASE WHEN L.CREDIT > 0 AND L.NTRANSF IS NULL AND RD.EXTRA = 'N' THEN '01' "
                         "WHEN L.CREDIT > 0 AND ")
        + transf + QStringLiteral(" THEN '03' WHEN L.DEBIT > 0 AND ") + transf
        + QStringLiteral(" THEN '04' "
                         "WHEN L.DEBIT > 0 AND L.NTRANSF IS NULL AND COALESCE(TRIM(L.CHEQN), '') <> 'DESCON' "
                         "THEN '06' "
                         "WHEN L.CREDIT < 0 AND L.NTRANSF IS NULL AND RD.CODRE LIKE '9%' AND RD.EXTRA = 'N' "
                         "THEN '08' ELSE '10' END AS TIPOES, "
                         "CASE WHEN ")
        + transf + QStringLiteral(" THEN COALESCE(NULLIF(TRIM(DO.CODIGO_TCE), ''), CAST(DO.CONTA AS VARCHAR(20))) "
                                  "END AS OUTRACONTA, CASE WHEN ")
        + transf + QStringLiteral(" THEN ") + dm.SQL_Fonte_Recurso(QStringLiteral("DDO"), false)
        + QStringLiteral(" END AS FONTEOUTRA, "
                         "CASE WHEN L.CREDIT < 0 AND RD.CODRE LIKE '9%' THEN SUBSTRING(RD.CODRE FROM 1 FOR 2) "
                         "END AS IDDEDUCAO, "
                         "SUBSTRING(REPLACE(CASE WHEN L.CREDIT < 0 AND R.FICHADEDUZ IS NOT NULL THEN RTD.CODRE_ORIGEM "
                         "WHEN L.CREDIT <> 0 THEN RT.CODRE_ORIGEM END, '.', '') FROM 1 FOR 8) AS NATUREZA, "
                         // A revenue's own part of the posting; the posting's amount without one.
                         "CASE WHEN R.PK_RECEIT IS NOT NULL THEN ABS(COALESCE(R.VAREC, 0)) "
                         "WHEN L.DEBIT <> 0 THEN ABS(L.DEBIT) ELSE ABS(L.CREDIT) END AS VALOR "
                         "FROM LIVRO_CAIXA(:INISALDO, :FIM) L "
                         "JOIN DESCON D ON D.CONTA = L.CONTA "
                         "JOIN DESCON_DETALHE DD ON DD.CONTA = L.CONTA AND DD.CONTAD = L.CONTAD AND DD.DB = L.DB "
                         "LEFT JOIN RECEIT R ON R.ORDCRE = L.ORDCRE AND R.CONTA = L.CONTA AND R.CONTAD = L.CONTAD "
                         "AND R.DB = L.DB "
                         "LEFT JOIN RECDIS RD ON RD.FICHA = R.FICHA "
                         "LEFT JOIN RECDIS RDD ON RDD.FICHA = R.FICHADEDUZ "
                         "LEFT JOIN RECTAB RT ON RT.CODRE = RD.CODRE "
                         "LEFT JOIN RECTAB RTD ON RTD.CODRE = RDD.CODRE "
                         "LEFT JOIN TRANSFERENCIA T ON T.NTRANSF = L.NTRANSF AND T.DB = L.DB "
                         "LEFT JOIN DESCON DO ON CAST(DO.CONTA AS VARCHAR(20)) = "
                         "TRIM(CASE WHEN L.DEBIT > 0 THEN T.CONTADESTINO ELSE T.CONTAORIGEM END) "
                         "LEFT JOIN DESCON_DETALHE DDO ON DDO.CONTA = DO.CONTA AND CAST(DDO.CONTAD AS VARCHAR(20)) = "
                         "TRIM(CASE WHEN L.DEBIT > 0 THEN T.CONTADDESTINO ELSE T.CONTADORIGEM END) AND DDO.DB = L.DB "
                         "WHERE (L.DEBIT <> 0 OR L.CREDIT <> 0) AND D.DTLAN <= :FIM "
                         "AND (D.DATA_ENCERRA IS NULL OR (EXTRACT(YEAR FROM D.DATA_ENCERRA) = :ANO "
                         "AND EXTRACT(MONTH FROM D.DATA_ENCERRA) >= :MES)) AND ")
        + Sql_Contas_Caixa(dm) + QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 1, 2, 3, 4, 5, 6, 7");
    TMotorGerador::TValores valores = mes.valores;
    valores.emplace_back(QStringLiteral("ANO"), Variant(qint64(mes.fim.year())));
    valores.emplace_back(QStringLiteral("MES"), Variant(qint64(mes.fim.month())));
    dm.Abrir_Consulta(sql, dm.CdsAux2, valores);
}

// The movements of source `codigo` into its movement and revenue lines.
void acumularFonte(TModuloGerador& dm, TCaixa& caixa, const QString& codigo)
{
    TClientDataSet& q = dm.CdsAux2;
    for (q.First(); !q.Eof(); q.Next()) {
        const auto campo = [&q](const char* n) { return q.FieldByName(QString::fromLatin1(n)).AsString(); };
        if (campo("FONTE") != codigo)
            continue;
        const QString tipo = campo("TIPOMOV");
        const QString outraConta = campo("OUTRACONTA");
        const QString fonteOutra = campo("FONTEOUTRA");
        QString entrSaida = campo("TIPOES");
        // Money of the year's sources moved into those of earlier years.
        if ((tipo == QLatin1String("2") && codigo.startsWith(QLatin1Char('1')) && fonteOutra.startsWith(QLatin1Char('2')))
            || (tipo == QLatin1String("1") && codigo.startsWith(QLatin1Char('2'))
                && fonteOutra.startsWith(QLatin1Char('1'))))
            entrSaida = QStringLiteral("94");
        const double v = q.FieldByName(QStringLiteral("VALOR")).AsFloat();
        Movimento* m = nullptr;
        for (Movimento& x : caixa.movimentos)
            if (x.fonte == codigo && x.tipo == tipo && x.entrSaida == entrSaida && x.outraConta == outraConta
                && x.fonteOutra == fonteOutra)
                m = &x;
        if (!m)
            m = &caixa.novo_Movimento(codigo, tipo, entrSaida,
                                      entrSaida == QLatin1String("10") ? QStringLiteral("Outras movimentações")
                                                                        : QString(),
                                      outraConta, fonteOutra, 0, QString());
        m->valor += v;
        if (entrSaida != QLatin1String("01"))
            continue;
        const QString natureza = campo("NATUREZA");
        Receita* r = nullptr;
        for (Receita& x : caixa.receitas)
            if (x.codReduzido == m->codReduzido && x.natureza == natureza && x.fonte == codigo)
                r = &x;
        if (!r) {
            caixa.receitas.push_back({m->codReduzido, natureza, codigo, 0});
            r = &caixa.receitas.back();
        }
        r->valor += v;
    }
}

// The entity's cash per source of its details, of the postings dated by
// `limite` ("< :INISALDO" or "<= :FIM").
void somasPorFonte(TModuloGerador& dm, const TPeriodoCaixa& mes, const char* limite)
{
    TMotorGerador::TValores valores;
    for (const auto& v : mes.valores)
        if (QString::fromLatin1(limite).contains(QLatin1Char(':') + v.first) || v.first == QLatin1String("EMPRESA"))
            valores.push_back(v);
    dm.Abrir_Consulta(QStringLiteral("SELECT ") + dm.SQL_Fonte_Recurso(QStringLiteral("DD"), false)
                          + QStringLiteral(" AS FONTE, SUM(COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0)) AS VALOR "
                                           "FROM DESCON D "
                                           "JOIN DESCON_DETALHE DD ON DD.CONTA = D.CONTA AND DD.DB = D.DB "
                                           "JOIN ORDCAI O ON O.CONTA = DD.CONTA AND O.CONTAD = DD.CONTAD "
                                           "AND O.DB = DD.DB AND O.DTLAN ")
                          + QLatin1String(limite) + QStringLiteral(" WHERE ") + Sql_Contas_Caixa(dm)
                          + QStringLiteral(" GROUP BY 1 ORDER BY 1"),
                      dm.CdsAux1, valores);
}

} // namespace CaixaFontesNaOrdem_

std::vector<TTabelaRegistro> Escritores::Tabelas_AM_CAIXA_Fontes_Na_Ordem()
{
    return MovimentosCaixa::Tabelas_Fontes_Tres();
}

void Escritores::GeraAM_CAIXA_Fontes_Na_Ordem(TModuloGerador& dm)
{
    using namespace CaixaFontesNaOrdem_;
    dm.Contador = 0;
    if (!dm.Abrir_Arquivo())
        return;
    if (!Tem_Contas_Caixa(dm)) {
        dm.Gravar_Arquivo_Vazio();
        dm.Fechar_Arquivo();
        return;
    }
    const TPeriodoCaixa mes = Periodo_Caixa(dm);

    // Record 10: the cash of every cash account, none counting as nil.
    double inicial = 0, final_ = 0;
    Posicao_Caixa(dm, mes.valores, inicial, final_);

    // Records 11: the sources with postings before the month, then those
    // the month brings, each with the month's movements.
    TCaixa caixa;
    somasPorFonte(dm, mes, "< :INISALDO");
    for (; !dm.CdsAux1.Eof(); dm.CdsAux1.Next())
        caixa.fontes.push_back({dm.CdsAux1.FieldByName(QStringLiteral("FONTE")).AsString(),
                                dm.CdsAux1.FieldByName(QStringLiteral("VALOR")).AsFloat(), 0});
    abrirMovimentos(dm, mes);
    somasPorFonte(dm, mes, "<= :FIM");
    for (; !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
        const QString codigo = dm.CdsAux1.FieldByName(QStringLiteral("FONTE")).AsString();
        Fonte* f = caixa.fonte(codigo);
        if (!f) {
            caixa.fontes.push_back({codigo, 0, 0});
            f = &caixa.fontes.back();
        }
        f->final_ = dm.CdsAux1.FieldByName(QStringLiteral("VALOR")).AsFloat();
        acumularFonte(dm, caixa, codigo);
    }
    dm.CdsAux2.Close();

    ++dm.Contador;
    Registro10(dm, inicial, final_);
    Gravar_Fontes_Tres(dm, caixa);
    dm.Fechar_Arquivo();
}
