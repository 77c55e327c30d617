#pragma once
// What the tests of the 2021 annexes share: the annex test base over the 2021
// module, and the previous exercise's database beside the year's.
#include "annexes/2021/TdmAnexos2021.h"
#include "annexes/tests/engine/BaseAnexos.h"

namespace BaseAnexos2021 {

using BaseAnexos::dump;
using BaseAnexos::linhas;

struct Teste : BaseAnexos::Teste<TdmAnexos2021> {
    // The 2020 database beside the year's, with `comandos`; run it from the
    // `antesDoDM` of `instala`, the core finding it as the previous year.
    static void criaAnterior(TestInstalacao& i, const QStringList& comandos = {})
    {
        i.CriaBase(QStringLiteral("2020"));
        if (!comandos.isEmpty())
            i.Executa(QStringLiteral("2020"), comandos);
    }
};

} // namespace BaseAnexos2021
