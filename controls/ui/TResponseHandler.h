#pragma once
// Shows a response's message in the dialog of its kind (a timed notice for a
// success) and moves the focus to the control to fix (by name, or the data
// control bound to the response's field, switching the tab pages above it)
// or, after a success, to the first editable control of the owner. Message
// boxes and focus run on the GUI thread; a call from another thread waits.
//
// Data controls are the inputs that carry the property "dataField" (the
// field they show): line edits, check boxes, combo boxes, memos, spin and
// date-time boxes, and radio groups (group boxes). The date and number edits
// (TEvDateEdit, TEvDBDateEdit, TEvNumEdit, TEvDBNumEdit) are not among them.
// An input is read-only by its own read-only state, or by the property
// "readOnly" for check and combo boxes and radio groups. A plain line edit
// (exactly QLineEdit) may be the first editable control too; any other
// control never is.
#include "controls/IResponseHandler.h"

#include <QPointer>
#include <QWidget>

class TResponseHandler : public IResponseHandler {
public:
    static IResponseHandlerRef New(QWidget* AOwner);
    explicit TResponseHandler(QWidget* AOwner);

    bool Handle(IResponse& AResponse) override;

    // The name of the data control bound to the field, searched depth first.
    static QString FindControlByField(const QString& AFieldName, QWidget* AContainer);
    static bool IsReadOnlyControl(QWidget* AControl);

private:
    bool HandleResponseSuccess(IResponse& AResponse);
    bool HandleResponseFailure(IResponse& AResponse);
    void FocusResponse(IResponse& AResponse);
    void FocusComponent(const QString& AName);
    void FocusFirstEditable();

    QPointer<QWidget> FOwner;
};
