#pragma once
// An expense-nature code split into its levels ("3.3.90.30.01.02").
#include <QString>

class TCatec {
public:
    // Split at each "." (a blank also separates levels); the sixth level on go
    // together into Subdesdobro.
    explicit TCatec(const QString& Value = QString());

    // "3.3.90.30", then ".Desdobro" and ".Subdesdobro" when present.
    QString ToString() const;
    // The compact code of the state's chart: the levels without separators
    // and the sub-item, or the state's default sub-element. Uf is the
    // position of the state (TPCASP::ListaUF); the exercise does not matter.
    QString ToString(int Uf, const QString& Exercicio) const;

    // Default sub-element of a state's expense natures.
    static QString SubelementoPadrao(int Uf);

    QString Categoria;
    QString Grupo;
    QString Modalidade;
    QString Elemento;
    QString Desdobro;
    QString Subdesdobro;
};
