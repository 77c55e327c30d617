#pragma once
// A 2024 module for one case that keeps, once its writer has run, the
// persons of the package the writer left for the persons file.
#include "generators/2024/tests/Ano2024.h"

#include <QStringList>
#include <memory>

namespace Ano2024 {

class ModuloComFornecedores : public TModuloTeste {
public:
    ModuloComFornecedores(std::unique_ptr<TdmGERA2024> dm, QStringList& fornecedores)
        : m_dm(std::move(dm)), m_fornecedores(fornecedores)
    {
    }
    TMotorGerador& Motor() override { return *m_dm; }
    bool Escreve(const TCasoMes& caso) override
    {
        const auto gera = TdmGERA2024::Escritor(TdmGERA2024::tAM, QString::fromLatin1(caso.arquivo));
        if (!gera)
            return false;
        ((*m_dm).*gera)();
        m_fornecedores = m_dm->listaFornRemessa;
        return true;
    }

private:
    std::unique_ptr<TdmGERA2024> m_dm;
    QStringList& m_fornecedores;
};

} // namespace Ano2024
