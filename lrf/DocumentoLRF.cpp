/*
 * Moves whole datasets in and out of DM's document store. Loading declares or empties the target,
 * reads the stored packet into a temporary dataset and copies its rows across by field name;
 * saving sends the dataset back under the path Caminho builds, or removes the document when no row
 * is left. The functions keep no state of their own and depend on the global DM, whose absence
 * reads as a missing document or a failed write. EmTransacao wraps several saves and deletions so
 * that they stand or fall together.
 */
#include "lrf/DocumentoLRF.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TClientDataSet.h"

#include <vector>

namespace DocumentoLRF_ {

bool vazio(const TField& f)
{
    return f.IsNull() || f.AsString().isEmpty();
}

// Each field of `destino` with the field of `origem` of its name.
std::vector<std::pair<TField*, const TField*>> pares(TDataSet& origem, TClientDataSet& destino)
{
    // Pairs are resolved once per copy, not once per row. Calculated fields are left out, as their
    // values come from the dataset and not from a stored row.
    std::vector<std::pair<TField*, const TField*>> p;
    for (int i = 0; i < destino.Fields().Count(); ++i) {
        TField& d = destino.Fields()[i];
        if (d.isCalculated())
            continue;
        if (const TField* o = origem.FindField(d.FieldName()))
            p.emplace_back(&d, o);
    }
    return p;
}

void mostraResultado(bool ok, const QString& motivo)
{
    if (ok)
        Mostra_Mensagem(QStringLiteral("Dados Salvos com Sucesso!"), mtInformation, {mbOK});
    else if (motivo.isEmpty())
        Mostra_Mensagem(QStringLiteral("Erro ao salvar os dados!"), mtError, {mbOK});
    else
        Mostra_Mensagem(QStringLiteral("Erro ao salvar os dados!") + Quebra_Linha() + motivo, mtError, {mbOK});
}

} // namespace DocumentoLRF_

QString DocumentoLRF::Caminho(const QString& documento)
{
    return Retorna_Caminho(QStringLiteral("D")) + documento;
}

void DocumentoLRF::Declara(TClientDataSet& cds, const CamposDocumento& campos)
{
    cds.Close();
    cds.FieldDefs().Clear();
    for (const CampoDocumento& c : campos)
        cds.FieldDefs().Add(QString::fromLatin1(c.nome), c.tipo, c.tamanho);
    cds.CreateDataSet();
}

bool DocumentoLRF::Existe(const QString& documento)
{
    return DM && DM->XML_DB_EXISTE(Caminho(documento), false);
}

QStringList DocumentoLRF::CamposGravados(const QString& documento)
{
    QStringList nomes;
    if (!Existe(documento))
        return nomes;
    TClientDataSet gravado;
    DM->LOAD_XML_DB(gravado, Caminho(documento), false);
    if (!gravado.Active())
        return nomes;
    for (int i = 0; i < gravado.Fields().Count(); ++i)
        nomes << gravado.Fields()[i].FieldName();
    return nomes;
}

bool DocumentoLRF::Carrega(TClientDataSet& destino, const QString& documento, Copia modo)
{
    // An open dataset is only emptied, which keeps its fields; a closed one needs its FieldDefs
    // filled beforehand.
    if (destino.Active())
        destino.EmptyDataSet();
    else
        destino.CreateDataSet();
    if (!Existe(documento))
        return false;
    TClientDataSet gravado;
    DM->LOAD_XML_DB(gravado, Caminho(documento), false);
    if (!gravado.Active())
        return false;
    CopiaRegistros(gravado, destino, modo);
    // What came from the store is not a change of this session.
    destino.MergeChangeLog();
    return true;
}

void DocumentoLRF::CopiaRegistros(TDataSet& origem, TClientDataSet& destino, Copia modo)
{
    // The pairs hold pointers into both datasets, so neither may be closed or redeclared while the
    // loop runs.
    const auto pares = DocumentoLRF_::pares(origem, destino);
    for (origem.First(); !origem.Eof(); origem.Next()) {
        destino.Append();
        try {
            for (const auto& [d, o] : pares) {
                if (DocumentoLRF_::vazio(*o))
                    continue;
                try {
                    if (modo == Copia::Texto)
                        d->setAsString(o->AsString());
                    else
                        d->setValue(o->Value());
                } catch (const Exception& e) {
                    // Rethrown with the field's name, since the original message alone would not
                    // tell which column failed.
                    throw EConvertError(QStringLiteral("Campo \"%1\": %2").arg(d->FieldName(), e.Message()));
                }
            }
            destino.Post();
        } catch (...) {
            // Drops just the row being inserted; rows posted before the failure stay in the
            // target.
            if (destino.State() == TDataSetState::dsInsert)
                destino.Cancel();
            throw;
        }
    }
}

bool DocumentoLRF::Grava(TClientDataSet& cds, const QString& documento, bool mostraMsg)
{
    if (!DM || !cds.Active()) {
        if (mostraMsg)
            DocumentoLRF_::mostraResultado(false, QString());
        return false;
    }
    bool ok = false;
    QString motivo;
    // Counts rows regardless of the filter, so a filter that hides every row does not delete the
    // document.
    if (TotalRegistros(cds) == 0) {
        ok = Exclui(documento);
    } else {
        try {
            // A value the packet cannot carry (a character outside the
            // document's code page) stops here, before the store is touched.
            (void)cds.XMLData(false);
            ok = DM->SAVE_XML_DB(cds, Caminho(documento), false);
        } catch (const Exception& e) {
            motivo = e.Message();
            ok = false;
        }
    }
    if (mostraMsg)
        DocumentoLRF_::mostraResultado(ok, motivo);
    return ok;
}

bool DocumentoLRF::EmTransacao(const std::function<bool()>& gravacoes)
{
    if (!DM)
        return false;
    TFDConnection& conexao = DM->Conexao;
    // Within a caller's transaction a false result undoes nothing here; the caller has to roll
    // back.
    if (conexao.InTransaction())
        return gravacoes();
    conexao.StartTransaction();
    bool ok = false;
    try {
        ok = gravacoes();
    } catch (...) {
        conexao.Rollback();
        throw;
    }
    if (ok) {
        try {
            conexao.Commit();
        } catch (const Exception&) {
            conexao.Rollback();
            ok = false;
        }
    } else {
        conexao.Rollback();
    }
    return ok;
}

bool DocumentoLRF::Exclui(const QString& documento)
{
    return DM && DM->XML_DB_DELETE(Caminho(documento));
}

int DocumentoLRF::TotalRegistros(const TClientDataSet& cds)
{
    if (!cds.Active())
        return 0;
    // Counts the rows of the packet because the dataset's own count could follow the filter.
    return int(cds.SaveToPacket(false).rows.size());
}
