// A stored sheet without a column its record copies: each year's financial
// balance on the month of another year's accounting module, which names the
// receipts bound to social assistance otherwise. The record type goes
// without lines and the log names the column; the other record is written.
#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace PlanilhaSemColuna_ {

QByteArray Sem_Coluna(const char* coluna)
{
    return QByteArray("ERRO | BF | 1 | BALANÇO FINANCEIRO - REGISTRO 10 | COLUNA ") + coluna
           + " NÃO ENCONTRADA NA PLANILHA | CONFERIR NOS ANEXOS DO DIÁRIO EM IMPRESSÃO/ANEXOS DO BALANÇO/ANEXOS 12 A "
             "18/ VISUALIZAR O BALANÇO FINANCEIRO\n";
}

struct Caso {
    const char* ano;
    const char* fixtura;
    TCasoMes mes;
    QByteArray log;
    // The record 20 written all the same.
    QString registro20;
};

const QString kZeros18 = QStringLiteral("0,00;").repeated(18);

const Caso kCasos[] = {
    {"2025", "2026",
     {.pacote = "DCASP", .arquivo = "BF", .caso = "isolado_sem_registro_20", .mes = "12", .tipoDCASP = "ISOLADO"},
     Sem_Coluna("VL_RECORC_RECUR_VINC_ASSISTSOC")
         + "ADVERTENCIA | BF | 1 | BALANÇO FINANCEIRO - REGISTRO 20 | DADOS NÃO ENCONTRADOS E/OU BALANÇO NÃO FOI "
           "VISUALIZADO AINDA | CONFERIR NOS ANEXOS DO DIÁRIO EM IMPRESSÃO/ANEXOS DO BALANÇO/ANEXOS 12 A 18/ "
           "VISUALIZAR O BALANÇO FINANCEIRO\n",
     QString()},
    {"2026", "2025",
     {.pacote = "DCASP", .arquivo = "BF", .caso = "soma_inconsistente", .mes = "12", .tipoDCASP = "CONSOLIDADO"},
     Sem_Coluna("VL_RECORC_RECUR_VINC_ASS_SOC"),
     QStringLiteral("20;0,00;0,00;0,00;70,00;") + kZeros18 + QStringLiteral("70,00;")},
    {"2024", "2026",
     {.pacote = "DCASP", .arquivo = "BF", .caso = "isolado_sem_registro_20", .mes = "12", .tipoDCASP = "ISOLADO"},
     Sem_Coluna("VL_RECORC_RECUR_VINC_ASSISTSOC"), QString()},
};

TEST(PlanilhaSemColuna, ORegistroFicaSemLinhasEOLogDizAColuna)
{
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.ano) + " on " + c.fixtura);
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(c.ano)),
                                                            *Anos::Ano(QString::fromLatin1(c.fixtura)), c.mes);
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo),
                  c.registro20.isEmpty() ? QStringList() : QStringList{c.registro20});
        EXPECT_EQ(s.log, c.log);
    }
}

} // namespace PlanilhaSemColuna_
