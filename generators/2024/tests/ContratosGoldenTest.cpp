// The 2024 contracts file against its golden files: the base month of
// fixtures/AM/base.sql plus each case's rows, the writer run as a run of May
// 2024 runs it, the file compared byte for byte and its log rows as text;
// and the products and persons it leaves for the items and persons files.
#include "generators/2024/tests/Ano2024.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "core/testkit/FixturaSQL.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/os/VersaoPrograma.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ContratosGoldenTest_ {

const TCasoMes kCasos[] = {
    // Records 10 to 13: a contract with items, an allocation and three
    // representatives (a company's, "2"; a natural person's, "1"; a foreign
    // one's, no type); a rectified one of 2023 without nature; a lease; a
    // purchase without process, items or allocations; those not sent.
    {"AM", "CONTRATOS", "contratos_do_mes", "05"},
    // Amendments (a readjustment without percentage, a suppression of a
    // works item, an unpublished extension), apostilles (one of readjustment
    // without its descriptions), a rescission.
    {"AM", "CONTRATOS", "termos", "05"},
    // Nothing of the entity in the month.
    {"AM", "CONTRATOS", "sem_contratos", "05"},
    // Each origin of a contract and its process: origin 9 sends its
    // process's number and exercise.
    {"AM", "CONTRATOS", "origens", "05"},
    // A works contract of the small-purchase list with its works items.
    {"AM", "CONTRATOS", "obra_pequena_compra", "05"},
    // A base without the previous managing unit gets its column.
    {"AM", "CONTRATOS", "base_sem_unidade_anterior", "05"},
    // What the earlier exercises' databases give: the responsible unit of a
    // process homologated in 2023, the source of allocations of earlier
    // years (none without that year's database).
    {"AM", "CONTRATOS", "exercicios_anteriores", "05", 1, "02", -1, 0, 0, "exercicios_anteriores_2023.sql"},
};

struct Contratos2024 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Contratos2024, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2024::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2024::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, Contratos2024, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.caso); });

// The module's lists once the writer has run.
QStringList g_itens, g_fornecedores;

class ModuloComListas : public TModuloTeste {
public:
    explicit ModuloComListas(std::unique_ptr<TdmGERA2024> dm) : m_dm(std::move(dm)) {}
    TMotorGerador& Motor() override { return *m_dm; }
    bool Escreve(const TCasoMes&) override
    {
        m_dm->Escrever_Arquivo(TdmGERA2024::tAM, QStringLiteral("CONTRATOS"));
        g_itens = m_dm->listaItensRemessa;
        g_fornecedores = m_dm->listaFornRemessa;
        return true;
    }

private:
    std::unique_ptr<TdmGERA2024> m_dm;
};

std::unique_ptr<TModuloTeste> CriaComListas(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                            const QString& saida)
{
    return std::make_unique<ModuloComListas>(Ano2024::Modulo(g, c, exercicio, saida));
}

const TAnoTeste kAnoComListas{Ano2024::kAno.ano, Ano2024::kAno.pasta, Ano2024::kAno.agora, &CriaComListas};

struct Listas {
    TCasoMes caso;
    QStringList itens, fornecedores;
};

struct ListasDaRemessa2024 : ::testing::TestWithParam<Listas> {};

// Every item of records 11 and 21, repeats kept; the contractor and each
// representative found among the suppliers, once.
TEST_P(ListasDaRemessa2024, ItemsAndPersonsCitedGoToTheSubmission)
{
    g_itens = g_fornecedores = {QStringLiteral("antes")};
    ExecucaoAno::Executa(kAnoComListas, Ano2024::kAno, GetParam().caso);
    EXPECT_EQ(g_itens, GetParam().itens);
    EXPECT_EQ(g_fornecedores, GetParam().fornecedores);
}

INSTANTIATE_TEST_SUITE_P(
    AM, ListasDaRemessa2024,
    ::testing::Values(Listas{kCasos[0],
                             {QStringLiteral("001.001"), QStringLiteral("001.002")},
                             {QStringLiteral("50"), QStringLiteral("32"), QStringLiteral("52"), QStringLiteral("53")}},
                      Listas{kCasos[1], {QStringLiteral("001.001")}, {}},
                      Listas{kCasos[4],
                             {QStringLiteral("003.001"), QStringLiteral("003.002"), QStringLiteral("003.003")},
                             {QStringLiteral("50"), QStringLiteral("31")}}),
    [](const auto& info) { return std::string(info.param.caso.caso); });

// An allocation of 2022 without source here: its source is in the database
// of 2022, in that year's own folder two years back, not in last year's.
TEST(ContratosAnteriores2024, AnAllocationTwoYearsBackTakesItsSourceFromThatYearsFolder)
{
    TestInstalacao inst{QStringLiteral("2024"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{Ano2024::kAno.agora};
    VersaoFixa versao{QStringLiteral("2.1.0.7")};
    TelaGravador g;
    QTemporaryDir saida;
    const QString fixturas = Ano2024::kAno.pasta + QStringLiteral("fixtures/AM/");
    FixturaSQL::Carrega(inst, fixturas, QStringLiteral("base.sql"));
    FixturaSQL::Carrega(inst, fixturas, QStringLiteral("CONTRATOS/exercicios_anteriores.sql"));
    inst.Executa(inst.Ano(),
                 {QStringLiteral("UPDATE CONTRATOS_DOTACAO SET ANO_FICHA = 2022 WHERE PK_CONTRATOS_DOTACAO = 3")});
    inst.CriaBase(QStringLiteral("2022"));
    inst.Executa(QStringLiteral("2022"),
                 {QStringLiteral("INSERT INTO DESDIS (FICHA, DB, EXTRA, EMPRESA, CATEC, FONINDUSO, FONGRUPO, FONCODIGO) "
                                 "VALUES (41, 1, 'N', 1, '3.3.90.30.00', '1', '500', '000')")});
    inst.CriaDM();
    const TCasoMes caso{"AM", "CONTRATOS", "exercicios_anteriores", "05"};
    const auto dm = Ano2024::Modulo(g, caso, QStringLiteral("2024"), saida.path() + QLatin1Char('/'));
    dm->Escrever_Arquivo(TdmGERA2024::tAM, QStringLiteral("CONTRATOS"));
    QFile f(dm->PathCSV + QStringLiteral("CONTRATOS.CSV"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArrayList dotacoes;
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (linha.startsWith("12;"))
            dotacoes << linha.trimmed();
    // This year's account, then 2022's (2023 has no database here).
    EXPECT_EQ(dotacoes, (QByteArrayList{"12;20240030;02;02003;10;301;0002;2020; ;339030;1600000;",
                                        "12;20240030;00;02003;10;301;0002;2020; ;339030; ;",
                                        "12;20240030;00;02003;10;301;0002;2020; ;339030;1500000;"}));
}

} // namespace ContratosGoldenTest_
