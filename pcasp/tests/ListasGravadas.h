#pragma once
// Doubles of the lists on a window that the rules fill: they keep what the
// rules put there and hand back the groups the test chose.
#include "pcasp/IListaComplementos.h"
#include "pcasp/IListaGrupos.h"

class ListaComplementosGravada : public IListaComplementos {
public:
    void Preenche(const QStringList& l, const QStringList& c) override
    {
        linhas = l;
        codigos = c;
    }
    QStringList linhas;
    QStringList codigos;
};

class ListaGruposGravada : public IListaGrupos {
public:
    void Preenche(const QStringList& l) override { legendas = l; }
    QList<int> Escolhidos() const override { return escolhidos; }
    QStringList legendas;
    QList<int> escolhidos;
};
