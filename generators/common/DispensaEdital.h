#pragma once
// The exemption file DISPENSA as every year that sends it writes it: each
// exemption or non-competition process of the submission (10) with its
// batches, items, items by batch, responsibles and quotations (11 to 15),
// its winners' items (16) or a public call's accredited suppliers (20), its
// discounts and additions (30, 40) and its works (50); its documents go
// beside the package. A year gives what its layout and selection change.
#include "generators/common/TModuloGerador.h"

#include <QString>

namespace Dispensa {

struct TAno {
    // The file's item in the package ("5.11 DISPENSA - ...").
    const char* titulo;
    // Where the documents link is typed (the advice of its check).
    const char* ondeLink;
    // Records 16 to 40 carry the foreign supplier's name.
    bool nomeEstrangeiro;
    // Record 15 ends with an amount written empty.
    bool cotacaoComValor;
    // Record 20 writes the state without its "00".
    bool ufSemZeros;
    // A rectified annulment or revocation is left out of the file.
    bool semAnulacaoRetificada;
};

void Gerar(TModuloGerador& dm, const TAno& ano);

// A process's documents beside the package, once per process in a run
// (`ultimo` holds the last one exported): by its registration type the
// annulment or revocation term, or the exemption term (for a modification
// the one of the rectification's date), then for a works process the works
// documents; a missing one is an error, but for the site photo.
void Exportar_Documentos(TModuloGerador& dm, QString& ultimo, const QString& numlic, const QString& naturezaObjeto,
                         const QString& orgao, const QString& unidade, const QString& unidadeConsorcio,
                         const QString& exercicio, const QString& processo, const QString& tipoProcesso,
                         const QString& processoKwim, const QString& tipoCadastro = QStringLiteral("1"),
                         const QDate& dtRetif = QDate());

} // namespace Dispensa
