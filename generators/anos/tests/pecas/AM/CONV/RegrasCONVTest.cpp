// The agreements received: both values of the updated counterpart on 2024's
// May of an agreement whose amendments were sent in February (700), are
// due in May (300) and are of June (9999), over its own counterpart of 5000.
#include "generators/common/arquivos/AM/CONV/CONV.h"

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
