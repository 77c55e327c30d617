/*
 * Forwards the browser's calls to a window that may already have been destroyed. Each forwarding
 * method tests a QPointer, which Qt clears when the window goes, and then hands its arguments on.
 * The path control is held separately by shared ownership, so it can be reached without that test.
 * Response handling is moved to the main thread first, while the other calls run directly on the
 * caller's thread.
 */
#include "documents/ui/TFileControlJanela.h"

#include "controls/DialogKit.h"
#include "controls/IResponse.h"
#include "documents/ui/TFrmFileControl.h"
#include "documents/ui/TPathControl.h"

TFileControlJanela::TFileControlJanela(TFrmFileControl* AJanela)
    : FJanela(AJanela), FPathControl(AJanela ? AJanela->SharedPathControl() : std::make_shared<TPathControl>(nullptr, nullptr))
{
}

void TFileControlJanela::SetPreviousFolder(std::function<void()> ACallBack)
{
    // With the window gone the callback is not stored anywhere and is destroyed with the
    // parameter, along with whatever it captured.
    if (FJanela)
        FJanela->SetPreviousFolder(std::move(ACallBack));
}

void TFileControlJanela::SetCreateFolder(std::function<void()> ACallBack)
{
    if (FJanela)
        FJanela->SetCreateFolder(std::move(ACallBack));
}

void TFileControlJanela::SetRefreshFolder(std::function<void()> ACallBack)
{
    if (FJanela)
        FJanela->SetRefreshFolder(std::move(ACallBack));
}

void TFileControlJanela::SetGetNewFrameName(std::function<QString()> ACallBack)
{
    if (FJanela)
        FJanela->SetGetNewFrameName(std::move(ACallBack));
}

void TFileControlJanela::SetGetCurrentFolder(std::function<QString()> ACallBack)
{
    if (FJanela)
        FJanela->SetGetCurrentFolder(std::move(ACallBack));
}

void TFileControlJanela::SetUploadFiles(TUploadFilesCallBack ACallBack)
{
    if (FJanela)
        FJanela->SetUploadFiles(std::move(ACallBack));
}

void TFileControlJanela::SetCompressFiles(TCompressFilesCallBack ACallBack)
{
    if (FJanela)
        FJanela->SetCompressFiles(std::move(ACallBack));
}

void TFileControlJanela::SetFilePermissions(TFilePermissions APermissions)
{
    if (FJanela)
        FJanela->SetFilePermissions(APermissions);
}

void TFileControlJanela::SetCanRefresh(bool AValue)
{
    if (FJanela)
        FJanela->SetCanRefresh(AValue);
}

void TFileControlJanela::SetUploadFileViewMode(TViewMode AViewMode)
{
    if (FJanela)
        FJanela->SetUploadFileViewMode(AViewMode);
}

void TFileControlJanela::SetUploadWaitAll(bool AValue)
{
    if (FJanela)
        FJanela->SetUploadWaitAll(AValue);
}

void TFileControlJanela::ShowModal()
{
    // Returns at once when there is no window, so a caller cannot take the return as proof that
    // something was shown.
    if (FJanela)
        FJanela->ShowModal();
}

IPathControl& TFileControlJanela::PathControl()
{
    // No window test is needed, since this object shares ownership. The reference holds for as
    // long as this object lives, or longer if the window or another holder still keeps the
    // control.
    return *FPathControl;
}

void TFileControlJanela::ClearFileList()
{
    if (FJanela)
        FJanela->ClearFileList();
}

void TFileControlJanela::SetNovoArquivoVisible(bool AVisible)
{
    if (FJanela)
        FJanela->SetNovoArquivoVisible(AVisible);
}

void TFileControlJanela::SetNovaPastaVisible(bool AVisible)
{
    if (FJanela)
        FJanela->SetNovaPastaVisible(AVisible);
}

void TFileControlJanela::AddFolderRow(QJsonObject AFolder, const QString& AName, int ATop, TOpenFolderCallBack AOnOpen,
                                      TEditFolderCallBack AOnEdit, TDeleteFolderCallBack AOnDelete)
{
    // The folder object and the three callbacks are moved on, so they must not be used after this
    // call; the name and the position are passed unchanged.
    if (FJanela)
        FJanela->AddFolderRow(std::move(AFolder), AName, ATop, std::move(AOnOpen), std::move(AOnEdit),
                              std::move(AOnDelete));
}

void TFileControlJanela::AddFileRow(const TGrArquivo& AFile, const QString& AName, int ATop,
                                    TDownloadFileCallBack AOnDownload, TEditFileCallBack AOnEdit,
                                    TDeleteFileCallBack AOnDelete)
{
    // The file record goes on by reference, unlike the folder object, so this class makes no copy
    // of it.
    if (FJanela)
        FJanela->AddFileRow(AFile, AName, ATop, std::move(AOnDownload), std::move(AOnEdit), std::move(AOnDelete));
}

void TFileControlJanela::RemoveRow(const QString& AName)
{
    if (FJanela)
        FJanela->RemoveRow(AName);
}

bool TFileControlJanela::AskInput(const QString& ATitle, const QString& ADefaultText, QString& ADescription)
{
    // The && stops at a missing window, leaving ADescription as the caller passed it. Callers
    // should therefore read it only after a true answer.
    return FJanela && FJanela->AskInput(ATitle, ADefaultText, ADescription);
}

bool TFileControlJanela::Confirm(const QString& AText)
{
    // A missing window counts as a refusal, so a question that could not be asked never confirms
    // anything.
    return FJanela && FJanela->Confirm(AText);
}

bool TFileControlJanela::HandleResponse(IResponse& AResponse)
{
    // From a pool task too: the window is looked at on its own thread.
    bool ok = false;
    // Testing the pointer inside the lambda puts the test and the call on the same thread, with
    // nothing in between that could free the window. Both ok and AResponse are captured by
    // reference, so this relies on the lambda having finished when RunOnMainThread returns. If it
    // finds no window, ok keeps its false.
    DialogKit::RunOnMainThread([&] { ok = FJanela && FJanela->HandleResponse(AResponse); });
    return ok;
}
