// The cash position: the shared steps and 2024's own on 2024's fixture
// months. May of a cash that receives 20 and pays them out again (no
// balance, only movements); January of a cash opening in a source of group
// 720 (300) and one of group 500 (100), with a source of group 721 that
// opens empty and receives 40.
#include "generators/common/arquivos/AM/CAIXA/CAIXA.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

// 2024's own steps: the position of a balance alone, January's sources
// opened from their old code.
namespace CAIXA_2024_ {
void posicaoPeloSaldo(TModuloGerador& dm, const Escritores::TTotaisCaixa& totais, MovimentosCaixa::TCaixa& caixa);
QStringList fontesAntigas(TModuloGerador& dm, const MovimentosCaixa::TPeriodoCaixa& mes,
                          MovimentosCaixa::TCaixa& caixa);
} // namespace CAIXA_2024_

namespace RegrasCAIXATest_ {

using Escritores::TRegrasCaixa;

constexpr TCasoMes Mes(const char* caso, const char* mes)
{
    return {.pacote = "AM", .arquivo = "CAIXA", .caso = caso, .mes = mes};
}

const TCasoMes kMaio = Mes("saldo_zerado_com_movimento", "05");
const TCasoMes kJaneiro = Mes("janeiro_fontes_antigas", "01");

const TRegrasCaixa k2024{.posicao = &CAIXA_2024_::posicaoPeloSaldo, .fontesDoAno = &CAIXA_2024_::fontesAntigas};

ExecucaoPeca::TEscreve Peca(const TRegrasCaixa& regras)
{
    return [=](TModuloGerador& dm) { Escritores::GeraAM_CAIXA(dm, regras); };
}

// January's 721 source, which receives 40 (a supply, "other movements"),
// its movement numbered `n`.
QStringList Fonte721(int n)
{
    return {QStringLiteral("11;2721000;0,00;40,00;"),
            QStringLiteral("12;%1;2721000;1;10;Outras movimentacoes;40,00; ; ; ;").arg(n)};
}

struct Caso {
    const char* nome;
    TCasoMes mes;
    TRegrasCaixa regras;
    QStringList linhas;
};

// The shared position and 2024's with its January step; January's sources
// with 2024's step and without, on 2024's position.
const std::vector<Caso> kCasos = {
    {"Posicao_Pelo_Movimento",
     kMaio,
     {.posicao = &Escritores::Posicao_Pelo_Movimento, .fontesDoAno = &CAIXA_2024_::fontesAntigas},
     {QStringLiteral("10;02;0,00;0,00;"), QStringLiteral("11;1500000;0,00;0,00;"),
      QStringLiteral("12;1;1500000;1;10;Outras movimentacoes;20,00; ; ; ;"),
      QStringLiteral("12;2;1500000;2;06; ;20,00; ; ; ;")}},
    {"2024: posicaoPeloSaldo", kMaio, k2024, {QStringLiteral("99;")}},
    // The sources of groups 720 and 721 with their old code first, the rest
    // after them, by code:
    // the 720 source's 300 open under its old code 704 and move out ("94")
    // to it, which opens at 0 and pays 50.
    {"2024: fontesAntigas",
     kJaneiro,
     k2024,
     QStringList{QStringLiteral("10;02;400,00;360,00;"), QStringLiteral("11;1704000;300,00;0,00;"),
                 QStringLiteral("12;1;1704000;2;94; ;300,00; ; ;170;"), QStringLiteral("11;1720000;0,00;250,00;"),
                 QStringLiteral("12;2;1720000;1;94; ;300,00; ; ;170;"),
                 QStringLiteral("12;3;1720000;2;06; ;50,00; ; ; ;")}
         + Fonte721(4)
         + QStringList{QStringLiteral("11;1500000;100,00;70,00;"),
                       QStringLiteral("12;5;1500000;2;06; ;30,00; ; ; ;")}},
    {"sem fontesDoAno",
     kJaneiro,
     {.posicao = &CAIXA_2024_::posicaoPeloSaldo, .fontesDoAno = nullptr},
     QStringList{QStringLiteral("10;02;400,00;360,00;"), QStringLiteral("11;1500000;100,00;70,00;"),
                 QStringLiteral("12;1;1500000;2;06; ;30,00; ; ; ;"), QStringLiteral("11;1720000;300,00;250,00;"),
                 QStringLiteral("12;2;1720000;2;06; ;50,00; ; ; ;")}
         + Fonte721(3)},
};

TEST(RegrasCAIXA, CadaPassoDaPosicaoEDasFontes)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2024"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, c.mes, Peca(c.regras));
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), c.linhas);
        EXPECT_EQ(s.log, QByteArray());
    }
}

TEST(RegrasCAIXA, ValorDeCadaAno)
{
    for (const TCasoMes& mes : {kMaio, kJaneiro})
        ExecucaoPeca::Confere_Valores_Dos_Anos(*Anos::Ano(QStringLiteral("2024")), mes,
                                               {{Anos::Ano(QStringLiteral("2026")), Peca({})},
                                                {Anos::Ano(QStringLiteral("2025")), Peca({})},
                                                {Anos::Ano(QStringLiteral("2024")), Peca(k2024)}});
}

// Cash-book rows of two sides on 2022's May, a credit of 30 with a debit
// of 10 and a reversed credit of 4 with a debit of 10: every year's own
// writer takes a row's direction and amount from the first side that holds
// (a reversed debit, a reversed credit, a debit, a credit), as its bank
// accounts' book does: two exits ("2") of kind "06", of 10,00 and 4,00.
TEST(RegrasCAIXA, LancamentoDosDoisLadosEmCadaAno)
{
    const TCasoMes mes = Mes("lancamento_dos_dois_lados", "05");
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2022"));
    for (const char* a : {"2018", "2019", "2020", "2021", "2022", "2023", "2024", "2025", "2026"}) {
        SCOPED_TRACE(a);
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(a)), fixtura, mes);
        ASSERT_TRUE(s.existe);
        QStringList movimentos;
        for (const QString& linha : ExecucaoPeca::Linhas(s.arquivo))
            if (linha.startsWith(QLatin1String("12;")))
                movimentos << linha.section(QLatin1Char(';'), 3, 4) + QLatin1Char(';') + linha.section(QLatin1Char(';'), 6, 6);
        EXPECT_EQ(movimentos, QStringList{QStringLiteral("2;06;14,00")});
    }
}

} // namespace RegrasCAIXATest_
