// 4.06 CONSID: the user's considerations on the program inclusions.
#include "generators/common/arquivos/AIP/CONSID/CONSID.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"

void Escritores::GeraAIP_CONSID(TModuloGerador& dm)
{
    using CamposCds::campo;
    dm.Gravar_Consideracoes([&dm](TClientDataSet& consid) {
            return campo(consid, "ANO_REMESSA") == dm.AnoAtu && campo(consid, "MODULO") == QLatin1String("AIP");
        },
        // No year of reference here: the inclusions are of the year itself.
        [](TClientDataSet& consid) {
            return Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                   + Formata_Campo(QStringLiteral("ST"), 20, campo(consid, "ARQUIVO"))
                   + Formata_Campo(QStringLiteral("ST"), 3000, campo(consid, "CONSIDERACOES"));
        });
}
