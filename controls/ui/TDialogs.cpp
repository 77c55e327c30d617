#include "controls/ui/TDialogs.h"

#include "controls/ui/TDialogCheckConfirm.h"
#include "controls/ui/TDialogFileOpen.h"
#include "controls/ui/TDialogFileSave.h"
#include "controls/ui/TDialogInputBox.h"
#include "controls/ui/TDialogInputQuery.h"
#include "controls/ui/TDialogModalConfirm.h"
#include "controls/ui/TDialogModalError.h"
#include "controls/ui/TDialogModalInfo.h"
#include "controls/ui/TDialogModalWarning.h"
#include "controls/ui/TDialogSelect.h"
#include "controls/ui/TDialogSelectDirectory.h"
#include "controls/ui/TDialogTimerInfo.h"
#include "controls/ui/TDialogTimerWarning.h"

bool TDialogs::Confirm(const QString& AContent)
{
    return TDialogModalConfirm::New()->Show(AContent);
}

bool TDialogs::ConfirmCheck(const QString& AContent)
{
    return TDialogCheckConfirm::New()->Show(AContent);
}

void TDialogs::Error(const QString& AContent, bool InException)
{
    TDialogModalError::New()->Show(AContent, InException);
}

void TDialogs::Info(const QString& AContent, bool InException)
{
    TDialogModalInfo::New()->Show(AContent, InException);
}

void TDialogs::Warning(const QString& AContent, bool InException)
{
    TDialogModalWarning::New()->Show(AContent, InException);
}

void TDialogs::TimerInfo(const QString& AContent)
{
    TDialogTimerInfo::New()->Show(AContent);
}

void TDialogs::TimerWarning(const QString& AContent)
{
    TDialogTimerWarning::New()->Show(AContent);
}

QString TDialogs::InputBox(const QString& ADescription, const QString& ADefault)
{
    return TDialogInputBox::New()->Show(ADescription, ADefault);
}

bool TDialogs::InputQuery(const QString& ADescription, QString& ANewString)
{
    return TDialogInputQuery::New()->Show(ADescription, ANewString);
}

QString TDialogs::OpenFile(TFileTypes AFileType, const QString& ATitle)
{
    return TDialogFileOpen::New()->Show({AFileType}, ATitle);
}

QString TDialogs::OpenFile(const TFilesTypes& AFilesTypes, const QString& ATitle)
{
    return TDialogFileOpen::New()->Show(AFilesTypes, ATitle);
}

QString TDialogs::SaveFile(const TFilesTypes& AFilesTypes, const QString& ATitle)
{
    return TDialogFileSave::New()->Show(AFilesTypes, ATitle);
}

QString TDialogs::SelectDirectory(const QString& ADescription, const QString& AInitialDirectory,
                                  TSelectDirFileDlgOpts AOptions)
{
    return TDialogSelectDirectory::New()->Show(ADescription, AInitialDirectory, AOptions);
}

IDialogSelectRef TDialogs::Select()
{
    return TDialogSelect::New();
}
