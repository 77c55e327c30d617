#pragma once
// A month's two packages (its court files and its documents) as an earlier
// run of the submission left them, a run of some files over them, and what
// the run's end left: for the cases of a partial run's documents.
#include "generators/common/modulo/TModuloGerador.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>

namespace PacotesAnteriores {

// Files by name, with their bytes.
using TConteudo = std::map<QString, QByteArray>;

void Grava(const QString& caminho, const QByteArray& bytes);
// A package of `conteudo` at `pacote` (`comentario` its comment, if any).
void Pacote(const QString& pacote, const TConteudo& conteudo, const char* comentario = nullptr);
// The plain files of `pasta`, hidden ones too.
TConteudo Pasta(const QString& pasta);

// The month's package names of type `tipo` (body 02 of municipality 01338),
// the run's files started as the window starts them.
struct TPacotes {
    QString pacote, documentos;
};
TPacotes Iniciar(TModuloGerador& dm, int tipo);

// The run's end for `remessa`, and what it left.
struct TFim {
    bool pacoteCriado = false;
    bool documentosCriados = false;
    std::optional<TConteudo> pacote, documentos;
    // The documents folder, the documents package left out.
    TConteudo pasta;
};
TFim Concluir(TModuloGerador& dm, int tipo, const TPacotes& p, const QString& remessa);

} // namespace PacotesAnteriores
