/*
 * Fills a folder object from the current row of a dataset, column by column. Rights go through one
 * helper that turns an absent column into a refusal, and the other columns read here are copied
 * only if present, so a query selecting few columns can still load a folder.
 */
#include "documents/TKXFileManagerPasta.h"

#include "platform/dataset/TDataSet.h"

namespace TKXFileManagerPasta_ {

QString direito(const TDataSet& d, const char* campo)
{
    // Only an absent column gives "N" here; a null one passes on what AsString yields.
    const TField* f = d.FindField(QLatin1String(campo));
    return f ? f->AsString() : QStringLiteral("N");
}

} // namespace TKXFileManagerPasta_

void TKXFileManagerPasta::LoadFormDataSet(const TDataSet& d)
{
    using TKXFileManagerPasta_::direito;
    if (const TField* f = d.FindField(QStringLiteral("COD_PAS")))
        Id = f->AsLargeInt();
    if (const TField* f = d.FindField(QStringLiteral("DESCR_PAS")))
        Descricao = f->AsString();
    Raiz = direito(d, "RAIZ_PAS");
    Altera = direito(d, "ALTERAR_PAS");
    Exclui = direito(d, "EXCLUIR_PAS");
    Abre = direito(d, "ABRIR_PAS");
    Upload = direito(d, "UPLOAD_PAS");
    if (const TField* f = d.FindField(QStringLiteral("LOGIN_INC_PAS")))
        LoginInclusao = f->AsString();
    // A null date becomes an invalid QDateTime, so reloading an object drops the date of the
    // earlier row.
    if (const TField* f = d.FindField(QStringLiteral("DTA_INC_PAS")))
        DataInclusao = f->IsNull() ? QDateTime() : f->AsDateTime();
    if (const TField* f = d.FindField(QStringLiteral("LOGIN_ALT_PAS")))
        LoginAlteracao = f->AsString();
    if (const TField* f = d.FindField(QStringLiteral("DTA_ALT_PAS")))
        DataAlteracao = f->IsNull() ? QDateTime() : f->AsDateTime();
    if (const TField* f = d.FindField(QStringLiteral("FILE_SIZE_PAS")))
        TamanhoArquivo = f->IsNull() ? 0 : int(f->AsLargeInt());
}
