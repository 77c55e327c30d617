#pragma once
// What the Google Benchmark benches share: the runs shown as usual, then each
// figure again beside its baseline (another case of the same run, scaled
// when the baseline does a fraction of the work), with the ratio of their
// times per iteration.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace BaseGBench {

struct TPar {
    const char* texto;  // what is compared
    const char* figura; // the case's name as the run shows it
    const char* base;   // its baseline's
    double escala = 1;  // the baseline's time is multiplied by it
};

class TRegistro : public benchmark::ConsoleReporter {
public:
    TRegistro() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred || r.iterations <= 0)
                continue;
            const double ms = r.real_accumulated_time * 1e3 / double(r.iterations);
            auto [it, novo] = m_ms.emplace(r.benchmark_name(), ms);
            if (!novo)
                it->second = std::min(it->second, ms); // the best of repetitions
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // ms per iteration; negative when the case did not run (filtered out).
    double ms(const std::string& nome) const
    {
        const auto it = m_ms.find(nome);
        return it == m_ms.end() ? -1 : it->second;
    }

private:
    std::map<std::string, double> m_ms;
};

inline int Roda(int argc, char** argv, const std::vector<TPar>& pares)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TRegistro registro;
    benchmark::RunSpecifiedBenchmarks(&registro);
    std::printf("\n%-58s %12s %12s %8s\n", "", "figura ms", "base ms", "razão");
    for (const TPar& p : pares) {
        const double f = registro.ms(p.figura), b = registro.ms(p.base) * p.escala;
        if (f >= 0 && b > 0)
            std::printf("%-58s %12.3f %12.3f %8.2f\n", p.texto, f, b, f / b);
    }
    benchmark::Shutdown();
    return 0;
}

} // namespace BaseGBench
