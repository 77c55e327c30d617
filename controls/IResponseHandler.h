#pragma once
#include "controls/IResponse.h"

// Turns a response into what the user sees; true only for a success.
class IResponseHandler {
public:
    virtual ~IResponseHandler() = default;
    virtual bool Handle(IResponse& AResponse) = 0;
};

using IResponseHandlerRef = std::shared_ptr<IResponseHandler>;
