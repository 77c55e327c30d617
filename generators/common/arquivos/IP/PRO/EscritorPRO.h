#pragma once
// 4.07 PRO as the years write it: the programs of the multi-year plan with
// their resources per plan year, as the plan lists its actions on the first
// day of the exercise. The years differ in the list they read.
class TModuloGerador;

namespace EscritorPRO {

struct TAno {
    // The year's list of the actions in force, called with :DATA, and its
    // column of the program's code.
    const char* lista;
    const char* programa;
};

void Gerar(TModuloGerador& dm, const TAno& ano);

} // namespace EscritorPRO
