/*
 * Decides whether a function or subfunction code is accepted for a state and exercise. Both checks
 * strip the code to its digits, refuse it when none remain, and convert the rest to a number.
 * Functions are then tested by a few conditions in code, while subfunctions go through a table:
 * the first row matching state and year settles the answer by adjusting one shared national list.
 * The tables are constant once built, so results depend only on the arguments and the context.
 */
#include "checks/RegrasFuncao.h"

#include "core/FuncoesTexto.h"
#include "platform/text/Regional.h"

#include <climits>
#include <vector>

namespace RegrasFuncao_ {

// Both ends are inclusive, so a single code is written with equal ends, as in {997, 997}.
struct Faixa {
    int de;
    int ate;
};

bool Contem(const std::vector<Faixa>& faixas, int v)
{
    for (const Faixa& f : faixas)
        if (v >= f.de && v <= f.ate)
            return true;
    return false;
}

// The national list of subfunctions that every state's list starts from.
const std::vector<Faixa>& ListaF()
{
    // Built on the first call and kept for the whole run, which keeps the returned reference
    // valid.
    static const std::vector<Faixa> f = {
        {31, 32},   {61, 62},   {91, 92},   {121, 131}, {151, 153}, {181, 183}, {211, 212}, {241, 244},
        {271, 274}, {301, 306}, {331, 334}, {361, 368}, {391, 392}, {421, 423}, {451, 453}, {481, 482},
        {511, 512}, {541, 545}, {571, 573}, {605, 609}, {631, 632}, {661, 665}, {691, 695}, {721, 722},
        {751, 754}, {781, 785}, {811, 813}, {841, 847}, {997, 997}, {999, 999},
    };
    return f;
}

// One state's list for a span of exercises: F plus `mais` less `menos`.
// `todosComPlano`: every code is accepted when the client uses the standard
// chart.
struct Lista {
    const char* uf; // nullptr: every state without rows of its own
    // Both years are inclusive; a row ending in 2024 must be followed by one starting in 2025, or
    // the year between them is refused.
    int anoDe;
    int anoAte;
    std::vector<Faixa> mais;
    // Wins over both the national list and `mais`. For MT up to 2015, {608, 609} cuts 605-609 down
    // to 605-607.
    std::vector<Faixa> menos;
    bool todosComPlano = false;
};

constexpr int Inicio = INT_MIN;
constexpr int Fim = INT_MAX;

const std::vector<Lista>& Listas()
{
    // Within a state the spans meet without gap or overlap, from Inicio to Fim. Since the first
    // matching row decides, an overlapping row placed later would have no effect for the shared
    // years.
    static const std::vector<Lista> l = {
        {"CE", Inicio, 2024, {}, {}},
        {"CE", 2025, Fim, {{245, 246}}, {}},
        {"ES", Inicio, 2013, {{601, 604}}, {}},
        {"ES", 2014, 2024, {}, {}},
        {"ES", 2025, Fim, {{245, 246}}, {}},
        {"GO", Inicio, 2024, {{601, 604}}, {}},
        {"GO", 2025, Fim, {{245, 246}, {601, 604}}, {}},
        {"MG", Inicio, 2019, {{601, 604}}, {}},
        {"MG", 2020, 2024, {}, {{368, 368}}},
        {"MG", 2025, Fim, {{245, 246}}, {{368, 368}}},
        {"MS", Inicio, 2019, {{601, 602}}, {}},
        {"MS", 2020, 2024, {}, {}},
        {"MS", 2025, Fim, {{245, 246}, {601, 602}}, {}},
        {"MT", Inicio, 2015, {{601, 604}, {779, 779}}, {{608, 609}, {847, 847}}},
        {"MT", 2016, 2024, {{601, 604}, {779, 779}}, {{368, 368}, {847, 847}}},
        {"MT", 2025, Fim, {{245, 246}, {601, 604}, {779, 779}}, {{368, 368}, {847, 847}}},
        {"PA", Inicio, 2017, {{601, 604}}, {{847, 847}, {997, 997}}},
        {"PA", 2018, 2024, {}, {}},
        {"PA", 2025, Fim, {{245, 246}}, {}},
        {"PE", Inicio, 2013, {{601, 604}}, {{608, 609}, {847, 847}}},
        {"PE", 2014, 2024, {}, {{847, 847}}},
        {"PE", 2025, Fim, {{245, 246}}, {{847, 847}}},
        {"PI", Inicio, 2013, {{601, 601}, {604, 604}}, {}},
        {"PI", 2014, 2024, {}, {}},
        {"PI", 2025, Fim, {{245, 246}}, {}},
        {"RJ", Inicio, 2014, {{601, 604}}, {{847, 847}}},
        {"RJ", 2015, 2024, {}, {{847, 847}}},
        {"RJ", 2025, Fim, {{245, 246}}, {{847, 847}}},
        {"RR", Inicio, 2013, {{601, 604}}, {}},
        {"RR", 2014, 2024, {}, {{847, 847}}, true},
        {"RR", 2025, Fim, {{245, 246}}, {{847, 847}}, true},
        {"SP", Inicio, 2022, {{601, 604}}, {}},
        {"SP", 2023, 2024, {{604, 604}}, {}},
        {"SP", 2025, Fim, {{245, 246}}, {}},
        {nullptr, Inicio, 2013, {{601, 604}}, {}},
        {nullptr, 2014, 2024, {}, {}},
        {nullptr, 2025, Fim, {{245, 246}}, {}},
    };
    return l;
}

bool TemListaPropria(const QString& uf)
{
    for (const Lista& l : Listas())
        if (l.uf && uf == QLatin1String(l.uf))
            return true;
    return false;
}

// The digits of the code, trimmed; empty when it has none.
QString Digitos(const QString& X) { return Somente_Numeros(X).trimmed(); }

} // namespace RegrasFuncao_

namespace RegrasFuncao {

bool VALIDA_FUNCAO(const TContextoRegras& Ctx, const QString& X, bool UtilizaPlanoPadrao)
{
    const QString d = RegrasFuncao_::Digitos(X);
    if (d.isEmpty())
        return false;
    // Converted before the state rules, so a number too large raises even where RR would accept
    // any code.
    const int v = Regional::StrToInt(d);
    const bool nacional = (v >= 1 && v <= 28) || v == 99;
    if (Ctx.UF == u"MT")
        return nacional || v == 77;
    if (Ctx.UF == u"RR" && (UtilizaPlanoPadrao || Ctx.Exercicio() <= 2013))
        return true;
    return nacional;
}

bool VALIDA_SUBFUNCAO(const TContextoRegras& Ctx, const QString& X, const QString& ANO, bool UtilizaPlanoPadrao)
{
    using namespace RegrasFuncao_;
    const QString d = Digitos(X);
    if (d.isEmpty())
        return false;
    const int v = Regional::StrToInt(d);
    const int ano = ANO.isEmpty() ? Ctx.Exercicio() : Regional::StrToInt(ANO);
    // A state with rows of its own never falls back to the nullptr rows, so a new state needs its
    // full range of years.
    const bool propria = TemListaPropria(Ctx.UF);
    for (const Lista& l : Listas()) {
        const bool doEstado = propria ? (l.uf && Ctx.UF == QLatin1String(l.uf)) : l.uf == nullptr;
        if (!doEstado || ano < l.anoDe || ano > l.anoAte)
            continue;
        // Must precede the `menos` test: RR in 2020 accepts 847 with the standard chart and
        // refuses it without.
        if (l.todosComPlano && UtilizaPlanoPadrao)
            return true;
        // MG in 2021 refuses 368 here, although the national range 361-368 holds it; in 2019 the
        // same code passes.
        if (Contem(l.menos, v))
            return false;
        return Contem(ListaF(), v) || Contem(l.mais, v);
    }
    // Reached only when no row covers the year, which the present spans rule out.
    return false;
}

} // namespace RegrasFuncao
