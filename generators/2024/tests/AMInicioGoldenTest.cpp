// The 2024 monthly files IDE, ORGAO, CONSOR, REC, ARC and AOC against their golden
// files: the base month of fixtures/AM/base.sql plus each case's rows, the
// year's writer run with the year's clock, the file compared byte for byte
// and the log rows as text. PAREC, LAO and the rest of CONSOR, REC and ARC
// are the other years' files (generators/anos).
#include "generators/2024/tests/Ano2024.h"
#include "generators/2024/tests/ModuloComFornecedores.h"
#include "generators/2024/tests/DemoAno2024.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <map>
#include <set>
#include <gtest/gtest.h>

namespace AMInicioGoldenTest_ {

const TCasoMes kCasos[] = {
    // The city hall's CNPJ also in the chamber's run; none at all.
    {"AM", "IDE", "camara", "05", 2, "01"},
    {"AM", "IDE", "sem_cnpj_prefeitura", "05"},
    // The identity cards and their issuers, cut and checked; a person
    // without position, telephone or supplier row.
    {"AM", "ORGAO", "responsaveis", "05"},
    // December's balances: received less paid per source, one negative; a
    // consortium registered without contract.
    {"AM", "CONSOR", "dezembro", "12"},
    // A CO code outside the year's six is sent as 0.
    {"AM", "REC", "codigos_co", "05"},
    {"AM", "ARC", "codigos_co", "05"},
    // No publication in record 10; the reserve's reduction in two equal
    // parts counts whole; a law not registered keeps its kind of
    // alteration, no incorporated entity is checked; a reopened credit goes
    // under the surplus; the chamber's "99;"; a credit operation's contract
    // signed on the null date has no signature.
    {"AM", "AOC", "suplementacao", "05"},
    {"AM", "AOC", "operacao_credito_sem_lei", "05"},
    {"AM", "AOC", "contrato_data_nula", "05"},
    // A decree registered twice, with and without its publication, which
    // record 10 does not send: one decree.
    {"AM", "AOC", "decreto_duas_vezes", "05"},
    // A decree of law number 0 whose laws of its date are one without a
    // number, stored first, and "S/N": the law is the one with a number.
    {"AM", "AOC", "lei_sem_numero", "05"},
    {"AM", "AOC", "credito_reaberto", "05"},
    {"AM", "AOC", "camara", "05", 2, "01"},
};

struct ArquivosAMInicio2024 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosAMInicio2024, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2024::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2024::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosAMInicio2024, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

// The body file's persons of the submission, as the persons file reads them
// after the run: the module's list once its writer has run.
QStringList g_fornecedores;

std::unique_ptr<TModuloTeste> CriaComLista(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                           const QString& saida)
{
    return std::make_unique<Ano2024::ModuloComFornecedores>(Ano2024::Modulo(g, c, exercicio, saida), g_fornecedores);
}

const TAnoTeste kAnoComLista{Ano2024::kAno.ano, Ano2024::kAno.pasta, Ano2024::kAno.agora, &CriaComLista};

struct Fornecedores {
    TCasoMes caso;
    QStringList esperados;
};

struct FornecedoresDoOrgao2024 : ::testing::TestWithParam<Fornecedores> {};

// The advisory's supplier code, also the empty one of an entity without an
// advisory, once.
TEST_P(FornecedoresDoOrgao2024, TheAdvisorysSupplierGoesToTheSubmissionsPersons)
{
    g_fornecedores = {QStringLiteral("antes")};
    ExecucaoAno::Executa(kAnoComLista, Ano2024::kAno, GetParam().caso);
    EXPECT_EQ(g_fornecedores, GetParam().esperados);
}

INSTANTIATE_TEST_SUITE_P(AM, FornecedoresDoOrgao2024,
                         ::testing::Values(Fornecedores{{"AM", "ORGAO", "responsaveis", "05"}, {QStringLiteral("20")}},
                                           Fornecedores{{"AM", "ORGAO", "camara", "05", 2, "01"}, {QString()}}),
                         [](const auto& info) { return std::string(info.param.caso.caso); });

// The demo's exercise 2024 (scripts/demo --ano 2024: the rows of
// schema/demo/2024): May's first files of the city hall's monthly package
// hold each record type their rows give, with the layout's number of fields,
// and log no error.
struct DemoMaio2024 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2024"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{Ano2024::kAno.agora};
    TelaGravador g;
    QTemporaryDir saida;

    void SetUp() override
    {
        DemoAno2024::Carrega(inst);
        inst.CriaDM();
    }
};

// A file's record types (the first field; "" for a file without one) and
// the numbers of fields their lines have.
std::map<QByteArray, std::set<int>> Tipos(const QByteArray& arquivo, bool semTipo)
{
    std::map<QByteArray, std::set<int>> tipos;
    for (QByteArray linha : arquivo.split('\n')) {
        if (!linha.endsWith(";\r"))
            continue;
        linha.chop(2);
        const QByteArrayList campos = linha.split(';');
        tipos[semTipo ? QByteArray() : campos.first()].insert(int(campos.size()));
    }
    return tipos;
}

TEST_F(DemoMaio2024, MaysFirstFilesHoldTheirRecords)
{
    const std::map<QString, std::map<QByteArray, std::set<int>>> esperados{
        {QStringLiteral("IDE"), {{"", {8}}}},
        {QStringLiteral("ORGAO"), {{"10", {10}}, {"11", {12}}}},
        {QStringLiteral("CONSOR"), {{"10", {5}}, {"20", {7}}, {"30", {15}}}},
        {QStringLiteral("PAREC"), {{"10", {8}}, {"11", {4}}}},
        {QStringLiteral("REC"), {{"10", {7}}, {"11", {11}}}},
        {QStringLiteral("ARC"), {{"20", {7}}, {"21", {11}}}},
        {QStringLiteral("LAO"), {{"10", {4}}, {"11", {6}}, {"20", {4}}, {"21", {6}}}},
        {QStringLiteral("AOC"), {{"10", {4}}, {"11", {6}}, {"12", {7}}, {"13", {4}}, {"14", {14}}, {"15", {14}}}},
    };
    const TCasoMes maio{"AM", "IDE", "demo", "05"};
    const auto dm = Ano2024::Modulo(g, maio, QStringLiteral("2024"), saida.path() + QLatin1Char('/'));
    for (const auto& [codigo, tipos] : esperados) {
        ASSERT_TRUE(dm->Escrever_Arquivo(TdmGERA2024::tAM, codigo)) << codigo.toStdString();
        const QByteArray arquivo = FixturaDemo::Arquivo(dm->PathCSV, codigo.toLatin1().constData());
        EXPECT_EQ(Tipos(arquivo, codigo == QLatin1String("IDE")), tipos) << codigo.toStdString() << "\n"
                                                                          << arquivo.toStdString();
    }
    EXPECT_EQ(QString::fromUtf8(ExecucaoAno::Texto_Log(*dm)).count(QStringLiteral("ERRO |")), 0)
        << ExecucaoAno::Texto_Log(*dm).toStdString();
}

} // namespace AMInicioGoldenTest_
