#pragma once
// Which layout years use each shared piece, read from the sources: the
// proof scan of the cross-year test and the rule ledger both need it.
#include <QString>
#include <QStringList>
#include <map>
#include <set>

namespace EscritoresAnosTest_ {

struct Usos {
    // Piece (its path below generators/common/) -> the years that use it.
    std::map<QString, std::set<QString>> anos;
    // Piece -> the court files it serves ("AM/EMP").
    std::map<QString, std::set<QString>> arquivos;
    // Files of the engine outside arquivos/ that include a shared header.
    QStringList falhas;
};

// `raiz` holds generators/.
Usos Le_Usos(const QString& raiz);

} // namespace EscritoresAnosTest_
