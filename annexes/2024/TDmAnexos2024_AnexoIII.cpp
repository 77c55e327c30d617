// Annex III of 2024: the education spending of functions 12 and 28 by source
// group, subfunction and programme, the items that lead to the total applied
// (quadro II line 22, which annex II reads) and the salary floors typed by the
// user.
#include "annexes/2024/TDmAnexos2024.h"

#include "annexes/2024/DespesaPorPrograma2024.h"
#include "annexes/2024/TLeiautesAnexos2024.h"
#include "annexes/engine/PisosSalariais.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TField.h"
#include "platform/text/Regional.h"

#include <array>

namespace TDmAnexos2024_AnexoIII_ {

const QString kAnexo = QStringLiteral("III");

// The queries deliver four decimals. Amounts are cut to two before they are added up, so that
// totals agree with the figures shown.
Decimal centavos(const Decimal& v)
{
    return v.rescaled(2);
}

// Reads an amount from the current row and takes null as zero, so the additions that follow need
// no test of their own.
Decimal coluna(TDataSet& ds, const char* nome)
{
    TField& f = ds.FieldByName(QLatin1String(nome));
    return f.IsNull() ? Decimal() : centavos(f.AsBCD());
}

struct TLinhaQuadroI {
    int ordem;
    const char* funcao;
    const char* subfuncao;
    int grupo;
    const char* programa;
    const char* descricao;
};

// Only the three source headings and the total are fixed; subfunctions and programmes depend on
// the data and are added by despesaQuadroIAnexoIII. That method repeats these keys exactly, since
// a different key would not reach the heading.
const TLinhaQuadroI kQuadroI[] = {
    {2, "12", "0", 1, "0", "1 - FUNÇÕES 12 e 28 - IMPOSTOS E TRANSFERÊNCIAS DE IMPOSTOS (X.500 - CO 1001)"},
    {3, "12", "0", 1, "0", "2 - FUNÇÕES 12 e 28 - AUXÍLIO FINANCEIRO - OUTORGA CRÉDITO TRIBUTÁRIO ICMS - ART. 5º, INCISO V, EC Nº 123/2022 (X.718 - CO 1001)"},
    {4, "12", "0", 1, "0", "3 - FUNÇÕES 12 e 28 - RECURSOS NÃO VINCULADOS DA COMPENSAÇÃO DE IMPOSTOS - LC Nº 194/2022 (X.502)"},
    {5, "12", "0", 1, "0", "4 - TOTAL DESPESAS (1 + 2 + 3)"},
};

// The printed item numbers differ from the row numbers: item 5 is row 1, and item 13 is row 22.
// Row 22 adds only main items, so the parts under 3, 7, 12 and 17 are not counted twice. With rows
// 1, 2 and 3 at 700, 200 and 50, row 11 at 10, row 12 at 5, row 17 at 15 and the others at 0, it
// gives 920.
const TLinhaFixa kQuadroII[] = {
    {1, 1, "5 - VALOR PAGO", ""},
    {2, 1, "6 - TOTAL DAS RECEITAS TRANSFERIDAS AO FUNDEB  ", ""},
    {3, 1, "7 - RESTOS A PAGAR INSCRITOS NO EXERCÍCIO", "CALC_+4+5+6"},
    {4, 2, "  7.1 - IMPOSTOS E TRANSFERENCIAS DE IMPOSTOS", ""},
    {5, 2, "  7.2 - RECUSOS DO AUXÍLIO FINANCEIRO - OUTORGA CRÉDITO TRIBUTÁRIO ICMS - ART. 5º, INCISO V, EC Nº 123/2022  ", ""},
    {6, 2, "  7.3 - RECURSOS NÃO VINCULADOS DA COMPENSAÇÃO DE IMPOSTOS", ""},
    {7, 1, "8 - RESTOS A PAGAR DE EXERCÍCIOS ANTERIORES SEM DISPONIBILIDADE FINANCEIRA PAGOS NO EXERCÍCIO ATUAL (CONSULTA 932.736)", "CALC_+8+9+10"},
    {8, 2, "  8.1 - IMPOSTOS E TRANSFERENCIAS DE IMPOSTOS", ""},
    {9, 2, "  8.2 - RECUSOS DO AUXÍLIO FINANCEIRO - OUTORGA CRÉDITO TRIBUTÁRIO ICMS - ART. 5º, INCISO V, EC Nº 123/2022", ""},
    {10, 2, "  8.3 - RECURSOS NÃO VINCULADOS DA COMPENSAÇÃO DE IMPOSTOS", ""},
    {11, 1, "9 - SUPERÁVIT PERMITIDO NO EXERCÍCIO IMEDIATAMENTE ANTERIOR NÃO APLICADO NO EXERCÍCIO ATUAL", ""},
    {12, 1, "10 - RESTOS A PAGAR INSCRITOS NO EXERCÍCIO SEM DISPONIBILIDADE FINANCEIRA", "CALC_+13+14+15"},
    {13, 2, "  10.1 - IMPOSTOS E TRANSFERENCIAS DE IMPOSTOS", ""},
    {14, 2, "  10.2 - RECUSOS DO AUXÍLIO FINANCEIRO - OUTORGA CRÉDITO TRIBUTÁRIO ICMS - ART. 5º, INCISO V, EC Nº 123/2022", ""},
    {15, 2, "  10.3 - RECURSOS NÃO VINCULADOS DA COMPENSAÇÃO DE IMPOSTOS", ""},
    {16, 1, "11 - RECEITAS DO FUNDEB NÃO UTILIZADAS NO EXERCÍCIO, EM VALOR SUPERIOR A 10 %", ""},
    {17, 1, "12 - CANCELAMENTO, NO EXERCÍCIO, DE RESTOS A PAGAR INSCRITOS COM DISPONIBILIDADE FINANCEIRA", "CALC_+18+19+20+21"},
    {18, 2, "  12.1 - IMPOSTOS E TRANSFERENCIAS DE IMPOSTOS", ""},
    {19, 2, "  12.2 - RECUSOS DO AUXÍLIO FINANCEIRO - OUTORGA CRÉDITO TRIBUTÁRIO ICMS - ART. 5º, INCISO V, EC Nº 123/2022", ""},
    {20, 2, "  12.3 - RECURSOS NÃO VINCULADOS DA COMPENSAÇÃO DE IMPOSTOS", ""},
    {21, 2, "  12.4 - RECURSOS DO FUNDEB", ""},
    {22, 0, "13 - TOTAL APLICADO ((5 + 6 + 7 + 8) - ( 9 + 10 + 11 + 12))", "CALC_+1+2+3+7-11-12-16-17"},
};

// The three source groups of quadro I, in ORDEM order; 502 takes any detail.
const std::vector<TSecaoDespesa2024> kSecoesQuadroI = {
    {QStringLiteral("500"), QStringLiteral("'1'"),
     {QStringLiteral("DD.FUNCAO in ('12') AND DD.SUBFUNCAO NOT IN ('843','844') and dd.fongrupo = '500' and "
                     "dd.fonro = 1001"),
      QStringLiteral("DD.FUNCAO in ('28') and dd.fongrupo = '500' and dd.fonro = 1001")}},
    {QStringLiteral("718"), QStringLiteral("'2'"),
     {QStringLiteral("DD.FUNCAO in ('12') AND DD.SUBFUNCAO NOT IN ('843','844') and dd.fongrupo = '718' and "
                     "dd.fonro = 1001"),
      QStringLiteral("DD.FUNCAO in ('28') and dd.fongrupo = '718' and dd.fonro = 1001")}},
    {QStringLiteral("502"), QStringLiteral("'3'"),
     {QStringLiteral("DD.FUNCAO in ('12') AND DD.SUBFUNCAO NOT IN ('843','844') and dd.fongrupo = '502'"),
      QStringLiteral("DD.FUNCAO in ('28') and dd.fongrupo = '502'")}},
};

// The whole exercise, whatever the period: only SALDO is used.
const char* const kSqlSaldosAno =
    "SELECT  dd.fongrupo, "
    "CAST(COALESCE(SUM(DN.PAGOMES), 0) AS NUMERIC(18,4)) AS PAGO, "
    "CAST(COALESCE(SUM(DN.EMPMES), 0) - COALESCE(SUM(DN.LIQMES), 0) AS NUMERIC(18,4)) AS RP_NPROC, "
    "CAST(COALESCE(SUM(DN.LIQMES), 0) - COALESCE(SUM(DN.PAGOMES), 0) AS NUMERIC(18,4)) AS RP_PROC, "
    "CAST(COALESCE(SUM(DN.EMPMES), 0) - COALESCE(SUM(DN.LIQMES), 0) + COALESCE(SUM(DN.LIQMES), 0) - "
    "COALESCE(SUM(DN.PAGOMES), 0) AS NUMERIC(18,4)) AS SALDO "
    "FROM DESPESA_NIVEL(:ANO_INICIO, :ANO_FIM) dn "
    "INNER JOIN desdis dd ON dd.pk_desdis = dn.fk_desdis "
    "WHERE dd.funcao in ('12','28') and dd.fonro = 1001 "
    "GROUP BY 1";

// The factor -1 turns the negative sum of these deduction codes into a positive amount, as row 22
// adds row 2. Both ends of the period are included.
const char* const kSqlTransferidoFundeb =
    "SELECT sum(r.varec)*-1 AS valor FROM receit r INNER JOIN recdis rd ON rd.PK_RECDIS =r.FK_FICHA "
    "WHERE rd.\"CODRE\" LIKE '95%' AND r.dtlan >= :INICIO AND r.dtlan <= :FIM ";

// This amount and the next two come from stored monthly figures of the RREO, so they depend on
// that table holding the month in question.
const char* const kSqlFundebNaoUtilizado = "SELECT fundeb FROM ANEXO_RREO_08_MENSAL where codigo = 54 and mes = :MES";
const char* const kSqlSuperavit =
    "SELECT demp_acumulada as valor FROM ANEXO_RREO_08_MENSAL where codigo = 55 and mes = :MES";
const char* const kSqlCanceladoFundeb =
    "SELECT sum(cancelado_exer) as valor FROM ANEXO_RREO_08_MENSAL where codigo in (72,73) and mes = :MES";

// Writes to the row the cursor stands on; the caller must have placed it there.
void gravaValor(TClientDataSet& t, const Decimal& v)
{
    t.Edit();
    t.FieldByName(QStringLiteral("VALOR")).setAsCurrency(v);
    t.Post();
}

} // namespace TDmAnexos2024_AnexoIII_

void TDmAnexos2024::validaAnexoIII() const
{
    validaLeisPiso(*this);
}

void TDmAnexos2024::montaLinhasAnexoIII()
{
    // The same guard stands in calculaAnexoIII, which would otherwise look for rows that were not
    // written. The two limits must stay equal.
    if (exercicio() < 2024)
        return;
    gravaLinhasAnexoIII({});
}

// A variant can replace rows of quadro II by number. The whole row is replaced, formula included;
// a number that is not in the table has no effect, and with repeated numbers the last one stands.
void TDmAnexos2024::gravaLinhasAnexoIII(std::span<const TLinhaFixa> trocasQuadroII)
{
    using namespace TDmAnexos2024_AnexoIII_;
    TQuadrosAnexo& q = quadros();
    const Decimal zero;
    for (const TLinhaQuadroI& l : kQuadroI)
        q.gravaLinha(kAnexo, QStringLiteral("I"),
                     {l.ordem, QString::fromLatin1(l.funcao), QString::fromLatin1(l.subfuncao), l.grupo,
                      QString::fromLatin1(l.programa), QString::fromUtf8(l.descricao), zero, zero, zero, zero, QString()});
    // A copy is edited, so the constant table remains the same for the next call.
    std::vector<TLinhaFixa> quadroII(std::begin(kQuadroII), std::end(kQuadroII));
    for (TLinhaFixa& l : quadroII)
        for (const TLinhaFixa& t : trocasQuadroII)
            if (t.linha == l.linha)
                l = t;
    q.gravaLinhasFixas(kAnexo, QStringLiteral("II"), quadroII);
    q.gravaLinhasFixas(kAnexo, QStringLiteral("V"), linhasQuadroPisos());
}

Decimal TDmAnexos2024::despesaQuadroIAnexoIII()
{
    using namespace TDmAnexos2024_AnexoIII_;
    TQuadrosAnexo& q = quadros();
    // Every row adds to its group heading, subfunction, programme and the
    // total line; function 28 is filed under 12.
    abre(cdsAUX, sqlDespesaPorPrograma2024(kSecoesQuadroI, opcaoDespLiq, QStringLiteral("INNER")));
    Decimal pagoTotal;
    for (cdsAUX.First(); !cdsAUX.Eof(); cdsAUX.Next()) {
        // Sections are numbered from 1 in the query and rows from 2 in the table, so sections 1, 2
        // and 3 go to rows 2, 3 and 4.
        const int o = cdsAUX.FieldByName(QStringLiteral("ORDEM")).AsString().trimmed().toInt() + 1;
        const Decimal p = coluna(cdsAUX, "PAGO");
        const Decimal n = coluna(cdsAUX, "RP_NPROC");
        const Decimal r = coluna(cdsAUX, "RP_PROC");
        // Added from the rounded parts, so the total column equals the three beside it: 100.10 +
        // 20.05 + 5.00 = 125.15.
        const Decimal t = p + n + r;
        const QString subfuncao = cdsAUX.FieldByName(QStringLiteral("SUBFUNCAO")).AsString();
        const QString programa = cdsAUX.FieldByName(QStringLiteral("PROGRAMA")).AsString();
        const QString nomeSub = cdsAUX.FieldByName(QStringLiteral("NOME_SUBFUNCAO")).AsString();
        const QString nomeProg = cdsAUX.FieldByName(QStringLiteral("NOME_PROGRAMA")).AsString();
        const QString doze = QStringLiteral("12");
        const QString zero = QStringLiteral("0");
        // The description is empty because the heading already has its text from kQuadroI.
        q.gravaLinha(kAnexo, QStringLiteral("I"), {o, doze, zero, 1, zero, QString(), p, n, r, t, QString()});
        q.gravaLinha(kAnexo, QStringLiteral("I"),
                     {o, doze, subfuncao, 2, zero, QStringLiteral("  ") + nomeSub, p, n, r, t, QString()});
        q.gravaLinha(kAnexo, QStringLiteral("I"),
                     {o, doze, subfuncao, 3, programa, QStringLiteral("    ") + nomeProg, p, n, r, t, QString()});
        // Each query row reaches the total once. An amount of 50 in section 3 adds 50 to row 4, to
        // its subfunction, to its programme and to row 5.
        q.gravaLinha(kAnexo, QStringLiteral("I"), {5, doze, zero, 1, zero, QString(), p, n, r, t, QString()});
        pagoTotal += p;
    }
    cdsAUX.Close();
    return pagoTotal;
}

// The balance is what was committed and not paid. With 100 committed, 60 liquidated and 45 paid,
// it is 40 + 15 = 55.
TDmAnexos2024::TSaldosAnexoIII TDmAnexos2024::saldosAnexoIII()
{
    using namespace TDmAnexos2024_AnexoIII_;
    const int ano = exercicio();
    // Over the whole exercise, whatever the period.
    TSaldosAnexoIII s;
    abre(cdsAUX, QLatin1String(kSqlSaldosAno),
         {{QStringLiteral("ANO_INICIO"), Variant(QDate(ano, 1, 1))},
          {QStringLiteral("ANO_FIM"), Variant(QDate(ano, 12, 31))}});
    for (cdsAUX.First(); !cdsAUX.Eof(); cdsAUX.Next()) {
        const QString grupo = cdsAUX.FieldByName(QStringLiteral("FONGRUPO")).AsString().trimmed();
        const Decimal saldo = coluna(cdsAUX, "SALDO");
        // The query returns one row per source group, so assigning is enough; other groups are
        // ignored.
        if (grupo == QLatin1String("500"))
            s.s500 = saldo;
        else if (grupo == QLatin1String("502"))
            s.s502 = saldo;
        else if (grupo == QLatin1String("718"))
            s.s718 = saldo;
    }
    cdsAUX.Close();
    // An unpaid balance is carried as payables only when the exercise closes, so for an earlier
    // period all three amounts go back to zero.
    if (!fimDeExercicio())
        s = {};
    return s;
}

Decimal TDmAnexos2024::transferidoFundebAnexoIII()
{
    using namespace TDmAnexos2024_AnexoIII_;
    return valorUnico(QLatin1String(kSqlTransferidoFundeb));
}

namespace TDmAnexos2024_AnexoIII_ {

// The RREO month is kept as two digits.
std::vector<std::pair<QString, Variant>> mesRreo(const QDate& fim)
{
    // Month 3 becomes the text 03; a plain 3 would not match the stored value.
    return {{QStringLiteral("MES"), Variant(QStringLiteral("%1").arg(fim.month(), 2, 10, QLatin1Char('0')))}};
}

} // namespace TDmAnexos2024_AnexoIII_

Decimal TDmAnexos2024::fundebNaoUtilizadoAnexoIII()
{
    using namespace TDmAnexos2024_AnexoIII_;
    // The month is that of the end of the period, whatever its start.
    return valorUnico(QLatin1String(kSqlFundebNaoUtilizado), mesRreo(dataFim));
}

Decimal TDmAnexos2024::fundebCanceladoAnexoIII()
{
    using namespace TDmAnexos2024_AnexoIII_;
    return valorUnico(QLatin1String(kSqlCanceladoFundeb), mesRreo(dataFim));
}

// The index in `valor` is the row number, so slots 0 and 22 are not read.
void TDmAnexos2024::gravaQuadroIIAnexoIII(const std::array<Decimal, 23>& valor)
{
    using namespace TDmAnexos2024_AnexoIII_;
    TClientDataSet& q2 = *quadros().tabela(kAnexo, QStringLiteral("II"));
    for (q2.First(); !q2.Eof(); q2.Next()) {
        const int linha = q2.FieldByName(QStringLiteral("LINHA")).AsInteger();
        // Row 22 is left out because its amount comes from the formula alone.
        if (linha >= 1 && linha <= 21)
            gravaValor(q2, valor[linha]);
    }
    // Runs after the writing loop because the formulas of rows 3, 7, 12, 17 and 22 read the rows
    // just stored.
    TQuadrosAnexo::calculaFormulas(q2,
                                   TPlanosAnexos2024::formulas(kAnexo, QStringLiteral("II")).value_or(TPlanoFormulas{}));
}

void TDmAnexos2024::preenchePisosAnexoIII()
{
    using namespace TDmAnexos2024_AnexoIII_;
    preenchePisos(*quadros().tabela(kAnexo, QStringLiteral("V")), *this);
}

void TDmAnexos2024::calculaAnexoIII()
{
    using namespace TDmAnexos2024_AnexoIII_;
    if (exercicio() < 2024)
        return;

    const Decimal pagoTotal = despesaQuadroIAnexoIII();
    const TSaldosAnexoIII s = saldosAnexoIII();
    const bool fimAno = fimDeExercicio();

    // Item 8: typed, or computed from the payables of earlier years.
    Decimal i8, a8, c8;
    // The switch covers the three amounts together; typed and computed values are not mixed.
    if (ANIII_QII_RP8) {
        i8 = RPSFPGImp;
        a8 = RPSFPGAux;
        c8 = RPSFPGComp;
    } else {
        const QString edu = QStringLiteral("EDU");
        i8 = rpPagoSemDisponibilidadeFonte(QStringLiteral("I"), edu, QString());
        a8 = rpPagoSemDisponibilidadeFonte(QStringLiteral("A"), edu, QString());
        c8 = rpPagoSemDisponibilidadeFonte(QStringLiteral("C"), edu, QString());
    }

    const Decimal f = transferidoFundebAnexoIII();
    const Decimal u = fundebNaoUtilizadoAnexoIII();
    const Decimal v = valorUnico(QLatin1String(kSqlSuperavit), mesRreo(dataFim));
    const Decimal fundebCancelado = fundebCanceladoAnexoIII();

    // The braces set every slot to zero, so a row that gets no amount below is written as 0. The
    // size of 23 lets the index equal the row number.
    std::array<Decimal, 23> valor{};
    const QString edu = QStringLiteral("EDU");
    // The order must follow the sub-items of the quadro: taxes, financial aid, compensation. The
    // loop below uses the position as an offset from rows 13 and 18.
    const char* const tipos[] = {"I", "A", "C"};
    valor[1] = centavos(pagoTotal);
    valor[2] = centavos(f);
    // The order is 500, 718, 502, following the texts of rows 4 to 6 and not the group numbers.
    valor[4] = centavos(s.s500);
    valor[5] = centavos(s.s718);
    valor[6] = centavos(s.s502);
    valor[8] = i8;
    valor[9] = a8;
    valor[10] = c8;
    valor[11] = centavos(v);
    for (int k = 0; k < 3; ++k) {
        // Payables are registered at the close of the exercise, so before that rows 13 to 15 stay
        // zero, while cancellations count in any period. For k = 1, type A goes to rows 14 and 19.
        valor[13 + k] = fimAno ? rpInscritoSemDisponibilidade(QLatin1String(tipos[k]), edu) : Decimal();
        valor[18 + k] = rpCancelado(QLatin1String(tipos[k]), edu);
    }
    valor[16] = centavos(u);
    valor[21] = fundebCancelado;
    // Provisional: the formula step replaces them.
    valor[3] = centavos(valor[4] + valor[5] + valor[6]);
    valor[7] = valor[8] + valor[9] + valor[10];
    valor[12] = fimAno ? centavos(valor[13] + valor[14] + valor[15]) : Decimal();
    valor[17] = centavos(valor[18] + valor[19] + valor[20]);

    gravaQuadroIIAnexoIII(valor);
    preenchePisosAnexoIII();
}
