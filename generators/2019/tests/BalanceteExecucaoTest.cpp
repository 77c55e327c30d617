// The 2019 run of a trial balance as the window starts it (confirmar): the
// purchases lock of every client base set before the trial balance's
// writers, with its message, but not for month 13, nor in a run of the log
// alone, nor for the monthly package; the journal's month refused with its
// two sentences joined without a blank; a clean run's journal lock told
// after a blank; the update from January mutes no earlier file's error.
#include "generators/2019/tests/Ano2019.h"
#include "generators/common/testkit/BalanceteTeste.h"

#include "core/TDM.h"
#include "pcasp/InstalaPCASP.h"
#include "platform/base/Exception.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace BalanceteExecucaoTest2019_ {

using T = TdmGera2019::TTipo;

struct Execucao : TBalanceteTeste<TdmGera2019> {
    Execucao() : TBalanceteTeste(Ano2019::kAno, &Ano2019::Modulo, &Instala_PCASP) {}

    void SetUp() override
    {
        TBalanceteTeste::SetUp();
        Duas_Bases_Ate_Janeiro();
    }
    void Prepara_Janela(int tipo, const char* mes) { TBalanceteTeste::Prepara_Janela(Perfil2019(), tipo, mes); }
    qint64 Bloqueadas()
    {
        return DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CADCLI WHERE BLOQUEIOC = '2019-01-31'"))
            .toInt64();
    }
    qint64 Com_Trava()
    {
        return DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CADCLI WHERE BLOQUEIOC IS NOT NULL"))
            .toInt64();
    }
};

// January's trial balance: both client bases locked, the message shown
// first, before any writer ran; the trial balance's own writer then refuses
// the two bases, and the lock stays.
TEST_F(Execucao, TheTrialBalanceLocksEveryClientBaseBeforeItsWriters)
{
    Confere_Trava_Compras_Duas_Bases(Perfil2019(), T::tBALANCETE);
}

// A type's folder that cannot be made refuses the trial balance before the
// purchases lock, and the monthly package as well (which sets none).
TEST_F(Execucao, ATypeFolderThatCannotBeMadeRefusesTheRunBeforeTheLock)
{
    Confere_Pastas_Dos_Tipos_Ocupadas(Perfil2019());
}

// No purchases lock for the closing month, for a run of the log alone, nor
// for the monthly package.
TEST_F(Execucao, NoPurchasesLockForTheClosingMonthTheLogAloneOrTheMonthlyPackage)
{
    inst.Executa(inst.Ano(), {QStringLiteral("UPDATE TABEMPRESA SET TRAVA = '2019-12-31' WHERE EMPRESA = 1")});
    const struct {
        int tipo;
        const char* mes;
        bool apenasLog;
    } casos[] = {{T::tBALANCETE, "13", false}, {T::tBALANCETE, "01 - JANEIRO", true}, {T::tAM, "01 - JANEIRO", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + " " + c.mes + (c.apenasLog ? " log" : ""));
        Prepara_Janela(c.tipo, c.mes);
        dm->Apenas_Log = c.apenasLog;
        // The run gets past its checks, where the lock would come: to the
        // trial balance's writer, which refuses the two bases.
        bool passou = false;
        try {
            passou = dm->confirmar(1);
        } catch (const Exception&) {
            passou = c.tipo == T::tBALANCETE;
        }
        EXPECT_TRUE(passou) << Mensagens().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Com_Trava(), 0);
        for (const QString& m : Mensagens())
            EXPECT_FALSE(m.startsWith(QStringLiteral("As movimentações retroativas do Módulo Compras"))) << m.toStdString();
    }
}

// A month the journal has not reached is refused before anything is
// written or locked, the two sentences joined without a blank.
TEST_F(Execucao, TheJournalsMonthIsRefusedBeforeTheLock)
{
    Prepara_Janela(T::tBALANCETE, "03 - MARÇO");
    EXPECT_FALSE(dm->confirmar(1));
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Não foram feitos os lançamentos do Diário referentes ao mês "
                                                      "03 - MARÇO!Efetuar o lançamento no módulo Diário / Razão!")});
    EXPECT_EQ(Com_Trava(), 0);
}

// A clean January on one client base: the package's message tells the
// journal lock after a blank.
TEST_F(Execucao, ACleanRunTellsTheJournalLockAfterABlank)
{
    inst.Executa(inst.Ano(), {QStringLiteral("DELETE FROM CADCLI WHERE PK_CADCLI = 2")});
    // The fixture's details complete: an attribute and a source each.
    Pacote_Janeiro(Perfil2019(), T::tBALANCETE,
                   {QStringLiteral("UPDATE CONDIA_TCE SET ISF = 'F' WHERE BALCO = '111120100'"),
                    QStringLiteral("UPDATE CONDIA_TCE SET FONCODIGO = '1', VINGRUPO = '00' WHERE BALCO = '113110100'")},
                   false, [](TdmGera2019& m) { return m.confirmar(1); });
    EXPECT_EQ(Bloqueadas(), 1);
    ASSERT_FALSE(Mensagens().isEmpty());
    EXPECT_EQ(Mensagens().first(), Mensagem_Compras_Janeiro());
    EXPECT_TRUE(Mensagens().last().startsWith(
        QStringLiteral("Arquivos Gerados com Sucesso! Trava do Diário atualizada para '31/01/2019!'")))
        << Mensagens().last().toStdString();
}

// With the balances updated from January, the identification's error (no
// CNPJ of the city hall) written before the trial balance's rebuild is still
// logged, so the run is not taken for a clean one and moves no journal
// lock.
TEST_F(Execucao, TheUpdateFromJanuaryMutesNoEarlierFilesError)
{
    inst.Executa(inst.Ano(), {QStringLiteral("DELETE FROM CADCLI WHERE PK_CADCLI = 2")});
    Pacote_Janeiro(Perfil2019(), T::tBALANCETE,
                   {QStringLiteral("UPDATE CONDIA_TCE SET ISF = 'F' WHERE BALCO = '111120100'"),
                    QStringLiteral("UPDATE CONDIA_TCE SET FONCODIGO = '1', VINGRUPO = '00' WHERE BALCO = '113110100'"),
                    QStringLiteral("UPDATE TABEMPRESA SET CGC = NULL WHERE EMPRESA = 1")},
                   true, [](TdmGera2019& m) {
                       m.AtualizarSaldosAntes = true;
                       return m.confirmar(1);
                   });
    EXPECT_TRUE(Log().contains(QStringLiteral(
        "ERRO | CNPJ DA ENTIDADE | NÃO ENCONTRADO | INFORMAR EM: MÓDULO CONTAS - PARÂMETROS GERAIS - ENTIDADES "
        "CONTABEIS - ABA DADOS DA ENTIDADE. ENTIDADE:  PREFEITURA MUNICIPAL DE ABADIA DOS DOURADOS")))
        << Log().join(QLatin1Char('\n')).toStdString();
}

} // namespace BalanceteExecucaoTest2019_
