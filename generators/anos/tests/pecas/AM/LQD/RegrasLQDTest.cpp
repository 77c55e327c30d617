// The liquidations' rules of the walk, each value on 2022's May of five
// commitments of the exercise and a payable of 2021 (codes by keys 600..605,
// commitment numbers 458 to 461 and 2021310, a liquidator without CPF and
// two whom no natural person has): who is told to be registered as a natural
// person, the liquidation's code and the order of the liquidations; and the
// values 2022 and 2021 take.
#include "generators/common/arquivos/AM/LQD/LQD.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <functional>
#include <gtest/gtest.h>

namespace RegrasLQDTest_
{

const TCasoMes kMaio{
    .pacote = "AM", .arquivo = "LQD", .caso = "liquidacoes_do_mes", .mes = "05", .tamanhoEmp = 6, .tamanhoLiq = 4};

ExecucaoPeca::TEscreve Peca(Escritores::TLiquidacoesAno ano)
{
    ano.registro10 = &Escritores::Registro10_LQD_Chave();
    ano.registro11 = &Escritores::Registro11_LQD_Chave();
    return [=](TModuloGerador& dm) { Escritores::GeraAM_LQD_Ano(dm, ano); };
}

bool Informado(const QString& cpf) { return !cpf.trimmed().isEmpty(); }

const QByteArray kPessoa = "CPF do Liquidante da Despesa | Cadastrar CPF como pessoa fisica:";

// The log rows of the natural-person check.
int Pessoas(const QByteArray& log) { return int(log.count(kPessoa)); }

struct Caso {
    const char* nome;
    Escritores::TLiquidacoesAno ano;
    // The natural-person rows logged; the records 10; the first one's code
    // and commitment number; the last one's commitment number.
    int pessoas;
    int registros;
    QString codigo, primeiro, ultimo;
};

// The order by commitment date puts the payable of 2021 first; a code by the
// commitment takes 461's two liquidations, both its first, as one.
const Caso kCasos[] = {
    {"pessoaFisica=false",
     {.codigoPorChave = true, .ordemPorNumero = true},
     0,
     6,
     "00006000000002",
     "000458",
     "2021310"},
    {"pessoaFisica=true",
     {.pessoaFisica = true, .codigoPorChave = true, .ordemPorNumero = true},
     3,
     6,
     "00006000000002",
     "000458",
     "2021310"},
    {"conferePessoa=informado",
     {.pessoaFisica = true, .codigoPorChave = true, .ordemPorNumero = true, .conferePessoa = &Informado},
     2,
     6,
     "00006000000002",
     "000458",
     "2021310"},
    {"codigoPorChave=false",
     {.pessoaFisica = true, .ordemPorNumero = true},
     3,
     5,
     "22000045800002",
     "000458",
     "2021310"},
    {"ordemPorNumero=false",
     {.pessoaFisica = true, .codigoPorChave = true},
     3,
     6,
     "00006020000001",
     "2021310",
     "000461"},
};

QStringList Campos(const QString& linha) { return linha.split(QLatin1Char(';')); }

TEST(RegrasLQD, CadaValorDeCadaRegra)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2022"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, kMaio, Peca(c.ano));
        ASSERT_TRUE(s.existe);
        QStringList registros10;
        for (const QString& linha : ExecucaoPeca::Linhas(s.arquivo))
            if (linha.startsWith(QLatin1String("10;")))
                registros10 << linha;
        ASSERT_EQ(registros10.size(), c.registros);
        EXPECT_EQ(Pessoas(s.log), c.pessoas);
        EXPECT_EQ(Campos(registros10.first()).value(1), c.codigo);
        EXPECT_EQ(Campos(registros10.first()).value(5), c.primeiro);
        EXPECT_EQ(Campos(registros10.last()).value(5), c.ultimo);
    }
}

// The officer of a liquidation's unit under RESP_LIQ "N" on 2026's May of
// commitment 57, whose two officers cover the date (the year's one, then
// May's): the last by default, the year's own pick else.
TEST(RegrasLQD, LiquidanteDaUnidade)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2026"));
    const TCasoMes periodo{.pacote = "AM", .arquivo = "LQD", .caso = "responsavel_por_periodo", .mes = "05",
                           .tamanhoEmp = 6, .tamanhoLiq = 6};
    const auto primeiro = [](const QStringList& cpfs) { return cpfs.first(); };
    const struct {
        const char* nome;
        std::function<QString(const QStringList&)> liquidante;
        QString cpf;
    } casos[] = {{"o ultimo", {}, QStringLiteral("12345678909")}, {"o primeiro", primeiro, QStringLiteral("11144477735")}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const ExecucaoAno::TSaida s =
            ExecucaoPeca::Executa(ano, periodo, Peca({.codigoPorChave = true, .ordemPorNumero = true,
                                                      .liquidante = c.liquidante}));
        ASSERT_TRUE(s.existe);
        QString cpf57;
        for (const QString& linha : ExecucaoPeca::Linhas(s.arquivo))
            if (linha.startsWith(QLatin1String("10;")) && Campos(linha).value(5) == QLatin1String("000057"))
                cpf57 = Campos(linha).value(10);
        EXPECT_EQ(cpf57, c.cpf);
    }
}

// 2022 tells every CPF, 2021 only one that is there.
TEST(RegrasLQD, ValorDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2022"));
    ExecucaoPeca::Confere_Valores_Dos_Anos(
        fixtura, kMaio,
        {{&fixtura, Peca({.pessoaFisica = true, .codigoPorChave = true, .ordemPorNumero = true})},
         {Anos::Ano(QStringLiteral("2021")),
          Peca({.pessoaFisica = true, .codigoPorChave = true, .ordemPorNumero = true, .conferePessoa = &Informado})}});
}

} // namespace RegrasLQDTest_
