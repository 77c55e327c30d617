// The 2024 works package's own files against their golden files: the May
// 2024 month of fixtures/AM/base.sql plus each case's rows, the file compared
// byte for byte and the log rows as text beside it; and the measurement
// photos a run saves. The identification is the other years' file
// (generators/anos).
#include "generators/2024/tests/Ano2024.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/PastaDocumentos.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <gtest/gtest.h>

namespace ObraGoldenTest2024_ {

// The documents folder of the run, kept after it for the test to read.
QTemporaryDir& Documentos()
{
    static QTemporaryDir pasta;
    return pasta;
}

// The entity's current procurement body and unit, as the window finds them,
// and the run's documents folder.
std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio, const QString& saida)
{
    std::unique_ptr<TdmGERA2024> dm = Ano2024::Modulo(g, c, exercicio, saida);
    dm->CodOrgao_Resplic = QStringLiteral("03");
    dm->CodUnid_Resplic = QStringLiteral("03001");
    dm->PathDOCS = Documentos().path() + QLatin1Char('/');
    return std::make_unique<TModuloDoAno<TdmGERA2024>>(std::move(dm), Ano2024::Tipo(c.pacote));
}

const TAnoTeste kAno{Ano2024::kAno.ano, Ano2024::kAno.pasta, Ano2024::kAno.agora, &Cria};

void Limpar_Documentos()
{
    const QDir dir(Documentos().path());
    for (const QString& nome : dir.entryList(QDir::Files))
        QFile::remove(dir.filePath(nome));
}

const TCasoMes kCasos[] = {
    // The inspectors registered in the month and not sent or sent in it,
    // whatever their registration; one without CPF or name is logged and
    // written.
    {"OBRA", "PESSOA", "fiscais", "05"},
    {"OBRA", "PESSOA", "sem_registros", "05"},
    // A contract of a competitive process signed in the month: the file is
    // the empty-file record all the same.
    {"OBRA", "LICOBRAS", "contratos", "05"},
    // Contracts linked to their works by the old keys: a batch cut to its
    // last four characters, a dispensation in both records (also one of low
    // value), a non-competition without units, a works code made of the
    // number and the year.
    {"OBRA", "EXEOBRAS", "contratos", "05"},
    // A dispensation whose process lacks its exercise and number: both
    // records log them, after the registration checks of the process.
    {"OBRA", "EXEOBRAS", "processo_sem_numero", "05"},
    // Processes without their unit homologated in 2023 (the unit of that
    // exercise's database) and in 2022 (no database: the unit stays empty).
    {"OBRA", "EXEOBRAS", "anterior", "05", 1, "02", -1, 0, 0, "anterior_2023.sql"},
    // Inspectors, situations with their stoppages and measurements by the
    // works' sequence number; no date of the activity, situation or
    // measurement checked; the photo checks after their measurements.
    {"OBRA", "CADOBRAS", "obras", "05"},
    {"OBRA", "CADOBRAS", "sem_registros", "05"},
};

struct Obra2024 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Obra2024, FileAndLogAsTheCourtReceivesThem)
{
    Limpar_Documentos();
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAno, c);
    ExecucaoAno::Confere_Golden(kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(OBRA, Obra2024, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

// The run's check list without the execution file.
std::unique_ptr<TModuloTeste> Cria_Sem_Execucao(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                                const QString& saida)
{
    std::unique_ptr<TModuloTeste> m = Cria(g, c, exercicio, saida);
    g.checkTXT = {};
    for (const QString& item : Perfil2024().tipos[TdmGERA2024::tOBRA].itens)
        g.checkTXT.adicionar(item, !item.contains(QLatin1String("EXEOBRAS")));
    return m;
}

// An execution file left out of the run writes nothing and checks nothing,
// not even the process the month's contract has without its number.
TEST(ObraSemExecucao2024, AnUntickedExecutionFileRunsNoCheck)
{
    const TAnoTeste ano{Ano2024::kAno.ano, Ano2024::kAno.pasta, Ano2024::kAno.agora, &Cria_Sem_Execucao};
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(ano, kAno, {"OBRA", "EXEOBRAS", "processo_sem_numero", "05"});
    EXPECT_FALSE(s.existe);
    EXPECT_EQ(s.log, QByteArray());
}

// The photo of a measurement that has one, under the court's name (body,
// works code, kind, sequence, extension); a photo without bytes, without
// extension, of a kind that needs none, of another month or of the chamber
// is not saved.
TEST(ObraFotosMedicao2024, OnlyTheMeasurementPhotosWithBytesAreSaved)
{
    ASSERT_TRUE(Documentos().isValid());
    Limpar_Documentos();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAno, {"OBRA", "CADOBRAS", "obras", "05"});
    ASSERT_TRUE(s.existe);
    const std::map<QString, QByteArray> salvas = PastaDocumentos::Arquivos(Documentos().path());
    const std::map<QString, QByteArray> esperadas = {{QStringLiteral("FOTO_MEDICAO_02_0052024_1_1.jpg"), "FOTO1"}};
    EXPECT_EQ(salvas, esperadas);
}

// Folder separators in the works code, the sequence or the extension become
// "_": every photo lands in the documents folder, none beside or above it.
TEST(ObraFotosMedicao2024, ThePhotosNamesFromTheDatabaseStayInTheDocumentsFolder)
{
    ASSERT_TRUE(Documentos().isValid());
    Limpar_Documentos();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAno, {"OBRA", "CADOBRAS", "nomes_fotos", "05"});
    ASSERT_TRUE(s.existe);
    const QDir dir(Documentos().path());
    const std::map<QString, QByteArray> salvas = PastaDocumentos::Arquivos(dir.path());
    const std::map<QString, QByteArray> esperadas = {
        {QStringLiteral("FOTO_MEDICAO_02_.._OB_5_1_.._1..._.._x"), "FOTO1"},
        {QStringLiteral("FOTO_MEDICAO_02_.._OB_5_1_2..."), "FOTO2"},
    };
    EXPECT_EQ(salvas, esperadas);
    EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), int(esperadas.size()));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("../OB"))));
}

// Unlike 2025: the entity's CNPJ is the identification's only check. Without
// the municipality chosen on the window and without today's date nothing is
// logged; the line is written with the municipality's field empty.
TEST(ObraIDE2024, AMissingMunicipalityOrDateIsNotLogged)
{
    const TCasoMes c{"OBRA", "IDE", "sem_municipio_data", "05"};
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAno, kAno, c, {}, nullptr, [](TModuloGerador& dm) {
        dm.CodMunENT.clear();
        dm.codMunicipio.clear();
        dm.DataATU.clear();
    });
    ExecucaoAno::Confere_Golden(kAno, c, s);
}

} // namespace ObraGoldenTest2024_
