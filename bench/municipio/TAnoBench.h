#pragma once
// The layout years the package benchmarks run, as one table: each year's
// profile, how its data module is made and how the start button starts it
// (the years order confirmar's arguments apart), and the generation types by
// the short names the options take, in the years' common order.
#include <QString>
#include <iterator>
#include <memory>

class TModuloGerador;
struct TPerfilAno;

struct TAnoBench {
    const TPerfilAno& (*perfil)();
    std::unique_ptr<TModuloGerador> (*criar)();
    // A run of the synthetic entity on production, with the new submission
    // control; what the window copies before it (AtualizarSaldosAntes and
    // the rest) is the caller's.
    bool (*confirmar)(TModuloGerador& dm);
    // The types of kTipos the year has: the first so many (2024 has no
    // basic-registration type).
    int quantosTipos;

    // The year's entry: 2024, 2025 or 2026 (any other year is 2026's).
    static const TAnoBench& De(int ano);

    // "IP", "AIP", "AM", "BALANCETE", "DCASP", "EDITAL", "OBRA", "BASICO":
    // the type's index in every year's profile, or -1.
    static constexpr const char* kTipos[] = {"IP", "AIP", "AM", "BALANCETE", "DCASP", "EDITAL", "OBRA", "BASICO"};
    static constexpr int kQuantosTipos = int(std::size(kTipos));
    static int Tipo(const QString& curto);
};
