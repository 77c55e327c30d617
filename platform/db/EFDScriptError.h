#pragma once
// A statement of a script that failed: where it is and what the engine said.
#include "platform/base/Exception.h"

class EFDScriptError : public EFDException {
public:
    EFDScriptError(QString source, int line, QString statement, QString reason)
        : EFDException(QStringLiteral("%1:%2: %3\n%4").arg(source).arg(line).arg(reason, statement)),
          m_line(line),
          m_statement(std::move(statement)),
          m_reason(std::move(reason))
    {
    }
    int Line() const { return m_line; }                  // 1-based line of the statement's start
    const QString& Statement() const { return m_statement; }
    const QString& Reason() const { return m_reason; }   // the error's own message

private:
    int m_line;
    QString m_statement;
    QString m_reason;
};
