#include "annexes/engine/PisosSalariais.h"

#include "platform/base/Exception.h"
#include "platform/text/Regional.h"

namespace PisosSalariais_ {

const TPisoSalarial kPisos[] = {
    {2, 3, &IModuloAnexosAno::crechepiso, &IModuloAnexosAno::crechelei, "da Creche"},
    {5, 6, &IModuloAnexosAno::prepiso, &IModuloAnexosAno::prelei, "da Pré Escola"},
    {8, 9, &IModuloAnexosAno::fundamentalpiso, &IModuloAnexosAno::fundamentallei,
     "dos Anos iniciais do ensino fundamental"},
};

} // namespace PisosSalariais_

std::span<const TPisoSalarial> pisosSalariais()
{
    return PisosSalariais_::kPisos;
}

std::optional<Decimal> numeroLei(const QString& texto)
{
    return Regional::TryStrToDecimal(texto.trimmed());
}

void validaLeisPiso(const IModuloAnexosAno& entradas)
{
    // A law that is not a number would end the annex half computed (and
    // annex II would take 0 as the amount applied): refused first.
    for (const TPisoSalarial& p : pisosSalariais()) {
        const QString lei = (entradas.*p.lei).trimmed();
        if (!lei.isEmpty() && !numeroLei(lei))
            throw Exception(QStringLiteral("O número da Lei Municipal do piso salarial %1 não é um número: %2")
                                .arg(QString::fromUtf8(p.etapa), lei));
    }
}
