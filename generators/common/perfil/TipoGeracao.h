#pragma once
// A profile's generation type with its writers: each writer opens its file
// with its item's text unless the year gives the writer a title of its own.
#include "generators/common/perfil/TPerfilAno.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// A row of a type's writers: its file code, its writer and, when the year
// opens the file with another text than its item's, that title.
TEscritorAno Escritor_Ano(const char* codigo, TEscreveArquivo escreve, const char* titulo = nullptr);
// The same row with the tables its writer writes the file's records from.
TEscritorAno Escritor_Ano(const char* codigo, TEscreveArquivo escreve, TTabelasArquivo tabelas,
                          const char* titulo = nullptr);
// The same row with the rules its writer binds in the shared pieces.
TEscritorAno Escritor_Ano(const char* codigo, TEscreveArquivo escreve, TTabelasArquivo tabelas,
                          TRegrasArquivo regras, const char* titulo = nullptr);
// `t` with the writer rows `escritores` in their call order; a row without
// a title takes its item's text.
TTipoGeracaoAno Tipo_Geracao(TTipoGeracaoAno t, std::vector<TEscritorAno> escritores);

template <class>
struct TModuloDoEscritor;
template <class C>
struct TModuloDoEscritor<void (C::*)()> {
    using tipo = C;
};
// The year's own writer `membro`, a member of its data module, as a row's writer.
template <auto membro>
void Proprio(TModuloGerador& dm)
{
    (dynamic_cast<typename TModuloDoEscritor<decltype(membro)>::tipo&>(dm).*membro)();
}
