// The 2021 procurement-notice package against its golden files: the
// tenders' and the waivers' summaries with their works records, each notice
// of the month a record 10 of its own, and months whose processes all travel
// in another submission; the documents saved beside the package.
#include "generators/2021/tests/Ano2021.h"
#include "generators/common/testkit/DocumentosEdital.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/ModuloComPassos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <gtest/gtest.h>

namespace EditalGoldenTest2021_ {

const char* const kLink = "https://abadia.mg.gov.br/licitacoes";

const TCasoMes kCasos[] = {
    // Works with two works, one of two budget functions, and three
    // addresses, one of a short latitude; goods rectified before both of
    // its notices of May, each a record 10, the second in the official
    // gazette.
    {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "obras", .mes = "05", .linkEdital = kLink},
    // The month's only tender belongs to submission 2: submission 1 sends
    // the empty file.
    {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "outra_remessa", .mes = "05"},
    // Without link: a non-competition of works with two notices of May, each
    // followed by its works; a revoked waiver by public call and a
    // rectified one without its term; the works waivers left out.
    {.pacote = "EDITAL", .arquivo = "REDISPI", .caso = "dispensas", .mes = "05"},
    {.pacote = "EDITAL", .arquivo = "REDISPI", .caso = "outra_remessa", .mes = "05"},
    // A body without unit takes the entity's pair; a court number cut to
    // twelve; two waivers whose terms would take the same name.
    {.pacote = "EDITAL", .arquivo = "REDISPI", .caso = "responsaveis", .mes = "05", .linkEdital = kLink},
    // Two tenders whose CARONA is blank, empty and a space, sent as no
    // adhesions; the adhesion left out.
    {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "carona_vazia", .mes = "05", .linkEdital = kLink},
    // A third item in a batch of the works: its addresses once, as obras.
    {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "item_repetido_no_lote", .mes = "05", .linkEdital = kLink},
};

std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio, const QString& saida)
{
    std::unique_ptr<TdmGera2021> dm = Ano2021::Modulo(g, c, exercicio, saida);
    QDir().mkpath(DocumentosEditalTeste::Pasta());
    dm->PathDOCS = DocumentosEditalTeste::Pasta() + QLatin1Char('/');
    // The entity's procurement body and unit, as the window reads them.
    dm->CodOrgao_Resplic = QStringLiteral("02");
    dm->CodUnid_Resplic = QStringLiteral("02003");
    return std::make_unique<TModuloDoAno<TdmGera2021>>(std::move(dm), Ano2021::Tipo(c.pacote));
}

const TAnoTeste kEdital{Ano2021::kAno.ano, Ano2021::kAno.pasta, Ano2021::kAno.agora, &Cria};

struct Edital2021 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Edital2021, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kEdital, c);
    ExecucaoAno::Confere_Golden(Ano2021::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(EDITAL, Edital2021, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

// Each document under the court's name: the kind's prefix, the municipality,
// body, unit, exercise and process of its record 10 (a waiver's kind of
// process after them), the stored extension; a process of two notices saves
// its documents once. A revoked waiver sends its term alone, with the prefix
// of the waivers' other documents; a folder in the extension stays inside
// the documents' folder; a name another process took keeps that process's
// document.
TEST(EditalDocumentos2021, EachProcessDocumentUnderTheNameTheCourtMatchesToItsLine)
{
    const std::map<QString, QByteArray> licitacoes = {
        {QStringLiteral("EDITAL_01338_02_02001_2021_31.PDF"), "EDITAL 31"},
        {QStringLiteral("EDITAL_PLANILHA_ORCAMENTARIA_01338_02_02002_2021_000032.XLSX"), "PLANILHA 000032"},
    };
    EXPECT_EQ(DocumentosEditalTeste::Salvos(kEdital, kCasos[0]), licitacoes);
    const std::map<QString, QByteArray> dispensas = {
        {QStringLiteral("DISPENSA_01338_02_02001_2021_51_2.PDF"), "TERMO 51"},
        {QStringLiteral("DISPENSA_REVOGACAO_01338_02_02001_2021_52_4..._.._PDF"), "REVOGACAO 52"},
    };
    EXPECT_EQ(DocumentosEditalTeste::Salvos(kEdital, kCasos[2]), dispensas);
    const std::map<QString, QByteArray> responsaveis = {
        {QStringLiteral("DISPENSA_01338_02_02003_2021_2021000071-AB_1.PDF"), "TERMO 71"},
        {QStringLiteral("DISPENSA_01338_02_02001_2021_72_1.PDF"), "TERMO 72"},
    };
    EXPECT_EQ(DocumentosEditalTeste::Salvos(kEdital, kCasos[4]), responsaveis);
}

auto& g_passos = ModuloComPassos::passos<TdmGera2021>;

const TAnoTeste kComPassos{Ano2021::kAno.ano, Ano2021::kAno.pasta, Ano2021::kAno.agora,
                           &ModuloComPassos::Cria<TdmGera2021, &Ano2021::Modulo>};

// Every notice is filed on its own: a process's later notice goes out in the
// month's next submission, without the ones submission 1 already carried,
// and submission 1 repeated writes the same file.
TEST(ControleRalic2021, EachNoticeGoesOutInTheFirstSubmissionThatMeetsIt)
{
    QByteArray primeira, segunda, repetida;
    QStringList controle;
    g_passos = [&](TdmGera2021& dm) {
        const auto gera = [&](const char* remessa) {
            dm.nroSeqRemessaMes = QString::fromLatin1(remessa);
            dm.Escrever_Arquivo(TdmGera2021::tEDITAL, QStringLiteral("RALIC"));
            return ModuloComPassos::Arquivo(dm.PathCSV + QStringLiteral("RALIC.CSV"));
        };
        primeira = gera("1");
        ModuloComPassos::Executa_SQL(
            QStringLiteral("INSERT INTO PUBLICLIC (PK_PUBLICLIC, DB, NUMLIC, FK_CADLIC, CODPUBL, NROPUBL, EDITAL, "
                           "TIPOPUBL, DTPUB) VALUES (5107, 1, 5101, 5101, 3, '3', 'S', 'DIARIO OFICIAL DO MUNICIPIO', "
                           "'2021-05-25')"));
        segunda = gera("2");
        repetida = gera("1");
        controle = ModuloComPassos::Controle_Edital("RALIC");
    };
    ExecucaoAno::Executa(kComPassos, Ano2021::kAno, kCasos[0]);
    EXPECT_EQ(primeira.count("\r\n"), 13);
    EXPECT_EQ(segunda, QByteArray("10;002;02001; ;2021;31;2;AJUSTE DO PRAZO;6;2;7;2021;25052021;"
                                  "https://abadia.mg.gov.br/licitacoes;1;2;"
                                  "AQUISICAO DE MATERIAL DE LIMPEZA - LOTE \"UNICO\"; ;8450,75;0,00; ;9;"
                                  "Outras origens de recurso;1;\r\n"));
    EXPECT_EQ(repetida, primeira);
    EXPECT_EQ(controle, (QStringList{QStringLiteral("1|1|5|1|5102|000032/21|2021|1|1|2021-05-08"),
                                     QStringLiteral("2|1|5|1|5101|000031/21|2021|1|1|2021-05-06"),
                                     QStringLiteral("3|1|5|1|5101|000031/21|2021|2|2|2021-05-13"),
                                     QStringLiteral("4|1|5|2|5101|000031/21|2021|3|3|2021-05-25")}));
}

// A run of the log only writes no line and saves no document, but files the
// month's notices in its submission and tells each in the log.
TEST(ControleRalic2021, ALogOnlyRunFilesTheNoticesAndSaysSo)
{
    QStringList controle, avisos, documentos;
    bool arquivo = true;
    g_passos = [&](TdmGera2021& dm) {
        QDir().mkpath(DocumentosEditalTeste::Pasta());
        dm.PathDOCS = DocumentosEditalTeste::Pasta() + QLatin1Char('/');
        QDir(dm.PathDOCS).removeRecursively();
        QDir().mkpath(dm.PathDOCS);
        dm.Apenas_Log = true;
        dm.Escrever_Arquivo(TdmGera2021::tEDITAL, QStringLiteral("RALIC"));
        arquivo = QFile::exists(dm.PathCSV + QStringLiteral("RALIC.CSV"));
        documentos = QDir(dm.PathDOCS).entryList(QDir::Files);
        for (dm.CdsLog.First(); !dm.CdsLog.Eof(); dm.CdsLog.Next())
            if (dm.CdsLog.FieldByName(QStringLiteral("STATUS")).AsString().trimmed() == QLatin1String("ADVERTENCIA"))
                avisos << dm.CdsLog.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed();
        controle = ModuloComPassos::Controle_Edital("RALIC");
    };
    ExecucaoAno::Executa(kComPassos, Ano2021::kAno, kCasos[0]);
    EXPECT_FALSE(arquivo);
    EXPECT_EQ(documentos, QStringList());
    EXPECT_EQ(controle.size(), 3);
    const QString aviso = QStringLiteral(" INCLUÍDO NA REMESSA 1 DO MÊS, AINDA QUE SÓ O LOG TENHA SIDO GERADO");
    // The log keeps one of equal rows: a process of two notices is told once.
    EXPECT_EQ(avisos, (QStringList{QStringLiteral("PROCESSO: 000032/21") + aviso,
                                   QStringLiteral("PROCESSO: 000031/21") + aviso}));
}

} // namespace EditalGoldenTest2021_
