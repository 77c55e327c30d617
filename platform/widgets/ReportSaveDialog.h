#pragma once
// The "Salvar como" of reports: a bare name takes the chosen type's
// extension, and the dialog opens in the folder last saved to.
#include "platform/report/ReportTypes.h"

#include <QString>
#include <vector>

class QWidget;

struct TReportSaveChoice {
    QString file; // empty: cancelled
    TReportDevice device = TReportDevice::Pdf;
};

// `devices` in the order offered, the first chosen at the start; `proposal`
// is a path whose folder is used until a file has been saved.
TReportSaveChoice ReportChooseSaveFile(QWidget* parent, const QString& proposal,
                                       const std::vector<TReportDevice>& devices);

// The folder the next dialog opens in (none before the first save).
void ReportSetLastSaveFolder(const QString& folder);
