// What users wait for in the dataset engine: loading a large result, walking
// it, ordering it on two fields and finding records, for 100,000 rows of 10
// columns (half integers, half texts). Baseline of each: the same work done
// on the plain rows (moved into records of their own, walked, an index of row numbers sorted, binary
// and linear searches, the rows counted that pass the filter's test).
#include "bench/BaseGBench.h"
#include "platform/dataset/TClientDataSet.h"

#include <algorithm>
#include <memory>
#include <numeric>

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

// A writer's lookups by name: the columns of a month's payment query, each
// read by its name as the writers do, on every row.
void BM_FieldByName(benchmark::State& state)
{
    static const char* const kNomes[] = {
        "TIPOOP", "ORDPG", "NROOP", "DB", "DTEMISSAOOP", "CODUNIDADESUB", "NRO_EMP_KWIM", "NROEMPENHO",
        "DTEMPENHO", "NROLIQUIDACAO", "DTLIQUIDACAO", "ELEMENTODESPESA", "CODFONTERECURSOS", "CODTIPCREDOR",
        "NRODOCUMENTO", "NDESFOR", "FICHA", "CODIF", "VLOP"};
    TClientDataSet ds;
    for (const char* nome : kNomes)
        ds.FieldDefs().Add(QString::fromLatin1(nome), TFieldType::ftString, 40);
    ds.CreateDataSet();
    for (auto _ : state) {
        qsizetype soma = 0;
        for (const char* nome : kNomes)
            soma += ds.FieldByName(QLatin1StringView(nome)).Size();
        benchmark::DoNotOptimize(soma);
    }
    state.SetItemsProcessed(state.iterations() * qint64(std::size(kNomes)));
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

// ---- the same work on the plain rows

using Linhas = std::vector<std::vector<Variant>>;

// Each row moved into a record of its own, as a table of records holds them.
void BM_LoadSimples(benchmark::State& state)
{
    struct Registro {
        std::vector<Variant> valores;
    };
    for (auto _ : state) {
        state.PauseTiming();
        Linhas rows = makeRows(int(state.range(0)));
        std::vector<std::unique_ptr<Registro>> tabela;
        state.ResumeTiming();
        tabela.reserve(rows.size());
        for (auto& r : rows)
            tabela.push_back(std::make_unique<Registro>(Registro{std::move(r)}));
        benchmark::DoNotOptimize(tabela.data());
        state.PauseTiming(); // freeing the rows is not loading
        tabela.clear();
        state.ResumeTiming();
    }
}

void BM_ScanSimples(benchmark::State& state)
{
    const Linhas rows = makeRows(int(state.range(0)));
    for (auto _ : state) {
        qint64 sum = 0;
        qsizetype chars = 0;
        for (const auto& r : rows) {
            sum += r[0].intValue();
            chars += r[1].stringValue().size();
        }
        benchmark::DoNotOptimize(sum + chars);
    }
}

// Row numbers in the order of two columns (each compared as the dataset compares values).
std::vector<int> ordena(const Linhas& rows, int a, int b)
{
    std::vector<int> ordem(rows.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    std::stable_sort(ordem.begin(), ordem.end(), [&](int x, int y) {
        const int c = Variant::compare(rows[size_t(x)][size_t(a)], rows[size_t(y)][size_t(a)]);
        return c != 0 ? c < 0 : Variant::compare(rows[size_t(x)][size_t(b)], rows[size_t(y)][size_t(b)]) < 0;
    });
    return ordem;
}

void BM_IndexTwoFieldsSimples(benchmark::State& state)
{
    const Linhas rows = makeRows(100000);
    for (auto _ : state)
        benchmark::DoNotOptimize(state.range(0) ? ordena(rows, 1, 0) : ordena(rows, 0, 1));
}

void BM_LocateIndexedSimples(benchmark::State& state)
{
    const Linhas rows = makeRows(int(state.range(0)));
    const std::vector<int> ordem = ordena(rows, 1, 0);
    int i = 0;
    for (auto _ : state) {
        const Variant k(QStringLiteral("TEXTO %1").arg((i++ * 7919) % 50000));
        benchmark::DoNotOptimize(std::lower_bound(ordem.begin(), ordem.end(), k, [&](int x, const Variant& v) {
            return Variant::compare(rows[size_t(x)][1], v) < 0;
        }));
    }
}

void BM_LocateScanSimples(benchmark::State& state)
{
    const Linhas rows = makeRows(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        const Variant k(QStringLiteral("TEXTO %1").arg((i++ * 7919) % 50000));
        benchmark::DoNotOptimize(
            std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return Variant::compare(r[3], k) == 0; }));
    }
}

void BM_FilterSimples(benchmark::State& state)
{
    const Linhas rows = makeRows(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        const qint64 k = i++ % 1000;
        benchmark::DoNotOptimize(std::count_if(rows.begin(), rows.end(), [&](const auto& r) {
            return r[0].intValue() == k && r[1].stringValue().startsWith(QLatin1String("TEXTO 1"));
        }));
    }
}

BENCHMARK(BM_Load)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSimples)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Scan)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldByName);
BENCHMARK(BM_ScanSimples)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexTwoFields)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexTwoFieldsSimples)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LocateIndexed)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LocateIndexedSimples)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LocateScan)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LocateScanSimples)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Filter)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterSimples)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace DatasetBench_

int main(int argc, char** argv)
{
    return BaseGBench::Roda(argc, argv,
                            {{"carga de 100000 linhas", "BM_Load/100000", "BM_LoadSimples/100000"},
                             {"varredura", "BM_Scan/100000", "BM_ScanSimples/100000"},
                             {"índice texto, número", "BM_IndexTwoFields/1", "BM_IndexTwoFieldsSimples/1"},
                             {"índice número, texto", "BM_IndexTwoFields/0", "BM_IndexTwoFieldsSimples/0"},
                             {"localização pelo índice", "BM_LocateIndexed/100000", "BM_LocateIndexedSimples/100000"},
                             {"localização sem índice", "BM_LocateScan/100000", "BM_LocateScanSimples/100000"},
                             {"filtro", "BM_Filter/100000", "BM_FilterSimples/100000"}});
}
