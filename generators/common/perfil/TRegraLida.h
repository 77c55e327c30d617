#pragma once
// A rule a writer row binds in a shared piece, as the running program holds
// it: the rule ledger reads these from every year's rows, not the sources.
#include <QString>
#include <vector>

// What kind of rule: the ledger judges values, choices and data alike (a
// value one year alone takes is that year's own step), and lists the year's
// words and query parts apart, each value of one year with its reason.
enum class TTipoRegra {
    // A value of the piece's rules struct: a switch, a code, a list.
    Valor,
    // Which of the piece's functions the year takes, or its own code.
    Escolha,
    // A datum of the year: a number, a threshold, a version a query compares with.
    Dado,
    // The year's words: an advice, a caption.
    Palavras,
    // A part of the year's query.
    Consulta,
};

struct TRegraLida {
    // The piece's header below generators/common/ and its struct
    // ("arquivos/OBRA/CADOBRAS/CadastroObras.h TAno").
    QString peca{};
    QString nome{};
    // As the ledger prints it; kPropria for the year's own code.
    QString valor{};
    TTipoRegra tipo = TTipoRegra::Valor;
    // A query part's whole statement as the piece assembles it for the
    // year, so that the part is read in its place; empty where none.
    QString sentenca{};
};

// The value of a choice the year fills with its own code.
inline const QString kRegraPropria = QStringLiteral("(the year's own code)");

// The rules a writer row binds, each described.
using TRegrasArquivo = std::vector<TRegraLida> (*)();

// A value of `peca`'s struct as the ledger prints it.
inline TRegraLida Regra_Valor(const QString& peca, const char* nome, bool v)
{
    return {peca, QString::fromLatin1(nome), v ? QStringLiteral("true") : QStringLiteral("false"), TTipoRegra::Valor};
}
inline TRegraLida Regra_Valor(const QString& peca, const char* nome, const QString& v)
{
    return {peca, QString::fromLatin1(nome), QLatin1Char('"') + v + QLatin1Char('"'), TTipoRegra::Valor};
}
// A choice: the piece's function `nomeFuncao` when the year took it, else
// the year's own code.
template <class F>
TRegraLida Regra_Escolha(const QString& peca, const char* nome, const F& tomada, const F& dapeca, const char* nomeFuncao)
{
    return {peca, QString::fromLatin1(nome), tomada == dapeca ? QString::fromLatin1(nomeFuncao) : kRegraPropria,
            TTipoRegra::Escolha};
}
