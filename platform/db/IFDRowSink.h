#pragma once
// Receives the result of a command: first its columns, then its rows. A
// dataset implements it to take the rows without a second copy.
#include "platform/base/Variant.h"
#include "platform/db/TFDColumnDesc.h"

#include <vector>

class IFDRowSink {
public:
    virtual ~IFDRowSink() = default;
    // Once, before the first row (also when there are no rows).
    virtual void Describe(const std::vector<TFDColumnDesc>& columns) = 0;
    // One row, a value per column. Move from it to keep it; whatever is left
    // is reused for the next row. Return false to stop fetching.
    virtual bool AddRow(std::vector<Variant>&& row) = 0;
    // After the last row when the fetch ended without error.
    virtual void Finished(qint64 rowCount) {}
};
