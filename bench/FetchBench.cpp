// Fetching a large result into a client dataset against the bare cost of the
// same fetch through the engine's own interface, as a ratio in one run.
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/FirebirdEnv.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <firebird/Interface.h>
#include <memory>
#include <vector>

namespace FetchBench_ {

constexpr int kRows = 100000;
const char* kSelect = "SELECT ID, NOME, CIDADE, VALOR, SALDO, DATA, MOMENTO, ATIVO, TAXA, OBS FROM BENCH";

void createData(const QString& path)
{
    TFDConnection c;
    c.Params().SetUserName(QStringLiteral("SYSDBA"));
    c.CreateDatabase(path);
    c.ExecSQL(QStringLiteral("CREATE TABLE BENCH (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60), CIDADE VARCHAR(30), "
                             "VALOR NUMERIC(18,4), SALDO NUMERIC(9,2), DATA DATE, MOMENTO TIMESTAMP, ATIVO CHAR(1), "
                             "TAXA DOUBLE PRECISION, OBS VARCHAR(40))"));
    c.ExecSQL(QString::fromUtf8(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
        "INSERT INTO BENCH VALUES (:I, 'FORNECEDOR DE MATERIAL ' || :I, 'SÃO JOSÉ', :I * 1.2345, :I * 0.5, "
        "DATEADD(MOD(:I, 3000) DAY TO DATE '2020-01-01'), TIMESTAMP '2026-01-01 10:00:00', 'S', :I / 7.0, "
        "IIF(MOD(:I, 3) = 0, NULL, 'OBSERVAÇÃO ' || :I)); I = I + 1; END END")
                  .arg(kRows));
    c.Close();
}

// The engine's own interface on an open attachment: prepare, open a cursor,
// fetch every row into one buffer.
class BareFetch {
public:
    explicit BareFetch(const QString& path)
        : m_master(Firebird::fb_get_master_interface()), m_st(m_master->getStatus())
    {
        using namespace Firebird;
        IUtil* util = m_master->getUtilInterface();
        IXpbBuilder* dpb = util->getXpbBuilder(&m_st, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&m_st, isc_dpb_user_name, "SYSDBA");
        dpb->insertString(&m_st, isc_dpb_lc_ctype, "WIN1252");
        m_prov = m_master->getDispatcher();
        QByteArray file = path.toLocal8Bit();
        m_att = m_prov->attachDatabase(&m_st, file.constData(), dpb->getBufferLength(&m_st), dpb->getBuffer(&m_st));
        dpb->dispose();
    }
    ~BareFetch()
    {
        m_att->detach(&m_st);
        m_prov->release();
        m_st.dispose();
    }

    qint64 run()
    {
        using namespace Firebird;
        ITransaction* tra = m_att->startTransaction(&m_st, 0, nullptr);
        IStatement* stmt = m_att->prepare(&m_st, tra, 0, kSelect, 3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* meta = stmt->getOutputMetadata(&m_st);
        std::vector<unsigned char> buffer(meta->getMessageLength(&m_st));
        IResultSet* rs = stmt->openCursor(&m_st, tra, nullptr, nullptr, meta, 0);
        qint64 n = 0;
        while (rs->fetchNext(&m_st, buffer.data()) == IStatus::RESULT_OK)
            ++n;
        rs->close(&m_st);
        meta->release();
        stmt->free(&m_st);
        tra->commit(&m_st);
        return n;
    }

private:
    Firebird::IMaster* m_master;
    Firebird::ThrowStatusWrapper m_st;
    Firebird::IProvider* m_prov = nullptr;
    Firebird::IAttachment* m_att = nullptr;
};

// The dataset is handed back so that freeing it stays out of the timing.
struct DatasetFetch {
    explicit DatasetFetch(TFDConnection& conn) : query(&conn), provider(&query)
    {
        query.setSQL(QString::fromLatin1(kSelect));
        cds.setProvider(&provider);
    }
    qint64 run()
    {
        cds.Open();
        return cds.RecordCount();
    }
    TFDQuery query;
    TDataSetProvider provider;
    TClientDataSet cds;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace FetchBench_

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    FirebirdEnv::Ensure();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.fdb"));
    FetchBench_::createData(path);

    TFDConnection conn;
    conn.Params().SetUserName(QStringLiteral("SYSDBA"));
    conn.Params().SetDatabase(path);
    conn.Open();
    FetchBench_::BareFetch bareFetch(path);
    bareFetch.run();
    FetchBench_::DatasetFetch(conn).run(); // warm the cache and the heap

    std::vector<double> bare, dataset;
    for (int round = 0; round < 7; ++round) {
        QElapsedTimer t;
        t.start();
        qint64 a = bareFetch.run();
        bare.push_back(t.nsecsElapsed() / 1e6);
        auto fetch = std::make_unique<FetchBench_::DatasetFetch>(conn);
        t.restart();
        qint64 b = fetch->run();
        dataset.push_back(t.nsecsElapsed() / 1e6);
        fetch.reset();
        if (a != FetchBench_::kRows || b != FetchBench_::kRows) {
            std::fprintf(stderr, "linhas inesperadas: %lld e %lld\n", qlonglong(a), qlonglong(b));
            return 1;
        }
    }
    const double mb = FetchBench_::median(bare), md = FetchBench_::median(dataset);
    std::printf("%d linhas x 10 colunas\n", FetchBench_::kRows);
    std::printf("busca pela interface do motor: %8.1f ms\n", mb);
    std::printf("busca para o conjunto de dados:%8.1f ms\n", md);
    std::printf("razão: %.2f (limite 1,50)\n", md / mb);
    return md / mb <= 1.5 ? 0 : 2;
}
