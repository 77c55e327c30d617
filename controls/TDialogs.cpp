#include "controls/TDialogs.h"

#include "controls/TDialogCheckConfirm.h"
#include "controls/TDialogFileOpen.h"
#include "controls/TDialogFileSave.h"
#include "controls/TDialogInputBox.h"
#include "controls/TDialogInputQuery.h"
#include "controls/TDialogModalConfirm.h"
#include "controls/TDialogModalError.h"
#include "controls/TDialogModalInfo.h"
#include "controls/TDialogModalWarning.h"
#include "controls/TDialogSelect.h"
#include "controls/TDialogSelectDirectory.h"
#include "controls/TDialogTimerInfo.h"
#include "controls/TDialogTimerWarning.h"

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
