#pragma once
// A year's module for one case that keeps, once its writer has run, the
// persons (and, given a list for them, the products) of the package the
// writer left for the persons and items files.
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/TAnoTeste.h"

#include <QStringList>
#include <memory>

template <class TDm>
class TModuloComListas : public TModuloTeste {
public:
    TModuloComListas(std::unique_ptr<TDm> dm, QStringList& fornecedores, QStringList* itens = nullptr)
        : m_dm(std::move(dm)), m_fornecedores(fornecedores), m_itens(itens)
    {
    }
    TDm& dm() { return *m_dm; }
    TMotorGerador& Motor() override { return *m_dm; }
    bool Escreve(const TCasoMes& caso) override
    {
        if (!m_dm->Escrever_Arquivo(TDm::tAM, QString::fromLatin1(caso.arquivo)))
            return false;
        m_fornecedores = m_dm->listaFornRemessa;
        if (m_itens)
            *m_itens = m_dm->listaItensRemessa;
        return true;
    }

private:
    std::unique_ptr<TDm> m_dm;
    QStringList& m_fornecedores;
    QStringList* m_itens;
};

// The persons the writer of `caso` leaves for the persons file, run on the
// fixtures of `ano` with the module `modulo` makes (the list holds "antes"
// before the run, so that a writer that sets none leaves it).
template <class TDm,
          std::unique_ptr<TDm> (*modulo)(TelaGravador&, const TCasoMes&, const QString&, const QString&)>
QStringList Fornecedores_Do_Caso(const TAnoTeste& ano, const TCasoMes& caso)
{
    static QStringList fornecedores;
    const auto cria = [](TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                         const QString& saida) -> std::unique_ptr<TModuloTeste> {
        return std::make_unique<TModuloComListas<TDm>>(modulo(g, c, exercicio, saida), fornecedores);
    };
    const TAnoTeste comLista{ano.ano, ano.pasta, ano.agora, cria};
    fornecedores = {QStringLiteral("antes")};
    ExecucaoAno::Executa(comLista, ano, caso);
    return fornecedores;
}
