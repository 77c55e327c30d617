// The MG column lists spliced into statements like the trial-balance
// writers' run on the year's database: every select item is grouped and
// every name is a column.
#include "PCASPFalso.h"

#include "platform/db/TFDConnection.h"
#include "platform/testkit/TestDatabase.h"

#include <gtest/gtest.h>

TEST(FragmentosMG, CourtListsRunInATrialBalanceStatement)
{
    TestDatabase base;
    TFDConnection& c = base.Connection();
    c.ExecSQL(QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, MEXER, EST) VALUES (1, '2026', 'MG')"));
    c.ExecSQL(QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) VALUES ('111', '(11)', 'F')"));
    c.ExecSQL(QStringLiteral("INSERT INTO TABUNIDADE (CODLO, CODTCE) VALUES ('01.01', '0101')"));
    c.ExecSQL(QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, CODLO, FONINDUSO, FONGRUPO, "
                             "FONCODIGO, FONRO, VINGRUPO, ANO_DOC) VALUES (1, '111', '2026-03-01', '10', 5, 0, '01.01', "
                             "'1', '500', '00', 3110, '001', 2026)"));
    const QString juncoes = QStringLiteral(" FROM CONDIA_TCE LEFT JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO "
                                           "left join tabunidade on tabunidade.codlo = condia_tce.codlo ");
    for (int ano : {2020, 2022, 2023, 2024, 2025}) {
        // Every exercise has lists of each kind to run.
        int corte = 0, selecoes = 0, chaves = 0;
        const auto r = RegrasFalsas(QStringLiteral("MG"), QString::number(ano));
        for (int tipo = 0; tipo <= 32; ++tipo) {
            SCOPED_TRACE(QStringLiteral("%1 tipo %2").arg(ano).arg(tipo).toStdString());
            TCamposPCASP tces, tceg, s, g, a;
            r->CamposContaCorrente(tipo, QStringLiteral("TCES"), tces);
            r->CamposContaCorrente(tipo, QStringLiteral("TCEG"), tceg);
            r->CamposContaCorrente(tipo, QStringLiteral("S"), s);
            r->CamposContaCorrente(tipo, QStringLiteral("G"), g);
            r->CamposContaCorrente(tipo, QStringLiteral("A"), a);
            if (!TextoCampos(tces).isEmpty()) {
                const QString sql = QStringLiteral("SELECT ") + TextoCampos(tces)
                                    + QStringLiteral(", sum(condia_tce.debit) as debit") + juncoes
                                    + QStringLiteral("group by ") + TextoCampos(tceg);
                EXPECT_NO_THROW(c.ExecSQLScalar(sql)) << sql.toStdString();
                ++corte;
            }
            if (!TextoCampos(s).isEmpty() && !TextoCampos(g).isEmpty()) {
                const QString sql = QStringLiteral("SELECT ") + TextoCampos(s) + QStringLiteral(", count(*)") + juncoes
                                    + QStringLiteral("group by ") + TextoCampos(g);
                EXPECT_NO_THROW(c.ExecSQLScalar(sql)) << sql.toStdString();
                ++selecoes;
            }
            if (!NomesCampos(a).isEmpty()) {
                const QString sql = QStringLiteral("SELECT FIRST 1 CONDIA_TCE.")
                                    + NomesCampos(a).join(QStringLiteral(", CONDIA_TCE.")) + QStringLiteral(" FROM CONDIA_TCE");
                EXPECT_NO_THROW(c.ExecSQLScalar(sql)) << sql.toStdString();
                ++chaves;
            }
        }
        EXPECT_GT(corte, 0) << ano;
        EXPECT_GT(selecoes, 0) << ano;
        EXPECT_GT(chaves, 0) << ano;
    }
}
