// Two workstations of one office start May's monthly package at once on
// the server. Between the two starts another user corrects the accounting
// firm's tax number, so the two runs read two different views. Whatever the
// order: the month's folder holds one package made wholly of one run's files
// (never files of both), and the month's lock is written once for each run
// that made its package, never by a run that did not. (The two runs do not
// exclude each other yet: both make their package, the later one replacing
// the earlier whole.)
#include "generators/anos/tests/ServidorAnos.h"

#include "core/TDM.h"
#include "platform/db/TFDConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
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
    // Back to the old view, the month open, the locks counted from now.
    Grava(*outro, kEdicao, {Variant(kNumeroAntigo)});
    Grava(*outro, QStringLiteral("UPDATE CADCLI SET BLOQUEIO = NULL"));
    ServidorAnos::Conta_Travas(*outro);

    // The second workstation starts first and waits at its first file.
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
    ASSERT_TRUE(Espera(marcas.path() + QStringLiteral("/filho"), 60000)) << filho.readAllStandardError().toStdString();
    // Its view is the old one; the correction is stored now, and this
    // workstation's run reads the new one.
    Grava(*outro, kEdicao, {Variant(kNumeroNovo)});
    ServidorAnos::TOpcoes opcoes;
    bool primeiro = true;
    opcoes.aoListar = [&](const QString&) {
        if (primeiro)
            Marca(marcas.path() + QStringLiteral("/pai"));
        primeiro = false;
    };
    const TExecucao pai = demo.Corre(TdmGERA2026::tAM, opcoes);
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

    // One package in the folder, wholly one run's.
    const auto final = Pacote(ServidorAnos::Arquivos(demo.Saida()));
    EXPECT_TRUE(final == pacoteAntigo || final == pacoteNovo)
        << "pacote misturado; estação 1: " << pai.resultado.toStdString() << "\nestação 2: "
        << linhasFilho.join(QLatin1Char('\n')).toStdString();
    // Each lock written by a run that made its package, once.
    const int pacotes = int(pai.resultado.contains(QLatin1String("pacote=1 ")))
                        + int(resultadoFilho.contains(QLatin1String("pacote=1 ")));
    const int travasDosPacotes = int(pai.resultado.contains(QLatin1String("trava=1 ")))
                                 + int(resultadoFilho.contains(QLatin1String("trava=1 ")));
    EXPECT_GE(pacotes, 1) << pai.resultado.toStdString() << "\n" << linhasFilho.join(QLatin1Char('\n')).toStdString();
    // (a second write of the same date changes nothing the trigger sees)
    const qint64 travas = outro->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM TESTE_TRAVAS")).toInt64();
    EXPECT_LE(travas, travasDosPacotes);
    EXPECT_EQ(travas > 0, travasDosPacotes > 0);
    EXPECT_EQ(outro->ExecSQLScalar(QStringLiteral("SELECT BLOQUEIO FROM CADCLI")).toDate(),
              travasDosPacotes ? QDate(2026, 5, 31) : QDate());
    outro->Close();
}

} // namespace ServidorEstacoesTest_
