#include "generators/common/TMotorGerador.h"
#include "generators/common/TPosExecucao.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/ZipLido.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace PosExecucaoTest_ {

struct PosExecucao : ::testing::Test {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
    TPerfilAno perfil;
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TMotorGerador> m;

    void SetUp() override
    {
        inst.Executa(inst.Ano(),
                     {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER, EST) VALUES (1, 'M', '2026', 'MG')"),
                      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, TRAVADIARIO) "
                                     "VALUES (1, 'PREFEITURA', 1, '2026-01-31')")});
        m = std::make_unique<TMotorGerador>(perfil);
        m->tela = g.tela();
        m->PathCSV = saida.path() + QStringLiteral("/ACOMP_MENS/");
        m->ArqZIP = QStringLiteral("AM_01338_02_05_2026");
        m->mesAtu = QStringLiteral("05");
        m->DataFIM = QStringLiteral("31.05.2026");
        g.checkTXT.adicionar(QStringLiteral("5.01 IDE - Identificação da Remessa"), true);
        g.checkTXT.adicionar(QStringLiteral("5.02 ORGAO - Órgão"), true);
        g.chkRemoverArq.estado = true;
        m->Iniciar_Log_Execucao();
    }
    void escreve(const char* titulo, bool erro = false, bool advertencia = false)
    {
        ASSERT_TRUE(m->Abrir_Arquivo(QString::fromUtf8(titulo)));
        if (erro || advertencia)
            m->Gravar_Log({QStringLiteral("CAMPO"), QStringLiteral("NÃO INFORMADO."), QStringLiteral("Informar."),
                           advertencia});
        m->Gravar_Linha(QStringLiteral("10;X;"));
        m->Fechar_Arquivo();
    }
    QString pacote() const { return m->PathCSV + m->ArqZIP + QStringLiteral(".zip"); }
    QDate bloqueio() { return DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT BLOQUEIO FROM CADCLI")).toDate(); }
    QDate travaDiario()
    {
        return DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA")).toDate();
    }
    QString ultimaMensagem() const
    {
        const auto c = dialogos.Calls();
        return c.empty() ? QString() : c.back().text;
    }
};

TEST_F(PosExecucao, CleanMonthlyRunMakesThePackageAndSetsTheMovementLock)
{
    escreve("5.01 IDE - Identificação da Remessa");
    escreve("5.02 ORGAO - Órgão");
    const TPosExecucao::TResultado r = TPosExecucao(*m, TPosExecucao::TTrava::Movimento, QStringLiteral("1")).Executar();
    EXPECT_TRUE(r.pacoteCriado);
    EXPECT_EQ(ZipLido::Nomes(pacote()), (QStringList{QStringLiteral("IDE.CSV"), QStringLiteral("ORGAO.CSV")}));
    EXPECT_EQ(bloqueio(), QDate(2026, 5, 31));
    EXPECT_EQ(ultimaMensagem(),
              QStringLiteral("Arquivos Gerados com Sucesso!\rAs movimentações retroativas dos Módulos Contas e "
                             "Compras até a data '31/05/2026' serão bloqueadas.\rEsse bloqueio pode ser alterado em: "
                             "Módulo Contas > Parâmetros > Sistema > Informações da Entidade."));
    // The loose files are gone once they are in the package.
    EXPECT_FALSE(QFile::exists(m->PathCSV + QStringLiteral("IDE.CSV")));
    EXPECT_TRUE(r.mostrarLog);
    EXPECT_FALSE(r.selecionarLog);
    EXPECT_TRUE(QFile::exists(TMotorGerador::Arquivo_Log()));
}

TEST_F(PosExecucao, WarningOrErrorOrCancelSetNoLock)
{
    struct Caso {
        bool erro, advertencia, cancelado;
        QString mensagem;
        bool pacote;
    };
    const Caso casos[] = {
        {false, true, false,
         QStringLiteral("Concluído com Sucesso, porem, existem Arquivos Gerados com Advertências!"), true},
        {true, false, false, QStringLiteral("Existem Arquivos Gerados com Erro!"), true},
        // A cancelled run leaves no package that looks complete.
        {false, false, true, QString(), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        dialogos.Clear();
        QDir(m->PathCSV).removeRecursively();
        m->Iniciar_Log_Execucao();
        m->Reiniciar_Contadores();
        m->Fechar = false;
        escreve("5.01 IDE - Identificação da Remessa", c.erro, c.advertencia);
        m->Fechar = c.cancelado;
        const auto r = TPosExecucao(*m, TPosExecucao::TTrava::Movimento, QStringLiteral("1")).Executar();
        EXPECT_EQ(r.pacoteCriado, c.pacote);
        EXPECT_EQ(QFile::exists(pacote()), c.pacote);
        EXPECT_FALSE(r.travaGravada);
        EXPECT_FALSE(bloqueio().isValid());
        EXPECT_EQ(r.mensagem, c.mensagem);
    }
}

// A run that wrote no file at all (its only ticked file has no writer yet)
// never made its folder: it ends with its errors, no package and no lock.
TEST_F(PosExecucao, RunThatWroteNoFileEndsWithItsErrors)
{
    m->NomeARQ = QStringLiteral("REGLIC");
    m->Gravar_Log({QStringLiteral("5.02 REGLIC"), QStringLiteral("Arquivo ainda não disponível neste módulo."),
                   QString(), false});
    ASSERT_FALSE(QFileInfo::exists(m->PathCSV));
    TPosExecucao::TResultado r;
    ASSERT_NO_THROW(r = TPosExecucao(*m, TPosExecucao::TTrava::Movimento, QStringLiteral("1")).Executar());
    EXPECT_FALSE(r.pacoteCriado);
    EXPECT_FALSE(bloqueio().isValid());
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Existem Arquivos Gerados com Erro!"));
    EXPECT_TRUE(QFile::exists(TMotorGerador::Arquivo_Log()));
}

TEST_F(PosExecucao, JournalLockMovesForwardAndNotForTheClosingMonth)
{
    m->ArqZIP = QStringLiteral("BALANCETE_01338_02_02_2026");
    m->mesAtu = QStringLiteral("02");
    m->DataFIM = QStringLiteral("28.02.2026");
    escreve("5.01 IDE - Identificação da Remessa");
    auto r = TPosExecucao(*m, TPosExecucao::TTrava::Diario, QStringLiteral("1")).Executar();
    EXPECT_TRUE(r.travaGravada);
    EXPECT_EQ(travaDiario(), QDate(2026, 2, 28));
    EXPECT_EQ(r.mensagem, QStringLiteral("Arquivos Gerados com Sucesso!\rTrava do Diário atualizada para '28/02/2026!'"));

    dialogos.Clear();
    m->mesAtu = QStringLiteral("13");
    m->DataFIM = QStringLiteral("31.13.2026");
    m->ArqZIP = QStringLiteral("BALANCETE_01338_02_13_2026");
    escreve("5.01 IDE - Identificação da Remessa");
    r = TPosExecucao(*m, TPosExecucao::TTrava::Diario, QStringLiteral("1")).Executar();
    EXPECT_TRUE(r.pacoteCriado);
    EXPECT_FALSE(r.travaGravada);
    EXPECT_EQ(r.mensagem, QStringLiteral("Arquivos Gerados com Sucesso!"));
    EXPECT_EQ(travaDiario(), QDate(2026, 2, 28));
}

TEST_F(PosExecucao, LogOnlyRunMakesNoPackage)
{
    m->Apenas_Log = true;
    escreve("5.01 IDE - Identificação da Remessa", false, true);
    const auto r = TPosExecucao(*m, TPosExecucao::TTrava::Movimento, QStringLiteral("1")).Executar();
    EXPECT_FALSE(r.pacoteCriado);
    EXPECT_EQ(r.mensagem, QStringLiteral("Existem Advertências!"));
    EXPECT_FALSE(QFile::exists(pacote()));
    EXPECT_FALSE(bloqueio().isValid());
}

TEST_F(PosExecucao, FilesStayWhenRemovalIsNotAsked)
{
    g.chkRemoverArq.estado = false;
    escreve("5.01 IDE - Identificação da Remessa");
    TPosExecucao(*m, TPosExecucao::TTrava::Nenhuma, QStringLiteral("1")).Executar();
    EXPECT_TRUE(QFile::exists(pacote()));
    EXPECT_TRUE(QFile::exists(m->PathCSV + QStringLiteral("IDE.CSV")));
    EXPECT_EQ(TPosExecucao::Definir_Arquivo_Zip(QStringLiteral("/x/AM.ZIP")), QStringLiteral("/x/AM.ZIP"));
    EXPECT_EQ(TPosExecucao::Definir_Arquivo_Zip(QStringLiteral("/x/AM_1.2")), QStringLiteral("/x/AM_1.2.zip"));
}

} // namespace PosExecucaoTest_
