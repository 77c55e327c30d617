#pragma once
// The drop area of the browser's queue page: a borderless white panel with
// the drop hint in its middle. Each local file dropped on it, in the order
// of the drop, goes to the file-adding action.
#include <QWidget>
#include <functional>

class QLabel;

class TFrmDragDropArea : public QWidget {
    Q_OBJECT
public:
    using TAddFileAction = std::function<void(const QString&)>;

    // Fills AParent (its layout is set here).
    TFrmDragDropArea(QWidget* AParent, TAddFileAction AAddFile);

    void SetAddFile(TAddFileAction AAddFile) { FAddFile = std::move(AAddFile); }
    // The picture scaled to the area less the margins, keeping its proportions.
    void ConfigureToProportionalImage(int ALeft, int ARight, int ABottom, int ATop);

    QLabel* imgDragDrop;

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void ajustaImagem();

    TAddFileAction FAddFile;
    bool FProporcional = false;
    QMargins FMargens;
};
