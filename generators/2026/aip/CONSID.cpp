// 4.06 CONSID: the user's considerations on the program inclusions.
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "generators/common/CamposCds.h"

void TdmGERA2026::GeraAIP_CONSID()
{
    using CamposCds::campo;
    Gravar_Consideracoes(
        QStringLiteral("4.06 CONSID - Considerações"),
        [this](TClientDataSet& consid) {
            return campo(consid, "ANO_REMESSA") == AnoAtu && campo(consid, "MODULO") == QLatin1String("AIP");
        },
        // No year of reference here: the inclusions are of the year itself.
        [](TClientDataSet& consid) {
            return Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                   + Formata_Campo(QStringLiteral("ST"), 20, campo(consid, "ARQUIVO"))
                   + Formata_Campo(QStringLiteral("ST"), 3000, campo(consid, "CONSIDERACOES"));
        });
}
