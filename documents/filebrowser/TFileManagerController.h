#pragma once
// Base of the browser's data module: its memory tables carry the "error" and
// "field" columns that error replies fill.
#include <vector>

class TClientDataSet;

class TFileManagerController {
public:
    virtual ~TFileManagerController() = default;

protected:
    // Closes each table and adds the hidden columns "error" (1000) and
    // "field" (100) where missing.
    void PrepararTabelas(const std::vector<TClientDataSet*>& ATabelas);
};
