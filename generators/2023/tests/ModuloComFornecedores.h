#pragma once
// A 2023 module for one case that keeps, once its writer has run, the
// persons (and the products) of the package its writer left.
#include "generators/2023/tests/Ano2023.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/ModuloComListas.h"

#include <QStringList>
#include <memory>

namespace Ano2023 {

using ModuloComFornecedores = TModuloComListas<TdmGera2023>;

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

} // namespace Ano2023
