// PROJECAOATUARIAL.TXT: the pension regime's actuarial projection, one line
// per year of the suite's document; empty without the document.
#include "core/TDM.h"
#include "lrf/DocumentoLRF.h"
#include "lrf/LinhaSIACE.h"
#include "lrf/TDmSIACE.h"
#include "platform/dataset/TClientDataSet.h"

// Copies the yearly projection from the annex 10 document straight to the file, without a table in
// between. The file is opened before the document is looked for, so a missing document still gives
// a file, only with no lines.
void TDmSIACE::geraProjecaoAtuarial()
{
    NomeArquivo = QStringLiteral("PROJECAOATUARIAL.TXT");
    if (!abreArquivo())
        return;
    const QString documento = QStringLiteral("RREO_ANEXO10.XML");
    TClientDataSet CdsXml;
    if (DocumentoLRF::Existe(documento))
        DM->LOAD_XML_DB(CdsXml, DocumentoLRF::Caminho(documento), false);
    // Covers both a document that doesn't exist, which leaves the dataset closed, and one that
    // failed to load.
    if (CdsXml.Active()) {
        // Puts the lines in order of ANO, whatever their order in the document.
        CdsXml.setIndexFieldNames(QStringLiteral("ANO"));
        consultaAberta(CdsXml.RecordCount());
        // Unlike a zero, a missing or null amount stays without a value all the way to
        // LinhaSIACE::Valor.
        auto valor = [&CdsXml](const char* nome) -> std::optional<Decimal> {
            const TField* f = CdsXml.FindField(QString::fromLatin1(nome));
            if (!f || f->IsNull())
                return std::nullopt;
            return f->AsBCD();
        };
        // The amounts before RECEITA and after DESPESA are not read from the document: they go out
        // as zero each year.
        for (CdsXml.First(); !CdsXml.Eof(); CdsXml.Next())
            gravaLinha(LinhaSIACE::Junta({LinhaSIACE::Texto(CdsXml.FieldByName(QStringLiteral("ANO")).AsString(), 4),
                                          LinhaSIACE::Valor(Decimal()), LinhaSIACE::Valor(valor("RECEITA")),
                                          LinhaSIACE::Valor(valor("DESPESA")), LinhaSIACE::Valor(Decimal())},
                                         true));
        CdsXml.Close();
    }
    fechaArquivo();
}
