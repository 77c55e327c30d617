// The 2018 run of a trial balance as the window starts it (confirmar): the
// purchases lock of every client base set before the trial balance's
// writers, with its message, the trial balance's writer then refusing a
// database of two client bases; a clean January of one client base writes
// the package's four files; the update from January mutes no earlier file's
// error.
#include "generators/2018/tests/Ano2018.h"
#include "generators/common/testkit/BalanceteTeste.h"

#include "core/TDM.h"
#include "pcasp/InstalaPCASP.h"
#include "platform/base/Exception.h"
#include "platform/testkit/Printers.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace BalanceteExecucaoTest2018_ {

using T = TdmGera2018::TTipo;

struct ExecucaoBalancete : TBalanceteTeste<TdmGera2018> {
    ExecucaoBalancete() : TBalanceteTeste(Ano2018::kAno, &Ano2018::Modulo, &Instala_PCASP) {}

    void SetUp() override
    {
        TBalanceteTeste::SetUp();
        Duas_Bases_Ate_Janeiro();
    }
    void Prepara_Janela() { TBalanceteTeste::Prepara_Janela(Perfil2018(), T::tBALANCETE, "01 - JANEIRO"); }
    // One client base; the fixture's details complete (an attribute and a
    // source each), so that January logs nothing of its own.
    void Uma_Base_Completa(const QStringList& mais = {})
    {
        inst.Executa(inst.Ano(),
                     QStringList{QStringLiteral("DELETE FROM CADCLI WHERE PK_CADCLI = 2"),
                                 QStringLiteral("UPDATE CONDIA_TCE SET ISF = 'F' WHERE BALCO = '111120100'"),
                                 QStringLiteral("UPDATE CONDIA_TCE SET FONCODIGO = '1', VINGRUPO = '00' "
                                                "WHERE BALCO = '113110100'")}
                         + mais);
    }
    qint64 Bloqueadas()
    {
        return DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CADCLI WHERE BLOQUEIOC = '2018-01-31'"))
            .toInt64();
    }
    // The file of the package's folder, found under the run's output.
    QString Arquivo(const QString& nome)
    {
        for (const QString& pasta : {dm->PathCSV, saida.path() + QStringLiteral("/BALANCETE/")}) {
            QFile f(QDir(pasta).filePath(nome));
            if (f.open(QIODevice::ReadOnly))
                return QString::fromLatin1(f.readAll());
        }
        return QStringLiteral("(missing)");
    }
};

// January's trial balance: both client bases locked, the message shown
// first, before any writer ran; the trial balance's own writer then refuses
// the two bases, and the lock stays.
TEST_F(ExecucaoBalancete, TheTrialBalanceLocksEveryClientBaseBeforeItsWriters)
{
    Confere_Trava_Compras_Duas_Bases(Perfil2018(), T::tBALANCETE);
}

// A clean January of one client base: its base locked, the message first;
// the funds file "99;" alone, the considerations' "99;" without any, the
// trial balance written, nothing logged.
TEST_F(ExecucaoBalancete, ACleanJanuaryWritesThePackage)
{
    Uma_Base_Completa();
    Prepara_Janela();
    ASSERT_TRUE(dm->confirmar(1)) << Mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Bloqueadas(), 1);
    ASSERT_FALSE(Mensagens().isEmpty());
    EXPECT_EQ(Mensagens().first(), Mensagem_Compras_Janeiro());
    EXPECT_EQ(Log(), QStringList{});
    EXPECT_EQ(Arquivo(QStringLiteral("FUNDOS.CSV")), QStringLiteral("99;\r\n"));
    EXPECT_EQ(Arquivo(QStringLiteral("CONSID.CSV")), QStringLiteral("99;\r\n"));
    EXPECT_TRUE(Arquivo(QStringLiteral("BALANCETE.CSV"))
                    .startsWith(QStringLiteral("10;111110100;00000000;1000,00;D;500,00;200,00;1300,00;D;\r\n")))
        << Arquivo(QStringLiteral("BALANCETE.CSV")).toStdString();
}

// With the balances updated from January, the identification's error (no
// CNPJ of the city hall), written before the trial balance's rebuild, is
// still logged, so the run is not taken for a clean one.
TEST_F(ExecucaoBalancete, TheUpdateFromJanuaryMutesNoEarlierFilesError)
{
    Uma_Base_Completa({QStringLiteral("UPDATE TABEMPRESA SET CGC = NULL WHERE EMPRESA = 1")});
    Prepara_Janela();
    dm->AtualizarSaldosAntes = true;
    EXPECT_TRUE(dm->confirmar(1)) << Mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Log().contains(QStringLiteral(
        "ERRO | CNPJ DA ENTIDADE | NÃO ENCONTRADO | INFORMAR EM: MÓDULO CONTAS - PARÂMETROS GERAIS - ENTIDADES "
        "CONTABEIS - ABA DADOS DA ENTIDADE. ENTIDADE:  PREFEITURA MUNICIPAL DE ABADIA DOS DOURADOS")))
        << Log().join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(dm->ErrosGeral, 0);
}

} // namespace BalanceteExecucaoTest2018_
