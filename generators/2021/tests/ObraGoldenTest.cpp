// The 2021 works package against its golden files: the May 2021 month of
// fixtures/AM/base.sql plus each case's rows, the file compared byte for
// byte and the log rows as text beside it; the measurement photos a run
// saves. The identification, the inspectors and the tender file are the
// shared pieces' (generators/anos).
#include "generators/2021/tests/Ano2021.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/PastaDocumentos.h"

#include <map>
#include <gtest/gtest.h>

namespace ObraGoldenTest2021_ {

using PastaDocumentos::Arquivos;
using PastaDocumentos::Raiz;

QString Documentos()
{
    return PastaDocumentos::Caminho(QStringLiteral("DOCUMENTOS_OBRA"));
}

// The entity's current procurement unit, as the window finds it, and the
// run's documents folder.
std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio, const QString& saida)
{
    std::unique_ptr<TdmGera2021> dm = Ano2021::Modulo(g, c, exercicio, saida);
    dm->CodOrgao_Resplic = QStringLiteral("03");
    dm->CodUnid_Resplic = QStringLiteral("03001");
    dm->PathDOCS = Documentos() + QLatin1Char('/');
    return std::make_unique<TModuloDoAno<TdmGera2021>>(std::move(dm), Ano2021::Tipo(c.pacote));
}

void Limpar_Documentos()
{
    PastaDocumentos::Limpar(QStringLiteral("DOCUMENTOS_OBRA"));
}

const TAnoTeste kAno{Ano2021::kAno.ano, Ano2021::kAno.pasta, Ano2021::kAno.agora, &Cria};

const TCasoMes kCasos[] = {
    // 2022's contracts a year earlier: a lot per item of the process, the
    // unit's three sources, the contract numbers, the kinds of process, the
    // checks of a missing unit and link; no field of how the contract came.
    {"OBRA", "EXEOBRAS", "contratos", "05"},
    // A works dated in April: "99;".
    {"OBRA", "EXEOBRAS", "sem_contratos", "05"},
    // Process numbers cut to 12 characters, a lot shorter than four.
    {"OBRA", "EXEOBRAS", "processo_longo", "05"},
    // Tenders without their unit: the one homologated last year by that
    // exercise's database, the older one without database empty.
    {.pacote = "OBRA", .arquivo = "EXEOBRAS", .caso = "anterior", .mes = "05", .anterior = "anterior_2020.sql"},
    // 2022's works a year earlier: inspectors of the three councils and one
    // with nothing filled in, the works' own situations (a stoppage of
    // reason 99 with the works' justification, one of reason 01 without),
    // measurements of kinds 1, 2 and 9.
    {"OBRA", "CADOBRAS", "obras", "05"},
    // One engineer's start, filled in whole: record 10 alone.
    {"OBRA", "CADOBRAS", "fiscais", "05"},
    // Two measurements of one works, kind and sequence: two records 30.
    {"OBRA", "CADOBRAS", "fotos_repetidas", "05"},
};

struct Obra2021 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Obra2021, FileAndLogAsTheCourtReceivesThem)
{
    ASSERT_TRUE(Raiz().isValid());
    Limpar_Documentos();
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAno, c);
    ExecucaoAno::Confere_Golden(kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(OBRA, Obra2021, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

// The photo of a measurement that has one, under the court's name (body
// unpadded, works code, kind, sequence, extension); a measurement without
// extension, of a kind that needs none, of another month or of the chamber
// saves nothing.
TEST(ObraFotosMedicao2021, OnlyTheMeasurementPhotosWithBytesAreSaved)
{
    ASSERT_TRUE(Raiz().isValid());
    Limpar_Documentos();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAno, {"OBRA", "CADOBRAS", "obras", "05"});
    ASSERT_TRUE(s.existe);
    const std::map<QString, QByteArray> esperadas = {{QStringLiteral("FOTO_MEDICAO_02_0052021_1_1.jpg"), "FOTO1"}};
    EXPECT_EQ(Arquivos(Documentos()), esperadas);
}

// Two measurements of one works, kind and sequence name one photo: the
// first one's bytes stay, once (the log names the second).
TEST(ObraFotosMedicao2021, TheSecondPhotoOfTheSameNameLeavesTheFirst)
{
    ASSERT_TRUE(Raiz().isValid());
    Limpar_Documentos();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAno, {"OBRA", "CADOBRAS", "fotos_repetidas", "05"});
    ASSERT_TRUE(s.existe);
    const std::map<QString, QByteArray> esperadas = {{QStringLiteral("FOTO_MEDICAO_02_0092021_1_1.pdf"), "PRIMEIRA"}};
    EXPECT_EQ(Arquivos(Documentos()), esperadas);
}

// Folder separators in the works code, the sequence or the extension become
// "_": every photo lands in the documents folder, none beside or above it.
TEST(ObraFotosMedicao2021, ThePhotosNamesFromTheDatabaseStayInTheDocumentsFolder)
{
    ASSERT_TRUE(Raiz().isValid());
    Limpar_Documentos();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAno, {"OBRA", "CADOBRAS", "nomes_fotos", "05"});
    ASSERT_TRUE(s.existe);
    const std::map<QString, QByteArray> esperadas = {
        {QStringLiteral("FOTO_MEDICAO_02_.._OB_5_1_.._1..._.._x"), "FOTO1"},
        {QStringLiteral("FOTO_MEDICAO_02_.._OB_5_1_2..."), "FOTO2"},
    };
    EXPECT_EQ(Arquivos(Documentos()), esperadas);
    EXPECT_EQ(Arquivos(Raiz().path()).size(), 1u);
}

} // namespace ObraGoldenTest2021_
