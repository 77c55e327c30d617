// Annex V of 2024: the health spending of functions 10 and 28 paid from
// source groups 500 and 502 (detail 1002) by function, subfunction and
// programme (quadro I), and the way from the amount paid to the total applied
// (quadro II line 12, which annex IV reads). Quadro III takes no lines.
#include "annexes/2024/TDmAnexos2024.h"

#include "annexes/2024/DespesaPorPrograma2024.h"
#include "annexes/2024/TLeiautesAnexos2024.h"
#include "platform/dataset/TField.h"

namespace TDmAnexos2024_AnexoV_ {

const QString kAnexo = QStringLiteral("V");

// Each amount is brought to two decimals before it is added, so that the printed rows add up
// exactly to the printed totals.
Decimal centavos(const Decimal& v)
{
    return v.rescaled(2);
}

// A null amount counts as zero, so that one empty column does not spoil a sum.
Decimal coluna(TDataSet& ds, const char* nome)
{
    TField& f = ds.FieldByName(QLatin1String(nome));
    return f.IsNull() ? Decimal() : f.AsBCD();
}

struct TLinhaQuadroI {
    int ordem;
    const char* descricao;
};

const TLinhaQuadroI kQuadroI[] = {
    {1, "1 - FUNÇÕES 10 E 28 - Impostos e Transferências de Impostos"},
    {2, "2 - FUNÇÕES 10 E 28 - Compensação Financeira das Perdas com Arrecadação de ICMS - LC N° 194/2022  "},
    {3, "3 - TOTAL DESPESAS (1 + 2 )"},
};

const TLinhaFixa kQuadroII[] = {
    {1, 1, "4 - VALOR PAGO", ""},
    {2, 2, "5 - RESTOS A PAGAR INSCRITOS NO EXERCÍCIO", "CALC_+3+4"},
    {3, 1, " 5.1 - IMPOSTO E TRANSFERÊNCIA DE IMPOSTOS", ""},
    {4, 1, " 5.2 - COMPENSAÇÃO FINANCEIRA DAS PERDAS COM ARRECADAÇÃO DE ICMS – LC Nº 194/2022", ""},
    {5, 2, "6 - SUBTOTAL (4 + 5)", "CALC_+1+2"},
    {6, 2, "7 - RESTOS A PAGAR INSCRITOS NO EXERCÍCIO SEM DISPONIBILIDADE FINANCEIRA", "CALC_+7+8"},
    {7, 1, " 7.1 - IMPOSTO E TRANSFERÊNCIA DE IMPOSTOS", ""},
    {8, 1, " 7.2 - COMPENSAÇÃO FINANCEIRA DAS PERDAS COM ARRECADAÇÃO DE ICMS – LC Nº 194/2022", ""},
    {9, 2,
     "8 - RESTOS A PAGAR DE EXERCÍCIOS ANTERIORES SEM DISPONIBILIDADE DE CAIXA PAGOS NO EXERCÍCIO ATUAL (CONSULTA "
     "932.736)",
     "CALC_+10+11"},
    {10, 1, " 8.1 - IMPOSTO E TRANSFERÊNCIA DE IMPOSTOS", ""},
    {11, 1, " 8.2 - COMPENSAÇÃO FINANCEIRA DAS PERDAS COM ARRECADAÇÃO DE ICMS – LC Nº 194/2022", ""},
    {12, 0, "9 - TOTAL APLICADO (6 - 7 + 8)", "CALC_+5-6+9"},
};

// Function 10 leaves out the debt service subfunctions; function 28 keeps
// them.
const std::vector<TSecaoDespesa2024> kSecoes = {
    {QStringLiteral("500"), QStringLiteral("1"),
     {QStringLiteral("DD.FUNCAO = '10' and dd.fongrupo = '500' AND DD.FONRO = 1002 and dd.subfuncao not in "
                     "('843','844')"),
      QStringLiteral("DD.FUNCAO = '28' and dd.fongrupo = '500' AND DD.FONRO = 1002")}},
    {QStringLiteral("502"), QStringLiteral("2"),
     {QStringLiteral("DD.FUNCAO = '10' and dd.fongrupo = '502' AND DD.FONRO = 1002 and dd.subfuncao not in "
                     "('843','844')"),
      QStringLiteral("DD.FUNCAO = '28' and dd.fongrupo = '502' AND DD.FONRO = 1002")}},
};

// Health payables of functions 10 and 28 at a date, by source group.
const char* const kCondicaoRestos =
    "FROM CALCULA_APAGAR(%1) ca "
    "INNER JOIN desdis dd ON dd.db= ca.db AND dd.ficha = ca.ficha "
    "WHERE dd.funcao IN ('10','28') AND dd.FONGRUPO  in  ('500','502')  and dd.fonro = 1002 ";

QString sqlInscritos()
{
    // Only the date parameter differs from the other use of kCondicaoRestos. A source group
    // without payables returns no row, and porGrupo then leaves it at zero.
    return QStringLiteral("SELECT dd.fongrupo, CAST(sum(ca.apagar) AS NUMERIC(18,4)) AS inscrito ") +
           QString::fromLatin1(kCondicaoRestos).arg(QStringLiteral(":FIM")) + QStringLiteral("GROUP BY 1");
}

// What the payables exceed the cash by, both taken on the first day of the
// period.
QString sqlSemCobertura()
{
    // Cash enters positive and payables negative, one row each per source group, and the outer SUM
    // nets them. Cash of 100 against payables of 130 gives -30, returned as 30; cash of 150 gives
    // 20, returned as 0. UNION ALL matters: a plain UNION would merge two equal rows, such as an
    // overdrawn -130 and payables of 130, and lose one of them.
    return QStringLiteral("WITH RECURSIVE TAB AS (SELECT dd.fongrupo, CAST(SUM(O.CREDI-O.DEBIT) AS NUMERIC(18,4)) "
                          "AS VALOR FROM ORDCAI O "
                          "INNER JOIN DESCON_DETALHE DD ON DD.CONTAD = O.CONTAD  AND DD.CONTA = O.CONTA and "
                          "dd.db = o.db "
                          "INNER JOIN DESCON D ON D.CONTA = DD.CONTA and d.db = dd.db "
                          "WHERE O.DTLAN<= :INICIO  and dd.fongrupo in ('500','502') and dd.fonro = 1002  "
                          "group by 1 "
                          "UNION all "
                          "SELECT dd.fongrupo, CAST(sum(ca.apagar) *-1 AS NUMERIC(18,4)) ") +
           QString::fromLatin1(kCondicaoRestos).arg(QStringLiteral(":INICIO")) +
           QStringLiteral("GROUP BY 1 ) "
                          "SELECT fongrupo, "
                          "  CASE "
                          "    WHEN SUM(VALOR) > 0 THEN CAST(0 AS NUMERIC(18,4)) "
                          "    ELSE SUM(VALOR) *-1 "
                          "  END AS DISP_CAIXA "
                          "FROM TAB group by 1 ");
}

struct TPorGrupo {
    Decimal g500;
    Decimal g502;
};

// Assigns rather than adds, so it relies on one row per source group, which the GROUP BY of both
// statements provides. A group without a row stays zero.
TPorGrupo porGrupo(TDataSet& ds, const char* coluna)
{
    TPorGrupo r;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        // Trimmed because a fixed-width column would come padded and match neither group.
        const QString grupo = ds.FieldByName(QStringLiteral("FONGRUPO")).AsString().trimmed();
        // The parameter hides the function of the same name, hence the qualified call.
        if (grupo == QLatin1String("500"))
            r.g500 = TDmAnexos2024_AnexoV_::coluna(ds, coluna);
        else if (grupo == QLatin1String("502"))
            r.g502 = TDmAnexos2024_AnexoV_::coluna(ds, coluna);
    }
    return r;
}

Decimal semNegativo(const Decimal& v)
{
    return v < Decimal() ? Decimal() : v;
}

} // namespace TDmAnexos2024_AnexoV_

void TDmAnexos2024::montaLinhasAnexoV()
{
    using namespace TDmAnexos2024_AnexoV_;
    TQuadrosAnexo& q = quadros();
    const Decimal zero;
    const QString z = QStringLiteral("0");
    // The leading values (order, function 10, zero, level 1, zero) are the ones calculaAnexoV
    // writes for the headings and the total, so its amounts land on these rows. Assembling them
    // here also prints a heading for a group without spending.
    for (const TLinhaQuadroI& l : kQuadroI)
        q.gravaLinha(kAnexo, QStringLiteral("I"),
                     {l.ordem, QStringLiteral("10"), z, 1, z, QString::fromUtf8(l.descricao), zero, zero, zero, zero,
                      QString(), l.ordem});
    q.gravaLinhasFixas(kAnexo, QStringLiteral("II"), kQuadroII);
}

void TDmAnexos2024::calculaAnexoV()
{
    using namespace TDmAnexos2024_AnexoV_;
    TQuadrosAnexo& q = quadros();

    // Quadro I: every row adds to its group's heading (function 28 too),
    // its subfunction and programme lines and the total line.
    abre(cdsAUX, sqlDespesaPorPrograma2024(kSecoes, opcaoDespLiq, QStringLiteral("LEFT")));
    Decimal pagoTotal;
    const QString dez = QStringLiteral("10");
    const QString zero = QStringLiteral("0");
    for (cdsAUX.First(); !cdsAUX.Eof(); cdsAUX.Next()) {
        const int ordem = cdsAUX.FieldByName(QStringLiteral("ORDEM")).AsInteger();
        const Decimal p = centavos(coluna(cdsAUX, "PAGO"));
        const Decimal n = centavos(coluna(cdsAUX, "RP_NPROC"));
        const Decimal r = centavos(coluna(cdsAUX, "RP_PROC"));
        const Decimal t = p + n + r;
        const QString funcao = cdsAUX.FieldByName(QStringLiteral("FUNCAO")).AsString();
        const QString subfuncao = cdsAUX.FieldByName(QStringLiteral("SUBFUNCAO")).AsString();
        const QString programa = cdsAUX.FieldByName(QStringLiteral("PROGRAMA")).AsString();
        const QString nomeSub = cdsAUX.FieldByName(QStringLiteral("NOME_SUBFUNCAO")).AsString();
        const QString nomeProg = cdsAUX.FieldByName(QStringLiteral("NOME_PROGRAMA")).AsString();
        q.gravaLinha(kAnexo, QStringLiteral("I"), {ordem, dez, zero, 1, zero, QString(), p, n, r, t, QString()});
        q.gravaLinha(kAnexo, QStringLiteral("I"),
                     {ordem, funcao, subfuncao, 2, zero, QStringLiteral("  ") + nomeSub, p, n, r, t, QString()});
        q.gravaLinha(kAnexo, QStringLiteral("I"),
                     {ordem, funcao, subfuncao, 3, programa, QStringLiteral("    ") + nomeProg, p, n, r, t, QString()});
        q.gravaLinha(kAnexo, QStringLiteral("I"), {3, dez, zero, 1, zero, QString(), p, n, r, t, QString()});
        pagoTotal += p;
    }
    cdsAUX.Close();

    abre(cdsAUX, sqlInscritos());
    const TPorGrupo inscritos = porGrupo(cdsAUX, "INSCRITO");
    cdsAUX.Close();

    abre(cdsAUX, sqlSemCobertura());
    const TPorGrupo semCobertura = porGrupo(cdsAUX, "DISP_CAIXA");
    cdsAUX.Close();

    // Line 10 may be typed; a typed or computed amount keeps its sign.
    Decimal pagoSemDisp500 = rpPagoSemDisponibilidade(QStringLiteral("I"), QString());
    // Zero means nothing was typed, and the computed amount stands.
    if (!ANV_Q2rppago.isZero())
        pagoSemDisp500 = ANV_Q2rppago;
    // Group 502 has no typed override, and a negative result is cut to zero here.
    const Decimal pagoSemDisp502 = semNegativo(rpPagoSemDisponibilidade(QStringLiteral("C"), QString()));

    TClientDataSet& q2 = *q.tabela(kAnexo, QStringLiteral("II"));
    for (q2.First(); !q2.Eof(); q2.Next()) {
        std::optional<Decimal> v;
        switch (q2.FieldByName(QStringLiteral("LINHA")).AsInteger()) {
        case 1: v = pagoTotal; break;
        case 2: v = inscritos.g500 + inscritos.g502; break;
        case 3: v = inscritos.g500; break;
        case 4: v = inscritos.g502; break;
        case 7: v = semNegativo(semCobertura.g500); break;
        case 8: v = semNegativo(semCobertura.g502); break;
        case 10: v = pagoSemDisp500; break;
        case 11: v = pagoSemDisp502; break;
        default: break;
        }
        if (!v)
            continue;
        q2.Edit();
        q2.FieldByName(QStringLiteral("VALOR")).setAsCurrency(*v);
        q2.Post();
    }
    TQuadrosAnexo::calculaFormulas(q2, TPlanosAnexos2024::formulas(kAnexo, QStringLiteral("II")).value_or(TPlanoFormulas{}));
}
