#pragma once
// An error reported by the database engine. The message is the engine's
// status text, one line per status item joined by "\n", e.g.
// "Dynamic SQL Error\nSQL error code = -204\nTable unknown\nXYZ\nAt line 1, column 15",
// which the application's error rules read. It never holds a password. A
// connection lost with a transaction open refuses further commands with the
// codes of that loss under a text of its own (TFDConnection).
#include "platform/base/Exception.h"

#include <QString>
#include <vector>

class EFDDBEngineException : public EFDException {
public:
    // What the error means to a caller, from the status codes.
    enum Kind {
        ekOther,
        ekRecordLocked,       // deadlock, update conflict, lock conflict, lock time-out
        ekUKViolated,         // primary or unique key
        ekFKViolated,         // foreign key
        ekCheckViolated,      // check constraint, domain validation, not null
        ekObjNotExists,       // table, column, procedure, function, generator, domain ...
        ekUserPwdInvalid,     // user name and password not accepted
        ekServerGone,         // server unreachable or connection lost
        ekCannotOpenDatabase, // file missing, unreadable or not a database
        ekCmdAborted,         // cancelled
    };

    EFDDBEngineException(QString message, std::vector<long> gdsCodes, int sqlCode, QString sqlState);

    Kind kind() const { return m_kind; }
    // The GDS codes of the status vector, in order.
    const std::vector<long>& gdsCodes() const { return m_gdsCodes; }
    bool hasGdsCode(long code) const;
    int sqlCode() const { return m_sqlCode; }           // e.g. -204
    const QString& sqlState() const { return m_sqlState; } // e.g. "42S02"

    bool isMissingTable() const;
    bool isMissingColumn() const;
    bool isUniqueViolation() const { return m_kind == ekUKViolated; }
    bool isForeignKeyViolation() const { return m_kind == ekFKViolated; }
    bool isDeadlock() const { return m_kind == ekRecordLocked; }
    bool isConnectionLost() const { return m_kind == ekServerGone; }
    // The first code that says the server or the connection is gone; 0 when none does.
    long connectionLostCode() const;

    // The first code of the list that has a meaning decides; ekOther otherwise.
    static Kind kindOf(const std::vector<long>& gdsCodes);

private:
    std::vector<long> m_gdsCodes;
    int m_sqlCode;
    QString m_sqlState;
    Kind m_kind;
};
