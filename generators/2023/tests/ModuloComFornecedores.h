#pragma once
// The 2023 module for one case that keeps the persons of the package its
// writer left for the persons file.
#include "generators/2023/tests/Ano2023.h"
#include "generators/common/testkit/ModuloComListas.h"

namespace Ano2023 {

using ModuloComFornecedores = TModuloComListas<TdmGera2023>;

// The persons the writer of `caso` leaves, run on the year's fixtures.
inline QStringList Fornecedores_Do_Caso(const TCasoMes& caso)
{
    return ::Fornecedores_Do_Caso<TdmGera2023, &Modulo>(kAno, caso);
}

} // namespace Ano2023
