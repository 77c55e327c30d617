// The agreements received: both values of the updated counterpart on 2024's
// May of an agreement whose amendments were sent in February (700), are
// due in May (300) and are of June (9999), over its own counterpart of 5000.
#include "generators/common/arquivos/AM/CONV/CONV.h"
#include "generators/common/arquivos/AM/CONV/ConveniosFontePropria.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace RegrasCONVTest_ {

const TCasoMes kMes{.pacote = "AM", .arquivo = "CONV", .caso = "contrapartida_do_periodo", .mes = "05"};

ExecucaoPeca::TEscreve Peca(bool contrapartidaDoPeriodo)
{
    return [=](TModuloGerador& dm) {
        Escritores::GeraAM_CONV(dm, {.contrapartidaDoPeriodo = contrapartidaDoPeriodo});
    };
}

// Record 20 of May's amendment up to its updated counterpart; record 21
// follows it alike for both values.
QStringList Linhas(const char* contrapartida)
{
    return {QStringLiteral("20;02;7/2023;10032023;02;1;ACRESCIMO DE META;20052024;30062025;52000,00;")
                + QLatin1String(contrapartida) + QLatin1Char(';'),
            QStringLiteral("21;1;04; ;")};
}

struct Caso {
    bool contrapartidaDoPeriodo;
    QStringList linhas;
};

// Every amendment known by May's end (February's and May's), or May's alone.
const Caso kCasos[] = {{false, Linhas("6000,00")}, {true, Linhas("5300,00")}};

TEST(RegrasCONV, CadaValorDaContrapartida)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2024"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.contrapartidaDoPeriodo);
        const ExecucaoAno::TSaida s =
            ExecucaoPeca::Executa(ano, kMes, Peca(c.contrapartidaDoPeriodo));
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), c.linhas);
        EXPECT_EQ(s.log, QByteArray());
    }
}

TEST(RegrasCONV, ValorDeCadaAno)
{
    ExecucaoPeca::Confere_Valores_Dos_Anos(*Anos::Ano(QStringLiteral("2024")), kMes,
                                           {{Anos::Ano(QStringLiteral("2026")), Peca(false)},
                                            {Anos::Ano(QStringLiteral("2025")), Peca(false)},
                                            {Anos::Ano(QStringLiteral("2024")), Peca(true)}});
}

} // namespace RegrasCONVTest_

namespace RegrasCONVTest_ {

// 2022's December with a line of source 163 forecasting 500,00 of which the
// May agreement takes 800,00: the untied rest of the source is the other
// line's 1000,00 where only the lines forecasting more than their
// agreements take part, 700,00 where every line does.
const TCasoMes kDezembro{.pacote = "AM", .arquivo = "CONV", .caso = "dezembro_previsao_excedida", .mes = "12"};

QStringList Previsoes(const char* resto)
{
    return {QStringLiteral("30;1;02;17135001;122;245000,00;"), QStringLiteral("31;1;1;000012/2022;10052022;150000,50;"),
            QStringLiteral("31;1;2; ; ;99999,50;"),          QStringLiteral("30;2;02;17181001;163;1500,00;"),
            QStringLiteral("31;2;1;000012/2022;10052022;800,00;"),
            QStringLiteral("31;2;2; ; ;") + QLatin1String(resto) + QLatin1Char(';')};
}

TEST(RegrasCONV, CadaValorDoRestoDaPrevisao)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2022"));
    for (const auto& [restoPositivo, resto] : {std::pair{true, "1000,00"}, {false, "700,00"}}) {
        SCOPED_TRACE(restoPositivo);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, kDezembro, [restoPositivo](TModuloGerador& dm) {
            if (!dm.Abrir_Arquivo())
                return;
            dm.Contador = 0;
            Escritores::Previsoes_CONV(
                dm,
                {.filtro = dm.SQL_Fonte_Convenio(QStringLiteral("r")) + dm.SQL_Da_Base(QStringLiteral("r")),
                 .valores = {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}},
                 .restoPositivo = restoPositivo},
                Escritores::Registro30_CONV_Fonte_Propria());
            dm.Fechar_Arquivo();
        });
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), Previsoes(resto));
    }
}

// 2022's own writer: its records 30 and 31 after the agreements' (none due
// in December) and amendments' (none).
TEST(RegrasCONV, RestoDaPrevisaoDe2022)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2022"));
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(ano, ano, kDezembro);
    ASSERT_TRUE(s.existe);
    EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), Previsoes("1000,00"));
    EXPECT_EQ(s.log, QByteArray());
}

} // namespace RegrasCONVTest_
