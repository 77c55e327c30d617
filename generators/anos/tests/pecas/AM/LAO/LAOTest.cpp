// The budget-alteration laws: each law record of the walk on 2020's May of
// law 12 (two articles) and law 13 of the percentages, and the record each
// year takes, its own writer on the same month.
#include "generators/common/arquivos/AM/LAO/LAO.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace LAOTest_ {

using namespace Escritores;

const TCasoMes kLeis{.pacote = "AM", .arquivo = "LAO", .caso = "leis_do_mes", .mes = "05"};

// The law's line alone, with the check of a missing number.
void SemPdf(TModuloGerador& dm, const char* registro, TClientDataSet& cds, const char* colunaData, const QString& lei)
{
    LAO_Verificar_Numero(dm, lei);
    LAO_Linha_Lei(dm, registro, cds, colunaData, lei);
}

ExecucaoPeca::TEscreve Peca(TRegistroLei registroLei)
{
    return [=](TModuloGerador& dm) { GeraAM_LAO_Com_Artigo(dm, LAO_Registro11_Texto512(), registroLei); };
}

QByteArray Pdf(const char* linha, const char* lei)
{
    return QByteArray("ADVERTENCIA | LAO | ") + linha + " | AVISO - MÓDULO LEGISLAÇÃO DE CARÁTER FINANCEIRO | LEI " + lei
           + " | ATENÇÃO - DEVE SER ENCAMINHADO UM PDF IDENTIFICANDO A LEI ATRAVÉS DO MÓDULO \"LEGISLAÇÃO DE CARÁTER "
             "FINANCEIRO\" COM O PADRÃO DE NOME SOLICITADO PELO SICOM-MG: LAO_"
           + lei + "_2020.pdf\n";
}

TEST(RegrasLAO, CadaRegistroDeLei)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2020"));
    const ExecucaoAno::TSaida comPdf = ExecucaoPeca::Executa(ano, kLeis, Peca(&LAO_Registro_Lei_Com_PDF));
    const ExecucaoAno::TSaida semPdf = ExecucaoPeca::Executa(ano, kLeis, Peca(&SemPdf));
    // The same lines: laws 12 and 13 as records 10 and 20 after their
    // articles' records.
    ASSERT_EQ(ExecucaoPeca::Linhas(comPdf.arquivo).size(), 5);
    EXPECT_EQ(ExecucaoPeca::Linhas(comPdf.arquivo), ExecucaoPeca::Linhas(semPdf.arquivo));
    EXPECT_EQ(comPdf.log, Pdf("1", "12") + Pdf("4", "13"));
    EXPECT_EQ(semPdf.log, QByteArray());
}

// 2020 asks no law's PDF, 2021 asks it.
TEST(RegrasLAO, RegistroDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2020"));
    ExecucaoPeca::Confere_Valores_Dos_Anos(fixtura, kLeis,
                                           {{&fixtura, Peca(&SemPdf)},
                                            {Anos::Ano(QStringLiteral("2021")), Peca(&LAO_Registro_Lei_Com_PDF)}});
}

} // namespace LAOTest_

namespace LAOTest_ {

// The row of a law's PDF on the month of `exercicio`.
QByteArray PdfDe(const char* linha, const char* lei, const char* exercicio)
{
    return QByteArray("ADVERTENCIA | LAO | ") + linha + " | AVISO - MÓDULO LEGISLAÇÃO DE CARÁTER FINANCEIRO | LEI " + lei
           + " | ATENÇÃO - DEVE SER ENCAMINHADO UM PDF IDENTIFICANDO A LEI ATRAVÉS DO MÓDULO \"LEGISLAÇÃO DE CARÁTER "
             "FINANCEIRO\" COM O PADRÃO DE NOME SOLICITADO PELO SICOM-MG: LAO_"
           + lei + "_" + exercicio + ".pdf\n";
}

// Law 0014's article of no kind, article nor text, written as line 5.
QByteArray ArtigoVazio()
{
    QByteArray log;
    for (const char* rotulo : {"(11) TIPO DE LEI DE ALTERAÇÃO ORÇAMENTÁRIA", "(11) ARTIGO DA LEI QUE AUTORIZOU A ALTERAÇÃO",
                               "(11) DESCRIÇÃO DO ARTIGO QUE AUTORIZOU A ALTERAÇÃO ORÇAMENTÁRIA"})
        log += QByteArray("ERRO | LAO | 5 | ") + rotulo
               + " | NÃO INFORMADO. LEI NRO: 0014 | VERIFICAR EM CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE LEIS >> "
                 "ORÇAMENTO\n";
    return log;
}

// Each year's own writer on 2019's May of numbered laws, one with an empty
// article: 2018 and 2019 check neither the law's PDF nor the article, 2020
// the article alone, 2021 both.
TEST(RegrasLAO, AvisoDoPdfEArtigoDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2019"));
    const TCasoMes caso{.pacote = "AM", .arquivo = "LAO", .caso = "leis_do_mes", .mes = "05"};
    const struct {
        const char* ano;
        QByteArray log;
    } casos[] = {
        {"2018", QByteArray()},
        {"2019", QByteArray()},
        {"2020", ArtigoVazio()},
        {"2021", PdfDe("1", "0012", "2019") + PdfDe("4", "0014", "2019") + ArtigoVazio() + PdfDe("6", "15-A", "2019")
                     + PdfDe("8", "0013", "2019")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ano);
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(c.ano)), fixtura, caso);
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo).size(), 9);
        EXPECT_EQ(s.log, c.log);
    }
}

} // namespace LAOTest_
