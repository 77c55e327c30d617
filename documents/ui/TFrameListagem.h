#pragma once
// A row of the browser's listing, laid out like the column header: picture,
// name, size, inclusion date, and the pencil and cross shown while the
// pointer is on the row when the row grants the right. A double click on
// the row does what a click on the name does.
#include "documents/ui/TFrameFileManagerBase.h"

class QLabel;
class QPixmap;
class QToolButton;

class TFrameListagem : public TFrameFileManagerBase {
    Q_OBJECT
public:
    // APictureName, APicture: the picture column's label.
    TFrameListagem(QWidget* parent, const QString& APictureName, const QPixmap& APicture);

    // ---- user actions (the controls call them)
    virtual void DeleteClick() = 0;

    QLabel* lblNome;
    QLabel* lblTamanho;
    QLabel* lblData;
    QToolButton* imgEditar;
    QToolButton* imgExcluir;

protected:
    QLabel* Picture() const { return FPicture; }
    // After the rights changed: the name's cursor, and the buttons while
    // the pointer is on the row.
    void ShowRights();
    virtual bool CanEdit() const = 0;
    virtual bool CanDelete() const = 0;
    QString EditDefault() override;

    void RowEntered() override;
    void RowLeft() override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLabel* FPicture;
};
