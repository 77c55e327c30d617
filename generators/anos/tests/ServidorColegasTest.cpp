// Colleagues saving while a workstation makes May's monthly package on the
// office's server. The run reads one view and makes its own writes (the
// send-date stamps of the persons and products it sends) in transactions of
// their own: a colleague's committed save of a stamped row leaves the run
// its package and its stamp; an edit not yet saved, held past the run's wait
// on a row it stamps, stops the run before its package is named with a
// Portuguese message naming the registration, the older package kept and
// nothing stamped; an edit held on a row the run only reads hinders nothing.
#include "generators/anos/tests/ServidorAnos.h"

#include "core/TDM.h"
#include "platform/db/TFDConnection.h"

#include <QStringList>
#include <chrono>
#include <thread>
#include <gtest/gtest.h>

namespace ServidorColegasTest_ {

using ServidorAnos::TExecucao;
using ServidorAnos::TModo;

enum class TColega {
    SalvaDuranteAGeracao, // opens and saves the rows while the second file is written
    EditaSemSalvar,       // opens them from the second file on and saves nothing until the run ends
    SalvaNaEspera,        // opens them from the second file on and saves them while the run waits for them
};

struct TCaso {
    const char* nome;
    const char* ano;
    int tipo;
    TColega colega;
    // The colleague's edit: the rows saved again as they are.
    const char* edicao;
    // The rows' send dates, as "code=date" joined by ",", and after a run
    // that sent them (each the month's first day).
    QString envios;
    const char* enviados;
    // What the month's runs stamp, undone: the base as before any run.
    std::vector<const char*> desfaz;
    // The run only reads the edited rows.
    bool soLeitura;
    // The registration the message names.
    const char* cadastro;
};

void PrintTo(const TCaso& c, std::ostream* os) { *os << c.nome; }

const std::vector<const char*> kDesfaz2018 = {
    "UPDATE DESFOR SET DTENVIO_TCE = NULL WHERE DTENVIO_TCE = '2018-05-01'",
    "UPDATE CADEST SET ENVIADO_TCE = NULL WHERE CAST(ENVIADO_TCE AS DATE) = '2018-05-01'",
};
const std::vector<const char*> kDesfaz2023 = {"UPDATE DESFOR SET DTENVIO_TCE = NULL WHERE DTENVIO_TCE = '2023-05-01'"};

// 2018 stamps every cited supplier and product never sent; 2023 brings into
// May person 7104, registered in a later month and cited by May's files.
const char* const kFornecedores2018 = "UPDATE DESFOR SET INSMF = INSMF WHERE CODIF IN (101011, 103001)";
// The send dates of DESFOR's rows `onde`, as "code=date" joined by ",".
QString Envios_Fornecedores(const char* onde)
{
    return QStringLiteral("SELECT LIST(X) FROM (SELECT CODIF || '=' || COALESCE(CAST(DTENVIO_TCE AS VARCHAR(10)), '-') "
                          "AS X FROM DESFOR WHERE %1 ORDER BY CODIF)")
        .arg(QLatin1String(onde));
}
const QString kEnviosFornecedores2018 = Envios_Fornecedores("CODIF IN (101011, 103001)");
const char* const kProdutos2018 = "UPDATE CADEST SET DISC1 = DISC1 WHERE CADPRO IN ('103.001.001', '108.001.001')";
const QString kEnviosProdutos2018 = QStringLiteral(
    "SELECT LIST(X) FROM (SELECT TRIM(CADPRO) || '=' || COALESCE(CAST(CAST(ENVIADO_TCE AS DATE) AS VARCHAR(10)), '-') "
    "AS X FROM CADEST WHERE CADPRO IN ('103.001.001', '108.001.001') ORDER BY CADPRO)");
const char* const kPessoa2023 = "UPDATE DESFOR SET INSMF = INSMF WHERE CODIF = 7104";
const QString kEnviosPessoa2023 = Envios_Fornecedores("CODIF = 7104");
// Suppliers sent in earlier years: May's files read them, nothing stamps them.
const char* const kLidos2018 = "UPDATE DESFOR SET NOME = NOME WHERE CODIF IN (105001, 105002)";
const QString kEnviosLidos2018 = Envios_Fornecedores("CODIF IN (101011, 103001, 105001)");

const char* const kFornecedores = "Cadastro de Fornecedores / Pessoas";

const TCaso kCasos[] = {
    {"fornecedores_2018_salvos", "2018", TdmGera2018::tAM, TColega::SalvaDuranteAGeracao, kFornecedores2018,
     kEnviosFornecedores2018, "101011=2018-05-01,103001=2018-05-01", kDesfaz2018, false, kFornecedores},
    {"fornecedores_2018_em_edicao", "2018", TdmGera2018::tAM, TColega::EditaSemSalvar, kFornecedores2018,
     kEnviosFornecedores2018, "101011=2018-05-01,103001=2018-05-01", kDesfaz2018, false, kFornecedores},
    {"produtos_2018_salvos", "2018", TdmGera2018::tAM, TColega::SalvaDuranteAGeracao, kProdutos2018,
     kEnviosProdutos2018, "103.001.001=2018-05-01,108.001.001=2018-05-01", kDesfaz2018, false, nullptr},
    {"produtos_2018_em_edicao", "2018", TdmGera2018::tAM, TColega::EditaSemSalvar, kProdutos2018, kEnviosProdutos2018,
     "103.001.001=2018-05-01,108.001.001=2018-05-01", kDesfaz2018, false, "Cadastro de Produtos"},
    {"fornecedores_2018_salvos_na_espera", "2018", TdmGera2018::tAM, TColega::SalvaNaEspera, kFornecedores2018,
     kEnviosFornecedores2018, "101011=2018-05-01,103001=2018-05-01", kDesfaz2018, false, nullptr},
    {"pessoa_2023_salva_na_espera", "2023", TdmGera2023::tAM, TColega::SalvaNaEspera, kPessoa2023, kEnviosPessoa2023,
     "7104=2023-05-01", kDesfaz2023, false, nullptr},
    {"pessoa_2023_salva", "2023", TdmGera2023::tAM, TColega::SalvaDuranteAGeracao, kPessoa2023, kEnviosPessoa2023,
     "7104=2023-05-01", kDesfaz2023, false, nullptr},
    {"pessoa_2023_em_edicao", "2023", TdmGera2023::tAM, TColega::EditaSemSalvar, kPessoa2023, kEnviosPessoa2023,
     "7104=2023-05-01", kDesfaz2023, false, kFornecedores},
    {"lidos_2018_em_edicao", "2018", TdmGera2018::tAM, TColega::EditaSemSalvar, kLidos2018, kEnviosLidos2018,
     "101011=2018-05-01,103001=2018-05-01,105001=2017-03-02", kDesfaz2018, true, nullptr},
};

QString valor(TFDConnection& c, const QString& sql) { return c.ExecSQLScalar(sql).toString(); }

QStringList diferentes(const TExecucao& a, const TExecucao& b)
{
    QStringList r;
    for (const auto& [nome, bytes] : a.arquivos)
        if (!b.arquivos.count(nome) || b.arquivos.at(nome) != bytes)
            r << nome;
    for (const auto& [nome, bytes] : b.arquivos)
        if (!a.arquivos.count(nome))
            r << nome;
    return r;
}

struct Colegas : ServidorAnos::ComServidor, ::testing::WithParamInterface<TCaso> {};

TEST_P(Colegas, TheRunsOwnWritesNeitherRefuseNorAreRefused)
{
    const TCaso& caso = GetParam();
    const QString ano = QString::fromLatin1(caso.ano);
    ServidorAnos::TDemo demo(ano, TModo::Servidor, Servidor());
    auto colega = ServidorAnos::Conecta(*Servidor(), demo.Base());
    const QString nuncaEnviados = valor(*colega, caso.envios);

    // The month's package as it stands, no colleague at work: the older
    // package; then the base as before it.
    const TExecucao anterior = demo.Corre(caso.tipo);
    ASSERT_FALSE(anterior.resultado.isEmpty()) << anterior.falha.toStdString();
    EXPECT_EQ(valor(*colega, caso.envios), QString::fromLatin1(caso.enviados));
    for (const char* sql : caso.desfaz)
        colega->ExecSQL(QString::fromLatin1(sql));
    ASSERT_EQ(valor(*colega, caso.envios), nuncaEnviados);

    ServidorAnos::TOpcoes opcoes;
    // A second's wait, not a user's few: the test has no time to lose; a
    // save while the run waits, time to see the run waiting.
    const bool naEspera = caso.colega == TColega::SalvaNaEspera;
    opcoes.antes = [naEspera](TModuloGerador& dm) { dm.Espera_Bloqueio = naEspera ? 20 : 1; };
    int arquivos = 0;
    std::thread salva;
    bool viuEsperar = false;
    opcoes.aoListar = [&](const QString&) {
        if (++arquivos != 2)
            return;
        colega->StartTransaction();
        colega->ExecSQL(QString::fromLatin1(caso.edicao));
        if (caso.colega == TColega::SalvaDuranteAGeracao)
            colega->Commit();
        if (!naEspera)
            return;
        // Saved once the run's stamp is seen waiting for the rows.
        salva = std::thread([&] {
            auto monitor = ServidorAnos::Conecta(*Servidor(), demo.Base());
            const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(15);
            while (!viuEsperar && std::chrono::steady_clock::now() < limite) {
                monitor->StartTransaction();
                viuEsperar = monitor->ExecSQLScalar(QStringLiteral(
                                 "SELECT COUNT(*) FROM MON$STATEMENTS S WHERE S.MON$STATE = 1 "
                                 "AND S.MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND S.MON$SQL_TEXT CONTAINING 'T.DTENVIO_TCE = '"))
                                 .toInt64()
                             > 0;
                monitor->Commit();
                std::this_thread::yield();
            }
            colega->Commit();
        });
    };
    const TExecucao r = demo.Corre(caso.tipo, opcoes);
    if (salva.joinable())
        salva.join();
    ASSERT_GE(arquivos, 2);
    if (naEspera)
        EXPECT_TRUE(viuEsperar) << "the run never waited for the colleague's rows";
    // The colleague gives up the edit after the run.
    if (colega->InTransaction())
        colega->Rollback();

    if (caso.colega != TColega::EditaSemSalvar || caso.soLeitura) {
        // The package of the month as the older one, and the stamps.
        EXPECT_TRUE(r.falha.isEmpty()) << r.falha.toStdString();
        EXPECT_EQ(r.resultado, anterior.resultado);
        EXPECT_EQ(r.log, anterior.log);
        EXPECT_TRUE(diferentes(anterior, r).isEmpty()) << diferentes(anterior, r).join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(valor(*colega, caso.envios), QString::fromLatin1(caso.enviados));
        return;
    }
    // Stopped before its package was named: the older package kept, nothing
    // of the run left, no stamp, no lock moved; told in Portuguese.
    EXPECT_TRUE(r.resultado.isEmpty()) << r.resultado.toStdString();
    EXPECT_TRUE(r.falha.contains(QString::fromUtf8(caso.cadastro))) << r.falha.toStdString();
    EXPECT_TRUE(r.falha.contains(QStringLiteral("salve ou cancele"))) << r.falha.toStdString();
    EXPECT_TRUE(r.falha.contains(QStringLiteral("gere novamente"))) << r.falha.toStdString();
    for (const char* ingles : {"deadlock", "conflict", "concurrent"})
        EXPECT_FALSE(r.falha.contains(QLatin1String(ingles), Qt::CaseInsensitive)) << r.falha.toStdString();
    EXPECT_TRUE(diferentes(anterior, r).isEmpty()) << diferentes(anterior, r).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(valor(*colega, caso.envios), nuncaEnviados);
    EXPECT_EQ(r.travas, anterior.travas);
}

INSTANTIATE_TEST_SUITE_P(Maio, Colegas, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCaso>& i) { return std::string(i.param.nome); });

// The locks the run writes on the client record (the purchases lock before
// the files, the movement lock after a clean package) wait, as its own
// writes do, for a colleague who has that record open:
// saved within the wait, the lock is moved; held past it, the package stays
// made and the lock not moved, told in Portuguese naming the registration.
struct TCasoTrava {
    const char* nome;
    const char* ano;
    int tipo;
    bool salvaNaEspera;
    // The lock as no run has moved it yet.
    const char* limpa;
    // The colleague's edit, from before the run until it ends (or its save).
    const char* edicao;
    // The lock's date(s), and what the run moves it to (the period's last day).
    const char* trava;
    const char* movida;
    // The text of the run's lock write, as the server shows it while waiting.
    const char* escrita;
    // Held past the wait: what the user is told.
    const char* aviso;
};

void PrintTo(const TCasoTrava& c, std::ostream* os) { *os << c.nome; }

const char* const kCompras2018 =
    "Não foi possível gravar a trava das movimentações do Módulo Compras: um registro do Cadastro do Cliente "
    "está sendo alterado por outro usuário";
const char* const kMovimento2026 =
    "Não foi possível gravar a trava das movimentações dos Módulos Contas e Compras: um registro do Cadastro do "
    "Cliente está sendo alterado por outro usuário";
const char* const kCliente = "UPDATE CADCLI SET CLNT1 = CLNT1";
const char* const kBloqueioC = "SELECT LIST(COALESCE(CAST(BLOQUEIOC AS VARCHAR(10)), '-')) FROM CADCLI";
const char* const kBloqueio = "SELECT LIST(COALESCE(CAST(BLOQUEIO AS VARCHAR(10)), '-')) FROM CADCLI";

const TCasoTrava kCasosTrava[] = {
    {"compras_2018_em_edicao", "2018", TdmGera2018::tAM, false, "UPDATE CADCLI SET BLOQUEIOC = NULL", kCliente,
     kBloqueioC, "2018-05-31", "SET BLOQUEIOC", kCompras2018},
    {"compras_2018_salva_na_espera", "2018", TdmGera2018::tAM, true, "UPDATE CADCLI SET BLOQUEIOC = NULL", kCliente,
     kBloqueioC, "2018-05-31", "SET BLOQUEIOC", kCompras2018},
    {"movimento_2026_em_edicao", "2026", TdmGERA2026::tAM, false, "UPDATE CADCLI SET BLOQUEIO = NULL", kCliente,
     kBloqueio, "2026-05-31", "SET BLOQUEIO ", kMovimento2026},
    {"movimento_2026_salva_na_espera", "2026", TdmGERA2026::tAM, true, "UPDATE CADCLI SET BLOQUEIO = NULL", kCliente,
     kBloqueio, "2026-05-31", "SET BLOQUEIO ", kMovimento2026},
};

struct Travas : ServidorAnos::ComServidor, ::testing::WithParamInterface<TCasoTrava> {};

TEST_P(Travas, TheRunsLocksWaitForAColleaguesEdit)
{
    const TCasoTrava& caso = GetParam();
    ServidorAnos::TDemo demo(QString::fromLatin1(caso.ano), TModo::Servidor, Servidor());
    auto colega = ServidorAnos::Conecta(*Servidor(), demo.Base());
    colega->ExecSQL(QString::fromLatin1(caso.limpa));
    const QString antes = valor(*colega, QString::fromLatin1(caso.trava));
    ASSERT_NE(antes, QString::fromLatin1(caso.movida));

    ServidorAnos::TOpcoes opcoes;
    std::thread salva;
    bool viuEsperar = false;
    opcoes.antes = [&](TModuloGerador& dm) {
        // A second's wait, not a user's few; a save while the run waits,
        // time to see it waiting.
        dm.Espera_Bloqueio = caso.salvaNaEspera ? 20 : 1;
        colega->StartTransaction();
        colega->ExecSQL(QString::fromUtf8(caso.edicao));
        if (!caso.salvaNaEspera)
            return;
        salva = std::thread([&] {
            auto monitor = ServidorAnos::Conecta(*Servidor(), demo.Base());
            const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(120);
            while (!viuEsperar && std::chrono::steady_clock::now() < limite) {
                monitor->StartTransaction();
                viuEsperar = monitor->ExecSQLScalar(
                                     QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS S WHERE S.MON$STATE = 1 "
                                                    "AND S.MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                                                    "AND S.MON$SQL_TEXT CONTAINING '%1'")
                                         .arg(QLatin1String(caso.escrita)))
                                     .toInt64()
                             > 0;
                monitor->Commit();
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            colega->Commit();
        });
    };
    const TExecucao r = demo.Corre(caso.tipo, opcoes);
    if (salva.joinable())
        salva.join();
    if (colega->InTransaction())
        colega->Rollback();
    const QString ditos = r.dialogos.join(QLatin1Char('\n'));

    // The package is made either way.
    EXPECT_TRUE(r.falha.isEmpty()) << r.falha.toStdString();
    EXPECT_TRUE(r.resultado.startsWith(QLatin1String("pacote=1 "))) << r.resultado.toStdString();
    if (caso.salvaNaEspera) {
        EXPECT_TRUE(viuEsperar) << "the run never waited for the colleague's row";
        EXPECT_EQ(valor(*colega, QString::fromLatin1(caso.trava)), QString::fromLatin1(caso.movida));
        EXPECT_FALSE(ditos.contains(QStringLiteral("Não foi possível gravar"))) << ditos.toStdString();
        // The movement lock says it was written.
        if (caso.trava != kBloqueioC) {
            EXPECT_TRUE(r.resultado.contains(QLatin1String(" trava=1 "))) << r.resultado.toStdString();
        }
        return;
    }
    if (caso.trava != kBloqueioC) {
        EXPECT_TRUE(r.resultado.contains(QLatin1String(" trava=0 "))) << r.resultado.toStdString();
    }
    EXPECT_EQ(valor(*colega, QString::fromLatin1(caso.trava)), antes);
    EXPECT_TRUE(ditos.contains(QString::fromUtf8(caso.aviso))) << ditos.toStdString();
    EXPECT_TRUE(ditos.contains(QStringLiteral("salve ou cancele essa alteração"))) << ditos.toStdString();
    for (const char* ingles : {"deadlock", "conflict", "concurrent", "lock"})
        EXPECT_FALSE(ditos.contains(QLatin1String(ingles), Qt::CaseInsensitive)) << ditos.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Maio, Travas, ::testing::ValuesIn(kCasosTrava),
                         [](const ::testing::TestParamInfo<TCasoTrava>& i) { return std::string(i.param.nome); });

} // namespace ServidorColegasTest_
