#pragma once
// Internal to the database layer: a status vector for one or more calls into
// the client library; check() turns an error into EFDDBEngineException.
#include "platform/db/EFDDBEngineException.h"
#include "platform/db/FbClient.h"

class FbStatus : public Firebird::CheckStatusWrapper {
public:
    FbStatus() : CheckStatusWrapper(FbClient::master()->getStatus()) {}
    ~FbStatus() { dispose(); }
    FbStatus(const FbStatus&) = delete;
    FbStatus& operator=(const FbStatus&) = delete;

    bool failed() const { return (const_cast<FbStatus*>(this)->getState() & Firebird::IStatus::STATE_ERRORS) != 0; }
    void check()
    {
        if (failed())
            raise();
    }
    [[noreturn]] void raise();
    // The exception the current error stands for.
    EFDDBEngineException exception();
};
