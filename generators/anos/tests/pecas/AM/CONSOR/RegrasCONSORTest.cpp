// The consortia: each value of December's balance and of a consortium
// registered without its contract, on 2024's December. The consortium of
// the base month was passed 5000; its May accountability received 1200 and
// its budget line of source 1600000 paid 700,25, December's received 300
// and its line of source 1500000 paid 900 (the detail row itself 450). A
// second consortium is registered in December without its contract yet.
#include "generators/common/arquivos/AM/CONSOR/CONSOR.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

// 2023's own condition on the lines of the transfers: the apportionment's.
namespace CONSOR_2023_ { QString linhasDoRateio(); }

namespace RegrasCONSORTest_ {

const TCasoMes kMes{.pacote = "AM", .arquivo = "CONSOR", .caso = "dezembro", .mes = "12"};

using Escritores::TSaldoConsorcio;

ExecucaoPeca::TEscreve Peca(TSaldoConsorcio saldo, bool cadastroSemFornecedor,
                            QString (*linhasDoRepasse)() = nullptr)
{
    return [=](TModuloGerador& dm) {
        Escritores::GeraAM_CONSOR(dm, {.saldo = saldo,
                                       .cadastroSemFornecedor = cadastroSemFornecedor,
                                       .linhasDoRepasse = linhasDoRepasse});
    };
}

const QString kSemFornecedor = QStringLiteral("10;02; ;01; ;");
// December paid no apportionment, and the accountability's detail.
const QStringList kRepasseEPrestacao = {
    QStringLiteral("20;02;12345678000195;1500000;1001;0,00;1;"),
    QStringLiteral("30;12345678000195;12;04;122;339039;01;1500000;0000;500,00;0,00;500,00;0,00;450,00;0,00;")};

struct Caso {
    const char* nome;
    TSaldoConsorcio saldo;
    bool cadastroSemFornecedor;
    QStringList linhas;
};

// Each rule's values with the other at 2024's.
const std::vector<Caso> kCasos = {
    // Per source, what its lines' details received less what the lines paid.
    {"RecebidoMenosPago",
     TSaldoConsorcio::RecebidoMenosPago,
     true,
     QStringList{kSemFornecedor} + kRepasseEPrestacao
         + QStringList{QStringLiteral("40;12345678000195;1500000;-600,00;"),
                       QStringLiteral("40;12345678000195;1600000;499,75;")}},
    // Per source, the 5000 passed less what every detail row paid (700,25
    // and 450).
    {"RepassadoMenosPago",
     TSaldoConsorcio::RepassadoMenosPago,
     true,
     QStringList{kSemFornecedor} + kRepasseEPrestacao
         + QStringList{QStringLiteral("40;12345678000195;1500000;3849,75;"),
                       QStringLiteral("40;12345678000195;1600000;3849,75;")}},
    {"cadastroSemFornecedor=false",
     TSaldoConsorcio::RecebidoMenosPago,
     false,
     kRepasseEPrestacao
         + QStringList{QStringLiteral("40;12345678000195;1500000;-600,00;"),
                       QStringLiteral("40;12345678000195;1600000;499,75;")}},
};

TEST(RegrasCONSOR, CadaValorDeCadaRegra)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2024"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, kMes, Peca(c.saldo, c.cadastroSemFornecedor));
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), c.linhas);
    }
}

TEST(RegrasCONSOR, ValorDeCadaAno)
{
    ExecucaoPeca::Confere_Valores_Dos_Anos(*Anos::Ano(QStringLiteral("2024")), kMes,
                                           {{Anos::Ano(QStringLiteral("2026")), Peca(TSaldoConsorcio::RepassadoMenosPago, false)},
                                            {Anos::Ano(QStringLiteral("2025")), Peca(TSaldoConsorcio::RepassadoMenosPago, false)},
                                            {Anos::Ano(QStringLiteral("2024")), Peca(TSaldoConsorcio::RecebidoMenosPago, true)},
                                            {Anos::Ano(QStringLiteral("2023")),
                                             Peca(TSaldoConsorcio::RecebidoMenosPago, true, &CONSOR_2023_::linhasDoRateio)}});
}

// The contract's second commitment lies on a line of modality 72, paid 300
// in May: with every commitment it makes a transfer of 0,00 of its own
// source, with 2023's apportionment lines only none.
TEST(RegrasCONSOR, RepasseDeCadaCompromissoOuSoDoRateio)
{
    const TCasoMes mes{.pacote = "AM", .arquivo = "CONSOR", .caso = "outra_modalidade", .mes = "05"};
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2026"));
    const auto registros20 = [&](bool soDoRateio) {
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(
            ano, mes,
            Peca(TSaldoConsorcio::RepassadoMenosPago, false, soDoRateio ? &CONSOR_2023_::linhasDoRateio : nullptr));
        QStringList r;
        for (const QString& l : ExecucaoPeca::Linhas(s.arquivo))
            if (l.startsWith(QLatin1String("20;")))
                r << l;
        return r;
    };
    const QString rateio = QStringLiteral("20;02;12345678000195;1500000;1001;2500,50;1;");
    EXPECT_EQ(registros20(false), (QStringList{rateio, QStringLiteral("20;02;12345678000195;1600000;1002;0,00;1;")}));
    EXPECT_EQ(registros20(true), QStringList{rateio});
}

} // namespace RegrasCONSORTest_
