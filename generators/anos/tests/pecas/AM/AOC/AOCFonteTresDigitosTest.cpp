// The budget alterations of the three-digit layouts: each value of the
// decree registers the file reports and of the decree's record 10, on
// 2020's May of a decree whose register kind was never filled in (law 12,
// a credit of 400,00 from a cancellation); and the value each year takes,
// its own writer on the same month.
#include "generators/common/arquivos/AM/AOC/AOCFonteTresDigitos.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace AOCFonteTresDigitosTest_ {

namespace A = AOCFonteTresDigitos;

const TCasoMes kSemTipo{.pacote = "AM", .arquivo = "AOC", .caso = "decreto_sem_tipo_registro", .mes = "05"};

// The tables of 2021 and 2020 with the values the case changes.
ExecucaoPeca::TEscreve Peca(const std::function<void(A::TAno&)>& muda)
{
    return [=](TModuloGerador& dm) {
        A::TAno a{.registro11 = &A::Registro11_Sem_Justificativa(), .registro14 = &A::Registro14_Sem_Contrato()};
        muda(a);
        A::Gravar_Arquivo(dm, a);
    };
}

void SemPdf(A::TAno& a) { a.registro10 = &A::Linha_Registro10; }
void TodoRegistro(A::TAno& a) { a.decretos = QString(); }

const QStringList kDecreto = {
    QStringLiteral("10;02;0031;14052020;"),
    QStringLiteral("11;0031;0031;02;400,00;"),
    QStringLiteral("12;0031;12;10052020;LAO;2;400,00;"),
    QStringLiteral("13;0031;01;400,00;"),
    QStringLiteral("14;0031;01; ;02;02001;10;301;0010;1040; ;449051;102;400,00;"),
};

const QByteArray kPdf = "ADVERTENCIA | AOC | 1 | AVISO - MÓDULO LEGISLAÇÃO DE CARÁTER FINANCEIRO | DECRETO 0031 | "
                        "ATENÇÃO - DEVE SER ENCAMINHADO UM PDF IDENTIFICANDO O DECRETO ATRAVÉS DO MÓDULO "
                        "\"LEGISLAÇÃO DE CARÁTER FINANCEIRO\" COM O PADRÃO DE NOME SOLICITADO PELO SICOM-MG: "
                        "DEC_0031_2020.pdf\n";

struct Caso {
    const char* nome;
    std::function<void(A::TAno&)> muda;
    QStringList linhas;
    QByteArray log;
};

const std::vector<Caso> kCasos = {
    // Only the decree register of kind D: the decree is none of the file's.
    {"decretos='D'", SemPdf, {QStringLiteral("99;")}, {}},
    {"decretos=''", [](A::TAno& a) { SemPdf(a); TodoRegistro(a); }, kDecreto, {}},
    // The layouts' record 10 asks for the decree's PDF.
    {"registro10=Registro10_Com_PDF", TodoRegistro, kDecreto, kPdf},
};

TEST(RegrasAOCFonteTresDigitos, CadaValorDeCadaRegra)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2020"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, kSemTipo, Peca(c.muda));
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), c.linhas);
        EXPECT_EQ(s.log, c.log);
    }
}

// 2020 reports every decree register without the PDF, 2021 the decrees
// with it.
TEST(RegrasAOCFonteTresDigitos, ValorDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2020"));
    ExecucaoPeca::Confere_Valores_Dos_Anos(
        fixtura, kSemTipo,
        {{&fixtura, Peca([](A::TAno& a) { SemPdf(a); TodoRegistro(a); })},
         {Anos::Ano(QStringLiteral("2021")), Peca([](A::TAno&) {})}});
}

} // namespace AOCFonteTresDigitosTest_
