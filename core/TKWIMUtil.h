#pragma once
// Stateless helpers shared by the suite's components: message formatting,
// GUIDs, file names, shell return codes, dates from fixed formats, hashes and
// a dataset-to-CSV export.
#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>

class QBuffer;
class QIODevice;
class TDataSet;

class TKWIMUtil {
public:
    TKWIMUtil() = delete;

    // "[unit] method: error", each part only when given.
    static QString FormatarUnitMetodoErro(const QString& AUnitName, const QString& AMetodo, const QString& AErro);
    static QString RemoverZerosEsquerda(const QString& ANumeroStr);
    // Registry form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case.
    static QString GerarGUID(bool ARemoverChaves);
    // Characters that file names cannot hold become "_"; the result is trimmed.
    static QString NormalizarNomeArquivo(const QString& ANomeArquivo);
    // Empty for a success code (above 32), else the code and its explanation.
    static QString AnalisarCodigoRetornoShellExecute(quint32 ACodigoRetorno);
    // A date read by the places of "D", "M" and "Y" in the format. Any failure
    // gives a null date-time (the zero date of the suite).
    static QDateTime StrToDateTimeFmt(const QString& ADataStr, const QString& AFormato);
    // The stream's bytes, unchanged, whatever its position.
    static QByteArray MemoryStreamToString(const QBuffer& MS);
    // 32 upper-case hexadecimal digits. The file form raises Exception when
    // the file cannot be read; the stream form reads from its position.
    static QString MD5(const QString& AFileName);
    static QString MD5(QIODevice& AStream);
    // Semicolon-separated text of the dataset (empty for an empty one). With a
    // dictionary (upper-case field name -> caption) only its fields are taken,
    // under their captions; without one, the visible fields under their names.
    static QString DataSetToCSV(TDataSet& ADataSet, const QMap<QString, QString>* ADicFieldNamesCaptionRef = nullptr);
    // Writes DataSetToCSV as UTF-8 with a byte-order mark, creating the folder;
    // nothing for an empty dataset. Raises Exception when the file cannot be written.
    static void ExportarDataSetToCSV(TDataSet& ADataSet, const QString& ACaminhoArquivo,
                                     const QMap<QString, QString>* ADicFieldNamesCaptionRef = nullptr);
};
