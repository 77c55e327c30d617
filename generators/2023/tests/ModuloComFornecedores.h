#pragma once
// A 2023 module for one case that keeps, once its writer has run, the
// persons (and, given a list for them, the products) of the package the
// writer left for the persons and items files.
#include "generators/2023/tests/Ano2023.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <QStringList>
#include <memory>

namespace Ano2023 {

class ModuloComFornecedores : public TModuloTeste {
public:
    ModuloComFornecedores(std::unique_ptr<TdmGera2023> dm, QStringList& fornecedores, QStringList* itens = nullptr)
        : m_dm(std::move(dm)), m_fornecedores(fornecedores), m_itens(itens)
    {
    }
    TMotorGerador& Motor() override { return *m_dm; }
    bool Escreve(const TCasoMes& caso) override
    {
        if (!m_dm->Escrever_Arquivo(TdmGera2023::tAM, QString::fromLatin1(caso.arquivo)))
            return false;
        m_fornecedores = m_dm->listaFornRemessa;
        if (m_itens)
            *m_itens = m_dm->listaItensRemessa;
        return true;
    }

private:
    std::unique_ptr<TdmGera2023> m_dm;
    QStringList& m_fornecedores;
    QStringList* m_itens;
};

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
