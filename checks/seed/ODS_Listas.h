#pragma once
// The goals and targets of the 2030 Agenda for Sustainable Development as the
// seed writes them: 17 goals, and targets 101 to 269 numbered in the
// Agenda's running order, each with its goal.
#include <QString>
#include <optional>
#include <vector>

namespace ODSListas {

struct TObjetivo {
    int numero;
    QString texto;
};

struct TMeta {
    int numero;
    int objetivo;
    std::optional<QString> texto; // nullopt: the list gives no text
};

std::vector<TObjetivo> Objetivos();
std::vector<TMeta> Metas();

} // namespace ODSListas
