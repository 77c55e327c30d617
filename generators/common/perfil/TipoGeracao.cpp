/*
 * Builds writer rows and attaches them to a generation type. The shorter overloads pass null for
 * the tables or rules they lack, so the longest one makes the row. A null title becomes an empty
 * string there, which Tipo_Geracao then replaces with the matching item's text.
 */
#include "generators/common/perfil/TipoGeracao.h"

#include "generators/common/formato/TTituloLayout.h"

namespace TipoGeracao_ {

QString Titulo_Item(const TTipoGeracaoAno& t, const QString& codigo)
{
    for (const QString& item : t.itens)
        if (TTituloLayout(item).CodigoArquivo() == codigo)
            return item;
    // Without a matching item the row's title stays empty.
    return QString();
}

} // namespace TipoGeracao_

TEscritorAno Escritor_Ano(const char* codigo, TEscreveArquivo escreve, const char* titulo)
{
    return Escritor_Ano(codigo, std::move(escreve), nullptr, titulo);
}

TEscritorAno Escritor_Ano(const char* codigo, TEscreveArquivo escreve, TTabelasArquivo tabelas, const char* titulo)
{
    return Escritor_Ano(codigo, std::move(escreve), tabelas, nullptr, titulo);
}

TEscritorAno Escritor_Ano(const char* codigo, TEscreveArquivo escreve, TTabelasArquivo tabelas, TRegrasArquivo regras,
                          const char* titulo)
{
    return {QString::fromLatin1(codigo), titulo ? QString::fromUtf8(titulo) : QString(), std::move(escreve), tabelas,
            regras};
}

TTipoGeracaoAno Tipo_Geracao(TTipoGeracaoAno t, std::vector<TEscritorAno> escritores)
{
    // Only the incoming rows are filled; those already in t.escritores keep their titles.
    for (TEscritorAno& e : escritores)
        if (e.titulo.isEmpty())
            e.titulo = TipoGeracao_::Titulo_Item(t, e.codigo);
    t.escritores.insert(t.escritores.end(), escritores.begin(), escritores.end());
    return t;
}
