#pragma once
// A year's module for one case that keeps, once its writer has run, the
// persons (and, given a list for them, the products) of the package the
// writer left for the persons and items files. TModulo is the year's data
// module (its monthly type tAM).
#include "generators/common/testkit/TAnoTeste.h"

#include <QStringList>
#include <memory>

template <class TModulo>
class TModuloComListas : public TModuloTeste {
public:
    TModuloComListas(std::unique_ptr<TModulo> dm, QStringList& fornecedores, QStringList* itens = nullptr)
        : m_dm(std::move(dm)), m_fornecedores(fornecedores), m_itens(itens)
    {
    }
    TModulo& dm() { return *m_dm; }
    TMotorGerador& Motor() override { return *m_dm; }
    bool Escreve(const TCasoMes& caso) override
    {
        if (!m_dm->Escrever_Arquivo(TModulo::tAM, QString::fromLatin1(caso.arquivo)))
            return false;
        m_fornecedores = m_dm->listaFornRemessa;
        if (m_itens)
            *m_itens = m_dm->listaItensRemessa;
        return true;
    }

private:
    std::unique_ptr<TModulo> m_dm;
    QStringList& m_fornecedores;
    QStringList* m_itens;
};
