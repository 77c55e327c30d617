#pragma once
// The input query over the blocked main window; the text changes only on OK.
#include "controls/IDialogInputQuery.h"

class TDialogInputQuery : public IDialogInputQuery {
public:
    static IDialogInputQueryRef New();
    bool Show(const QString& ADescription, QString& ANewString) override;
};
