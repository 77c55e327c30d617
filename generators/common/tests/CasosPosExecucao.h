#pragma once
// The run's end on an engine (MotorDeTeste.h): the package of exactly the
// run's files, the outcome message, the locks of a clean run only, the loose
// files, the documents package.
#include "generators/common/TMotorGerador.h"
#include "generators/common/TPosExecucao.h"
#include "generators/common/tests/MotorDeTeste.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/ZipLido.h"
#include "platform/ui/ScriptedDialogService.h"
#include "platform/zip/TCompressaoEmFluxo.h"
#include "platform/zip/TPacoteZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace CasosPosExecucao_ {

struct PosExecucao : ::testing::TestWithParam<TMotorDeTeste> {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2031, 6, 3), QTime(8, 0))};
    const int tMovimento = GetParam().tMovimento;
    const int tDiario = GetParam().tDiario;
    const int tSemTrava = GetParam().tSemTrava;
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TMotorGerador> m;

    void SetUp() override
    {
        inst.Executa(inst.Ano(),
                     {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER, EST) VALUES (1, 'M', '2031', 'MG')"),
                      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, TRAVADIARIO) "
                                     "VALUES (1, 'PREFEITURA', 1, '2031-01-31')")});
        m = GetParam().cria();
        m->tela = g.tela();
        m->PathCSV = saida.path() + QStringLiteral("/ACOMP_MENS/");
        m->ArqZIP = QStringLiteral("AM_01338_02_05_2031");
        m->mesAtu = QStringLiteral("05");
        m->DataFIM = QStringLiteral("31.05.2031");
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
    // The packages end with the year's extension.
    QString ext() const { return m->perfil().extensaoPacote; }
    QString pacote() const { return m->PathCSV + m->ArqZIP + ext(); }
    // A file an earlier run left in `pasta`.
    static void deixa(const QString& pasta, const QString& nome, const QByteArray& bytes)
    {
        QDir().mkpath(pasta);
        QFile f(pasta + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static QByteArray le(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
    }
    // The next run on the same engine, as confirmar starts it.
    void novaExecucao(const char* mes, const char* fim)
    {
        dialogos.Clear();
        m->Iniciar_Arquivos_Execucao();
        m->Recriar_Nomes_Arquivos();
        m->Reiniciar_Contadores();
        m->Iniciar_Log_Execucao();
        m->mesAtu = QString::fromLatin1(mes);
        m->DataFIM = QString::fromLatin1(fim);
        m->ArqZIP = QStringLiteral("AM_01338_02_") + m->mesAtu + QStringLiteral("_2031");
    }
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

TEST_P(PosExecucao, CleanMonthlyRunMakesThePackageAndSetsTheMovementLock)
{
    escreve("5.01 IDE - Identificação da Remessa");
    escreve("5.02 ORGAO - Órgão");
    const TPosExecucao::TResultado r = TPosExecucao(*m, tMovimento, QStringLiteral("1")).Executar();
    EXPECT_TRUE(r.pacoteCriado);
    EXPECT_EQ(ZipLido::Nomes(pacote()), (QStringList{QStringLiteral("IDE.CSV"), QStringLiteral("ORGAO.CSV")}));
    EXPECT_EQ(bloqueio(), QDate(2031, 5, 31));
    EXPECT_EQ(ultimaMensagem(),
              QStringLiteral("Arquivos Gerados com Sucesso!\rAs movimentações retroativas dos Módulos Contas e "
                             "Compras até a data '31/05/2031' serão bloqueadas.\rEsse bloqueio pode ser alterado em: "
                             "Módulo Contas > Parâmetros > Sistema > Informações da Entidade."));
    // The loose files are gone once they are in the package.
    EXPECT_FALSE(QFile::exists(m->PathCSV + QStringLiteral("IDE.CSV")));
    EXPECT_TRUE(r.mostrarLog);
    EXPECT_FALSE(r.selecionarLog);
    EXPECT_TRUE(QFile::exists(TMotorGerador::Arquivo_Log()));
}

TEST_P(PosExecucao, WarningOrErrorOrCancelSetNoLock)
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
        const auto r = TPosExecucao(*m, tMovimento, QStringLiteral("1")).Executar();
        EXPECT_EQ(r.pacoteCriado, c.pacote);
        EXPECT_EQ(QFile::exists(pacote()), c.pacote);
        EXPECT_FALSE(r.travaGravada);
        EXPECT_FALSE(bloqueio().isValid());
        EXPECT_EQ(r.mensagem, c.mensagem);
    }
}

// A run that wrote no file at all (its only ticked file has no writer yet)
// never made its folder: it ends with its errors, no package and no lock.
TEST_P(PosExecucao, RunThatWroteNoFileEndsWithItsErrors)
{
    m->NomeARQ = QStringLiteral("REGLIC");
    m->Gravar_Log({QStringLiteral("5.02 REGLIC"), QStringLiteral("Arquivo ainda não disponível neste módulo."),
                   QString(), false});
    ASSERT_FALSE(QFileInfo::exists(m->PathCSV));
    TPosExecucao::TResultado r;
    ASSERT_NO_THROW(r = TPosExecucao(*m, tMovimento, QStringLiteral("1")).Executar());
    EXPECT_FALSE(r.pacoteCriado);
    EXPECT_FALSE(bloqueio().isValid());
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Existem Arquivos Gerados com Erro!"));
    EXPECT_TRUE(QFile::exists(TMotorGerador::Arquivo_Log()));
}

TEST_P(PosExecucao, JournalLockMovesForwardAndNotForTheClosingMonth)
{
    m->ArqZIP = QStringLiteral("BALANCETE_01338_02_02_2031");
    m->mesAtu = QStringLiteral("02");
    m->DataFIM = QStringLiteral("28.02.2031");
    escreve("5.01 IDE - Identificação da Remessa");
    auto r = TPosExecucao(*m, tDiario, QStringLiteral("1")).Executar();
    EXPECT_TRUE(r.travaGravada);
    EXPECT_EQ(travaDiario(), QDate(2031, 2, 28));
    EXPECT_EQ(r.mensagem, QStringLiteral("Arquivos Gerados com Sucesso!\rTrava do Diário atualizada para '28/02/2031!'"));

    dialogos.Clear();
    m->mesAtu = QStringLiteral("13");
    m->DataFIM = QStringLiteral("31.13.2031");
    m->ArqZIP = QStringLiteral("BALANCETE_01338_02_13_2031");
    escreve("5.01 IDE - Identificação da Remessa");
    r = TPosExecucao(*m, tDiario, QStringLiteral("1")).Executar();
    EXPECT_TRUE(r.pacoteCriado);
    EXPECT_FALSE(r.travaGravada);
    EXPECT_EQ(r.mensagem, QStringLiteral("Arquivos Gerados com Sucesso!"));
    EXPECT_EQ(travaDiario(), QDate(2031, 2, 28));
}

TEST_P(PosExecucao, LogOnlyRunMakesNoPackage)
{
    m->Apenas_Log = true;
    escreve("5.01 IDE - Identificação da Remessa", false, true);
    const auto r = TPosExecucao(*m, tMovimento, QStringLiteral("1")).Executar();
    EXPECT_FALSE(r.pacoteCriado);
    EXPECT_EQ(r.mensagem, QStringLiteral("Existem Advertências!"));
    EXPECT_FALSE(QFile::exists(pacote()));
    EXPECT_FALSE(bloqueio().isValid());
}

// Loose files of May stay in the folder (removal not asked); the June run
// writes IDE alone: its package is IDE of June, and the lock follows it.
TEST_P(PosExecucao, PackageHoldsOnlyTheFilesOfThisRun)
{
    g.chkRemoverArq.estado = false;
    for (const char* a : {"IDE.CSV", "ORGAO.CSV", "EMP.CSV"})
        deixa(m->PathCSV, QString::fromLatin1(a), QByteArray("MAIO;") + a + ";\r\n");
    novaExecucao("06", "30.06.2031");
    escreve("5.01 IDE - Identificação da Remessa");
    const auto r = TPosExecucao(*m, tMovimento, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_EQ(r.pacote, pacote());
    const auto c = ZipLido::Conteudo(pacote());
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(*c, (std::map<QString, QByteArray>{{QStringLiteral("IDE.CSV"), "10;X;\r\n"}}));
    EXPECT_EQ(bloqueio(), QDate(2031, 6, 30));
    EXPECT_EQ(le(m->PathCSV + QStringLiteral("ORGAO.CSV")), QByteArray("MAIO;ORGAO.CSV;\r\n"));
}

// A run that wrote no file makes no package: the older one stays, no lock,
// no success, and the loose files of earlier runs stay with it.
TEST_P(PosExecucao, RunThatWroteNothingKeepsTheOlderPackage)
{
    deixa(m->PathCSV, QStringLiteral("IDE.CSV"), "MAIO;\r\n");
    ASSERT_EQ(TPacoteZip::Criar(pacote(), m->PathCSV, {QStringLiteral("*.CSV")}), 1);
    const QByteArray antigo = le(pacote());
    const auto r = TPosExecucao(*m, tMovimento, QStringLiteral("1")).Executar();
    EXPECT_FALSE(r.pacoteCriado);
    EXPECT_TRUE(r.pacote.isEmpty());
    EXPECT_EQ(le(pacote()), antigo);
    EXPECT_FALSE(bloqueio().isValid());
    EXPECT_EQ(r.mensagem, QStringLiteral("Nenhum arquivo foi gerado; o pacote não foi criado."));
    EXPECT_EQ(le(m->PathCSV + QStringLiteral("IDE.CSV")), QByteArray("MAIO;\r\n"));
}

// A cancelled run leaves its loose files: an older package of the name does
// not hold them.
TEST_P(PosExecucao, CancelledRunKeepsItsFilesBesideTheOlderPackage)
{
    deixa(m->PathCSV, QStringLiteral("IDE.CSV"), "MAIO;\r\n");
    ASSERT_EQ(TPacoteZip::Criar(pacote(), m->PathCSV, {QStringLiteral("*.CSV")}), 1);
    const QByteArray antigo = le(pacote());
    escreve("5.01 IDE - Identificação da Remessa");
    m->Fechar = true;
    const auto r = TPosExecucao(*m, tMovimento, QStringLiteral("1")).Executar();
    EXPECT_FALSE(r.pacoteCriado);
    EXPECT_EQ(le(pacote()), antigo);
    EXPECT_EQ(le(m->PathCSV + QStringLiteral("IDE.CSV")), QByteArray("10;X;\r\n"));
    // Its files' deflates are not kept for a later package.
    EXPECT_FALSE(TCompressaoEmFluxo::Guardado(m->PathCSV + QStringLiteral("IDE.CSV")));
}

// A file changed after it was closed, at its own size, reaches the package
// as it is on disk; the other as it was written. Nothing stays kept.
TEST_P(PosExecucao, FileChangedAfterClosingReachesThePackageAsOnDisk)
{
    escreve("5.01 IDE - Identificação da Remessa");
    escreve("5.02 ORGAO - Órgão");
    deixa(m->PathCSV, QStringLiteral("IDE.CSV"), "10;Y;\r\n");
    ASSERT_TRUE(TCompressaoEmFluxo::Guardado(m->PathCSV + QStringLiteral("ORGAO.CSV")));
    const auto r = TPosExecucao(*m, tMovimento, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    const auto c = ZipLido::Conteudo(pacote());
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(*c, (std::map<QString, QByteArray>{{QStringLiteral("IDE.CSV"), "10;Y;\r\n"},
                                                  {QStringLiteral("ORGAO.CSV"), "10;X;\r\n"}}));
    EXPECT_FALSE(TCompressaoEmFluxo::Guardado(m->PathCSV + QStringLiteral("IDE.CSV")));
}

// A path longer than the list's 100 characters is not removed, but the
// package still holds that file.
TEST_P(PosExecucao, LongPathStillGoesIntoThePackage)
{
    m->PathCSV = saida.path() + QLatin1Char('/') + QString(100, QLatin1Char('P')) + QStringLiteral("/ACOMP_MENS/");
    ASSERT_TRUE(QDir().mkpath(m->PathCSV));
    escreve("5.01 IDE - Identificação da Remessa");
    escreve("5.02 ORGAO - Órgão");
    const auto r = TPosExecucao(*m, tMovimento, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_EQ(ZipLido::Nomes(pacote()), (QStringList{QStringLiteral("IDE.CSV"), QStringLiteral("ORGAO.CSV")}));
    EXPECT_TRUE(QFile::exists(m->PathCSV + QStringLiteral("IDE.CSV")));
    EXPECT_EQ(bloqueio(), QDate(2031, 5, 31));
}

// Works runs of May and June in one documents folder: each documents package
// holds its own run's documents, and June leaves May's package and documents.
TEST_P(PosExecucao, DocumentsPackageHoldsOnlyThisRunsDocuments)
{
    g.chkRemoverArq.estado = false;
    m->PathDOCS = saida.path() + QStringLiteral("/DOCUMENTOS_OBRA/");
    const auto documento = [&](const char* nome, const QByteArray& bytes) {
        deixa(m->PathDOCS, QString::fromLatin1(nome), bytes);
        m->Registrar_Documento(m->PathDOCS + QString::fromLatin1(nome));
    };
    const auto executa = [&](const char* mes, const char* fim) {
        novaExecucao(mes, fim);
        m->ArqZIP = QStringLiteral("OBRA_01338_02_") + m->mesAtu + QStringLiteral("_2031");
        m->ArqZipDOCS = QStringLiteral("OBRA_ANEXOS_01338_02_") + m->mesAtu + QStringLiteral("_2031");
    };
    const auto documentos = [&](const char* mes) {
        return ZipLido::Conteudo(m->PathDOCS + QStringLiteral("OBRA_ANEXOS_01338_02_") + QString::fromLatin1(mes)
                                 + QStringLiteral("_2031") + ext());
    };

    executa("05", "31.05.2031");
    escreve("5.01 IDE - Identificação da Remessa");
    documento("FOTO_MEDICAO_02_1_1_1.PDF", "%PDF maio");
    documento("BOLETIM_MEDICAO_02_1_1_1.XLSX", "PK maio");
    documento("FOTO_MEDICAO_02_1_1_1.PDF", "%PDF maio"); // saved again under its name: once
    documento("OUTRO.ZIP", "nao vai");
    EXPECT_TRUE(TPosExecucao(*m, tSemTrava, QStringLiteral("1")).Executar().documentosCriados);
    const std::map<QString, QByteArray> maio{{QStringLiteral("BOLETIM_MEDICAO_02_1_1_1.XLSX"), "PK maio"},
                                             {QStringLiteral("FOTO_MEDICAO_02_1_1_1.PDF"), "%PDF maio"}};
    EXPECT_EQ(documentos("05"), maio);
    const QByteArray pacoteMaio = le(m->PathDOCS + QStringLiteral("OBRA_ANEXOS_01338_02_05_2031") + ext());

    executa("06", "30.06.2031");
    escreve("5.01 IDE - Identificação da Remessa");
    documento("FOTO_MEDICAO_02_1_1_2.PDF", "%PDF junho");
    EXPECT_TRUE(TPosExecucao(*m, tSemTrava, QStringLiteral("1")).Executar().documentosCriados);
    EXPECT_EQ(documentos("06"),
              (std::map<QString, QByteArray>{{QStringLiteral("FOTO_MEDICAO_02_1_1_2.PDF"), "%PDF junho"}}));
    EXPECT_EQ(le(m->PathDOCS + QStringLiteral("OBRA_ANEXOS_01338_02_05_2031") + ext()), pacoteMaio);
    EXPECT_EQ(le(m->PathDOCS + QStringLiteral("FOTO_MEDICAO_02_1_1_1.PDF")), QByteArray("%PDF maio"));

    // June again, now without documents: June's older documents package went
    // with the submission the new package replaced; May's stays.
    executa("06", "30.06.2031");
    escreve("5.01 IDE - Identificação da Remessa");
    const auto r = TPosExecucao(*m, tSemTrava, QStringLiteral("1")).Executar();
    EXPECT_TRUE(r.pacoteCriado);
    EXPECT_FALSE(r.documentosCriados);
    EXPECT_FALSE(QFileInfo::exists(m->PathDOCS + QStringLiteral("OBRA_ANEXOS_01338_02_06_2031") + ext()));
    EXPECT_EQ(le(m->PathDOCS + QStringLiteral("OBRA_ANEXOS_01338_02_05_2031") + ext()), pacoteMaio);
    EXPECT_EQ(le(m->PathDOCS + QStringLiteral("FOTO_MEDICAO_02_1_1_2.PDF")), QByteArray("%PDF junho"));
}

TEST_P(PosExecucao, FilesStayWhenRemovalIsNotAsked)
{
    g.chkRemoverArq.estado = false;
    escreve("5.01 IDE - Identificação da Remessa");
    TPosExecucao(*m, tSemTrava, QStringLiteral("1")).Executar();
    EXPECT_TRUE(QFile::exists(pacote()));
    EXPECT_TRUE(QFile::exists(m->PathCSV + QStringLiteral("IDE.CSV")));
    EXPECT_EQ(TPosExecucao::Definir_Arquivo_Zip(QStringLiteral("/x/AM.ZIP")), QStringLiteral("/x/AM.ZIP"));
    EXPECT_EQ(TPosExecucao::Definir_Arquivo_Zip(QStringLiteral("/x/AM_1.2")), QStringLiteral("/x/AM_1.2.zip"));
}

} // namespace CasosPosExecucao_
