/*
 * Builds file dialog filters in two steps: kinds of file become "|"-separated pairs of description
 * and patterns, and FileDialogNameFilters rewrites such text as a list for Qt.
 */
#include "controls/TFileTypes.h"

QString FileTypeFilter(TFileTypes type)
{
    switch (type) {
    case TFileTypes::ALL: return QStringLiteral("Any file|*.*");
    case TFileTypes::TEXT: return QStringLiteral("Text file|*.txt");
    case TFileTypes::IMAGE_ALL:
        return QStringLiteral("All (*.jpg;*.jpeg;*.bmp;*.png;*.gif)|*.jpg;*.jpeg;*.bmp;*.png;*.gif|"
                              "JPEG Image File (*.jpeg)|*.jpeg|JPG Image File (*.jpg)|*.jpg|Bitmap (*.bmp)|*.bmp|"
                              "PNG Image File (*.png)|*.png|GIF (*.gif)|*.gif");
    case TFileTypes::DATA_BASE: return QStringLiteral("Firebird|*.fdb");
    case TFileTypes::EXECUTABLE: return QStringLiteral("Executable|*.exe");
    case TFileTypes::DLL: return QStringLiteral("DLL|*.dll");
    case TFileTypes::XML: return QStringLiteral("XML|*.xml");
    case TFileTypes::TXT_ZIP: return QStringLiteral("All (*.txt;*.zip)|*.txt;*.zip|Text file|*.txt|ZIP (*.zip)|*.zip");
    case TFileTypes::EXCEL: return QStringLiteral("Excel|*.xls;*.xlsx");
    case TFileTypes::CSV: return QStringLiteral("CSV|*.csv");
    }
    // Reached only by a value outside the enumeration, as every enumerator returns above.
    return QString();
}

QString FilesTypesFilter(const TFilesTypes& types)
{
    QString filter;
    for (TFileTypes t : types)
        filter += FileTypeFilter(t) + QLatin1Char('|');
    return filter;
}

QStringList FileDialogNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // A part without a partner is dropped, such as the empty one behind the trailing "|" of
    // FilesTypesFilter: "CSV|*.csv|" splits into three parts and yields one entry.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        // "*.xls;*.xlsx" becomes "*.xls *.xlsx"; a pair without patterns is left out.
        const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        if (!patterns.isEmpty())
            out << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return out;
}
