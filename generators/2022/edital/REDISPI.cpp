// 5.03 REDISPI: the waivers and unenforceabilities whose notice was published
// in the month (10), the works of a works waiver (11), each followed by its
// addresses (12), and their documents beside the package. The rows of
// GAVRO_CONTROLE_EDITAL under 'REDISPI' decide which submission of the month
// carries a publication.
// Unlike 2023: the registration type 3 for an annulled or revoked process and
// 2 for a rectification up to the publication; the annulment's reason written
// for every type; record 10 checks the documents' link only; no checks of
// the modalities', processes' and contracts' codes before it.
#include "generators/2022/TdmGera2022.h"

#include "core/Funcoes.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/REDISPI/ObrasDispensa.h"

namespace REDISPI_2022_ {

using CamposCds::campo;

QString F(const char* codigo, int largura, const QString& valor)
{
    return Formata_Campo(QLatin1String(codigo), largura, valor);
}

TModuloGerador::TResponsavelEdital Responsavel(const TModuloGerador& dm, TClientDataSet& cds)
{
    return dm.GeraEDITAL_Responsavel(cds);
}

// Record 10 after the process number: the law and the contract's regime.
QString Registro10(TClientDataSet& cds, const QString& link)
{
    return F("ST", 1, campo(cds, "TIPOPROCESSO").trimmed()) + F("ST", 1, campo(cds, "TIPOCADASTRO").trimmed())
           + F("ST", 150, campo(cds, "MOTIVOANULA")) + F("ST", 1, campo(cds, "LEI_LICITACAO"))
           + F("ST", 8, CamposCds::digitosData(cds, "DTABERTURA")) + F("ST", 1, campo(cds, "NATUREZAOBJETO").trimmed())
           + F("ST", 500, campo(cds, "OBJETO")) + F("ST", 1, campo(cds, "REGIMEEXECUCAOOBRAS"))
           + F("ST", 250, campo(cds, "JUSTIFICATIVA")) + F("ST", 250, campo(cds, "RAZAO"))
           + F("VL", 14, CamposCds::valor(cds, "VALOR")) + F("VL", 5, CamposCds::valor(cds, "BDI"))
           + F("ST", 200, link);
}

const ObrasDispensa::TAnoDispensas kAno{
    .larguraNumero = 16,
    .ondeLink = "INFORMAR EM MÓDULO GAVRO >> GERADOR CSV >> ABA PARÂMETROS",
    .responsavel = &Responsavel,
    .registro10 = &Registro10,
};

} // namespace REDISPI_2022_

QString TdmGera2022::GeraEDITAL_REDISPI_Sql(const QString& extra)
{
    // The process's first notice of the month, and the law it follows.
    const QString primeira = QStringLiteral("AND PUB.CODPUBL = (SELECT MIN(P2.CODPUBL) FROM PUBLICLIC P2 "
                                            "WHERE P2.NUMLIC = CL.NUMLIC AND P2.EDITAL = 'S' "
                                            "AND P2.DTPUB BETWEEN :INICIO AND :FIM ")
                             + SQL_Da_Base(QStringLiteral("P2")) + QStringLiteral(") ");
    return ObrasDispensa::Dispensas_Publicadas(
        primeira + extra,
        {{"LEI_LICITACAO", "CASE WHEN CL.ARTIGO_INCISO LIKE '%14133%' OR CL.ARTIGO_INCISO LIKE '%14.133%' THEN '1' "
                           "ELSE '2' END"}},
        {"NUMLIC"});
}

void TdmGera2022::GeraEDITAL_REDISPI()
{
    if (!Abrir_Arquivo())
        return;
    const QString extra = ApenasObras ? QStringLiteral(" AND COALESCE(CL.ESPECIETCE, '2') in ('1','7') ") : QString();
    ObrasDispensa::Escrever_Dispensas(*this, GeraEDITAL_REDISPI_Sql(extra), extra, REDISPI_2022_::kAno);
    Fechar_Arquivo();
}
