#pragma once
// What the window controller asks of the year's own window: its own controls
// and its run, each at its point of the shared steps.
#include <QString>

class IJanelaGeradorAno {
public:
    virtual ~IJanelaGeradorAno() = default;
    // The entity picker; true with the chosen entity on OK.
    virtual bool pesquisarEmpresa(QString& empresa, QString& nome) = 0;
    // The entity typed or picked changed: the year's own steps for it.
    virtual void entidadeMudou() = 0;
    // The type changed: the year's own steps for it.
    virtual void tipoMudou(int tipo) = 0;
    // The start: the year's own options into the data module; the year's own
    // checks (false stops the start); the run itself (false: a validation stop).
    virtual void copiarOpcoes() = 0;
    virtual bool verificarAntesDaExecucao() = 0;
    virtual bool executar() = 0;
};
