// The 2020 procurement-notice package against its golden files: the
// tenders' and the waivers' summaries with their works records, a month
// whose notices all travel in another submission, the documents saved
// beside the package, and a log-only run that files nothing.
#include "generators/2020/tests/Ano2020.h"
#include "generators/common/testkit/DocumentosEdital.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/ModuloComPassos.h"

#include <QDir>
#include <QFile>
#include <map>
#include <gtest/gtest.h>

namespace EditalGoldenTest2020_ {

const char* const kLink = "https://abadia.mg.gov.br/licitacoes";

const TCasoMes kCasos[] = {
    // Works with two works (coordinates as degrees, minutes and seconds,
    // one without), goods of two notices and a missing body, works by price
    // registration without works records, an annulled tender.
    {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "obras", .mes = "05", .linkEdital = kLink},
    // Without link: one error per record 10; a latitude whose seconds are
    // no number.
    {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "sem_link", .mes = "05"},
    // Every notice filed under submission 2: "99;".
    {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "outra_remessa", .mes = "05"},
    // A public call's unenforceability of works (seconds 12,34 whole), a
    // revoked waiver, a works waiver without works register; the waiver
    // carried out as works left out.
    {.pacote = "EDITAL", .arquivo = "REDISPI", .caso = "dispensas", .mes = "05"},
    // Two processes of one works: its address once after each one's works.
    {.pacote = "EDITAL", .arquivo = "REDISPI", .caso = "obra_de_dois", .mes = "05"},
    // The month's only waiver filed under submission 2: "99;".
    {.pacote = "EDITAL", .arquivo = "REDISPI", .caso = "outra_remessa", .mes = "05"},
};

std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio, const QString& saida)
{
    std::unique_ptr<TdmGera2020> dm = Ano2020::Modulo(g, c, exercicio, saida);
    QDir().mkpath(DocumentosEditalTeste::Pasta());
    dm->PathDOCS = DocumentosEditalTeste::Pasta() + QLatin1Char('/');
    // The entity's procurement body and unit, as the window reads them.
    dm->CodOrgao_Resplic = QStringLiteral("02");
    dm->CodUnid_Resplic = QStringLiteral("02003");
    return std::make_unique<TModuloDoAno<TdmGera2020>>(std::move(dm), Ano2020::Tipo(c.pacote));
}

const TAnoTeste kEdital{Ano2020::kAno.ano, Ano2020::kAno.pasta, Ano2020::kAno.agora, &Cria};

struct Edital2020 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Edital2020, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kEdital, c);
    ExecucaoAno::Confere_Golden(Ano2020::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(EDITAL, Edital2020, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

// Each document under the court's name, once per process; an annulled
// process's term alone, a waiver's with its kind of process.
TEST(EditalDocumentos2020, EachProcessDocumentUnderTheNameTheCourtMatchesToItsLine)
{
    const std::map<QString, QByteArray> licitacoes = {
        {QStringLiteral("EDITAL_01338_02_02003_2020_31.PDF"), "EDITAL 31"},
        {QStringLiteral("EDITAL_REVOGACAO_01338_02_02001_2020_000204.PDF"), "ANULACAO 204"},
    };
    EXPECT_EQ(DocumentosEditalTeste::Salvos(kEdital, kCasos[0]), licitacoes);
    const std::map<QString, QByteArray> dispensas = {
        {QStringLiteral("DISPENSA_01338_02_02001_2020_51_3.PDF"), "TERMO 51"},
        {QStringLiteral("DISPENSA_REVOGACAO_01338_02_02001_2020_52_1.PDF"), "REVOGACAO 52"},
    };
    EXPECT_EQ(DocumentosEditalTeste::Salvos(kEdital, kCasos[3]), dispensas);
}

auto& g_passos = ModuloComPassos::passos<TdmGera2020>;

const TAnoTeste kComPassos{Ano2020::kAno.ano, Ano2020::kAno.pasta, Ano2020::kAno.agora,
                           &ModuloComPassos::Cria<TdmGera2020, &Ano2020::Modulo>};

// Submission 1 files the month's notices; submission 2 then sends only a
// notice met for the first time, and submission 1 repeated the same file.
TEST(ControleRalic2020, EachNoticeGoesOutInTheFirstSubmissionThatMeetsIt)
{
    QByteArray primeira, segunda, repetida;
    QStringList controle;
    g_passos = [&](TdmGera2020& dm) {
        dm.linkEdital = QString::fromLatin1(kLink);
        const auto gera = [&](const char* remessa) {
            dm.nroSeqRemessaMes = QString::fromLatin1(remessa);
            dm.Escrever_Arquivo(TdmGera2020::tEDITAL, QStringLiteral("RALIC"));
            return ModuloComPassos::Arquivo(dm.PathCSV + QStringLiteral("RALIC.CSV"));
        };
        primeira = gera("1");
        ModuloComPassos::Executa_SQL(
            QStringLiteral("INSERT INTO PUBLICLIC (PK_PUBLICLIC, DB, NUMLIC, FK_CADLIC, CODPUBL, NROPUBL, EDITAL, "
                           "TIPOPUBL, DTPUB) VALUES (2008, 1, 2004, 2004, 2, '2', 'S', 'JORNAL REGIONAL', '2020-05-25')"));
        segunda = gera("2");
        repetida = gera("1");
        controle = ModuloComPassos::Controle_Edital("RALIC");
    };
    ExecucaoAno::Executa(kComPassos, Ano2020::kAno, kCasos[0]);
    EXPECT_EQ(primeira.count("\r\n"), 9);
    EXPECT_EQ(segunda, QByteArray("10;002;02001; ;2020;000204;3;DESERTA;1;1;4;2020; ;https://abadia.mg.gov.br/licitacoes;"
                                  "4;2;ALIENACAO DE SUCATA; ;1200,00;0,00; ;9;Outras origens de recurso;\r\n"));
    EXPECT_EQ(repetida, primeira);
    EXPECT_EQ(controle.size(), 6);
}

// A run of the log only writes no line, saves no document and files nothing
// in the control, but checks the notices the submission would carry.
TEST(ControleRalic2020, ALogOnlyRunFilesNothing)
{
    QStringList controle, erros, documentos;
    bool arquivo = true;
    g_passos = [&](TdmGera2020& dm) {
        QDir().mkpath(DocumentosEditalTeste::Pasta());
        dm.PathDOCS = DocumentosEditalTeste::Pasta() + QLatin1Char('/');
        QDir(dm.PathDOCS).removeRecursively();
        QDir().mkpath(dm.PathDOCS);
        dm.Apenas_Log = true;
        dm.nroSeqRemessaMes = QStringLiteral("1");
        dm.Escrever_Arquivo(TdmGera2020::tEDITAL, QStringLiteral("RALIC"));
        arquivo = QFile::exists(dm.PathCSV + QStringLiteral("RALIC.CSV"));
        documentos = QDir(dm.PathDOCS).entryList(QDir::Files);
        for (dm.CdsLog.First(); !dm.CdsLog.Eof(); dm.CdsLog.Next())
            erros << dm.CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString().trimmed();
        controle = ModuloComPassos::Controle_Edital("RALIC");
    };
    ExecucaoAno::Executa(kComPassos, Ano2020::kAno, kCasos[1]);
    EXPECT_FALSE(arquivo);
    EXPECT_EQ(documentos, QStringList());
    EXPECT_EQ(controle, QStringList());
    // The link of each of the five notices (the log keeps one of equal rows
    // of a line: all five told).
    EXPECT_TRUE(erros.contains(QStringLiteral("(10) LINK DOS DOCUMENTOS DA LICITAÇÃO")));
    EXPECT_TRUE(erros.contains(QStringLiteral("(11) DESCRIÇÃO DA ATIVIDADE DO SERVIÇO")));
}

} // namespace EditalGoldenTest2020_
