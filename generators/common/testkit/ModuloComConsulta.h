#pragma once
// A year's module for one case that reads, once its writer has run, what
// the writer left in the base: the column of a query's row (its last, when
// several), as text, empty without a row.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/testkit/TAnoTeste.h"

#include <QString>
#include <memory>
#include <utility>

class TModuloComConsulta : public TModuloTeste {
public:
    TModuloComConsulta(std::unique_ptr<TModuloTeste> m, QString sql, TMotorGerador::TValores valores, QString coluna,
                       QString& valor)
        : m_m(std::move(m)), m_sql(std::move(sql)), m_valores(std::move(valores)), m_coluna(std::move(coluna)),
          m_valor(valor)
    {
    }
    TMotorGerador& Motor() override { return m_m->Motor(); }
    bool Escreve(const TCasoMes& caso) override
    {
        const bool escreveu = m_m->Escreve(caso);
        auto& dm = dynamic_cast<TModuloGerador&>(m_m->Motor());
        m_valor.clear();
        dm.Para_Cada_Linha(m_sql, m_valores, [&] { m_valor = dm.Aux8(m_coluna); });
        return escreveu;
    }

private:
    std::unique_ptr<TModuloTeste> m_m;
    QString m_sql;
    TMotorGerador::TValores m_valores;
    QString m_coluna;
    QString& m_valor;
};
