#include "generators/common/motor/TLeituraConsistente.h"

#include "platform/db/TFDConnection.h"

#include <QString>
#include <exception>

namespace TLeituraConsistente_ {

// A reading that changed nothing leaves, at its commit, the pages it cleaned
// of old record versions unwritten; an embedded engine killed before it
// writes them can leave an index out of step with its table. A change undone
// at once makes its commits write them, as a run that wrote in its view did.
void Marcar_Como_Escrita(TFDConnection& c)
{
    try {
        c.ExecSQL(QStringLiteral("SAVEPOINT GAVRO_LEITURA"));
        c.ExecSQL(QStringLiteral("INSERT INTO VERSAO (NROSCRIPT) VALUES (NULL)"));
        c.ExecSQL(QStringLiteral("ROLLBACK TO SAVEPOINT GAVRO_LEITURA"));
    } catch (const std::exception&) {
        // Only the pages' writing is at stake; the reading goes on.
        try {
            c.ExecSQL(QStringLiteral("ROLLBACK TO SAVEPOINT GAVRO_LEITURA"));
        } catch (const std::exception&) {
        }
    }
}

} // namespace TLeituraConsistente_

TLeituraConsistente::TLeituraConsistente(TFDConnection& conexao) : m_conexao(conexao)
{
    if (!m_conexao.InTransaction()) {
        m_conexao.StartTransaction(TFDConnection::TIsolation::Snapshot);
        m_propria = true;
        TLeituraConsistente_::Marcar_Como_Escrita(m_conexao);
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
        // were committed in transactions of their own.
    }
}

void TLeituraConsistente::Gravar()
{
    if (m_propria)
        m_conexao.CommitRetaining();
}

void TLeituraConsistente::Renovar()
{
    if (!m_propria)
        return;
    m_conexao.Commit();
    m_conexao.StartTransaction(TFDConnection::TIsolation::Snapshot);
    TLeituraConsistente_::Marcar_Como_Escrita(m_conexao);
}
