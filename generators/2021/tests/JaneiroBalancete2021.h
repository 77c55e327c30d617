#pragma once
// The 2021 trial balance's exercise as its golden tests and its kill test
// take it: this year's accounts on top of the exercise
// (fixtures/BALANCETE/BALANCETE/exercicio.sql) and the commands that leave
// January clean.
#include <QString>
#include <QStringList>

namespace JaneiroBalancete2021 {

// This year's accounts on top of the exercise: a transfer received from the
// chamber (351120100: the receiving body 01, its organ 1 and unit 2048 of
// six digits) and one granted by the city hall (451120100: its own organ 2
// and unit 15, the conceding body 02), a movement of the type-22 bank
// account, and a budget account of type 11 (522110101) with December's
// stored finals, its closing months 13 and 14 and December's closing
// entries on one allocation of the unit 020105 (no court code: 01005).
inline QStringList Comandos_Do_Ano()
{
    return {
        QStringLiteral("UPDATE TABEMPRESA SET CODIGO_ORG = '2', COD_UNID = '15' WHERE EMPRESA = 1"),
        QStringLiteral("UPDATE TABEMPRESA SET CODIGO_ORG = '1', COD_UNID = '2048' WHERE EMPRESA = 2"),
        QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('351120100', '(24)', 'A')"),
        QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('451120100', '(24)', 'A')"),
        QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                       "VALUES (1, '351120100', '01', 0, 100, 0, 100)"),
        QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                       "VALUES (1, '451120100', '01', 0, 0, 100, -100)"),
        QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ORGAOCONCESSOR, ORGAORECEBEDOR) "
                       "VALUES (1, '351120100', '2021-01-25', '10', 100, 0, '2', '1')"),
        QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ORGAOCONCESSOR, ORGAORECEBEDOR) "
                       "VALUES (1, '451120100', '2021-01-25', '10', 0, 100, '2', '1')"),
        QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ISF, CONTA) "
                       "VALUES (1, '821110000', '2021-01-05', '10', 50, 0, 'F', '12')"),
        QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('522110101', '(11)', 'A')"),
        QStringLiteral("INSERT INTO TABUNIDADE (CODLO) VALUES ('020105')"),
        QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                       "VALUES (1, '522110101', '12', 1000, 0, 0, 1000)"),
        QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                       "VALUES (1, '522110101', '13', 0, 300, 100, 0)"),
        QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                       "VALUES (1, '522110101', '14', 0, 0, 50, 0)"),
        QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, CDCATEC, CODLO, CDFUNCAO, "
                       "CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, FONCODIGO, VINGRUPO) VALUES (1, '522110101', "
                       "'2021-12-31', '30', 300, 100, '3.1.90.01.01', '020105', '04', '122', '0001', '2001', '1', '00')"),
        QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, CDCATEC, CODLO, CDFUNCAO, "
                       "CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, FONCODIGO, VINGRUPO) VALUES (1, '522110101', "
                       "'2021-12-31', '31', 0, 50, '3.1.90.01.01', '020105', '04', '122', '0001', '2001', '1', '00')"),
        QStringLiteral("INSERT INTO SICOM_MG_SALDOS (CODIGO, EMPRESA, MES, EXERCICIO, CONTACONTABIL, CONTACORRENTE, "
                       "DETALHE, SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL) VALUES (0, 1, 12, 2021, '522110101', '00', "
                       "'522110101;00000000;', 1000, 0, 0, 1000)"),
        QStringLiteral("INSERT INTO SICOM_MG_SALDOS (CODIGO, EMPRESA, MES, EXERCICIO, CONTACONTABIL, CONTACORRENTE, "
                       "DETALHE, SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL) VALUES (0, 1, 12, 2021, '522110101', '11', "
                       "'522110101;00000000;02;01005;04;122;0001;2001; ;319001;100;', 1000, 0, 0, 1000)"),
    };
}

// January clean: the journal posted to its end, the fixture's details
// complete (an attribute and a source each).
inline QStringList Janeiro_Limpo()
{
    return {QStringLiteral("UPDATE TABEMPRESA SET TRAVA = '2021-01-31' WHERE EMPRESA = 1"),
            QStringLiteral("UPDATE CONDIA_TCE SET ISF = 'F' WHERE BALCO = '111120100'"),
            QStringLiteral("UPDATE CONDIA_TCE SET FONCODIGO = '1', VINGRUPO = '00' WHERE BALCO = '113110100'")};
}

} // namespace JaneiroBalancete2021
