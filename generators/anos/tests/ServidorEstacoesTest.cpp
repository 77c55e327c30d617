// Two workstations of one office start May's monthly package on the
// server, sharing the packages' folder. The first (a child process: its own
// configuration, the same server and folders) starts and stops at its first
// file; another user corrects the accounting firm's tax number, so a run
// started now would read another view. The second workstation starts: it is
// told the month is being generated and leaves the folder and the locks as
// the first run has them. The first then ends: the folder holds its package,
// wholly of its view, and the month's lock is written once, by it. Once it
// is over, the second's run goes through. While the first's end message is
// open (its loose files not yet removed) the second is still told to wait.
#include "generators/anos/tests/ServidorAnos.h"

#include "core/TDM.h"
#include "platform/db/TFDConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

namespace ServidorEstacoesTest_ {

using ServidorAnos::TExecucao;
using ServidorAnos::TModo;
using ComServidor = ServidorAnos::ComServidor;

// The second workstation's settings, for the child: the server, the
// shared folder, the packages' folder and the folder of the two markers.
const char* const kVariavel = "GAVRO_TESTE_ESTACAO";
const char* const kFilho = "ServidorEstacaoFilho.CorreOPacoteDeMaio";
const char* const kMarca = "@@ ";

const QString kEdicao = QStringLiteral("UPDATE DESFOR SET INSMF = :N, AUDESP_NUMERO = :N WHERE CODIF = 2");
const QString kNumeroAntigo = QStringLiteral("27865757000102");
const QString kNumeroNovo = QStringLiteral("11222333000181");

// Waits for a file to appear (the other process's marker); false after `ms`.
bool Espera(const QString& arquivo, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(arquivo)) {
        if (t.elapsed() > ms)
            return false;
        QThread::msleep(20);
    }
    return true;
}

// A statement of another user, stored at once.
void Grava(TFDConnection& c, const QString& sql, const std::vector<Variant>& valores = {})
{
    c.StartTransaction();
    c.ExecSQL(sql, valores);
    c.Commit();
}

void Marca(const QString& arquivo)
{
    QFile f(arquivo);
    f.open(QIODevice::WriteOnly);
}

// The package entries of a run's folder, by entry.
std::map<QString, QByteArray> Pacote(const std::map<QString, QByteArray>& arquivos)
{
    std::map<QString, QByteArray> r;
    for (const auto& [nome, bytes] : arquivos)
        if (nome.contains(QLatin1Char('!')))
            r[nome] = bytes;
    return r;
}

// The child: the second workstation. It starts its run, and at its first
// file waits until the first workstation has started its own.
TEST(ServidorEstacaoFilho, CorreOPacoteDeMaio)
{
    const QStringList partes = qEnvironmentVariable(kVariavel).split(QLatin1Char('|'));
    if (partes.size() != 4)
        GTEST_SKIP() << "só como a segunda estação do teste das duas estações";
    ServidorAnos::TDemo estacao(QStringLiteral("2026"), partes[0], partes[1], partes[2]);
    const QString marcas = partes[3];
    ServidorAnos::TOpcoes opcoes;
    bool primeiro = true;
    opcoes.aoListar = [&](const QString&) {
        if (!primeiro)
            return;
        primeiro = false;
        Marca(marcas + QStringLiteral("/filho"));
        Espera(marcas + QStringLiteral("/pai"), 60000);
    };
    // Its end's message stays open until the other workstation has tried.
    opcoes.aoMostrar = [&](const QString& texto) {
        if (!texto.startsWith(QLatin1String("Arquivos Gerados com Sucesso!")))
            return;
        Marca(marcas + QStringLiteral("/mensagem"));
        Espera(marcas + QStringLiteral("/ok"), 60000);
    };
    const TExecucao r = estacao.Corre(TdmGERA2026::tAM, opcoes);
    std::printf("%sRESULTADO %s\n", kMarca, qPrintable(r.resultado));
    std::printf("%sFALHA %s\n", kMarca, qPrintable(QString(r.falha).simplified()));
    for (const QString& t : r.dialogos)
        std::printf("%sDIALOGO %s\n", kMarca, qPrintable(QString(t).simplified()));
    std::fflush(stdout);
}

TEST_F(ComServidor, TwoWorkstationsStartTheSameMonthAtOnce)
{
    ServidorAnos::TDemo demo(QStringLiteral("2026"), TModo::Servidor, Servidor());
    auto outro = ServidorAnos::Conecta(*Servidor(), demo.Base());
    // The month's package in each view, made one after the other.
    const auto pacoteAntigo = Pacote(demo.Corre(TdmGERA2026::tAM).arquivos);
    Grava(*outro, kEdicao, {Variant(kNumeroNovo)});
    const auto pacoteNovo = Pacote(demo.Corre(TdmGERA2026::tAM).arquivos);
    ASSERT_FALSE(pacoteAntigo.empty());
    ASSERT_NE(pacoteAntigo, pacoteNovo);
    // Back to the old view, no package in the folder, the month open, the
    // locks counted from now.
    Grava(*outro, kEdicao, {Variant(kNumeroAntigo)});
    for (const auto& [nome, bytes] : pacoteNovo)
        QFile::remove(QDir(demo.Saida()).filePath(nome.section(QLatin1Char('!'), 0, 0)));
    ASSERT_TRUE(Pacote(ServidorAnos::Arquivos(demo.Saida())).empty());
    Grava(*outro, QStringLiteral("UPDATE CADCLI SET BLOQUEIO = NULL"));
    ServidorAnos::Conta_Travas(*outro);
    const auto contaTravas = [&] {
        return outro->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM TESTE_TRAVAS")).toInt64();
    };
    const auto bloqueio = [&] { return outro->ExecSQLScalar(QStringLiteral("SELECT BLOQUEIO FROM CADCLI")).toDate(); };

    // The first workstation starts and waits at its first file.
    QTemporaryDir marcas;
    QProcess filho;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(kVariavel), QStringList{Servidor()->Host(), demo.Inst().PastaDados(),
                                                                demo.Saida(), marcas.path()}
                                                        .join(QLatin1Char('|')));
    filho.setProcessEnvironment(ambiente);
    filho.setProcessChannelMode(QProcess::SeparateChannels);
    filho.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=") + QString::fromLatin1(kFilho)});
    ASSERT_TRUE(filho.waitForStarted(10000));
    // Whatever happens below, the first is let go on.
    const auto solta = qScopeGuard([&] {
        Marca(marcas.path() + QStringLiteral("/pai"));
        Marca(marcas.path() + QStringLiteral("/ok"));
        if (!filho.waitForFinished(120000))
            filho.kill();
    });
    ASSERT_TRUE(Espera(marcas.path() + QStringLiteral("/filho"), 60000)) << filho.readAllStandardError().toStdString();
    const auto pastaDoPrimeiro = ServidorAnos::Arquivos(demo.Saida());
    const qint64 travasDoPrimeiro = contaTravas();
    // A run that started now would read the new view.
    Grava(*outro, kEdicao, {Variant(kNumeroNovo)});

    // The second workstation is told to wait, and touches nothing.
    const TExecucao segunda = demo.Corre(TdmGERA2026::tAM);
    EXPECT_FALSE(segunda.confirmou) << segunda.resultado.toStdString();
    EXPECT_EQ(segunda.dialogos,
              QStringList{QStringLiteral("O mês 05 está sendo gerado em outra estação; aguarde o fim dessa geração.")});
    EXPECT_EQ(segunda.arquivos, pastaDoPrimeiro);
    EXPECT_EQ(contaTravas(), travasDoPrimeiro);
    EXPECT_EQ(bloqueio(), QDate());

    // The first goes on to its end's message, and leaves it open: its
    // package is made, its loose files not yet removed.
    Marca(marcas.path() + QStringLiteral("/pai"));
    ASSERT_TRUE(Espera(marcas.path() + QStringLiteral("/mensagem"), 120000)) << filho.readAllStandardError().toStdString();
    const auto pastaNaMensagem = ServidorAnos::Arquivos(demo.Saida());
    // The second, "Remover arquivos" unticked, is still told to wait and
    // writes nothing the first's "Ok" could remove.
    ServidorAnos::TOpcoes semRemover;
    semRemover.removerArquivos = false;
    const TExecucao naMensagem = demo.Corre(TdmGERA2026::tAM, semRemover);
    EXPECT_FALSE(naMensagem.confirmou) << naMensagem.resultado.toStdString();
    EXPECT_EQ(naMensagem.dialogos,
              QStringList{QStringLiteral("O mês 05 está sendo gerado em outra estação; aguarde o fim dessa geração.")});
    EXPECT_EQ(naMensagem.arquivos, pastaNaMensagem);
    Marca(marcas.path() + QStringLiteral("/ok"));
    ASSERT_TRUE(filho.waitForFinished(120000));
    const QString saidaFilho = QString::fromUtf8(filho.readAllStandardOutput());
    QString resultadoFilho;
    QStringList linhasFilho;
    for (const QString& l : saidaFilho.split(QLatin1Char('\n')))
        if (l.startsWith(QLatin1String(kMarca))) {
            linhasFilho << l;
            if (l.startsWith(QLatin1String("@@ RESULTADO ")))
                resultadoFilho = l.mid(13);
        }
    ASSERT_FALSE(linhasFilho.isEmpty()) << saidaFilho.toStdString();
    EXPECT_TRUE(resultadoFilho.contains(QLatin1String("pacote=1 ")) && resultadoFilho.contains(QLatin1String("trava=1 ")))
        << linhasFilho.join(QLatin1Char('\n')).toStdString();
    // Its package alone in the folder, of its view; its lock, once.
    EXPECT_TRUE(Pacote(ServidorAnos::Arquivos(demo.Saida())) == pacoteAntigo)
        << linhasFilho.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(contaTravas(), 1);
    EXPECT_EQ(bloqueio(), QDate(2026, 5, 31));

    // Over: the second's run goes through, nothing of the first's hold in
    // its way; its loose files stay, as it asked.
    const TExecucao depois = demo.Corre(TdmGERA2026::tAM, semRemover);
    EXPECT_TRUE(std::any_of(depois.arquivos.begin(), depois.arquivos.end(), [](const auto& a) {
        return a.first.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) && !a.first.contains(QLatin1Char('!'));
    })) << depois.resultado.toStdString();
    EXPECT_TRUE(depois.confirmou);
    EXPECT_TRUE(Pacote(depois.arquivos) == pacoteNovo) << depois.resultado.toStdString();
    for (const auto& [nome, bytes] : depois.arquivos)
        EXPECT_FALSE(nome.contains(QLatin1String(".EM_GERACAO_"))) << nome.toStdString();
    outro->Close();
}

// The end's "Ok" removes the loose files this run named, not a file another
// run has put under one of those names since.
TEST(Estacoes, TheEndsOkRemovesOnlyTheFilesThisRunNamed)
{
    ServidorAnos::TDemo demo(QStringLiteral("2026"), TModo::Local, nullptr);
    QString outro;
    ServidorAnos::TOpcoes opcoes;
    opcoes.aoMostrar = [&](const QString& texto) {
        if (!texto.startsWith(QLatin1String("Arquivos Gerados com Sucesso!")))
            return;
        QDirIterator it(demo.Saida(), {QStringLiteral("*.CSV")}, QDir::Files, QDirIterator::Subdirectories);
        if (!it.hasNext())
            return;
        outro = it.next();
        QFile f(outro + QStringLiteral(".novo"));
        if (f.open(QIODevice::WriteOnly))
            f.write("de outra geração");
        f.close();
        std::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(outro).constData());
    };
    const TExecucao r = demo.Corre(TdmGERA2026::tAM, opcoes);
    ASSERT_FALSE(outro.isEmpty()) << r.resultado.toStdString();
    QStringList soltos;
    for (const auto& [nome, bytes] : r.arquivos)
        if (nome.endsWith(QLatin1String(".CSV"), Qt::CaseInsensitive) && !nome.contains(QLatin1Char('!')))
            soltos << nome;
    EXPECT_EQ(soltos, QStringList{QDir(demo.Saida()).relativeFilePath(outro)});
    EXPECT_EQ(r.arquivos.at(QDir(demo.Saida()).relativeFilePath(outro)), QByteArray("de outra geração"));
}

} // namespace ServidorEstacoesTest_
