// Annex VI of 2021: the application of the health residue, a fixed frame.
// No query feeds it; its two lines always print at 0.
#include "annexes/2021/TdmAnexos2021.h"

namespace TdmAnexos2021_AnexoVI_ {

struct TLinha {
    int ordem;
    int grupo;
    const char* descricao; // UTF-8
};

const TLinha kQuadroI[] = {
    {1, 1, "10 - Saúde"},
    {2, 0, "Total"},
};

} // namespace TdmAnexos2021_AnexoVI_

void TdmAnexos2021::montaLinhasAnexoVI()
{
    using namespace TdmAnexos2021_AnexoVI_;
    const Decimal zero;
    const QString z = QStringLiteral("0");
    for (const TLinha& l : kQuadroI)
        quadros().gravaLinha(QStringLiteral("VI"), QStringLiteral("I"),
                             {l.ordem, QStringLiteral("10"), z, l.grupo, z, QString::fromUtf8(l.descricao), zero, zero,
                              zero, zero, QString()});
}

void TdmAnexos2021::calculaAnexoVI()
{
    // Nothing to compute: the frame leaves the quadro unfiltered on its
    // first line.
}
