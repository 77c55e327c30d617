// Fields formatted per second by the court-file field formatter, on a mix of
// codes, widths and values as the records of a monthly package carry them
// (mostly texts, integers, amounts and dates), and per code. Baseline: the
// same values only put into the line, each cut to its width and followed by
// the separator in a new text, as a field costs when nothing is formatted.
#include "bench/BaseGBench.h"
#include "core/Funcoes.h"

#include <vector>

namespace FormataCampoBench_ {

struct Campo {
    QString tipo;
    int tamanho;
    QString valor;
};

const char* const kNomes[] = {
    "PREFEITURA MUNICIPAL DE SÃO JOÃO DEL-REI",
    "JOSÉ DA CONCEIÇÃO ARAÚJO",
    "Manutenção de vias públicas – trecho 2, conforme “contrato” nº 15/2026",
    "FUNDO MUNICIPAL DE SAÚDE",
    "COMPANHIA D'ÁGUA E ESGOTO LTDA",
    "  Aquisição de material de expediente para a Secretaria de Educação\tconforme requisição",
    "MARIA APARECIDA",
    "",
};
const char* const kValores[] = {"12345,67", "-0,5", "1500", "0,125", "987654,321", "", "42,1", "-1234,56"};
const char* const kDatas[] = {"31/01/2026", "15/03/2026 00:00:00", "01/02/2026", "   "};
const char* const kNumeros[] = {"2026000123", "12.345.678/0001-90", "7", "01020003", "123.456.789-09", ""};

// The fields of a few typical records, then values varied from a fixed seed.
std::vector<Campo> pacote(int quantidade)
{
    struct Modelo {
        const char* tipo;
        int tamanho;
        int fonte; // 0 names, 1 amounts, 2 dates, 3 numbers
    };
    static const Modelo kModelos[] = {
        {"TF", 2, 3},   {"ST", 15, 3},  {"IN", 15, 3}, {"DS", 8, 2},   {"ST", 250, 0}, {"VL", 14, 1},
        {"SE", 50, 0},  {"ST", 14, 3},  {"IN", 6, 3},  {"VL", 14, 1},  {"ST", 100, 0}, {"DS", 8, 2},
        {"VL", 14, 1},  {"ST", 1, 3},   {"SE", 120, 0}, {"IN", 2, 3},  {"TF", 8, 3},   {"VL4", 14, 1},
        {"ST", 50, 0},  {"VE", 14, 1},  {"SP", 14, 3}, {"ST", 30, 0},  {"IN", 22, 3},  {"VL", 14, 1},
        {"DTR", 10, 2},
    };
    std::vector<Campo> campos;
    campos.reserve(size_t(quantidade));
    quint32 semente = 12345;
    auto sorteia = [&](int n) {
        semente = semente * 1103515245u + 12345u;
        return int((semente >> 16) % quint32(n));
    };
    for (int i = 0; i < quantidade; ++i) {
        const Modelo& m = kModelos[i % std::size(kModelos)];
        const char* valor = nullptr;
        switch (m.fonte) {
        case 0:
            valor = kNomes[sorteia(int(std::size(kNomes)))];
            break;
        case 1:
            valor = kValores[sorteia(int(std::size(kValores)))];
            break;
        case 2:
            valor = kDatas[sorteia(int(std::size(kDatas)))];
            break;
        default:
            valor = kNumeros[sorteia(int(std::size(kNumeros)))];
        }
        campos.push_back({QString::fromLatin1(m.tipo), m.tamanho, QString::fromUtf8(valor)});
    }
    return campos;
}

QString copia(const Campo& c)
{
    QString r = c.valor.left(c.tamanho);
    r += QLatin1Char(';');
    return r;
}

void executa(benchmark::State& state, const std::vector<Campo>& campos, bool formata = true)
{
    for (auto _ : state)
        for (const Campo& c : campos)
            benchmark::DoNotOptimize(formata ? Formata_Campo(c.tipo, c.tamanho, c.valor) : copia(c));
    const double total = double(state.iterations()) * double(campos.size());
    state.SetItemsProcessed(qint64(total));
    state.counters["campos/s"] = benchmark::Counter(total, benchmark::Counter::kIsRate);
}

void BM_PacoteMensal(benchmark::State& state)
{
    executa(state, pacote(4096), state.range(0) != 0);
}
BENCHMARK(BM_PacoteMensal)->ArgName("formata")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// One code alone, with the values of the mix that it takes.
void BM_Codigo(benchmark::State& state, const char* tipo)
{
    std::vector<Campo> campos;
    for (Campo& c : pacote(4096 * 4))
        if (c.tipo == QLatin1String(tipo))
            campos.push_back(std::move(c));
    executa(state, campos, state.range(0) != 0);
}

// The capture macro pastes the function's name into its own, so it takes
// no qualified name: it registers from inside the namespace.
BENCHMARK_CAPTURE(BM_Codigo, ST, "ST")->ArgName("formata")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Codigo, SE, "SE")->ArgName("formata")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Codigo, IN, "IN")->ArgName("formata")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Codigo, VL, "VL")->ArgName("formata")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Codigo, DS, "DS")->ArgName("formata")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace FormataCampoBench_

int main(int argc, char** argv)
{
    return BaseGBench::Roda(argc, argv,
                            {{"mistura de um pacote mensal", "BM_PacoteMensal/formata:1", "BM_PacoteMensal/formata:0"},
                             {"ST", "BM_Codigo/ST/formata:1", "BM_Codigo/ST/formata:0"},
                             {"SE", "BM_Codigo/SE/formata:1", "BM_Codigo/SE/formata:0"},
                             {"IN", "BM_Codigo/IN/formata:1", "BM_Codigo/IN/formata:0"},
                             {"VL", "BM_Codigo/VL/formata:1", "BM_Codigo/VL/formata:0"},
                             {"DS", "BM_Codigo/DS/formata:1", "BM_Codigo/DS/formata:0"}});
}
