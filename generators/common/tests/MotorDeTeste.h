#pragma once
// An engine the engine's own cases run on (CasosPosExecucao.h,
// CasosProtocolo.h, CasosValidacao.h): the test profile's (PerfilMotor) or a
// layout year's data module, with the profile's types of a run whose clean
// end moves the movement lock, one that moves the journal lock and one that
// moves none. Each runner instantiates the cases with its engines; the
// cross-year runner with every year's module (the run's own stops need a
// year's).
#include "generators/common/motor/TMotorGerador.h"
#include "generators/common/tests/PerfilMotor.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

// The locks of a year's run, as its Parts give them: the movement lock
// after a clean monthly run (none, the client base's row, every row of
// CADCLI), the journal lock after a clean trial balance and what joins the
// lock lines to the outcome, and the types whose run sets the purchases lock
// of every row before its writers.
enum class TMovimentoAno { Nenhum, Linha, Todas };
struct TTravasDeTeste {
    TMovimentoAno movimento = TMovimentoAno::Linha;
    bool diario = true;
    const char* juntor = "\r";
    bool comprasAM = false;
    bool comprasBalancete = false;
};

struct TMotorDeTeste {
    const char* nome;
    // Made on the session already open (DM).
    std::function<std::unique_ptr<TMotorGerador>()> cria;
    int tMovimento;
    int tDiario;
    int tSemTrava;
    // The procurement notices, whose run asks for the submission; -1: none
    // (and then no type with a documents package either).
    int tEdital = -1;
    TTravasDeTeste travas{};
};

// A case's engine printed by its year's name.
inline void PrintTo(const TMotorDeTeste& m, std::ostream* os) { *os << m.nome; }

namespace MotorDeTeste {

// The engine of the test profile.
inline TMotorDeTeste Perfil()
{
    return {"Motor",
            [] {
                static const TPerfilAno perfil = PerfilMotor::Perfil();
                return std::make_unique<TMotorGerador>(perfil);
            },
            PerfilMotor::tMovimento, PerfilMotor::tDiario, PerfilMotor::tSemTrava};
}

// A year's data module of the class `TDm`, named after its year, with the
// types every year numbers alike: the monthly package (movement lock), the
// trial balance (journal lock), the works package (no lock) and the
// procurement notices.
template <class TDm>
TMotorDeTeste Ano(const char* ano, TTravasDeTeste travas = {})
{
    return {ano, [] { return std::unique_ptr<TMotorGerador>(std::make_unique<TDm>()); }, TDm::tAM, TDm::tBALANCETE,
            TDm::tOBRA, TDm::tEDITAL, travas};
}

// A year of five types (no works, no notices): the statements are its type
// without a lock.
template <class TDm>
TMotorDeTeste Ano_Sem_Obras(const char* ano, TTravasDeTeste travas)
{
    return {ano, [] { return std::unique_ptr<TMotorGerador>(std::make_unique<TDm>()); }, TDm::tAM, TDm::tBALANCETE,
            TDm::tDCASP, -1, travas};
}

inline std::string Nome(const ::testing::TestParamInfo<TMotorDeTeste>& i) { return i.param.nome; }

} // namespace MotorDeTeste
