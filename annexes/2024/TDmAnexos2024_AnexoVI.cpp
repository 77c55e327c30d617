// Annex VI of 2024: the application of the health residue. The module
// computes none of its amounts; its two lines print at 0.
#include "annexes/2024/TDmAnexos2024.h"

namespace TDmAnexos2024_AnexoVI_ {

struct TLinha {
    int ordem;
    int grupo;
    const char* descricao;
};

const TLinha kQuadroI[] = {
    {1, 1, "10 - Saúde"},
    {2, 0, "Total"},
};

} // namespace TDmAnexos2024_AnexoVI_

void TDmAnexos2024::montaLinhasAnexoVI()
{
    using namespace TDmAnexos2024_AnexoVI_;
    const Decimal zero;
    const QString z = QStringLiteral("0");
    for (const TLinha& l : kQuadroI)
        quadros().gravaLinha(QStringLiteral("VI"), QStringLiteral("I"),
                             {l.ordem, QStringLiteral("10"), z, l.grupo, z, QString::fromUtf8(l.descricao), zero, zero,
                              zero, zero, QString()});
}

void TDmAnexos2024::calculaAnexoVI()
{
    // Nothing to compute: the frame leaves the quadro unfiltered on its
    // first line.
}
