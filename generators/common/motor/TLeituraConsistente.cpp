#include "generators/common/motor/TLeituraConsistente.h"

#include "platform/db/TFDConnection.h"

#include <exception>

TLeituraConsistente::TLeituraConsistente(TFDConnection& conexao) : m_conexao(conexao)
{
    if (!m_conexao.InTransaction()) {
        m_conexao.StartTransaction(TFDConnection::TIsolation::Snapshot);
        m_propria = true;
    }
}

TLeituraConsistente::~TLeituraConsistente()
{
    if (!m_propria)
        return;
    try {
        if (std::uncaught_exceptions() > 0)
            m_conexao.Rollback();
        else
            m_conexao.Commit();
    } catch (...) {
        // A snapshot that only read has nothing to lose; the run's own writes
        // were committed by Gravar.
    }
}

void TLeituraConsistente::Gravar()
{
    if (m_propria)
        m_conexao.CommitRetaining();
}
