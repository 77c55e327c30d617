#include "checks/RegrasAplicacao.h"
#include "checks/LeituraCodigos.h"

#include "checks/RegrasGrupoVinculo.h"

#include <climits>

namespace RegrasAplicacao_ {

using LeituraCodigos::Apara;
using RegrasGrupoVinculo::Contem;
using RegrasGrupoVinculo::Faixa;
using LeituraCodigos::Valor;
using RegrasGrupoVinculo::Lista;

constexpr int Sempre = INT_MIN;
constexpr int Nunca = INT_MAX;

// SP: the groups valid at all (V) and those that accept a code other than
// zero (N), per exercise.
const Lista V2026{nullptr, {{100, 100}, {110, 113}, {120, 121}, {130, 131}, {140, 141}, {190, 190}, {200, 207},
                            {210, 213}, {220, 221}, {230, 233}, {240, 243}, {250, 253}, {260, 269}, {271, 274},
                            {280, 288}, {291, 305}, {307, 313}, {320, 320}, {330, 330}, {340, 340}, {350, 351},
                            {360, 361}, {370, 370}, {400, 400}, {410, 411}, {420, 420}, {430, 430}, {440, 440},
                            {450, 450}, {460, 460}, {470, 470}, {500, 500}, {510, 511}, {600, 606}, {690, 690},
                            {700, 700}, {800, 804}, {900, 903}}};
const Lista V2025{&V2026, {}, {{804, 804}, {902, 903}}};
const Lista V2024{&V2025, {}, {{113, 113}, {802, 803}}};
const Lista V2022{nullptr, {{100, 100}, {110, 112}, {120, 121}, {130, 131}, {140, 141}, {190, 190}, {200, 207},
                            {210, 213}, {220, 221}, {230, 233}, {240, 243}, {250, 253}, {260, 269}, {271, 274},
                            {280, 288}, {291, 305}, {307, 313}, {320, 320}, {330, 330}, {340, 340}, {350, 351},
                            {360, 361}, {400, 400}, {410, 411}, {420, 420}, {430, 430}, {440, 440}, {450, 450},
                            {460, 460}, {470, 470}, {500, 500}, {510, 511}, {600, 606}, {610, 618}, {620, 622},
                            {700, 700}, {800, 800}, {900, 900}}};
const Lista V2021{&V2022, {{275, 277}}, {{112, 112}, {313, 313}}};
const Lista V2020{&V2021, {}, {{190, 190}}};
const Lista V2019{&V2020, {}, {{312, 312}, {603, 606}, {800, 800}, {900, 900}}};
const Lista V2018{nullptr, {{100, 100}, {110, 111}, {120, 121}, {130, 131}, {140, 141}, {200, 200}, {210, 213},
                            {220, 221}, {230, 231}, {240, 241}, {250, 253}, {260, 269}, {271, 274}, {300, 311},
                            {320, 320}, {330, 330}, {340, 340}, {350, 351}, {360, 361}, {400, 400}, {410, 411},
                            {420, 420}, {430, 430}, {440, 440}, {450, 450}, {460, 460}, {470, 470}, {500, 500},
                            {510, 511}, {600, 602}, {610, 618}, {620, 622}}};
const Lista V2017{&V2018, {}, {{301, 309}, {350, 351}, {360, 361}}};

const Lista N2026{nullptr, {{100, 100}, {112, 113}, {130, 130}, {190, 190}, {200, 207}, {210, 210}, {212, 213},
                            {220, 220}, {230, 230}, {232, 233}, {240, 240}, {242, 243}, {260, 260}, {264, 269},
                            {280, 288}, {291, 305}, {307, 309}, {312, 312}, {370, 370}, {400, 400}, {500, 500},
                            {800, 804}, {900, 903}}};
const Lista N2025{&N2026, {}, {{804, 804}, {902, 903}}};
const Lista N2024{&N2025, {}, {{113, 113}, {802, 803}}};
const Lista N2022{nullptr, {{100, 100}, {112, 112}, {130, 130}, {190, 190}, {200, 207}, {210, 210}, {212, 213},
                            {220, 220}, {230, 230}, {232, 233}, {240, 240}, {242, 243}, {260, 260}, {264, 269},
                            {280, 288}, {291, 305}, {307, 309}, {312, 312}, {400, 400}, {500, 500}, {600, 600},
                            {800, 800}, {900, 900}}};
const Lista N2021{&N2022, {}, {{112, 112}}};
const Lista N2020{nullptr, {{100, 100}, {130, 130}, {200, 207}, {210, 210}, {212, 213}, {220, 220}, {230, 230},
                            {232, 233}, {240, 240}, {242, 243}, {260, 260}, {264, 269}, {280, 285}, {287, 288},
                            {291, 305}, {307, 309}, {312, 312}, {400, 400}, {500, 500}, {600, 600}, {800, 800},
                            {900, 900}}};
const Lista N2019{&N2020, {}, {{312, 312}, {800, 800}, {900, 900}}};
const Lista N2018{nullptr, {{100, 100}, {130, 130}, {200, 200}, {210, 210}, {212, 213}, {220, 220}, {230, 230},
                            {240, 240}, {260, 260}, {264, 269}, {300, 309}, {400, 400}, {500, 500}, {600, 600}}};
const Lista N2017{&N2018, {}, {{301, 309}}};

struct AnoSP {
    int de;
    int ate;
    const Lista* validos;
    const Lista* naoZero;
};
const AnoSP AnosSP[]{
    {Sempre, 2017, &V2017, &N2017}, {2018, 2018, &V2018, &N2018}, {2019, 2019, &V2019, &N2019},
    {2020, 2020, &V2020, &N2020},   {2021, 2021, &V2021, &N2021}, {2022, 2022, &V2022, &N2022},
    {2023, 2024, &V2024, &N2024},   {2025, 2025, &V2025, &N2025}, {2026, Nunca, &V2026, &N2026},
};

// SP's special pairs, from 2021: the groups written exactly so, with these
// codes.
struct ParesSP {
    int de;
    int ate;
    Faixa codigos26x; // groups "261", "262", "263"
    Faixa codigos27x; // groups "271" to "274"
};
const ParesSP Pares[]{
    {2021, 2022, {1, 2}, {1, 2}},
    {2023, 2024, {1, 3}, {1, 3}},
    {2025, Nunca, {1, 4}, {1, 3}},
};

// ES, every exercise.
const Lista ESValidos{nullptr, {{1, 1},     {111, 115}, {118, 119}, {125, 125}, {151, 152}, {211, 211}, {214, 215},
                                {220, 220}, {312, 312}, {390, 390}, {510, 510}, {520, 520}, {920, 920}}};
const Lista ESExigeCodigo{nullptr, {{125, 125}, {151, 152}, {214, 215}, {220, 220}, {312, 312},
                                    {390, 390}, {510, 510}, {520, 520}, {920, 920}}};
struct CodigosES {
    Faixa grupos;
    std::vector<Faixa> codigos;
};
const CodigosES CodigosPorGrupoES[]{
    {{151, 152}, {{30, 30}, {70, 70}}},
    {{214, 215}, {{210, 210}}},
    {{390, 390}, {{10, 10}, {90, 90}}},
    {{920, 920}, {{10, 10}, {20, 20}}},
};

// RN, 2019 and 2020.
const Lista RN2020{nullptr, {{1, 1},     {90, 90},   {111, 117}, {120, 125}, {130, 130}, {140, 140}, {150, 152},
                             {190, 190}, {211, 215}, {220, 220}, {230, 230}, {240, 240}, {250, 250}, {290, 290},
                             {311, 312}, {390, 390}, {410, 410}, {420, 420}, {430, 430}, {510, 510}, {520, 520},
                             {530, 530}, {540, 540}, {560, 560}, {610, 610}, {620, 620}, {630, 630}, {910, 910},
                             {920, 920}, {930, 930}, {940, 940}, {950, 950}, {961, 962}, {971, 972}, {979, 980},
                             {990, 990}}};
const Lista RN2019{&RN2020, {}, {{560, 560}, {961, 962}}};
const std::vector<Faixa> CodigosRN2020{{0, 0}, {40, 40}, {60, 60}};
const std::vector<Faixa> CodigosRN2019{{116, 117}, {410, 410}, {420, 420}};

// RR, 2022.
const Lista RR2022{nullptr, {{100, 100}, {110, 110}, {115, 120}, {130, 131}, {135, 135}, {140, 140}, {150, 150},
                             {160, 160}, {170, 170}, {200, 200}, {210, 210}, {215, 215}, {220, 220}, {230, 230},
                             {240, 240}, {250, 250}, {260, 260}, {270, 270}, {280, 280}, {300, 300}, {310, 310},
                             {315, 315}, {320, 320}, {330, 330}, {340, 340}, {345, 345}, {400, 400}, {410, 410},
                             {420, 420}, {500, 500}, {510, 510}, {520, 520}, {530, 530}, {540, 540}, {550, 550},
                             {560, 560}}};

bool emFaixa(const Faixa& f, int v) { return v >= f.de && v <= f.ate; }

bool SP(int ano, const QString& VINGRUPO, const QString& VINCODIGO, bool INVALIDAVINCODIGOZERO)
{
    const AnoSP* a = nullptr;
    for (const AnoSP& x : AnosSP)
        if (emFaixa({x.de, x.ate}, ano))
            a = &x;
    // Before 2019 the group is read trimmed; from 2019 as handed in.
    const int grupo = Valor(ano < 2019 ? Apara(VINGRUPO) : VINGRUPO);
    if (!a->validos->contem(grupo))
        return false;
    const QString codigo = Apara(VINCODIGO);
    const bool codigoZero = codigo == u"000" || codigo == u"0000";
    if (!codigoZero) {
        for (const ParesSP& p : Pares) {
            if (!emFaixa({p.de, p.ate}, ano))
                continue;
            const bool g26x = VINGRUPO == u"261" || VINGRUPO == u"262" || VINGRUPO == u"263";
            const bool g27x = VINGRUPO == u"271" || VINGRUPO == u"272" || VINGRUPO == u"273" || VINGRUPO == u"274";
            if ((g26x && emFaixa(p.codigos26x, Valor(VINCODIGO)))
                || (g27x && emFaixa(p.codigos27x, Valor(VINCODIGO))))
                return true;
        }
        return a->naoZero->contem(Valor(Apara(VINGRUPO)));
    }
    if (ano >= 2026 && INVALIDAVINCODIGOZERO) {
        const int g = Valor(Apara(VINGRUPO));
        if ((g >= 800 && g <= 804) || (g >= 900 && g <= 903))
            return false;
    }
    return true;
}

bool ES(const QString& VINGRUPO, const QString& VINCODIGO)
{
    const int grupo = Valor(Apara(VINGRUPO));
    if (!ESValidos.contem(grupo))
        return false;
    const int codigo = Valor(Apara(VINCODIGO));
    if (codigo != 0) {
        for (const CodigosES& c : CodigosPorGrupoES)
            if (emFaixa(c.grupos, grupo))
                return Contem(c.codigos, codigo);
        return true;
    }
    return !ESExigeCodigo.contem(grupo);
}

bool RN(int ano, const QString& VINGRUPO, const QString& VINCODIGO)
{
    if (ano == 2020 || ano == 2019) {
        const Lista& validos = ano == 2020 ? RN2020 : RN2019;
        if (!validos.contem(Valor(Apara(VINGRUPO))))
            return false;
    }
    const QString codigo = Apara(VINCODIGO);
    if (codigo != u"000") {
        if (ano == 2020)
            return Contem(CodigosRN2020, Valor(codigo));
        if (ano == 2019)
            return Contem(CodigosRN2019, Valor(codigo));
    }
    return true;
}

} // namespace RegrasAplicacao_

namespace RegrasAplicacao {

bool VALIDA_VINGRUPO(const TContextoRegras& c, const QString& VINGRUPO, bool UtilizaPlanoPadrao,
                     const std::function<bool()>& EntidadeEspecial)
{
    if (LeituraCodigos::Apara(VINGRUPO).isEmpty())
        return false;
    return RegrasGrupoVinculo::VERIFICA_GRUPO_VINCULO(c, VINGRUPO, UtilizaPlanoPadrao, EntidadeEspecial);
}

bool VALIDA_APLICACAO(const TContextoRegras& c, const QString& VINGRUPO, const QString& VINCODIGO,
                      bool INVALIDAVINCODIGOZERO)
{
    using namespace RegrasAplicacao_;
    const bool algumEmBranco = Apara(VINGRUPO).isEmpty() || Apara(VINCODIGO).isEmpty();
    if (c.UF == u"SP")
        return !algumEmBranco && SP(c.Exercicio(), VINGRUPO, VINCODIGO, INVALIDAVINCODIGOZERO);
    if (c.UF == u"ES")
        return !algumEmBranco && ES(VINGRUPO, VINCODIGO);
    if (c.UF == u"RN")
        return !algumEmBranco && RN(c.Exercicio(), VINGRUPO, VINCODIGO);
    if (c.UF == u"RR") {
        if (algumEmBranco)
            return false;
        // RR's court lists its groups for 2022 only; in other exercises,
        // like RN outside its listed ones, every group is accepted.
        return c.Exercicio() != 2022 || RR2022.contem(Valor(Apara(VINGRUPO)));
    }
    return true;
}

} // namespace RegrasAplicacao
