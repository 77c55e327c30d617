#pragma once
// The 2023 trial balance's exercise as its golden tests and its kill test
// take it: this year's accounts on top of the exercise
// (fixtures/BALANCETE/BALANCETE/exercicio.sql) and the commands that leave
// January clean.
#include <QString>
#include <QStringList>

namespace JaneiroBalancete2023 {

// This year's accounts on top of the exercise: transfers to the chamber
// (351120100, the receiving body's unit) and from the city hall
// (451120100, the conceding body's organ 2 and unit 1500), and a
// consortium expense (622110000) of January on sub-element 3.1.90.11.04
// (its resource type 1 as the chart's rules write it, "10000"),
// which closes with the exercise; the chamber's journal has one too.
// December's stored row of that detail carries its 500 into month 13.
inline const char* const kDetalhe20 = "622110000;00000000;12345678000190;10000;04;122;319011;04;1500000;1001;";
inline const char* const kDetalhe20Sucessor = "622110000;00000000;12345678000190;10000;04;122;319011;01;1500000;1001;";

inline QStringList Comandos_Do_Ano()
{
    const QString diario = QStringLiteral(
        "INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ISF, CDCATEC, FORN_IDENT, TIPO_RECURSO, "
        "CDFUNCAO, CDSUBFUNCAO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, ANO_DOC) VALUES ");
    return {
        QStringLiteral("UPDATE TABEMPRESA SET CODIGO_ORG = '2', COD_UNID = '1500' WHERE EMPRESA = 1"),
        QStringLiteral("UPDATE TABEMPRESA SET CODLO_TCE = '01031' WHERE EMPRESA = 2"),
        QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('351120100', '(24)', 'A')"),
        QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('451120100', '(24)', 'A')"),
        QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('622110000', '(20)', 'A')"),
        QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                       "VALUES (1, '351120100', '01', 0, 100, 0, 100)"),
        QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                       "VALUES (1, '451120100', '01', 0, 0, 100, -100)"),
        QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                       "VALUES (1, '622110000', '01', 0, 500, 0, 500)"),
        QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                       "VALUES (1, '622110000', '12', 500, 0, 0, 500)"),
        QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ORGAOCONCESSOR, ORGAORECEBEDOR) "
                       "VALUES (1, '351120100', '2023-01-25', '10', 100, 0, '2', '1')"),
        QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ORGAOCONCESSOR, ORGAORECEBEDOR) "
                       "VALUES (1, '451120100', '2023-01-25', '10', 0, 100, '2', '1')"),
        diario + QStringLiteral("(1, '622110000', '2023-01-20', '10', 500, 0, 'F', '3.1.90.11.04', "
                                "'12345678000190', '1', '04', '122', '1', '500', '000', 1001, 2023)"),
        diario + QStringLiteral("(2, '622110000', '2023-02-10', '10', 70, 0, 'F', '3.1.90.11.04', "
                                "'12345678000190', '1', '04', '122', '1', '500', '000', 1001, 2023)"),
        QStringLiteral("INSERT INTO SICOM_MG_SALDOS (CODIGO, EMPRESA, MES, EXERCICIO, CONTACONTABIL, CONTACORRENTE, "
                       "DETALHE, SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL) VALUES (0, 1, 12, 2023, '622110000', '20', '")
            + QString::fromLatin1(kDetalhe20) + QStringLiteral("', 0, 0, 0, 500)"),
    };
}

// January clean: the journal posted to its end, the fixture's details
// complete (an attribute each).
inline QStringList Janeiro_Limpo()
{
    return {QStringLiteral("UPDATE TABEMPRESA SET TRAVA = '2023-01-31' WHERE EMPRESA = 1"),
            QStringLiteral("UPDATE CONDIA_TCE SET ISF = 'F' WHERE BALCO IN ('111120100', '113110100')")};
}

} // namespace JaneiroBalancete2023
