/*
 * Checks two pairs of codes against tables that change with the exercise: source complement with
 * source group (table A), and source group with application-code group (table B). Both checks pick
 * the table of the exercise with tabelaDoAno, then find the row of the key with linha, which falls
 * back on the tables the current one is built from. The row's kind and values give the verdict. On
 * a refusal the message lists the row's values, in a fixed text where textoProprio has one and
 * otherwise as listaTexto builds them. The tables are constant and shared by every call.
 */
#include "checks/RegrasSagresPI.h"
#include "checks/LeituraCodigos.h"

#include "checks/RegrasGrupoVinculo.h"

#include <QStringList>

#include <climits>

namespace RegrasSagresPI_ {

using LeituraCodigos::Apara;
using RegrasGrupoVinculo::Contem;
using RegrasGrupoVinculo::Faixa;
using LeituraCodigos::Valor;

constexpr int Sempre = INT_MIN;
constexpr int Nunca = INT_MAX;

enum class Aceita {
    Lista,       // the values of the row
    Todos,       // every value, nothing read
    TodosExceto, // every value but those of the row
    Entidade,    // every value but those the entity type refuses
    Como,        // as the row of another key of the same exercise
};

// One row of a table: the keys (complements or source groups) it holds and
// the values it accepts.
struct Linha {
    // One row may serve several keys, given as ranges. Within a table the first row that holds the
    // key wins, so a key repeated further down would never be reached.
    std::vector<Faixa> chaves;
    Aceita tipo;
    std::vector<Faixa> valores = {};
    // Read only when tipo is Como, and then valores is left empty. The key named here must lead to
    // a row that is not Como itself, as linha follows a single step.
    int como = 0;
};

// An exercise's table: its own rows, then those of the table it is written
// from (only the keys of `herda` when given, never those of `removidos`).
struct Tabela {
    // herda and removidos filter only the step from this table to its base; the table's own rows
    // are searched first and are not affected by either. An empty herda lets every key through,
    // not none.
    const Tabela* base;
    std::vector<Linha> linhas;
    std::vector<Faixa> herda = {};
    std::vector<Faixa> removidos = {};
};

// Both bounds count, and the first entry that covers the exercise is taken.
struct Ano {
    int de;
    int ate;
    const Tabela* tabela;
};

// A row whose list text the court's table writes its own way.
struct TextoProprio {
    // Affects the message alone; the verdict comes from the row in the table. A change to a row's
    // values therefore needs a look at the texts for the same key and exercises, or the message
    // would go on showing the old list.
    int de;
    int ate;
    std::vector<Faixa> chaves;
    const char* texto;
};

using A = Aceita;

// Table A: source groups accepted per source complement.
const Tabela A2020{nullptr,
                   {
                       {{{0, 0}}, A::Todos},
                       {{{1111, 1111}, {1121, 1121}},
                        A::Lista,
                        {{1, 1}, {90, 90}, {410, 410}, {930, 930}, {940, 940}, {990, 990}}},
                       {{{2111, 2111}, {2121, 2121}},
                        A::Lista,
                        {{1, 1}, {90, 90}, {420, 420}, {930, 930}, {940, 940}, {990, 990}}},
                       {{{3111, 3111}}, A::Lista, {{214, 215}, {220, 221}, {290, 290}}},
                       {{{3112, 3112}},
                        A::Lista,
                        {{124, 125}, {190, 190}, {311, 312}, {390, 390}, {510, 510}, {550, 550}, {940, 940},
                         {990, 990}}},
                       {{{3120, 3120}},
                        A::Lista,
                        {{124, 125}, {190, 190}, {214, 215}, {220, 221}, {290, 290}, {311, 312}, {390, 390},
                         {510, 510}, {940, 940}, {990, 990}}},
                       {{{9110, 9110}}, A::Lista, {{190, 190}}},
                       {{{9120, 9120}}, A::Lista, {{990, 990}}},
                       {{{9130, 9130}}, A::Lista, {{940, 940}}},
                       {{{9999, 9999}}, A::TodosExceto, {{410, 410}, {420, 420}}},
                   }};
// Everything of 2020 stays valid through the base; only the key 2100 is new.
const Tabela A2021{&A2020, {{{{2100, 2100}}, A::Lista, {{214, 215}}}}};
// Starts over without a base, so keys such as 9110 and 9130, present up to 2021, have no row from
// here on and are refused.
const Tabela A2022{nullptr,
                   {
                       {{{0, 0}}, A::Todos},
                       {{{1111, 1111}, {1121, 1121}},
                        A::Lista,
                        {{500, 501}, {749, 749}, {755, 756}, {799, 800}, {899, 899}}},
                       {{{2111, 2111}, {2121, 2121}},
                        A::Lista,
                        {{500, 501}, {749, 749}, {755, 756}, {799, 799}, {801, 801}, {899, 899}}},
                       {{{3111, 3111}}, A::Lista, {{600, 604}, {631, 631}, {659, 659}}},
                       {{{3112, 3112}},
                        A::Lista,
                        {{569, 570}, {599, 599}, {660, 660}, {665, 665}, {669, 669}, {700, 700}, {706, 706},
                         {749, 749}, {799, 799}, {899, 899}}},
                       {{{3120, 3120}},
                        A::Lista,
                        {{569, 570}, {599, 604}, {631, 631}, {659, 660}, {665, 665}, {669, 669}, {700, 700},
                         {749, 749}, {799, 799}, {899, 899}}},
                       {{{9120, 9120}}, A::Lista, {{704, 704}, {899, 899}}},
                       {{{9999, 9999}}, A::TodosExceto, {{800, 801}}},
                   }};
// Its own rows replace those of 2022 for the same key: 9999 now accepts every group, and 9120
// loses 899. The empty braces after the rows are herda, needed by position so that 3111-3112 lands
// in removidos; without that removal both keys would still be found in A2022.
const Tabela A2023{&A2022,
                   {
                       {{{9999, 9999}}, A::Todos},
                       {{{3220, 3220}},
                        A::Lista,
                        {{571, 571}, {576, 576}, {599, 599}, {621, 621}, {632, 632}, {659, 659}, {661, 661},
                         {665, 665}, {669, 669}, {701, 701}, {749, 749}, {799, 799}, {899, 899}}},
                       {{{7000, 7000}}, A::Lista, {{600, 604}, {631, 631}, {659, 659}}},
                       {{{7001, 7001}},
                        A::Lista,
                        {{569, 570}, {599, 599}, {660, 660}, {665, 665}, {669, 669}, {700, 700}, {706, 706},
                         {749, 749}, {799, 799}, {899, 899}}},
                       {{{7002, 7002}},
                        A::Lista,
                        {{571, 571}, {576, 576}, {599, 599}, {621, 621}, {632, 632}, {659, 659}, {701, 701},
                         {710, 710}, {749, 749}, {799, 799}, {899, 899}}},
                       {{{7003, 7003}},
                        A::Lista,
                        {{661, 661}, {665, 665}, {669, 669}, {701, 701}, {710, 710}, {749, 749}, {799, 799},
                         {899, 899}}},
                       {{{7004, 7004}}, A::Lista, {{753, 753}}},
                       {{{9120, 9120}}, A::Lista, {{704, 704}}},
                   },
                   {},
                   {{3111, 3112}}};
// Changes a single key: 9120 accepts 704 and 705 instead of 704 alone. The other keys come from
// A2023, and its removals go on holding, so 3112 has no row in 2024 either.
const Tabela A2024{&A2023, {{{{9120, 9120}}, A::Lista, {{704, 705}}}}};
// 3121 and 3221 borrow the rows of 3120 and 3220, which are found further down the chain, in A2022
// and A2023. 3111, removed in 2023, is back with a row of its own, while 3112 stays out.
const Tabela A2025{&A2024,
                   {
                       {{{3121, 3121}}, A::Como, {}, 3120},
                       {{{3221, 3221}}, A::Como, {}, 3220},
                       {{{3111, 3111}},
                        A::Lista,
                        {{569, 570}, {599, 604}, {631, 631}, {659, 660}, {665, 665}, {669, 669}, {700, 700},
                         {706, 706}, {749, 749}, {799, 799}, {899, 899}}},
                       {{{3211, 3211}},
                        A::Lista,
                        {{571, 571}, {576, 576}, {599, 599}, {621, 621}, {632, 632}, {659, 659}, {661, 661},
                         {665, 665}, {669, 669}, {701, 701}, {710, 710}, {749, 749}, {799, 799}, {899, 899}}},
                       {{{5001, 5001}}, A::Lista, {{500, 502}, {751, 753}, {760, 761}}},
                       {{{7005, 7005}}, A::Lista, {{544, 545}}},
                       {{{3101, 3101}, {3130, 3130}, {3140, 3140}, {3201, 3202}}, A::Entidade},
                   }};
const Tabela A2026{&A2025, {{{{1010, 1010}}, A::Entidade}}};

// Has to run without a gap from 2020 on, because the caller uses the table it gets without a null
// test. The last entry is open, so later exercises keep using A2026; a new entry needs that upper
// bound closed first, or it would never be reached.
const Ano AnosA[]{
    {2020, 2020, &A2020}, {2021, 2021, &A2021}, {2022, 2022, &A2022},  {2023, 2023, &A2023},
    {2024, 2024, &A2024}, {2025, 2025, &A2025}, {2026, Nunca, &A2026},
};

// The key is the complement as asked for, not the one a Como row points to. For 9999 in 2020 the
// text is "410,420", where listaTexto would give "410, 420".
const TextoProprio TextosA[]{
    {2020, 2021, {{9999, 9999}}, "\"410,420\""},
    {2022, 2022, {{3111, 3111}}, "\"600, 601, 602, 603, 631 ou 659\""},
    {2022, 2022, {{3112, 3112}}, "\"569, 570, 599, 660, 665, 669, 700, 706, 749, 799 ou 899\""},
    {2022, 2022, {{3120, 3120}}, "\"569, 570, 599, 600, 601, 602, 603, 631, 659,660, 665, 669, 700, 749, 799, 899\""},
    {2022, 2022, {{9999, 9999}}, "\"800 e 801\""},
    {2023, 2024, {{3120, 3120}},
     "\"569, 570, 599, 600, 601, 602, 603, 604, 631, 659,660, 665, 669, 700, 749, 799, 899\""},
};

// The entity rule's refused groups: entity type 8, and the others.
const std::vector<Faixa> RecusadosEntidade8{{500, 501}, {749, 749}, {755, 756}, {799, 799}, {899, 899}};
// Holds for each entity type other than 8. The two lists share no group: 800 is refused here but
// accepted for type 8, and 500 the other way round.
const std::vector<Faixa> RecusadosEntidade{{800, 801}};

// Table B: application-code groups accepted per source group.
const Tabela B2017{nullptr,
                   {
                       {{{1, 1}, {901, 901}},
                        A::Lista,
                        {{100, 100}, {120, 120}, {130, 131}, {200, 200}, {300, 300}, {340, 340}, {400, 400},
                         {500, 500}}},
                       {{{2, 2}, {5, 5}, {902, 902}, {905, 905}}, A::Lista, {{110, 110}}},
                       {{{3, 3}, {903, 903}}, A::Lista, {{110, 110}, {400, 400}, {410, 410}}},
                       {{{4, 4}, {6, 6}, {904, 904}, {906, 906}}, A::Lista, {{100, 100}}},
                       {{{7, 7}, {907, 907}}, A::Lista, {{100, 100}, {200, 200}, {300, 300}}},
                       {{{8, 8}}, A::Lista, {{200, 200}, {210, 210}, {220, 220}, {230, 230}, {240, 240}}},
                       {{{908, 908}}, A::Lista, {{200, 200}, {210, 210}, {220, 220}}},
                       {{{9, 9}, {909, 909}},
                        A::Lista,
                        {{230, 230}, {240, 240}, {250, 250}, {260, 260}, {270, 270}, {280, 280}}},
                       {{{10, 10}, {910, 910}},
                        A::Lista,
                        {{300, 300}, {310, 310}, {320, 320}, {330, 330}, {340, 340}}},
                       {{{11, 11}, {911, 911}}, A::Lista, {{500, 500}, {510, 510}, {520, 520}, {530, 530}}},
                   }};
// Stands alone: the keys 2 to 11 and 901 to 909 of the table before it are gone. 970 and 980
// accept only the group 0, which the message shows as 000.
const Tabela B2018{nullptr,
                   {
                       {{{1, 1}},
                        A::Lista,
                        {{100, 100}, {120, 120}, {135, 135}, {140, 140}, {150, 150}, {160, 160}, {170, 170},
                         {200, 200}, {215, 215}, {220, 220}, {300, 300}, {315, 315}, {340, 340}, {345, 345},
                         {400, 400}}},
                       {{{110, 110}, {114, 114}}, A::Lista, {{230, 230}, {240, 240}, {270, 270}, {280, 280}}},
                       {{{112, 112}}, A::Lista, {{230, 230}, {270, 270}}},
                       {{{113, 113}}, A::Lista, {{240, 240}, {280, 280}}},
                       {{{115, 119}, {130, 130}, {140, 140}}, A::Lista, {{200, 200}}},
                       {{{120, 120}}, A::Lista, {{210, 210}}},
                       {{{190, 190}}, A::Lista, {{200, 200}, {230, 230}, {240, 240}}},
                       {{{210, 210}, {221, 221}, {230, 230}, {240, 240}, {290, 290}}, A::Lista, {{300, 300}}},
                       {{{220, 220}}, A::Lista, {{310, 310}}},
                       {{{311, 311}, {390, 390}}, A::Lista, {{400, 400}}},
                       {{{312, 312}}, A::Lista, {{410, 410}}},
                       {{{410, 410}}, A::Lista, {{135, 135}, {150, 150}, {540, 540}, {550, 550}}},
                       {{{420, 420}}, A::Lista, {{540, 540}, {560, 560}}},
                       {{{910, 910}}, A::Lista, {{100, 100}, {200, 200}, {300, 300}, {340, 340}, {400, 400}}},
                       {{{920, 920}}, A::Lista, {{100, 100}, {115, 115}, {400, 400}}},
                       {{{930, 930}},
                        A::Lista,
                        {{130, 130}, {135, 135}, {150, 150}, {160, 160}, {170, 170}, {550, 550}, {560, 560}}},
                       {{{940, 940}}, A::Lista, {{110, 110}, {115, 115}}},
                       {{{950, 950}, {960, 960}, {990, 990}}, A::Lista, {{115, 115}, {120, 120}}},
                       {{{970, 970}, {980, 980}}, A::Lista, {{0, 0}}},
                   }};
const Tabela B2019{nullptr,
                   {
                       {{{1, 1}},
                        A::Lista,
                        {{100, 100}, {110, 110}, {115, 115}, {120, 120}, {135, 135}, {140, 140}, {150, 150},
                         {160, 160}, {170, 170}, {200, 200}, {210, 210}, {215, 215}, {220, 220}, {300, 300},
                         {310, 310}, {315, 315}, {340, 340}, {345, 345}, {400, 400}}},
                       {{{90, 90}},
                        A::Lista,
                        {{100, 100}, {110, 110}, {115, 115}, {120, 120}, {135, 135}, {140, 140}, {150, 150},
                         {160, 160}, {170, 170}, {210, 210}, {310, 310}, {400, 400}}},
                       {{{110, 110}, {114, 114}},
                        A::Lista,
                        {{215, 215}, {220, 220}, {230, 230}, {240, 240}, {270, 270}, {280, 280}}},
                       {{{112, 112}}, A::Lista, {{230, 230}, {270, 270}}},
                       {{{113, 113}}, A::Lista, {{215, 215}, {220, 220}, {240, 240}, {280, 280}}},
                       {{{120, 124}, {130, 130}, {140, 140}, {212, 213}, {221, 221}, {230, 230}, {240, 240},
                         {610, 610}, {920, 920}},
                        A::Lista,
                        {{115, 115}}},
                       {{{125, 125}, {220, 220}, {312, 312}, {510, 510}, {520, 520}}, A::Lista, {{110, 110}}},
                       {{{190, 190}, {214, 215}, {290, 290}, {940, 940}}, A::Lista, {{115, 115}, {116, 116}}},
                       {{{311, 311}, {390, 390}}, A::Lista, {{116, 116}, {400, 400}}},
                       {{{410, 410}}, A::Lista, {{135, 135}, {150, 150}, {550, 550}}},
                       {{{420, 420}}, A::Lista, {{560, 560}}},
                       {{{430, 430}}, A::Lista, {{540, 540}}},
                       {{{530, 530}}, A::Lista, {{100, 100}, {115, 115}, {120, 120}}},
                       {{{620, 620}, {630, 630}, {950, 950}}, A::Lista, {{115, 115}, {120, 120}}},
                       {{{910, 910}},
                        A::Lista,
                        {{100, 100}, {200, 200}, {215, 215}, {220, 220}, {300, 300}, {315, 315}, {340, 340},
                         {345, 345}, {400, 400}}},
                       {{{930, 930}},
                        A::Lista,
                        {{130, 130}, {135, 135}, {150, 150}, {160, 160}, {170, 170}, {540, 540}, {550, 550},
                         {560, 560}}},
                       {{{970, 970}, {980, 980}}, A::Lista, {{0, 0}}},
                       {{{990, 990}}, A::Lista, {{115, 115}, {116, 116}, {120, 120}}},
                   }};
// herda names the only keys still taken from 2019. 970 has a row in B2019 but is neither there nor
// in the rows here, so it is refused in 2020, while 980 goes on through 979-980.
const Tabela B2020{&B2019,
                   {
                       {{{114, 114}}, A::Lista, {{230, 230}, {270, 270}}},
                       {{{113, 113}, {115, 115}}, A::Lista, {{215, 215}, {220, 220}, {240, 240}, {280, 280}}},
                       {{{116, 117}},
                        A::Lista,
                        {{215, 215}, {220, 220}, {230, 230}, {240, 240}, {270, 270}, {280, 280}}},
                       {{{120, 124}, {130, 130}, {140, 140}, {190, 190}, {212, 215}, {221, 221}, {230, 230},
                         {240, 240}, {290, 290}, {610, 610}, {920, 920}, {940, 940}, {961, 962}},
                        A::Lista,
                        {{115, 115}}},
                       {{{125, 125}, {220, 220}, {312, 312}, {510, 510}, {520, 520}}, A::Lista, {{110, 110}}},
                       {{{311, 311}, {390, 390}}, A::Lista, {{400, 400}}},
                       {{{550, 550}}, A::Lista, {{100, 100}}},
                       {{{620, 620}, {630, 630}, {950, 950}, {990, 990}}, A::Lista, {{115, 115}, {120, 120}}},
                       {{{971, 972}, {979, 980}}, A::Lista, {{0, 0}}},
                   },
                   {{1, 1}, {90, 90}, {112, 112}, {410, 410}, {420, 420}, {430, 430}, {530, 530}, {910, 910},
                    {930, 930}}};
// The borrowed rows are those valid in 2021: 118 takes the row 114 has in B2020, with 230 and 270,
// and not the longer one of B2019.
const Tabela B2021{&B2020,
                   {
                       {{{118, 118}}, A::Como, {}, 114},
                       {{{119, 119}}, A::Como, {}, 113},
                       {{{129, 129}}, A::Como, {}, 116},
                   }};
const Tabela B2022{nullptr,
                   {
                       {{{500, 500}},
                        A::Lista,
                        {{120, 120}, {1501, 1501}, {200, 200}, {215, 215}, {220, 220}, {300, 300}, {315, 315},
                         {999, 999}}},
                       {{{501, 501}}, A::Lista, {{120, 120}, {150, 150}, {999, 999}}},
                       {{{540, 542}}, A::Lista, {{215, 215}, {220, 220}, {230, 230}, {999, 999}}},
                       {{{543, 543}}, A::Lista, {{215, 215}, {220, 220}, {999, 999}}},
                       {{{544, 544}, {550, 553}, {569, 576}, {599, 599}, {600, 604}, {621, 622}, {631, 636},
                         {659, 661}, {665, 665}, {669, 669}, {700, 711}, {715, 717}, {749, 749}, {754, 754},
                         {757, 758}, {801, 802}},
                        A::Lista,
                        {{999, 999}}},
                       {{{718, 718}}, A::Lista, {{200, 200}, {215, 215}, {220, 220}, {999, 999}}},
                       {{{750, 753}, {759, 759}, {761, 761}, {799, 799}, {899, 899}},
                        A::Lista,
                        {{120, 120}, {999, 999}}},
                       {{{755, 756}, {800, 800}}, A::Lista, {{150, 150}, {999, 999}}},
                       {{{860, 862}, {869, 869}, {898, 898}}, A::Todos},
                       {{{880, 880}},
                        A::Lista,
                        {{200, 200}, {215, 215}, {220, 220}, {300, 300}, {315, 315}, {999, 999}}},
                   }};
// The row for 500 hides the one in B2022 and is shared with the new key 502.
const Tabela B2023{&B2022,
                   {
                       {{{500, 500}, {502, 502}},
                        A::Lista,
                        {{120, 120}, {150, 150}, {200, 200}, {215, 215}, {220, 220}, {300, 300}, {315, 315},
                         {999, 999}}},
                       {{{605, 605}, {662, 662}, {712, 714}, {719, 719}, {803, 803}, {804, 804}},
                        A::Lista,
                        {{999, 999}}},
                       {{{760, 760}}, A::Lista, {{120, 120}, {999, 999}}},
                   }};
// 804, added in 2023, is cut off for this exercise. The removal works at this one step, so B2025
// can bring the key back just by giving it a row.
const Tabela B2024{&B2023, {{{{720, 721}}, A::Lista, {{999, 999}}}}, {}, {{804, 804}}};
const Tabela B2025{&B2024,
                   {
                       {{{503, 503}, {545, 545}, {747, 748}, {762, 762}, {804, 804}}, A::Lista, {{999, 999}}},
                       {{{546, 546}}, A::Lista, {{215, 215}, {220, 220}, {230, 230}, {999, 999}}},
                   }};
// Own rows can split an inherited range: 540 gets a new row that adds 231 and 232, while 541 and
// 542 still use the 540-542 row of B2022. For 546 the new row drops the 230 that B2025 accepted.
const Tabela B2026{&B2025,
                   {
                       {{{722, 722}}, A::Lista, {{999, 999}}},
                       {{{863, 863}}, A::Todos},
                       {{{540, 540}}, A::Lista, {{215, 215}, {220, 220}, {230, 232}, {999, 999}}},
                       {{{546, 546}}, A::Lista, {{215, 215}, {220, 220}, {999, 999}}},
                   }};

// Covers every int, from Sempre to Nunca, with no gap, so a lookup here finds a table whatever the
// exercise. That has to stay so, as the caller dereferences the result at once.
const Ano AnosB[]{
    {Sempre, 2017, &B2017}, {2018, 2018, &B2018}, {2019, 2019, &B2019}, {2020, 2020, &B2020},
    {2021, 2021, &B2021},   {2022, 2022, &B2022}, {2023, 2023, &B2023}, {2024, 2024, &B2024},
    {2025, 2025, &B2025},   {2026, Nunca, &B2026},
};

// Looked up by exercise and by the source group asked for, so 119 in 2021 needs an entry of its
// own although its row is that of 113. 118 has none, and its message is built from the row of 114
// as "230, 270".
const TextoProprio TextosB[]{
    {2018, 2018, {{110, 110}, {114, 114}}, "\"230, 240, 270 , 280\""},
    {2018, 2018, {{113, 113}}, "\"240,280\""},
    {2018, 2018, {{410, 410}}, "\"135,150,540,550\""},
    {2018, 2018, {{420, 420}}, "\"540,560\""},
    {2018, 2018, {{920, 920}}, "\"100,115,400\""},
    {2018, 2018, {{940, 940}}, "\"110,115\""},
    {2018, 2018, {{950, 950}, {960, 960}, {990, 990}}, "\"115,120\""},
    {2019, 2019, {{90, 90}}, "\"100, 110, 115, 120, 135, 140, 150, 160, 170, 210,  310, 400\""},
    {2019, 2019, {{113, 113}}, "\"215,220,240,280\""},
    {2019, 2019, {{190, 190}, {214, 215}, {290, 290}, {940, 940}}, "\"115,116\""},
    {2019, 2019, {{311, 311}, {390, 390}}, "\"116,400\""},
    {2019, 2019, {{410, 410}}, "\"135,150,550\""},
    {2019, 2019, {{530, 530}}, "\"100,115,120\""},
    {2019, 2019, {{620, 620}, {630, 630}, {950, 950}}, "\"115,120\""},
    {2019, 2019, {{990, 990}}, "\"115,116,120\""},
    {2020, 2021, {{113, 113}, {115, 115}}, "\"215,220,240,280\""},
    {2021, 2021, {{119, 119}}, "\"215,220,240,280\""},
    {2020, 2021, {{410, 410}}, "\"135,150,550\""},
    {2020, 2021, {{530, 530}}, "\"100,115,120\""},
    {2020, 2021, {{620, 620}, {630, 630}, {950, 950}, {990, 990}}, "\"115,120\""},
    {2022, 2022, {{500, 500}}, "\"120, 1501, 200, 215, 220, 300, 315,999\""},
    {2022, 2022, {{542, 542}}, "\"215, 220, 230 ou 999\""},
    {2022, 2022, {{543, 543}}, "\"215, 220 ou 999\""},
    {2022, 2022, {{750, 753}, {759, 759}, {761, 761}, {799, 799}, {899, 899}}, "\"120,999\""},
    {2022, 2022, {{755, 756}, {800, 800}}, "\"150,999\""},
    {2022, 2022, {{880, 880}}, "\"200, 215, 220, 300, 315 ou 999\""},
};

bool doAno(int de, int ate, int ano) { return ano >= de && ano <= ate; }

// Gives null when no entry covers the exercise. The arrays are passed as pointer and length, so
// one function serves both tables.
const Tabela* tabelaDoAno(const Ano* anos, std::size_t n, int ano)
{
    for (std::size_t i = 0; i < n; ++i)
        if (doAno(anos[i].de, anos[i].ate, ano))
            return anos[i].tabela;
    return nullptr;
}

// Returns a pointer into the constant tables, valid for the whole run, or null when the key has no
// row. The result may still be a Como row; linha is the one that resolves it.
const Linha* linhaDe(const Tabela& t, int chave)
{
    for (const Linha& l : t.linhas)
        if (Contem(l.chaves, chave))
            return &l;
    // Goes one table back only if the key passes both filters, and the base applies its own
    // filters in turn. For 1111 in 2026 the search passes A2026, A2025, A2024 and A2023 and finds
    // the row in A2022; for 3112 it stops at A2023, which removes it.
    if (t.base && !Contem(t.removidos, chave) && (t.herda.empty() || Contem(t.herda, chave)))
        return linhaDe(*t.base, chave);
    return nullptr;
}

// The row of the key, a row written "as" another key taken from that one.
const Linha* linha(const Tabela& t, int chave)
{
    const Linha* l = linhaDe(t, chave);
    // The second search starts again from the table of the exercise, not from the one where the
    // Como row was found, so a later change to the target key is picked up. If the target has no
    // row the result is null, as for an unknown key.
    if (l && l->tipo == Aceita::Como)
        l = linhaDe(t, l->como);
    return l;
}

// The values, three digits each, in the order of the table, between double
// quotes.
QString listaTexto(const std::vector<Faixa>& valores, const QString& separador)
{
    QStringList partes;
    // Each range is written out value by value: 600-604 with the separator ", " gives 600, 601,
    // 602, 603, 604. Shorter numbers are padded with zeros, so 1 becomes 001; longer ones are not
    // cut.
    for (const Faixa& f : valores)
        for (int v = f.de; v <= f.ate; ++v)
            partes << QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0'));
    return QLatin1Char('"') + partes.join(separador) + QLatin1Char('"');
}

// An empty result means that no fixed text exists and tells the caller to build the list from the
// row.
QString textoProprio(const TextoProprio* textos, std::size_t n, int ano, int chave)
{
    for (std::size_t i = 0; i < n; ++i)
        if (doAno(textos[i].de, textos[i].ate, ano) && Contem(textos[i].chaves, chave))
            return QString::fromUtf8(textos[i].texto);
    return QString();
}

} // namespace RegrasSagresPI_

namespace RegrasSagresPI {

// MSG is cleared at the start and filled only on refusal, so after true it is empty and whatever
// the caller had in it is lost. TIPO_ENTIDADE is read only when the row found depends on the
// entity type.
bool VALIDA_COMPL_FONTE_SAGRES_PI(const TContextoRegras& c, const QString& FONGRUPO, const QString& FONRO,
                                  QString& MSG, const QString& TIPO_ENTIDADE)
{
    using namespace RegrasSagresPI_;
    MSG.clear();
    QString lista;
    QString complemento = FONRO;
    bool aceita = false;
    const int ano = c.Exercicio();
    // AnosA starts at 2020, so this test also keeps a null table from being dereferenced below.
    // For an earlier exercise nothing is looked up: the answer is false and the message ends
    // without a list.
    if (ano >= 2020) {
        // A blank complement counts as key 0, which in every exercise from 2020 on leads to a row
        // that accepts all groups. The replacement goes into a copy, as FONRO is the caller's.
        if (Apara(complemento).isEmpty())
            complemento = QStringLiteral("0000");
        const int chave = Valor(Apara(complemento));
        const Linha* l = linha(*tabelaDoAno(AnosA, std::size(AnosA), ano), chave);
        // A key without a row skips the whole block, which leaves the answer false and the list in
        // the message empty.
        if (l) {
            QString texto = textoProprio(TextosA, std::size(TextosA), ano, chave);
            switch (l->tipo) {
            // FONGRUPO is not converted on this path, so its content plays no part.
            case Aceita::Todos:
                aceita = true;
                break;
            case Aceita::Lista:
                aceita = Contem(l->valores, Valor(Apara(FONGRUPO)));
                if (texto.isEmpty())
                    texto = listaTexto(l->valores, QStringLiteral(", "));
                break;
            case Aceita::TodosExceto:
                // The values of the row are the refused ones here: in 2022 the complement 9999
                // refuses 800 and 801 and accepts 500.
                aceita = !Contem(l->valores, Valor(Apara(FONGRUPO)));
                if (texto.isEmpty())
                    texto = listaTexto(l->valores, QStringLiteral(", "));
                break;
            case Aceita::Entidade: {
                const bool tipo8 = Valor(Apara(TIPO_ENTIDADE)) == 8;
                const std::vector<Faixa>& recusados = tipo8 ? RecusadosEntidade8 : RecusadosEntidade;
                aceita = !Contem(recusados, Valor(Apara(FONGRUPO)));
                // Replaces whatever text was looked up, since the refused groups depend on the
                // entity. For a type other than 8 it reads: Todas as fontes, exceto: "800, 801".
                texto = QStringLiteral("Todas as fontes, exceto: ") + listaTexto(recusados, QStringLiteral(", "));
                break;
            }
            // linha has already put the target row in place of a Como row, so this is reached only
            // if the target were Como as well, which no row in the tables does. The answer would
            // then stay false.
            case Aceita::Como:
                break;
            }
            if (!aceita)
                lista = texto;
        }
    }
    // Shows complemento rather than FONRO, so a blank complement would appear as 0000.
    if (!aceita)
        MSG = QStringLiteral("Conforme tabela auxiliar do SAGRES as possíveis combinações corretas para o "
                             "complemento de fonte \"")
              + complemento + QStringLiteral("\" seriam apenas as Fontes ") + lista;
    return aceita;
}

// MSG is cleared first and set on every path that returns false, so it can be shown as it is after
// a refusal and is empty after an acceptance.
bool VALIDA_VINGRUPO_SAGRES_PI(const TContextoRegras& c, const QString& FONGRUPO, const QString& VINGRUPO,
                               QString& MSG)
{
    using namespace RegrasSagresPI_;
    MSG.clear();
    // A blank application-code group is refused before the exercise and the source group are read,
    // with a message of its own. It also keeps a blank text away from the conversion further down.
    if (Apara(VINGRUPO).isEmpty()) {
        MSG = QStringLiteral("Fonte de recurso \"") + FONGRUPO + QStringLiteral("\" inválido para o SAGRES!");
        return false;
    }
    QString lista;
    bool aceita = false;
    const int ano = c.Exercicio();
    // Only the key is trimmed; the messages show FONGRUPO as it was handed in.
    const int chave = Valor(Apara(FONGRUPO));
    const Linha* l = linha(*tabelaDoAno(AnosB, std::size(AnosB), ano), chave);
    if (l) {
        if (l->tipo == Aceita::Todos) {
            aceita = true;
        } else {
            // In 2021, source group 118 takes the row of 114, which holds 230 and 270:
            // application-code group 270 is accepted, 240 is refused and the message lists "230,
            // 270".
            aceita = Contem(l->valores, Valor(Apara(VINGRUPO)));
            if (!aceita) {
                // The text is looked for only after a refusal, and a fixed one goes before the
                // list built from the row.
                lista = textoProprio(TextosB, std::size(TextosB), ano, chave);
                // Up to 2017 the values are joined without a blank after the comma: source group 3
                // gives "110,400,410". From 2018 on a blank follows.
                if (lista.isEmpty())
                    lista = listaTexto(l->valores, ano < 2018 ? QStringLiteral(",") : QStringLiteral(", "));
            }
        }
    }
    // Also reached when the source group has no row in the exercise; the sentence then ends
    // without any list.
    if (!aceita)
        MSG = QStringLiteral("Conforme tabela auxiliar do SAGRES as possíveis combinações corretas para a Fonte \"")
              + FONGRUPO + QStringLiteral("\" seriam apenas os grupos de código de aplicação ") + lista;
    return aceita;
}

} // namespace RegrasSagresPI
