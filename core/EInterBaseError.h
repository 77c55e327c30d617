#pragma once
// An error of the older database access layer, known by its engine error
// code. Nothing in this program raises it any longer; the application's
// error handler still words the codes that layer reported.
#include "platform/base/Exception.h"

class EInterBaseError : public Exception {
public:
    EInterBaseError(long errorCode, QString message) : Exception(std::move(message)), m_errorCode(errorCode) {}
    long ErrorCode() const { return m_errorCode; }

private:
    long m_errorCode;
};
