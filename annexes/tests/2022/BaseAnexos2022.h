#pragma once
// What the tests of the 2022 annexes share: the annex test base over the 2022
// module, and the previous exercise's database beside the year's.
#include "annexes/2022/TdmAnexos2022.h"
#include "annexes/tests/engine/BaseAnexos.h"

namespace BaseAnexos2022 {

using BaseAnexos::dump;
using BaseAnexos::linhas;

struct Teste : BaseAnexos::Teste<TdmAnexos2022> {
    // The 2021 database beside the year's, with `comandos`; run it from the
    // `antesDoDM` of `instala`, the core finding it as the previous year.
    static void criaAnterior(TestInstalacao& i, const QStringList& comandos = {})
    {
        i.CriaBase(QStringLiteral("2021"));
        if (!comandos.isEmpty())
            i.Executa(QStringLiteral("2021"), comandos);
    }
};

} // namespace BaseAnexos2022
