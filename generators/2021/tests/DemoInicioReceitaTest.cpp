// The demo's exercise 2021 (scripts/demo --ano 2021): the city hall's first
// monthly files of May, its revenue and its budget alterations, each written
// by its writer alone from the demo's rows; May's cash bulletin without an
// inconsistency.
#include "generators/2021/tests/DemoAno2021.h"

#include <gtest/gtest.h>

namespace DemoInicioReceita2021Test_ {

struct DemoInicioReceitaMaio2021 : DemoAno2021::Maio {};

struct TArquivoDemo {
    const char* arquivo;
    QByteArray bytes;
    // The file's log rows: a law or a decree asks for its PDF.
    QByteArray log = {};
};

// The PDF the legislation module must send of the law or decree `numero`.
QByteArray Pdf(const char* arquivo, const char* oQue, const char* prefixo, const char* numero)
{
    return QByteArray("ADVERTENCIA | ") + arquivo + " | 1 | AVISO - MÓDULO LEGISLAÇÃO DE CARÁTER FINANCEIRO | " + oQue
           + " " + numero + " | ATENÇÃO - DEVE SER ENCAMINHADO UM PDF IDENTIFICANDO " + (QByteArray(oQue) == "LEI" ? "A" : "O")
           + " " + oQue + " ATRAVÉS DO MÓDULO \"LEGISLAÇÃO DE CARÁTER FINANCEIRO\" COM O PADRÃO DE NOME SOLICITADO "
           + "PELO SICOM-MG: " + prefixo + "_" + numero + "_2021.pdf\n";
}

// The city hall's body 02, its municipality 01338; sources of three digits.
const TArquivoDemo kArquivos[] = {
    {"IDE", "01338;11222333000181;02;02;2021;05;03062021; ;\r\n"},
    // The advisory (a company) and the accountant, the internal control and
    // the mayor, their identity cards' digits among the first 10 characters.
    {"ORGAO", "10;02;02;11222333000181;2;48271539000101;8.0.0.1;1;2;27986575000181;\r\n"
              "11;02;20304;SSP/MG;11144477735;MG-098765;MG; ;01052021;31052021;"
              "contabilidade@valedasacacias.mg.gov.br;\r\n"
              "11;03;30405;SSP/MG;12345678909; ; ; ;01052021;31052021;controle@valedasacacias.mg.gov.br;\r\n"
              "11;01;10203;SSP/MG;52998224725; ; ; ;01052021;31052021;prefeito@valedasacacias.mg.gov.br;\r\n"},
    // The consortium joined in May, its transfer of May in source 102 and
    // its accountability of May in the line's source 102.
    {"CONSOR", "10;02;12345678000195;99;SAUDE REGIONAL - ATENCAO ESPECIALIZADA;\r\n"
               "20;02;12345678000195;102;4000,00;1;\r\n"
               "30;12345678000195;05;10;302;339030;00;102;3600,00;0,00;3100,00;0,00;2800,00;0,00;\r\n"},
    // The property tax's estimate raised by 2.000,00.
    {"PAREC", "10;1;02;2; ;11180111;1;2000,00;\r\n"
              "11;1;100;2000,00;\r\n"},
    // The property tax of the 5th (its reversal is ARC's) and the service
    // tax of the 6th; no transfer regularized, no amendment (3).
    {"REC", "10;1;02;2; ;11180111;2; ;3;1250,00;\r\n"
            "11;1;100; ; ; ; ;1250,00;\r\n"
            "10;2;02;2; ;11180231;2; ;3;830,40;\r\n"
            "11;2;100; ; ; ; ;830,40;\r\n"},
    {"ARC", "20;02;1;2; ;11180111;2; ;3;50,00;\r\n"
            "21;1;100; ; ; ; ;50,00;\r\n"},
    // Law 1.105 of the 3rd, its article of supplementary credits.
    {"LAO",
     "10;02;1105;03052021;\r\n"
     "11;1105;1;1;Fica o Poder Executivo autorizado a abrir creditos suplementares ate o limite de R$ 40.000,00.;"
     "40000,00;\r\n",
     Pdf("LAO", "LEI", "LAO", "1105")},
    // The decree of the 17th under law 1.105 (kind 1 of a supplementary
    // credit): the health care's equipment (unit 02041, nature 449052, source
    // 102) from annulling the administration's services (02042, 339039, 100).
    {"AOC",
     "10;02;0031;17052021;\r\n"
     "11;0031;0031;01;12000,00;\r\n"
     "12;0031;1105;03052021;LAO;1;12000,00;\r\n"
     "13;0031;03;12000,00;\r\n"
     "14;0031;03;1;02;02041;10;301;0020;1015; ;449052;102;12000,00;\r\n"
     "15;0031;03;1;02;02042;04;122;0002;2005; ;339039;100;12000,00;\r\n",
     Pdf("AOC", "DECRETO", "DEC", "0031")},
    // The consortium and the natural person registered in May, the company
    // changed after its January send.
    {"PESSOA", "10;2;12345678000195;CONSORCIO INTERMUNICIPAL DE SAUDE DO VALE;1; ;\r\n"
               "10;2;33444555000181;PAPELARIA \"CENTRAL\" LTDA;2;ATUALIZACAO;\r\n"
               "10;1;39053344705;MARCIA CORTES;1; ;\r\n"},
};

struct DemoInicioReceitaArquivos : DemoInicioReceitaMaio2021, ::testing::WithParamInterface<TArquivoDemo> {};

TEST_P(DemoInicioReceitaArquivos, MaysFileHoldsTheDemosRowsWithoutAnError)
{
    const TArquivoDemo& a = GetParam();
    const auto [bytes, log] = Escreve(a.arquivo);
    EXPECT_EQ(bytes, a.bytes) << bytes.toStdString();
    EXPECT_EQ(log, a.log) << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(AM, DemoInicioReceitaArquivos, ::testing::ValuesIn(kArquivos),
                         [](const auto& info) { return std::string(info.param.arquivo); });

// The run's pre-check of the month: on every day of May what was paid left
// the cash book and what was collected entered it, for the city hall and
// for all entities together.
TEST_F(DemoInicioReceitaMaio2021, MaysCashBulletinHasNoInconsistency)
{
    const TCasoMes c{"AM", "CAIXA", "demo", "05"};
    const std::unique_ptr<TdmGera2021> dm =
        Ano2021::Modulo(g, c, QStringLiteral("2021"), saida.path() + QLatin1Char('/'));
    EXPECT_FALSE(dm->Verificar_Boletim_Caixa(QStringLiteral("01/05/2021"), QStringLiteral("31/05/2021"), QStringLiteral("1")));
    EXPECT_FALSE(dm->Verificar_Boletim_Caixa(QStringLiteral("01/05/2021"), QStringLiteral("31/05/2021"), QString()));
}

} // namespace DemoInicioReceita2021Test_
