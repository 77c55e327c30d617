#pragma once
// What the window controller asks of the year's own window: the steps of its
// data module and its own controls, each at its point of the shared steps.
#include "generators/common/TMotorGerador.h"

#include <QString>

class IJanelaGeradorAno {
public:
    virtual ~IJanelaGeradorAno() = default;
    // The window shows: the data module's start (separator, client record).
    virtual void iniciarModulo() = 0;
    // The entity picker; true with the chosen entity on OK.
    virtual bool pesquisarEmpresa(QString& empresa, QString& nome) = 0;
    // The entity lookup's result for the data module (none: no entity found).
    virtual void entidadeEncontrada(const TMotorGerador::TEntidade* entidade) = 0;
    // The entity typed or picked changed: the year's own steps for it.
    virtual void entidadeMudou() = 0;
    // The type changed: the year's own steps for it.
    virtual void tipoMudou(int tipo) = 0;
    virtual void lrfEscolhido() = 0;
    virtual void ambienteTesteMudou(bool marcado) = 0;
    // The start: the window's options into the data module; the year's own
    // checks (false stops the start); the run itself (false: a validation stop).
    virtual void copiarOpcoes() = 0;
    virtual bool verificarAntesDaExecucao() = 0;
    virtual bool executar() = 0;
};
