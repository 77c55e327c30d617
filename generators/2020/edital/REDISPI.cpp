// 4.03 REDISPI: the waivers and unenforceabilities whose notice was
// published in the month and belongs to the month's submission (10), the
// works of a works process (11), each followed by its addresses (12), and
// their documents beside the package.
// Unlike 2021: record 10 ends with the BDI (always 0), without the link nor
// its check; works only (nature 1) when the user asks for works; the works
// joined by the process's suite number, their addresses the works' own
// location alone, as degrees, minutes and seconds; a log-only run files
// nothing into the submission control.
#include "generators/2020/TdmGera2020.h"
#include "generators/2020/edital/ObrasEdital.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/DocumentosEdital.h"
#include "generators/common/arquivos/EDITAL/REDISPI/ObrasDispensa.h"

namespace REDISPI_2020_ {

using CamposCds::campo;
using ObrasEdital_2020_::F;

QString Registro10(TModuloGerador& dm, const TModuloGerador::TResponsavelEdital& r)
{
    TClientDataSet& cds = dm.CdsAux;
    return F("IN", 2, QStringLiteral("10")) + F("TF", 3, r.orgao) + F("ST", 8, r.unidade) + F("ST", 4, QString())
           + F("ST", 4, campo(cds, "EXERCICIOLICITACAO")) + F("ST", 12, campo(cds, "NROPROCESSOLICITATORIO"))
           + F("ST", 1, campo(cds, "TIPOPROCESSO").trimmed()) + F("ST", 1, campo(cds, "TIPOCADASTRO").trimmed())
           + F("ST", 150, campo(cds, "MOTIVOANULA")) + F("ST", 8, CamposCds::digitosData(cds, "DTABERTURA"))
           + F("ST", 1, campo(cds, "NATUREZAOBJETO").trimmed()) + F("ST", 500, campo(cds, "OBJETO"))
           + F("ST", 250, campo(cds, "JUSTIFICATIVA")) + F("ST", 250, campo(cds, "RAZAO"))
           + F("VL", 14, CamposCds::valor(cds, "VALOR")) + F("VL", 5, QStringLiteral("0"));
}

// Works and engineering services, whatever the procedure.
bool Com_Obras(TClientDataSet& cds)
{
    return campo(cds, "NATUREZAOBJETO").trimmed() == QLatin1String("1");
}

} // namespace REDISPI_2020_

void TdmGera2020::GeraEDITAL_REDISPI()
{
    using namespace REDISPI_2020_;
    const QString extra = ApenasObras ? QStringLiteral(" AND COALESCE(CL.ESPECIETCE, '2') = '1' ") : QString();
    ObrasEdital_2020_::Escrever(*this, {.arquivo = "REDISPI",
                                        .sql = ObrasDispensa::Dispensas_Publicadas(extra, {}, {"NUMLIC", "CODPUBL"}),
                                        .modalidades = QString::fromUtf8(ObrasDispensa::kModalidades),
                                        .tipoProcesso = ObrasDispensa::SQL_Tipo_Processo(),
                                        .registro10 = &Registro10,
                                        .documentos = &DocumentosEdital::Dispensa,
                                        .comObras = &Com_Obras});
}
