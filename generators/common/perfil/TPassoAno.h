#pragma once
// A year's step as a table: the court files that a year's writer rows write
// from field tables, against those of the next newer year. It reads as the
// layouts do: each record's fields with their kind and width in both years,
// then what differs, grouped, so that a change the newer layout made to
// every amount or to a field of many records is one line.
#include "generators/common/perfil/TPerfilAno.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TPassoAno {
public:
    // The files of `ano` against those of `maisNovo`, each by its code; a
    // year that writes a file without tables (its rows have none) says so
    // in place of its records.
    TPassoAno(QString ano, std::vector<TArquivoAno> doAno, QString maisNovo, std::vector<TArquivoAno> doMaisNovo);

    // Every record either year has a table of and that differs, in `ano`'s
    // order and then the newer year's: its fields as a table, each with its
    // place, kind and width in each year and what differs in it; then the
    // records alike in both, named on one line.
    QStringList Quadro() const;

    // What differs, one line per change with the records it applies to (a
    // court file alone when it applies to every record of the file either
    // year has a table of), in the order of the first record it applies to:
    //   "CONSOR: <year> grava o arquivo sem tabela"   (the other year has tables)
    //   "EMP 30: só neste ano" / "EMP 30: retirado"    (a record only `ano` / the newer has)
    //   "BO, BF: todo VL 14 -> VL 15"                  (every field of that kind and width)
    //   "EMP 10: campo DESPDECLICITACAO: TF 2 -> ST 1" (some fields of that kind and width)
    //   "EMP 10: campo 31 emendaMunicipal: novo (TF 1)" (at its place in `ano`)
    //   "EMP 12: campo nomeCredorEstrangeiro: retirado (ST 120)"
    //   "OPS 11: outro valor em 2 campos (nroEmpenho, codCTB)" (the fields'
    //     places when more than three: "(nº 1-3, 7)")
    QStringList Diferencas() const;

    // A record in the step: its table in each year, none where the year
    // has no table of it (then `semTabela*` says whether the year writes
    // the record's file, without tables).
    struct TPar {
        QString arquivo{};
        QString registro{};
        std::optional<TTabelaRegistro> doAno{};
        std::optional<TTabelaRegistro> doMaisNovo{};
        bool semTabelaAno = false;
        bool semTabelaMaisNovo = false;
    };

private:
    QString ano_;
    QString maisNovo_;
    std::vector<TPar> pares_;
};
