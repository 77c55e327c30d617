#pragma once
// What differs between the layout years in the shared engine, as data: each
// year's data module hands its profile to the engine, and nothing in the
// shared code asks which year it is.
#include <QString>
#include <QStringList>
#include <vector>

// A generation type as the window offers it: its name in the type combo, the
// layout version label and the items of its file check list.
struct TTipoGeracaoAno {
    QString nome;
    QString versaoLayout;
    QStringList itens;
};

struct TPerfilAno {
    int ano = 0;
    // The error log keeps one row per file, field, description, advice and,
    // when set, line: the same message on two lines is then two rows.
    bool logChaveComLinha = true;
    // Files whose first row goes to the log page's file filter.
    int logMaxArquivos = 500;
    // Between DESCRICAO and RESOLVER in the detailed description.
    QString logSeparadorDetalhe;
    // In the order of the type combo (its index is the run's type).
    std::vector<TTipoGeracaoAno> tipos;
};
