#include "checks/RegrasFonteSTN.h"

#include "core/FuncoesTexto.h"
#include "platform/text/Regional.h"

#include <QStringList>

#include <algorithm>
#include <span>
#include <vector>

namespace RegrasFonteSTN_ {

// Every number from de to ate, both included.
struct Faixa {
    int de, ate;
};

// A source with a detail other than 0000 (up to 2021).
struct FonteDetalhe {
    int fonte;
    Faixa detalhe;
};

// What an exercise adds to the set, and the last exercise it holds for.
struct Bloco {
    int desde, ate;
    std::span<const Faixa> faixas;
};

struct BlocoDetalhe {
    int desde, ate;
    std::span<const FonteDetalhe> codigos;
};

// --- 2019 to 2021: group.source.detail ---------------------------------------

// Sources with the detail 0000.
constexpr Faixa kFontes2019[] = {
    {1, 1}, {90, 90}, {111, 117}, {120, 125}, {130, 130}, {140, 140}, {150, 152}, {190, 190},
    {211, 215}, {220, 220}, {230, 230}, {240, 240}, {250, 250}, {290, 290}, {311, 312}, {390, 390},
    {410, 410}, {420, 420}, {430, 430}, {450, 450}, {510, 510}, {520, 520}, {530, 530}, {540, 540},
    {610, 610}, {620, 620}, {630, 630}, {910, 910}, {920, 920}, {930, 930}, {940, 940}, {950, 950},
    {971, 972}, {979, 980}, {990, 990},
};
constexpr Faixa kFontes2020[] = {{550, 550}, {560, 560}, {961, 962}};
constexpr Faixa kFontes2021[] = {{118, 119}, {129, 129}, {460, 460}};

constexpr Bloco kFontesDetalheZero[] = {
    {2019, 2021, kFontes2019},
    {2020, 2021, kFontes2020},
    {2021, 2021, kFontes2021},
};

// The details that 2019 gives both to 410 and to 420.
constexpr Faixa kDetalhes410e420[] = {
    {111, 111}, {121, 121}, {131, 131}, {211, 215}, {221, 221}, {231, 232}, {390, 390}, {511, 511}, {611, 611},
    {621, 621},
};
constexpr FonteDetalhe kDetalhes2019[] = {
    {116, {40, 40}}, {116, {60, 60}}, {117, {40, 40}}, {117, {60, 60}},
    {410, {222, 222}}, {420, {223, 223}}, {420, {391, 391}},
};
constexpr FonteDetalhe kDetalhes2020[] = {
    {116, {40, 40}}, {116, {60, 60}}, {117, {40, 40}}, {117, {60, 60}}, {214, {2100, 2100}}, {215, {2100, 2100}},
};
constexpr FonteDetalhe kDetalhes2021[] = {{129, {40, 40}}, {129, {60, 60}}};

constexpr BlocoDetalhe kFontesOutroDetalhe[] = {
    {2019, 2019, kDetalhes2019},
    {2020, 2021, kDetalhes2020},
    {2021, 2021, kDetalhes2021},
};

// --- From 2022: group.source -------------------------------------------------

constexpr Faixa kFontes2022[] = {
    {500, 501}, {540, 544}, {550, 553}, {569, 576}, {599, 604}, {621, 622}, {631, 636}, {659, 661},
    {665, 665}, {669, 669}, {700, 711}, {715, 718}, {749, 761}, {799, 803}, {860, 862}, {869, 869},
    {880, 880}, {898, 899},
};
constexpr Faixa kFontes2023[] = {{502, 502}, {605, 605}, {662, 662}, {712, 714}, {719, 719}};
constexpr Faixa kFontes2024[] = {{503, 503}, {720, 721}};
constexpr Faixa kFontes2025[] = {{545, 546}, {722, 722}, {747, 748}, {804, 804}};

constexpr int kUltimoAnoLista = 2025;
constexpr Bloco kFontesDesde2022[] = {
    {2022, 9999, kFontes2022},
    {2023, 9999, kFontes2023},
    {2024, 9999, kFontes2024},
    {2025, 9999, kFontes2025},
};

// Accepted by the check, each with the groups 1, 2 and 9, but not listed.
constexpr Faixa kSomenteValidacao2025[] = {{762, 762}};
constexpr Faixa kSomenteValidacao2026[] = {{762, 762}, {863, 863}};

constexpr int kGruposAte2021[] = {1, 2};
constexpr int kGruposDesde2022[] = {1, 2, 9};

// --- Complements -------------------------------------------------------------

constexpr Faixa kCompl2020[] = {
    {1111, 1111}, {1121, 1125}, {1131, 1132}, {1141, 1141}, {1151, 1151}, {2111, 2111}, {2121, 2125},
    {2131, 2132}, {2141, 2141}, {2151, 2151}, {3110, 3110}, {3120, 3120},
};
constexpr Faixa kCompl2022[] = {{1001, 1002}, {1070, 1070}};
constexpr Faixa kCompl2023[] = {{3210, 3210}, {3220, 3220}};
constexpr Faixa kCompl2024[] = {{1010, 1010}, {3101, 3101}, {3111, 3111}, {3121, 3121},
                                {3201, 3202}, {3211, 3211}, {3221, 3221}};
constexpr Faixa kCompl2025[] = {{2211, 2211}, {2301, 2309}, {3130, 3130}, {3140, 3140}, {5001, 5001}};
constexpr Faixa kCompl2026[] = {{1071, 1072}};

constexpr Bloco kComplementos[] = {
    {2020, 9999, kCompl2020}, {2022, 9999, kCompl2022}, {2023, 9999, kCompl2023},
    {2024, 9999, kCompl2024}, {2025, 9999, kCompl2025}, {2026, 9999, kCompl2026},
};

void Acrescenta(std::vector<int>& codigos, std::span<const Faixa> faixas, int fator)
{
    for (const Faixa& f : faixas)
        for (int n = f.de; n <= f.ate; ++n)
            codigos.push_back(n * fator);
}

std::vector<int> DoAno(std::span<const Bloco> blocos, int ano, int fator = 1)
{
    std::vector<int> codigos;
    for (const Bloco& b : blocos)
        if (b.desde <= ano && ano <= b.ate)
            Acrescenta(codigos, b.faixas, fator);
    return codigos;
}

// Up to 2021: source * 10000 + detail.
std::vector<int> CodigosAte2021(int ano)
{
    std::vector<int> codigos = DoAno(kFontesDetalheZero, ano, 10000);
    if (ano == 2019)
        for (int fonte : {410, 420})
            for (const Faixa& f : kDetalhes410e420)
                for (int d = f.de; d <= f.ate; ++d)
                    codigos.push_back(fonte * 10000 + d);
    for (const BlocoDetalhe& b : kFontesOutroDetalhe)
        if (b.desde <= ano && ano <= b.ate)
            for (const FonteDetalhe& fd : b.codigos)
                for (int d = fd.detalhe.de; d <= fd.detalhe.ate; ++d)
                    codigos.push_back(fd.fonte * 10000 + d);
    std::sort(codigos.begin(), codigos.end());
    return codigos;
}

std::vector<int> CodigosDesde2022(int ano)
{
    std::vector<int> codigos = DoAno(kFontesDesde2022, std::min(ano, kUltimoAnoLista));
    std::sort(codigos.begin(), codigos.end());
    return codigos;
}

// The digits of F as a number; no digit reads as 0.
int Numero(const QString& F)
{
    QString digitos = Somente_Numeros(F).trimmed();
    if (digitos.isEmpty())
        digitos = QStringLiteral("0");
    return Regional::StrToInt(digitos);
}

bool Contem(const std::vector<int>& codigos, int n) { return std::binary_search(codigos.begin(), codigos.end(), n); }

} // namespace RegrasFonteSTN_

namespace RegrasFonteSTN {

QString RETORNA_LISTA_FONTE_STN(const TContextoRegras& c)
{
    using namespace RegrasFonteSTN_;
    const int ano = c.Exercicio();
    QStringList lista;
    if (ano >= 2019 && ano <= 2021) {
        for (int g : kGruposAte2021)
            for (int codigo : CodigosAte2021(ano))
                lista << QStringLiteral("'%1.%2.%3'")
                             .arg(g)
                             .arg(codigo / 10000, 3, 10, QLatin1Char('0'))
                             .arg(codigo % 10000, 4, 10, QLatin1Char('0'));
    } else if (ano >= 2022) {
        for (int g : kGruposDesde2022)
            for (int codigo : CodigosDesde2022(ano))
                lista << QStringLiteral("'%1.%2'").arg(g).arg(codigo, 3, 10, QLatin1Char('0'));
    }
    return lista.join(QStringLiteral(", "));
}

bool VALIDA_FONTESTN(const TContextoRegras& c, const QString& F)
{
    using namespace RegrasFonteSTN_;
    const int ano = c.Exercicio();
    if (ano < 2019)
        return true;
    const int n = Numero(F);
    if (ano <= 2021) {
        const std::vector<int> codigos = CodigosAte2021(ano);
        for (int g : kGruposAte2021)
            if (n - g * 10000000 >= 0 && Contem(codigos, n - g * 10000000))
                return true;
        return false;
    }
    std::vector<int> codigos = CodigosDesde2022(ano);
    if (ano == 2025)
        Acrescenta(codigos, kSomenteValidacao2025, 1);
    else if (ano >= 2026)
        Acrescenta(codigos, kSomenteValidacao2026, 1);
    std::sort(codigos.begin(), codigos.end());
    for (int g : kGruposDesde2022)
        if (n - g * 1000 >= 0 && n - g * 1000 < 1000 && Contem(codigos, n - g * 1000))
            return true;
    return false;
}

bool VALIDA_COMPL_FONTESTN(const TContextoRegras& c, const QString& F)
{
    using namespace RegrasFonteSTN_;
    const int ano = c.Exercicio();
    if (ano < 2020)
        return false;
    std::vector<int> codigos = DoAno(kComplementos, ano);
    std::sort(codigos.begin(), codigos.end());
    return Contem(codigos, Numero(F));
}

} // namespace RegrasFonteSTN
