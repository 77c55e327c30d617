// Annex V of 2021: the health spending of function 10 paid from group 002 by
// subfunction and programme (quadro I), the way from the amount paid to the
// total applied (quadro II line 6, which annex IV reads), and the cash that
// covers the health payables (quadro III).
#include "annexes/2021/TdmAnexos2021.h"

#include "annexes/2021/TLeiautesAnexos2021.h"
#include "annexes/engine/APagarNoFim.h"
#include "platform/dataset/TField.h"

#include <optional>

namespace TdmAnexos2021_AnexoV_ {

const QString kAnexo = QStringLiteral("V");

Decimal centavos(TDataSet& ds, const char* nome)
{
    TField& f = ds.FieldByName(QLatin1String(nome));
    return f.IsNull() ? Decimal() : f.AsBCD().rescaled(2);
}

Decimal semNegativo(const Decimal& v)
{
    return v < Decimal() ? Decimal() : v;
}

const TLinhaFixa kQuadroII[] = {
    {1, 1, "1 - VALOR PAGO", ""},
    {2, 1, "2 - RESTOS A PAGAR INSCRITOS NO EXERCÍCIO", ""},
    {3, 2, "3 - SUBTOTAL (1 + 2)", "CALC_+1+2"},
    {4, 1, "4 - RESTOS A PAGAR INSCRITOS NO EXERCÍCIO SEM DISPONIBILIDADE FINANCEIRA", ""},
    {5, 1,
     "5 - RESTOS A PAGAR DE EXERCÍCIOS ANTERIORES SEM DISPONIBILIDADE DE CAIXA PAGOS NO EXERCÍCIO ATUAL (CONSULTA "
     "932.736)",
     ""},
    {6, 0, "6 - TOTAL APLICADO (3 - 4 + 5)", "CALC_+3-4+5"},
};

const TLinhaFixa kQuadroIII[] = {
    {1, 1, "7-DISPONIBILIDADE BRUTA DE CAIXA", "DISP_CAIXA"},
    {2, 2, "8-VALORES COMPROMETIDOS COM RESTOS A PAGAR DE EXERCÍCIOS ANTERIORES", "VALORES_COMPROMETIDOS"},
    {3, 1, "9-DISPONIBILIDADE DE CAIXA PARA FINS DE  INSCRIÇÃO EM RESTOS A PAGAR (7-8)", "CALC_+1-2"},
    {4, 2, "10-DISPONIBILIDADE COMPROMETIDA COM RESTOS A PAGAR NÃO COMPUTADOS NA APLICAÇÃO", ""},
    {5, 1, "11-DISPONIBILIDADE PARA COBERTURA DOS RESTOS A PAGAR DA SAÚDE (9 - 10)", "CALC_+3-4"},
};

// Expense of function 10, group 002, by subfunction and programme; with the
// option the liquidated amount stands for the paid one and no payables.
QString sqlDespesa(bool liquidada)
{
    const QString valores =
        liquidada ? QStringLiteral("CAST(COALESCE(SUM(DN.LIQMES),0) AS NUMERIC(18,4)) AS PAGO, "
                                   "CAST(0 AS NUMERIC(18,4)) AS RP_NPROC, CAST(0 AS NUMERIC(18,4)) AS RP_PROC ")
                  : QStringLiteral("CAST(COALESCE(SUM(DN.PAGOMES),0) AS NUMERIC(18,4)) AS PAGO, "
                                   "CAST(COALESCE(SUM(DN.EMPMES),0) - COALESCE(SUM(DN.LIQMES),0) AS NUMERIC(18,4)) "
                                   "AS RP_NPROC, "
                                   "CAST(COALESCE(SUM(DN.LIQMES),0) - COALESCE(SUM(DN.PAGOMES),0) AS NUMERIC(18,4)) "
                                   "AS RP_PROC ");
    return QStringLiteral("SELECT '10' AS FUNCAO, TS.SUBFUNCAO, TS.SUBFUNCAO || ' - ' || UPPER(TS.NOME) AS "
                          "NOME_SUBFUNCAO, TP.PROGRAMA, TP.PROGRAMA || ' - ' || UPPER(TP.NOME) AS NOME_PROGRAMA, "
                          "DD.VINGRUPO, ") +
           valores +
           QStringLiteral("FROM DESPESA_NIVEL(:INICIO, :FIM) DN "
                          "INNER JOIN DESDIS DD ON DD.FICHA = DN.FICHA "
                          "LEFT JOIN TABSUBFUNCAO TS ON TS.SUBFUNCAO = DD.SUBFUNCAO "
                          "LEFT JOIN TABPROGRAMA TP ON TP.PROGRAMA = DD.PROGRAMA "
                          "WHERE DD.FUNCAO = '10' AND DD.VINGRUPO = 002 "
                          "GROUP BY 1, 2, 3, 4, 5, 6");
}

// The cash of group 002 up to the end of the period.
const char* const kCaixa = "SELECT %1 CAST(SUM(O.CREDI-O.DEBIT) AS NUMERIC(18,4)) AS VALOR FROM ORDCAI O "
                           "INNER JOIN DESCON_DETALHE DD ON DD.CONTAD = O.CONTAD AND DD.CONTA = O.CONTA "
                           "INNER JOIN DESCON D ON D.CONTA = DD.CONTA "
                           "WHERE O.DTLAN <= :FIM AND (DD.VINGRUPO = '002') %2";

// What earlier years' health commitments of group 002 still owed at the end
// of the period.
const QString kComprometido = QStringLiteral("SELECT %1 CAST(SUM(CA.APAGAR) %3 AS NUMERIC(18,4)) AS VALOR ") +
                              APagarNoFim::Anteriores(QLatin1String("DP.CFPRO_ANT LIKE '10%'")) +
                              QStringLiteral("AND (DP.VINGRUPO = '002') %2");

QString sqlDisponibilidade()
{
    return QStringLiteral("WITH TAB AS (") + QString::fromLatin1(kCaixa).arg(QString(), QString()) +
           QStringLiteral(" UNION ALL ") +
           QString(kComprometido).arg(QString(), QString(), QStringLiteral("* -1")) +
           QStringLiteral(") SELECT CASE WHEN SUM(VALOR) > 0 THEN SUM(VALOR) ELSE CAST(0 AS NUMERIC(18,4)) END "
                          "AS DISP_CAIXA FROM TAB");
}

QString sqlQuadroIII()
{
    return QString::fromLatin1(kCaixa).arg(QStringLiteral("CAST('DISP_CAIXA' AS VARCHAR(30)) AS CHAVE,"),
                                           QStringLiteral("GROUP BY 1")) +
           QStringLiteral(" UNION ALL ") +
           QString(kComprometido)
               .arg(QStringLiteral("CAST('VALORES_COMPROMETIDOS' AS VARCHAR(30)) AS CHAVE,"),
                    QStringLiteral("GROUP BY 1"), QString());
}

} // namespace TdmAnexos2021_AnexoV_

void TdmAnexos2021::montaLinhasAnexoV()
{
    using namespace TdmAnexos2021_AnexoV_;
    TQuadrosAnexo& q = quadros();
    const Decimal zero;
    const QString z = QStringLiteral("0");
    const QString dez = QStringLiteral("10");
    q.gravaLinha(kAnexo, QStringLiteral("I"),
                 {1, dez, z, 1, z, QString::fromUtf8("1 - SAÚDE 10 - IMPOSTOS E TRANSFERÊNCIAS DE IMPOSTOS"), zero,
                  zero, zero, zero, QString()});
    q.gravaLinha(kAnexo, QStringLiteral("I"),
                 {2, dez, z, 1, z, QStringLiteral("Total"), zero, zero, zero, zero, QString()});
    q.gravaLinhasFixas(kAnexo, QStringLiteral("II"), kQuadroII);
    q.gravaLinhasFixas(kAnexo, QStringLiteral("III"), kQuadroIII);
}

void TdmAnexos2021::calculaAnexoV()
{
    using namespace TdmAnexos2021_AnexoV_;
    TQuadrosAnexo& q = quadros();

    // Quadro I: each row adds to the heading, its subfunction, its programme
    // and the total.
    abre(cdsAUX, sqlDespesa(opcaoDespLiq));
    Decimal saudePagoTotal;
    Decimal saudeRPTotal;
    const QString dez = QStringLiteral("10");
    const QString zero = QStringLiteral("0");
    for (cdsAUX.First(); !cdsAUX.Eof(); cdsAUX.Next()) {
        const Decimal p = centavos(cdsAUX, "PAGO");
        const Decimal n = centavos(cdsAUX, "RP_NPROC");
        const Decimal r = centavos(cdsAUX, "RP_PROC");
        const Decimal t = p + n + r;
        const QString funcao = cdsAUX.FieldByName(QStringLiteral("FUNCAO")).AsString();
        const QString subfuncao = cdsAUX.FieldByName(QStringLiteral("SUBFUNCAO")).AsString();
        const QString programa = cdsAUX.FieldByName(QStringLiteral("PROGRAMA")).AsString();
        const QString nomeSub = cdsAUX.FieldByName(QStringLiteral("NOME_SUBFUNCAO")).AsString();
        const QString nomeProg = cdsAUX.FieldByName(QStringLiteral("NOME_PROGRAMA")).AsString();
        q.gravaLinha(kAnexo, QStringLiteral("I"), {1, dez, zero, 1, zero, QString(), p, n, r, t, QString()});
        q.gravaLinha(kAnexo, QStringLiteral("I"),
                     {1, funcao, subfuncao, 2, zero, QStringLiteral("  ") + nomeSub, p, n, r, t, QString()});
        q.gravaLinha(kAnexo, QStringLiteral("I"),
                     {1, funcao, subfuncao, 3, programa, QStringLiteral("    ") + nomeProg, p, n, r, t, QString()});
        q.gravaLinha(kAnexo, QStringLiteral("I"), {2, dez, zero, 1, zero, QString(), p, n, r, t, QString()});
        saudePagoTotal += p;
        saudeRPTotal += n + r;
    }
    cdsAUX.Close();

    const Decimal dispCaixa = valorUnico(sqlDisponibilidade());
    // From 2022 an amount typed in the window replaces the computed one.
    Decimal pagoSemDisponibilidade = rpPagoSemDisponibilidade(QStringLiteral("S")).rescaled(2);
    if (exercicio() >= 2022 && !ANV_Q2rppago.isZero())
        pagoSemDisponibilidade = ANV_Q2rppago;

    TClientDataSet& q2 = *q.tabela(kAnexo, QStringLiteral("II"));
    for (q2.First(); !q2.Eof(); q2.Next()) {
        std::optional<Decimal> v;
        switch (q2.FieldByName(QStringLiteral("LINHA")).AsInteger()) {
        case 1: v = saudePagoTotal; break;
        case 2: v = saudeRPTotal; break;
        case 4: v = semNegativo(saudeRPTotal - dispCaixa); break;
        case 5: v = pagoSemDisponibilidade; break;
        default: break;
        }
        if (!v)
            continue;
        q2.Edit();
        q2.FieldByName(QStringLiteral("VALOR")).setAsCurrency(*v);
        q2.Post();
    }
    TQuadrosAnexo::calculaFormulas(q2, planoFormulas(kAnexo, QStringLiteral("II")).value_or(TPlanoFormulas{}));

    // Quadro III: the key lines as read (a negative cash balance shows),
    // then 9 and 11, which go no lower than 0.
    TClientDataSet& q3 = *q.tabela(kAnexo, QStringLiteral("III"));
    abre(cdsAUX, sqlQuadroIII());
    TQuadrosAnexo::preenche(q3, cdsAUX,
                            planoPreenchimento(kAnexo, QStringLiteral("III")).value_or(TPreenchimento{}));
    cdsAUX.Close();
    TQuadrosAnexo::calculaFormulas(q3, planoFormulas(kAnexo, QStringLiteral("III")).value_or(TPlanoFormulas{}));
}
