// The financial balance's inconsistent record, year by year, on 2025's
// December of receipts of 100,00 unbound and 50,00 bound to social
// assistance (the column as 2024's and 2025's sheets name it) with a stored
// total of 160,00: the shared writer's log gives both sums; 2024's own
// writer, whose layout words the log without them, does not. The lines are
// the same.
#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace PerfilBF_ {

const TCasoMes kMes{
    .pacote = "DCASP", .arquivo = "BF", .caso = "soma_inconsistente", .mes = "12", .tipoDCASP = "CONSOLIDADO"};

const QString kZeros18 = QStringLiteral("0,00;").repeated(18);

QByteArray Inconsistente(const QByteArray& somas)
{
    return "ERRO | BF | 1 | BALANÇO FINANCEIRO | BF - INGRESSOS - INCONSISTENTE" + somas
           + " | CONFERIR NOS ANEXOS DO DIÁRIO EM IMPRESSÃO/ANEXOS DO BALANÇO/ANEXOS 12 A 18/ VISUALIZAR O BALANÇO "
             "FINANCEIRO\n";
}

struct Caso {
    const char* ano;
    QByteArray log;
};

const Caso kCasos[] = {
    {"2025", Inconsistente(" - SOMA DOS CAMPOS: 150,00, TOTAL INGRESSO: 160,00")},
    {"2024", Inconsistente("")},
};

TEST(PerfilBF, OLogDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2025"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.ano);
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(c.ano)), fixtura, kMes);
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo),
                  QStringList({QStringLiteral("10;100,00;0,00;0,00;50,00;") + kZeros18 + QStringLiteral("160,00;"),
                               QStringLiteral("20;0,00;0,00;0,00;70,00;") + kZeros18 + QStringLiteral("70,00;")}));
        EXPECT_EQ(s.log, c.log);
    }
}

} // namespace PerfilBF_
