#pragma once
// A 2024 module for one case that keeps, once its writer has run, the
// persons (and, given a list for them, the products) of the package the
// writer left for the persons and items files.
#include "generators/2024/tests/Ano2024.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/ModuloComListas.h"

#include <QStringList>
#include <memory>

namespace Ano2024 {

using ModuloComFornecedores = TModuloComListas<TdmGERA2024>;

// A procurement file's module of the month: the entity's procurement body
// and unit as the window's lookup binds them, the lists kept in `fornecedores`
// and `itens`.
inline std::unique_ptr<TModuloTeste> Modulo_Licitacao(std::unique_ptr<TdmGERA2024> dm, QStringList& fornecedores,
                                                      QStringList& itens)
{
    auto m = std::make_unique<ModuloComFornecedores>(std::move(dm), fornecedores, &itens);
    m->dm().CodOrgao_Resplic = QStringLiteral("04");
    m->dm().CodUnid_Resplic = QStringLiteral("04001");
    return m;
}

// The persons the writer of `caso` leaves for the persons file, run on the
// year's fixtures.
inline QStringList Fornecedores_Do_Caso(const TCasoMes& caso)
{
    static QStringList fornecedores;
    const auto cria = [](TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                         const QString& saida) -> std::unique_ptr<TModuloTeste> {
        return std::make_unique<ModuloComFornecedores>(Modulo(g, c, exercicio, saida), fornecedores);
    };
    const TAnoTeste ano{kAno.ano, kAno.pasta, kAno.agora, cria};
    fornecedores = {QStringLiteral("antes")};
    ExecucaoAno::Executa(ano, kAno, caso);
    return fornecedores;
}

} // namespace Ano2024
