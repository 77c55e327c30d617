/*
 * Supplies the three-digit-source RPSD writer with the court's numbers kept in the
 * GAVRO_RESTOS.XML settings document. The entry point hands the reader to
 * EscritorRPSDTresDigitos::Gerar, which calls it only after the previous exercise's inscription
 * has been loaded and then looks up each payment's commitment in the returned map.
 */
#include "generators/common/arquivos/DCASP/RPSD/RPSDDocumentoRestos.h"

#include "core/Configuracao.h"
#include "core/TDM.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace RPSDDocumentoRestos_ {

// The settings' columns the file reads, but those of the commitment's key.
QString texto(TClientDataSet& cds, const char* coluna)
{
    // A column that the stored document lacks reads as empty text, so such a document still loads.
    const TField* f = cds.FindField(QLatin1StringView(coluna));
    return f ? f->AsString() : QString();
}

// The court's numbers of the year's settings document, loaded into CdsAux1.
} // namespace RPSDDocumentoRestos_

EscritorRPSDTresDigitos::TRestosTribunal EscritorRPSDTresDigitos::Restos_Do_Documento(TModuloGerador& dm)
{
    const QString nome = Retorna_Caminho(QStringLiteral("D")) + QStringLiteral("GAVRO_RESTOS.XML");
    // A filter left on CdsAux1 by an earlier use would hide rows, and a left index could change
    // which row of a repeated commitment comes first, the one emplace keeps.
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
    // A row that yields no key is passed over, as no payment could match it.
    for (dm.CdsAux1.First(); !dm.CdsAux1.Eof(); dm.CdsAux1.Next())
        if (const QString chave = EscritorRPSDTresDigitos::Chave(dm.CdsAux1, "ENTIDADE", "NRO_EMP_KWIM", "DATA_EMP");
            !chave.isEmpty())
            restos.emplace(chave, EscritorRPSDTresDigitos::TRestoTribunal{RPSDDocumentoRestos_::texto(dm.CdsAux1, "COD_UNIDADE_ORIG"),
                                                                          RPSDDocumentoRestos_::texto(dm.CdsAux1, "NRO_EMP_SICOM")});
    return restos;
}

void Escritores::GeraDCASP_RPSD_Documento_Restos(TModuloGerador& dm)
{
    EscritorRPSDTresDigitos::Gerar(dm, EscritorRPSDTresDigitos::Restos_Do_Documento);
}
