#pragma once
// The one entry point of the dialog kit: each function makes a fresh dialog,
// runs it and gives its answer. Message boxes and input boxes run over the
// blocked main window, on the GUI thread also when called from another one.
#include "controls/IDialogSelect.h"
#include "controls/TFileTypes.h"

class TDialogs {
public:
    TDialogs() = delete;

    static bool Confirm(const QString& AContent);
    static bool ConfirmCheck(const QString& AContent);
    static void Error(const QString& AContent, bool InException = false);
    static void Info(const QString& AContent, bool InException = false);
    static void Warning(const QString& AContent, bool InException = false);
    static void TimerInfo(const QString& AContent);
    static void TimerWarning(const QString& AContent);
    static QString InputBox(const QString& ADescription, const QString& ADefault);
    static bool InputQuery(const QString& ADescription, QString& ANewString);
    static QString OpenFile(TFileTypes AFileType, const QString& ATitle);
    static QString OpenFile(const TFilesTypes& AFilesTypes, const QString& ATitle);
    static QString SaveFile(const TFilesTypes& AFilesTypes, const QString& ATitle);
    static QString SelectDirectory(const QString& ADescription, const QString& AInitialDirectory,
                                   TSelectDirFileDlgOpts AOptions = {});
    static IDialogSelectRef Select();
};
