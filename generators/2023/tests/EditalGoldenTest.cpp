// The 2023 procurement-notice package against its golden files: the
// identification, the tenders' and the waivers' summaries, the documents they
// save beside the package and the month's submission control they keep over
// runs of sequences 1 and 2.
#include "generators/2023/tests/Ano2023.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/ModuloComPassos.h"

#include "checks/InstalaVerificacoes.h"
#include "core/TDM.h"
#include "core/TPesquisaDados.h"

#include <QDir>
#include <gtest/gtest.h>

namespace EditalGoldenTest2023_ {

const char* const kLink = "https://abadia.mg.gov.br/licitacoes";

const TCasoMes kCasos[] = {
    // The city hall's submission 1 of May.
    {.pacote = "EDITAL", .arquivo = "IDE", .caso = "prefeitura", .mes = "05"},
    // The chamber without its CNPJ, submission 12.
    {.pacote = "EDITAL", .arquivo = "IDE", .caso = "sem_cnpj", .mes = "05", .entidade = 2, .tipoOrgao = "01",
     .remessa = "12"},
    // Works with two works, one of two budget functions, and three
    // addresses; goods rectified without kind after the first of two notices.
    {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "obras", .mes = "05", .linkEdital = kLink},
    // A modification whose stored notice is of another day, a revocation
    // with its term, an annulment (kind 4) asked for its notice.
    {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "tipos", .mes = "05", .linkEdital = kLink},
    // Without link: a non-competition of works with two budget functions and
    // a revoked waiver by public call; the works waivers left out.
    {.pacote = "EDITAL", .arquivo = "REDISPI", .caso = "dispensas", .mes = "05"},
    // The month's only waiver belongs to submission 2: submission 1 sends
    // the empty file.
    {.pacote = "EDITAL", .arquivo = "REDISPI", .caso = "outra_remessa", .mes = "05"},
};

struct Edital2023 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Edital2023, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2023::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2023::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(EDITAL, Edital2023, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

using ModuloComPassos::Arquivo;
using ModuloComPassos::Executa_SQL;

QStringList Controle(const char* arquivo)
{
    return ModuloComPassos::Controle_Edital(arquivo);
}

auto& g_passos = ModuloComPassos::passos<TdmGera2023>;

const TAnoTeste kComPassos{Ano2023::kAno.ano, Ano2023::kAno.pasta, Ano2023::kAno.agora,
                           &ModuloComPassos::Cria<TdmGera2023, &Ano2023::Modulo>};

// The documents a file's run saves, each as "name=contents", and how many
// the run counted.
struct TDocumentos {
    QStringList salvos;
    int contados = -1;
};

TDocumentos Documentos(const TCasoMes& c)
{
    TDocumentos d;
    g_passos = [&](TdmGera2023& dm) {
        dm.Escrever_Arquivo(TdmGera2023::tEDITAL, QString::fromLatin1(c.arquivo));
        const QDir pasta(dm.PathDOCS);
        for (const QString& nome : pasta.entryList(QDir::Files, QDir::Name))
            d.salvos << nome + QLatin1Char('=') + QString::fromLatin1(Arquivo(pasta.filePath(nome)));
        d.contados = dm.contadorDOCS;
    };
    ExecucaoAno::Executa(kComPassos, Ano2023::kAno, c);
    return d;
}

struct TCasoDocumentos {
    TCasoMes caso;
    QStringList esperados;
};

const TCasoDocumentos kDocumentos[] = {
    // The goods' notice; of the works only the budget sheet is stored.
    {kCasos[2],
     {QStringLiteral("EDITAL_01338_02_02001_2023_31.PDF=EDITAL 31"),
      QStringLiteral("EDITAL_PLANILHA_ORCAMENTARIA_01338_02_02002_2023_000032.XLSX=PLANILHA 000032")}},
    // The non-competition's term under its kind of process 2; the revoked
    // waiver's revocation term alone under its kind 4, its stored extension
    // with folders made part of a plain name inside the documents folder.
    // The revocation's term alone; the modified notice not of its day.
    {kCasos[3], {QStringLiteral("EDITAL_REVOGACAO_01338_02_02001_2023_72.PDF=REVOGACAO 72")}},
    {kCasos[4],
     {QStringLiteral("DISPENSA_01338_02_02001_2023_51_2.PDF=TERMO 51"),
      QStringLiteral("DISPENSA_REVOGACAO_01338_02_02001_2023_52_4..._.._PDF=REVOGACAO 52")}},
};

struct DocumentosEdital2023 : ::testing::TestWithParam<TCasoDocumentos> {};

TEST_P(DocumentosEdital2023, EachProcessSavesItsStoredDocumentsOnceUnderTheCourtsNames)
{
    const TCasoDocumentos& c = GetParam();
    const TDocumentos d = Documentos(c.caso);
    EXPECT_EQ(d.salvos, c.esperados);
    EXPECT_EQ(d.contados, int(c.esperados.size()));
}

INSTANTIATE_TEST_SUITE_P(EDITAL, DocumentosEdital2023, ::testing::ValuesIn(kDocumentos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param.caso); });

// Record 10 of the goods processes of remessas.sql, by their number, and
// their origin of resources.
QString Registro10(int n, const char* publicacao, const char* origem = "9")
{
    const QString numero = QString::number(n);
    const bool outra = QByteArray(origem) == "9";
    return QStringLiteral("10;002;02001; ;2023;%1;1; ;1;01;1;%1;2023;%2; ;%3;1; ;2;MATERIAL %1; ;1;1000,00;0,00; ;%4;%5;1;"
                          "\r\n")
        .arg(numero, QLatin1String(publicacao), QLatin1String(kLink), QLatin1String(origem),
             outra ? QStringLiteral("Outras origens de recurso") : QStringLiteral(" "));
}

const TCasoMes kRemessas{.pacote = "EDITAL", .arquivo = "RALIC", .caso = "remessas", .mes = "05", .linkEdital = kLink};

TEST(ControleRalic2023, EachPublicationGoesOutInTheFirstSubmissionOfTheMonthThatMeetsIt)
{
    QByteArray primeira, segunda, repetida;
    QStringList controle1, controle2, redispi;
    g_passos = [&](TdmGera2023& dm) {
        const auto gera = [&] {
            dm.Escrever_Arquivo(TdmGera2023::tEDITAL, QStringLiteral("RALIC"));
            return Arquivo(dm.PathCSV + QStringLiteral("RALIC.CSV"));
        };
        dm.nroSeqRemessaMes = QStringLiteral("1");
        primeira = gera();
        controle1 = Controle("RALIC");
        // A notice of 44 published after the first submission.
        Executa_SQL(QStringLiteral("INSERT INTO PUBLICLIC (PK_PUBLICLIC, DB, NUMLIC, FK_CADLIC, CODPUBL, NROPUBL, "
                                   "EDITAL, TIPOPUBL, DTPUB) VALUES (5204, 1, 5204, 5204, 1, '1', 'S', "
                                   "'DIARIO OFICIAL DO MUNICIPIO', '2023-05-20')"));
        dm.nroSeqRemessaMes = QStringLiteral("2");
        segunda = gera();
        controle2 = Controle("RALIC");
        dm.nroSeqRemessaMes = QStringLiteral("1");
        repetida = gera();
        redispi = Controle("REDISPI");
    };
    ExecucaoAno::Executa(kComPassos, Ano2023::kAno, kRemessas);

    // 41 already sent in 1, 42 numbered into it, 43 met for the first time:
    // once, though its two contracts of other origins give two rows.
    EXPECT_EQ(QString::fromLatin1(primeira),
              Registro10(41, "10052023") + Registro10(42, "11052023") + Registro10(43, "12052023", "1"));
    const QString c901 = QStringLiteral("901|1|5|1|5201|000041/23|2023|1|1|2023-05-10");
    const QString c902 = QStringLiteral("902|1|5|1|5202|000042/23|2023|1|1|2023-05-11");
    const QString c903 = QStringLiteral("903|1|4|2|5203|000043/23|2023|1|1|2023-05-12");
    // Keys from the table's generator, from 1.
    const QString c1 = QStringLiteral("1|1|5|1|5203|000043/23|2023|1|1|2023-05-12");
    const QString c2 = QStringLiteral("2|1|5|2|5204|000044/23|2023|1|1|2023-05-20");
    EXPECT_EQ(controle1, (QStringList{c1, c901, c902, c903}));
    // Submission 2 carries only what came after submission 1.
    EXPECT_EQ(QString::fromLatin1(segunda), Registro10(44, "20052023"));
    EXPECT_EQ(controle2, (QStringList{c1, c2, c901, c902, c903}));
    // Submission 1 again sends what it sent.
    EXPECT_EQ(QString::fromLatin1(repetida), QString::fromLatin1(primeira));
    // The waivers' rows are not the tenders' file's.
    EXPECT_EQ(redispi, (QStringList{QStringLiteral("904|1|5|2|5203|000043/23|2023|1|1|2023-05-12")}));
}

TEST(ControleRalic2023, AMonthWhosePublicationsWentInAnotherSubmissionWritesTheEmptyRecord)
{
    QByteArray arquivo;
    QStringList antes, depois;
    g_passos = [&](TdmGera2023& dm) {
        dm.nroSeqRemessaMes = QStringLiteral("1");
        dm.Escrever_Arquivo(TdmGera2023::tEDITAL, QStringLiteral("RALIC"));
        antes = Controle("RALIC");
        dm.nroSeqRemessaMes = QStringLiteral("2");
        dm.Escrever_Arquivo(TdmGera2023::tEDITAL, QStringLiteral("RALIC"));
        arquivo = Arquivo(dm.PathCSV + QStringLiteral("RALIC.CSV"));
        depois = Controle("RALIC");
    };
    ExecucaoAno::Executa(kComPassos, Ano2023::kAno, kRemessas);
    EXPECT_EQ(arquivo, QByteArray("99;\r\n"));
    EXPECT_EQ(depois, antes);
}

// A process without its own body and unit takes, by its year of
// ratification, that exercise's database's (none when it is missing), else
// the entity's of this exercise.
TEST(ResponsavelRalic2023, WithoutItsBodyAProcessTakesTheOneOfItsRatificationsExercise)
{
    g_passos = [](TdmGera2023& dm) {
        dm.CodOrgao_Resplic = QStringLiteral("02");
        dm.CodUnid_Resplic = QStringLiteral("02009");
        dm.Escrever_Arquivo(TdmGera2023::tEDITAL, QStringLiteral("RALIC"));
    };
    const TCasoMes c{.pacote = "EDITAL", .arquivo = "RALIC", .caso = "responsavel", .mes = "05",
                     .anterior = "responsavel_2022.sql", .linkEdital = kLink};
    ExecucaoAno::Confere_Golden(Ano2023::kAno, c, ExecucaoAno::Executa(kComPassos, Ano2023::kAno, c));
}

// The coordinate ranges come from the rule checks as the program installs them.
struct Verificacoes {
    Verificacoes() { Instala_Verificacoes_Cadastro(); }
    ~Verificacoes()
    {
        TDM::DefineFabricaVerificacoes({});
        TPesquisaDados::DefineVerificacoes(nullptr);
    }
};

// A bridge funded by its contract from own and federal resources, its
// location south of the municipality's range.
TEST(CoordenadasRalic2023, AnAddressOutsideTheMunicipalitysRangeIsReportedWithIt)
{
    const Verificacoes v;
    const TCasoMes c{.pacote = "EDITAL", .arquivo = "RALIC", .caso = "coordenadas", .mes = "05", .linkEdital = kLink};
    ExecucaoAno::Confere_Golden(Ano2023::kAno, c, ExecucaoAno::Executa(Ano2023::kAno, c));
}

// With the works-only option the goods are neither sent nor controlled.
TEST(ApenasObrasRalic2023, TheWorksOnlyOptionLeavesTheGoodsOut)
{
    QStringList controle;
    QByteArray arquivo;
    g_passos = [&](TdmGera2023& dm) {
        dm.ApenasObras = true;
        dm.Escrever_Arquivo(TdmGera2023::tEDITAL, QStringLiteral("RALIC"));
        arquivo = Arquivo(dm.PathCSV + QStringLiteral("RALIC.CSV"));
        controle = Controle("RALIC");
    };
    ExecucaoAno::Executa(kComPassos, Ano2023::kAno, kCasos[2]);
    // The case's golden file less its last line, the goods' record 10.
    QByteArray esperado = Arquivo(ExecucaoAno::Golden(Ano2023::kAno, kCasos[2]) + QStringLiteral(".CSV"));
    esperado.truncate(esperado.lastIndexOf("\r\n10;") + 2);
    EXPECT_EQ(arquivo, esperado);
    EXPECT_EQ(controle, (QStringList{QStringLiteral("1|1|5|1|5102|000032/23|2023|1|1|2023-05-08")}));
}

} // namespace EditalGoldenTest2023_
