// Annexes V, IV and VI of 2024 over the small year database: the health
// spending by function, the way to the total applied, the typed line, the
// revenue base and the 15 %, the nested run of annex V, the residue at 0,
// and the quadro rows and report text as golden files.
#include "annexes/2024/TDmAnexos2024.h"

#include "annexes/tests/2024/BaseAnexos2024.h"
#include "annexes/tests/2024/Fixtura2024.h"
#include "annexes/tests/2024/FixturaSaude2024.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/tests/ReportTestUtil.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace TDmAnexos2024SaudeTest_ {

using BaseAnexos::D;

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

using BaseAnexos2024::dump;
using BaseAnexos2024::linhas;

using BaseAnexos::esperado;


QString receita(int nlanc, int ficha, const char* valor, const char* quando)
{
    return QStringLiteral("INSERT INTO RECEIT (NLANC, PK_RECEIT, DB, FICHA, FK_FICHA, VAREC, DTLAN) "
                          "VALUES (%1, %1, 1, %2, %2, %3, '%4')")
        .arg(nlanc)
        .arg(ficha)
        .arg(QLatin1String(valor), QLatin1String(quando));
}

struct DmAnexos2024Saude : BaseAnexos2024::Teste {
    // The fixture year with the payables document stored, so that lines 10
    // and 11 of annex V have something to find.
    TDmAnexos2024& prepara(const Fixtura2024::TOpcoes& o = {}, const QStringList& extras = {},
                           QDate fim = QDate(2024, 12, 31))
    {
        return instala(o.ano, Fixtura2024::fixtura(o) + extras, fim, [](TestInstalacao& i) {
            i.Executa(i.Ano(),
                      QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) VALUES ('GAVRO_IDERP.XML', :A, -1)"),
                      {Variant(FixturaSaude2024::documento())});
        });
    }
    QStringList erros() const { return mensagens(); }
};

// Quadro I of annex V: subfunction 843 out for function 10 only, function 28
// under the heading of its group after the function 10 lines, one
// subfunction under both headings, and a period without spending.
TEST_F(DmAnexos2024Saude, AnnexVSpendingByFunction)
{
    struct Linha {
        int ordem;
        const char *funcao, *subfuncao;
        int grupo;
        const char *programa, *descricao, *pago, *naoProc, *proc, *total;
    };
    const char* const titulo1 = "1 - FUNÇÕES 10 E 28 - Impostos e Transferências de Impostos";
    const char* const titulo2 =
        "2 - FUNÇÕES 10 E 28 - Compensação Financeira das Perdas com Arrecadação de ICMS - LC N° 194/2022  ";
    const char* const titulo3 = "3 - TOTAL DESPESAS (1 + 2 )";
    struct Caso {
        const char* nome;
        QStringList extras;
        std::vector<Linha> linhas;
    };
    const Caso casos[] = {
        {"year-end",
         {},
         {{1, "10", "0", 1, "0", titulo1, "13500", "2000", "2000", "17500"},
          {1, "10", "301", 2, "0", "  301 - ATENÇÃO BÁSICA", "9000", "2000", "2000", "13000"},
          {1, "10", "301", 3, "0050", "    0050 - SAÚDE DA FAMÍLIA", "9000", "2000", "2000", "13000"},
          {1, "10", "302", 2, "0", "  302 - ASSISTÊNCIA HOSPITALAR E AMBULATORIAL", "4000", "0", "0", "4000"},
          {1, "10", "302", 3, "0060", "    0060 - HOSPITAL MUNICIPAL", "4000", "0", "0", "4000"},
          {1, "28", "843", 2, "0", "  843 - SERVIÇO DA DÍVIDA INTERNA", "500", "0", "0", "500"},
          {1, "28", "843", 3, "0030", "    0030 - DÍVIDA CONTRATUAL", "500", "0", "0", "500"},
          {2, "10", "0", 1, "0", titulo2, "1000", "500", "500", "2000"},
          {2, "10", "301", 2, "0", "  301 - ATENÇÃO BÁSICA", "1000", "500", "500", "2000"},
          {2, "10", "301", 3, "0050", "    0050 - SAÚDE DA FAMÍLIA", "1000", "500", "500", "2000"},
          {3, "10", "0", 1, "0", titulo3, "14500", "2500", "2500", "19500"}}},
        {"no health allocation",
         {QStringLiteral("DELETE FROM DESDIS WHERE FONRO = '1002'")},
         {{1, "10", "0", 1, "0", titulo1, "0", "0", "0", "0"},
          {2, "10", "0", 1, "0", titulo2, "0", "0", "0", "0"},
          {3, "10", "0", 1, "0", titulo3, "0", "0", "0", "0"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TDmAnexos2024& m = prepara({}, c.extras);
        m.imprimir(QStringLiteral("V"), false);
        EXPECT_TRUE(erros().isEmpty()) << erros().join(QLatin1Char('\n')).toStdString();
        TClientDataSet& t = tabela("V", "I");
        ASSERT_EQ(t.RecordCount(), int(c.linhas.size()));
        t.First();
        for (const Linha& l : c.linhas) {
            SCOPED_TRACE(l.descricao);
            EXPECT_EQ(t.FieldByName(QStringLiteral("ORDEM")).AsInteger(), l.ordem);
            EXPECT_EQ(t.FieldByName(QStringLiteral("FUNCAO")).AsString(), QLatin1String(l.funcao));
            EXPECT_EQ(t.FieldByName(QStringLiteral("SUBFUNCAO")).AsString(), QLatin1String(l.subfuncao));
            EXPECT_EQ(t.FieldByName(QStringLiteral("GRUPO")).AsInteger(), l.grupo);
            EXPECT_EQ(t.FieldByName(QStringLiteral("PROGRAMA")).AsString(), QLatin1String(l.programa));
            EXPECT_EQ(t.FieldByName(QStringLiteral("DESCRICAO")).AsString(), u(l.descricao));
            EXPECT_EQ(t.FieldByName(QStringLiteral("VALOR_PAGO")).AsBCD(), D(l.pago));
            EXPECT_EQ(t.FieldByName(QStringLiteral("RESTOS_NAOPROC")).AsBCD(), D(l.naoProc));
            EXPECT_EQ(t.FieldByName(QStringLiteral("RESTOS_PROC")).AsBCD(), D(l.proc));
            EXPECT_EQ(t.FieldByName(QStringLiteral("TOTAL")).AsBCD(), D(l.total));
            t.Next();
        }
        EXPECT_EQ(linhas(tabela("V", "II")).at(1), D(c.linhas.back().pago));
        EXPECT_EQ(tabela("V", "III").RecordCount(), 0);
    }
}

// Quadro II of annex V by period and option: paid, inscribed (843 of
// function 10 included), not covered by the cash of the first day, earlier
// years' payables paid, and the total applied; a typed amount replaces line
// 10 only; line 12 never below 0.
TEST_F(DmAnexos2024Saude, AnnexVApplicationLines)
{
    struct Caso {
        const char* nome;
        QDate fim;
        bool liquidado;
        const char* digitado;
        QStringList extras;
        std::map<int, const char*> linhas;
    };
    const Caso casos[] = {
        {"year-end", QDate(2024, 12, 31), false, "0", {},
         {{1, "14500"}, {2, "5400"}, {3, "4400"}, {4, "1000"}, {5, "19900"}, {6, "2000"}, {7, "2000"}, {8, "0"},
          {9, "950"}, {10, "700"}, {11, "250"}, {12, "18850"}}},
        {"June", QDate(2024, 6, 30), false, "0", {},
         {{1, "10500"}, {2, "5400"}, {3, "4400"}, {4, "1000"}, {5, "15900"}, {6, "2000"}, {7, "2000"}, {8, "0"},
          {9, "700"}, {10, "700"}, {11, "0"}, {12, "14600"}}},
        {"typed line 10", QDate(2024, 12, 31), false, "123.45", {},
         {{1, "14500"}, {2, "5400"}, {3, "4400"}, {4, "1000"}, {5, "19900"}, {6, "2000"}, {7, "2000"}, {8, "0"},
          {9, "373.45"}, {10, "123.45"}, {11, "250"}, {12, "18273.45"}}},
        // Liquidated spending: no payables routine; the payables lines as
        // without the option.
        {"liquidated", QDate(2024, 12, 31), true, "0", {},
         {{1, "17000"}, {2, "5400"}, {3, "4400"}, {4, "1000"}, {5, "22400"}, {6, "2000"}, {7, "2000"}, {8, "0"},
          {9, "0"}, {10, "0"}, {11, "0"}, {12, "20400"}}},
        {"liquidated typed", QDate(2024, 12, 31), true, "80", {},
         {{9, "80"}, {10, "80"}, {11, "0"}, {12, "20480"}}},
        // An overdrawn account on the first day: what is not covered
        // exceeds what was applied, and the total stays at 0.
        {"first day overdrawn", QDate(2024, 1, 1), false, "0",
         {QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, CONTAD, DB, DTLAN, CREDI, DEBIT) "
                         "VALUES (299, 201, 1, 1, '2024-01-01', 0, 10000)")},
         {{1, "0"}, {2, "3000"}, {3, "3000"}, {4, "0"}, {5, "3000"}, {6, "12000"}, {7, "12000"}, {8, "0"},
          {9, "0"}, {10, "0"}, {11, "0"}, {12, "0"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TDmAnexos2024& m = prepara({}, c.extras, c.fim);
        m.opcaoDespLiq = c.liquidado;
        m.ANV_Q2rppago = D(c.digitado);
        m.imprimir(QStringLiteral("V"), false);
        EXPECT_TRUE(erros().isEmpty()) << erros().join(QLatin1Char('\n')).toStdString();
        const auto v = linhas(tabela("V", "II"));
        EXPECT_EQ(v.size(), 12u);
        for (const auto& [linha, valor] : c.linhas)
            EXPECT_EQ(v.at(linha), D(valor)) << "line " << linha;
        EXPECT_TRUE(previas.isEmpty());
    }
}

// Annex IV: the revenue base, 15 % of it, annex V's total applied as C and
// the difference; quadro III at 0.
TEST_F(DmAnexos2024Saude, AnnexIVRevenueAndApplication)
{
    struct Caso {
        const char* nome;
        QDate fim;
        std::map<int, const char*> quadroI;
        const char *b, *c, *pc, *d, *pd;
    };
    const Caso casos[] = {
        // The fuel tax (line 67 of annex II) has no line here; line 67 is the
        // IRRF on capital.
        {"year-end",
         QDate(2024, 12, 31),
         {{2, "12000"}, {3, "12000"}, {12, "0"}, {22, "5400"}, {23, "6000"}, {39, "-600"}, {40, "400"}, {41, "0"},
          {67, "400"}, {54, "17800"}, {56, "20000"}, {57, "0"}, {59, "8000"}, {68, "500"}, {62, "28500"},
          {63, "46300"}},
         "6945", "18850", "40.71", "11905", "25.71"},
        {"June",
         QDate(2024, 6, 30),
         {{2, "10000"}, {22, "5400"}, {40, "400"}, {54, "15800"}, {68, "0"}, {62, "28000"}, {63, "43800"}},
         "6570", "14600", "33.33", "8030", "18.33"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TDmAnexos2024& m = prepara({}, {}, c.fim);
        m.imprimir(QStringLiteral("IV"), false);
        EXPECT_TRUE(erros().isEmpty()) << erros().join(QLatin1Char('\n')).toStdString();
        const auto q1 = linhas(tabela("IV", "I"));
        EXPECT_EQ(q1.size(), 54u);
        for (const auto& [linha, valor] : c.quadroI)
            EXPECT_EQ(q1.at(linha), D(valor)) << "line " << linha;
        const auto valor = linhas(tabela("IV", "II"));
        const auto perc = linhas(tabela("IV", "II"), "PERCENTUAL");
        EXPECT_EQ(valor.at(1), D(c.b));
        EXPECT_EQ(perc.at(1), D("15"));
        EXPECT_EQ(valor.at(2), D(c.c));
        EXPECT_EQ(perc.at(2), D(c.pc));
        EXPECT_EQ(valor.at(3), D(c.d));
        EXPECT_EQ(perc.at(3), D(c.pd));
        // C is annex V's line 12, computed inside the same run.
        EXPECT_EQ(valor.at(2), linhas(tabela("V", "II")).at(12));
        EXPECT_EQ(linhas(tabela("IV", "III")), esperado({{1, "0"}, {2, "0"}, {3, "0"}}));
        EXPECT_TRUE(previas.isEmpty());
    }
}

// Edge cases of annex IV's revenue: none at all, applied below 15 %, a
// fuel-tax deduction, and two selects returning the same code and amount.
TEST_F(DmAnexos2024Saude, AnnexIVEdgeCases)
{
    const std::map<int, const char*> anual = {{22, "5400"}, {23, "6000"}, {54, "17800"}, {63, "46300"}};
    struct Caso {
        const char* nome;
        bool receitas;
        QStringList extras;
        std::map<int, const char*> quadroI;
        const char *b, *pc, *d, *pd;
    };
    const Caso casos[] = {
        {"no revenue", false, {}, {{2, "0"}, {22, "0"}, {54, "0"}, {62, "0"}, {63, "0"}}, "0", "0", "18850", "-15"},
        {"applied below 15 %", true, {receita(90, 5, "200000", "2024-03-01")}, {{56, "220000"}, {63, "246300"}},
         "36945", "7.65", "-18095", "-7.35"},
        {"fuel-tax deduction",
         true,
         {QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, EMPRESA, CODRE, NOME, EXTRA, PERCE) "
                         "VALUES (11, 11, 1, 1, '9114.52.0.3.01', 'DEDUCAO IVVC', 'N', NULL)"),
          QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, DB, FICHA, CODRE_REF, CODRE) "
                         "VALUES (2, 1, 11, '9114.52.0.3.01', '1114.52.0.3.01')"),
          receita(91, 11, "-100", "2024-05-10")},
         anual, "6945", "40.71", "11905", "25.71"},
        // The ISS code with a 100 % share now sums to the 5.000,00 of the
        // other share: both rows count.
        {"equal rows of two selects", true, {receita(92, 3, "4000", "2024-04-20")},
         {{22, "9400"}, {23, "10000"}, {54, "21800"}, {63, "50300"}}, "7545", "37.48", "11305", "22.48"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TDmAnexos2024& m = prepara({2024, c.receitas}, c.extras);
        m.imprimir(QStringLiteral("IV"), false);
        EXPECT_TRUE(erros().isEmpty()) << erros().join(QLatin1Char('\n')).toStdString();
        const auto q1 = linhas(tabela("IV", "I"));
        for (const auto& [linha, valor] : c.quadroI)
            EXPECT_EQ(q1.at(linha), D(valor)) << "line " << linha;
        if (!c.receitas) {
            for (const auto& [linha, valor] : q1)
                EXPECT_EQ(valor, Decimal()) << "line " << linha;
        }
        const auto valor = linhas(tabela("IV", "II"));
        const auto perc = linhas(tabela("IV", "II"), "PERCENTUAL");
        EXPECT_EQ(valor.at(1), D(c.b));
        EXPECT_EQ(valor.at(2), D("18850"));
        EXPECT_EQ(perc.at(2), D(c.pc));
        EXPECT_EQ(valor.at(3), D(c.d));
        EXPECT_EQ(perc.at(3), D(c.pd));
    }
    {
        SCOPED_TRACE("the fuel-tax deduction reaches annex II");
        TDmAnexos2024& m = prepara({},
                                   {QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, EMPRESA, CODRE, NOME, "
                                                   "EXTRA, PERCE) VALUES (11, 11, 1, 1, '9114.52.0.3.01', 'DEDUCAO "
                                                   "IVVC', 'N', NULL)"),
                                    QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, DB, FICHA, "
                                                   "CODRE_REF, CODRE) VALUES (2, 1, 11, '9114.52.0.3.01', "
                                                   "'1114.52.0.3.01')"),
                                    receita(91, 11, "-100", "2024-05-10")});
        m.opcaoDespLiq = true;
        m.imprimir(QStringLiteral("II"), false);
        const auto q1 = linhas(tabela("II", "I"));
        EXPECT_EQ(q1.at(72), D("-100"));
        EXPECT_EQ(q1.at(67), D("200"));
    }
}

// A failure inside annex V: its own error box, and annex IV still computed
// (C at 0) and previewed.
TEST_F(DmAnexos2024Saude, AnnexVFailureInsideAnnexIV)
{
    prepara();
    dm.reset();
    inst->Executa(inst->Ano(), QStringList{QStringLiteral("DROP PROCEDURE DESPESA_NIVEL")});
    inst->CriaDM();
    dm = std::make_unique<TDmAnexos2024>();
    dm->dataIni = QDate(2024, 1, 1);
    dm->dataFim = QDate(2024, 12, 31);
    dm->imprimir(QStringLiteral("IV"), true);
    const QStringList e = erros();
    ASSERT_EQ(e.size(), 1);
    EXPECT_TRUE(e[0].startsWith(u("O seguinte erro ocorreu ao imprimir o anexo: \r"))) << e[0].toStdString();
    EXPECT_EQ(previas, QStringList{QStringLiteral("Anexo_IV.pdf")});
    const auto valor = linhas(tabela("IV", "II"));
    EXPECT_EQ(valor.at(1), D("6945"));
    EXPECT_EQ(valor.at(2), Decimal());
    EXPECT_EQ(valor.at(3), D("-6945"));
}

// Annex VI: two lines at 0 whatever the database holds, the same on a
// second run.
TEST_F(DmAnexos2024Saude, AnnexVIResidueAtZero)
{
    TDmAnexos2024& m = prepara();
    const QString esperado = u("1|10|0|1|0|10 - Saúde|0|0|0|0|\n2|10|0|0|0|Total|0|0|0|0|\n");
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        m.imprimir(QStringLiteral("VI"), vez == 2);
        EXPECT_TRUE(erros().isEmpty()) << erros().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(dump(m, QStringLiteral("VI")), QStringLiteral("== cdsAnexoVI_QuadroI\n") + esperado);
    }
    EXPECT_EQ(previas, QStringList{QStringLiteral("Anexo_VI.pdf")});
}

// The quadro rows and the report text of annexes V, IV and VI for the
// fixture year, year-end and June. Annex V's quadro III prints nothing.
TEST_F(DmAnexos2024Saude, GoldenRowsAndReportText)
{
    struct Caso {
        const char* nome;
        QDate fim;
    };
    const Caso casos[] = {{"anual", QDate(2024, 12, 31)}, {"junho", QDate(2024, 6, 30)}};
    struct Anexo {
        const char* codigo;
        const char* pasta;
    };
    const Anexo anexos[] = {{"V", "anexo5"}, {"IV", "anexo4"}, {"VI", "anexo6"}};
    for (const Caso& c : casos) {
        for (const Anexo& a : anexos) {
            SCOPED_TRACE(std::string(c.nome) + " " + a.codigo);
            TDmAnexos2024& m = prepara({}, {}, c.fim);
            const QString nome = QStringLiteral("Anexo_%1_%2").arg(QLatin1String(a.codigo), QLatin1String(c.nome));
            const QString texto = pdf(QLatin1String(a.codigo), nome);
            EXPECT_TRUE(erros().isEmpty()) << erros().join(QLatin1Char('\n')).toStdString();
            const QString pasta = QStringLiteral("annexes/tests/golden/2024/%1/").arg(QLatin1String(a.pasta));
            EXPECT_TRUE(::GoldenFile::CompareBytes(texto.toUtf8(), ::GoldenFile::SourcePath(pasta + nome + ".txt")));
            EXPECT_TRUE(::GoldenFile::CompareBytes(dump(m, QLatin1String(a.codigo)).toUtf8(),
                                                   ::GoldenFile::SourcePath(pasta + nome + "_quadros.txt")));
            if (QLatin1String(a.codigo) == QLatin1String("V")) {
                EXPECT_FALSE(texto.contains(QStringLiteral("DISPONIBILIDADE FINANCEIRA PARA COBERTURA")));
                EXPECT_TRUE(texto.contains(u("II - TOTAL DA APLICAÇÃO NA SAÚDE")));
            }
            if (QLatin1String(a.codigo) == QLatin1String("IV")) {
                EXPECT_EQ(linhas(tabela("IV", "II")).at(2), linhas(tabela("V", "II")).at(12));
            }
        }
    }
}

} // namespace TDmAnexos2024SaudeTest_
