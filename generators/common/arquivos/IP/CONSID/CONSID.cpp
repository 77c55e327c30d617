/*
 * Supplies Gravar_Consideracoes with two callbacks: a test for rows of the current year and module
 * IP, and the formatting of a row as record 10.
 */
#include "generators/common/arquivos/IP/CONSID/CONSID.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "generators/common/modulo/CamposCds.h"

void Escritores::GeraIP_CONSID(TModuloGerador& dm)
{
    using CamposCds::campo;
    // The row is matched by ANO_REMESSA, but the year sent is ANO_CONSID, so the two may differ.
    dm.Gravar_Consideracoes([&dm](TClientDataSet& consid) {
            return campo(consid, "ANO_REMESSA") == dm.AnoAtu && campo(consid, "MODULO") == QLatin1String("IP");
        },
        [](TClientDataSet& consid) {
            return Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                   + Formata_Campo(QStringLiteral("ST"), 20, campo(consid, "ARQUIVO"))
                   + Formata_Campo(QStringLiteral("IN"), 4, campo(consid, "ANO_CONSID"))
                   + Formata_Campo(QStringLiteral("ST"), 3000, campo(consid, "CONSIDERACOES"));
        });
}
