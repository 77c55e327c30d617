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

void SaldosBalancete::Confere_Mes_Sem_Saldos_Anteriores(
    TestInstalacao& inst, int exercicio, const std::function<QStringList(const char* mes, bool desdeJaneiro)>& reconstroi)
{
    const QString ano = QString::number(exercicio);
    const QString mes = QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, "
                                       "SALDO_FINAL) VALUES (1, '111190100', '%1', %2, %3, 0, %4)");
    const QString dia = QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ISF) VALUES "
                                       "(1, '111190100', '%1-%2', '%3', %4, 0, 'F')");
    inst.Executa(inst.Ano(),
                 {QStringLiteral("DELETE FROM SICOM_MG_SALDOS WHERE EMPRESA = 1 AND MES = 1"),
                  QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO, IDENTIFICADOR_SUP_FINAN) "
                                 "VALUES ('111190100', '(15)', 'A', 'F')"),
                  mes.arg(QStringLiteral("00"), QStringLiteral("500"), QStringLiteral("0"), QStringLiteral("500")),
                  mes.arg(QStringLiteral("01"), QStringLiteral("500"), QStringLiteral("100"), QStringLiteral("600")),
                  mes.arg(QStringLiteral("02"), QStringLiteral("600"), QStringLiteral("50"), QStringLiteral("650")),
                  dia.arg(ano, QStringLiteral("01-02"), QStringLiteral("1"), QStringLiteral("500")),
                  dia.arg(ano, QStringLiteral("01-10"), QStringLiteral("10"), QStringLiteral("100")),
                  dia.arg(ano, QStringLiteral("02-05"), QStringLiteral("10"), QStringLiteral("50"))});
    const auto fevereiro = [&] {
        QStringList r;
        for (const QString& l : Linhas(1, 2, exercicio))
            if (l.startsWith(QLatin1String("111190100")))
                r << l;
        return r;
    };
    const QString conta = QStringLiteral("111190100 | 00 | 111190100;00000000; | 600.00 | 50.00 | 0.00 | 650.00");
    const QStringList somam = {conta,
                               QStringLiteral("111190100 | 15 | 111190100;00000000;F; | 600.00 | 50.00 | 0.00 | 650.00")};
    const QString aviso = QStringLiteral(
        "ADVERTENCIA | SALDOS DO MÊS ANTERIOR | Não há saldos do mês 01 gravados para a entidade: os saldos iniciais "
        "dos detalhes (contas correntes) do mês 02 ficam zerados e não conferem com os das contas contábeis. | Gerar o "
        "balancete com a opção \"Atualizar Saldos antes de Gerar (Processo mais demorado)\" marcada.");
    {
        SCOPED_TRACE("without January, without the update");
        EXPECT_EQ(reconstroi("02", false), QStringList{aviso});
        EXPECT_EQ(fevereiro(),
                  (QStringList{conta, QStringLiteral("111190100 | 15 | 111190100;00000000;F; | 0.00 | 50.00 | 0.00 | "
                                                     "50.00")}));
    }
    {
        SCOPED_TRACE("without January, with the update");
        EXPECT_EQ(reconstroi("02", true), QStringList{});
        EXPECT_EQ(fevereiro(), somam);
    }
    {
        SCOPED_TRACE("with January stored, without the update");
        EXPECT_EQ(reconstroi("02", false), QStringList{});
        EXPECT_EQ(fevereiro(), somam);
    }
}
