#pragma once
// An installation with one year database and the rule checks built on it the
// way the main data module builds them, for the checks that read tables.
#include "checks/InstalaVerificacoes.h"
#include "checks/TVerificacoesCadastro.h"
#include "core/TDM.h"
#include "core/TPesquisaDados.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/testkit/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

namespace FixturaVerificacoes_ {

class Base : public ::testing::Test {
protected:
    void SetUp() override { inst = std::make_unique<TestInstalacao>(QStringLiteral("2026"), false); }
    void TearDown() override
    {
        v.reset();
        inst.reset();
    }
    // One client row of CADCLI.
    void Cliente(const QString& uf, const QString& mexer, int db = 1, int pk = 1)
    {
        inst->Executa(inst->Ano(), QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, CGC, MEXER, EST, CLNT1, PCASP) "
                                                  "VALUES (:PK, :DB, :CGC, :MEXER, :EST, 'PREFEITURA', 'S')"),
                      {Variant(pk), Variant(db), Variant(QStringLiteral("11.222.333/0001-%1").arg(pk, 2, 10, QLatin1Char('0'))),
                       Variant(mexer), Variant(uf)});
    }
    void Executa(const QStringList& comandos) { inst->Executa(inst->Ano(), comandos); }
    // The checks of the client base `db` (-1: none named).
    TVerificacoesCadastro& Cria(int db = -1)
    {
        v.reset();
        v = std::make_unique<TVerificacoesCadastro>(QStringLiteral("1"), inst->CaminhoBase(inst->Ano()),
                                                    inst->Raiz() + QStringLiteral("sem-plano.fdb"), false, db,
                                                    QStringLiteral("TESTE"));
        return *v;
    }
    // The chart-of-accounts database of the installation (a copy of the
    // template, made on first use), and the checks built on it.
    QString BasePlano()
    {
        if (basePlano.isEmpty())
            basePlano = inst->CriaBasePCASP();
        return basePlano;
    }
    TVerificacoesCadastro& CriaComPlano(int db = -1, bool planoPadrao = false)
    {
        v.reset();
        v = std::make_unique<TVerificacoesCadastro>(QStringLiteral("1"), inst->CaminhoBase(inst->Ano()), BasePlano(),
                                                    planoPadrao, db, QStringLiteral("TESTE"));
        return *v;
    }
    // A value read through a connection of the test's own.
    QString Texto(const QString& sql)
    {
        TFDConnection c;
        c.Params().SetDatabase(inst->CaminhoBase(inst->Ano()));
        c.Params().SetUserName(TestDatabase::TestUser());
        const Variant r = c.ExecSQLScalar(sql);
        return r.isNull() ? QStringLiteral("<null>") : r.toString();
    }

    std::unique_ptr<TestInstalacao> inst;
    std::unique_ptr<TVerificacoesCadastro> v;
    QString basePlano;
};

// The checks installed as the program installs them: the main data module
// makes them on first use and the picker asks them.
class Instaladas : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        Instala_Verificacoes_Cadastro();
    }
    void TearDown() override
    {
        TDM::DefineFabricaVerificacoes({});
        TPesquisaDados::DefineVerificacoes(nullptr);
        Base::TearDown();
    }
};

} // namespace FixturaVerificacoes_
