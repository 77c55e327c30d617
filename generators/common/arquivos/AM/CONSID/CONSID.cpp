// CONSID: the user's considerations on the files of this monthly
// package, as the considerations window keeps them (GAVRO_CONSID.XML). The
// other packages' CONSID files share the reading of the document.
#include "generators/common/arquivos/AM/CONSID/CONSID.h"

#include "core/Funcoes.h"
#include "generators/common/modulo/CamposCds.h"

void Escritores::GeraAM_CONSID(TModuloGerador& dm)
{
    using CamposCds::campo;
    dm.Gravar_Consideracoes(// The considerations of other submissions and of other packages
        // (planning, trial balance ...) stay out.
        [&dm](TClientDataSet& consid) {
            return campo(consid, "ANO_REMESSA") == dm.AnoAtu && campo(consid, "MES_REMESSA") == dm.mesAtu
                   && campo(consid, "MODULO") == QLatin1String("AM");
        },
        [](TClientDataSet& consid) {
            const QString arquivo = campo(consid, "ARQUIVO");
            // The planning files are yearly: their considerations have no month.
            const QString mes = arquivo.trimmed().startsWith(QLatin1String("IP_")) ? QString()
                                                                                   : campo(consid, "MES_CONSID");
            return Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                   + Formata_Campo(QStringLiteral("ST"), 20, arquivo)
                   + Formata_Campo(QStringLiteral("IN"), 4, campo(consid, "ANO_CONSID"))
                   + Formata_Campo(QStringLiteral("ST"), 2, mes)
                   + Formata_Campo(QStringLiteral("ST"), 3000, campo(consid, "CONSIDERACOES"));
        });
}
