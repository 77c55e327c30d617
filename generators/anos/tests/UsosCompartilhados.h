#pragma once
// Which layout years use each shared piece, read from the sources: the
// proof scan of the cross-year test and the rule ledger both need it.
#include <QString>
#include <QTemporaryDir>
#include <QStringList>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace EscritoresAnosTest_ {

struct Usos {
    // Piece (its path below generators/common/) -> the years that use it.
    std::map<QString, std::set<QString>> anos;
    // Piece -> the court files it serves ("AM/EMP").
    std::map<QString, std::set<QString>> arquivos;
    // Files of the engine outside arquivos/ that include a shared header.
    QStringList falhas;
    // The sources as the walk read them: each year's files joined (year ->
    // text), and each file below arquivos/ with the header it belongs to
    // ("arquivos/AM/EMP/EmpenhosMes.h").
    std::map<QString, QString> textosDoAno;
    std::vector<std::pair<QString, QString>> textosDasPecas;
};

// `raiz` holds generators/.
Usos Le_Usos(const QString& raiz);

// A file of a small tree under `raiz`, its folders made.
void Escreve(const QTemporaryDir& raiz, const char* caminho, const char* texto);

} // namespace EscritoresAnosTest_
