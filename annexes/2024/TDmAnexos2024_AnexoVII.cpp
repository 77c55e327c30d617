// Annex VII of 2024: the personnel spending of the period by power (quadro
// I), its legal exclusions (quadro II), the net current revenue and its
// adjustment (quadro III), and the limits with the share of the revenue each
// power spends (quadro IV).
#include "annexes/2024/TDmAnexos2024.h"

#include "annexes/2024/ClassificacaoPessoal2024.h"
#include "annexes/2024/DespesaPessoal2024.h"
#include "annexes/2024/ReceitaPessoal2024.h"
#include "annexes/2024/TPoderesPessoal.h"
#include "annexes/2024/TLeiautesAnexos2024.h"
#include "platform/dataset/TField.h"

#include <array>

namespace TDmAnexos2024_AnexoVII_ {

// Classifies the personnel spending once and derives the rest from it. Each row of the spending
// statement adds to quadro I, to the gross total and, when it belongs to one, to an exclusion
// class. The classes feed two separate results: the net spending measured against the limits in
// quadro IV, and the exclusions shown in quadro II, which can differ. The revenue statement then
// fills quadro III, whose last line is the base of the limits and percentages. Both statements go
// through cdsAUX, so the spending must be read and closed before the revenue is opened.
const QString kAnexo = QStringLiteral("VII");

const TLinhaFixa kQuadroII[] = {
    {1, 1, "( - ) Inativos e Pensionistas com Fonte de Custeio Própria", ""},
    {2, 1, "( - ) Indenização por Demissão de Servidores ou Empregados", ""},
    {3, 1, "( - ) Incentivos a Demissão Voluntária", ""},
    {4, 1,
     "( - ) Agentes Comunitários de Saúde e de Combate às Endemias com Recursos Vinculados (CF, art 198, §11)", ""},
    {5, 1,
     "( - ) Parcela dedutível referente ao piso salarial do Enfermeiro, Técnico de Enfermagem, Auxiliar de "
     "Enfermagem e Parteira (ADCT, art 38, §2º)",
     ""},
    {6, 1, "( - ) Outras Dedução Constitucionais ou Legais", ""},
    {7, 1, "( - ) Despesa de Exercícios de Período Anterior ao da Apuração", ""},
    {8, 1, "( - ) Sentenças Judiciais de Período Anterior ao da Apuração", ""},
    {9, 0, "Total das Exclusões", ""},
    {10, 0, "Total da Despesa com Pessoal para Fins de apuração de Limite", ""},
};

const TLinhaFixa kQuadroIII[] = {
    {1, 1, "Receita Corrente do Município", "RECEITA"},
    {2, 1, "(-) Total de Deduções", "CALC_3=>4"},
    {3, 3, "          (-) Deduções da Receita Corrente (Exceto FUNDEB)", "DEDUCOES"},
    {4, 3, "          (-) Deduções de Receita para formação do FUNDEB", "FUNDEB"},
    {5, 1, "(-) Total de Exclusões", "CALC_6=>9"},
    {6, 3, "          Receitas Corrente Intraorçamentária", "INTRA"},
    {7, 3, "          Contribuição dos Servidores para o Plano de Previdência", "CONTRIBUICAO"},
    {8, 3, "          Compensação Financeira entre Regimes de Previdência", "COMPENSACAO"},
    {9, 3, "          Rendimentos de Aplicações de Recursos Previdenciários", "RENDIMENTO"},
    {10, 2, "(=) Receita Corrente Líquida do Município", "CALC_+1-2-5"},
    {11, 3, "(-) Transf. obrigatórias da União relativas às emendas individuais (art. 166-A, § 1º, da CF)",
     "TRANSF_EMENDAS_166_1"},
    {12, 3,
     "(-) Transf. obrigatórias da União relativas às emendas de bancada (art. 166, § 16, da CF) e ao vencimento dos "
     "agentes comunitários de saúde e de combate às endemias (CF, art. 198, §11)",
     "TRANSF_EMENDAS_166_16"},
    {13, 3,
     "(-) Transferências da União relativas à remuneração dos agentes comunitários de saúde e de combate às "
     "endemias (CF, art. 198, §11) (VI)",
     "TRANSF_EMENDAS_198_11"},
    // "0" names no key: the line stays 0.
    {14, 3, "(-) Outras Deduções Constitucionais ou Legais", "0"},
    {15, 0, "(=) Receita Corrente Líquida Ajustada", "CALC_+10-11-12-13-14"},
};

const TLinhaFixa kQuadroIV[] = {
    {1, 1, "Permitido pela Lei Complementar 101/2000", ""},
    {2, 1, "Total da Despesa com Pessoal", ""},
    {3, 1, "% Aplicado", ""},
};

using TPoderes = TPoderesPessoal;

// The liquidated personnel spending of the period by category, description
// and source group, the executive column holding the entities of type 1, the
// legislative column those of type 2 and the municipality column every
// entity, one without a type too.
QString sqlDespesa()
{
    const char* soma = "CAST(SUM(A.LIQMES) AS NUMERIC(18,4))";
    const char* zero = "CAST(0 AS NUMERIC(18,4))";
    // Each branch puts its sum in one of three columns and zero in the other two, so the outer SUM
    // can pivot the entity types into columns.
    const auto valores = [](const char* execu, const char* legis, const char* outros) {
        return QStringLiteral("%1 AS EXECU, %2 AS LEGIS, %3 AS OUTROS")
            .arg(QLatin1String(execu), QLatin1String(legis), QLatin1String(outros));
    };
    // With 500 from type 1, 100 from type 2 and 50 from another type, a category gets EXECU 500,
    // LEGIS 100 and MUNIC 650. The COALESCE is needed because NOT IN on a null type is not true,
    // and the row would vanish. UNION ALL keeps branches that return equal rows.
    return QStringLiteral("WITH TABDESP AS (") + selectDespesaPessoal("D.TIPO = 1", valores(soma, zero, zero))
           + QStringLiteral("UNION ALL ") + selectDespesaPessoal("D.TIPO = 2", valores(zero, soma, zero))
           + QStringLiteral("UNION ALL ")
           + selectDespesaPessoal("COALESCE(D.TIPO, 0) NOT IN (1,2)", valores(zero, zero, soma))
           + QStringLiteral(") SELECT CATEC, DESCRICAO, FONGRUPO, CAST(SUM(EXECU) AS NUMERIC(14,2)) AS EXECU, "
                            "CAST(SUM(LEGIS) AS NUMERIC(14,2)) AS LEGIS, "
                            "CAST((SUM(EXECU) + SUM(LEGIS) + SUM(OUTROS)) AS NUMERIC(14,2)) AS MUNIC "
                            "FROM TABDESP GROUP BY 1, 2, 3 ORDER BY 1, 2, 3");
}

// The net current revenue of the period and its deductions and exclusions,
// one row per key. The transfer codes are compared as the text they are, so
// that an account without one does not stop the statement.
QString sqlReceita()
{
    QStringList selects = selectsReceitaPessoal();
    selects << selectTransferenciaPessoal(
                   "TRANSF_EMENDAS_166_16", "AND (b.CODRE LIKE '171%' AND b.COMPFR_STN = '3120' and b.fongrupo not in ('604'))")
            << selectTransferenciaPessoal(
                   "TRANSF_EMENDAS_198_11", "AND b.CODRE LIKE '171%' AND b.COMPFR_STN <> '3120' and b.fongrupo = '604'");
    return selects.join(QStringLiteral("UNION ALL "));
}

// Null counts as zero. The rounding mode is explicit: 0.125 becomes 0.13 and -0.125 becomes -0.13.
Decimal dinheiro(const TField& f)
{
    return f.IsNull() ? Decimal() : f.AsDecimal().rescaled(2, RoundingMode::HalfAwayFromZero);
}

// The same rounding as dinheiro, for computed amounts instead of fields.
Decimal centavos(const Decimal& v)
{
    return v.rescaled(2, RoundingMode::HalfAwayFromZero);
}

} // namespace TDmAnexos2024_AnexoVII_

// Overwrites the three amounts of one line, whereas gravaLinha accumulates. A line that was not
// assembled is passed over without an error, and the dataset's cursor is left on the line found.
void TDmAnexos2024::atribuiLinhaAnexoVII(TClientDataSet& t, int linha, const TPoderesPessoal& v)
{
    if (!t.Locate(QStringLiteral("LINHA"), Variant(qint64(linha))))
        return;
    t.Edit();
    t.FieldByName(QStringLiteral("VL_EXECUTIVO")).setAsCurrency(v.executivo);
    t.FieldByName(QStringLiteral("VL_LEGISLATIVO")).setAsCurrency(v.legislativo);
    t.FieldByName(QStringLiteral("VL_MUNICIPIO")).setAsCurrency(v.municipio);
    t.Post();
}

void TDmAnexos2024::montaQuadroIAnexoVII()
{
    using namespace TDmAnexos2024_AnexoVII_;
    const Decimal zero;
    // Keys 0 and 9 are the ones gravaDespesaAnexoVII adds every spending row to, so they must stay
    // the same in both places.
    quadros().gravaLinha(kAnexo, QStringLiteral("I"),
                         {QStringLiteral("0"), 1, QStringLiteral("PESSOAL E ENCARGOS SOCIAIS"), zero, zero, zero, QString()});
    quadros().gravaLinha(kAnexo, QStringLiteral("I"),
                         {QStringLiteral("9"), 0, QStringLiteral("Total da Despesa Bruta com Pessoal"), zero, zero, zero,
                          QString()});
}

// Takes the lines from de to ate, both included. They keep their numbers, so the formulas still
// point to the same rows when only part of the quadro is assembled.
void TDmAnexos2024::montaReceitaAnexoVII(int de, int ate)
{
    using namespace TDmAnexos2024_AnexoVII_;
    std::vector<TLinhaFixa> linhas;
    for (const TLinhaFixa& l : kQuadroIII)
        if (l.linha >= de && l.linha <= ate)
            linhas.push_back(l);
    quadros().gravaLinhasFixas(kAnexo, QStringLiteral("III"), linhas);
}

void TDmAnexos2024::montaQuadroIVAnexoVII()
{
    using namespace TDmAnexos2024_AnexoVII_;
    quadros().gravaLinhasFixas(kAnexo, QStringLiteral("IV"), kQuadroIV);
}

void TDmAnexos2024::montaLinhasAnexoVII()
{
    using namespace TDmAnexos2024_AnexoVII_;
    montaQuadroIAnexoVII();
    quadros().gravaLinhasFixas(kAnexo, QStringLiteral("II"), kQuadroII);
    montaReceitaAnexoVII(1, 15);
    montaQuadroIVAnexoVII();
}

// Expects cdsAUX open on the spending statement and leaves closing it to the caller. The classes
// are added to, never reset, so they must come in at zero. Returns the gross total, with the
// excluded rows still in it.
TPoderesPessoal TDmAnexos2024::gravaDespesaAnexoVII(TExclusaoPessoal (*classifica)(const QString&, const QString&),
                                                    std::array<TPoderesPessoal, 8>& classes)
{
    using namespace TDmAnexos2024_AnexoVII_;
    TQuadrosAnexo& q = quadros();
    TPoderes total;
    // The fields are looked up once and follow the current record through the loop. They are of
    // use only while cdsAUX stays open.
    TField& catec = cdsAUX.FieldByName(QStringLiteral("CATEC"));
    TField& descricao = cdsAUX.FieldByName(QStringLiteral("DESCRICAO"));
    TField& fonte = cdsAUX.FieldByName(QStringLiteral("FONGRUPO"));
    TField& execu = cdsAUX.FieldByName(QStringLiteral("EXECU"));
    TField& legis = cdsAUX.FieldByName(QStringLiteral("LEGIS"));
    TField& munic = cdsAUX.FieldByName(QStringLiteral("MUNIC"));
    for (cdsAUX.First(); !cdsAUX.Eof(); cdsAUX.Next()) {
        const TPoderes v{dinheiro(execu), dinheiro(legis), dinheiro(munic)};
        const QString chave = catec.AsString().trimmed();
        // The heading accumulates the same totals as the total row.
        q.gravaLinha(kAnexo, QStringLiteral("I"),
                     {QStringLiteral("0"), 1, QString(), v.executivo, v.legislativo, v.municipio, QString()});
        q.gravaLinha(kAnexo, QStringLiteral("I"),
                     {chave, 2, descricao.AsString(), v.executivo, v.legislativo, v.municipio, QString()});
        q.gravaLinha(kAnexo, QStringLiteral("I"),
                     {QStringLiteral("9"), 0, QString(), v.executivo, v.legislativo, v.municipio, QString()});
        total += v;
        const TExclusaoPessoal classe = classifica(chave, fonte.AsString());
        // The class value is the array index. A row outside the exclusions adds to no class,
        // though it has already been counted in the total.
        if (classe != TExclusaoPessoal::Nenhuma)
            classes[size_t(classe)] += v;
    }
    return total;
}

// Replaces the contents of cdsAUX, so nothing may still be reading it. The value returned is read
// after the formulas run, since the adjusted revenue is itself one of them; linhaAjustada says
// which line holds it.
Decimal TDmAnexos2024::calculaReceitaAnexoVII(const QString& sql, int linhaAjustada)
{
    using namespace TDmAnexos2024_AnexoVII_;
    abre(cdsAUX, sql);
    TClientDataSet& q3 = *quadros().tabela(kAnexo, QStringLiteral("III"));
    preencheReceitaPessoal2024(q3, cdsAUX);
    cdsAUX.Close();
    TQuadrosAnexo::calculaFormulas(q3, TPlanosAnexos2024::formulas(kAnexo, QStringLiteral("III")).value_or(TPlanoFormulas{}));
    return TQuadrosAnexo::valorLinha(q3, QString::number(linhaAjustada), QStringLiteral("VALOR"));
}

// Here r is the adjusted revenue and limite the spending already net of exclusions, not a ceiling.
void TDmAnexos2024::calculaQuadroIVAnexoVII(const Decimal& r, const TPoderesPessoal& limite)
{
    using namespace TDmAnexos2024_AnexoVII_;
    // The spending of line 2 is T - X, not the last line of quadro II; the
    // municipality's share is the sum of the two powers' shares.
    TClientDataSet& q4 = *quadros().tabela(kAnexo, QStringLiteral("IV"));
    {
        // Decimal(54, 2) is 0.54 and Decimal(6, 2) is 0.06: a revenue of 1,000,000.00 allows
        // 540,000.00 and 60,000.00. Each is rounded before the two are added, so the
        // municipality's 600,000.00 always equals the columns beside it.
        const Decimal e = centavos(r * Decimal(54, 2));
        const Decimal l = centavos(r * Decimal(6, 2));
        atribuiLinhaAnexoVII(q4, 1, {e, l, e + l});
    }
    atribuiLinhaAnexoVII(q4, 2, limite);
    if (!r.isZero()) {
        const Decimal cem = Decimal::fromInt(100);
        const Decimal e = Decimal::divide(limite.executivo * cem, r, 2);
        const Decimal l = Decimal::divide(limite.legislativo * cem, r, 2);
        atribuiLinhaAnexoVII(q4, 3, {e, l, e + l});
    }
}

void TDmAnexos2024::calculaAnexoVII()
{
    using namespace TDmAnexos2024_AnexoVII_;
    TQuadrosAnexo& q = quadros();

    // Step 1: the spending of the period.
    abre(cdsAUX, sqlDespesa());

    // Step 2: the municipality has its own pension regime (an entity of type 8).
    bool regimeProprio = false;
    {
        // A query of its own, because cdsAUX still holds the spending opened in step 1 and not yet
        // read.
        TFDQuery QLocaliza;
        abre(QLocaliza, QStringLiteral("SELECT empresa FROM tabempresa WHERE tipo = 8"));
        QLocaliza.First();
        // No such entity, a null code or a code of zero or less all mean that there is no own
        // regime.
        if (!QLocaliza.IsEmpty() && !QLocaliza.Fields()[0].IsNull())
            regimeProprio = QLocaliza.Fields()[0].AsInteger() > 0;
    }

    // Step 3: quadro I, the gross total T, the sums of the seven exclusions
    // and the exclusion total X (class 1 whatever the pension regime).
    std::array<TPoderes, 8> exclusoes; // by class, 1 to 7
    const TPoderes total = gravaDespesaAnexoVII(&classificaPessoal2024, exclusoes);
    cdsAUX.Close();
    TPoderes excluido;
    // Starts at 1 because rows without an exclusion are not accumulated, which leaves no class at
    // index 0 to subtract.
    for (size_t c = 1; c < exclusoes.size(); ++c)
        excluido += exclusoes[c];
    const TPoderes limite = total - excluido;
    if (!regimeProprio)
        exclusoes[size_t(TExclusaoPessoal::Inativos)] = {};

    // Step 4: quadro II, assigned line by line.
    TClientDataSet& q2 = *q.tabela(kAnexo, QStringLiteral("II"));
    // Captures by reference, so it sees class 1 as it stands after the clearing above.
    const auto s = [&exclusoes](TExclusaoPessoal c) { return exclusoes[size_t(c)]; };
    atribuiLinhaAnexoVII(q2, 1, s(TExclusaoPessoal::Inativos));
    atribuiLinhaAnexoVII(q2, 2, s(TExclusaoPessoal::Indenizacoes));
    atribuiLinhaAnexoVII(q2, 3, s(TExclusaoPessoal::IncentivosDemissao));
    atribuiLinhaAnexoVII(q2, 4, s(TExclusaoPessoal::AgentesSaude));
    // No class feeds these three lines, and they are set to zero in every column. Classes other
    // than the five named in this step count in limite without a line of their own in quadro II.
    for (int linha : {6, 7, 8})
        atribuiLinhaAnexoVII(q2, linha, {});
    if (const std::optional<Decimal> k = fatorPisoEnfermagem(exercicio())) {
        const TPoderes piso = s(TExclusaoPessoal::PisoEnfermagem).vezes(*k);
        const TPoderes exclusoesII = s(TExclusaoPessoal::Inativos) + s(TExclusaoPessoal::Indenizacoes)
                                     + s(TExclusaoPessoal::IncentivosDemissao) + s(TExclusaoPessoal::AgentesSaude)
                                     + piso;
        atribuiLinhaAnexoVII(q2, 5, piso);
        atribuiLinhaAnexoVII(q2, 9, exclusoesII);
        atribuiLinhaAnexoVII(q2, 10, total - exclusoesII);
    }

    // Steps 5 and 6: quadro III and the adjusted revenue.
    const Decimal r = calculaReceitaAnexoVII(sqlReceita(), 15);

    // Step 7: quadro IV.
    calculaQuadroIVAnexoVII(r, limite);
}
