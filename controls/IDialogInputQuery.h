#pragma once
// An input query: true on OK, and then the typed text is handed back.
#include <QString>
#include <memory>

class IDialogInputQuery {
public:
    virtual ~IDialogInputQuery() = default;
    virtual bool Show(const QString& ADescription, QString& ANewString) = 0;
};

using IDialogInputQueryRef = std::shared_ptr<IDialogInputQuery>;
