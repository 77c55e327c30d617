// The monthly run of 05/2021 killed at any point (InterrupcaoAM), on the demo's May with its laws
// moved to April, whose whole package is then clean: the movement lock of every client row. Nothing
// half done is left and a new run completes.
#include "generators/2021/Perfil2021.h"
#include "generators/2021/TdmGera2021.h"
#include "generators/2021/tests/Ano2021.h"
#include "generators/common/testkit/InterrupcaoAM.h"
#include "generators/common/tests/EscolhasDemo.h"

#include "generators/2021/tests/DemoAno2021.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/testkit/TestDatabase.h"

#include <QDate>
#include <vector>

#include <gtest/gtest.h>
#include <memory>

namespace InterrupcaoTest2021_ {

// The demo's May, its laws moved to April.
void Carrega(TestInstalacao& inst)
{
    DemoAno2021::Carrega(inst);
    // The law and the decree of May moved to April: no file asks for their PDFs.
    inst.Executa(inst.Ano(),
                 {QStringLiteral("UPDATE AUTORCAM SET DTLEI = '2021-04-28' WHERE PK_AUTORCAM = 101040"),
                  QStringLiteral("UPDATE CADDECRETO SET DTLAN = '2021-04-28', DTLEI = '2021-04-28' "
                                 "WHERE PK_CADDECRETO = 101040"),
                  QStringLiteral("UPDATE DESALD SET DTLAN = '2021-04-28' WHERE FK_DECRETO = 101040")});
}

const InterrupcaoAM::TAno kAno{&Ano2021::kAno,
                               [] { return std::unique_ptr<TModuloGerador>(new TdmGera2021()); },
                               TdmGera2021::tAM,
                               [](TModuloGerador& dm) { return static_cast<TdmGera2021&>(dm).confirmar(1); },
                               &Perfil2021,
                               {},
                               &Carrega,
                               [](TModuloGerador& dm) { EscolhasDemo::Prefeitura(dm, Perfil2021()); }};

INTERRUPCAO_AM_TESTES(kAno);

// Two client bases beside the session's: the chamber's (base 2) already
// locked in June, later than the run's month, and the institute's (base 3)
// never locked. The lock goes on every row by one statement: a kill leaves
// every row as it was or, with the session's lock moved, base 3 on 31.05 as
// well; base 2 keeps June either way, and so after the next run.
const char* const kFilhoDuasBases = "InterrupcaoFilhoDuasBases.ExecutaAteSerMorto";

QDate Trava_Da_Base(TestInstalacao& inst, int db)
{
    TFDConnection c;
    c.Params().SetDatabase(inst.CaminhoBase(inst.Ano()));
    c.Params().SetUserName(TestDatabase::TestUser());
    return c.ExecSQLScalar(QStringLiteral("SELECT BLOQUEIO FROM CADCLI WHERE DB = :DB"), {Variant(db)}).toDate();
}

const InterrupcaoAM::TAno kDuasBases{
    &Ano2021::kAno,
    [] { return std::unique_ptr<TModuloGerador>(new TdmGera2021()); },
    TdmGera2021::tAM,
    [](TModuloGerador& dm) { return static_cast<TdmGera2021&>(dm).confirmar(1); },
    &Perfil2021,
    {},
    &Carrega,
    // The session on base 1, as its login chose it.
    [](TModuloGerador& dm) {
        DM->CadCli->refreshConnection(1);
        EscolhasDemo::Prefeitura(dm, Perfil2021());
    },
    {.filho = kFilhoDuasBases},
    [](TestInstalacao& inst) {
        inst.Executa(inst.Ano(),
                     {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, CGC, MEXER, EST, CLNT1, HABITANTES, EMPRESA, "
                                     "BLOQUEIO, BLOQUEIOC) SELECT 2, 2, '11.222.444/0001-98', MEXER, EST, 'CAMARA', "
                                     "HABITANTES, 2, '2021-06-30', BLOQUEIOC FROM CADCLI WHERE DB = 1"),
                      QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, CGC, MEXER, EST, CLNT1, HABITANTES, EMPRESA, "
                                     "BLOQUEIO, BLOQUEIOC) SELECT 3, 3, '11.222.555/0001-10', MEXER, EST, 'INSTITUTO', "
                                     "HABITANTES, 1, NULL, BLOQUEIOC FROM CADCLI WHERE DB = 1")});
    },
    [](TestInstalacao& inst, bool travou, bool novaExecucao) {
        const QDate base2 = Trava_Da_Base(inst, 2), base3 = Trava_Da_Base(inst, 3);
        ::testing::Test::RecordProperty(novaExecucao ? "bases_apos_nova_execucao" : "bases_apos_morte",
                                        QStringLiteral("base 2 %1, base 3 %2")
                                            .arg(base2.toString(Qt::ISODate), base3.isValid() ? base3.toString(Qt::ISODate)
                                                                                              : QStringLiteral("vazia"))
                                            .toStdString());
        SCOPED_TRACE(novaExecucao ? "after the next run" : "after the kill");
        EXPECT_EQ(base2, QDate(2021, 6, 30));
        EXPECT_EQ(base3, travou ? QDate(2021, 5, 31) : QDate());
    }};

TEST(InterrupcaoFilhoDuasBases, ExecutaAteSerMorto)
{
    InterrupcaoAM::ExecutaFilho(kDuasBases);
}

// The points around the lock: before the package, while it is written and
// put in place, inside the lock's UPDATE, after the message.
std::vector<InterrupcaoAM::Caso> Casos_Da_Trava()
{
    std::vector<InterrupcaoAM::Caso> r;
    for (const InterrupcaoAM::Caso& c : InterrupcaoAM::kCasos)
        for (const char* nome : {"ultimo_arquivo", "zip_temporario", "pacote", "dentro_da_trava", "mensagem"})
            if (QLatin1String(c.nome) == QLatin1String(nome) && c.pacoteAnterior)
                r.push_back(c);
    return r;
}

struct InterrupcaoDuasBases : ::testing::TestWithParam<InterrupcaoAM::Caso> {};

TEST_P(InterrupcaoDuasBases, EveryRowKeepsALaterLockAndTakesTheRunsOnlyWithThePackage)
{
    InterrupcaoAM::Verifica(kDuasBases, GetParam());
}

INSTANTIATE_TEST_SUITE_P(AM, InterrupcaoDuasBases, ::testing::ValuesIn(Casos_Da_Trava()), InterrupcaoAM::Nome);

} // namespace InterrupcaoTest2021_
