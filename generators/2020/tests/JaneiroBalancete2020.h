#pragma once
// The 2020 trial balance's exercise as its golden tests and its kill test
// take it: this year's accounts on top of the exercise
// (fixtures/BALANCETE/BALANCETE/exercicio.sql), the previous exercise's
// closing detail, and the commands that leave January clean.
#include "core/testkit/TestInstalacao.h"

#include <QString>
#include <QStringList>

namespace JaneiroBalancete2020 {

// The earlier commitments' configuration: 12 of 2018 in the units 02003 and
// 02001.
inline const QString kRestos = QStringLiteral(
    "INSERT INTO XMLFORFILES (PK_XMLFORFILES, NOMEARQUIVO, ARQUIVO, DB) VALUES (7, 'GAVRO_RESTOS.XML', "
    "'<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
    "<FIELD attrname=\"NRO_EMP_KWIM\" fieldtype=\"i4\"/><FIELD attrname=\"EXERCICIO_EMP\" fieldtype=\"i4\"/>"
    "<FIELD attrname=\"COD_UNIDADE\" fieldtype=\"string\" WIDTH=\"8\"/>"
    "<FIELD attrname=\"COD_UNIDADE_ORIG\" fieldtype=\"string\" WIDTH=\"8\"/>"
    "<FIELD attrname=\"NRO_EMP_SICOM\" fieldtype=\"string\" WIDTH=\"22\"/></FIELDS><PARAMS/></METADATA><ROWDATA>"
    "<ROW NRO_EMP_KWIM=\"12\" EXERCICIO_EMP=\"2018\" COD_UNIDADE=\"02003\" COD_UNIDADE_ORIG=\"02001\" "
    "NRO_EMP_SICOM=\"12\"/></ROWDATA></DATAPACKET>', 1)");

// An allocation's columns of the journal: expense 3.1.90.01.01 of the unit
// 020105 (no court code: 01005), function 04, subfunction 122, program 0001,
// action 2001.
inline const QString kDotacao = QStringLiteral("CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV");
inline const QString kValoresDotacao = QStringLiteral("'3.1.90.01.01', '020105', '04', '122', '0001', '2001'");

inline QString Mes(const char* conta, const char* mes, const char* valores)
{
    return QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                          "VALUES (1, '%1', '%2', %3)")
        .arg(QLatin1String(conta), QLatin1String(mes), QLatin1String(valores));
}

// This year's accounts on top of the exercise: a bank account of type 28
// without court code, which the type-22 account moves too; a type-16 liability of attribute "P" with its source
// 100; a transfer received from the chamber (351120100, the receiving body
// 01 of the city hall, the unit of 020105); a budget account of type 11
// (522110101) moving in January and March, with December's stored finals,
// its closing months 13 and 14 and December's closing entries; unpaid
// commitments of type 14 (631200000): 12 of 2018, configured in the
// document, opening in January on the new source 159 while the previous
// exercise closed it on source 150, and 99 of 2019, missing from the
// document, moving on source 100; March's movement of 111110100 and of the
// city hall's excluded account 237110100.
inline QStringList Comandos_Do_Ano()
{
    return {
        QStringLiteral("INSERT INTO TABUNIDADE (CODLO) VALUES ('020105')"),
        QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('111130100', '(28)', 'A')"),
        QStringLiteral("INSERT INTO DESCON (CONTA, CODIGO_TCE) VALUES (13, NULL)"),
        Mes("111130100", "01", "0, 20, 0, 20"),
        QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, CONTA, FONCODIGO, VINGRUPO) "
                       "VALUES (1, '111130100', '2020-01-08', '10', 20, 0, '13', '1', '00')"),
        QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('218910000', '(16)', 'A')"),
        QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ISF, CONTA) "
                       "VALUES (1, '821110000', '2020-01-05', '10', 50, 0, 'F', '13')"),
        Mes("218910000", "01", "0, 0, 70, -70"),
        QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ISF, FONCODIGO, VINGRUPO) "
                       "VALUES (1, '218910000', '2020-01-21', '10', 0, 70, 'P', '1', '00')"),
        QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('351120100', '(24)', 'A')"),
        Mes("351120100", "01", "0, 100, 0, 100"),
        QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ORGAOCONCESSOR, ORGAORECEBEDOR, "
                       "CODLO) VALUES (1, '351120100', '2020-01-25', '10', 100, 0, '2', '1', '020105')"),
        QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('522110101', '(11)', 'A')"),
        Mes("522110101", "01", "0, 300, 100, 200"),
        Mes("522110101", "02", "200, 0, 0, 200"),
        Mes("522110101", "03", "200, 50, 0, 250"),
        Mes("522110101", "12", "1000, 0, 0, 1000"),
        Mes("522110101", "13", "0, 300, 100, 0"),
        Mes("522110101", "14", "0, 0, 50, 0"),
        QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, %1, FONCODIGO, VINGRUPO) VALUES "
                       "(1, '522110101', '2020-01-20', '10', 300, 100, %2, '1', '00')")
            .arg(kDotacao, kValoresDotacao),
        QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, %1, FONCODIGO, VINGRUPO) VALUES "
                       "(1, '522110101', '2020-03-05', '10', 50, 0, %2, '1', '00')")
            .arg(kDotacao, kValoresDotacao),
        QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, %1, FONCODIGO, VINGRUPO) VALUES "
                       "(1, '522110101', '2020-12-31', '30', 300, 100, %2, '1', '00')")
            .arg(kDotacao, kValoresDotacao),
        QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, %1, FONCODIGO, VINGRUPO) VALUES "
                       "(1, '522110101', '2020-12-31', '31', 0, 50, %2, '1', '00')")
            .arg(kDotacao, kValoresDotacao),
        QStringLiteral("INSERT INTO SICOM_MG_SALDOS (CODIGO, EMPRESA, MES, EXERCICIO, CONTACONTABIL, CONTACORRENTE, "
                       "DETALHE, SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL) VALUES (0, 1, 12, 2020, '522110101', '00', "
                       "'522110101;00000000;', 1000, 0, 0, 1000)"),
        QStringLiteral("INSERT INTO SICOM_MG_SALDOS (CODIGO, EMPRESA, MES, EXERCICIO, CONTACONTABIL, CONTACORRENTE, "
                       "DETALHE, SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL) VALUES (0, 1, 12, 2020, '522110101', '11', "
                       "'522110101;00000000;02;01005;04;122;0001;2001; ;319001;01;100;', 1000, 0, 0, 1000)"),
        QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('631200000', '(14)', 'A')"),
        Mes("631200000", "00", "-500, 0, 0, -500"),
        Mes("631200000", "01", "-500, 30, 0, -470"),
        QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, %1, FONCODIGO, VINGRUPO, NDOC, "
                       "ANO_DOC) VALUES (1, '631200000', '2020-01-02', '1', 0, 500, %2, '1', '059', 12, 2018)")
            .arg(kDotacao, kValoresDotacao),
        QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, %1, FONCODIGO, VINGRUPO, NDOC, "
                       "ANO_DOC) VALUES (1, '631200000', '2020-01-15', '10', 30, 0, %2, '1', '00', 99, 2019)")
            .arg(kDotacao, kValoresDotacao),
        kRestos,
        Mes("111110100", "02", "1300, 0, 0, 1300"),
        Mes("111110100", "03", "1300, 100, 0, 1400"),
        QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ISF) VALUES "
                       "(1, '111110100', '2020-03-10', '10', 100, 0, 'F')"),
        Mes("237110100", "03", "10, 5, 0, 15"),
    };
}

// The previous exercise's closing detail of commitment 12 of 2018, on the
// old source 150.
inline const QString kDetalhe2019 =
    QStringLiteral("631200000;00000000;02;02003;02001;04;122;0001;2001; ;319001;01;150;12;2018;");

inline QStringList Comandos_2019()
{
    return {QStringLiteral("INSERT INTO SICOM_MG_SALDOS (CODIGO, EMPRESA, MES, EXERCICIO, CONTACONTABIL, CONTACORRENTE, "
                           "DETALHE, SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL) VALUES (0, 1, 13, 2019, '631200000', "
                           "'14', '")
                + kDetalhe2019 + QStringLiteral("', -500, 0, 0, -500)")};
}

// The previous exercise's base with its closing detail.
inline void Carrega_2019(TestInstalacao& inst)
{
    inst.CriaBase(QStringLiteral("2019"));
    inst.Executa(QStringLiteral("2019"), Comandos_2019());
}

// January clean: the journal posted to its end, the fixture's details
// complete (an attribute, a source and a bank account each), this year's
// commitments left out.
inline QStringList Janeiro_Limpo()
{
    return {QStringLiteral("UPDATE TABEMPRESA SET TRAVA = '2020-01-31' WHERE EMPRESA = 1"),
            QStringLiteral("UPDATE CONDIA_TCE SET ISF = 'F' WHERE BALCO = '111120100'"),
            QStringLiteral("UPDATE CONDIA_TCE SET FONCODIGO = '1', VINGRUPO = '00' WHERE BALCO = '113110100'"),
            QStringLiteral("UPDATE DESCON SET CODIGO_TCE = '0004321' WHERE CONTA = 13"),
            QStringLiteral("DELETE FROM CONDIA_TCE WHERE BALCO = '631200000'")};
}

} // namespace JaneiroBalancete2020
