#pragma once
// Runs a list of statements, or applies the kept changes of a list of
// queries, inside one transaction of its own. One instance for the program.
#include <QStringList>
#include <vector>

class TFDConnection;
class TFDQuery;

class IKWIMCommit {
public:
    virtual ~IKWIMCommit() = default;
    // Runs every statement that is not blank, in order, and commits. On an
    // error rolls back, then returns false (pSilent) or raises it again.
    virtual bool ExecutarSql(TFDConnection* pConnecao, const QStringList& pSQL, bool pSilent) = 0;
    // Applies the open queries' kept changes on the first query's connection
    // and commits. On an error rolls back, undoes every open query's changes,
    // then returns false (pSilent) or raises it again.
    virtual bool SalvarQuery(const std::vector<TFDQuery*>& pQuerys, bool pSilent) = 0;
};

class TKWIMCommit : public IKWIMCommit {
public:
    // The single instance, made on the first call.
    static IKWIMCommit& New();
    // Refuses: the instance comes from New().
    [[noreturn]] static void Create();

    bool ExecutarSql(TFDConnection* pConnecao, const QStringList& pSQL, bool pSilent) override;
    bool SalvarQuery(const std::vector<TFDQuery*>& pQuerys, bool pSilent) override;

private:
    TKWIMCommit() = default;
    TKWIMCommit(const TKWIMCommit&) = delete;
    TKWIMCommit& operator=(const TKWIMCommit&) = delete;
};
