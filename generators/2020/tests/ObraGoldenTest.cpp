// The 2020 works package and the notices' identification against their
// golden files: the May 2020 month of fixtures/AM/base.sql plus each case's
// rows, the file compared byte for byte and the log rows beside it; the
// measurement photos a run saves.
#include "generators/2020/tests/Ano2020.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/PastaDocumentos.h"

#include <map>
#include <gtest/gtest.h>

namespace ObraGoldenTest2020_ {

using PastaDocumentos::Arquivos;
using PastaDocumentos::Raiz;

QString Documentos()
{
    return PastaDocumentos::Caminho(QStringLiteral("OBRA_DOCUMENTOS"));
}

std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio, const QString& saida)
{
    std::unique_ptr<TdmGera2020> dm = Ano2020::Modulo(g, c, exercicio, saida);
    dm->PathDOCS = Documentos() + QLatin1Char('/');
    return std::make_unique<TModuloDoAno<TdmGera2020>>(std::move(dm), Ano2020::Tipo(c.pacote));
}

const TAnoTeste kAno{Ano2020::kAno.ano, Ano2020::kAno.pasta, Ano2020::kAno.agora, &Cria};

const TCasoMes kCasos[] = {
    // The chamber's run: the city hall's CNPJ, not the chamber's own.
    {"OBRA", "IDE", "camara", "05", 2, "01"},
    {.pacote = "EDITAL", .arquivo = "IDE", .caso = "remessa_da_camara", .mes = "05", .entidade = 2, .tipoOrgao = "01",
     .remessa = "12"},
    // A second client base in the database: one line, the run's base's.
    {.pacote = "EDITAL", .arquivo = "IDE", .caso = "dois_cadcli", .mes = "05", .base = 1, .remessa = "1"},
    // The city hall without CNPJ: the error names the chamber that runs.
    {"OBRA", "IDE", "sem_cnpj_prefeitura", "05", 2, "01"},
    // Inspectors of May: the chamber's alone left out, one on no works kept,
    // one without CPF.
    {"OBRA", "PESSOA", "fiscais", "05"},
    // 2021's contracts a year earlier: every works contract of the month,
    // a waiver's too, once per works; the unit's three sources, the contract
    // numbers, a missing unit and link.
    {"OBRA", "EXEOBRAS", "contratos", "05"},
    // Works whose court number is blank (blanks, an empty text): the code is
    // the works' number and year, never an empty key.
    {"OBRA", "EXEOBRAS", "numero_tce_em_branco", "05"},
    // 2021's works a year earlier: no council description, the situations'
    // publication checked, a stoppage with the date the works resumed.
    {"OBRA", "CADOBRAS", "obras", "05"},
};

struct Obra2020 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Obra2020, FileAndLogAsTheCourtReceivesThem)
{
    ASSERT_TRUE(Raiz().isValid());
    PastaDocumentos::Limpar(QStringLiteral("OBRA_DOCUMENTOS"));
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAno, c);
    ExecucaoAno::Confere_Golden(kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(OBRA, Obra2020, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

// The photo of the measurement of kind 1 with bytes, under the court's name;
// none for the one without extension nor for kinds 2 and 9.
TEST(ObraFotosMedicao2020, OnlyTheMeasurementPhotosWithBytesAreSaved)
{
    ASSERT_TRUE(Raiz().isValid());
    PastaDocumentos::Limpar(QStringLiteral("OBRA_DOCUMENTOS"));
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAno, {"OBRA", "CADOBRAS", "obras", "05"});
    ASSERT_TRUE(s.existe);
    const std::map<QString, QByteArray> esperadas = {{QStringLiteral("FOTO_MEDICAO_02_0052020_1_1.jpg"), "FOTO1"}};
    EXPECT_EQ(Arquivos(Documentos()), esperadas);
}

// Folder separators in the works code, the sequence or the extension become
// "_": every photo lands in the documents folder, none beside or above it.
TEST(ObraFotosMedicao2020, ThePhotosNamesFromTheDatabaseStayInTheDocumentsFolder)
{
    ASSERT_TRUE(Raiz().isValid());
    PastaDocumentos::Limpar(QStringLiteral("OBRA_DOCUMENTOS"));
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAno, {"OBRA", "CADOBRAS", "nomes_fotos", "05"});
    ASSERT_TRUE(s.existe);
    const std::map<QString, QByteArray> esperadas = {
        {QStringLiteral("FOTO_MEDICAO_02_.._OB_5_1_.._1..._.._x"), "FOTO1"},
        {QStringLiteral("FOTO_MEDICAO_02_.._OB_5_1_2..."), "FOTO2"},
    };
    EXPECT_EQ(Arquivos(Documentos()), esperadas);
    EXPECT_EQ(Arquivos(Raiz().path()).size(), 1u);
}

} // namespace ObraGoldenTest2020_
