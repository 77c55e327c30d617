// The module as an office runs it: the suite's databases behind a Firebird
// server (KWIM.INI in server mode, Servidor naming the server), the year's
// database, the chart's TABDEF and the attachment base read through it,
// against the same run in local mode on the embedded engine: each file and
// log row byte for byte the same.
#include "generators/anos/tests/ServidorAnos.h"

#include "generators/common/tests/EscolhasDemo.h"
#include "generators/2026/tests/AnexosDemo.h"

#include "core/TDM.h"
#include "documents/CriaKXFileManager.h"
#include "log/TLogDB.h"
#include "pcasp/InstalaPCASP.h"
#include "platform/db/TFDService.h"
#include "platform/testkit/TestDatabase.h"

#include <gtest/gtest.h>

namespace ServidorTest_ {

using ServidorAnos::TExecucao;
using ServidorAnos::TModo;
using ComServidor = ServidorAnos::ComServidor;

// A year's demo, a type of its generator, as a user runs it from the window.
struct TCaso {
    const char* nome;
    const char* ano;
    int tipo;
};

const TCaso kCasos[] = {
    {"2026_IP", "2026", TdmGERA2026::tIP},
    {"2026_AIP", "2026", TdmGERA2026::tAIP},
    {"2026_AM", "2026", TdmGERA2026::tAM},
    {"2026_BALANCETE", "2026", TdmGERA2026::tBALANCETE},
    {"2026_DCASP", "2026", TdmGERA2026::tDCASP},
    {"2026_EDITAL", "2026", TdmGERA2026::tEDITAL},
    {"2026_OBRA", "2026", TdmGERA2026::tOBRA},
    {"2026_BASICO", "2026", TdmGERA2026::tBASICO},
    {"2022_AM", "2022", TdmGera2022::tAM},
    {"2022_BALANCETE", "2022", TdmGera2022::tBALANCETE},
    {"2019_AM", "2019", TdmGera2019::tAM},
    {"2019_BALANCETE", "2019", TdmGera2019::tBALANCETE},
};

struct PeloServidor : ServidorAnos::ComServidor, ::testing::WithParamInterface<TCaso> {};

TEST_P(PeloServidor, EveryFileAndLogRowAsTheEmbeddedRun)
{
    const TCaso& c = GetParam();
    const TExecucao local = ServidorAnos::Executa(QString::fromLatin1(c.ano), c.tipo, TModo::Local, nullptr);
    const TExecucao servidor = ServidorAnos::Executa(QString::fromLatin1(c.ano), c.tipo, TModo::Servidor, Servidor());
    // The run went through the server and read the chart and the attachments there.
    EXPECT_TRUE(servidor.baseAno.startsWith(Servidor()->Host() + QLatin1Char(':'))) << servidor.baseAno.toStdString();
    EXPECT_TRUE(servidor.conexaoRemota);
    EXPECT_FALSE(local.conexaoRemota);
    EXPECT_FALSE(local.arquivos.empty());
    EXPECT_EQ(local.confirmou, servidor.confirmou);
    EXPECT_EQ(local.resultado, servidor.resultado);
    EXPECT_EQ(local.log, servidor.log);
    EXPECT_EQ(local.dialogos, servidor.dialogos);
    EXPECT_EQ(local.travas, servidor.travas);
    QStringList nomesLocal, nomesServidor;
    for (const auto& [n, b] : local.arquivos)
        nomesLocal << n;
    for (const auto& [n, b] : servidor.arquivos)
        nomesServidor << n;
    ASSERT_EQ(nomesLocal, nomesServidor);
    for (const auto& [n, b] : local.arquivos)
        EXPECT_TRUE(b == servidor.arquivos.at(n)) << n.toStdString() << "\n" << b.left(400).toStdString() << "\n---\n"
                                                  << servidor.arquivos.at(n).left(400).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Demo, PeloServidor, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCaso>& i) { return std::string(i.param.nome); });

// The session's server version is the one the server's service manager
// reports, asked at the host and port the connection names.
TEST_F(ComServidor, SessionServerVersionFromTheServersServiceManager)
{
    TestInstalacao inst{QStringLiteral("2026"), false};
    ServidorAnos::Modo_Servidor(inst, *Servidor());
    inst.CriaDM();
    ASSERT_TRUE(DM->Conexao.Connected() || (DM->Conexao.Open(), true));
    NewLogDB(&DM->Conexao)->iniciaLog();
    const QString versao = DM->Conexao
                               .ExecSQLScalar(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', "
                                                             "'SESSION_CONECTADO_FB') FROM RDB$DATABASE"))
                               .toString();
    TFDService servico({Servidor()->Host(), TestDatabase::TestUser(), ServidorAnos::kSenha});
    EXPECT_EQ(versao, servico.ServerVersion());
    EXPECT_TRUE(versao.startsWith(QLatin1String("LI-V3"))) << versao.toStdString();
}

} // namespace ServidorTest_
