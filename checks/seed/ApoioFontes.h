#pragma once
// Steps that the seed blocks of several states share: the clean-up that
// keeps the codes the block is about to write, and the old lists giving way
// to the exercise's, the groups renumbered to a fixed width on the way
// (MG "01", MT "001").
#include "checks/seed/TExecutorFontes.h"

#include <initializer_list>

// The base's unused codes of the table deleted, except those the lists
// name: a listed code whose text is not known would not come back.
void ApagaSemUsoForaDasListas(TExecutorFontes& x, TTabelaFonte t, std::initializer_list<const TListaFontes*> listas);

// The old lists give way to the exercise's: the unused codes of the use
// indicators, groups and codes go (but for the listed ones), then the three
// lists are written, the groups renumbered just before theirs.
struct TTrocaListas {
    const char* foninduso;
    const char* fongrupo;
    const char* foncodigo;
    const char* fonroApagado = nullptr; // the details' unused codes go too, but for this list's
    int digitos = 0;                    // the width the groups are renumbered to (0: kept)
    bool tipoUm = false;                // then GruposSemTipoTipoUm
};
void TrocaListas(TExecutorFontes& x, const TTrocaListas& t);

// The base's groups without a type get type "1".
void GruposSemTipoTipoUm(TExecutorFontes& x);
