#pragma once
// A large synthetic municipality for the package benchmarks: a year database
// made from schema/*.sql like the tests' template, filled with one month (or,
// asked, every month of the year up to it) of a big city hall (commitments, liquidations, payments, cash book, revenue,
// contracts, consortia, invoices ...), the court chart's journal of the
// whole year, and what the year's other packages read (the budget and the
// plan, procurement processes, works, the products register) from a fixed
// seed, so that every run reads the same rows. The tables and their sizes are one list in the .cpp: a
// table the schema does not have yet is skipped, and its columns are read from
// the database, so a column added to the schema is filled without a change here.
#include <QString>
#include <cstdint>

namespace MunicipioSintetico {

struct TOpcoes {
    std::uint32_t semente = 20260501;
    int ano = 2026;
    int mes = 5;
    // The month's movement (commitments and all that follows them, invoices,
    // withholdings, extra-budget postings) this many times its size.
    int escala = 1;
    // The log's errors made on purpose (revenues of four decimals, revenue
    // codes outside the suite's pattern); without them the month runs clean
    // and the post-run steps lock its movement, as a user's clean month does.
    bool comErros = false;
    // The month's movement in every month of the year up to `mes`, the same
    // each month: a December that reads a whole year.
    bool anoInteiro = false;
    // The schema scripts (schema/ of the source tree).
    QString pastaSchema;
};

// The entity the month belongs to; entity 2 (the chamber) gets a tenth as
// many rows, so that a query that forgets the entity shows.
constexpr int kEntidade = 1;
constexpr int kOutraEntidade = 2;

// A name for the cache: the seed, the month, the schema scripts and this
// generator's own version.
QString Chave(const TOpcoes& opcoes);

// Builds the database at `caminho` (through a ".partial" file renamed at the
// end); what it does goes to standard output.
void Criar(const TOpcoes& opcoes, const QString& caminho);

// The cached database of these options below `pastaCache`, built when missing
// (or when `refazer`); returns its path.
QString Obter(const TOpcoes& opcoes, const QString& pastaCache, bool refazer = false);

// The chart-of-accounts database (TCE_PCASP.FDB) made from schema/pcasp/,
// cached below `pastaCache` under the scripts' digest; returns its path.
QString ObterPlanoContas(const TOpcoes& opcoes, const QString& pastaCache, bool refazer = false);

} // namespace MunicipioSintetico
