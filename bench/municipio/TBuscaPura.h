#pragma once
// The bare fetch of the package benchmarks: the queries a run's writers
// opened, again, in one snapshot as the run reads, each text prepared once as
// the engine keeps it prepared in the run's transaction; per file (or per
// labelled step, see PorEtapa), its rows, queries and time.
#include "generators/common/motor/TMedidorFases.h"

#include <QString>
#include <map>
#include <vector>

class TFDConnection;

struct TBuscaPura {
    struct TBusca {
        qint64 linhas = 0;
        qint64 nsPura = 0;
        qint64 nsDecodificada = 0;
        int consultas = 0;
    };
    using TPorArquivo = std::map<QString, TBusca>;

    // The queries of `origem`: the engine's rows only (`decodificar` false)
    // or decoded into values, blobs read, and let go.
    static TPorArquivo Buscar(TFDConnection& c, const std::vector<TMedidorFases::TConsulta>& consultas,
                              IMedidorFases::TFase origem, bool decodificar);
    // The same `vezes` times, the one of the middle time kept: on a shared
    // machine one fetch alone can be off by a tenth.
    static TPorArquivo Mediana(TFDConnection& c, const std::vector<TMedidorFases::TConsulta>& consultas,
                               IMedidorFases::TFase origem, int vezes = 3);
    // The bare fetch per query text (its file, a tab, the text), the one of
    // the middle total of `vezes` kept: which queries the time goes to.
    static TPorArquivo PorConsulta(TFDConnection& c, const std::vector<TMedidorFases::TConsulta>& consultas,
                                   IMedidorFases::TFase origem, int vezes = 3);
    // The queries, each filed under its labelled step when it was opened in
    // one, else under its file.
    static std::vector<TMedidorFases::TConsulta> PorEtapa(const std::vector<TMedidorFases::TConsulta>& consultas);
    static qint64 Soma(const TPorArquivo& m);
    // The middle of the rounds' figures (the mean of the two middle ones of
    // an even count; 0 without any): what a user meets, beside the best.
    static double MedianaDe(std::vector<double> v);
};
