#include "platform/widgets/ReportSaveDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace ReportSaveDialog_ {

QString& lastFolder()
{
    static QString folder;
    return folder;
}

QString filterOf(TReportDevice d)
{
    return d == TReportDevice::Xlsx ? QStringLiteral("Planilha (*.xlsx)") : QStringLiteral("PDF (*.pdf)");
}

QString suffixOf(TReportDevice d) { return d == TReportDevice::Xlsx ? QStringLiteral("xlsx") : QStringLiteral("pdf"); }

} // namespace ReportSaveDialog_

void ReportSetLastSaveFolder(const QString& folder) { ReportSaveDialog_::lastFolder() = folder; }

TReportSaveChoice ReportChooseSaveFile(QWidget* parent, const QString& proposal,
                                       const std::vector<TReportDevice>& devices)
{
    using namespace ReportSaveDialog_;
    QStringList filters;
    for (TReportDevice d : devices)
        filters << filterOf(d);
    QString start = proposal;
    if (!lastFolder().isEmpty())
        start = QDir(lastFolder()).filePath(QFileInfo(proposal).fileName());
    QFileDialog dialog(parent, QStringLiteral("Salvar como"), start);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    const auto deviceOf = [&](const QString& filter) {
        const qsizetype i = filters.indexOf(filter);
        return i < 0 ? devices.front() : devices[size_t(i)];
    };
    // The dialog itself adds the extension, so that its question about a
    // file of that name is about the file that will be written.
    dialog.setDefaultSuffix(suffixOf(devices.front()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&](const QString& f) { dialog.setDefaultSuffix(suffixOf(deviceOf(f))); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    TReportSaveChoice r;
    r.file = dialog.selectedFiles().constFirst();
    const QString suffix = QFileInfo(r.file).suffix();
    // A name that ends in one of the offered types is of that type.
    r.device = deviceOf(dialog.selectedNameFilter());
    for (TReportDevice d : devices)
        if (suffix.compare(suffixOf(d), Qt::CaseInsensitive) == 0)
            r.device = d;
    if (suffix.compare(suffixOf(r.device), Qt::CaseInsensitive) != 0)
        r.file += QLatin1Char('.') + suffixOf(r.device);
    lastFolder() = QFileInfo(r.file).absolutePath();
    return r;
}
