#include "checks/RegrasFonteUso.h"

#include <QStringList>
#include <climits>
#include <vector>

namespace RegrasFonteUso_ {

using RegrasFonteRecurso::Conjunto;

// The three-digit source codes and the four-digit complements most rows start from.
constexpr const char* kTextoS = "500-502, 540-544, 550-553, 569-576, 599-605, 621, 622, 631-636, 659-662, 665, 669, "
                                "700-721, 749-761, 799-803, 860-862, 869, 880, 898, 899";
constexpr const char* kTextoC = "0, 1001, 1002, 1070, 1111, 1121-1125, 1131, 1132, 1141, 1151, 2111, 2121-2125, 2131, "
                                "2132, 2141, 2151, 3110, 3120";

// What a row does with an empty text (nothing in it) or a blank one (only
// characters at or below the blank) before anything else; Nada lets both go
// on to the row's rule, where a conversion raises.
enum class Vazio : unsigned char {
    Nada,
    VazioAceito,
    VazioRejeitado,
    BrancoAceito,
    BrancoRejeitado,
    VazioRejeitadoBrancoAceito,
};

enum class Forma : unsigned char {
    Todos,        // every code, without conversion
    Nenhum,       // no code, without conversion
    Valor,        // the text as handed in, as a number, in the set
    ValorAparado, // the trimmed text, as a number, in the set
    Texto,        // the text as handed in is one of the texts
    TextoAparado, // the trimmed text is one of the texts
    AteQuatro,    // at most four characters, without conversion
};

// A length test before the rule; a code that fails it is refused, except
// Exato3SenaoTodos, where a code of another length is accepted.
enum class Tamanho : unsigned char {
    Livre,
    Exato3,
    AoMenos4,
    AparadoExato4,
    AparadoAoMenos4,
    Exato3SenaoTodos,
};

constexpr int Antes = INT_MIN;
constexpr int Sempre = INT_MAX;

struct Linha {
    int de;
    int ate; // both included
    Vazio vazio;
    Forma forma;
    Conjunto conjunto;
    Tamanho tamanho = Tamanho::Livre;
    QStringList textos;
    bool todosEntidade = false;    // the entity of the entity-specific test takes every code
    bool todosPlanoPadrao = false; // the standard chart takes every non-blank code

    Linha entidade() const
    {
        Linha l = *this;
        l.todosEntidade = true;
        return l;
    }
    Linha planoPadrao() const
    {
        Linha l = *this;
        l.todosPlanoPadrao = true;
        return l;
    }
};

// How a state's rows pick the exercise: by its number, by the number of the
// trimmed text, or (MT's use indicator) by comparing the text.
enum class Ano : unsigned char { Numero, Aparado, TextoMT };

struct Estado {
    const char* uf;
    std::vector<Linha> linhas;
    Ano ano = Ano::Numero;
};

using Vz = Vazio;
using F = Forma;
using Tm = Tamanho;

Linha L(int de, int ate, Vazio v, Forma f, Conjunto c = {}, Tamanho t = Tamanho::Livre)
{
    return Linha{de, ate, v, f, std::move(c), t, {}};
}

Linha Tx(int de, int ate, Vazio v, Forma f, QStringList textos)
{
    Linha l{de, ate, v, f, {}, Tamanho::Livre, std::move(textos)};
    return l;
}

Conjunto Cj(const QByteArray& codigos) { return Conjunto(QString::fromLatin1(codigos)); }
Conjunto S() { return RegrasFonteUso::S(); }
Conjunto C() { return RegrasFonteUso::C(); }

// clang-format off
const std::vector<Estado>& iduso()
{
    static const std::vector<Estado> r = {
        {"PA", {
            L(Antes, Sempre, Vz::VazioRejeitado, F::Valor, Cj("0-5")),
        }},
        {"MG", {
            L(Antes, 2022, Vz::VazioAceito, F::Valor, Cj("0-4")).entidade(),
            L(2023, Sempre, Vz::VazioRejeitado, F::Valor, Cj("1, 2")),
        }},
        {"MS", {
            L(Antes, 2013, Vz::BrancoAceito, F::ValorAparado, Cj("1, 2")),
            L(2014, 2021, Vz::BrancoAceito, F::ValorAparado, Cj("0-5")),
            L(2022, 2022, Vz::BrancoRejeitado, F::ValorAparado, Cj("0-5")),
            L(2023, Sempre, Vz::BrancoRejeitado, F::ValorAparado, Cj("1, 2")),
        }, Ano::Aparado},
        {"MA", {
            L(Antes, 2019, Vz::VazioRejeitado, F::Todos),
            L(2020, 2021, Vz::VazioRejeitado, F::Valor, Cj("0")),
            L(2022, Sempre, Vz::VazioRejeitado, F::Valor, Cj("1, 2, 9")),
        }},
        {"MT", {
            L(2015, 2015, Vz::VazioRejeitado, F::Valor, Cj("0-5")),
            L(Antes, 2021, Vz::VazioRejeitado, F::Valor, Cj("0-6, 9")),
            L(2022, Sempre, Vz::VazioRejeitado, F::Valor, Cj("1-9")),
        }, Ano::TextoMT},
        {"GO", {
            L(Antes, Sempre, Vz::VazioRejeitado, F::Valor, Cj("0-5")),
        }},
        {"RN", {
            L(Antes, 2018, Vz::Nada, F::Todos),
            L(2021, 2021, Vz::Nada, F::Todos),
            L(2019, 2020, Vz::Nada, F::Valor, Cj("1, 2")),
            L(2022, Sempre, Vz::VazioRejeitado, F::Valor, Cj("1, 2, 9")),
        }},
        {"CE", {
            L(Antes, 2018, Vz::Nada, F::Todos),
            L(2019, Sempre, Vz::VazioRejeitado, F::Valor, Cj("1, 2")),
        }},
        {"PI", {
            L(Antes, 2018, Vz::Nada, F::Nenhum),
            L(2019, 2021, Vz::Nada, F::Valor, Cj("1, 2")),
            L(2022, Sempre, Vz::VazioRejeitado, F::Valor, Cj("1, 2, 9")),
        }},
        {"BA", {
            L(Antes, 2022, Vz::Nada, F::Todos),
            L(2023, Sempre, Vz::VazioRejeitado, F::Valor, Cj("1, 2, 9")),
        }},
        {"TO", {
            L(Antes, 2021, Vz::Nada, F::Todos),
            L(2022, Sempre, Vz::Nada, F::Valor, Cj("1, 2, 9")),
        }},
        {"RR", {
            L(Antes, 2018, Vz::Nada, F::Todos),
            L(2019, 2021, Vz::VazioRejeitado, F::Valor, Cj("1, 2")),
            L(2022, Sempre, Vz::VazioRejeitado, F::Valor, Cj("1, 2, 9")),
        }},
        {"PB", {
            L(Antes, 2021, Vz::Nada, F::Todos),
            L(2022, Sempre, Vz::Nada, F::Valor, Cj("1, 2, 9")),
        }},
        {"RO", {
            L(Antes, 2021, Vz::Nada, F::Todos),
            L(2022, 2023, Vz::VazioRejeitado, F::Valor, Cj("0-6")),
            L(2024, Sempre, Vz::VazioAceito, F::AteQuatro),
        }},
        {"AM", {
            L(Antes, 2024, Vz::Nada, F::Todos),
            L(2025, Sempre, Vz::Nada, F::Valor, Cj("1, 2, 9")),
        }},
    };
    return r;
}

const std::vector<Estado>& grupo()
{
    static const std::vector<Estado> r = {
        {"CE", {
            L(Antes, 2021, Vz::Nada, F::Nenhum),
            L(2025, Sempre, Vz::Nada, F::Nenhum),
            L(2022, 2022, Vz::BrancoRejeitado, F::Valor, S().menos("502, 604, 605, 662, 711-721, 760, 803")),
            L(2023, 2023, Vz::BrancoRejeitado, F::Valor, S().menos("711, 720, 721, 898")),
            L(2024, 2024, Vz::BrancoRejeitado, F::Valor, S().menos("704, 711, 898")),
        }},
        {"ES", {
            L(Antes, Sempre, Vz::BrancoRejeitado, F::Valor, Cj("1, 2")),
        }},
        {"PB", {
            L(Antes, 2017, Vz::Nada, F::Todos),
            Tx(2018, 2021, Vz::Nada, F::Texto, {QStringLiteral("1"), QStringLiteral("2")}),
            L(2022, 2022, Vz::Nada, F::Valor, S().menos("502, 605, 662, 720, 721")),
            L(2023, 2023, Vz::Nada, F::Valor, S().menos("720, 721")),
            L(2024, 2024, Vz::Nada, F::Valor, S()),
            L(2025, 2025, Vz::Nada, F::Valor, S().mais("503, 545, 546, 722, 747, 748, 762")),
            L(2026, Sempre, Vz::Nada, F::Valor, S().mais("503, 545, 546, 722, 747, 748, 762, 863")),
        }},
        {"BA", {
            L(Antes, 2022, Vz::Nada, F::Nenhum),
            L(2023, 2023, Vz::BrancoRejeitado, F::Valor, S().menos("720, 721")),
            L(2024, 2024, Vz::BrancoRejeitado, F::Valor, S()),
            L(2025, 2025, Vz::BrancoRejeitado, F::Valor, S().mais("545, 747, 748, 804")),
            L(2026, Sempre, Vz::BrancoRejeitado, F::Valor, S().mais("503, 545, 546, 722, 747, 748, 804")),
        }},
        {"RN", {
            L(Antes, 2020, Vz::Nada, F::Todos),
            L(2021, 2021, Vz::BrancoAceito, F::Valor, Cj("1, 90, 111-115, 118-125, 130, 140, 150-152, 190, 211-215, 220, 230, 240, 250, 290, 311, 312, 390, 410, 420, 430, 510, 520, 530, 540, 550, 560, 610, 620, 630, 910, 920, 930, 940, 950, 961, 962, 971, 972, 979, 980, 990"), Tm::Exato3SenaoTodos),
            L(2022, 2022, Vz::BrancoAceito, F::Valor, S().menos("502, 605, 662, 712-714, 719-721"), Tm::Exato3),
            L(2023, 2023, Vz::BrancoAceito, F::Valor, S().menos("720, 721"), Tm::Exato3),
            L(2024, 2024, Vz::BrancoAceito, F::Valor, S(), Tm::Exato3),
            L(2025, Sempre, Vz::BrancoAceito, F::Valor, S().mais("503, 545, 546, 747, 748, 804"), Tm::Exato3),
        }},
        {"MA", {
            L(Antes, 2019, Vz::BrancoRejeitado, F::Valor, Cj("0-6")),
            L(2020, 2021, Vz::BrancoRejeitado, F::Valor, Cj("1, 2")),
            L(2022, 2022, Vz::BrancoRejeitado, F::Valor, S().menos("502, 605, 662, 711-714, 720, 721")),
            L(2023, 2023, Vz::BrancoRejeitado, F::Valor, S().menos("720, 721")),
            L(2024, 2024, Vz::BrancoRejeitado, F::Valor, S()),
            L(2025, 2025, Vz::BrancoRejeitado, F::Valor, S().mais("503, 545, 546, 722, 747, 748, 762, 763, 804")),
            L(2026, Sempre, Vz::BrancoRejeitado, F::Valor, S().mais("503, 545, 546, 722, 747, 748, 762, 763, 804, 863")),
        }},
        {"PA", {
            L(Antes, Sempre, Vz::BrancoRejeitado, F::Valor, Cj("1-3, 6, 9")),
        }},
        {"SP", {
            L(Antes, 2017, Vz::BrancoRejeitado, F::Valor, Cj("1-7, 91-97")),
            L(2018, 2020, Vz::BrancoRejeitado, F::Valor, Cj("1-8, 91-98")),
            L(2021, Sempre, Vz::BrancoRejeitado, F::Valor, Cj("1-8, 19, 91-98")),
        }},
        {"MS", {
            L(Antes, 2013, Vz::BrancoRejeitado, F::ValorAparado, Cj("0-5, 10, 12-31, 50, 51, 70, 71, 80-82, 88-94")),
            L(2014, 2022, Vz::BrancoRejeitado, F::ValorAparado, Cj("1, 2")),
            L(2023, 2023, Vz::BrancoRejeitado, F::ValorAparado, S().menos("720, 721, 757")),
            L(2024, 2024, Vz::BrancoRejeitado, F::ValorAparado, S()),
            L(2025, Sempre, Vz::BrancoRejeitado, F::ValorAparado, S().mais("503, 545, 546, 722, 747, 748, 762, 763, 804, 863")),
        }},
        {"GO", {
            L(Antes, Sempre, Vz::BrancoAceito, F::Valor, Cj("1, 2")),
        }},
        {"MT", {
            L(Antes, 2017, Vz::BrancoAceito, F::Valor, Cj("1, 3, 9")),
            L(2018, 2021, Vz::BrancoAceito, F::Valor, Cj("1, 3")),
            L(2022, Sempre, Vz::BrancoAceito, F::Valor, Cj("1, 2, 9")),
        }},
        {"RS", {
            L(Antes, 2022, Vz::Nada, F::Todos),
            Tx(2023, Sempre, Vz::BrancoAceito, F::Texto, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("9")}),
        }},
        {"AM", {
            L(Antes, 2024, Vz::Nada, F::Todos),
            L(2025, Sempre, Vz::BrancoRejeitado, F::Valor, S().mais("503, 545, 546, 747, 748, 804")),
        }},
        {"MG", {
            L(Antes, 2022, Vz::BrancoAceito, F::Valor, Cj("0, 10-14, 20-25, 30-32, 40")).entidade(),
            L(2023, 2023, Vz::BrancoRejeitado, F::Valor, S().menos("713, 720, 721, 757, 760, 803, 860, 861, 880")),
            L(2024, 2024, Vz::BrancoRejeitado, F::Valor, S().mais("503").menos("713, 757, 760, 803, 860, 861, 880")),
            L(2025, Sempre, Vz::BrancoRejeitado, F::Valor, S().mais("503, 545, 546, 747, 748, 804").menos("713, 760, 803, 860, 861")),
        }},
        {"TO", {
            L(Antes, 2021, Vz::Nada, F::Todos),
            L(2026, Sempre, Vz::Nada, F::Todos),
            L(2022, 2022, Vz::BrancoRejeitado, F::Valor, S().menos("502, 604, 605, 662, 711-721")),
            L(2023, 2024, Vz::BrancoRejeitado, F::Valor, S()),
            L(2025, 2025, Vz::BrancoRejeitado, F::Valor, S().mais("503, 545, 546, 722, 747, 748, 762, 804")),
        }},
        {"RO", {
            L(Antes, 2015, Vz::Nada, F::Todos),
            L(2016, 2021, Vz::BrancoAceito, F::Valor, Cj("1-3, 6, 9")),
            L(2022, Sempre, Vz::BrancoAceito, F::Valor, Cj("1, 2, 9")),
        }},
        {"RR", {
            L(Antes, 2013, Vz::Nada, F::Todos),
            L(2014, 2016, Vz::BrancoRejeitado, F::Valor, Cj("1-11, 901-911")).planoPadrao(),
            L(2017, 2017, Vz::BrancoRejeitado, F::Valor, Cj("1-17, 901-915, 917")).planoPadrao(),
            L(2018, 2018, Vz::BrancoRejeitado, F::Valor, Cj("1, 111-121, 130, 140, 190, 211-221, 230, 240, 290, 311, 312, 390, 410, 420, 450, 910, 920, 930, 940, 950, 970, 980, 990")).planoPadrao(),
            L(2019, 2020, Vz::BrancoRejeitado, F::Valor, Cj("1, 90, 111-115, 118-125, 130, 140, 150-152, 190, 211-215, 220, 230, 240, 250, 290, 311, 312, 390, 410, 420, 430, 510, 520, 530, 540, 550, 610, 620, 630, 910, 920, 930, 940, 950, 971, 972, 979, 980, 990")).planoPadrao(),
            L(2021, 2021, Vz::BrancoRejeitado, F::Valor, Cj("1, 90, 111-125, 129, 130, 140, 150-152, 190, 211-215, 220, 230, 240, 250, 290, 311, 312, 390, 410, 420, 430, 510, 520, 530, 540, 550, 610, 620, 630, 910, 920, 930, 940, 950, 961, 962, 971, 972, 979, 980, 990")).planoPadrao(),
            L(2022, 2022, Vz::BrancoRejeitado, F::Valor, S().menos("502, 605, 662, 711-714, 719-721")).planoPadrao(),
            L(2023, 2024, Vz::BrancoRejeitado, F::Valor, S()).planoPadrao(),
            L(2025, Sempre, Vz::BrancoRejeitado, F::Valor, S().mais("503, 545, 546, 722, 747, 748, 762, 804")).planoPadrao(),
        }},
        {"PI", {
            L(Antes, 2013, Vz::Nada, F::Todos),
            L(2014, 2017, Vz::BrancoRejeitado, F::Valor, Cj("1-11, 901-911")),
            L(2018, 2018, Vz::BrancoRejeitado, F::Valor, Cj("1, 110, 112-120, 130, 140, 190, 210, 220, 221, 230, 240, 290, 311, 312, 390, 410, 420, 910, 920, 930, 940, 950, 960, 970, 980, 990")),
            L(2019, 2019, Vz::BrancoRejeitado, F::Valor, Cj("1, 90, 110, 112-114, 120-125, 130, 140, 190, 212-215, 220, 221, 230, 240, 290, 311, 312, 390, 410, 420, 430, 510, 520, 530, 610, 620, 630, 910, 920, 930, 940, 950, 970, 980, 990")),
            L(2020, 2020, Vz::BrancoRejeitado, F::Valor, Cj("1, 90, 112-117, 120-125, 130, 140, 190, 212-215, 220, 221, 230, 240, 290, 311, 312, 390, 410, 420, 430, 510, 520, 530, 550, 610, 620, 630, 910, 920, 930, 940, 950, 961, 962, 971, 972, 979, 980, 990")),
            L(2021, 2021, Vz::BrancoRejeitado, F::Valor, Cj("1, 90, 112-125, 129, 130, 140, 190, 212-215, 220, 221, 230, 240, 290, 311, 312, 390, 410, 420, 430, 510, 520, 530, 550, 610, 620, 630, 910, 920, 930, 940, 950, 961, 962, 971, 972, 979, 980, 990")),
            L(2022, 2022, Vz::BrancoRejeitado, F::Valor, S().menos("502, 605, 662, 720, 721, 760, 803")),
            L(2023, 2023, Vz::BrancoRejeitado, F::Valor, S().menos("720, 721")),
            L(2024, 2024, Vz::BrancoRejeitado, F::Valor, S()),
            L(2025, 2025, Vz::BrancoRejeitado, F::Valor, S().mais("503, 545, 546, 747, 748, 762, 804")),
            L(2026, Sempre, Vz::BrancoRejeitado, F::Valor, S().mais("503, 545, 546, 747, 748, 762, 804, 863")),
        }},
    };
    return r;
}

const std::vector<Estado>& codigo()
{
    static const std::vector<Estado> r = {
        {"PB", {
            L(Antes, 2017, Vz::BrancoRejeitado, F::Todos),
            L(2018, 2019, Vz::BrancoRejeitado, F::Valor, Cj("1, 90, 111-115, 120-125, 130, 140, 190, 211-213, 220, 230, 240, 290, 311, 312, 390, 410, 420, 450, 910, 920, 930, 940, 950, 970, 980, 990")),
            L(2020, 2020, Vz::BrancoRejeitado, F::Valor, Cj("1, 90, 111-115, 120-125, 130, 140, 150-152, 190, 211-215, 220, 230, 240, 250, 290, 311, 312, 390, 410, 420, 430, 450, 510, 520, 530, 540, 610, 620, 630, 910, 920, 930, 940, 950, 961, 962, 971, 972, 979, 980, 990-993")),
            L(2021, 2021, Vz::BrancoRejeitado, F::Valor, Cj("1, 90, 111-115, 120-125, 130, 140, 150-152, 190, 211-215, 220, 230, 240, 250, 290, 311, 312, 390, 410, 420, 430, 450, 510, 520, 530, 540, 610, 620, 630, 910, 920, 930, 940, 950, 961, 962, 971, 972, 979, 980, 990-993").mais("118, 119, 199")),
            L(2022, 2022, Vz::BrancoRejeitado, F::Valor, C()),
            L(2023, 2024, Vz::BrancoRejeitado, F::Valor, C().mais("3210, 3220")),
            L(2025, 2025, Vz::BrancoRejeitado, F::Valor, C().mais("1010, 2301-2309, 3101, 3111, 3121, 3130, 3140, 3201, 3202, 3210, 3211, 3220, 3221, 5001")),
            L(2026, Sempre, Vz::BrancoRejeitado, F::Valor, C().mais("1010, 1071, 1072, 2301-2309, 3101, 3111, 3121, 3130, 3140, 3201, 3202, 3210, 3211, 3220, 3221, 5001")),
        }},
        {"RO", {
            L(Antes, 2015, Vz::Nada, F::Nenhum),
            L(2016, 2016, Vz::VazioRejeitado, F::Valor, Cj("0-17, 19-22, 90-94")),
            L(2017, 2017, Vz::VazioRejeitado, F::Valor, Cj("0-26, 46, 81, 90-94")),
            L(2018, 2018, Vz::VazioRejeitado, F::Valor, Cj("0-26, 90-94")),
            L(2019, 2019, Vz::VazioRejeitado, F::Valor, Cj("0-6, 8-17, 19-28, 90-94")),
            L(2020, 2021, Vz::VazioRejeitado, F::Valor, Cj("0-6, 8-33, 90-94")),
            L(2022, 2022, Vz::VazioRejeitado, F::Valor, S().menos("502, 605, 662, 712-714, 719-721")),
            L(2023, 2023, Vz::VazioRejeitado, F::Valor, S().menos("720, 721")),
            L(2024, 2024, Vz::VazioRejeitado, F::Valor, S().menos("704")),
            L(2025, Sempre, Vz::VazioRejeitado, F::Valor, S().mais("503, 545, 546, 747, 748, 762, 804")),
        }},
        {"ES", {
            L(Antes, Sempre, Vz::BrancoRejeitado, F::ValorAparado, C().menos("1001, 1002, 1070, 1123, 1125, 1132, 2123, 2125, 2132")),
        }},
        {"MA", {
            L(Antes, 2017, Vz::Nada, F::Todos),
            L(2023, Sempre, Vz::Nada, F::Todos),
            L(2018, 2018, Vz::BrancoRejeitado, F::Valor, Cj("0-3, 5, 12-19, 22-25, 29-31, 40, 90-93")),
            L(2019, 2019, Vz::BrancoRejeitado, F::Valor, Cj("0-5, 12-19, 22-25, 29-33, 35, 40, 90-93")),
            L(2020, 2021, Vz::BrancoRejeitado, F::Valor, Cj("0-5, 12-19, 22-25, 29-37, 40, 90-93")),
            L(2022, 2022, Vz::BrancoRejeitado, F::Valor, Cj("0")),
        }},
        {"PA", {
            L(Antes, Sempre, Vz::BrancoRejeitado, F::ValorAparado, Cj("0-2, 4-6, 8, 9, 11, 13, 15-17, 19, 21, 22, 24, 29-33, 36-43, 45-48, 50-68, 70-81")),
        }},
        {"RR", {
            L(Antes, 2021, Vz::Nada, F::Todos),
            L(2022, 2022, Vz::BrancoRejeitado, F::Valor, C()),
            L(2023, 2024, Vz::BrancoRejeitado, F::Valor, C().mais("3210, 3220"), Tm::AparadoExato4),
            L(2025, 2025, Vz::BrancoRejeitado, F::Valor, C().mais("1010, 2211, 3101, 3111, 3121, 3130, 3140, 3201, 3202, 3210, 3211, 3220, 3221, 5001"), Tm::AparadoExato4),
            L(2026, Sempre, Vz::BrancoRejeitado, F::Valor, C().mais("1010, 1071, 1072, 2211, 3101, 3111, 3121, 3130, 3140, 3201, 3202, 3210, 3211, 3220, 3221, 5001"), Tm::AparadoExato4),
        }},
        {"MT", {
            L(Antes, 2014, Vz::VazioRejeitado, F::Valor, Cj("0-2, 12-19, 21-27, 29, 30, 41-43, 50-54, 81, 90-94")),
            L(2015, 2015, Vz::VazioRejeitado, F::Valor, Cj("0-4, 12-19, 21-24, 29, 30, 41-43, 80, 81, 90-94")),
            L(2016, 2016, Vz::VazioRejeitado, F::Valor, Cj("0-2, 12, 14-19, 21-27, 29, 30, 41-43, 50-54, 81, 90-94")),
            L(2017, 2017, Vz::VazioRejeitado, F::Valor, Cj("0-2, 12-19, 21-27, 29-32, 41-44, 50-54, 81, 82, 90-93")),
            L(2018, 2018, Vz::VazioRejeitado, F::Valor, Cj("0-2, 12, 14-19, 21-27, 29-32, 41-44, 46, 47, 50-54, 81, 82, 90-93")),
            L(2019, 2019, Vz::VazioRejeitado, F::Valor, Cj("0-2, 12, 14-19, 21-27, 29-32, 37, 41-47, 50-54, 81-84, 90-94")),
            L(2020, 2021, Vz::VazioRejeitado, F::Valor, Cj("0-2, 12, 14-19, 21-27, 29-37, 41-47, 50-54, 70-72, 81-84, 90-94")),
            L(2022, 2022, Vz::VazioRejeitado, F::Valor, S().menos("502, 605, 720, 721")),
            L(2023, 2023, Vz::VazioRejeitado, F::Valor, S().menos("720, 721")),
            L(2024, 2024, Vz::VazioRejeitado, F::Valor, S()),
            L(2025, Sempre, Vz::VazioRejeitado, F::Valor, S().mais("503, 545, 546, 762, 804")),
        }},
        {"BA", {
            L(Antes, 2019, Vz::VazioRejeitado, F::Valor, Cj("0-4, 10, 14-16, 18-24, 28-30, 42, 44, 50, 80-86, 90-96")),
            L(2020, Sempre, Vz::VazioRejeitado, F::Valor, Cj("0-4, 9, 10, 14-16, 18-24, 28-30, 42, 44, 50, 55, 80-86, 90-97")),
        }},
        {"TO", {
            L(Antes, 2021, Vz::VazioRejeitado, F::Todos),
            L(2022, 2024, Vz::VazioRejeitado, F::Valor, C().mais("9010-9020")),
            L(2025, Sempre, Vz::VazioRejeitado, F::Valor, C().mais("2211, 2301-2309, 3101, 3111, 3121, 3130, 3140, 3201, 3202, 3210, 3211, 3220, 3221, 5001, 9010-9020")),
        }},
        {"RS", {
            L(Antes, 2022, Vz::BrancoRejeitado, F::Todos),
            L(2023, 2023, Vz::BrancoRejeitado, F::Valor, S().menos("720, 721"), Tm::AoMenos4),
            L(2024, 2024, Vz::BrancoRejeitado, F::Valor, S().mais("503"), Tm::AoMenos4),
            L(2025, Sempre, Vz::BrancoRejeitado, F::Valor, Cj(QByteArray("1, 2, 9 x {").append(kTextoS).append(", 503, 545, 546, 722, 747, 748, 762, 804}")), Tm::AoMenos4),
        }},
        {"AM", {
            L(Antes, 2024, Vz::Nada, F::Todos),
            L(2025, Sempre, Vz::BrancoRejeitado, F::Valor, C().mais("1010, 2211, 2301-2309, 3101, 3111, 3121, 3130, 3140, 3201, 3202, 3210, 3211, 3220, 3221, 5001"), Tm::AparadoExato4),
        }},
        {"MS", {
            L(Antes, 2013, Vz::VazioRejeitado, F::Valor, Cj("0, 2-17, 19-21, 23-25, 27-29, 31, 32, 36, 37, 49-53, 56-59, 61, 71-74, 501-505")),
            L(2014, 2018, Vz::VazioRejeitado, F::Valor, Cj("0-5, 10, 12-31, 41-44, 47, 48, 50, 51, 70, 71, 80-82, 86, 88-94")),
            L(2019, 2019, Vz::VazioRejeitado, F::Valor, Cj("0-5, 10, 12-34, 41-44, 47, 48, 50, 51, 54, 60, 61, 70, 71, 80-82, 84-86, 88-94")),
            L(2020, 2020, Vz::VazioRejeitado, F::Valor, Cj("0-5, 10, 12-34, 41-44, 47, 48, 50, 51, 54, 60, 61, 70, 71, 80-82, 84-86, 88-94").mais("7, 55, 65, 68, 75, 76")),
            L(2021, 2022, Vz::VazioRejeitado, F::Valor, Cj("0-5, 7, 10, 12-34, 41-44, 47, 48, 50-55, 59-66, 68, 70, 71, 75, 76, 80-82, 84-86, 88-94")),
            L(2023, 2024, Vz::BrancoRejeitado, F::Valor, Cj("0, 1001, 1002, 1070, 1111, 1121, 2111, 2121, 3110, 3120, 3210, 3220, 7336, 7339, 7350, 7400, 7407"), Tm::AparadoAoMenos4),
            L(2025, Sempre, Vz::BrancoRejeitado, F::Valor, Cj("0, 1001, 1002, 1010, 1070-1072, 1111, 1121, 2111, 2121, 2211, 2301-2309, 3101, 3110, 3111, 3120, 3121, 3130, 3140, 3201, 3202, 3210, 3211, 3220, 3221, 5001, 7011, 7012, 7336, 7339, 7400, 7407"), Tm::AparadoAoMenos4),
        }},
        {"GO", {
            L(Antes, 2019, Vz::VazioRejeitado, F::Valor, Cj("0-6, 8, 10, 12-32, 50, 51, 58, 70-78, 89-94")),
            L(2020, 2020, Vz::VazioRejeitado, F::Valor, Cj("0-6, 8, 10, 12-32, 50, 51, 58, 70-78, 80-82, 89-94")),
            L(2021, 2021, Vz::VazioRejeitado, F::Valor, Cj("0-6, 8, 10, 12-32, 50, 51, 58, 70-86, 89-94")),
            L(2022, 2022, Vz::VazioRejeitado, F::Valor, Cj("0-33, 35-44, 50, 51, 58, 70-86, 90-93, 95, 869")),
            L(2023, 2024, Vz::VazioRejeitado, F::Valor, Cj("0-44, 50, 51, 58, 70-87, 89-93, 95, 98, 869")),
            L(2025, Sempre, Vz::VazioRejeitado, F::Valor, Cj("0-44, 49-52, 58, 70-87, 89-93, 95, 98, 869")),
        }},
        {"MG", {
            L(Antes, 2022, Vz::VazioRejeitado, F::Valor, Cj("1, 2")).entidade(),
            L(2023, 2023, Vz::VazioRejeitado, F::Valor, Cj("0-7, 10, 12, 14-51"), Tm::Exato3),
            L(2024, Sempre, Vz::VazioRejeitado, F::Valor, Cj("0-7, 10, 12, 14-59, 61, 62, 65"), Tm::Exato3),
        }},
        {"RN", {
            L(Antes, 2020, Vz::VazioRejeitado, F::Todos),
            Tx(2021, 2021, Vz::VazioRejeitadoBrancoAceito, F::TextoAparado,
               {QStringLiteral("0000"), QStringLiteral("0040"), QStringLiteral("0060"), QStringLiteral("2100")}),
            L(2022, 2022, Vz::VazioRejeitado, F::Valor, C().menos("1123, 1125, 1132, 2123, 2125, 2132")),
            L(2023, 2024, Vz::VazioRejeitado, F::Valor, C().mais("3210, 3220")),
            L(2025, Sempre, Vz::VazioRejeitado, F::Valor, C().mais("1010, 2211, 3101, 3111, 3121, 3130, 3140, 3201, 3202, 3210, 3211, 3220, 3221, 5001")),
        }},
    };
    return r;
}

// clang-format on

bool avalia(const Linha& l, const QString& X, const RegrasFonteUso::TesteEntidade& entidade, bool planoPadrao)
{
    using LeituraCodigos::Apara;
    using LeituraCodigos::EmBranco;
    switch (l.vazio) {
    case Vazio::Nada:
        break;
    case Vazio::VazioAceito:
        if (X.isEmpty())
            return true;
        break;
    case Vazio::VazioRejeitado:
        if (X.isEmpty())
            return false;
        break;
    case Vazio::BrancoAceito:
        if (EmBranco(X))
            return true;
        break;
    case Vazio::BrancoRejeitado:
        if (EmBranco(X))
            return false;
        break;
    case Vazio::VazioRejeitadoBrancoAceito:
        if (X.isEmpty())
            return false;
        if (EmBranco(X))
            return true;
        break;
    }
    if (l.todosEntidade && entidade && entidade())
        return true;
    if (l.todosPlanoPadrao && planoPadrao)
        return true;
    switch (l.tamanho) {
    case Tamanho::Livre:
        break;
    case Tamanho::Exato3:
        if (X.size() != 3)
            return false;
        break;
    case Tamanho::AoMenos4:
        if (X.size() < 4)
            return false;
        break;
    case Tamanho::AparadoExato4:
        if (Apara(X).size() != 4)
            return false;
        break;
    case Tamanho::AparadoAoMenos4:
        if (Apara(X).size() < 4)
            return false;
        break;
    case Tamanho::Exato3SenaoTodos:
        if (X.size() != 3)
            return true;
        break;
    }
    switch (l.forma) {
    case Forma::Todos:
        return true;
    case Forma::Nenhum:
        return false;
    case Forma::Valor:
        return l.conjunto.contem(LeituraCodigos::Valor(X));
    case Forma::ValorAparado:
        return l.conjunto.contem(LeituraCodigos::Valor(Apara(X)));
    case Forma::Texto:
        return l.textos.contains(X);
    case Forma::TextoAparado:
        return l.textos.contains(Apara(X));
    case Forma::AteQuatro:
        return X.size() <= 4;
    }
    return false;
}

const Linha* linhaDoAno(const Estado& e, const TContextoRegras& c)
{
    if (e.ano == Ano::TextoMT) {
        // The exercise text is compared as text: "2015", then before "2022".
        const qsizetype i = c.Mexer == QLatin1String("2015") ? 0 : c.Mexer < QLatin1String("2022") ? 1 : 2;
        return &e.linhas[size_t(i)];
    }
    const int ano = e.ano == Ano::Aparado ? RegrasFonteRecurso::ExercicioAparado(c.Mexer) : c.Exercicio();
    for (const Linha& l : e.linhas)
        if (ano >= l.de && ano <= l.ate)
            return &l;
    return nullptr;
}

bool valida(const std::vector<Estado>& tabela, const TContextoRegras& c, const QString& X,
            const RegrasFonteUso::TesteEntidade& entidade, bool planoPadrao)
{
    for (const Estado& e : tabela) {
        if (c.UF != QLatin1String(e.uf))
            continue;
        const Linha* l = linhaDoAno(e, c);
        return l ? avalia(*l, X, entidade, planoPadrao) : true;
    }
    return true;
}

} // namespace RegrasFonteUso_

namespace RegrasFonteUso {

const RegrasFonteRecurso::Conjunto& S()
{
    static const RegrasFonteRecurso::Conjunto s(QString::fromLatin1(RegrasFonteUso_::kTextoS));
    return s;
}

const RegrasFonteRecurso::Conjunto& C()
{
    static const RegrasFonteRecurso::Conjunto c(QString::fromLatin1(RegrasFonteUso_::kTextoC));
    return c;
}

bool VALIDA_IDUSO_FR(const TContextoRegras& c, const QString& X, const TesteEntidade& EntidadeEspecial)
{
    return RegrasFonteUso_::valida(RegrasFonteUso_::iduso(), c, X, EntidadeEspecial, false);
}

bool VALIDA_GRUPO_FR(const TContextoRegras& c, const QString& X, const TesteEntidade& EntidadeEspecial,
                     bool UtilizaPlanoPadrao)
{
    return RegrasFonteUso_::valida(RegrasFonteUso_::grupo(), c, X, EntidadeEspecial, UtilizaPlanoPadrao);
}

bool VALIDA_CODIGO_FR(const TContextoRegras& c, const QString& X, const TesteEntidade& EntidadeEspecial)
{
    return RegrasFonteUso_::valida(RegrasFonteUso_::codigo(), c, X, EntidadeEspecial, false);
}

} // namespace RegrasFonteUso
