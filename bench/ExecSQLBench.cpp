// 2000 inserts through TFDConnection::ExecSQL, each in its own automatic
// transaction and all in one, against one prepared command run 2000 times
// in one transaction, the baseline of both.
#include "bench/BaseGBench.h"
#include "platform/db/FirebirdEnv.h"
#include "platform/db/TFDCommand.h"
#include "platform/db/TFDConnection.h"

#include <QTemporaryDir>
#include <memory>

namespace ExecSQLBench {

constexpr int kInserts = 2000;
const char* const kInsert = "INSERT INTO BENCH (ID, NOME, VALOR, DATA) VALUES (:ID, :NOME, :VALOR, :DATA)";

// One database for the whole run, emptied before each round.
TFDConnection& connection()
{
    static QTemporaryDir dir;
    static std::unique_ptr<TFDConnection> conn;
    if (!conn) {
        FirebirdEnv::Ensure();
        conn = std::make_unique<TFDConnection>();
        conn->Params().SetUserName(QStringLiteral("SYSDBA"));
        conn->CreateDatabase(dir.filePath(QStringLiteral("bench.fdb")));
        conn->ExecSQL(QStringLiteral("CREATE TABLE BENCH (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60), "
                                     "VALOR NUMERIC(18,4), DATA DATE)"));
    }
    return *conn;
}

std::vector<Variant> values(int i)
{
    return {i, QStringLiteral("FORNECEDOR %1").arg(i), Decimal(i * 12345LL, 4), QDate(2026, 1, 1).addDays(i % 365)};
}

void empty(benchmark::State& state, TFDConnection& c)
{
    state.PauseTiming();
    c.ExecSQL(QStringLiteral("DELETE FROM BENCH"));
    state.ResumeTiming();
}

void BM_ExecSQLAutocommit(benchmark::State& state)
{
    TFDConnection& c = connection();
    for (auto _ : state) {
        for (int i = 0; i < kInserts; ++i)
            c.ExecSQL(QString::fromLatin1(kInsert), values(i));
        empty(state, c);
    }
}

void BM_ExecSQLOneTransaction(benchmark::State& state)
{
    TFDConnection& c = connection();
    for (auto _ : state) {
        c.StartTransaction();
        for (int i = 0; i < kInserts; ++i)
            c.ExecSQL(QString::fromLatin1(kInsert), values(i));
        c.Commit();
        empty(state, c);
    }
}

// The floor: one command prepared once.
void BM_PreparedCommandOneTransaction(benchmark::State& state)
{
    TFDConnection& c = connection();
    TFDCommand cmd(c);
    cmd.SetCommandText(QString::fromLatin1(kInsert));
    for (auto _ : state) {
        c.StartTransaction();
        for (int i = 0; i < kInserts; ++i) {
            const auto v = values(i);
            for (int p = 0; p < cmd.Params().Count(); ++p)
                cmd.Params()[p].SetValue(v[size_t(p)]);
            cmd.Execute();
        }
        c.Commit();
        empty(state, c);
    }
}

} // namespace ExecSQLBench

BENCHMARK(ExecSQLBench::BM_ExecSQLAutocommit)->Unit(benchmark::kMillisecond);
BENCHMARK(ExecSQLBench::BM_ExecSQLOneTransaction)->Unit(benchmark::kMillisecond);
BENCHMARK(ExecSQLBench::BM_PreparedCommandOneTransaction)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return BaseGBench::Roda(
        argc, argv,
        {{"ExecSQL, uma transação por inclusão", "ExecSQLBench::BM_ExecSQLAutocommit",
          "ExecSQLBench::BM_PreparedCommandOneTransaction"},
         {"ExecSQL numa transação", "ExecSQLBench::BM_ExecSQLOneTransaction", "ExecSQLBench::BM_PreparedCommandOneTransaction"}});
}
