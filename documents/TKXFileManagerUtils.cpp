/*
 * Copies query results into client datasets and offers small helpers for file sizes, MIME types
 * and text input. A full copy first rebuilds the target's structure, then appends the rows one at
 * a time, and leaves the query at its end.
 */
#include "documents/TKXFileManagerUtils.h"

#include "platform/base/Exception.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TFDQuery.h"
#include "platform/text/Format.h"
#include "platform/ui/IDialogService.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <cmath>

namespace TKXFileManagerUtils_ {

TClientDataSet& alvo(TDataSet& DataSet)
{
    auto* cds = dynamic_cast<TClientDataSet*>(&DataSet);
    if (!cds)
        throw ENotImplemented(QStringLiteral("Tipo de DataSet não foi implementado."));
    return *cds;
}

constexpr const char* kUnidades[] = {"Bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};

} // namespace TKXFileManagerUtils_

void TKXFileManagerUtils::CopiarFields(const TFDQuery& FDQuery, TDataSet& DataSet)
{
    TClientDataSet& cds = TKXFileManagerUtils_::alvo(DataSet);
    cds.Close();
    // Old fields and definitions must go before CreateDataSet, which builds the new structure from
    // FieldDefs.
    while (cds.Fields().Count() > 0)
        cds.Fields().Remove(&cds.Fields()[0]);
    cds.FieldDefs().Clear();
    for (int i = 0; i < FDQuery.Fields().Count(); ++i) {
        const TField& f = FDQuery.Fields()[i];
        cds.FieldDefs().Add(f.FieldName(), f.DataType(), f.Size(), f.Required()).setPrecision(f.Precision());
    }
    cds.CreateDataSet();
    cds.EmptyDataSet();
}

void TKXFileManagerUtils::CopiarRegistro(const TFDQuery& FDQuery, TDataSet& DataSet)
{
    // Without a current row there is nothing to copy, and no blank row is appended.
    if (!FDQuery.Active() || FDQuery.IsEmpty() || FDQuery.Eof())
        return;
    DataSet.Append();
    for (int i = 0; i < FDQuery.Fields().Count(); ++i) {
        const TField& origem = FDQuery.Fields()[i];
        // Matching is by name, so a source column the target lacks is skipped.
        if (TField* destino = DataSet.FindField(origem.FieldName()))
            destino->setValue(origem.Value());
    }
    DataSet.Post();
}

void TKXFileManagerUtils::CopiarTudo(TFDQuery& FDQuery, TDataSet& DataSet)
{
    CopiarFields(FDQuery, DataSet);
    for (FDQuery.First(); !FDQuery.Eof(); FDQuery.Next())
        CopiarRegistro(FDQuery, DataSet);
    DataSet.First();
}

QString TKXFileManagerUtils::FormatarTamanhoArquivo(qint64 TamanhoArquivo)
{
    int e = 0;
    // The comparison is strict: 1024 stays in bytes, while 1536 moves one unit up and gives 1.5
    // KB. The limit of 8 keeps e inside the nine units.
    while (e < 8 && std::pow(1024.0f, float(e + 1)) < float(TamanhoArquivo))
        ++e;
    const double valor = double(TamanhoArquivo) / std::pow(1024.0, e);
    return Regional::FormatFloat(u"###0.##", valor) + QLatin1Char(' ') + QLatin1String(TKXFileManagerUtils_::kUnidades[e]);
}

QString TKXFileManagerUtils::GetMIMETypeArquivo(const QString& CaminhoArquivo)
{
    // Only the name is matched; the file's content is not read.
    return QMimeDatabase().mimeTypeForFile(CaminhoArquivo, QMimeDatabase::MatchExtension).name();
}

qint64 TKXFileManagerUtils::GetTamanhoArquivo(const QString& CaminhoArquivo)
{
    QFile f(CaminhoArquivo);
    // isFile turns away folders, and opening proves the file can be read; either failure gives the
    // same message.
    if (!QFileInfo(CaminhoArquivo).isFile() || !f.open(QIODevice::ReadOnly))
        throw EArgumentException(QStringLiteral("Não foi possível encontrar o arquivo \"%1\".").arg(CaminhoArquivo));
    return f.size();
}

qint64 TKXFileManagerUtils::IntToMB(int NumeroMB)
{
    // Widening comes before the multiplication: 2048 MB is 2147483648, one more than a 32-bit int
    // holds.
    return qint64(NumeroMB) * 1024 * 1024;
}

QString TKXFileManagerUtils::KXInputEdit(const QString& ACaption, const QString& APrompt, const QString& ADefault)
{
    const std::optional<QString> texto = DialogService().ShowInputBox({ACaption, APrompt, ADefault});
    return texto ? *texto : ADefault;
}
