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

namespace AOCFonteTresDigitosTest_ {

// 2022's May of decree 0030 registered twice with the same number, date and
// type 08 and a justification each (300,00 and 400,00): a year that sends
// the justification writes a record 11 per register, the others one type of
// the decree with the sum.
const TCasoMes kDoisRegistros{.pacote = "AM", .arquivo = "AOC", .caso = "decreto_em_dois_registros", .mes = "05"};

QStringList Registros11(const QByteArray& arquivo)
{
    QStringList r;
    for (const QString& l : ExecucaoPeca::Linhas(arquivo))
        if (l.startsWith(QLatin1String("11;")))
            r << l;
    return r;
}

const QStringList kUmTipo = {QStringLiteral("11;0030;0030;08;700,00;")};
const QStringList kTipoPorJustificativa = {QStringLiteral("11;0030;0030;08;SEGUNDA PARTE;400,00;"),
                                           QStringLiteral("11;0030;0030;08;TRANSPOSICAO DA SAUDE;300,00;")};

TEST(RegrasAOCFonteTresDigitos, TiposDoDecretoPorJustificativa)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2022"));
    for (const auto& [nome, registro11, esperado] :
         {std::tuple{"registro11=Registro11", &A::Registro11(), kTipoPorJustificativa},
          {"registro11=Registro11_Sem_Justificativa", &A::Registro11_Sem_Justificativa(), kUmTipo}}) {
        SCOPED_TRACE(nome);
        const TTabelaCampos<A::TValores>* tabela = registro11;
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, kDoisRegistros, [tabela](TModuloGerador& dm) {
            A::Gravar_Arquivo(dm, A::TAno{.registro11 = tabela});
        });
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(Registros11(s.arquivo), esperado);
    }
}

TEST(RegrasAOCFonteTresDigitos, TiposDoDecretoDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2022"));
    for (const auto& [ano, esperado] : {std::pair{"2018", kUmTipo}, {"2019", kUmTipo}, {"2020", kUmTipo},
                                        {"2021", kUmTipo}, {"2022", kTipoPorJustificativa}}) {
        SCOPED_TRACE(ano);
        const ExecucaoAno::TSaida s =
            ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(ano)), fixtura, kDoisRegistros);
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(Registros11(s.arquivo), esperado);
    }
}

} // namespace AOCFonteTresDigitosTest_
