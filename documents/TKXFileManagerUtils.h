#pragma once
#include <QString>

class TDataSet;
class TFDQuery;

// Stateless routines of the attachment store.
class TKXFileManagerUtils {
public:
    // The target gets the query's field definitions, every row, and is left
    // on its first row; it must be a client dataset.
    static void CopiarFields(const TFDQuery& FDQuery, TDataSet& DataSet);
    static void CopiarRegistro(const TFDQuery& FDQuery, TDataSet& DataSet);
    static void CopiarTudo(TFDQuery& FDQuery, TDataSet& DataSet);
    // "1024 Bytes", "1 KB", "1,5 KB", "10 MB" ...
    static QString FormatarTamanhoArquivo(qint64 TamanhoArquivo);
    static QString GetMIMETypeArquivo(const QString& CaminhoArquivo);
    static qint64 GetTamanhoArquivo(const QString& CaminhoArquivo);
    // Megabytes to bytes, without overflow.
    static qint64 IntToMB(int NumeroMB);
    // The text typed, or ADefault when the box was cancelled.
    static QString KXInputEdit(const QString& ACaption, const QString& APrompt, const QString& ADefault);
};
