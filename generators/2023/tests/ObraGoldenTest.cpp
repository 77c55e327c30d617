// The 2023 works package against its golden files: the May 2023 month of
// fixtures/AM/base.sql plus each case's rows, the file compared byte for
// byte and the log rows as text beside it; the measurement photos a run
// saves; the inspectors of every entity. The tender file is the 2024
// layout's (generators/anos).
#include "generators/2023/tests/Ano2023.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/PastaDocumentos.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <map>
#include <gtest/gtest.h>

namespace ObraGoldenTest2023_ {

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
    std::unique_ptr<TdmGera2023> dm = Ano2023::Modulo(g, c, exercicio, saida);
    dm->CodOrgao_Resplic = QStringLiteral("03");
    dm->CodUnid_Resplic = QStringLiteral("03001");
    dm->PathDOCS = Documentos() + QLatin1Char('/');
    return std::make_unique<TModuloDoAno<TdmGera2023>>(std::move(dm), Ano2023::Tipo(c.pacote));
}

const TAnoTeste kAno{Ano2023::kAno.ano, Ano2023::kAno.pasta, Ano2023::kAno.agora, &Cria};

void Limpar_Documentos()
{
    PastaDocumentos::Limpar(QStringLiteral("DOCUMENTOS_OBRA"));
}

const TCasoMes kCasos[] = {
    // The chamber without CNPJ: the field is zeros and the advice names the
    // general parameters' register.
    {"OBRA", "IDE", "sem_cnpj", "05", 2, "01"},
    // The inspectors registered in the month and not sent or sent in it,
    // whatever their registration; one without CPF or name is logged and
    // written.
    {"OBRA", "PESSOA", "fiscais", "05"},
    {"OBRA", "PESSOA", "sem_registros", "05"},
    // Contracts linked to the process of their works: an adhesion to a price
    // registration (origin 4) with two works, the second's batch from the
    // process's first item; a bidding (origin 2) numbered with a leading
    // slash and this year's unit; a dispensation and a non-competition by
    // public call in record 20; a works dispensation and a works without
    // process in neither.
    {"OBRA", "EXEOBRAS", "contratos", "05"},
    {"OBRA", "EXEOBRAS", "sem_contratos", "05"},
    // Processes without their unit homologated in 2022 (the unit of that
    // exercise's database) and in 2021 (no database: the unit stays empty).
    {"OBRA", "EXEOBRAS", "anterior", "05", 1, "02", -1, 0, 0, "anterior_2022.sql"},
    // Inspectors, situations with their stoppages and measurements by the
    // works' sequence number; a measurement without kind sends no
    // description of it.
    {"OBRA", "CADOBRAS", "obras", "05"},
    {"OBRA", "CADOBRAS", "sem_registros", "05"},
};

struct Obra2023 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Obra2023, FileAndLogAsTheCourtReceivesThem)
{
    ASSERT_TRUE(Raiz().isValid());
    Limpar_Documentos();
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAno, c);
    ExecucaoAno::Confere_Golden(kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(OBRA, Obra2023, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

// The inspectors' register has no entity of its own: the chamber's run sends
// the inspectors on no works and those on its works, not the one on the city
// hall's works alone (record 10: type, CPF's digits, name, kind "1", no
// justification).
TEST(ObraPessoa2023, TheChambersRunSendsNoInspectorOfTheCityHallsWorksAlone)
{
    const ExecucaoAno::TSaida camara = ExecucaoAno::Executa(kAno, {"OBRA", "PESSOA", "fiscais", "05", 2, "01"});
    ASSERT_TRUE(camara.existe);
    EXPECT_EQ(camara.arquivo, QByteArray("10;11144477735;HELENA MARQUES COSTA;1; ;\r\n"
                                         "10;12345678909;JOANA D'ARC DIAS;1; ;\r\n"
                                         "10; ; ;1; ;\r\n"
                                         "10;32165498791;MARIA DA CAMARA;1; ;\r\n"));
    const QByteArray onde = "INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE "
                            "FISCAIS DE OBRA\n";
    EXPECT_EQ(camara.log, "ERRO | PESSOA | 3 | (10) CPF DA PESSOA FÍSICA | NÃO INFORMADO. CÓD. FISCAL: 5 | " + onde
                              + "ERRO | PESSOA | 3 | (10) NOME DA PESSOA FÍSICA | NÃO INFORMADO. CÓD. FISCAL: 5 | "
                              + onde);
}

// The photo of a measurement that has one, under the court's name (body
// unpadded, works code, kind, sequence, extension), replacing a file of that
// name; a photo without bytes, without extension, of a kind that needs none,
// of another month or of the chamber is not saved.
TEST(ObraFotosMedicao2023, OnlyTheMeasurementPhotosWithBytesAreSaved)
{
    ASSERT_TRUE(Raiz().isValid());
    Limpar_Documentos();
    QFile antiga(Documentos() + QStringLiteral("/FOTO_MEDICAO_02_0052023_1_1.jpg"));
    ASSERT_TRUE(antiga.open(QIODevice::WriteOnly));
    antiga.write("FOTO ANTIGA");
    antiga.close();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAno, {"OBRA", "CADOBRAS", "obras", "05"});
    ASSERT_TRUE(s.existe);
    const std::map<QString, QByteArray> esperadas = {{QStringLiteral("FOTO_MEDICAO_02_0052023_1_1.jpg"), "FOTO1"}};
    EXPECT_EQ(Arquivos(Documentos()), esperadas);
}

// Folder separators in the works code, the sequence or the extension become
// "_": every photo lands in the documents folder, none beside or above it.
TEST(ObraFotosMedicao2023, ThePhotosNamesFromTheDatabaseStayInTheDocumentsFolder)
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

// Without the municipality chosen on the window the identification says
// so, naming the entity; the line is written all the same.
TEST(ObraIDE2023, AMissingMunicipalityIsLoggedAndTheLineWritten)
{
    const TAnoTeste ano{Ano2023::kAno.ano, Ano2023::kAno.pasta, Ano2023::kAno.agora,
                        [](TelaGravador& g, const TCasoMes& c, const QString& exercicio, const QString& saida) {
                            std::unique_ptr<TdmGera2023> dm = Ano2023::Modulo(g, c, exercicio, saida);
                            dm->CodMunENT.clear();
                            return std::unique_ptr<TModuloTeste>(
                                std::make_unique<TModuloDoAno<TdmGera2023>>(std::move(dm), Ano2023::Tipo(c.pacote)));
                        }};
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(ano, kAno, {"OBRA", "IDE", "sem_cnpj", "05"});
    ASSERT_TRUE(s.existe);
    EXPECT_EQ(s.arquivo, QByteArray("00000;11222333000181;002;02;2023;05;03062023; ;\r\n"));
    EXPECT_EQ(QString::fromUtf8(s.log),
              QStringLiteral("ERRO | IDE | 1 | CÓDIGO TRIBUNAL DO MUNICIPIO | NÃO ENCONTRADO | VERIFICAR NA TELA DE "
                             "GERAÇÃO DOS ARQUIVOS. ENTIDADE:  PREFEITURA MUNICIPAL DE ABADIA DOS DOURADOS\n"));
}

} // namespace ObraGoldenTest2023_
