// The fleet's check of a registration's unit among the court's: each year's
// own writer on 2019's May of two vehicles whose units the court does not
// hold. 2019 and 2020 warn of each unit; 2018 checks no unit.
#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace UnidadeCVCTest_ {

QByteArray Aviso(const char* linha, const char* unidade)
{
    return QByteArray("ADVERTENCIA | CVC | ") + linha + " | (10) CÓDIGO DA UNIDADE | É POSSÍVEL QUE A UNIDADE "
           + unidade + " NÃO ESTÁ ARMAZENADA NO SICOM | VERIFICAR NO SITE DO TRIBUNAL";
}

// The log's rows of the unit check.
QList<QByteArray> AvisosDaUnidade(const QByteArray& log)
{
    QList<QByteArray> avisos;
    for (const QByteArray& linha : log.split('\n'))
        if (linha.contains("| (10) CÓDIGO DA UNIDADE |"))
            avisos << linha;
    return avisos;
}

TEST(RegrasCVC, UnidadeNaoArmazenadaDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2019"));
    const TCasoMes caso{.pacote = "AM", .arquivo = "CVC", .caso = "dono_de_outro_tipo", .mes = "05"};
    const QList<QByteArray> avisos{Aviso("1", "02003"), Aviso("2", "02009")};
    const struct {
        const char* ano;
        QList<QByteArray> avisos;
    } casos[] = {{"2018", {}}, {"2019", avisos}, {"2020", avisos}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ano);
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(c.ano)), fixtura, caso);
        ASSERT_TRUE(s.existe);
        ASSERT_GE(ExecucaoPeca::Linhas(s.arquivo).filter(QStringLiteral("10;")).size(), 2);
        EXPECT_EQ(AvisosDaUnidade(s.log), c.avisos) << s.log.toStdString();
    }
}

} // namespace UnidadeCVCTest_
