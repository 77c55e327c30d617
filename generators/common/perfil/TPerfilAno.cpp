/*
 * Flattens the profile's types into court files, then into those files' records, building the
 * tables anew on each call.
 */
#include "generators/common/perfil/TPerfilAno.h"

std::vector<TArquivoAno> TPerfilAno::Arquivos() const
{
    std::vector<TArquivoAno> r;
    for (const TTipoGeracaoAno& t : tipos)
        for (const TEscritorAno& e : t.escritores) {
            TArquivoAno a{e.codigo, {}};
            if (e.tabelas)
                for (TTabelaRegistro& tabela : e.tabelas())
                    if (tabela.arquivo == e.codigo)
                        a.tabelas.push_back(std::move(tabela));
            // Added even with no table kept, so the file still shows; a code listed under two
            // types comes twice.
            r.push_back(std::move(a));
        }
    return r;
}

std::vector<TTabelaRegistro> TPerfilAno::Registros() const
{
    std::vector<TTabelaRegistro> r;
    // Arquivos returns a fresh list that lives until the loop ends, so its tables can be moved
    // out.
    for (TArquivoAno& a : Arquivos())
        for (TTabelaRegistro& t : a.tabelas)
            r.push_back(std::move(t));
    return r;
}
