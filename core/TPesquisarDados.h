#pragma once
// What the generic grid search shows and does, without its window: any
// statement of the calling program, filtered as the user types by the column
// the user clicked.
#include "platform/db/TFDQuery.h"

#include <QString>

class TFDConnection;

class TPesquisarDados {
public:
    // On `conexao`, or DM's main connection when none is given.
    explicit TPesquisarDados(TFDConnection* conexao = nullptr);
    virtual ~TPesquisarDados();

    QString VarPesqSQL;     // the statement to show (the calling program's own text)
    QString VarCampoFiltro; // the column filtered
    TFDQuery cdsPesquisa;

    // The kind of the filter column, shared by every grid search: "I" for a
    // 32-bit integer column, "S" for any other, empty at start.
    static QString TipoCampoFiltro();
    static void DefineTipoCampoFiltro(const QString& tipo);

    // Reopens the list with VarPesqSQL.
    void AoMostrar();
    // The column the filter uses from now on; returns the label text.
    QString EscolheColuna(const QString& campo);
    // Filters by the typed text; false (and a message) when an integer column
    // is given anything but digits, the list then left unfiltered.
    bool Filtra(const QString& texto);
};
