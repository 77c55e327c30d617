// 5.04 CONSID: the user's considerations on the trial balance of the month.
#include "generators/common/arquivos/BALANCETE/CONSID/CONSID.h"

#include "core/Funcoes.h"
#include "generators/common/modulo/CamposCds.h"

// Only the choice of rows and the layout of a line are given here; Gravar_Consideracoes applies
// both.
void Escritores::GeraBALANCETE_CONSID(TModuloGerador& dm)
{
    using CamposCds::campo;
    dm.Gravar_Consideracoes([&dm](TClientDataSet& consid) {
            // All three fields must match, and they are compared as texts: a month kept as 3 would
            // not match 03.
            return campo(consid, "ANO_REMESSA") == dm.AnoAtu && campo(consid, "MES_REMESSA") == dm.mesAtu
                   && campo(consid, "MODULO") == QLatin1String("BALANCETE");
        },
        [](TClientDataSet& consid) {
            // The period written comes from ANO_CONSID and MES_CONSID, not from the submission's
            // year and month that selected the row.
            return Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                   + Formata_Campo(QStringLiteral("ST"), 20, campo(consid, "ARQUIVO"))
                   + Formata_Campo(QStringLiteral("IN"), 4, campo(consid, "ANO_CONSID"))
                   + Formata_Campo(QStringLiteral("ST"), 2, campo(consid, "MES_CONSID"))
                   + Formata_Campo(QStringLiteral("ST"), 3000, campo(consid, "CONSIDERACOES"));
        });
}
