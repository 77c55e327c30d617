// The 2025 works package's own files against their golden files: the May
// 2025 month of fixtures/AM/base.sql plus each case's rows (the 2026 cases
// with the years moved), the file compared byte for byte and the log rows as
// text beside it.
#include "generators/2025/tests/Ano2025.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <gtest/gtest.h>

namespace ObraGoldenTest_ {

// The entity's current procurement body and unit, as the window finds them.
std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                   const QString& saida)
{
    std::unique_ptr<TdmGERA2025> dm = Ano2025::Modulo(g, c, exercicio, saida);
    dm->CodOrgao_Resplic = QStringLiteral("03");
    dm->CodUnid_Resplic = QStringLiteral("03001");
    return std::make_unique<TModuloDoAno<TdmGERA2025>>(std::move(dm), Ano2025::Tipo(c.pacote));
}

const TAnoTeste kAno{Ano2025::kAno.ano, Ano2025::kAno.pasta, Ano2025::kAno.agora, &Cria};

// The documents folder of the run, kept after it for the test to read.
QTemporaryDir& Documentos()
{
    static QTemporaryDir pasta;
    return pasta;
}

std::unique_ptr<TModuloTeste> Cria_Documentos(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                              const QString& saida)
{
    std::unique_ptr<TdmGERA2025> dm = Ano2025::Modulo(g, c, exercicio, saida);
    dm->PathDOCS = Documentos().path() + QLatin1Char('/');
    return std::make_unique<TModuloDoAno<TdmGERA2025>>(std::move(dm), Ano2025::Tipo(c.pacote));
}

const TCasoMes kCasos[] = {
    // A consortium's tender file: a dispensation as records 10 and 20,
    // processes of 2024 (its database) and 2023 (none) without body or unit,
    // a foreign contractor without the name field, the checks.
    {"OBRA", "LICOBRAS", "consorcio", "05", 1, "02", -1, 0, 0, "anterior_2024.sql"},
    // The city hall's execution file: a dispensation as record 20 only, the
    // low-value ones left out, the unit by the homologation's exercise.
    {"OBRA", "EXEOBRAS", "prefeitura", "05", 1, "02", -1, 0, 0, "anterior_2024.sql"},
    // Inspectors, situations with their stoppages and measurements of the
    // works with contracts; the photo checks after their measurements.
    {"OBRA", "CADOBRAS", "obras", "05"},
};

struct Obra2025 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Obra2025, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAno, c);
    ExecucaoAno::Confere_Golden(kAno, c, s);
}

// The photos a run saves, by name, with their bytes.
struct TFotos {
    TCasoMes caso;
    std::map<QString, QByteArray> fotos;
};

const TFotos kFotos[] = {
    // The photo of a measurement that has one, under the court's name (body,
    // works code, kind, sequence, extension); a photo without bytes, without
    // extension, of a kind that needs none, of a works without contract or of
    // another month is not saved.
    {{"OBRA", "CADOBRAS", "obras", "05"}, {{QStringLiteral("FOTO_MEDICAO_02_0052024_1_1.jpg"), "FOTO1"}}},
    // One name for three measurements: the first's photo stays, the later
    // ones are not saved over it.
    {{"OBRA", "CADOBRAS", "fotos_mesmo_nome", "05"}, {{QStringLiteral("FOTO_MEDICAO_02_0052024_1_1.jpg"), "PRIMEIRA"}}},
    // Folder separators in the works code, the sequence or the extension
    // become "_": every photo lands in the documents folder, none beside or
    // above it.
    {{"OBRA", "CADOBRAS", "nomes_fotos", "05"},
     {{QStringLiteral("FOTO_MEDICAO_02_.._OB_5_1_.._1..._.._x"), "FOTO1"},
      {QStringLiteral("FOTO_MEDICAO_02_.._OB_5_1_2..."), "FOTO2"}}},
};

struct ObraFotosMedicao2025 : ::testing::TestWithParam<TFotos> {};

TEST_P(ObraFotosMedicao2025, OnlyTheMeasurementPhotosWithBytesAreSaved)
{
    QTemporaryDir& pasta = Documentos();
    ASSERT_TRUE(pasta.isValid());
    const QDir dir(pasta.path());
    for (const QString& nome : dir.entryList(QDir::Files))
        QFile::remove(dir.filePath(nome));
    const TAnoTeste ano{Ano2025::kAno.ano, Ano2025::kAno.pasta, Ano2025::kAno.agora, &Cria_Documentos};
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(ano, GetParam().caso);
    ASSERT_TRUE(s.existe);
    std::map<QString, QByteArray> salvas;
    for (const QString& nome : dir.entryList(QDir::Files)) {
        QFile f(dir.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        salvas[nome] = f.readAll();
    }
    EXPECT_EQ(salvas, GetParam().fotos);
    EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), int(salvas.size()));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("../OB"))));
}

// The later measurements of the photo's name are each named in the log
// beside the line after their record 30, whether they carry bytes or not.
TEST(ObraFotosMedicao2025, EachLaterMeasurementOfThePhotosNameIsLogged)
{
    QTemporaryDir& pasta = Documentos();
    ASSERT_TRUE(pasta.isValid());
    const TAnoTeste ano{Ano2025::kAno.ano, Ano2025::kAno.pasta, Ano2025::kAno.agora, &Cria_Documentos};
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(ano, {"OBRA", "CADOBRAS", "fotos_mesmo_nome", "05"});
    ASSERT_TRUE(s.existe);
    const QByteArray onde = " | VERIFICAR O TIPO E O NÚMERO SEQUENCIAL DAS MEDIÇÕES EM: MÓDULO CONTAS >> CADASTROS "
                            "AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE OBRAS >> MEDIÇÃO\n";
    const QByteArray erro = "ERRO | CADOBRAS | %1 | (DOCUMENTO) FOTOS DA MEDIÇÃO | ARQUIVO "
                            "FOTO_MEDICAO_02_0052024_1_1.jpg JÁ GERADO POR OUTRA MEDIÇÃO DA OBRA -  OBRA: 5, "
                            "MEDIÇÃO Nº: %2";
    EXPECT_EQ(s.log, QString::fromUtf8(erro).arg(3).arg(2).toUtf8() + onde
                         + QString::fromUtf8(erro).arg(4).arg(3).toUtf8() + onde);
}

INSTANTIATE_TEST_SUITE_P(OBRA, ObraFotosMedicao2025, ::testing::ValuesIn(kFotos),
                         [](const auto& info) { return std::string(info.param.caso.caso); });

INSTANTIATE_TEST_SUITE_P(OBRA, Obra2025, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace ObraGoldenTest_
