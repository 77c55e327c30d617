#pragma once
// The breadcrumb of the browser window and its folder history: the label
// shows the names of the opened folders joined by " > ", the back arrow is
// visible while there is a folder to go back to. Neither control is owned.
#include "documents/filebrowser/IPathControl.h"

#include <QPointer>
#include <QStringList>

class QLabel;
class QWidget;

class TPathControl : public IPathControl {
public:
    // Clears the label.
    TPathControl(QLabel* APathTree, QWidget* APreviousImage);

    QString GetCurrentFolderId() const override { return FCurrentFolderId; }
    QString GetCurrentFolderName() const { return FCurrentFolderName; }
    bool HasPrevious() const override { return !FPreviousFolderId.isEmpty(); }
    void Next(const QString& AFolderId, const QString& AFolderName) override;
    bool Previous() override;
    QString CurrentPathText() const override;

private:
    void showPrevious();

    QString FCurrentFolderId;
    QString FCurrentFolderName;
    // Stacks: the last entry is the top.
    QStringList FPreviousFolderId;
    QStringList FPreviousFolderName;
    QPointer<QLabel> FPathTree;
    QPointer<QWidget> FPreviousImage;
};
