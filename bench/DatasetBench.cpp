// What users wait for in the dataset engine: loading a large result, walking
// it, ordering it on two fields and finding records, for 100,000 rows of 10
// columns (half integers, half texts).
#include "platform/dataset/TClientDataSet.h"

#include <benchmark/benchmark.h>

namespace DatasetBench_ {

constexpr int kColumns = 10;

std::vector<std::vector<Variant>> makeRows(int count)
{
    std::vector<std::vector<Variant>> rows;
    rows.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        std::vector<Variant> row;
        row.reserve(kColumns);
        for (int c = 0; c < kColumns; ++c)
            row.push_back(c % 2 ? Variant(QStringLiteral("TEXTO %1").arg((i * 7919 + c) % 50000))
                                : Variant(qint64((i * 31 + c) % 1000)));
        rows.push_back(std::move(row));
    }
    return rows;
}

void defineColumns(TClientDataSet& ds)
{
    for (int c = 0; c < kColumns; ++c)
        ds.FieldDefs().Add(QStringLiteral("C%1").arg(c), c % 2 ? TFieldType::ftString : TFieldType::ftInteger, 40);
}

std::unique_ptr<TClientDataSet> loaded(int count)
{
    auto ds = std::make_unique<TClientDataSet>();
    defineColumns(*ds);
    ds->LoadRows(makeRows(count));
    ds->Open();
    return ds;
}

void BM_Load(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto rows = makeRows(int(state.range(0)));
        TClientDataSet ds;
        defineColumns(ds);
        state.ResumeTiming();
        ds.LoadRows(std::move(rows));
        ds.Open();
        benchmark::DoNotOptimize(ds.RecordCount());
        state.PauseTiming(); // freeing the rows is not loading
        ds.Close();
        state.ResumeTiming();
    }
}

void BM_Scan(benchmark::State& state)
{
    auto ds = loaded(int(state.range(0)));
    for (auto _ : state) {
        qint64 sum = 0;
        qsizetype chars = 0;
        TField& n = ds->Fields()[0];
        TField& t = ds->Fields()[1];
        for (ds->First(); !ds->Eof(); ds->Next()) {
            sum += n.AsLargeInt();
            chars += t.Value().stringValue().size();
        }
        benchmark::DoNotOptimize(sum + chars);
    }
}

// Text then number, and number then text.
void BM_IndexTwoFields(benchmark::State& state)
{
    auto ds = loaded(100000);
    const QString first = state.range(0) ? QStringLiteral("C1;C0") : QStringLiteral("C0;C1");
    for (auto _ : state) {
        ds->setIndexFieldNames(first);
        state.PauseTiming();
        ds->setIndexFieldNames(QString());
        state.ResumeTiming();
    }
}

void BM_LocateIndexed(benchmark::State& state)
{
    auto ds = loaded(int(state.range(0)));
    ds->setIndexFieldNames(QStringLiteral("C1;C0"));
    int i = 0;
    for (auto _ : state) {
        int k = (i++ * 7919) % 50000;
        benchmark::DoNotOptimize(ds->Locate(QStringLiteral("C1"), Variant(QStringLiteral("TEXTO %1").arg(k))));
    }
}

void BM_LocateScan(benchmark::State& state)
{
    auto ds = loaded(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        int k = (i++ * 7919) % 50000;
        benchmark::DoNotOptimize(ds->Locate(QStringLiteral("C3"), Variant(QStringLiteral("TEXTO %1").arg(k))));
    }
}

void BM_Filter(benchmark::State& state)
{
    auto ds = loaded(int(state.range(0)));
    ds->setFiltered(true);
    int i = 0;
    for (auto _ : state)
        ds->setFilter(QStringLiteral("C0 = %1 AND C1 LIKE 'TEXTO 1%'").arg(i++ % 1000));
}

} // namespace DatasetBench_

BENCHMARK(DatasetBench_::BM_Load)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(DatasetBench_::BM_Scan)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(DatasetBench_::BM_IndexTwoFields)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(DatasetBench_::BM_LocateIndexed)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(DatasetBench_::BM_LocateScan)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(DatasetBench_::BM_Filter)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
