#pragma once
// The kill test of a layout year's monthly run (InterrupcaoAM.cpp says what
// it proves). A year's runner defines its tests with its entry, once:
// INTERRUPCAO_AM_TESTES(kAno). The child is the runner itself, started with a
// filter on kFilho.
#include "generators/common/testkit/TAnoTeste.h"

#include <functional>
#include <memory>
#include <string>
#include <gtest/gtest.h>

class TModuloGerador;
class TestInstalacao;
struct TPerfilAno;

namespace InterrupcaoAM {

// The test the child runs.
inline const char* const kFilho = "InterrupcaoFilho.ExecutaAteSerMorto";
inline const char* const kFilhoBalancete = "InterrupcaoFilhoBalancete.ExecutaAteSerMorto";

// The locks of a year's run, as its Parts give them: the movement lock after
// a clean monthly run (on the client base's row or every row), or the journal
// lock after a clean trial balance, and the purchases lock of every row set
// before the writers. The case checks that the year's profile agrees; a point
// of a lock the year does not write is run as no such point: the run goes
// through without meeting it and leaves what a whole run leaves.
struct TTravas {
    bool movimento = true;
    bool comprasAntes = false;
};

// A year's monthly run: its entry (exercise, fixtures' folder with
// fixtures/AM/base.sql and completo.sql, clock), its data module, the monthly
// type's index, the year's confirmar of entity 1 in production and its
// profile. The run writes every file of the month: a lock follows only a
// whole package. `carrega` loads another clean month in place of the
// fixtures (the year's demo), and `entidade` binds the entity as the
// window's lookup does (else body 02 of type 02).
// The run's type: May's monthly package (the default) or January's trial
// balance, whose lock is the journal lock of the entity (NULL before it),
// whose purchases lock is set on January's end, and whose child is the test
// `filho`. `noFilho` readies the child's process (the chart's factory).
// `juntor` joins the journal lock's line to "Arquivos Gerados com Sucesso!"
// as the year's Part writes it (a carriage return, or 2019's blank).
struct TTipo {
    bool balancete = false;
    const char* filho = kFilho;
    std::function<void()> noFilho{};
    const char* juntor = "\r";
};

struct TAno {
    const TAnoTeste* ano;
    std::function<std::unique_ptr<TModuloGerador>()> cria;
    int tipoAM;
    std::function<bool(TModuloGerador&)> confirmar;
    const TPerfilAno& (*perfil)();
    TTravas travas{};
    std::function<void(TestInstalacao&)> carrega{};
    std::function<void(TModuloGerador&)> entidade{};
    TTipo tipo{};
    // Client bases beside the session's, added once its locks are readied,
    // and the check of what their rows hold after the kill (`travou`: the
    // session's row took the run's lock) and after the next run.
    std::function<void(TestInstalacao&)> outrasBases{};
    std::function<void(TestInstalacao&, bool travou, bool novaExecucao)> confereBases{};
};

enum class TLado { Filho, Pai };
// What the kill must leave: the state before the run (the old package or
// none, the old lock), the state after it (the new package and its lock),
// the new package without its lock, or either of the first two.
enum class TEsperado { Antes, Depois, PacoteSemTrava, Qualquer };

struct Caso {
    const char* nome;
    TLado lado;
    bool pacoteAnterior;
    TEsperado esperado;
};

// The trial balance's points: no preparation of the monthly run, no
// CONSOR file; the old package is there in all but one.
inline const Caso kCasosBalancete[] = {
    {"dentro_da_trava_compras", TLado::Pai, true, TEsperado::Antes},
    {"apos_trava_compras", TLado::Filho, true, TEsperado::Antes},
    {"primeiro_arquivo", TLado::Filho, true, TEsperado::Antes},
    {"entre_arquivos", TLado::Filho, false, TEsperado::Antes},
    {"ultimo_arquivo", TLado::Filho, true, TEsperado::Antes},
    {"zip_temporario", TLado::Pai, true, TEsperado::Qualquer},
    {"zip_temporario", TLado::Pai, false, TEsperado::Qualquer},
    {"pacote", TLado::Pai, true, TEsperado::Qualquer},
    {"dentro_da_trava", TLado::Pai, true, TEsperado::PacoteSemTrava},
    {"mensagem", TLado::Filho, true, TEsperado::Depois},
};

inline const Caso kCasos[] = {
    {"meio_da_preparacao", TLado::Pai, true, TEsperado::Antes},
    // The purchases lock's UPDATE held, then its message shown (no such
    // point in the years without that lock).
    {"dentro_da_trava_compras", TLado::Pai, true, TEsperado::Antes},
    {"apos_trava_compras", TLado::Filho, true, TEsperado::Antes},
    {"primeiro_arquivo", TLado::Filho, true, TEsperado::Antes},
    {"entre_arquivos", TLado::Filho, false, TEsperado::Antes},
    {"escrita_consor", TLado::Filho, true, TEsperado::Antes},
    {"ultimo_arquivo", TLado::Filho, true, TEsperado::Antes},
    {"zip_temporario", TLado::Pai, true, TEsperado::Qualquer},
    {"zip_temporario", TLado::Pai, false, TEsperado::Qualquer},
    {"pacote", TLado::Pai, true, TEsperado::Qualquer},
    {"dentro_da_trava", TLado::Pai, true, TEsperado::PacoteSemTrava},
    {"mensagem", TLado::Filho, true, TEsperado::Depois},
};

// The child: the year's run until its kill point kills it; skipped unless a
// parent started it.
void ExecutaFilho(const TAno& ano);
// The parent: the child killed at the case's point, what is left checked,
// then a new run.
void Verifica(const TAno& ano, const Caso& caso);
std::string Nome(const ::testing::TestParamInfo<Caso>& info);

} // namespace InterrupcaoAM

// The child's test and the parent's cases on the year's entry `ano`.
#define INTERRUPCAO_AM_TESTES(ano)                                                                                 \
    TEST(InterrupcaoFilho, ExecutaAteSerMorto)                                                                     \
    {                                                                                                              \
        InterrupcaoAM::ExecutaFilho(ano);                                                                          \
    }                                                                                                              \
    struct Interrupcao : ::testing::TestWithParam<InterrupcaoAM::Caso> {};                                         \
    TEST_P(Interrupcao, NothingHalfDoneIsLeftAndANewRunCompletes)                                                  \
    {                                                                                                              \
        InterrupcaoAM::Verifica(ano, GetParam());                                                                  \
    }                                                                                                              \
    INSTANTIATE_TEST_SUITE_P(AM, Interrupcao, ::testing::ValuesIn(InterrupcaoAM::kCasos), InterrupcaoAM::Nome)

// The same for the year's trial balance of January, on the entry `ano`
// (its tipo.filho naming "InterrupcaoFilhoBalancete.ExecutaAteSerMorto").
#define INTERRUPCAO_BALANCETE_TESTES(ano)                                                                          \
    TEST(InterrupcaoFilhoBalancete, ExecutaAteSerMorto)                                                            \
    {                                                                                                              \
        InterrupcaoAM::ExecutaFilho(ano);                                                                          \
    }                                                                                                              \
    struct InterrupcaoBalancete : ::testing::TestWithParam<InterrupcaoAM::Caso> {};                                \
    TEST_P(InterrupcaoBalancete, NothingHalfDoneIsLeftAndANewRunCompletes)                                         \
    {                                                                                                              \
        InterrupcaoAM::Verifica(ano, GetParam());                                                                  \
    }                                                                                                              \
    INSTANTIATE_TEST_SUITE_P(BALANCETE, InterrupcaoBalancete, ::testing::ValuesIn(InterrupcaoAM::kCasosBalancete), \
                             InterrupcaoAM::Nome)
