/*
 * Reads stored balance rows and a run's log rows back as lines of text, the fields joined by " |
 * ", and compares them with lines worked out by hand in the same shape. The two checking functions
 * put their accounts in through the test installation, call the rebuild the caller passes in, then
 * read the result with Linhas. The remaining functions only return text, either SQL for the caller
 * to run or expected lines to compare. Balances are read through the global DM connection, so DM
 * must be open on the same database the rebuild wrote to. Expected lines have to match in
 * separators, decimals and order, since whole strings are compared.
 */
#include "generators/common/testkit/SaldosBalancete.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDQuery.h"

#include <exception>
#include <gtest/gtest.h>

// The three text columns are taken untrimmed, so the spaces inside a key count in a comparison.
// The ORDER BY fixes the sequence, which lets a caller compare the whole list at once: of the two
// keys of 522110101, the one with "01005" is expected before the one with "0;", as the character 1
// sorts before the semicolon.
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
            // A null stays distinct from a zero: "-" against "0.00". Rescaling to two places makes
            // 600 read "600.00" whatever scale the column returns.
            campos << (f.IsNull() ? QStringLiteral("-") : f.AsCurrency().rescaled(2).toString());
        }
        // The rebuild writes every row as a computed one.
        EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO")).AsInteger(), 0);
        linhas << campos.join(QStringLiteral(" | "));
    }
    return linhas;
}

// Walks the module's own log dataset from its first row and leaves its cursor at the end, so a
// caller that was positioned on a row loses its place. Fields are trimmed here, unlike in Linhas.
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

// Goes through the types one at a time, each with a single 1119 account in the chart and zero
// balances in both months. The account of the last type is still in the chart on return.
void SaldosBalancete::Confere_Consultas_Dos_Tipos(TestInstalacao& inst, int exercicio,
                                                  const std::function<void(const char* mes)>& reconstroi)
{
    for (int tipo = 11; tipo <= 32; ++tipo) {
        // Types 15 and 22 get no check here; type 15 is exercised by
        // Confere_Mes_Sem_Saldos_Anteriores with an account of its own.
        if (tipo == 15 || tipo == 22)
            continue;
        SCOPED_TRACE(tipo);
        const QString conta = QStringLiteral("1119%1000").arg(tipo);
        // Removes the previous pass's account from the chart, so that a failure belongs to the
        // type being tried and not to one left over.
        inst.Executa(inst.Ano(), {QStringLiteral("DELETE FROM CONPLA_TCE WHERE BALCO STARTING WITH '1119'")});
        inst.Executa(inst.Ano(), QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES (:B, :E, 'A')"),
                     {Variant(conta), Variant(QStringLiteral("(%1)").arg(tipo))});
        // Both months exist before the first rebuild, so January and February run on the same
        // setup.
        for (const char* mes : {"01", "02"})
            inst.Executa(inst.Ano(),
                         QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, "
                                        "SALDO_FINAL) VALUES (1, :B, :M, 0, 0, 0, 0)"),
                         {Variant(conta), Variant(QString::fromLatin1(mes))});
        for (const char* mes : {"01", "02"}) {
            SCOPED_TRACE(mes);
            // A query that fails to run may throw out of the rebuild. Turning that into a recorded
            // failure lets the remaining months and types still run, and the two traces name the
            // type and month that failed.
            try {
                reconstroi(mes);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
                continue;
            }
            // Looks for the account's line among all the others, since the month may hold rows of
            // other accounts. Detail rows of the type are not looked at.
            EXPECT_TRUE(Linhas(1, QString::fromLatin1(mes).toInt(), exercicio)
                            .contains(conta + QStringLiteral(" | 00 | ") + conta
                                      + QStringLiteral(";00000000; | 0.00 | 0.00 | 0.00 | 0.00")));
        }
    }
}

// The three blocks at the end depend on their order: the first needs January absent, the second
// stores it by rebuilding from January, and the third relies on those stored rows.
void SaldosBalancete::Confere_Mes_Sem_Saldos_Anteriores(
    TestInstalacao& inst, int exercicio, const std::function<QStringList(const char* mes, bool desdeJaneiro)>& reconstroi)
{
    const QString ano = QString::number(exercicio);
    // Takes the month, opening, debits and final; credits are fixed at zero. The chart then runs
    // 500 + 100 = 600 in January and 600 + 50 = 650 in February.
    const QString mes = QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, "
                                       "SALDO_FINAL) VALUES (1, '111190100', '%1', %2, %3, 0, %4)");
    // Journal entries matching the chart's figures: 500 with IE 1 as the opening, then 100 and 50
    // with IE 10 as movements. The ISF "F" is what ends up as the last part of the detail's key.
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
    // Reads the table anew at each call, so it has to be called after the rebuild it checks. Other
    // accounts are left out by the prefix.
    const auto fevereiro = [&] {
        QStringList r;
        for (const QString& l : Linhas(1, 2, exercicio))
            if (l.startsWith(QLatin1String("111190100")))
                r << l;
        return r;
    };
    // The account's own line is the same in all three cases, because its opening comes from the
    // chart's month rows; only the detail's opening depends on January being stored.
    const QString conta = QStringLiteral("111190100 | 00 | 111190100;00000000; | 600.00 | 50.00 | 0.00 | 650.00");
    const QStringList somam = {conta,
                               QStringLiteral("111190100 | 15 | 111190100;00000000;F; | 600.00 | 50.00 | 0.00 | 650.00")};
    const QString aviso = QStringLiteral(
        "ADVERTENCIA | SALDOS DO MÊS ANTERIOR | Não há saldos do mês 01 gravados para a entidade: os saldos iniciais "
        "dos detalhes (contas correntes) do mês 02 ficam zerados e não conferem com os das contas contábeis. | Gerar o "
        "balancete com a opção \"Atualizar Saldos antes de Gerar (Processo mais demorado)\" marcada.");
    {
        SCOPED_TRACE("without January, without the update");
        // Equality with a list of one also fails on any further log row, not just on a missing or
        // altered warning.
        EXPECT_EQ(reconstroi("02", false), QStringList{aviso});
        // The detail closes at 0 + 50 = 50 while its account closes at 650, which is the mismatch
        // the warning speaks of.
        EXPECT_EQ(fevereiro(),
                  (QStringList{conta, QStringLiteral("111190100 | 15 | 111190100;00000000;F; | 0.00 | 50.00 | 0.00 | "
                                                     "50.00")}));
    }
    {
        SCOPED_TRACE("without January, with the update");
        EXPECT_EQ(reconstroi("02", true), QStringList{});
        // With January rebuilt first, the detail opens at 500 + 100 = 600 and agrees with its
        // account.
        EXPECT_EQ(fevereiro(), somam);
    }
    {
        // The same call as in the first block, with a different outcome only because January's
        // rows are now there.
        SCOPED_TRACE("with January stored, without the update");
        EXPECT_EQ(reconstroi("02", false), QStringList{});
        EXPECT_EQ(fevereiro(), somam);
    }
}

// Must use the same separator and field order as Linhas. The amounts come as one string already
// holding its separators.
QString SaldosBalancete::Linha(const char* conta, const char* tipo, const QString& detalhe, const char* valores)
{
    return QLatin1String(conta) + QStringLiteral(" | ") + QLatin1String(tipo) + QStringLiteral(" | ") + detalhe
           + QStringLiteral(" | ") + QLatin1String(valores);
}

// For 111110100 the key becomes "111110100;00000000;".
QString SaldosBalancete::Conta(const char* conta, const char* valores)
{
    return Linha(conta, "00", QLatin1String(conta) + QStringLiteral(";00000000;"), valores);
}

// The two keys differ only in the unit. The part holding a single space belongs to the key, and
// the first key is also written as December's stored detail, so it must equal what the rebuild
// produces.
const char* const SaldosBalancete::kUnidade01005 = "522110101;00000000;02;01005;04;122;0001;2001; ;319001;01;100;";
const char* const SaldosBalancete::kUnidadeZero = "522110101;00000000;02;0;04;122;0001;2001; ;319001;01;100;";

// Returns statements for the caller to run in order. 111110100 receives only month rows and a
// journal entry here, so its chart row has to come from the fixture.
QStringList SaldosBalancete::Contas_Do_Ano(int exercicio)
{
    const QString ano = QString::number(exercicio);
    // An allocation's columns of the journal: expense 3.1.90.01.01,
    // function 04, subfunction 122, program 0001, action 2001, source 100.
    const auto dotacao = [&ano](const char* data, const char* ie, const char* debito, const char* credito,
                                const char* codlo) {
        // Each entry matches the chart's months below: January's 300 - 100 on 020105 plus 20 on
        // 990101 gives the account's 220, and the December entries with IE 30 and 31 carry the 300
        // of debit and 100 + 50 of credit of months 13 and 14.
        return QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, CDCATEC, CODLO, CDFUNCAO, "
                              "CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, FONCODIGO, VINGRUPO) VALUES (1, '522110101', "
                              "'%1-%2', '%3', %4, %5, '3.1.90.01.01', '%6', '04', '122', '0001', '2001', '1', '00')")
            .arg(ano, QLatin1String(data), QLatin1String(ie), QLatin1String(debito), QLatin1String(credito),
                 QLatin1String(codlo));
    };
    // The last argument holds the four amounts as SQL, in the order opening, debits, credits,
    // final.
    const auto mes = [](const char* conta, const char* m, const char* valores) {
        return QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                              "VALUES (1, '%1', '%2', %3)")
            .arg(QLatin1String(conta), QLatin1String(m), QLatin1String(valores));
    };
    // The value fills both opening and final, a December without movement. CODIGO is 0, the value
    // Linhas expects of each row.
    const auto saldo = [&ano](const char* tipo, const char* detalhe, const char* valor) {
        return QStringLiteral("INSERT INTO SICOM_MG_SALDOS (CODIGO, EMPRESA, MES, EXERCICIO, CONTACONTABIL, "
                              "CONTACORRENTE, DETALHE, SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL) VALUES (0, 1, 12, %1, "
                              "'522110101', '%2', '%3', %4, 0, 0, %4)")
            .arg(ano, QLatin1String(tipo), QLatin1String(detalhe), QLatin1String(valor));
    };
    // The last argument goes in unquoted, so the caller passes either a quoted letter or NULL.
    const auto dia = [&ano](const char* conta, const char* data, const char* debito, const char* credito,
                            const char* isf) {
        return QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ISF) "
                              "VALUES (1, '%1', '%2-%3', '10', %4, %5, %6)")
            .arg(QLatin1String(conta), ano, QLatin1String(data), QLatin1String(debito), QLatin1String(credito),
                 QLatin1String(isf));
    };
    // Only 020105 is registered in TABUNIDADE; the entry on 990101 finds no unit there and is
    // expected under the key with unit "0".
    return {
        QStringLiteral("INSERT INTO TABUNIDADE (CODLO) VALUES ('020105')"),
        QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('522110101', '(11)', 'A')"),
        mes("522110101", "01", "0, 320, 100, 220"),
        mes("522110101", "02", "220, 0, 0, 220"),
        mes("522110101", "03", "220, 50, 0, 270"),
        mes("522110101", "12", "1000, 0, 0, 1000"),
        mes("522110101", "13", "0, 300, 100, 0"),
        mes("522110101", "14", "0, 0, 50, 0"),
        dotacao("01-20", "10", "300", "100", "020105"),
        dotacao("01-22", "10", "20", "0", "990101"),
        dotacao("03-05", "10", "50", "0", "020105"),
        dotacao("12-31", "30", "300", "100", "020105"),
        dotacao("12-31", "31", "0", "50", "020105"),
        saldo("00", "522110101;00000000;", "1000"),
        saldo("11", kUnidade01005, "1000"),
        QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('218910000', '(16)', 'A')"),
        mes("218910000", "01", "0, 0, 70, -70"),
        mes("218910000", "02", "-70, 0, 0, -70"),
        mes("218910000", "03", "-70, 0, 0, -70"),
        dia("218910000", "01-21", "0", "70", "'P'"),
        QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('218920000', '(16)', 'A')"),
        mes("218920000", "03", "0, 0, 0, 0"),
        dia("218920000", "03-12", "0", "0", "NULL"),
        mes("111110100", "02", "1300, 0, 0, 1300"),
        mes("111110100", "03", "1300, 100, 0, 1400"),
        dia("111110100", "03-10", "100", "0", "'F'"),
    };
}

// The document sits inside a single-quoted SQL literal, so an apostrophe added to it would end the
// string early. The two unit codes differ, so a result shows which of them was used.
QString SaldosBalancete::Documento_Restos(int exercicioEmpenho)
{
    return QStringLiteral(
               "INSERT INTO XMLFORFILES (PK_XMLFORFILES, NOMEARQUIVO, ARQUIVO, DB) VALUES (7, 'GAVRO_RESTOS.XML', "
               "'<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
               "<FIELD attrname=\"NRO_EMP_KWIM\" fieldtype=\"i4\"/><FIELD attrname=\"EXERCICIO_EMP\" fieldtype=\"i4\"/>"
               "<FIELD attrname=\"COD_UNIDADE\" fieldtype=\"string\" WIDTH=\"8\"/>"
               "<FIELD attrname=\"COD_UNIDADE_ORIG\" fieldtype=\"string\" WIDTH=\"8\"/>"
               "<FIELD attrname=\"NRO_EMP_SICOM\" fieldtype=\"string\" WIDTH=\"22\"/></FIELDS><PARAMS/></METADATA>"
               "<ROWDATA><ROW NRO_EMP_KWIM=\"12\" EXERCICIO_EMP=\"%1\" COD_UNIDADE=\"02003\" "
               "COD_UNIDADE_ORIG=\"02001\" NRO_EMP_SICOM=\"12\"/></ROWDATA></DATAPACKET>', 1)")
        .arg(exercicioEmpenho);
}

// March rebuilt from January, by hand: 111110100 opens with February's
// final 1300 and moves 100 on its "F" detail (1100 + 100), the "P" one
// carried (200); the allocation opens with 220 and moves 50 on 01005 (200 +
// 50), the unit "0" carried (20); 218910000 carried (-70); 218920000 at
// zero; the city hall's 237110100 gets no row in the months 02 to 12.
QStringList SaldosBalancete::Marco_Das_Contas_Do_Ano()
{
    // In each account the details add up to the account's line: 1200 + 200 = 1400 for 111110100
    // and 250 + 20 = 270 for 522110101.
    return {
        Conta("111110100", "1300.00 | 100.00 | 0.00 | 1400.00"),
        Linha("111110100", "15", QStringLiteral("111110100;00000000;F;"), "1100.00 | 100.00 | 0.00 | 1200.00"),
        Linha("111110100", "15", QStringLiteral("111110100;00000000;P;"), "200.00 | 0.00 | 0.00 | 200.00"),
        Conta("218910000", "-70.00 | 0.00 | 0.00 | -70.00"),
        Linha("218910000", "16", QStringLiteral("218910000;00000000;P;;"), "-70.00 | 0.00 | 0.00 | -70.00"),
        Conta("218920000", "0.00 | 0.00 | 0.00 | 0.00"),
        Linha("218920000", "16", QStringLiteral("218920000;00000000;;;"), "0.00 | 0.00 | 0.00 | 0.00"),
        Conta("522110101", "220.00 | 50.00 | 0.00 | 270.00"),
        Linha("522110101", "11", QLatin1String(kUnidade01005), "200.00 | 50.00 | 0.00 | 250.00"),
        Linha("522110101", "11", QLatin1String(kUnidadeZero), "20.00 | 0.00 | 0.00 | 20.00"),
    };
}

// The closing month, by hand: December's stored finals as openings (1400,
// -400; F 1200, P 200; 522110101 1000 and its allocation on 01005 1000),
// the months 13 and 14 on the accounts, the closing entries on the details;
// the budget account takes its debits and credits apart (300 of debit, 100
// + 50 of credit: 1150), its allocation likewise from the closing rows 30
// and 31; the unit "0", without December's row, carried at zero.
QStringList SaldosBalancete::Encerramento_Das_Contas_Do_Ano()
{
    // Final is opening plus debits minus credits, so 211110100 goes from -400 to zero with a debit
    // of 400. The two type-16 accounts have no month rows after March in Contas_Do_Ano and are not
    // expected here.
    return {
        Conta("111110100", "1400.00 | 0.00 | 1400.00 | 0.00"),
        Linha("111110100", "15", QStringLiteral("111110100;00000000;F;"), "1200.00 | 0.00 | 1200.00 | 0.00"),
        Linha("111110100", "15", QStringLiteral("111110100;00000000;P;"), "200.00 | 0.00 | 200.00 | 0.00"),
        Conta("211110100", "-400.00 | 400.00 | 0.00 | 0.00"),
        Conta("522110101", "1000.00 | 300.00 | 150.00 | 1150.00"),
        Linha("522110101", "11", QLatin1String(kUnidade01005), "1000.00 | 300.00 | 150.00 | 1150.00"),
        Linha("522110101", "11", QLatin1String(kUnidadeZero), "0.00 | 0.00 | 0.00 | 0.00"),
    };
}

