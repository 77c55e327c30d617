// What the pension-regime files share: the pension fund's entities, the
// monthly annex 4 documents and the document passes.
#include "core/TDM.h"
#include "lrf/DocumentoLRF.h"
#include "lrf/TDmSIACE.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TFDQuery.h"

// Gives the pension-regime files their common ground: the name of a month's annex 4 document, the
// check that both months have one, the set of pension entities, and the pass that copies document
// lines into a table. The name is built in one place, so the check and the pass look for the same
// document. The pass expects the table's rows to exist already and writes only to those.
QString TDmSIACE::documentoAnexo4(const QString& mes)
{
    return QStringLiteral("BIM") + mes + QStringLiteral("_RREO_ANEXO04_SICONFI.XML");
}

bool TDmSIACE::anexos4Existem()
{
    return DocumentoLRF::Existe(documentoAnexo4(MES1)) && DocumentoLRF::Existe(documentoAnexo4(MES2));
}

// Returns the codes as a set, so callers can test each row of their own queries in memory instead
// of repeating this condition in SQL.
QSet<int> TDmSIACE::entidadesPrevidencia()
{
    TFDQuery q(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE TIPO = 8 AND TIPO_PLANO_PREV = 'P'"));
    q.Open();
    QSet<int> r;
    for (q.First(); !q.Eof(); q.Next())
        r.insert(q.FieldByName(QStringLiteral("EMPRESA")).AsInteger());
    return r;
}

void TDmSIACE::passesDocumento(TTabelaSIACE& tabela, const QString& mes, const std::vector<RegraDocumento>& regras,
                               const QStringList& limpos, const std::map<QString, QString>& colunas)
{
    // A dataset of its own per document: each document brings its fields.
    TClientDataSet CdsXml;
    DM->LOAD_XML_DB(CdsXml, DocumentoLRF::Caminho(documentoAnexo4(mes)), false);
    // A document that did not load leaves the table as it was, without even the zeroing below.
    if (!CdsXml.Active())
        return;
    CdsXml.setIndexFieldNames(QStringLiteral("SEQ"));
    consultaAberta(CdsXml.RecordCount());
    // A column that is missing from the document, or null in the current record, counts as zero.
    auto valor = [&CdsXml](const QString& coluna) {
        const TField* f = CdsXml.FindField(coluna);
        return !f || f->IsNull() ? Decimal() : f->AsBCD();
    };
    for (const QString& tipo : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")}) {
        if (!tabela.existe(tipo, mes))
            continue;
        const QString coluna = colunas.at(tipo);
        for (CdsXml.First(); !CdsXml.Eof(); CdsXml.Next()) {
            const int seq = CdsXml.FieldByName(QStringLiteral("SEQ")).AsInteger();
            // Runs for every record, not once per kind. A field listed both here and in a rule
            // would lose its value at the next record, so the two lists must not overlap. A
            // document without records zeroes nothing.
            for (const QString& campo : limpos)
                tabela.campo(tipo, mes, campo) = Decimal();
            for (const RegraDocumento& r : regras) {
                if (!r.seqs.contains(seq) || (r.soTipo4 && tipo != QLatin1String("4")))
                    continue;
                std::optional<Decimal>& f = tabela.campo(tipo, mes, r.campo);
                const Decimal v = valor(r.coluna.isEmpty() ? coluna : r.coluna);
                f = r.soma ? f.value_or(Decimal()) + v : v;
            }
        }
    }
    CdsXml.Close();
}
