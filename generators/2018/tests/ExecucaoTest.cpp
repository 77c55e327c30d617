// The 2018 run as the window starts it (confirmar), before any writer: the
// journal's month checked for the monthly package as for a trial balance,
// the purchases lock of every client base set before the monthly package's
// writers too, but not for month 13 nor in a run of the log alone; the
// journal's refusal with its two sentences joined by a blank; a type's
// folder that cannot be made refused before the lock; no run without an
// entity.
#include "generators/2018/tests/Ano2018.h"
#include "generators/common/testkit/BalanceteTeste.h"

#include "core/TDM.h"
#include "pcasp/InstalaPCASP.h"
#include "platform/base/Exception.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace ExecucaoTest2018_ {

using T = TdmGera2018::TTipo;

struct Execucao : TBalanceteTeste<TdmGera2018> {
    Execucao() : TBalanceteTeste(Ano2018::kAno, &Ano2018::Modulo, &Instala_PCASP) {}

    void SetUp() override
    {
        TBalanceteTeste::SetUp();
        // The journal posted up to January; a second client base.
        Duas_Bases_Ate_Janeiro();
    }
    // The module as the window leaves it for `tipo` and the month `mes` (a
    // text of the month combo), every file of the type ticked.
    void Prepara_Janela(int tipo, const char* mes) { TBalanceteTeste::Prepara_Janela(Perfil2018(), tipo, mes); }
    qint64 Bloqueadas()
    {
        return DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CADCLI WHERE BLOQUEIOC = '2018-01-31'"))
            .toInt64();
    }
    qint64 Com_Trava()
    {
        return DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CADCLI WHERE BLOQUEIOC IS NOT NULL"))
            .toInt64();
    }
};

// January's monthly package: both client bases locked, the message shown
// first, before any writer ran.
TEST_F(Execucao, TheMonthlyPackageLocksEveryClientBaseBeforeItsWriters)
{
    Prepara_Janela(T::tAM, "01 - JANEIRO");
    EXPECT_TRUE(dm->confirmar(1));
    EXPECT_EQ(Bloqueadas(), 2);
    ASSERT_FALSE(Mensagens().isEmpty());
    EXPECT_EQ(Mensagens().first(), Mensagem_Compras_Janeiro());
}

// No purchases lock for the closing month, nor for a run of the log alone;
// the lock date of December lets the closing month through.
TEST_F(Execucao, NoPurchasesLockForTheClosingMonthOrTheLogAlone)
{
    inst.Executa(inst.Ano(), {QStringLiteral("UPDATE TABEMPRESA SET TRAVA = '2018-12-31' WHERE EMPRESA = 1")});
    const struct {
        int tipo;
        const char* mes;
        bool apenasLog;
    } casos[] = {{T::tBALANCETE, "13", false}, {T::tAM, "01 - JANEIRO", true}, {T::tBALANCETE, "01 - JANEIRO", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + " " + c.mes + (c.apenasLog ? " log" : ""));
        Prepara_Janela(c.tipo, c.mes);
        dm->Apenas_Log = c.apenasLog;
        bool passou = false;
        try {
            passou = dm->confirmar(1);
        } catch (const Exception&) {
            // A writer after the point of the lock.
            passou = true;
        }
        EXPECT_TRUE(passou) << Mensagens().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Com_Trava(), 0);
        for (const QString& m : Mensagens())
            EXPECT_FALSE(m.startsWith(QStringLiteral("As movimentações retroativas do Módulo Compras"))) << m.toStdString();
    }
}

// A month the journal has not reached is refused for the monthly package
// as for a trial balance, before anything is written or locked, the two
// sentences joined by a blank.
TEST_F(Execucao, TheJournalsMonthIsRefusedForTheMonthlyPackageToo)
{
    for (const int tipo : {T::tAM, T::tBALANCETE}) {
        SCOPED_TRACE(tipo);
        Prepara_Janela(tipo, "03 - MARÇO");
        dialogos.Clear();
        EXPECT_FALSE(dm->confirmar(1));
        EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Não foram feitos os lançamentos do Diário referentes ao mês "
                                                          "03 - MARÇO! Efetuar o lançamento no módulo Diário / Razão!")});
        EXPECT_EQ(Com_Trava(), 0);
    }
}

// A type's folder that cannot be made refuses the monthly package and the
// trial balance before the purchases lock: no client base locked.
TEST_F(Execucao, ATypeFolderThatCannotBeMadeRefusesTheRunBeforeTheLock)
{
    Confere_Pastas_Dos_Tipos_Ocupadas(Perfil2018());
}

// Without an entity the run is refused, the entity's field to focus.
TEST_F(Execucao, NoRunWithoutAnEntity)
{
    Prepara_Janela(T::tAM, "01 - JANEIRO");
    EXPECT_FALSE(dm->confirmar(0));
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Escolha uma Entidade Contábil!")});
    EXPECT_EQ(dm->ComponenteFocus, QStringLiteral("EdEmpresa"));
    EXPECT_EQ(Com_Trava(), 0);
}

} // namespace ExecucaoTest2018_
