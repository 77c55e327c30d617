// The payment orders' annulments: each value of the comparison of records
// 10 and 12 on 2026's May of a returned advance and totals that differ, and
// of the advice for an annulment without its order on 2026's May of the
// month's annulments; the code of records 11 to 13 on 2023's May of an
// annulment of two commitments followed by another.
#include "generators/common/arquivos/AM/AOP/AOP.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <functional>
#include <gtest/gtest.h>

namespace RegrasAOPTest_ {

constexpr TCasoMes Mes(const char* caso)
{
    return {.pacote = "AM", .arquivo = "AOP", .caso = caso, .mes = "05", .tamanhoEmp = 6, .tamanhoLiq = 4};
}

ExecucaoPeca::TEscreve Peca(bool conferirTotais, bool resolverComJustificativa)
{
    return [=](TModuloGerador& dm) {
        Escritores::GeraAM_AOP(
            dm, {.conferirTotais = conferirTotais, .resolverComJustificativa = resolverComJustificativa});
    };
}

const QByteArray kDivergencia =
    "ADVERTENCIA | AOP | 1 | Divergência nos valores de anulação entre Registro 10 e 12! | Efetuar o rateio de "
    "pagamento! | MÓDULO CONTAS >> CONTA CORRENTE >> ORDEM DE PAGAMENTO >> EFETUAR RATEIO DOS CHEQUES P/ OS "
    "EMPENHOS ATÉ O PERÍODO.\n";
const QByteArray kSemOrdem = "ERRO | AOP | 1 | DETALHAMENTOS NÃO SERÃO GERADOS! | EFETUAR RATEIO DE PAGAMENTO! | "
                             "MÓDULO CONTAS >> CONTA CORRENTE >> ORDEM DE PAGAMENTO >> EFETUAR RATEIO DOS CHEQUES "
                             "P/ OS EMPENHOS";

struct Caso {
    const char* nome;
    TCasoMes mes;
    bool conferirTotais;
    bool resolverComJustificativa;
    QByteArray log;
};

// Each rule's value with the other at 2026's; the file is the same for
// both values of either rule.
const Caso kCasos[] = {
    {"conferirTotais=true", Mes("devolucao_e_divergencia"), true, true, kDivergencia},
    {"conferirTotais=false", Mes("devolucao_e_divergencia"), false, true, ""},
    {"resolverComJustificativa=true", Mes("anulacoes"), true, true, kSemOrdem + "/ Verificar: ESTORNO SEM ORDEM\n"},
    {"resolverComJustificativa=false", Mes("anulacoes"), true, false, kSemOrdem + "\n"},
};

TEST(RegrasAOP, CadaValorDeCadaRegra)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2026"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const ExecucaoAno::TSaida s =
            ExecucaoPeca::Executa(ano, c.mes, Peca(c.conferirTotais, c.resolverComJustificativa));
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(s.log, c.log);
        const ExecucaoAno::TSaida padrao = ExecucaoPeca::Executa(ano, c.mes, Peca(true, true));
        EXPECT_EQ(s.arquivo, padrao.arquivo);
    }
}

struct ValorAno {
    const char* ano;
    bool conferirTotais;
    bool resolverComJustificativa;
};

const ValorAno kValoresAnos[] = {{"2026", true, true}, {"2025", true, true}, {"2024", false, false}};

TEST(RegrasAOP, ValorDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2026"));
    for (const char* caso : {"devolucao_e_divergencia", "anulacoes"})
        for (const ValorAno& v : kValoresAnos) {
            SCOPED_TRACE(std::string(v.ano) + " " + caso);
            ExecucaoPeca::Confere_Valor_Do_Ano(*Anos::Ano(QString::fromLatin1(v.ano)), fixtura, Mes(caso),
                                               Peca(v.conferirTotais, v.resolverComJustificativa));
        }
}

// The code (field 2) of each record 11 and 12, in the file's order.
QStringList Codigos(const QByteArray& arquivo)
{
    QStringList r;
    for (const QString& linha : ExecucaoPeca::Linhas(arquivo))
        if (linha.startsWith(QLatin1String("11;")) || linha.startsWith(QLatin1String("12;")))
            r << linha.section(QLatin1Char(';'), 0, 1);
    return r;
}

// Without the year's code each record 11 numbers itself and its records 12
// (2024 to 2026); 2023's gives them their annulment's number.
TEST(RegrasAOP, CodigoDosRegistros11)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2023"));
    const TCasoMes mes = Mes("anulacao_de_dois_empenhos");
    struct CasoCodigo {
        const char* nome;
        std::function<QString(int, int)> codigo;
        QStringList codigos;
    };
    const CasoCodigo casos[] = {
        {"nenhum", {}, {"11;1", "12;1", "11;2", "12;2", "11;3", "12;3"}},
        {"da anulacao", [](int anulacao, int) { return QString::number(anulacao); },
         {"11;1", "12;1", "11;1", "12;1", "11;2", "12;2"}},
    };
    for (const CasoCodigo& c : casos) {
        SCOPED_TRACE(c.nome);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, mes, [&c](TModuloGerador& dm) {
            Escritores::GeraAM_AOP(dm, {.conferirTotais = false, .resolverComJustificativa = false, .codigo = c.codigo});
        });
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(Codigos(s.arquivo), c.codigos);
    }
    // 2023's module is the second case.
    EXPECT_EQ(Codigos(ExecucaoAno::Executa(ano, mes).arquivo), casos[1].codigos);
}

} // namespace RegrasAOPTest_
