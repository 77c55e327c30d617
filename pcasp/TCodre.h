#pragma once
// A revenue code as the state's chart writes it.
#include <QString>

class TCodre {
public:
    explicit TCodre(const QString& Value = QString()) : Codre(Value) {}

    // The code without dots, cut to the number of characters of the state's
    // codes in that exercise (Uf: the position of TPCASP::ListaUF). An
    // exercise that is no number raises EConvertError.
    QString ToString(int Uf, const QString& Exercicio) const;

    static int Tamanho(int Uf, int Exercicio);

    QString Codre;
};
