#pragma once
// One transaction around a batch of statements when the caller has none. Each
// statement run outside a transaction starts and commits its own, and on a
// database with forced writes every start and commit waits for the disk.
// Commit() commits the transaction it started; leaving the scope without it
// rolls that one back. Inside the caller's own transaction, or on a closed
// connection, it does nothing.
#include "platform/db/TFDConnection.h"

class TFDBatchTransaction {
public:
    explicit TFDBatchTransaction(TFDConnection& c) : m_c(c), m_own(c.Connected() && !c.InTransaction())
    {
        if (m_own)
            m_c.StartTransaction();
    }
    ~TFDBatchTransaction()
    {
        if (!m_own)
            return;
        try {
            m_c.Rollback();
        } catch (...) {
            // The error that left the scope is the one that counts.
        }
    }
    TFDBatchTransaction(const TFDBatchTransaction&) = delete;
    TFDBatchTransaction& operator=(const TFDBatchTransaction&) = delete;

    void Commit()
    {
        if (m_own)
            m_c.Commit();
        m_own = false; // a commit that raised leaves it to the destructor
    }

private:
    TFDConnection& m_c;
    bool m_own;
};
