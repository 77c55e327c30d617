#pragma once
// What the tests of the 2023 annexes share: the 2024 base over the 2023
// module, and the previous exercise's database beside the year's.
#include "annexes/2023/TDmAnexos2023_oficial.h"
#include "annexes/tests/2024/BaseAnexos2024.h"

namespace BaseAnexos2023 {

using BaseAnexos2024::dump;
using BaseAnexos2024::linhas;

struct Teste : BaseAnexos2024::Teste {
    Teste()
    {
        criaModulo = [] { return std::make_unique<TDmAnexos2023_oficial>(); };
    }

    // The 2022 database beside the year's, with `comandos`; run it from the
    // `antesDoDM` of `instala`, the core finding it as the previous year.
    static void criaAnterior(TestInstalacao& i, const QStringList& comandos = {})
    {
        i.CriaBase(QStringLiteral("2022"));
        if (!comandos.isEmpty())
            i.Executa(QStringLiteral("2022"), comandos);
    }
};

} // namespace BaseAnexos2023
