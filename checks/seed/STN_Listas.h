#pragma once
// The national (STN) source lists of each exercise and how the seed of
// FONTE_STN treats the table before writing them. Each list is built from its
// file of source parts (the code after the group digit, with base name and
// description): the rows of group 1 for every part in order, then group 2,
// then (from 2022) group 9, each name followed by its group's suffix.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace FonteSTNListas {

struct TFonte {
    QString codigo;
    std::optional<QString> nome;   // nullopt: the list gives no name
    std::optional<QString> funcao; // nullopt: no description given; blank: none to write
};

enum class TLimpeza {
    Nenhuma,
    Codigo1941,    // the code 1.941.0000, which no list holds
    NaoUsadas2023, // codes no referencing table uses (a failure ends the run)
    NaoUsadas2024, // the same with the 2024 tables (a failure is passed over)
};

struct TGrupo {
    QString digito;
    QString sufixo;
};

struct TBloco {
    int exercicio;           // the first exercise the block serves
    QString arquivo;         // its list of parts
    std::vector<TGrupo> grupos;
    QString sonda;           // the code whose presence decides whether it runs
    bool rodaSeSondaExiste;  // else it runs while the code is missing
    bool curtos;             // codes shorter than ten characters: run and renumber
    TLimpeza limpeza;
    QString primeiro;        // a code written before group 1 and not again
};

// The block of the exercise; null before 2019.
const TBloco* Bloco(int exercicio);
// The rows the block writes in the exercise, in order; empty before 2019.
std::vector<TFonte> Lista(int exercicio);

// The codes shorter than ten characters, and their renumbering.
QString SqlCurtos();
QString SqlRenumera();
// The deletion of every code that none of the cleaning's tables uses,
// ending with its closing blank (the DB condition goes after it).
QString SqlExcluiNaoUsadas(TLimpeza limpeza);

} // namespace FonteSTNListas
