#pragma once
// A dark overlay over a window or a control while work or a modal dialog runs.
#include <memory>

class IBlockUI {
public:
    virtual ~IBlockUI() = default;
    virtual void Block() = 0;
    virtual void Unblock() = 0;
};

using IBlockUIRef = std::shared_ptr<IBlockUI>;
