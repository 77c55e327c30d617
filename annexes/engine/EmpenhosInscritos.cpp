#include "annexes/engine/EmpenhosInscritos.h"

#include "core/Configuracao.h"
#include "core/TDM.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"

QString textoInscrito(const TDataSet& ds, const char* campo)
{
    const TField* f = ds.FindField(QLatin1String(campo));
    return f ? f->AsString() : QString();
}

ListaEmpenhos empenhosInscritos(bool anoAnterior, const std::function<bool(const TDataSet&)>& aceita)
{
    ListaEmpenhos empenhos;
    if (!DM)
        return empenhos;
    // Only the data folder's file is taken over, never one where the program runs.
    const QString documento = Retorna_Caminho(QStringLiteral("D")) + QStringLiteral("GAVRO_IDERP.XML");
    if (!DM->XML_DB_EXISTE(documento, anoAnterior))
        return empenhos;
    TClientDataSet inscritos;
    DM->LOAD_XML_DB(inscritos, documento, anoAnterior);
    if (!inscritos.Active())
        return empenhos;
    for (inscritos.First(); !inscritos.Eof(); inscritos.Next())
        if (aceita(inscritos))
            empenhos.adiciona(textoInscrito(inscritos, "NEMPG"));
    return empenhos;
}
