// 5.04 CONSID: the user's considerations on the trial balance of the month.
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "generators/common/CamposCds.h"

void TdmGERA2026::GeraBALANCETE_CONSID()
{
    using CamposCds::campo;
    Gravar_Consideracoes(
        QStringLiteral("5.04 CONSID – Considerações"),
        [this](TClientDataSet& consid) {
            return campo(consid, "ANO_REMESSA") == AnoAtu && campo(consid, "MES_REMESSA") == mesAtu
                   && campo(consid, "MODULO") == QLatin1String("BALANCETE");
        },
        [](TClientDataSet& consid) {
            return Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                   + Formata_Campo(QStringLiteral("ST"), 20, campo(consid, "ARQUIVO"))
                   + Formata_Campo(QStringLiteral("IN"), 4, campo(consid, "ANO_CONSID"))
                   + Formata_Campo(QStringLiteral("ST"), 2, campo(consid, "MES_CONSID"))
                   + Formata_Campo(QStringLiteral("ST"), 3000, campo(consid, "CONSIDERACOES"));
        });
}
