#pragma once
// A year's demo run as the window runs it, in local mode on the embedded
// engine or in server mode through a Firebird server of the tests' own, and
// what it left: every file of its folder (a package's entries one by one),
// the log rows, the messages, the locks.
#include "generators/2018/TdmGera2018.h"
#include "generators/2019/TdmGera2019.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/2026/TdmGERA2026.h"

#include "core/testkit/TestInstalacao.h"
#include "platform/servidor/ServidorFirebird.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <gtest/gtest.h>

class TModuloGerador;
struct TelaGravador;

namespace ServidorAnos {

// The password of the tests' database user (TestInstalacao's GAVRO.INI).
inline const QString kSenha = QStringLiteral("x");

enum class TModo { Local, Servidor };

// One server for the tests of a suite, started before its first test and
// stopped after its last; the tests are skipped where no server can run.
struct ComServidor : ::testing::Test {
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    static ServidorFirebird* Servidor();
};

// KWIM.INI in server mode: the year's databases, TABDEF and the attachment
// base through `s`, the shared folder the installation's data folder.
void Modo_Servidor(TestInstalacao& inst, const ServidorFirebird& s);

// The year's demo in the installation, as scripts/demo --ano makes it, with
// the chart's database and the attachment base beside it (made on the
// embedded engine, before any server opens them).
void Carrega_Demo(TestInstalacao& inst, const QString& ano);

// Every later change of CADCLI's locks stored as a row of TESTE_TRAVAS.
void Conta_Travas(TFDConnection& c);

// A connection of another user through the server, to the database `base`
// of this machine.
std::unique_ptr<TFDConnection> Conecta(const ServidorFirebird& s, const QString& base);

struct TExecucao {
    bool confirmou = false;
    // The post-run's outcome: package (relative to the output folder), lock, message.
    QString resultado;
    QByteArray log;
    QStringList dialogos;
    // CADCLI's locks after the run.
    QString travas;
    // Every file below the output folder by relative path; a package's
    // entries as "<package>!<entry>".
    std::map<QString, QByteArray> arquivos;
    // The year's database as the session named it, and whether its
    // attachment is a remote one.
    QString baseAno;
    bool conexaoRemota = false;
    // The failure that ended the run, as the window passes it on to the
    // application's handler: its text, and for a database error its kind
    // and first engine code.
    QString falha;
    bool conexaoPerdida = false;
    long codigoFalha = 0;
};

// What the run leaves in `pasta`, read as TExecucao::arquivos.
std::map<QString, QByteArray> Arquivos(const QString& pasta);

// What a test does around a run.
struct TOpcoes {
    // Called with the module ready, before the run starts (the other users
    // of the tests that run beside it).
    std::function<void(TModuloGerador& dm)> antes;
    // Called as the run's screen lists each file it starts, by its caption.
    std::function<void(const QString& legenda)> aoListar;
    // Called as a message of the run is shown, before the user's answer
    // (a message left open while the test goes on).
    std::function<void(const QString& texto)> aoMostrar;
    // "Remover arquivos" ticked.
    bool removerArquivos = true;
};

// A year's demo in an installation of its own, in local or server mode, and
// the window's runs on it.
class TDemo {
public:
    TDemo(const QString& ano, TModo modo, ServidorFirebird* s);
    // Another workstation of the same office: its own configuration naming
    // the server `host` and the shared folder `dados` (the first one's data
    // folder, year folders below it), writing its packages below `saida`.
    TDemo(const QString& ano, const QString& host, const QString& dados, const QString& saida);
    ~TDemo();
    TDemo(const TDemo&) = delete;
    TDemo& operator=(const TDemo&) = delete;

    // The type `tipo` of May with every file ticked, run and ended with its
    // package as the window ends it.
    TExecucao Corre(int tipo, const TOpcoes& opcoes = {});

    TestInstalacao& Inst();
    QString Saida() const;
    // The year's database of this machine.
    QString Base() const;

private:
    struct TDados;
    std::unique_ptr<TDados> d;
};

// The demo of `ano`, the type `tipo` of May with every file ticked, run and
// ended with its package as the window ends it.
TExecucao Executa(const QString& ano, int tipo, TModo modo, ServidorFirebird* s, const TOpcoes& opcoes = {});

} // namespace ServidorAnos
