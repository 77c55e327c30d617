#include "generators/common/perfil/TipoGeracao.h"

#include "generators/common/motor/TTituloLayout.h"

TTipoGeracaoAno Tipo_Geracao(TTipoGeracaoAno t, const TTitulosEscritores& titulos, const QStringList& ordem)
{
    std::vector<TEscritorAno> escritores;
    if (ordem.isEmpty())
        for (const QString& item : t.itens)
            escritores.push_back({TTituloLayout(item).CodigoArquivo(), item});
    for (const QString& codigo : ordem) {
        TEscritorAno e{codigo, QString()};
        for (const QString& item : t.itens)
            if (TTituloLayout(item).CodigoArquivo() == codigo) {
                e.titulo = item;
                break;
            }
        escritores.push_back(e);
    }
    for (TEscritorAno& e : escritores)
        for (const auto& [codigo, titulo] : titulos)
            if (codigo == e.codigo)
                e.titulo = titulo;
    t.escritores.insert(t.escritores.end(), escritores.begin(), escritores.end());
    return t;
}
