#pragma once
// A file queued in the browser window, waiting to be sent or compressed.
// Called on the GUI thread.
#include <QString>

class TGrArquivo;

class IFrameFileUpload {
public:
    virtual ~IFrameFileUpload() = default;
    // The row's file record (owned by the row). Complete once IsReady.
    virtual TGrArquivo& GetFile() = 0;
    // The record has been filled (it is filled on a pool task).
    virtual bool IsReady() const = 0;
    // Blocks until the record is complete; never needs the GUI thread's event
    // loop, so it may be called from the GUI thread.
    virtual void WaitReady() = 0;
    virtual void StartUpload() = 0;
    virtual void EndUpload(bool ASend) = 0;
    // Runs the row's delete action (the window removes it from its queue).
    virtual void DeleteFile() = 0;
    virtual bool IsCompressed() const = 0;
    virtual void SetCompressed(bool AValue) = 0;
    virtual void SetErrorText(const QString& AText) = 0;
    virtual void SetSizeText(const QString& AText) = 0;
    // The file name as the row shows it.
    virtual QString FileNameLabel() const = 0;
};
