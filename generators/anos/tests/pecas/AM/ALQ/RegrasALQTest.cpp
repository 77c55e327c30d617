// The liquidations' annulments: each value of a returned advance's code on
// 2022's May of an advance of commitment 80 (key 700, its liquidation's
// NUMSUB 1, the return's IDDEV 5) and an ordinary annulment; and the value
// each year takes, 2022 and 2021 on that May, 2023 to 2026 on 2024's May of
// a returned advance.
#include "generators/common/arquivos/AM/ALQ/ALQ.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

// 2023's own table of record 11.
namespace LQD_2023_ { const Escritores::TTabelaFonteLiquidacao& Registro11_ALQ(); }

namespace RegrasALQTest_
{

const TCasoMes kMaio{
    .pacote = "AM", .arquivo = "ALQ", .caso = "adiantamento_devolvido", .mes = "05", .tamanhoEmp = 6, .tamanhoLiq = 6};

ExecucaoPeca::TEscreve Peca(bool devolucaoPelaLiquidacao,
                            const Escritores::TTabelaFonteLiquidacao& registro11 = Escritores::Registro11_ALQ_Fonte3())
{
    return [=, &registro11](TModuloGerador& dm) {
        Escritores::GeraAM_ALQ_Fontes(dm, registro11, {.devolucaoPelaLiquidacao = devolucaoPelaLiquidacao});
    };
}

TEST(RegrasALQ, CadaValorDaDevolucao)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2022"));
    const ExecucaoAno::TSaida pelaLiquidacao = ExecucaoPeca::Executa(ano, kMaio, Peca(true));
    const ExecucaoAno::TSaida pelaDevolucao = ExecucaoPeca::Executa(ano, kMaio, Peca(false));
    ASSERT_TRUE(pelaLiquidacao.existe);
    const QStringList a = ExecucaoPeca::Linhas(pelaLiquidacao.arquivo);
    const QStringList b = ExecucaoPeca::Linhas(pelaDevolucao.arquivo);
    ASSERT_EQ(a.size(), 4);
    ASSERT_EQ(b.size(), 4);
    // The ordinary annulment alike; the return's code by its liquidation, or by
    // its own IDDEV.
    EXPECT_EQ(a.mid(0, 2), b.mid(0, 2));
    EXPECT_TRUE(a[2].startsWith(QLatin1String("10;00007000000001;"))) << a[2].toStdString();
    EXPECT_FALSE(b[2].startsWith(QLatin1String("10;00007000000001;"))) << b[2].toStdString();
    EXPECT_EQ(a[2].section(QLatin1Char(';'), 2), b[2].section(QLatin1Char(';'), 2));
    EXPECT_EQ(pelaLiquidacao.log, pelaDevolucao.log);
}

// 2021 to 2024 code a return by its liquidation, 2025 and 2026 by the
// return's own IDDEV.
TEST(RegrasALQ, ValorDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2022"));
    ExecucaoPeca::Confere_Valores_Dos_Anos(fixtura, kMaio,
                                           {{&fixtura, Peca(true)}, {Anos::Ano(QStringLiteral("2021")), Peca(true)}});
    const TCasoMes maio2024{.pacote = "AM", .arquivo = "ALQ", .caso = "adiantamento_devolvido", .mes = "05",
                            .tamanhoEmp = 6, .tamanhoLiq = 6};
    const Escritores::TTabelaFonteLiquidacao& fonte7 = Escritores::Registro11_ALQ();
    ExecucaoPeca::Confere_Valores_Dos_Anos(*Anos::Ano(QStringLiteral("2024")), maio2024,
                                           {{Anos::Ano(QStringLiteral("2023")), Peca(true, LQD_2023_::Registro11_ALQ())},
                                            {Anos::Ano(QStringLiteral("2024")), Peca(true, fonte7)},
                                            {Anos::Ano(QStringLiteral("2025")), Peca(false, fonte7)},
                                            {Anos::Ano(QStringLiteral("2026")), Peca(false, fonte7)}});
}

} // namespace RegrasALQTest_

namespace RegrasALQTest_ {

// 2019's May of the annulments of commitments 100 (of January) and 57 (of
// March): 2018 to 2020 send them by the suite's integer commitment number,
// 57 first, whatever the dates.
TEST(RegrasALQ, PeloNumeroInteiroDoEmpenho)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2019"));
    const TCasoMes caso{.pacote = "AM", .arquivo = "ALQ", .caso = "numero_cem", .mes = "05"};
    for (const char* ano : {"2018", "2019", "2020"}) {
        SCOPED_TRACE(ano);
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(ano)), fixtura, caso);
        ASSERT_TRUE(s.existe);
        QStringList empenhos;
        for (const QString& linha : ExecucaoPeca::Linhas(s.arquivo))
            if (linha.startsWith(QLatin1String("10;")))
                empenhos << QString::number(linha.section(QLatin1Char(';'), 4, 4).toInt());
        EXPECT_EQ(empenhos, (QStringList{QStringLiteral("57"), QStringLiteral("100")}));
    }
}

} // namespace RegrasALQTest_
