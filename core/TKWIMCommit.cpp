/*
 * Writes a group of changes to the database as one unit: either a list of SQL texts or the cached
 * edits of several open queries. Each run starts its own transaction, commits at the end, and on
 * an exception rolls back and then returns false or rethrows, as the caller chose. The path for
 * cached edits also keeps the queries in memory in step with the database, dropping their change
 * logs after a commit and undoing or rereading them after a rollback. The class holds no state
 * between calls, so the shared instance carries nothing from one run to the next.
 */
#include "core/TKWIMCommit.h"

#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"

#include <algorithm>

IKWIMCommit& TKWIMCommit::New()
{
    static TKWIMCommit instancia;
    return instancia;
}

void TKWIMCommit::Create()
{
    throw Exception(
        QStringLiteral("Não use o constructor da classe diretamente, recupere a instância ativa com %s.New")
            .replace(QLatin1String("%s"), QLatin1String("TKWIMCommit")));
}

namespace TKWIMCommit_ {

// Rolls back only a transaction this class started: one the caller had open
// on the same connection is not ours to end.
void desfaz(TFDConnection* conexao, bool iniciou)
{
    if (!iniciou || !conexao)
        return;
    // A rollback that fails is swallowed, so the error that led here is the one the caller gets.
    try {
        conexao->Rollback();
    } catch (...) {
    }
}

} // namespace TKWIMCommit_

bool TKWIMCommit::ExecutarSql(TFDConnection* pConnecao, const QStringList& pSQL, bool pSilent)
{
    bool iniciou = false;
    try {
        if (!pConnecao)
            throw EFDException(QStringLiteral("Connection not defined"));
        TFDQuery qry(pConnecao);
        qry.setCachedUpdates(true);
        pConnecao->StartTransaction();
        // Set only after StartTransaction has returned; if that call raises, the handler leaves
        // the connection's transaction alone.
        iniciou = true;
        for (const QString& sql : pSQL) {
            if (sql.trimmed().isEmpty())
                continue;
            qry.setSQL(sql);
            qry.ExecSQL();
        }
        pConnecao->Commit();
        return true;
    } catch (...) {
        TKWIMCommit_::desfaz(pConnecao, iniciou);
        if (pSilent)
            return false;
        throw;
    }
}

bool TKWIMCommit::SalvarQuery(const std::vector<TFDQuery*>& pQuerys, bool pSilent)
{
    TFDConnection* conexao = nullptr;
    bool iniciou = false;
    // Queries whose changes reached the database in this attempt: the apply
    // takes the written rows out of their change log, so after a rollback
    // only a fresh read makes them match the database again.
    std::vector<TFDQuery*> aplicadas;
    try {
        if (pQuerys.empty() || !pQuerys.front())
            throw EDatabaseError(QStringLiteral("Nenhuma consulta informada para gravar."));
        conexao = pQuerys.front()->Connection();
        if (!conexao)
            throw EFDException(QStringLiteral("Connection not defined"));
        conexao->StartTransaction();
        iniciou = true;
        for (size_t i = 0; i < pQuerys.size(); ++i) {
            TFDQuery* q = pQuerys[i];
            if (!q || !q->Active() || q->ChangeCount() == 0)
                continue;
            // Noted before ApplyUpdates, so a query that fails halfway through its rows is also
            // reread after the rollback.
            aplicadas.push_back(q);
            if (q->ApplyUpdates(-1) > 0) {
                QString erro;
                // The first pending change that carries an error text supplies the message.
                for (const auto& c : q->PendingChanges()) {
                    erro = q->ChangeError(c);
                    if (!erro.isEmpty())
                        break;
                }
                throw EDatabaseError(QStringLiteral("%1(%2) - ApplyUpdates: Erro: %3")
                                         .arg(q->Name(), QString::number(i), erro));
            }
        }
        conexao->Commit();
        // From here the data is committed; clearing the flag keeps an error in CommitUpdates from
        // leading to a rollback.
        iniciou = false;
        for (TFDQuery* q : pQuerys)
            if (q && q->Active())
                q->CommitUpdates();
        return true;
    } catch (...) {
        TKWIMCommit_::desfaz(conexao, iniciou);
        for (TFDQuery* q : pQuerys) {
            if (!q || !q->Active())
                continue;
            try {
                q->CancelUpdates();
                if (std::find(aplicadas.begin(), aplicadas.end(), q) != aplicadas.end()) {
                    q->Close();
                    q->Open();
                }
            } catch (...) {
            }
        }
        if (pSilent)
            return false;
        throw;
    }
}
