// 4.03 REDISPI: the waivers and unenforceabilities whose notice was
// published in the month and belongs to the month's submission (10), the
// works of a works waiver (11), each followed by its addresses (12), and
// their documents beside the package.
// Unlike 2022: a record 10 for every notice of the month, not the first
// alone; the process number of twelve characters; record 10 without the law
// and the execution regime; a process without its body or its unit takes
// both from the entity; the link's advice names this module as VELDRA.
#include "generators/2021/TdmGera2021.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/REDISPI/ObrasDispensa.h"

#include "core/Funcoes.h"

namespace REDISPI_2021_ {

using CamposCds::campo;

QString F(const char* codigo, int largura, const QString& valor)
{
    return Formata_Campo(QLatin1String(codigo), largura, valor);
}

// The body and unit go together.
TModuloGerador::TResponsavelEdital Responsavel(const TModuloGerador& dm, TClientDataSet& cds)
{
    return dm.GeraEDITAL_Responsavel_Junto(cds);
}

// Record 10 after the process number: no law, no execution regime.
QString Registro10(TClientDataSet& cds, const QString& link)
{
    return F("ST", 1, campo(cds, "TIPOPROCESSO").trimmed()) + F("ST", 1, campo(cds, "TIPOCADASTRO").trimmed())
           + F("ST", 150, campo(cds, "MOTIVOANULA")) + F("ST", 8, CamposCds::digitosData(cds, "DTABERTURA"))
           + F("ST", 1, campo(cds, "NATUREZAOBJETO").trimmed()) + F("ST", 500, campo(cds, "OBJETO"))
           + F("ST", 250, campo(cds, "JUSTIFICATIVA")) + F("ST", 250, campo(cds, "RAZAO"))
           + F("VL", 14, CamposCds::valor(cds, "VALOR")) + F("VL", 5, CamposCds::valor(cds, "BDI"))
           + F("ST", 200, link);
}

const ObrasDispensa::TAnoDispensas kAno{
    .larguraNumero = 12,
    .ondeLink = "INFORMAR EM MÓDULO VELDRA >> GERADOR CSV >> ABA PARÂMETROS",
    .responsavel = &Responsavel,
    .registro10 = &Registro10,
};

} // namespace REDISPI_2021_

QString TdmGera2021::GeraEDITAL_REDISPI_Sql(const QString& extra)
{
    return ObrasDispensa::Dispensas_Publicadas(extra, {}, {"NUMLIC", "CODPUBL"});
}

void TdmGera2021::GeraEDITAL_REDISPI()
{
    if (!Abrir_Arquivo())
        return;
    const QString extra = ApenasObras ? QStringLiteral(" AND COALESCE(CL.ESPECIETCE, '2') in ('1','7') ") : QString();
    ObrasDispensa::Escrever_Dispensas(*this, GeraEDITAL_REDISPI_Sql(extra), extra, REDISPI_2021_::kAno);
    Fechar_Arquivo();
}
