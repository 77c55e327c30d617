/*
 * Judges a link-group code against constant tables instead of separate code for each state.
 * Estados holds, for each state it names, rows bounded by exercise; a row says how an empty code
 * is answered, which flags settle the answer early and which Lista of ranges applies.
 * VERIFICA_GRUPO_VINCULO finds the state, takes the first row that covers the exercise and runs
 * its tests in a fixed order, converting the code to a number last. A Lista may build on an
 * earlier one, so Lista::contem walks back along that chain.
 */
#include "checks/RegrasGrupoVinculo.h"
#include "checks/LeituraCodigos.h"

#include "platform/base/Exception.h"

#include <climits>
#include <optional>

namespace RegrasGrupoVinculo_ {

using RegrasGrupoVinculo::Lista;
using LeituraCodigos::Apara;
using LeituraCodigos::Valor;

constexpr int Sempre = INT_MIN; // no lower bound of exercise
constexpr int Nunca = INT_MAX;  // no upper bound

// What a code that is empty (no characters at all) answers before any
// conversion.
enum class Vazio {
    Aceita,
    Rejeita,
    RejeitaEmBranco, // tested trimmed: a text of blanks is refused without error
    Converte,        // goes to the conversion, which raises
};

struct Linha {
    int de;
    int ate;
    bool todos = false; // every code, an empty one too, nothing converted
    Vazio vazio = Vazio::Aceita;
    const Lista* lista = nullptr;
    int livreAPartirDe = Nunca;     // every value from this one on
    bool planoPadraoLibera = false; // the standard chart accepts every code
    bool entidadeLibera = false;    // the entity of the entity-specific test accepts every code
};

// uf is compared exactly, case included, and the first entry that matches decides, so a second
// entry for the same state would never be read.
struct Estado {
    const char* uf;
    std::vector<Linha> linhas;
};

// ES
const Lista ES{nullptr, {{1, 1},     {90, 90},   {111, 125}, {130, 130}, {140, 140}, {150, 152}, {190, 190},
                         {211, 215}, {220, 220}, {230, 230}, {240, 240}, {250, 250}, {290, 290}, {311, 311},
                         {312, 312}, {390, 390}, {410, 410}, {420, 420}, {430, 430}, {460, 460}, {510, 510},
                         {520, 520}, {530, 530}, {540, 540}, {550, 550}, {560, 560}, {610, 610}, {620, 620},
                         {630, 630}, {708, 708}, {709, 709}, {711, 711}, {761, 761}, {910, 910}, {920, 920},
                         {930, 930}, {940, 940}, {950, 950}, {961, 961}, {962, 962}, {971, 971}, {972, 972},
                         {979, 979}, {990, 990}}};

// GO, below 500
const Lista GO2019{nullptr, {{0, 0},   {2, 17},  {19, 21}, {23, 25}, {27, 29}, {31, 31}, {32, 32},
                             {36, 36}, {37, 37}, {49, 53}, {56, 65}, {71, 80}}};
const Lista GO2020{&GO2019, {{81, 81}}};
const Lista GO2021{&GO2020, {{82, 84}}};
const Lista GO2022{&GO2021, {{85, 89}, {91, 95}}};
// 54 and 55 close the gap GO2019 leaves between 49-53 and 56-65: code 54 is refused in 2022 and
// accepted from 2023. 35 and 96 still stay out.
const Lista GO2023{&GO2022, {{33, 33}, {34, 34}, {54, 54}, {55, 55}, {90, 90}, {97, 97}}};

// MG
const Lista MG2019{nullptr, {{0, 3}, {12, 12}, {13, 13}, {16, 19}, {22, 24}, {29, 29}, {42, 58}, {60, 60}, {88, 93}}};
// Has no base, so nothing carries over from MG2019: 48 to 52 are accepted up to 2019 and refused
// in 2020, while 5 to 8, 59, 61 and 62 come in.
const Lista MG2020{nullptr, {{0, 3},   {5, 8},   {12, 12}, {13, 13}, {16, 19}, {22, 24},
                             {29, 29}, {42, 47}, {53, 62}, {88, 93}}};
const Lista MG2021{&MG2020, {{30, 30}, {63, 68}}};
const Lista MG2022{nullptr, {{0, 8}, {12, 12}, {13, 13}, {16, 24}, {29, 36}, {42, 47}, {53, 93}}};

// MS
const Lista MS2018{nullptr, {{0, 0},   {2, 17},  {19, 21},   {23, 25}, {27, 29}, {31, 31},   {32, 32},
                             {36, 36}, {37, 37}, {49, 53},   {56, 56}, {57, 57}, {61, 61},   {71, 74},
                             {501, 505}, {515, 515}}};
// The first group of ranges goes in, the second comes out. A removal can cut a hole in an
// inherited range: 73 leaves the 71-74 of MS2018, and 72 and 74 still pass.
const Lista MS2019{&MS2018, {{38, 38}, {75, 75}, {76, 76}}, {{61, 61}, {73, 73}}};
const Lista MS2020{&MS2019,
                   {{83, 87}, {111, 111}, {121, 121}, {211, 211}, {212, 212}, {310, 312}, {331, 339}},
                   {{503, 505}}};
// Removals reach through the whole chain: 8-17 cuts the 2-17 of MS2018 down to 2-7, and 331-333
// cuts the 331-339 of MS2020 down to 334-339.
const Lista MS2022{&MS2020,
                   {{18, 18}, {39, 48}, {340, 340}, {341, 341}},
                   {{8, 17}, {20, 20}, {57, 57}, {331, 333}}};

// PI
const Lista PI2015{nullptr, {{0, 0},     {100, 100}, {110, 110}, {120, 120}, {130, 130}, {131, 131}, {200, 200},
                             {210, 210}, {220, 220}, {230, 230}, {240, 240}, {250, 250}, {260, 260}, {270, 270},
                             {280, 280}, {300, 300}, {310, 310}, {320, 320}, {330, 330}, {340, 340}, {400, 400},
                             {410, 410}, {420, 420}, {500, 500}, {510, 510}, {520, 520}, {530, 530}}};
// Takes 250 away for 2016 alone: the row for 2017 points back at PI2015 and accepts it again. An
// edit to PI2015 therefore reaches the exercises 2014 to 2017.
const Lista PI2016{&PI2015, {}, {{250, 250}}};
const Lista PI2018{nullptr, {{0, 0},     {100, 100}, {110, 110}, {115, 115}, {120, 120}, {130, 130}, {135, 135},
                             {140, 140}, {150, 150}, {160, 160}, {170, 170}, {200, 200}, {210, 210}, {215, 215},
                             {220, 220}, {230, 230}, {240, 240}, {270, 270}, {280, 280}, {300, 300}, {310, 310},
                             {315, 315}, {340, 340}, {345, 345}, {400, 400}, {410, 410}, {540, 540}, {550, 550},
                             {560, 560}}};
const Lista PI2021{&PI2018, {{116, 116}, {118, 118}, {119, 119}, {129, 129}}, {{410, 410}}};
const Lista PI2025{nullptr, {{0, 0},     {120, 120}, {150, 150}, {200, 200}, {215, 215},
                             {220, 220}, {230, 230}, {300, 300}, {315, 315}, {999, 999}}};
const Lista PI2026{nullptr, {{0, 0},     {120, 120}, {150, 150}, {200, 200}, {215, 215},
                             {220, 220}, {230, 232}, {300, 300}, {315, 315}, {999, 999}}};

// RN
const Lista RN2019{nullptr, {{1, 1},     {90, 90},   {111, 117}, {120, 125}, {130, 130}, {140, 140}, {150, 152},
                             {190, 190}, {211, 215}, {220, 220}, {230, 230}, {240, 240}, {250, 250}, {290, 290},
                             {311, 311}, {312, 312}, {390, 390}, {410, 410}, {420, 420}, {430, 430}, {510, 510},
                             {520, 520}, {530, 530}, {540, 540}, {610, 610}, {620, 620}, {630, 630}, {910, 910},
                             {920, 920}, {930, 930}, {940, 940}, {950, 950}, {971, 971}, {972, 972}, {979, 979},
                             {980, 980}, {990, 990}}};
const Lista RN2020{&RN2019, {{961, 961}, {962, 962}}};

// RR
const Lista RR2021{nullptr, {{0, 0},     {100, 100}, {110, 110}, {120, 120}, {130, 130}, {131, 131}, {200, 200},
                             {210, 210}, {220, 220}, {230, 230}, {240, 240}, {250, 250}, {260, 260}, {270, 270},
                             {280, 280}, {300, 300}, {310, 310}, {320, 320}, {330, 330}, {340, 340}, {400, 400},
                             {410, 410}, {420, 420}, {500, 500}, {510, 510}, {520, 520}, {530, 530}}};
// The number 0 is taken out here, yet an empty code is still accepted from 2022 on, because the RR
// rows answer it before the list is asked.
const Lista RR2022{&RR2021,
                   {{115, 119}, {135, 135}, {140, 140}, {150, 150}, {160, 160}, {170, 170}, {215, 215},
                    {315, 315}, {345, 345}, {540, 540}, {550, 550}, {560, 560}},
                   {{0, 0}}};

// RS
const Lista RS{nullptr, {{0, 9}}};

// SP
const Lista SP2014{nullptr, {{0, 0},     {100, 100}, {110, 110}, {111, 111}, {120, 120}, {121, 121}, {130, 130},
                             {131, 131}, {200, 200}, {210, 210}, {211, 211}, {220, 220}, {221, 221}, {230, 230},
                             {231, 231}, {240, 240}, {241, 241}, {250, 253}, {260, 265}, {300, 300}, {310, 310},
                             {311, 311}, {320, 320}, {330, 330}, {340, 340}, {400, 400}, {410, 410}, {411, 411},
                             {420, 420}, {430, 430}, {440, 440}, {450, 450}, {460, 460}, {470, 470}, {500, 500},
                             {510, 510}, {511, 511}, {600, 600}, {610, 612}, {620, 620}}};
const Lista SP2015{&SP2014, {{140, 140}, {141, 141}}};
const Lista SP2016{&SP2015, {{212, 212}, {213, 213}}};
const Lista SP2017{&SP2016,
                   {{266, 269}, {271, 274}, {601, 601}, {602, 602}, {613, 618}, {621, 621}, {622, 622}}};
const Lista SP2018{&SP2017, {{301, 309}, {350, 350}, {351, 351}, {360, 360}, {361, 361}}, {{0, 0}}};
const Lista SP2019{&SP2018,
                   {{201, 207}, {232, 232}, {233, 233}, {242, 242}, {243, 243}, {275, 277}, {280, 288}, {291, 299},
                    {700, 700}},
                   {{306, 306}}};
const Lista SP2020{&SP2019, {{312, 312}, {603, 606}, {800, 800}, {900, 900}}};
const Lista SP2021{&SP2020, {{190, 190}}};
const Lista SP2022{&SP2021, {{112, 112}, {313, 313}}, {{275, 277}}};
// 612 comes from SP2014 and holds through SP2022; the cut of 610-618 ends it here, and SP2025 and
// SP2026 inherit the refusal. 601, from SP2017, is untouched. The rows use this list for 2023 as
// well as 2024.
const Lista SP2024{&SP2022, {{370, 370}, {690, 690}, {801, 801}, {901, 901}}, {{610, 618}, {620, 622}}};
const Lista SP2025{&SP2024, {{113, 113}, {802, 802}, {803, 803}}};
const Lista SP2026{&SP2025, {{804, 804}, {902, 902}, {903, 903}}};

using V = Vazio;

// A state not named accepts every code.
const std::vector<Estado> Estados{
    {"CE", {{Sempre, Nunca, true, V::Aceita, nullptr}}},
    {"ES", {{Sempre, Nunca, false, V::RejeitaEmBranco, &ES}}},
    {"GO",
     {{.de = Sempre, .ate = 2019, .vazio = V::Rejeita, .lista = &GO2019, .livreAPartirDe = 500},
      {.de = 2020, .ate = 2020, .vazio = V::Rejeita, .lista = &GO2020, .livreAPartirDe = 500},
      {.de = 2021, .ate = 2021, .vazio = V::Rejeita, .lista = &GO2021, .livreAPartirDe = 500},
      {.de = 2022, .ate = 2022, .vazio = V::Rejeita, .lista = &GO2022, .livreAPartirDe = 500},
      {.de = 2023, .ate = Nunca, .vazio = V::Rejeita, .lista = &GO2023, .livreAPartirDe = 500}}},
    {"MG",
     {{.de = Sempre, .ate = 2019, .vazio = V::Rejeita, .lista = &MG2019, .entidadeLibera = true},
      {2020, 2020, false, V::Rejeita, &MG2020},
      {2021, 2021, false, V::Rejeita, &MG2021},
      {2022, 2022, false, V::Rejeita, &MG2022},
      {2023, Nunca, true, V::Aceita, nullptr}}},
    {"MS",
     {{Sempre, 2013, true, V::Aceita, nullptr},
      {2014, 2018, false, V::Rejeita, &MS2018},
      {2019, 2019, false, V::Rejeita, &MS2019},
      {2020, 2020, false, V::Rejeita, &MS2020},
      {2021, 2022, false, V::Rejeita, &MS2022},
      {2023, Nunca, true, V::Aceita, nullptr}}},
    {"PI",
     {{Sempre, 2013, true, V::Aceita, nullptr},
      {2014, 2015, false, V::Aceita, &PI2015},
      {2016, 2016, false, V::Aceita, &PI2016},
      {2017, 2017, false, V::Aceita, &PI2015},
      {2018, 2018, false, V::Aceita, &PI2018},
      {2019, 2021, false, V::Aceita, &PI2021},
      {2022, 2025, false, V::Aceita, &PI2025},
      {2026, Nunca, false, V::Aceita, &PI2026}}},
    {"RN",
     {{Sempre, 2018, true, V::Aceita, nullptr},
      {2019, 2019, false, V::Converte, &RN2019},
      {2020, 2020, false, V::Converte, &RN2020},
      {2021, Nunca, true, V::Aceita, nullptr}}},
    {"RR",
     {{Sempre, 2013, true, V::Aceita, nullptr},
      {.de = 2014, .ate = 2021, .vazio = V::Aceita, .lista = &RR2021, .planoPadraoLibera = true},
      {.de = 2022, .ate = Nunca, .vazio = V::Aceita, .lista = &RR2022, .planoPadraoLibera = true}}},
    {"RS", {{Sempre, Nunca, false, V::Rejeita, &RS}}},
    {"SP",
     {{Sempre, 2014, false, V::Aceita, &SP2014},
      {2015, 2015, false, V::Aceita, &SP2015},
      {2016, 2016, false, V::Aceita, &SP2016},
      {2017, 2017, false, V::Aceita, &SP2017},
      {2018, 2018, false, V::Aceita, &SP2018},
      {2019, 2019, false, V::Aceita, &SP2019},
      {2020, 2020, false, V::Aceita, &SP2020},
      {2021, 2021, false, V::Aceita, &SP2021},
      {2022, 2022, false, V::Aceita, &SP2022},
      {2023, 2024, false, V::Aceita, &SP2024},
      {2025, 2025, false, V::Aceita, &SP2025},
      {2026, Nunca, false, V::Aceita, &SP2026}}},
};

} // namespace RegrasGrupoVinculo_

namespace RegrasGrupoVinculo {

// Linear scan, so the ranges need no order and may overlap. An empty vector holds nothing and
// gives false, which is why a Lista can leave out menos.
bool Contem(const std::vector<Faixa>& faixas, int v)
{
    for (const Faixa& f : faixas)
        if (v >= f.de && v <= f.ate)
            return true;
    return false;
}

bool Lista::contem(int v) const
{
    // Removals are applied last and win over both the base and the list's own additions. For
    // MS2020, 505 is found in the 501-505 of MS2018 but is in menos, so the answer is false; 502
    // gives true. The recursion ends at a null base, so a list must never lead back to itself.
    return ((base && base->contem(v)) || Contem(mais, v)) && !Contem(menos, v);
}

bool VERIFICA_GRUPO_VINCULO(const TContextoRegras& c, const QString& X, bool UtilizaPlanoPadrao,
                            const std::function<bool()>& EntidadeEspecial)
{
    using namespace RegrasGrupoVinculo_;
    for (const Estado& e : Estados) {
        if (c.UF != QLatin1String(e.uf))
            continue;
        std::optional<int> ano; // converted once, and only when a row has a year bound
        for (const Linha& l : e.linhas) {
            // A row without bounds skips the exercise, so for CE, ES and RS c.Exercicio() is not
            // called at all.
            if (l.de != Sempre || l.ate != Nunca) {
                if (!ano)
                    ano = c.Exercicio();
                if (*ano < l.de || *ano > l.ate)
                    continue;
            }
            if (l.todos)
                return true;
            if (l.planoPadraoLibera && UtilizaPlanoPadrao)
                return true;
            // Only MG up to 2019 sets this flag. The callable is tested before the call because an
            // empty std::function throws when called; without one, the row goes on to the empty
            // test and its list.
            if (l.entidadeLibera && EntidadeEspecial && EntidadeEspecial())
                return true;
            switch (l.vazio) {
            case Vazio::Aceita:
                // True only for a text with no characters. A text of blanks passes this test, and
                // the same one under Rejeita, and goes on to Valor.
                if (X.isEmpty())
                    return true;
                break;
            case Vazio::Rejeita:
                if (X.isEmpty())
                    return false;
                break;
            case Vazio::RejeitaEmBranco:
                if (Apara(X).isEmpty())
                    return false;
                break;
            case Vazio::Converte:
                break;
            }
            const int v = Valor(X);
            // The threshold comes first and spares the list: GO accepts 750 in any exercise though
            // no GO list holds it, while 499 goes to the list and is refused.
            return v >= l.livreAPartirDe || l.lista->contem(v);
        }
        // Reached only if the rows of a named state leave an exercise uncovered, which none does
        // now. A gap would accept every code, so the bounds have to stay contiguous.
        return true;
    }
    return true;
}

} // namespace RegrasGrupoVinculo
