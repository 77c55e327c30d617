// The 2025 bank-accounts file against its golden files, and the December
// listing of the accounts it prints beside them.
#include "generators/2025/tests/Ano2025.h"

#include "core/testkit/FixturaSQL.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/os/VersaoPrograma.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <ostream>
#include <gtest/gtest.h>

namespace CTBGoldenTest_ {

struct Caso {
    TCasoMes mes;
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.mes.arquivo << " " << c.mes.caso << " " << c.mes.mes;
}

struct CTB2025 : ::testing::TestWithParam<Caso> {};

TEST_P(CTB2025, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam().mes;
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2025::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2025::kAno, c, s);
}

// January: the pension-fund balances reclassified, one of an account without
// a kind 2 row, check digits of the second "-" part and a movement before
// the account's opening. May: an account at an unregistered agency left out
// of record 10, the collecting agents summed per detail, a cash account's
// among them; an entry of the month without its detail's key, in the
// movements and out of the balances, warned of. December: the month whose
// listing goes beside the file.
const Caso kCasos[] = {
    {{"AM", "CTB", "janeiro", "01"}},
    {{"AM", "CTB", "maio", "05"}},
    {{"AM", "CTB", "dezembro", "12"}},
    {{"AM", "CTB", "sem_conta", "05"}},
    {{"AM", "CTB", "lancamento_sem_detalhe", "05"}},
    // One credit order with a line on each of two accounts, only the first
    // an inter-body transfer: "12" on the first account alone.
    {{"AM", "CTB", "ordem_em_duas_contas", "05"}},
};

INSTANTIATE_TEST_SUITE_P(AM, CTB2025, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.mes.caso); });

// The December listing as pdftotext reads it, the columns in their places.
QString Texto_Listagem(const TCasoMes& c)
{
    TestInstalacao inst{QStringLiteral("2025"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{Ano2025::kAno.agora};
    VersaoFixa versao{QStringLiteral("2.1.0.7")};
    TelaGravador g;
    QTemporaryDir saida;
    const QString fixturas = Ano2025::kAno.pasta + QStringLiteral("fixtures/AM/");
    FixturaSQL::Carrega(inst, fixturas, QStringLiteral("base.sql"));
    FixturaSQL::Carrega(inst, fixturas,
                        QString::fromLatin1(c.arquivo) + QLatin1Char('/') + QString::fromLatin1(c.caso)
                            + QStringLiteral(".sql"));
    inst.CriaDM();
    const auto dm = Ano2025::Modulo(g, c, QStringLiteral("2025"), saida.path() + QLatin1Char('/'));
    dm->Escrever_Arquivo(TdmGERA2025::tAM, QStringLiteral("CTB"));
    const QString pdf = dm->PathCSV + QStringLiteral("Listagem_da_Contas_Bancarias_para_Extrato_Bancario_2025.pdf");
    if (!QFile::exists(pdf))
        return QString();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext: " << p.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The line of `texto` holding every word, each found after the one before.
bool Em_Ordem(const QString& texto, const QStringList& palavras)
{
    for (const QString& linha : texto.split(QLatin1Char('\n'))) {
        qsizetype de = 0;
        bool todas = true;
        for (const QString& p : palavras) {
            const qsizetype i = linha.indexOf(p, de);
            if (i < 0) {
                todas = false;
                break;
            }
            de = i + p.size();
        }
        if (todas)
            return true;
    }
    return false;
}

// The file name comes first: the heads and the account's row in the
// listing's order; the accounting account 3111 is not listed.
TEST(ListagemExtratos2025, FileNameIsTheFirstColumn)
{
    const QString texto = Texto_Listagem({"AM", "CTB", "dezembro", "12"});
    ASSERT_FALSE(texto.isEmpty());
    EXPECT_TRUE(texto.contains(
        QStringLiteral("Listagem das Contas Bancárias para Auxiliar no envio dos Extratos Bancários")))
        << texto.toStdString();
    EXPECT_TRUE(Em_Ordem(texto, {QStringLiteral("Nome do Arquivo"), QStringLiteral("Banco"),
                                 QStringLiteral("Agencia"), QStringLiteral("Conta Completa"),
                                 QStringLiteral("Cod. Conta"), QStringLiteral("Conta TCE"),
                                 QStringLiteral("Descrição")}))
        << texto.toStdString();
    EXPECT_TRUE(Em_Ordem(texto, {QStringLiteral("CTB_02_501.pdf"), QStringLiteral("104"), QStringLiteral("0077"),
                                 QStringLiteral("1001-2"), QStringLiteral("501"), QStringLiteral("CONTA DEZEMBRO")}))
        << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("RESULTADO"))) << texto.toStdString();
}

// Outside December, and in a December without accounts, no listing.
TEST(ListagemExtratos2025, NoneOutsideDecemberNorWithoutAccounts)
{
    EXPECT_TRUE(Texto_Listagem({"AM", "CTB", "maio", "05"}).isEmpty());
    EXPECT_TRUE(Texto_Listagem({"AM", "CTB", "sem_conta", "12"}).isEmpty());
}

} // namespace CTBGoldenTest_
