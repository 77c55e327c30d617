// The 2024 procurement-notice identification and the summary of procurement
// openings against their golden files, the documents they save and the
// month's submission control they keep over runs of sequences 1 and 2.
#include "generators/2024/tests/Ano2024.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/ModuloComPassos.h"

#include "checks/InstalaVerificacoes.h"
#include "core/TDM.h"
#include "core/TPesquisaDados.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

namespace EditalRalicGoldenTest_ {

const char* const kLink = "https://abadia.mg.gov.br/licitacoes";

const TCasoMes kCasos[] = {
    // The city hall's submission 1 of May.
    {.pacote = "EDITAL", .arquivo = "IDE", .caso = "prefeitura", .mes = "05"},
    // The chamber without its CNPJ, submission 12.
    {.pacote = "EDITAL", .arquivo = "IDE", .caso = "sem_cnpj", .mes = "05", .entidade = 2, .tipoOrgao = "01",
     .remessa = "12"},
    // Works with two works of two budget functions each and three addresses,
    // and goods rectified without kind after the later of two notices.
    {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "abertura", .mes = "05", .linkEdital = kLink},
    // Without link and e-mail: works modified after the notice by two batches
    // without a work, works of one specialised service (its number 1 again),
    // an annulled auction under the older law.
    {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "tipos", .mes = "05"},
};

struct EditalRalic2024 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(EditalRalic2024, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2024::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2024::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(EDITAL, EditalRalic2024, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

using ModuloComPassos::Arquivo;
using ModuloComPassos::Executa_SQL;

// The month's control rows of the summary as text, in key order.
QStringList Controle()
{
    return ModuloComPassos::Controle_Edital("RALIC");
}

auto& g_passos = ModuloComPassos::passos<TdmGERA2024>;

const TAnoTeste kComPassos{Ano2024::kAno.ano, Ano2024::kAno.pasta, Ano2024::kAno.agora,
                           &ModuloComPassos::Cria<TdmGERA2024, &Ano2024::Modulo>};

// The documents saved, each as "name=contents", and the control rows left.
TEST(DocumentosRalic2024, EachProcessSavesItsStoredDocumentsOnceUnderTheCourtsNames)
{
    QStringList documentos, controle;
    g_passos = [&](TdmGERA2024& dm) {
        dm.Escrever_Arquivo(TdmGERA2024::tEDITAL, QStringLiteral("RALIC"));
        const QDir pasta(dm.PathDOCS);
        for (const QString& nome : pasta.entryList(QDir::Files, QDir::Name))
            documentos << nome + QLatin1Char('=') + QString::fromLatin1(Arquivo(pasta.filePath(nome)));
        controle = Controle();
    };
    ExecucaoAno::Executa(kComPassos, Ano2024::kAno,
                         {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "abertura", .mes = "05", .linkEdital = kLink});
    EXPECT_EQ(documentos, (QStringList{QStringLiteral("EDITAL_01338_02_02001_2024_31.PDF=EDITAL 31"),
                                       QStringLiteral("EDITAL_PLANILHA_ORCAMENTARIA_01338_02_02002_2024_000032.XLSX="
                                                      "PLANILHA 000032")}));
    // Met for the first time: each publication joins submission 1 with its
    // own key, in the file's order.
    EXPECT_EQ(controle, (QStringList{QStringLiteral("1|1|5|1|4102|000032/24|2024|1|1|2024-05-08"),
                                     QStringLiteral("2|1|5|1|4101|000031/24|2024|2|2|2024-05-13")}));
}

// An annulment sends its term alone; a modification only a notice of its date.
TEST(DocumentosRalic2024, AnAnnulmentSendsItsTermAndAModificationOnlyTheNoticeOfItsDate)
{
    QStringList documentos;
    g_passos = [&](TdmGERA2024& dm) {
        dm.Escrever_Arquivo(TdmGERA2024::tEDITAL, QStringLiteral("RALIC"));
        const QDir pasta(dm.PathDOCS);
        for (const QString& nome : pasta.entryList(QDir::Files, QDir::Name))
            documentos << nome + QLatin1Char('=') + QString::fromLatin1(Arquivo(pasta.filePath(nome)));
    };
    ExecucaoAno::Executa(kComPassos, Ano2024::kAno, {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "tipos", .mes = "05"});
    EXPECT_EQ(documentos, (QStringList{QStringLiteral("EDITAL_REVOGACAO_01338_02_02001_2024_51.PDF=TERMO 51")}));
}

// A process without its own body and unit takes, by its year of
// ratification, that exercise's database's (none when it is missing), else
// the entity's of this exercise.
TEST(ResponsavelRalic2024, WithoutItsBodyAProcessTakesTheOneOfItsRatificationsExercise)
{
    g_passos = [](TdmGERA2024& dm) {
        dm.CodOrgao_Resplic = QStringLiteral("02");
        dm.CodUnid_Resplic = QStringLiteral("02009");
        dm.Escrever_Arquivo(TdmGERA2024::tEDITAL, QStringLiteral("RALIC"));
    };
    const TCasoMes c{.pacote = "EDITAL", .arquivo = "RALIC", .caso = "responsavel", .mes = "05",
                     .anterior = "responsavel_2023.sql", .linkEdital = kLink};
    ExecucaoAno::Confere_Golden(Ano2024::kAno, c, ExecucaoAno::Executa(kComPassos, Ano2024::kAno, c));
}

// With the works-only option the goods process is neither sent nor
// controlled: the file holds the works process's records alone.
TEST(ApenasObrasRalic2024, TheWorksOnlyOptionLeavesTheGoodsOut)
{
    QStringList controle;
    g_passos = [&](TdmGERA2024& dm) {
        dm.ApenasObras = true;
        dm.Escrever_Arquivo(TdmGERA2024::tEDITAL, QStringLiteral("RALIC"));
        controle = Controle();
    };
    const TCasoMes c{.pacote = "EDITAL", .arquivo = "RALIC", .caso = "abertura", .mes = "05", .linkEdital = kLink};
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kComPassos, Ano2024::kAno, c);
    // The case's golden file less its last line, the goods' record 10.
    QByteArray esperado = Arquivo(ExecucaoAno::Golden(Ano2024::kAno, c) + QStringLiteral(".CSV"));
    esperado.truncate(esperado.lastIndexOf("\r\n10;") + 2);
    EXPECT_EQ(s.arquivo, esperado);
    EXPECT_EQ(controle, (QStringList{QStringLiteral("1|1|5|1|4102|000032/24|2024|1|1|2024-05-08")}));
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

const TCasoMes kCoordenadas{.pacote = "EDITAL", .arquivo = "RALIC", .caso = "coordenadas", .mes = "05",
                            .linkEdital = kLink};

// A bridge funded by contract, its location north and its further address
// west of the municipality's range.
TEST(CoordenadasRalic2024, AddressesOutsideTheMunicipalitysRangeAreReportedWithIt)
{
    const Verificacoes v;
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2024::kAno, kCoordenadas);
    ExecucaoAno::Confere_Golden(Ano2024::kAno, kCoordenadas, s);
}

// A works process sends its notice and its five works documents.
TEST(DocumentosRalic2024, AWorksProcessSendsItsNoticeAndItsWorksDocuments)
{
    const Verificacoes v;
    QStringList documentos;
    g_passos = [&](TdmGERA2024& dm) {
        dm.Escrever_Arquivo(TdmGERA2024::tEDITAL, QStringLiteral("RALIC"));
        documentos = QDir(dm.PathDOCS).entryList(QDir::Files, QDir::Name);
    };
    ExecucaoAno::Executa(kComPassos, Ano2024::kAno, kCoordenadas);
    EXPECT_EQ(documentos, (QStringList{QStringLiteral("EDITAL_01338_02_02004_2024_71.PDF"),
                                       QStringLiteral("EDITAL_COMPOSICAO_BDI_01338_02_02004_2024_71.PDF"),
                                       QStringLiteral("EDITAL_CRONOGRAMA_01338_02_02004_2024_71.PDF"),
                                       QStringLiteral("EDITAL_FOTO_LOCAL_01338_02_02004_2024_71.JPG"),
                                       QStringLiteral("EDITAL_MINUTA_CONTRATO_01338_02_02004_2024_71.PDF"),
                                       QStringLiteral("EDITAL_PLANILHA_ORCAMENTARIA_01338_02_02004_2024_71.XLSX")}));
}

// Record 10 of the goods processes of remessas.sql, by their number.
QString Registro10(int n, const char* publicacao)
{
    const QString numero = QString::number(n);
    return QStringLiteral("10;002;02001; ;2024;%1;1; ;1;06;1;%1;2024;%2; ;%3;1;3;2;MATERIAL %1; ;1;1000,00; ; ;9;"
                          "Outras origens de recurso;1;licitacao@abadia.mg.gov.br;\r\n")
        .arg(numero, QLatin1String(publicacao), QLatin1String(kLink));
}

TEST(ControleRalic2024, EachPublicationGoesOutInTheFirstSubmissionOfTheMonthThatMeetsIt)
{
    QByteArray primeira, segunda, repetida;
    QStringList controle1, controle2, controle3;
    QStringList avisos;
    g_passos = [&](TdmGERA2024& dm) {
        const auto gera = [&] {
            dm.Escrever_Arquivo(TdmGERA2024::tEDITAL, QStringLiteral("RALIC"));
            return Arquivo(dm.PathCSV + QStringLiteral("RALIC.CSV"));
        };
        dm.nroSeqRemessaMes = QStringLiteral("1");
        primeira = gera();
        controle1 = Controle();
        // A notice of 44 published after the first submission.
        Executa_SQL(QStringLiteral("INSERT INTO PUBLICLIC (PK_PUBLICLIC, DB, NUMLIC, FK_CADLIC, CODPUBL, NROPUBL, "
                                   "EDITAL, TIPOPUBL, DTPUB) VALUES (4204, 1, 4204, 4204, 1, '1', 'S', "
                                   "'DIARIO OFICIAL DO MUNICIPIO', '2024-05-20')"));
        dm.nroSeqRemessaMes = QStringLiteral("2");
        segunda = gera();
        controle2 = Controle();
        // Submission 1 again, and a notice of 45 met by a run of the log only.
        dm.nroSeqRemessaMes = QStringLiteral("1");
        repetida = gera();
        Executa_SQL(QStringLiteral("INSERT INTO PUBLICLIC (PK_PUBLICLIC, DB, NUMLIC, FK_CADLIC, CODPUBL, NROPUBL, "
                                   "EDITAL, TIPOPUBL, DTPUB) VALUES (4205, 1, 4205, 4205, 1, '1', 'S', "
                                   "'DIARIO OFICIAL DO MUNICIPIO', '2024-05-21')"));
        dm.nroSeqRemessaMes = QStringLiteral("3");
        dm.Apenas_Log = true;
        dm.CdsLog.EmptyDataSet();
        dm.Escrever_Arquivo(TdmGERA2024::tEDITAL, QStringLiteral("RALIC"));
        for (dm.CdsLog.First(); !dm.CdsLog.Eof(); dm.CdsLog.Next())
            if (dm.CdsLog.FieldByName(QStringLiteral("STATUS")).AsString().trimmed() == QLatin1String("ADVERTENCIA"))
                avisos << dm.CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString().trimmed() + QStringLiteral(" | ")
                              + dm.CdsLog.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed();
        controle3 = Controle();
    };
    ExecucaoAno::Executa(kComPassos, Ano2024::kAno,
                         {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "remessas", .mes = "05", .linkEdital = kLink});

    // 41 already sent in 1, 42 numbered into it, 43 met for the first time.
    EXPECT_EQ(QString::fromLatin1(primeira),
              Registro10(41, "10052024") + Registro10(42, "11052024") + Registro10(43, "12052024"));
    // In key order: the rows the runs inserted (keys from the table's
    // generator) before the case's own 901 and 902.
    const QString c901 = QStringLiteral("901|1|5|1|4201|000041/24|2024|1|1|2024-05-10");
    const QString c902 = QStringLiteral("902|1|5|1|4202|000042/24|2024|1|1|2024-05-11");
    const QString c1 = QStringLiteral("1|1|5|1|4203|000043/24|2024|1|1|2024-05-12");
    const QString c2 = QStringLiteral("2|1|5|2|4204|000044/24|2024|1|1|2024-05-20");
    const QString c3 = QStringLiteral("3|1|5|3|4205|000045/24|2024|1|1|2024-05-21");
    EXPECT_EQ(controle1, (QStringList{c1, c901, c902}));
    // Submission 2 carries only what came after submission 1.
    EXPECT_EQ(QString::fromLatin1(segunda), Registro10(44, "20052024"));
    EXPECT_EQ(controle2, (QStringList{c1, c2, c901, c902}));
    EXPECT_EQ(QString::fromLatin1(repetida), QString::fromLatin1(primeira));
    // The run of the log only keeps 45 for submission 3 and says so.
    EXPECT_EQ(controle3, (QStringList{c1, c2, c3, c901, c902}));
    EXPECT_EQ(avisos, (QStringList{QStringLiteral("CONTROLE DE REMESSA DO EDITAL | PROCESSO: 000045/24 INCLUÍDO NA "
                                                  "REMESSA 3 DO MÊS, AINDA QUE SÓ O LOG TENHA SIDO GERADO")}));
}

// A control row the table refuses stops the file and leaves the month's
// control as it was: none of the run's rows is kept half done.
TEST(ControleRalic2024, ARefusedRowUndoesTheWholeBookkeeping)
{
    QStringList controle;
    bool falhou = false;
    g_passos = [&](TdmGERA2024& dm) {
        // 44 published, with a process number longer than the control keeps.
        Executa_SQL(QStringLiteral("INSERT INTO PUBLICLIC (PK_PUBLICLIC, DB, NUMLIC, FK_CADLIC, CODPUBL, NROPUBL, "
                                   "EDITAL, TIPOPUBL, DTPUB) VALUES (4204, 1, 4204, 4204, 1, '1', 'S', "
                                   "'DIARIO OFICIAL DO MUNICIPIO', '2024-05-20')"));
        Executa_SQL(QStringLiteral("UPDATE CADLIC SET PROCLIC = '0000044/2024' WHERE PK_CADLIC = 4204"));
        try {
            dm.Escrever_Arquivo(TdmGERA2024::tEDITAL, QStringLiteral("RALIC"));
        } catch (const std::exception&) {
            falhou = true;
        }
        controle = Controle();
    };
    ExecucaoAno::Executa(kComPassos, Ano2024::kAno,
                         {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "remessas", .mes = "05", .linkEdital = kLink});
    EXPECT_TRUE(falhou);
    // 43's new row and 42's numbering are undone with 44's refused row.
    EXPECT_EQ(controle, (QStringList{QStringLiteral("901|1|5|1|4201|000041/24|2024|1|1|2024-05-10"),
                                     QStringLiteral("902|1|5||4202|000042/24|2024|1|1|2024-05-11")}));
}

TEST(ControleRalic2024, AMonthWhosePublicationsWentInAnotherSubmissionWritesTheEmptyRecord)
{
    QByteArray arquivo;
    QStringList antes, depois;
    g_passos = [&](TdmGERA2024& dm) {
        dm.nroSeqRemessaMes = QStringLiteral("1");
        dm.Escrever_Arquivo(TdmGERA2024::tEDITAL, QStringLiteral("RALIC"));
        antes = Controle();
        dm.nroSeqRemessaMes = QStringLiteral("2");
        dm.Escrever_Arquivo(TdmGERA2024::tEDITAL, QStringLiteral("RALIC"));
        arquivo = Arquivo(dm.PathCSV + QStringLiteral("RALIC.CSV"));
        depois = Controle();
    };
    ExecucaoAno::Executa(kComPassos, Ano2024::kAno,
                         {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "remessas", .mes = "05", .linkEdital = kLink});
    EXPECT_EQ(arquivo, QByteArray("99;\r\n"));
    EXPECT_EQ(depois, antes);
}

} // namespace EditalRalicGoldenTest_
