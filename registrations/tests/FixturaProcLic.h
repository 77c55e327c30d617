#pragma once
// An installation of one exercise for the procurement-process module: the
// year's database with its client row (MEXER) and DM, the previous year's
// database on demand, and a builder of CADLIC rows.
#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

class FixturaProcLic {
public:
    using Colunas = std::vector<std::pair<QString, Variant>>;

    explicit FixturaProcLic(int exercicio = 2025) : m_exercicio(exercicio), m_inst(QString::number(exercicio), false)
    {
        TFDConnection c;
        Configura_Conexao_Suite(c, m_inst.CaminhoBase(m_inst.Ano()));
        c.ExecSQL(QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA MUNICIPAL', :ANO)"),
                  {Variant(QString::number(exercicio))});
        c.Close();
        m_inst.CriaDM();
    }

    int Exercicio() const { return m_exercicio; }
    TestInstalacao& Instalacao() { return m_inst; }
    TFDConnection& Base() { return DM->Conexao; }

    // The previous exercise's database, made on first use. DM->ConexaoAnt is
    // pointed at it and left closed, as the program leaves it at start.
    TFDConnection& Anterior()
    {
        if (!m_anterior) {
            const QString ano = QString::number(m_exercicio - 1);
            m_inst.CriaBase(ano);
            m_anterior = std::make_unique<TFDConnection>();
            Configura_Conexao_Suite(*m_anterior, m_inst.CaminhoBase(ano));
            m_anterior->Open();
            DM->AbreConexaoAnoAnterior(ano, QStringLiteral("1"), false);
            DM->ConexaoAnt.Close();
        }
        return *m_anterior;
    }

    // A CADLIC row (NUMLIC = pk); further columns by name.
    static void Processo(TFDConnection& c, int pk, const QString& proclic, const Variant& dthom,
                         const Colunas& colunas = {}, int empresa = 1)
    {
        QStringList nomes{QStringLiteral("PK_CADLIC"), QStringLiteral("NUMLIC"), QStringLiteral("EMPRESA"),
                          QStringLiteral("PROCLIC"), QStringLiteral("DTHOM")};
        std::vector<Variant> valores{Variant(qint64(pk)), Variant(qint64(pk)), Variant(qint64(empresa)),
                                     Variant(proclic), dthom};
        for (const auto& [nome, valor] : colunas) {
            nomes << nome;
            valores.push_back(valor);
        }
        QStringList marcas;
        for (qsizetype i = 0; i < nomes.size(); ++i)
            marcas << QStringLiteral(":P%1").arg(i);
        c.ExecSQL(QStringLiteral("INSERT INTO CADLIC (%1) VALUES (%2)")
                      .arg(nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                  valores);
    }

    static Variant Valor(TFDConnection& c, const QString& sql, const std::vector<Variant>& parametros = {})
    {
        return c.ExecSQLScalar(sql, parametros);
    }

private:
    int m_exercicio;
    TestInstalacao m_inst;
    std::unique_ptr<TFDConnection> m_anterior;
};
