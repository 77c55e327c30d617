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

const TLinhaFixa kQuadroV[] = {
    {1, 1, "Creche", "CALC_+2"},
    {2, 2, "  Informe o valor do piso salarial correspondente à jornada de 40 horas semanais", "CALC_+0"},
    {3, 3, "  Informe o número da Lei Municipal que instituiu o valor do piso salarial", "CALC_+0"},
    {4, 1, "Pré Escola", "CALC_+5"},
    {5, 2, "  Informe o valor do piso salarial correspondente à jornada de 40 horas semanais", "CALC_+0"},
    {6, 3, "  Informe o número da Lei Municipal que instituiu o valor do piso salarial", "CALC_+0"},
    {7, 1, "Anos iniciais do ensino fundamental", "CALC_+8"},
    {8, 2, "  Informe o valor do piso salarial correspondente à jornada de 40 horas semanais", "CALC_+0"},
    {9, 3, "  Informe o número da Lei Municipal que instituiu o valor do piso salarial", "CALC_+0"},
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

std::span<const TLinhaFixa> linhasQuadroPisos()
{
    return PisosSalariais_::kQuadroV;
}

void preenchePisos(TClientDataSet& quadroV, const IModuloAnexosAno& entradas)
{
    using namespace PisosSalariais_;
    for (const TPisoSalarial& p : pisosSalariais()) {
        TQuadrosAnexo::gravaValorLinha(quadroV, p.linhaPiso, (entradas.*p.piso).rescaled(2, RoundingMode::HalfAwayFromZero));
        const QString lei = (entradas.*p.lei).trimmed();
        if (lei.isEmpty())
            continue;
        const std::optional<Decimal> n = numeroLei(lei);
        if (!n)
            validaLeisPiso(entradas);
        else
            TQuadrosAnexo::gravaValorLinha(quadroV, p.linhaLei, *n);
    }
}
