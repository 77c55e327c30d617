// The bank reconciliation's rule of an item's document number, each value
// on 2026's month of May with a cash-book deposit without cheque number and
// a bank yield without document or entry number.
#include "generators/common/arquivos/AM/CONCIBANC/CONCIBANC.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace RegrasCONCIBANCTest_ {

const TCasoMes kMes{.pacote = "AM", .arquivo = "CONCIBANC", .caso = "pendencias", .mes = "05"};

ExecucaoPeca::TEscreve Peca(bool numeroDoLancamento)
{
    return [numeroDoLancamento](TModuloGerador& dm) {
        Escritores::GeraAM_CONCIBANC(dm, {.numeroDoLancamento = numeroDoLancamento});
    };
}

QByteArray SemNumero(int linha)
{
    return "ERRO | CONCIBANC | " + QByteArray::number(linha)
           + " | (11) NÚMERO DO DOCUMENTO | NÃO INFORMADO. CONTA KWIM: 101 | VERIFICAR NO MÓDULO CONTAS > CONTA "
             "CORRENTE > CONCILIAÇÃO BANCÁRIA > CONCILIAÇÃO BANCÁRIA\n";
}

QStringList Linhas(const QString& deposito)
{
    return {QStringLiteral("10;02;1010;15,00;930,50;"),
            deposito,
            QStringLiteral("11;02;1010;1;15052026;05; ;RENDIMENTO;15,00;"),
            QStringLiteral("11;02;1010;1;20052026;06;778;DEPOSITO TAXA;80,00;"),
            QStringLiteral("11;02;1010;2;30122025;01;555;CHEQUE COMPENSADO;60,00;"),
            QStringLiteral("11;02;1010;2;25052026;01;000123;PAGAMENTO FORNECEDOR;300,00;"),
            QStringLiteral("11;02;1010;3;28052026;05; ;TARIFA ESTORNADA;40,00;"),
            QStringLiteral("11;02;1010;4;29052026;02;9001;DOC TED;25,00;"),
            QStringLiteral("10;02;1060;0,00;0,00;")};
}

struct Caso {
    bool numeroDoLancamento;
    QStringList linhas;
    QByteArray log;
};

// The deposit without cheque number (cash-book entry 2) takes the entry's
// number, or goes without one and is logged; the yield has neither.
const Caso kCasos[] = {
    {true, Linhas(QStringLiteral("11;02;1010;1;10052026;05;2;DEPOSITO IPTU;250,50;")), SemNumero(3)},
    {false, Linhas(QStringLiteral("11;02;1010;1;10052026;05; ;DEPOSITO IPTU;250,50;")), SemNumero(2) + SemNumero(3)},
};

TEST(RegrasCONCIBANC, CadaValorDoNumeroDoLancamento)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2026"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.numeroDoLancamento);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, kMes, Peca(c.numeroDoLancamento));
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), c.linhas);
        EXPECT_EQ(s.log, c.log);
    }
}

struct ValorAno {
    const char* ano;
    bool numeroDoLancamento;
};

const ValorAno kValoresAnos[] = {{"2026", true}, {"2025", true}, {"2024", false}};

TEST(RegrasCONCIBANC, ValorDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2026"));
    for (const ValorAno& v : kValoresAnos) {
        SCOPED_TRACE(v.ano);
        ExecucaoPeca::Confere_Valor_Do_Ano(*Anos::Ano(QString::fromLatin1(v.ano)), fixtura, kMes,
                                           Peca(v.numeroDoLancamento));
    }
}

} // namespace RegrasCONCIBANCTest_
