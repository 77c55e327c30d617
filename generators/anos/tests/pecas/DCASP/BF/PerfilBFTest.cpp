// The financial balance's profile rules: both values of the sums in the log
// of an inconsistent record, run by 2025's writer on a changed profile on
// its December of receipts of 100,00 unbound and 50,00 bound to social
// assistance (the column as 2025's sheets name it) with a stored total of
// 160,00; and the value each year takes.
#include "generators/2024/Perfil2024.h"
#include "generators/2025/Perfil2025.h"
#include "generators/2026/Perfil2026.h"

#include "generators/anos/tests/Anos.h"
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
    bool bfInconsistenciaComSomas;
    QByteArray log;
};

// The check of the receipts; the lines are the same for both values.
const Caso kCasos[] = {
    {true, Inconsistente(" - SOMA DOS CAMPOS: 150,00, TOTAL INGRESSO: 160,00")},
    {false, Inconsistente("")},
};

TEST(PerfilBF, CadaValor)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2025"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.bfInconsistenciaComSomas);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa_Com_Perfil(
            ano, kMes, [&c](TPerfilAno& p) { p.bfInconsistenciaComSomas = c.bfInconsistenciaComSomas; });
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo),
                  QStringList({QStringLiteral("10;100,00;0,00;0,00;50,00;") + kZeros18 + QStringLiteral("160,00;"),
                               QStringLiteral("20;0,00;0,00;0,00;70,00;") + kZeros18 + QStringLiteral("70,00;")}));
        EXPECT_EQ(s.log, c.log);
    }
}

struct ValorAno {
    const char* ano;
    const TPerfilAno& perfil;
    bool bfInconsistenciaComSomas;
};

const ValorAno kValoresAnos[] = {
    {"2026", Perfil2026(), true},
    {"2025", Perfil2025(), true},
    {"2024", Perfil2024(), false},
};

TEST(PerfilBF, ValorDeCadaAno)
{
    for (const ValorAno& v : kValoresAnos) {
        SCOPED_TRACE(v.ano);
        EXPECT_EQ(v.perfil.bfInconsistenciaComSomas, v.bfInconsistenciaComSomas);
    }
}

} // namespace PerfilBF_
