/*
 * Answers one yes-or-no question about the content of CONPLA_TCE through short existence queries
 * listed in two tables. An empty CONPLA_TCE gives true at once. Otherwise Pertence picks the
 * probes that fit the state, the exercise and the standard-chart flag, and AchaConta runs each
 * one. The probes of Antes can end the check early with true; those of Depois then settle the
 * result, a later one overwriting an earlier one. The order of the rows in Depois is therefore
 * part of the logic, and the queries share Qrx, which must not be in use elsewhere during the
 * check.
 */
#include "checks/TVerificacoesCadastro.h"

#include <climits>

namespace AtualizaPlano_ {

// Open ends for a range of exercises. Both limits are compared like ordinary years, so a row from
// Inicio to Fim fits every exercise without a special case.
constexpr int Inicio = INT_MIN;
constexpr int Fim = INT_MAX;

// The first two values stop the walk through the table, while the last two only store a
// provisional answer. Antes may hold just the first two: its loop treats everything other than
// VerdadeSeAchar as VerdadeSeNenhum.
enum class Saida {
    VerdadeSeAchar,  // ends with true when the probe finds an account
    VerdadeSeNenhum, // ends with true when it finds none
    ResultadoSeAchar,  // the result becomes whether it finds one
    ResultadoSeNenhum, // the result becomes whether it finds none
};

// One probe of the court chart: the states it belongs to ("*" every state;
// several as "SP,RJ"), the exercises, whether it belongs to the standard
// chart instead of a state, the condition on CONPLA_TCE and what its answer
// does. The conditions are this table's own text: nothing from outside.
struct Sonda {
    const char* ufs;
    // Both years are included, so a single exercise is written twice, as in 2022, 2022.
    int anoDe;
    int anoAte;
    // When this is true the state list is not consulted at all, whatever it holds.
    bool planoPadrao;
    // Placed right after WHERE, so it must be a complete condition on its own. It is read as UTF-8
    // because a condition may contain accented letters.
    const char* onde;
    Saida saida;
};

// The pieces are joined as adjacent string literals, so the argument must be a literal too:
// ATUALIZAPLANO_VAZIO("N2") becomes COALESCE(TRIM(N2), '') = ''. Null and blank columns both count
// as empty.
#define ATUALIZAPLANO_VAZIO(c) "COALESCE(TRIM(" c "), '') = ''"
// Exact opposite of the macro above: COALESCE removes the null, so a row meets one of the two
// conditions and never both.
#define ATUALIZAPLANO_PREENCHIDO(c) "COALESCE(TRIM(" c "), '') <> ''"

// The probes that can only end the check with true, in their order.
const Sonda Antes[] = {
    {"*", 2013, 2023, false, "TIPO = 'A' AND BALCO STARTING WITH '23' AND " ATUALIZAPLANO_VAZIO("USUARIO") " AND " ATUALIZAPLANO_VAZIO("IDENTIFICADOR_SUP_FINAN"), Saida::VerdadeSeAchar},
    // One branch per state.
    {"GO", 2023, 2023, false, "TIPO = 'A' AND BALCO STARTING WITH '49992000'", Saida::VerdadeSeAchar},
    {"AL", 2022, 2022, false, "TIPO = 'A' AND BALCO STARTING WITH '23' AND COALESCE(IDENTIFICADOR_SUP_FINAN, '') <> 'P'", Saida::VerdadeSeAchar},
    {"PA", 2022, 2022, false, "TIPO = 'A' AND BALCO STARTING WITH '21881010200'", Saida::VerdadeSeAchar},
    {"SP,RJ,AP,RN", 2022, 2022, false, "TIPO = 'A' AND BALCO STARTING WITH '35245000'", Saida::VerdadeSeAchar},
    {"SP,RJ,AP,RN", 2023, 2023, false, "TIPO = 'A' AND BALCO STARTING WITH '113510801' AND IDENTIFICADOR_SUP_FINAN = 'F'", Saida::VerdadeSeNenhum},
    {"TO", 2022, 2022, false, "BALCO STARTING WITH '7211' AND " ATUALIZAPLANO_PREENCHIDO("FILTRO_TCE"), Saida::VerdadeSeNenhum},
    {"RO", 2021, 2021, false, "BALCO STARTING WITH '113110199000000' AND ESPECIFIC = '6'", Saida::VerdadeSeAchar},
    {"RO", 2020, 2020, false, "TIPO = 'A' AND BALCO STARTING WITH '2371101' AND D_C = 'D'", Saida::VerdadeSeAchar},
    {"RO", 2019, 2019, false, "TIPO = 'A' AND BALCO STARTING WITH '2371101' AND D_C = 'X'", Saida::VerdadeSeNenhum},
    {"RO", 2016, 2018, false, "BALCO = '452230100000000' AND D_C = 'C'", Saida::VerdadeSeNenhum},
    // The standard chart, whatever the state.
    {"*", 2021, 2021, true, "BALCO STARTING WITH '4112199' AND D_C = 'C'", Saida::VerdadeSeNenhum},
    {"*", 2020, 2020, true, "BALCO STARTING WITH '114111603' AND IDENTIFICADOR_SUP_FINAN = 'F'", Saida::VerdadeSeNenhum},
    {"*", 2019, 2019, true, "BALCO STARTING WITH '812311101' AND DETALHA_ABERTURA = 'S'", Saida::VerdadeSeNenhum},
    {"*", 2019, 2019, true, "TIPO = 'A' AND BALCO STARTING WITH '1237501'", Saida::VerdadeSeNenhum},
    {"*", 2018, 2018, true, "TIPO = 'A' AND BALCO STARTING WITH '812311010' AND DETALHA_14 = 'S'", Saida::VerdadeSeNenhum},
    {"*", 2018, 2018, true, "TIPO = 'A' AND BALCO STARTING WITH '23' AND COALESCE(TRIM(IDENTIFICADOR_SUP_FINAN), '') NOT IN ('', 'P', 'X')", Saida::VerdadeSeAchar},
    {"*", 2017, 2017, true, "BALCO STARTING WITH '431919700'", Saida::VerdadeSeNenhum},
    {"*", 2017, 2017, true, "TIPO = 'S' AND BALCO STARTING WITH '211110500'", Saida::VerdadeSeNenhum},
    {"RR", 2017, 2018, false, "TIPO = 'A' AND BALCO STARTING WITH '821120100'", Saida::VerdadeSeNenhum},
    {"RR", 2016, 2016, false, "BALCO STARTING WITH '622130100' AND ESPECIFIC LIKE '%(9) Emissão de empenho e   (7)%'", Saida::VerdadeSeAchar},
    {"RR", 2015, 2015, false, "BALCO STARTING WITH '115611'", Saida::VerdadeSeAchar},
    {"AM", 2015, 2015, false, "BALCO = '622920101'", Saida::VerdadeSeNenhum},
    {"AM", 2016, 2016, false, "BALCO = '638000000'", Saida::VerdadeSeAchar},
    {"MT", 2016, 2016, false, "BALCO STARTING WITH '211110152'", Saida::VerdadeSeNenhum},
    {"MT", 2017, Fim, false, "BALCO STARTING WITH '21111010401'", Saida::VerdadeSeNenhum},
    {"MT", 2017, 2017, false, "TIPO = 'A' AND BALCO STARTING WITH '237'", Saida::VerdadeSeNenhum},
    {"MT", 2020, 2020, false, "TIPO = 'A' AND BALCO STARTING WITH '73211' AND ESPECIFIC LIKE '%(58)%'", Saida::VerdadeSeNenhum},
    {"MG", 2019, 2019, false, "BALCO STARTING WITH '312110200'", Saida::VerdadeSeAchar},
    {"MG", 2018, 2018, false, "BALCO STARTING WITH '2189198'", Saida::VerdadeSeNenhum},
    {"MG", 2017, 2017, false, "TIPO = 'A' AND BALCO STARTING WITH '2112206'", Saida::VerdadeSeNenhum},
    {"MS", 2020, 2021, false, "TIPO = 'A' AND BALCO STARTING WITH '113510801'", Saida::VerdadeSeNenhum},
    {"MS", 2020, 2021, false, ATUALIZAPLANO_VAZIO("N2"), Saida::VerdadeSeAchar},
    {"TO", 2023, 2023, false, "TIPO = 'A' AND BALCO STARTING WITH '72113040001000000'", Saida::VerdadeSeAchar},
    {"PI", 2015, 2015, false, "TIPO = 'A' AND BALCO STARTING WITH '5211' AND ENCERRA = 13", Saida::VerdadeSeNenhum},
    {"PI", 2016, 2016, false, "BALCO = '112110100'", Saida::VerdadeSeNenhum},
    {"PI", 2016, 2016, false, "BALCO STARTING WITH '7123109'", Saida::VerdadeSeNenhum},
    {"PI", 2019, 2019, false, "BALCO STARTING WITH '113620101' AND IDENTIFICADOR_SUP_FINAN = 'X'", Saida::VerdadeSeNenhum},
    {"PI", 2020, 2020, false, "TIPO = 'A' AND BALCO STARTING WITH '23' AND " ATUALIZAPLANO_VAZIO("IDENTIFICADOR_SUP_FINAN"), Saida::VerdadeSeAchar},
    // The first of the code by surplus identifier, blanks first, is blank
    // exactly when one of them is.
    {"PE", Inicio, Fim, false, "TIPO = 'A' AND BALCO = '237' AND " ATUALIZAPLANO_VAZIO("IDENTIFICADOR_SUP_FINAN"), Saida::VerdadeSeAchar},
    {"PE", 2016, 2016, false, "TIPO = 'A' AND BALCO STARTING WITH '1211503000'", Saida::VerdadeSeAchar},
};

// The probes that give the answer (false unless one of them says otherwise);
// a state and exercise without a probe here answers false.
const Sonda Depois[] = {
    {"RS", Inicio, 2015, false, "TIPO = 'S' AND BALCO = '111111912000000'", Saida::ResultadoSeNenhum},
    {"RS", 2016, 2016, false, "TIPO = 'S' AND BALCO = '111110200000000'", Saida::ResultadoSeNenhum},
    {"RS", 2019, 2019, false, "BALCO = '464010100000000'", Saida::ResultadoSeNenhum},
    {"RS", 2020, 2020, false, "BALCO = '832310101090000'", Saida::ResultadoSeNenhum},
    {"RS", 2021, 2023, false, "BALCO STARTING WITH '6211' AND D_C = 'X'", Saida::ResultadoSeNenhum},
    {"BA", Inicio, 2015, false, "TIPO = 'S' AND BALCO STARTING WITH '451120200'", Saida::ResultadoSeNenhum},
    {"BA", 2018, 2018, false, "BALCO = '8211402000000' AND TITCO STARTING WITH 'DDR- DISP. DEST. RECURSO UTILIZADA'", Saida::ResultadoSeNenhum},
    {"BA", 2016, 2017, false, "BALCO = '6221100000000' AND TIPO = 'S'", Saida::ResultadoSeNenhum},
    {"BA", 2019, 2022, false, "BALCO = '6221100000000' AND TIPO = 'S'", Saida::ResultadoSeNenhum},
    {"BA", 2023, Fim, false, "BALCO = '6221100000000' AND TIPO = 'A'", Saida::ResultadoSeNenhum},
    // The first analytic account in code order.
    {"PB", Inicio, Fim, false, "BALCO = (SELECT FIRST 1 C.BALCO FROM CONPLA_TCE C WHERE C.TIPO = 'A' ORDER BY C.BALCO) AND " ATUALIZAPLANO_VAZIO("GRUPO"), Saida::VerdadeSeAchar},
    {"PB", Inicio, Fim, false, "TIPO = 'A'", Saida::VerdadeSeNenhum},
    {"PB", Inicio, 2015, false, "BALCO = '121210601' AND ESPECIFIC = '(5)'", Saida::ResultadoSeNenhum},
    {"PA", 2018, 2018, false, "TIPO = 'A' AND BALCO STARTING WITH '8211201'", Saida::ResultadoSeNenhum},
    {"PA", 2019, 2019, false, "TIPO = 'A' AND BALCO STARTING WITH '218810101'", Saida::ResultadoSeAchar},
    {"PA", 2020, 2020, false, "TIPO = 'A' AND BALCO STARTING WITH '237' AND COALESCE(IDENTIFICADOR_SUP_FINAN, '') <> 'P'", Saida::VerdadeSeAchar},
    {"PR", 2016, Fim, false, "TIPO = 'S' AND BALCO STARTING WITH '33231'", Saida::ResultadoSeAchar},
    {"PR", Inicio, 2015, false, "BALCO STARTING WITH '85315'", Saida::ResultadoSeNenhum},
    {"PR", Inicio, 2015, false, "TIPO = 'A' AND BALCO IN ('2188101010101000000', '1111102000000000000') AND " ATUALIZAPLANO_VAZIO("ESPECIFIC"), Saida::VerdadeSeAchar},
    {"PR", 2015, 2015, false, "BALCO STARTING WITH '23581'", Saida::ResultadoSeNenhum},
};

#undef ATUALIZAPLANO_VAZIO
#undef ATUALIZAPLANO_PREENCHIDO

// Tells whether a probe applies to this run. The row "SP,RJ,AP,RN" for 2022 applies to RJ in 2022,
// but not to RJ in 2023 nor to GO in 2022.
bool Pertence(const Sonda& s, const QString& uf, int ano, bool planoPadrao)
{
    if (ano < s.anoDe || ano > s.anoAte)
        return false;
    // A probe of the standard chart depends on the flag alone. The reverse does not hold: probes
    // by state still run when the flag is set.
    if (s.planoPadrao)
        return planoPadrao;
    const QString ufs = QString::fromLatin1(s.ufs);
    // The state is compared exactly, so the lists in the tables must be written without blanks
    // after the commas and in the same letter case as UF.
    return ufs == u"*" || ufs.split(QLatin1Char(',')).contains(uf);
}

} // namespace AtualizaPlano_

// Reports whether at least one row of CONPLA_TCE meets the condition; FIRST 1 spares fetching the
// others. The condition is joined to the SQL as text, and the calls below pass either a constant
// or a text from the tables.
bool TVerificacoesCadastro::AchaConta(const QString& onde)
{
    // Qrx is shared, so its connection and SQL are set again on each call and nothing is assumed
    // about its last use.
    Qrx.Close();
    Qrx.setConnection(&Conexao);
    Qrx.setSQL(QStringLiteral("SELECT FIRST 1 BALCO FROM CONPLA_TCE WHERE ") + onde);
    Qrx.Open();
    // The answer is taken while the query is still open, since it belongs to the open result.
    const bool achou = !Qrx.IsEmpty();
    Qrx.Close();
    return achou;
}

// Three stages decide the answer: the empty-table test, the early exits of Antes and the stored
// result of Depois.
bool TVerificacoesCadastro::VERIFICA_SE_ATUALIZA_PLANO()
{
    using namespace AtualizaPlano_;
    // A local object, so its destructor runs on every return below and also when a query throws.
    FechaAoFim encerra(*this);
    // The condition 1 = 1 fits any row, so this asks only whether the table has rows. Without it
    // an empty table would be judged by probes that look for particular accounts.
    if (!AchaConta(QStringLiteral("1 = 1")))
        return true;
    const int ano = Contexto().Exercicio();
    for (const Sonda& s : Antes) {
        if (!Pertence(s, UF, ano, VUtilizaPlanoPadrao))
            continue;
        const bool achou = AchaConta(QString::fromUtf8(s.onde));
        // One comparison covers both kinds of exit. A VerdadeSeNenhum probe that finds nothing
        // compares false with false and ends with true; a VerdadeSeAchar probe that finds nothing
        // compares false with true and the walk goes on.
        if (achou == (s.saida == Saida::VerdadeSeAchar))
            return true;
    }
    // Stays false when no probe of Depois applies, or when those that apply are exits whose
    // condition is not met.
    bool resultado = false;
    // Several rows may apply to one run. For PR in 2015 the probe for '85315' stores a result, the
    // next may end with true, and the probe for '23581' replaces whatever was stored.
    for (const Sonda& s : Depois) {
        if (!Pertence(s, UF, ano, VUtilizaPlanoPadrao))
            continue;
        const bool achou = AchaConta(QString::fromUtf8(s.onde));
        switch (s.saida) {
        case Saida::VerdadeSeAchar:
            if (achou)
                return true;
            break;
        case Saida::VerdadeSeNenhum:
            if (!achou)
                return true;
            break;
        case Saida::ResultadoSeAchar:
            // Assigned, not combined with the earlier value, so the last storing probe that
            // applies decides.
            resultado = achou;
            break;
        case Saida::ResultadoSeNenhum:
            resultado = !achou;
            break;
        }
    }
    return resultado;
}
