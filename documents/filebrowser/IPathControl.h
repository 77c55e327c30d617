#pragma once
// The breadcrumb and folder history of the browser window.
#include <QString>

class IPathControl {
public:
    virtual ~IPathControl() = default;
    virtual QString GetCurrentFolderId() const = 0;
    // The id history is not empty.
    virtual bool HasPrevious() const = 0;
    virtual void Next(const QString& folderId, const QString& folderName) = 0;
    // Back one folder; false when there was none.
    virtual bool Previous() = 0;
    // The breadcrumb as shown ("Arquivos > Notas").
    virtual QString CurrentPathText() const = 0;
};
