// Annex VII of 2021: the liquidated personnel expense of the period by branch
// (quadro I), its legal exclusions (quadro II), the net current revenue
// (quadro III) and the limits with the share of the revenue each branch
// spends (quadro IV).
#include "annexes/2021/TdmAnexos2021.h"

#include "annexes/2021/ClassificacaoPessoal2021.h"
#include "annexes/2021/TLeiautesAnexos2021.h"
#include "platform/dataset/TField.h"

#include <array>

namespace TdmAnexos2021_AnexoVII_ {

// Names the annex in each table, frame and plan lookup below, so the frame and the calculation
// reach the same quadros.
const QString kAnexo = QStringLiteral("VII");

const TLinhaFixa kQuadroII[] = {
    {1, 1, "( - ) Inativos e Pensionistas com Fonte de Custeio Própria", ""},
    {2, 1, "( - ) Indenização por Demissão de Servidores ou Empregados", ""},
    {3, 1, "( - ) Incentivos a Demissão Voluntária", ""},
    {4, 1, "( - ) Despesa de Exercícios Anteriores", ""},
    {5, 1, "( - ) Sentenças Judiciais Anteriores", ""},
    {6, 0, "Total das Exclusões", ""},
    {7, 0, "Total da Despesa com Pessoal para Fins de apuração de Limite", ""},
};

const TLinhaFixa kQuadroIII[] = {
    {1, 1, "Receita Corrente do Município", "RECEITA"},
    {2, 1, "(-) Total de Deduções", "CALC_3=>4"},
    {3, 3, "          (-) Deduções da Receita Corrente (Exceto FUNDEB)", "DEDUCOES"},
    {4, 3, "          (-) Deduções de Receita para formação do FUNDEB", "FUNDEB"},
    {5, 1, "(-) Total de Exclusões", "CALC_6=>8"},
    {6, 3, "          Receitas Corrente Intraorçamentária", "INTRA"},
    {7, 3, "          Contribuição dos Servidores para o Sistema Próprio de Previdência", "CONTRIBUICAO"},
    {8, 3, "          Compensação entre Regimes de Previdência", "COMPENSACAO"},
    {9, 2, "(=) Receita Corrente Líquida do Município", "CALC_+1-2-5"},
    {10, 3, "(-) Transferências Advindas de Emendas Parlamentares (art. 166, §13 da CF)", "TRANSF_EMENDAS"},
    {11, 0, "(=) Receita Corrente Líquida Ajustada", "CALC_+9-10"},
};

const TLinhaFixa kQuadroIV[] = {
    {1, 1, "Permitido pela Lei Complementar 101/2000", ""},
    {2, 1, "Total da Despesa com Pessoal", ""},
    {3, 1, "% Aplicado", ""},
};

// Executive, legislative, municipality.
struct TPoderes {
    Decimal e, l, m;
    TPoderes& operator+=(const TPoderes& o)
    {
        e += o.e;
        l += o.l;
        m += o.m;
        return *this;
    }
    friend TPoderes operator-(const TPoderes& a, const TPoderes& b) { return {a.e - b.e, a.l - b.l, a.m - b.m}; }
};

// One branch's liquidated personnel expense by category. An entity without
// a type is not the legislative, so it counts as executive.
QString selectDespesa(const char* poder, const char* execu, const char* legis, bool mesmaBase)
{
    // The category is shown under its origin code, so several CATEC rows sharing one CATEC_ORIGEM
    // and name merge into one line. The optional join texts end in a space because the next INNER
    // JOIN follows the placeholder directly. With mesmaBase each join also matches DB, which keeps
    // equal FICHA or CATEC values of different bases from pairing up.
    return QStringLiteral("SELECT B.CATEC_ORIGEM AS CATEC, B.CATEC_ORIGEM || ' - ' || B.NOME AS DESCRICAO, "
                          "%2 AS EXECU, %3 AS LEGIS "
                          "FROM DESPESA_NIVEL(:INICIO, :FIM) A "
                          "INNER JOIN TABCATEC B ON B.CATEC = A.CATEC %4"
                          "INNER JOIN DESDIS C ON C.FICHA = A.FICHA %5"
                          "INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA %6"
                          "WHERE ((B.CATEC LIKE '3.1.%') OR ((B.CATEC LIKE '3.3%') AND (B.ELEMENTO = '34'))) "
                          "AND B.TIPO_CAT = 'A' AND %1 "
                          "GROUP BY 1, 2 ")
        .arg(QLatin1String(poder), QLatin1String(execu), QLatin1String(legis),
             QLatin1String(mesmaBase ? "AND A.DB = B.DB " : ""), QLatin1String(mesmaBase ? "AND A.DB = C.DB " : ""),
             QLatin1String(mesmaBase ? "AND D.DB = C.DB " : ""));
}

QString linhaReceita(const char* chave, const char* valor, const QString& resto)
{
    // The casts give each SELECT the same column types, so the parts can be joined by UNION. The
    // three texts go in through one arg call, so a percent sign inside `resto`, as in LIKE '1%',
    // is not scanned as a placeholder.
    return QStringLiteral("SELECT CAST('%1' AS VARCHAR(30)) AS CHAVE, CAST(%2 AS NUMERIC(18,4)) AS VALOR %3 ")
        .arg(QLatin1String(chave), QLatin1String(valor), resto);
}

Decimal centavos(const Decimal& v)
{
    // Halves move away from zero on both sides: 2.345 gives 2.35 and -2.345 gives -2.35.
    return v.rescaled(2, RoundingMode::HalfAwayFromZero);
}

Decimal dinheiro(const TField& f)
{
    // A null sum counts as zero, so it can enter the totals.
    return f.IsNull() ? Decimal() : centavos(f.AsDecimal());
}

// Quadros II and IV add on a second write: their computed lines are set.
void atribui(TClientDataSet& t, int linha, const TPoderes& v)
{
    // The line must already exist from montaLinhasAnexoVII; a number that is not found leaves the
    // table as it was, with no error.
    if (!t.Locate(QStringLiteral("LINHA"), Variant(qint64(linha))))
        return;
    t.Edit();
    t.FieldByName(QStringLiteral("VL_EXECUTIVO")).setAsCurrency(v.e);
    t.FieldByName(QStringLiteral("VL_LEGISLATIVO")).setAsCurrency(v.l);
    t.FieldByName(QStringLiteral("VL_MUNICIPIO")).setAsCurrency(v.m);
    t.Post();
}

} // namespace TdmAnexos2021_AnexoVII_

QString TdmAnexos2021::sqlDespesaAnexoVII(bool mesmaBase)
{
    using namespace TdmAnexos2021_AnexoVII_;
    // Each branch's SELECT fills its own column and puts a typed zero in the other, so the outer
    // SUM can fold the two into one row per category.
    const char* soma = "CAST(SUM(A.LIQMES) AS NUMERIC(18,4))";
    const char* zero = "CAST(0 AS NUMERIC(18,4))";
    // The two conditions split the entities without overlap. COALESCE matters because a null TIPO
    // compared with <> 2 is neither true nor false, and the row would drop out of both halves.
    // UNION merges identical rows, but here a row of one half can equal a row of the other just
    // when both amounts are 0, so no money is lost.
    return QStringLiteral("WITH TABDESP AS (") + selectDespesa("COALESCE(D.TIPO, 0) <> 2", soma, zero, mesmaBase)
           + QStringLiteral("UNION ") + selectDespesa("D.TIPO = 2", zero, soma, mesmaBase)
           + QStringLiteral(") SELECT CATEC, DESCRICAO, CAST(SUM(EXECU) AS NUMERIC(18,4)) AS EXECU, "
                            "CAST(SUM(LEGIS) AS NUMERIC(18,4)) AS LEGIS, "
                            "CAST(SUM(EXECU) + SUM(LEGIS) AS NUMERIC(18,4)) AS MUNIC "
                            "FROM TABDESP GROUP BY CATEC, DESCRICAO ORDER BY CATEC, DESCRICAO");
}

QString TdmAnexos2021::receitaAnexoVII(const char* chave, bool mesmaBase)
{
    using namespace TdmAnexos2021_AnexoVII_;
    // Returns one SELECT of the revenue query for a key. A key without a branch below gives an
    // empty string, which would leave two UNIONs side by side in the joined text, so a new key
    // needs its branch here first.
    const QString k = QLatin1String(chave);
    // RECEITA_NIVEL takes the period as arguments, whereas the postings in RECEIT have to be
    // filtered by DTLAN in each WHERE that uses them.
    const QString nivel = QLatin1String("FROM RECEITA_NIVEL(:INICIO, :FIM) RN INNER JOIN RECDIS RD ON RD.FICHA = RN.FICHA ")
                          + QLatin1String(mesmaBase ? "AND RD.DB = RN.DB " : "");
    const QString lancamento = QLatin1String("FROM RECEIT RE INNER JOIN RECDIS RD ON RD.FICHA = RE.FICHA ")
                               + QLatin1String(mesmaBase ? "AND RD.DB = RE.DB " : "");
    if (k == QLatin1String("RECEITA"))
        return linhaReceita(chave, "COALESCE(SUM(RN.MES), 0)",
                            nivel + QLatin1String("WHERE (RD.CODRE LIKE '1%' OR RD.CODRE LIKE '7%')"));
    if (k == QLatin1String("DEDUCOES"))
        return linhaReceita(chave, "COALESCE(SUM(RE.VAREC), 0) * -1",
                            lancamento + QLatin1String("INNER JOIN RECDIS DED ON DED.FICHA = RE.FICHADEDUZ ")
                                + QLatin1String(mesmaBase ? "AND DED.DB = RE.DB " : "")
                                + QLatin1String("WHERE RE.DTLAN BETWEEN :INICIO AND :FIM "
                                                "AND (RD.CODRE LIKE '9%' AND RD.CODRE NOT LIKE '95%') "
                                                "AND (DED.CODRE LIKE '1%')"));
    if (k == QLatin1String("FUNDEB"))
        return linhaReceita(chave, "COALESCE(SUM(RE.VAREC), 0) * -1",
                            lancamento
                                + QLatin1String("WHERE RE.DTLAN BETWEEN :INICIO AND :FIM AND RD.CODRE LIKE '95%'"));
    if (k == QLatin1String("INTRA"))
        return linhaReceita(chave, "COALESCE(SUM(RN.MES), 0)", nivel + QLatin1String("WHERE RD.CODRE LIKE '7%'"));
    return QString();
}

QString TdmAnexos2021::receitaOrigemAnexoVII(const char* chave, int digitos, const char* codigos, bool mesmaBase)
{
    using namespace TdmAnexos2021_AnexoVII_;
    // The origin code is compared without its dots and cut to `digitos` characters:
    // 1.2.1.0.04.1.1.00 becomes 12100411 with 8. Each entry of `codigos` must therefore have
    // exactly that length, and it must arrive quoted and comma separated because it is pasted into
    // the IN list. The chained arg calls fill the lowest placeholder left, so their order has to
    // follow %3 and %4.
    return linhaReceita(chave, "COALESCE(SUM(RN.MES), 0)",
                        QStringLiteral("FROM RECEITA_NIVEL(:INICIO, :FIM) RN INNER JOIN RECDIS RD ON RD.FICHA = RN.FICHA "
                                       "%1INNER JOIN RECTAB RT ON RT.CODRE = RD.CODRE %2"
                                       "WHERE SUBSTRING(REPLACE(RT.CODRE_ORIGEM, '.', '') FROM 1 FOR %3) IN (%4) ")
                            .arg(QLatin1String(mesmaBase ? "AND RD.DB = RN.DB " : ""),
                                 QLatin1String(mesmaBase ? "AND RD.DB = RT.DB " : ""))
                            .arg(digitos)
                            .arg(QLatin1String(codigos)));
}

QString TdmAnexos2021::parteReceitaAnexoVII(const char* chave, const char* valor, const QString& resto)
{
    // Gives members the same row shape, key and casts as the parts built here, so that a part made
    // from it fits the UNION.
    return TdmAnexos2021_AnexoVII_::linhaReceita(chave, valor, resto);
}

void TdmAnexos2021::montaLinhasAnexoVII()
{
    montaLinhasAnexoVII(TdmAnexos2021_AnexoVII_::kQuadroIII);
}

void TdmAnexos2021::calculaAnexoVII()
{
    using namespace TdmAnexos2021_AnexoVII_;
    // One row per key of quadro III, every key present.
    const QStringList receita = {
        receitaAnexoVII("RECEITA", false),
        receitaAnexoVII("DEDUCOES", false),
        receitaAnexoVII("FUNDEB", false),
        receitaAnexoVII("INTRA", false),
        receitaOrigemAnexoVII("CONTRIBUICAO", 8,
                              "'12100411', '12100421', '12100431', '12100422', '12100424', '12100423'", false),
        receitaOrigemAnexoVII("COMPENSACAO", 8, "'19900312', '19900314', '19900311', '19900313'", false),
        linhaReceita("TRANSF_EMENDAS", "COALESCE(SUM(A.VAREC), 0)",
                     QStringLiteral("FROM RECEIT A INNER JOIN RECDIS B ON B.FICHA = A.FICHA "
                                    "WHERE B.CODRE LIKE '1%' AND COALESCE(A.EMENDA_PARLAMENTAR, 'N') <> 'N' "
                                    "AND A.DTLAN BETWEEN :INICIO AND :FIM")),
    };
    calculaAnexoVII(
        {kQuadroIII, sqlDespesaAnexoVII(false), receita.join(QStringLiteral("UNION ")), QStringLiteral("11")});
}

void TdmAnexos2021::montaLinhasAnexoVII(std::span<const TLinhaFixa> quadroIII)
{
    using namespace TdmAnexos2021_AnexoVII_;
    TQuadrosAnexo& q = quadros();
    const Decimal zero;
    // Keys 0 and 9 enclose the category codes, which start with 3, in text order. Their labels are
    // given here; the calculation writes to the same keys with an empty text.
    q.gravaLinha(kAnexo, QStringLiteral("I"),
                 {QStringLiteral("0"), 1, QStringLiteral("PESSOAL E ENCARGOS SOCIAIS"), zero, zero, zero, QString()});
    q.gravaLinha(kAnexo, QStringLiteral("I"),
                 {QStringLiteral("9"), 0, QStringLiteral("Total da Despesa Bruta com Pessoal"), zero, zero, zero,
                  QString()});
    q.gravaLinhasFixas(kAnexo, QStringLiteral("II"), kQuadroII);
    q.gravaLinhasFixas(kAnexo, QStringLiteral("III"), quadroIII);
    q.gravaLinhasFixas(kAnexo, QStringLiteral("IV"), kQuadroIV);
}

void TdmAnexos2021::calculaAnexoVII(const TAnexoVII& a)
{
    using namespace TdmAnexos2021_AnexoVII_;
    TQuadrosAnexo& q = quadros();

    // Quadro I, the gross total and the exclusions by class.
    TPoderes bruto;
    // Six slots let the class number index directly, with slot 0 left at zero. A new class above 5
    // would need a larger array and a new line in quadro II.
    std::array<TPoderes, 6> exclusoes; // by class, 1 to 5
    TPoderes excluido;
    abre(cdsAUX, a.sqlDespesa);
    {
        TField& catec = cdsAUX.FieldByName(QStringLiteral("CATEC"));
        TField& descricao = cdsAUX.FieldByName(QStringLiteral("DESCRICAO"));
        TField& execu = cdsAUX.FieldByName(QStringLiteral("EXECU"));
        TField& legis = cdsAUX.FieldByName(QStringLiteral("LEGIS"));
        TField& munic = cdsAUX.FieldByName(QStringLiteral("MUNIC"));
        for (cdsAUX.First(); !cdsAUX.Eof(); cdsAUX.Next()) {
            // Rounding happens per category, before adding, so the total equals the sum of the
            // printed lines: two rows of 10.005 give 10.01 + 10.01 = 20.02, not 20.01.
            const TPoderes v{dinheiro(execu), dinheiro(legis), dinheiro(munic)};
            const QString chave = catec.AsString();
            // The same amounts go to the heading, the category and the total, and writes to an
            // existing line add up. The rows therefore need the zeroed frame before the first
            // pass.
            q.gravaLinha(kAnexo, QStringLiteral("I"), {QStringLiteral("0"), 1, QString(), v.e, v.l, v.m, QString()});
            q.gravaLinha(kAnexo, QStringLiteral("I"), {chave, 2, descricao.AsString(), v.e, v.l, v.m, QString()});
            q.gravaLinha(kAnexo, QStringLiteral("I"), {QStringLiteral("9"), 0, QString(), v.e, v.l, v.m, QString()});
            bruto += v;
            const TExclusaoPessoal2021 classe = classificaPessoal2021(chave);
            if (classe != TExclusaoPessoal2021::Nenhuma) {
                exclusoes[size_t(classe)] += v;
                excluido += v;
            }
        }
    }
    // The same dataset is opened again for the revenue below.
    cdsAUX.Close();
    const TPoderes liquido = bruto - excluido;

    // Quadro II.
    TClientDataSet& q2 = *q.tabela(kAnexo, QStringLiteral("II"));
    for (int linha = 1; linha <= 5; ++linha)
        atribui(q2, linha, exclusoes[size_t(linha)]);
    atribui(q2, 6, excluido);
    atribui(q2, 7, liquido);

    // Quadro III: the keys, then the formulas.
    TClientDataSet& q3 = *q.tabela(kAnexo, QStringLiteral("III"));
    abre(cdsAUX, a.sqlReceita);
    a.preencheQuadroIII(q3, cdsAUX, planoPreenchimento(kAnexo, QStringLiteral("III")).value_or(TPreenchimento{}));
    cdsAUX.Close();
    TQuadrosAnexo::calculaFormulas(q3,
                                   planoFormulas(kAnexo, QStringLiteral("III")).value_or(TPlanoFormulas{}));
    // Read after the formulas, because the base line is itself a formula.
    const Decimal rcl = TQuadrosAnexo::valorLinha(q3, a.linhaRcl, QStringLiteral("VALOR"));

    // Quadro IV: the municipality is the sum of the two rounded branches.
    TClientDataSet& q4 = *q.tabela(kAnexo, QStringLiteral("IV"));
    {
        // The factors are 0.54 and 0.06. With a revenue of 10.25 they give 5.535 and 0.615,
        // rounded to 5.54 and 0.62; the municipality prints 6.16, although 60% of 10.25 is 6.15.
        const Decimal e = centavos(rcl * Decimal(54, 2));
        const Decimal l = centavos(rcl * Decimal(6, 2));
        atribui(q4, 1, {e, l, e + l});
    }
    atribui(q4, 2, liquido);
    if (!rcl.isZero()) {
        const Decimal cem = Decimal::fromInt(100);
        // Multiplying by 100 first makes the two decimals belong to the percentage: 123,400 over
        // 1,000,000 gives 12.34, while dividing first at two decimals would leave 0.12.
        const Decimal e = Decimal::divide(liquido.e * cem, rcl, 2);
        const Decimal l = Decimal::divide(liquido.l * cem, rcl, 2);
        atribui(q4, 3, {e, l, e + l});
    }
}
