// The fleet's expenses and their commitments: each year's own writer on
// 2019's May of a car's fuel bought under a commitment the requisition
// numbers otherwise, bought on an order whose commitment the requisition
// does not name, and drawn from stock on a requisition that names one, of
// tyres without plate bought under May's commitment and of fuel from stock
// for a plate no vehicle carries. 2018 and 2019 take the requisition's own
// commitment and number (the order's purchase is none of the month's),
// 2018 a stock issue's too; 2020 to 2023 the order's after the
// requisition's, numbered as the commitment is. No year sends the tyres or
// the fuel of no vehicle; 2023, whose purchases of the month's commitment
// are taken with or without a plate, logs the tyres.
#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace EmpenhoCVCTest_ {

// Record 20 of the car (unit 02003, vehicle V0001, no readings, fuel).
QString Gasto(const char* origem, const char* empenho, const char* quantidade, const char* valor)
{
    return QStringLiteral("20;02;02003;V0001;") + QLatin1String(origem) + QLatin1Char(';') + QLatin1String(empenho)
           + QStringLiteral("; ; ;01;") + QLatin1String(quantidade) + QLatin1Char(';') + QLatin1String(valor)
           + QStringLiteral(";GASOLINA COMUM;1;");
}

TEST(RegrasCVC, EmpenhoDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2019"));
    const TCasoMes caso{
        .pacote = "AM", .arquivo = "CVC", .caso = "empenhos_da_requisicao", .mes = "05", .tamanhoEmp = 6};
    // The requisition's commitment 45 under its own number 44; the order's
    // 46; the commitment 45 of the stock issue.
    const QString daRequisicao = Gasto("2", "02001;000044;02052019", "20,0000", "120,00");
    const QString doEmpenho = Gasto("2", "02001;000045;02052019", "20,0000", "120,00");
    const QString doPedido = Gasto("2", "02001;000046;03052019", "10,0000", "60,00");
    const QString estoque = Gasto("1", " ; ; ", "30,0000", "150,00");
    const QByteArray pneus = "ERRO | CVC | 4 | (20) PLACA | NÃO INFORMADO. | VERIFICAR NA REQUISIÇÃO 000024/19 PARA "
                             "PRODUTO CÓDIGO: PNEU01 EM: COMPRAS > REQUISIÇÕES\n";
    const struct {
        const char* ano;
        QStringList gastos;
        QByteArray log;
    } casos[] = {
        {"2018", {daRequisicao, Gasto("1", "02001;000045;02052019", "30,0000", "150,00")}},
        {"2019", {daRequisicao, estoque}},
        {"2020", {doEmpenho, doPedido, estoque}},
        {"2021", {doEmpenho, doPedido, estoque}},
        {"2022", {doEmpenho, doPedido, estoque}},
        {"2023", {doEmpenho, doPedido, estoque}, pneus},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ano);
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(c.ano)), fixtura, caso);
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo).filter(QRegularExpression(QStringLiteral("^20;"))), c.gastos);
        EXPECT_EQ(s.log, c.log) << s.log.toStdString();
    }
}

} // namespace EmpenhoCVCTest_
