#include "generators/common/testkit/SaldosBalancete.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDQuery.h"

#include <exception>
#include <gtest/gtest.h>

QStringList SaldosBalancete::Linhas(int empresa, int mes, int exercicio)
{
    TFDQuery q;
    q.setConnection(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT CONTACONTABIL, CONTACORRENTE, DETALHE, SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL, "
                            "CODIGO FROM SICOM_MG_SALDOS WHERE EMPRESA = :EMPRESA AND MES = :MES AND EXERCICIO = :ANO "
                            "ORDER BY CONTACONTABIL, CONTACORRENTE, DETALHE"));
    q.ParamByName(QStringLiteral("EMPRESA")).setValue(empresa);
    q.ParamByName(QStringLiteral("MES")).setValue(mes);
    q.ParamByName(QStringLiteral("ANO")).setValue(exercicio);
    q.Open();
    QStringList linhas;
    for (; !q.Eof(); q.Next()) {
        QStringList campos;
        for (const char* n : {"CONTACONTABIL", "CONTACORRENTE", "DETALHE"})
            campos << q.FieldByName(QString::fromLatin1(n)).AsString();
        for (const char* n : {"SALDOINICIAL", "DEBIT", "CREDIT", "SALDOFINAL"}) {
            const TField& f = q.FieldByName(QString::fromLatin1(n));
            campos << (f.IsNull() ? QStringLiteral("-") : f.AsCurrency().rescaled(2).toString());
        }
        // The rebuild writes every row as a computed one.
        EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO")).AsInteger(), 0);
        linhas << campos.join(QStringLiteral(" | "));
    }
    return linhas;
}

QStringList SaldosBalancete::Log(TModuloGerador& dm)
{
    QStringList linhas;
    for (dm.CdsLog.First(); !dm.CdsLog.Eof(); dm.CdsLog.Next()) {
        QStringList campos;
        for (const char* n : {"STATUS", "TIPOARQUIVO", "DESCRICAO", "RESOLVER"})
            campos << dm.CdsLog.FieldByName(QString::fromLatin1(n)).AsString().trimmed();
        linhas << campos.join(QStringLiteral(" | "));
    }
    return linhas;
}

void SaldosBalancete::Confere_Consultas_Dos_Tipos(TestInstalacao& inst, int exercicio,
                                                  const std::function<void(const char* mes)>& reconstroi)
{
    for (int tipo = 11; tipo <= 32; ++tipo) {
        if (tipo == 15 || tipo == 22)
            continue;
        SCOPED_TRACE(tipo);
        const QString conta = QStringLiteral("1119%1000").arg(tipo);
        inst.Executa(inst.Ano(), {QStringLiteral("DELETE FROM CONPLA_TCE WHERE BALCO STARTING WITH '1119'")});
        inst.Executa(inst.Ano(), QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES (:B, :E, 'A')"),
                     {Variant(conta), Variant(QStringLiteral("(%1)").arg(tipo))});
        for (const char* mes : {"01", "02"})
            inst.Executa(inst.Ano(),
                         QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, "
                                        "SALDO_FINAL) VALUES (1, :B, :M, 0, 0, 0, 0)"),
                         {Variant(conta), Variant(QString::fromLatin1(mes))});
        for (const char* mes : {"01", "02"}) {
            SCOPED_TRACE(mes);
            try {
                reconstroi(mes);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
                continue;
            }
            EXPECT_TRUE(Linhas(1, QString::fromLatin1(mes).toInt(), exercicio)
                            .contains(conta + QStringLiteral(" | 00 | ") + conta
                                      + QStringLiteral(";00000000; | 0.00 | 0.00 | 0.00 | 0.00")));
        }
    }
}
