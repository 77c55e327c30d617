#pragma once
// A suite installation of the package benchmarks' own below the cache folder:
// the configuration and a copy of the cached synthetic municipality, which
// the runs write to (preparation, rebuilt balances, locks), and when asked a
// copy of the chart-of-accounts database in the TABDEF folder. The program
// folder points at it while it lives; its folder goes at the end.
#include "bench/municipio/MunicipioSintetico.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TFDConnection;
class TModuloGerador;
struct TPerfilAno;

class TInstalacaoBench {
public:
    // The options every package benchmark takes: --semente N, --mes MM (the
    // month of the municipality's movement), --ano AAAA (its exercise, 2024 to
    // 2026), --escala N (its size), --com-erros (the log's errors made on
    // purpose), --ano-inteiro (the month's movement in every month up to it),
    // --cache PASTA and --refazer.
    struct TOpcoes {
        // The schema scripts; the cache below the program's folder.
        explicit TOpcoes(const QString& pastaSchema);
        MunicipioSintetico::TOpcoes municipio;
        QString cache;
        bool refazer = false;
        // Takes args[i], and its value (i moves on), when it is one of them;
        // false when it is not one, or `valido` false when its value is wrong.
        bool Ler(const QStringList& args, int& i, bool& valido);
    };
    // The program's arguments: these options and --rodadas N (at least 1);
    // false when one is unknown or its value wrong.
    static bool LerArgumentos(const QStringList& args, TOpcoes& opcoes, int& rodadas);

    TInstalacaoBench(const TOpcoes& opcoes, bool planoContas);
    ~TInstalacaoBench();
    TInstalacaoBench(const TInstalacaoBench&) = delete;
    TInstalacaoBench& operator=(const TInstalacaoBench&) = delete;

    // Where the packages are written.
    QString PastaSaida() const;

    // The window as "&Iniciar Geração" finds it for a run of `tipo` in `mes`
    // of the synthetic entity (dm.tela already set, DM made, the module's
    // iniciaForm called): the lists of types of the year's profile,
    // municipalities and months filled and chosen, the entity's codes and
    // what the button copies into the engine.
    static void PrepararGeracao(TModuloGerador& dm, const TPerfilAno& perfil, int tipo, int mes);
    // Another month chosen in the window's list.
    static void EscolherMes(TModuloGerador& dm, int mes);
    // Every index's statistics brought up to date, as a database in use has
    // them (the engine computes them only when an index is made, here on
    // the schema's empty tables), so that queries are planned as on a
    // user's database; the time it took is printed.
    static void AtualizarEstatisticas(TFDConnection& c);

private:
    QTemporaryDir m_dir;
};
