// The cash whose sources go in the order they first come: each value of the
// kind of a transfer between the exercise's sources and the earlier ones,
// on 2019's month of May with a transfer from the cash's source 100 to a
// bank detail of source 200 (120,00), one to its source 100 (70,00) and one
// into the cash's source 200 from the bank's source 100 (60,00).
#include "generators/common/arquivos/AM/CAIXA/CaixaFontesNaOrdem.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace RegrasCaixaNaOrdemTest_ {

const TCasoMes kMes{.pacote = "AM", .arquivo = "CAIXA", .caso = "movimentos", .mes = "05"};

ExecucaoPeca::TEscreve Peca(bool entreExercicios94)
{
    return [entreExercicios94](TModuloGerador& dm) {
        Escritores::GeraAM_CAIXA_Fontes_Na_Ordem(dm, {.transferenciaEntreExercicios94 = entreExercicios94});
    };
}

// The month with the kinds of the transfer out to source 200 and of the one
// into source 200.
QStringList Linhas(const char* saida, const char* entrada)
{
    return {QStringLiteral("10;02;740,00;675,25;"),
            QStringLiteral("11;100;500,00;375,25;"),
            QStringLiteral("12;1;100;1;01; ;150,25; ; ;"),
            QStringLiteral("13;1;02; ;11125001;100;150,25;"),
            QStringLiteral("12;2;100;2;04; ;70,00;2018;100;"),
            QStringLiteral("12;3;100;2;%1; ;120,00;2018;200;").arg(QLatin1String(saida)),
            QStringLiteral("12;4;100;2;06; ;45,00; ; ;"),
            QStringLiteral("12;5;100;2;08; ;30,00; ; ;"),
            QStringLiteral("12;6;100;2;10;Outras movimentacoes;10,00; ; ;"),
            QStringLiteral("11;118;40,00;40,00;"),
            QStringLiteral("11;200;200,00;260,00;"),
            QStringLiteral("12;7;200;1;%1; ;60,00;2018;100;").arg(QLatin1String(entrada))};
}

struct Caso {
    bool entreExercicios94;
    QStringList linhas;
};

// "94" both ways, or the first matching kind: "04" out, "03" in. The
// transfer between two sources of the exercise stays "04" either way.
const Caso kCasos[] = {
    {true, Linhas("94", "94")},
    {false, Linhas("04", "03")},
};

TEST(RegrasCaixaNaOrdem, CadaValorDaTransferenciaEntreExercicios)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2019"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.entreExercicios94 ? "transferenciaEntreExercicios94 = true"
                                         : "transferenciaEntreExercicios94 = false");
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, kMes, Peca(c.entreExercicios94));
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), c.linhas);
        EXPECT_EQ(s.log, QByteArray());
    }
}

struct ValorAno {
    const char* ano;
    bool entreExercicios94;
};

const ValorAno kValoresAnos[] = {{"2021", true}, {"2020", true}, {"2019", false}, {"2018", false}};

TEST(RegrasCaixaNaOrdem, ValorDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2019"));
    for (const ValorAno& v : kValoresAnos) {
        SCOPED_TRACE(v.ano);
        ExecucaoPeca::Confere_Valor_Do_Ano(*Anos::Ano(QString::fromLatin1(v.ano)), fixtura, kMes,
                                           Peca(v.entreExercicios94));
    }
}

} // namespace RegrasCaixaNaOrdemTest_
