#pragma once
// 4.07 PRO as the years write it: the programs of the multi-year plan with
// their resources per plan year, as the plan lists its actions on the first
// day of the exercise. The years differ in the list they read.
#include <QString>

class TModuloGerador;

namespace EscritorPRO {

// `acoes` is the year's list of the actions in force on :DATA, with the
// columns CODPROGRAMA, NOMEPROGRAMA, EMPRESA, PROJATIV and ANO1_FINAL ..
// ANO4_FINAL.
void Gerar(TModuloGerador& dm, const QString& acoes);

} // namespace EscritorPRO
