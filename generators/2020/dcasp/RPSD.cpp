// 4.07 RPSD: the exercise's payments of earlier years' commitments carried
// over without cash availability, by the funding sources of three digits.
// Unlike 2021: the court's unit of origin and number of a commitment come
// from the unpaid-commitments settings document of the year (GAVRO_RESTOS.XML),
// not from table TCE_RESTOS; a warning when the document is not stored,
// none when it is stored without rows.
#include "generators/2020/TdmGera2020.h"
#include "generators/common/arquivos/DCASP/RPSD/RPSDFonteTresDigitos.h"

#include "core/Configuracao.h"
#include "core/TDM.h"

namespace RPSD_2020_ {

// The settings' columns the file reads, but those of the commitment's key.
QString texto(TClientDataSet& cds, const char* coluna)
{
    const TField* f = cds.FindField(QLatin1StringView(coluna));
    return f ? f->AsString() : QString();
}

// The court's numbers of the year's settings document, loaded into CdsAux1.
EscritorRPSDTresDigitos::TRestosTribunal restos_do_documento(TModuloGerador& dm)
{
    const QString nome = Retorna_Caminho(QStringLiteral("D")) + QStringLiteral("GAVRO_RESTOS.XML");
    dm.CdsAux1.Close();
    dm.CdsAux1.setFiltered(false);
    dm.CdsAux1.setFilter(QString());
    dm.CdsAux1.setIndexFieldNames(QString());
    EscritorRPSDTresDigitos::TRestosTribunal restos;
    if (!DM || !DM->XML_DB_EXISTE(nome, false)) {
        dm.Gravar_Log({QStringLiteral("RESTOS A PAGAR"), QStringLiteral("Configure os Restos a Pagar, caso existam!"),
                       QStringLiteral("Módulo Gerador > Contas > Restos a Pagar"), true});
        return restos;
    }
    DM->LOAD_XML_DB(dm.CdsAux1, nome, false);
    if (!dm.CdsAux1.Active())
        return restos;
    for (dm.CdsAux1.First(); !dm.CdsAux1.Eof(); dm.CdsAux1.Next())
        if (const QString chave = EscritorRPSDTresDigitos::Chave(dm.CdsAux1, "ENTIDADE", "NRO_EMP_KWIM", "DATA_EMP");
            !chave.isEmpty())
            restos.emplace(chave, EscritorRPSDTresDigitos::TRestoTribunal{texto(dm.CdsAux1, "COD_UNIDADE_ORIG"),
                                                                          texto(dm.CdsAux1, "NRO_EMP_SICOM")});
    return restos;
}

} // namespace RPSD_2020_

void TdmGera2020::GeraDCASP_RPSD() { EscritorRPSDTresDigitos::Gerar(*this, RPSD_2020_::restos_do_documento); }
