/*
 * Runs a recorded list of queries again and times the fetch alone, without the work the run did on
 * the rows. The public methods differ only in the key the figures are filed under and in how many
 * passes they make; all of them end in the Buscar of the inner namespace. That one makes a single
 * pass in one snapshot transaction, and Mediana repeats it and keeps one whole pass. PorEtapa goes
 * before them, as it rewrites the names the key is taken from.
 */
#include "bench/municipio/TBuscaPura.h"

#include "platform/db/IFDRowSink.h"
#include "platform/db/TFDCommand.h"
#include "platform/db/TFDConnection.h"

#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <memory>

namespace TBuscaPura_ {

// Keeps nothing of the rows, so a decoded pass pays for the decoding but not for storing a result.
struct Descarte : IFDRowSink {
    void Describe(const std::vector<TFDColumnDesc>&) override {}
    bool AddRow(std::vector<Variant>&&) override { return true; }
};

// The queries of `origem`, each filed under `chave`'s name of it.
TBuscaPura::TPorArquivo Buscar(TFDConnection& c, const std::vector<TMedidorFases::TConsulta>& consultas,
                               IMedidorFases::TFase origem, bool decodificar,
                               const std::function<QString(const TMedidorFases::TConsulta&)>& chave)
{
    TBuscaPura::TPorArquivo r;
    std::map<QString, std::unique_ptr<TFDCommand>> preparados;
    // Each text's last query: its statement is freed once that one is read,
    // so that the engine never holds every statement of a run at once (the
    // run frees each with its query; held together they were the bench's
    // own peak of memory, some 30 MB above the run's in December).
    std::map<QString, size_t> ultima;
    // For texts A, B, A at positions 0, 1, 2 this leaves A at 2 and B at 1: B's statement goes
    // after query 1, while A's is used twice.
    for (size_t i = 0; i < consultas.size(); ++i)
        if (consultas[i].origem == origem)
            ultima[consultas[i].sql] = i;
    c.StartTransaction(TFDConnection::TIsolation::Snapshot);
    for (size_t i = 0; i < consultas.size(); ++i) {
        const TMedidorFases::TConsulta& q = consultas[i];
        if (q.origem != origem)
            continue;
        // The clock covers preparing as well as fetching, so the first query of a text carries its
        // preparation. Freeing the statement comes after the reading and is not counted.
        QElapsedTimer t;
        t.start();
        std::unique_ptr<TFDCommand>& cmd = preparados[q.sql];
        if (!cmd) {
            cmd = std::make_unique<TFDCommand>(c);
            cmd->SetCommandText(q.sql);
        }
        for (const auto& [nome, valor] : q.valores)
            cmd->Params().ParamByName(nome).SetValue(valor);
        TBuscaPura_::Descarte descarte;
        const qint64 n = decodificar ? cmd->Open(descarte) : cmd->Execute();
        TBuscaPura::TBusca& b = r[chave(q)];
        (decodificar ? b.nsDecodificada : b.nsPura) += t.nsecsElapsed();
        // Only the bare pass counts rows and queries; a decoded pass leaves both at 0 and fills
        // nsDecodificada alone.
        b.linhas = decodificar ? b.linhas : b.linhas + n;
        b.consultas += decodificar ? 0 : 1;
        if (ultima[q.sql] == i)
            cmd.reset();
    }
    // By now each statement has been freed at its text's last query, so none outlives the
    // transaction.
    c.Commit();
    return r;
}

// Keeps a whole pass, not a median per key, so that the figures of all keys come from the same
// pass. Totals of 90, 120 and 100 sort to 90, 100, 120 and index 1 gives the pass of 100; of four
// passes it is the third. `vezes` must be at least 1.
TBuscaPura::TPorArquivo Mediana(TFDConnection& c, const std::vector<TMedidorFases::TConsulta>& consultas,
                                IMedidorFases::TFase origem, int vezes,
                                const std::function<QString(const TMedidorFases::TConsulta&)>& chave)
{
    std::vector<TBuscaPura::TPorArquivo> buscas;
    for (int i = 0; i < vezes; ++i)
        buscas.push_back(Buscar(c, consultas, origem, false, chave));
    std::sort(buscas.begin(), buscas.end(),
              [](const auto& a, const auto& b) { return TBuscaPura::Soma(a) < TBuscaPura::Soma(b); });
    return buscas[buscas.size() / 2];
}

QString DoArquivo(const TMedidorFases::TConsulta& q) { return q.arquivo; }
// The tab keeps the same text in two files apart in the figures, though both share one prepared
// statement in the pass.
QString DaConsulta(const TMedidorFases::TConsulta& q) { return q.arquivo + QLatin1Char('\t') + q.sql; }

} // namespace TBuscaPura_

TBuscaPura::TPorArquivo TBuscaPura::Buscar(TFDConnection& c, const std::vector<TMedidorFases::TConsulta>& consultas,
                                           IMedidorFases::TFase origem, bool decodificar)
{
    return TBuscaPura_::Buscar(c, consultas, origem, decodificar, TBuscaPura_::DoArquivo);
}

TBuscaPura::TPorArquivo TBuscaPura::Mediana(TFDConnection& c, const std::vector<TMedidorFases::TConsulta>& consultas,
                                            IMedidorFases::TFase origem, int vezes)
{
    return TBuscaPura_::Mediana(c, consultas, origem, vezes, TBuscaPura_::DoArquivo);
}

TBuscaPura::TPorArquivo TBuscaPura::PorConsulta(TFDConnection& c, const std::vector<TMedidorFases::TConsulta>& consultas,
                                                IMedidorFases::TFase origem, int vezes)
{
    return TBuscaPura_::Mediana(c, consultas, origem, vezes, TBuscaPura_::DaConsulta);
}

// Works on a copy and changes only `arquivo`, so the result goes to Buscar or Mediana like the
// original list. A query with a null label keeps its file.
std::vector<TMedidorFases::TConsulta> TBuscaPura::PorEtapa(const std::vector<TMedidorFases::TConsulta>& consultas)
{
    std::vector<TMedidorFases::TConsulta> r = consultas;
    for (TMedidorFases::TConsulta& c : r)
        if (c.rotulo)
            c.arquivo = QString::fromLatin1(c.rotulo);
    return r;
}

// Adds the bare time only, so a decoded pass sums to 0; Mediana can order by it because its passes
// are all bare.
qint64 TBuscaPura::Soma(const TPorArquivo& m)
{
    qint64 ns = 0;
    for (const auto& [a, b] : m)
        ns += b.nsPura;
    return ns;
}

// Sorts its own copy, leaving the caller's order alone. 3, 1, 2 gives 2, and 4, 1, 3, 2 gives (2 +
// 3) / 2 = 2.5, unlike Mediana, which takes one of the two.
double TBuscaPura::MedianaDe(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0.0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
