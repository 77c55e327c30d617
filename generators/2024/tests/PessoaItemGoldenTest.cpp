// The 2024 persons and items files against their golden files: the month's
// registrations and changes, an empty month, and a month whose commitments
// and contracts files cite a person and products registered in June, which
// May then sends and marks as sent.
#include "generators/2024/tests/Ano2024.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"

#include <QFile>
#include <map>
#include <vector>
#include <gtest/gtest.h>

namespace PessoaItemGoldenTest_ {

const TCasoMes kCasos[] = {
    // New, changed, invalid, foreign and unnamed persons of May.
    {"AM", "PESSOA", "mes", "05"},
    {"AM", "PESSOA", "sem_pessoas", "05"},
    // Persons without a name: sent blank, with a warning each.
    {"AM", "PESSOA", "sem_nome", "05"},
    // June after May sent what June registered.
    {"AM", "PESSOA", "enviado_antes", "06"},
    // New and changed products of May, to the evening of its last day.
    {"AM", "ITEM", "mes", "05"},
    {"AM", "ITEM", "sem_itens", "05"},
    {"AM", "ITEM", "enviado_antes", "06"},
};

struct ArquivosPessoaItem2024 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosPessoaItem2024, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2024::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2024::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosPessoaItem2024, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

// What the run below left: each file's bytes and log, the send dates.
struct TResultado {
    std::map<QString, ExecucaoAno::TSaida> arquivos;
    std::map<QString, QString> envios;
};
TResultado g_resultado;
bool g_apenasLog = false;
// The files of the run, in the package's order.
std::vector<const char*> g_arquivos;
const std::vector<const char*> kEmpenhosContratos = {"EMP", "CONTRATOS", "PESSOA", "ITEM"};

// May's run as the package makes it: the files of g_arquivos (the persons
// and items files last), each file's log of its own.
class ModuloDaExecucao : public TModuloTeste {
public:
    explicit ModuloDaExecucao(std::unique_ptr<TdmGERA2024> dm) : m_dm(std::move(dm)) {}
    TMotorGerador& Motor() override { return *m_dm; }
    bool Escreve(const TCasoMes&) override
    {
        TdmGERA2024& dm = *m_dm;
        for (const char* codigo : g_arquivos) {
            const QString arquivo = QString::fromLatin1(codigo);
            const bool ultimos = arquivo == QLatin1String("PESSOA") || arquivo == QLatin1String("ITEM");
            dm.Apenas_Log = ultimos && g_apenasLog;
            dm.Iniciar_Log_Execucao();
            if (!dm.Escrever_Arquivo(TdmGERA2024::tAM, arquivo))
                return false;
            if (!ultimos)
                continue;
            ExecucaoAno::TSaida& s = g_resultado.arquivos[arquivo];
            s.log = ExecucaoAno::Texto_Log(dm);
            QFile f(dm.PathCSV + arquivo + QStringLiteral(".CSV"));
            s.existe = f.open(QIODevice::ReadOnly);
            s.arquivo = s.existe ? f.readAll() : QByteArray();
        }
        dm.Para_Cada_Linha(QStringLiteral("SELECT CAST(CODIF AS VARCHAR(20)) AS CHAVE, "
                                          "CAST(DTENVIO_TCE AS DATE) AS ENVIO FROM DESFOR "
                                          "UNION ALL SELECT CADPRO, CAST(ENVIADO_TCE AS DATE) FROM CADEST"),
                           {}, [&] { g_resultado.envios[dm.Aux8(QStringLiteral("CHAVE"))] = dm.Aux8(QStringLiteral("ENVIO")); });
        return true;
    }

private:
    std::unique_ptr<TdmGERA2024> m_dm;
};

std::unique_ptr<TModuloTeste> CriaDaExecucao(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                             const QString& saida)
{
    return std::make_unique<ModuloDaExecucao>(Ano2024::Modulo(g, c, exercicio, saida));
}

const TAnoTeste kAnoDaExecucao{Ano2024::kAno.ano, Ano2024::kAno.pasta, Ano2024::kAno.agora, &CriaDaExecucao};

struct PessoasItensDaExecucao2024 : ::testing::TestWithParam<bool> {};

// A run of the log alone sets no send date, and checks what the real run,
// which sets them, checks: its log is the real run's.
TEST_P(PessoasItensDaExecucao2024, TheMonthsFilesBringLaterRegistrationsIntoTheMonth)
{
    g_apenasLog = GetParam();
    g_resultado = {};
    g_arquivos = kEmpenhosContratos;
    const TCasoMes caso{"AM", "PESSOA", "da_execucao", "05"};
    ExecucaoAno::Executa(kAnoDaExecucao, Ano2024::kAno, caso);
    for (const char* codigo : {"PESSOA", "ITEM"}) {
        const TCasoMes doArquivo{"AM", codigo, "da_execucao", "05"};
        const ExecucaoAno::TSaida& s = g_resultado.arquivos[QString::fromLatin1(codigo)];
        const QString golden = ExecucaoAno::Golden(Ano2024::kAno, doArquivo);
        if (!g_apenasLog) {
            EXPECT_TRUE(s.existe) << codigo;
            EXPECT_TRUE(GoldenFile::CompareBytes(s.arquivo, golden + QStringLiteral(".CSV"))) << codigo;
        }
        EXPECT_TRUE(GoldenFile::CompareBytes(s.log, golden + QStringLiteral(".log"))) << codigo;
    }
    const QString maio = g_apenasLog ? QString() : QStringLiteral("01/05/2024");
    const std::map<QString, QString> esperados{
        {QStringLiteral("130"), maio},       {QStringLiteral("131"), QString()},  {QStringLiteral("50"), QStringLiteral("01/03/2023")},
        {QStringLiteral("001.001"), maio},   {QStringLiteral("001.002"), maio},   {QStringLiteral("001.009"), QString()},
    };
    for (const auto& [chave, envio] : esperados)
        EXPECT_EQ(g_resultado.envios[chave], envio) << chave.toStdString();
}

INSTANTIATE_TEST_SUITE_P(AM, PessoasItensDaExecucao2024, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "apenas_log" : "arquivos"; });

// May's agreement whose grantor was registered in June: the agreements' file
// cites the grantor, so May's persons file sends it as new and marks it sent;
// a person of June that no file cites is left for June.
TEST(PessoasDaExecucao2024, TheAgreementsFileBringsItsGrantorIntoTheMonth)
{
    g_apenasLog = false;
    g_resultado = {};
    g_arquivos = {"CONV", "PESSOA"};
    const TCasoMes caso{"AM", "PESSOA", "concedente", "05"};
    ExecucaoAno::Executa(kAnoDaExecucao, Ano2024::kAno, caso);
    const ExecucaoAno::TSaida& s = g_resultado.arquivos[QStringLiteral("PESSOA")];
    const QString golden = ExecucaoAno::Golden(Ano2024::kAno, caso);
    EXPECT_TRUE(s.existe);
    EXPECT_TRUE(GoldenFile::CompareBytes(s.arquivo, golden + QStringLiteral(".CSV")));
    EXPECT_TRUE(GoldenFile::CompareBytes(s.log, golden + QStringLiteral(".log")));
    EXPECT_EQ(g_resultado.envios[QStringLiteral("140")], QStringLiteral("01/05/2024"));
    EXPECT_EQ(g_resultado.envios[QStringLiteral("141")], QString());
}

// The persons file run alone on the same month: no file cited the grantor,
// so it waits for June and the month has no person.
TEST(PessoasDaExecucao2024, WithoutTheAgreementsFileTheGrantorWaitsForItsMonth)
{
    g_apenasLog = false;
    g_resultado = {};
    g_arquivos = {"PESSOA"};
    ExecucaoAno::Executa(kAnoDaExecucao, Ano2024::kAno, {"AM", "PESSOA", "concedente", "05"});
    const ExecucaoAno::TSaida& s = g_resultado.arquivos[QStringLiteral("PESSOA")];
    const QString vazio = ExecucaoAno::Golden(Ano2024::kAno, {"AM", "PESSOA", "sem_pessoas", "05"});
    EXPECT_TRUE(s.existe);
    EXPECT_TRUE(GoldenFile::CompareBytes(s.arquivo, vazio + QStringLiteral(".CSV")));
    EXPECT_TRUE(GoldenFile::CompareBytes(s.log, vazio + QStringLiteral(".log")));
    EXPECT_EQ(g_resultado.envios[QStringLiteral("140")], QString());
}

} // namespace PessoaItemGoldenTest_
