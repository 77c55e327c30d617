// Annexes V and IV of 2021 over the small year database: the health spending
// by subfunction and programme, the way to the total applied, the cash that
// covers the payables, the revenue base and the 15 %, the nested run of
// annex V, and the quadro rows and report text as golden files.
#include "annexes/2021/TdmAnexos2021.h"

#include "annexes/tests/2021/BaseAnexos2021.h"
#include "annexes/tests/2021/FixturaSaude2021.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/testkit/GoldenFile.h"

#include <gtest/gtest.h>
#include <map>

namespace TdmAnexos2021SaudeTest_ {

using BaseAnexos::D;

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

using BaseAnexos::esperado;

using BaseAnexos2021::dump;
using BaseAnexos2021::linhas;

const QDate kAnual(2021, 12, 31);
const QDate kOutubro(2021, 10, 31);
const char* const kErro = "O seguinte erro ocorreu ao imprimir o anexo: ";

struct DmAnexos2021Saude : BaseAnexos2021::Teste {
    TdmAnexos2021& prepara(QDate fim = kAnual, const QStringList& extras = {}, bool liquidada = false)
    {
        TdmAnexos2021& m = instala(2021, FixturaSaude2021::fixtura() + extras, fim);
        m.opcaoDespLiq = liquidada;
        return m;
    }
    std::map<int, Decimal> quadro(const char* anexo, const char* q, const char* coluna = "VALOR")
    {
        return linhas(tabela(anexo, q), coluna);
    }
};

} // namespace TdmAnexos2021SaudeTest_

using TdmAnexos2021SaudeTest_::DmAnexos2021Saude;

// Quadro I of annex V: the heading and the total carry all rows, a
// subfunction the sum of its programmes; group 001 stays out; the option
// shows the liquidated amount without payables; no allocation leaves the two
// fixed lines at 0.
TEST_F(DmAnexos2021Saude, AnnexVSpendingBySubfunctionAndProgramme)
{
    using namespace TdmAnexos2021SaudeTest_;
    struct Linha {
        int ordem;
        const char *subfuncao;
        int grupo;
        const char *programa, *descricao, *pago, *naoProc, *proc, *total;
    };
    const char* const titulo = "1 - SAÚDE 10 - IMPOSTOS E TRANSFERÊNCIAS DE IMPOSTOS";
    struct Caso {
        const char* nome;
        QDate fim;
        bool liquidada;
        QStringList extras;
        std::vector<Linha> linhas;
    };
    const Caso casos[] = {
        {"year",
         kAnual,
         false,
         {},
         {{1, "0", 1, "0", titulo, "10500", "2000", "3500", "16000"},
          {1, "301", 2, "0", "  301 - ATENÇÃO BÁSICA", "7500", "2000", "2500", "12000"},
          {1, "301", 3, "0050", "    0050 - SAÚDE DA FAMÍLIA", "6000", "2000", "2000", "10000"},
          {1, "301", 3, "0051", "    0051 - AGENTES COMUNITÁRIOS", "1500", "0", "500", "2000"},
          {1, "302", 2, "0", "  302 - ASSISTÊNCIA HOSPITALAR E AMBULATORIAL", "3000", "0", "1000", "4000"},
          {1, "302", 3, "0060", "    0060 - HOSPITAL MUNICIPAL", "3000", "0", "1000", "4000"},
          {2, "0", 1, "0", "Total", "10500", "2000", "3500", "16000"}}},
        // The November allocation still comes out of the query, with zeros.
        {"January to October",
         kOutubro,
         false,
         {},
         {{1, "0", 1, "0", titulo, "7500", "2000", "2500", "12000"},
          {1, "301", 2, "0", "  301 - ATENÇÃO BÁSICA", "7500", "2000", "2500", "12000"},
          {1, "301", 3, "0050", "    0050 - SAÚDE DA FAMÍLIA", "6000", "2000", "2000", "10000"},
          {1, "301", 3, "0051", "    0051 - AGENTES COMUNITÁRIOS", "1500", "0", "500", "2000"},
          {1, "302", 2, "0", "  302 - ASSISTÊNCIA HOSPITALAR E AMBULATORIAL", "0", "0", "0", "0"},
          {1, "302", 3, "0060", "    0060 - HOSPITAL MUNICIPAL", "0", "0", "0", "0"},
          {2, "0", 1, "0", "Total", "7500", "2000", "2500", "12000"}}},
        {"liquidated, year",
         kAnual,
         true,
         {},
         {{1, "0", 1, "0", titulo, "14000", "0", "0", "14000"},
          {1, "301", 2, "0", "  301 - ATENÇÃO BÁSICA", "10000", "0", "0", "10000"},
          {1, "301", 3, "0050", "    0050 - SAÚDE DA FAMÍLIA", "8000", "0", "0", "8000"},
          {1, "301", 3, "0051", "    0051 - AGENTES COMUNITÁRIOS", "2000", "0", "0", "2000"},
          {1, "302", 2, "0", "  302 - ASSISTÊNCIA HOSPITALAR E AMBULATORIAL", "4000", "0", "0", "4000"},
          {1, "302", 3, "0060", "    0060 - HOSPITAL MUNICIPAL", "4000", "0", "0", "4000"},
          {2, "0", 1, "0", "Total", "14000", "0", "0", "14000"}}},
        {"no health allocation",
         kAnual,
         false,
         {QStringLiteral("DELETE FROM DESDIS WHERE FICHA BETWEEN 301 AND 304")},
         {{1, "0", 1, "0", titulo, "0", "0", "0", "0"}, {2, "0", 1, "0", "Total", "0", "0", "0", "0"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TdmAnexos2021& m = prepara(c.fim, c.extras, c.liquidada);
        m.imprimir(QStringLiteral("V"), false);
        EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
        TClientDataSet& t = tabela("V", "I");
        ASSERT_EQ(t.RecordCount(), int(c.linhas.size()));
        t.First();
        for (const Linha& l : c.linhas) {
            SCOPED_TRACE(l.descricao);
            EXPECT_EQ(t.FieldByName(QStringLiteral("ORDEM")).AsInteger(), l.ordem);
            EXPECT_EQ(t.FieldByName(QStringLiteral("FUNCAO")).AsString(), QStringLiteral("10"));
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
    }
}

// Quadros II and III of annex V: paid, inscribed, their subtotal, the
// inscribed payables the cash does not cover, the total applied; the cash,
// what earlier years' commitments still hold (a commitment never paid counts
// whole: 402's 300,00 is in the 800,00), and what is left.
TEST_F(DmAnexos2021Saude, AnnexVTotalAppliedAndCash)
{
    using namespace TdmAnexos2021SaudeTest_;
    struct Caso {
        const char* nome;
        QDate fim;
        bool liquidada;
        QStringList extras;
        std::map<int, const char*> quadroII;
        std::map<int, const char*> quadroIII;
    };
    const Caso casos[] = {
        {"year: cash 4.000 - 800 covers 3.200 of the 5.500 inscribed",
         kAnual,
         false,
         {},
         {{1, "10500"}, {2, "5500"}, {3, "16000"}, {4, "2300"}, {5, "0"}, {6, "13700"}},
         {{1, "4000"}, {2, "800"}, {3, "3200"}, {4, "0"}, {5, "3200"}}},
        {"January to October: cash 1.000 - 800",
         kOutubro,
         false,
         {},
         {{1, "7500"}, {2, "4500"}, {3, "12000"}, {4, "4300"}, {5, "0"}, {6, "7700"}},
         {{1, "1000"}, {2, "800"}, {3, "200"}, {4, "0"}, {5, "200"}}},
        {"liquidated: no payables, line 6 is line 1",
         kAnual,
         true,
         {},
         {{1, "14000"}, {2, "0"}, {3, "14000"}, {4, "0"}, {5, "0"}, {6, "14000"}},
         {{1, "4000"}, {2, "800"}, {3, "3200"}, {4, "0"}, {5, "3200"}}},
        {"cash above the inscribed payables",
         kAnual,
         false,
         {QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, CONTAD, DB, DTLAN, CREDI, DEBIT) "
                         "VALUES (504, 501, 1, 1, '2021-12-01', 10000, 0)")},
         {{1, "10500"}, {2, "5500"}, {3, "16000"}, {4, "0"}, {5, "0"}, {6, "16000"}},
         {{1, "14000"}, {2, "800"}, {3, "13200"}, {4, "0"}, {5, "13200"}}},
        {"earlier commitments above the cash: no availability",
         kAnual,
         false,
         {QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, DB, EMPRESA, EXTRA, BALCO) "
                         "VALUES (404, 404, 1, 1, 'S', '32110000')"),
          QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DB, NEMPG, VADEM, DATAE, VINGRUPO, CFPRO_ANT) "
                         "VALUES (404, 404, 404, 1, 404, 5000, '2020-06-01', '002', '10.302.0060')")},
         {{1, "10500"}, {2, "5500"}, {3, "16000"}, {4, "5500"}, {5, "0"}, {6, "10500"}},
         {{1, "4000"}, {2, "5800"}, {3, "0"}, {4, "0"}, {5, "0"}}},
        {"negative cash prints on line 7",
         kAnual,
         false,
         {QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, CONTAD, DB, DTLAN, CREDI, DEBIT) "
                         "VALUES (504, 501, 1, 1, '2021-12-01', 0, 6000)")},
         {{1, "10500"}, {2, "5500"}, {3, "16000"}, {4, "5500"}, {5, "0"}, {6, "10500"}},
         {{1, "-2000"}, {2, "800"}, {3, "0"}, {4, "0"}, {5, "0"}}},
        {"no health expense",
         kAnual,
         false,
         {QStringLiteral("DELETE FROM DESDIS WHERE FICHA BETWEEN 301 AND 304")},
         {{1, "0"}, {2, "0"}, {3, "0"}, {4, "0"}, {5, "0"}, {6, "0"}},
         {{1, "4000"}, {2, "800"}, {3, "3200"}, {4, "0"}, {5, "3200"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TdmAnexos2021& m = prepara(c.fim, c.extras, c.liquidada);
        m.imprimir(QStringLiteral("V"), false);
        EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(quadro("V", "II"), esperado(c.quadroII));
        EXPECT_EQ(quadro("V", "III"), esperado(c.quadroIII));
    }
}

// Quadro III of annex V to April: 401 still owes its 700,00 (200,00 paid on
// 10/05) and 402 its 300,00 (403 paid on 10/03): 1.000,00 against the
// 1.000,00 of cash, nothing left.
TEST_F(DmAnexos2021Saude, AnnexVEarlierPayablesOwedAtThePeriodsEnd)
{
    prepara(QDate(2021, 4, 30)).imprimir(QStringLiteral("V"), false);
    const auto iii = quadro("V", "III");
    EXPECT_EQ(iii.at(1), BaseAnexos::D("1000"));
    EXPECT_EQ(iii.at(2), BaseAnexos::D("1000"));
    EXPECT_EQ(iii.at(3), BaseAnexos::D("0"));
}

// Quadro I of annex IV: each code on its line, a code that both the share
// and the 100 % allocation carry counts with both (ISS 5.000 + 1.000), the
// deduction of a tax on its line, a deduction of no tax on none, a group
// below 0 shows 0, and A.
TEST_F(DmAnexos2021Saude, AnnexIVRevenueBase)
{
    using namespace TdmAnexos2021SaudeTest_;
    struct Caso {
        const char* nome;
        QDate fim;
        QStringList extras;
        std::map<int, const char*> linhas; // every other line 0
    };
    const Caso casos[] = {
        {"year",
         kAnual,
         {},
         {{2, "12000"}, {3, "12000"}, {22, "5400"}, {23, "6000"}, {39, "-600"}, {40, "1500.35"}, {41, "1500.35"},
          {54, "18900.35"}, {56, "20000"}, {59, "8000"}, {62, "28000"}, {63, "46900.35"}}},
        {"January to October",
         kOutubro,
         {},
         {{2, "10000"}, {3, "10000"}, {22, "5400"}, {23, "6000"}, {39, "-600"}, {40, "1500.35"}, {41, "1500.35"},
          {54, "16900.35"}, {56, "20000"}, {59, "8000"}, {62, "28000"}, {63, "44900.35"}}},
        {"ISS deductions above the tax",
         kAnual,
         {QStringLiteral("INSERT INTO RECEIT (NLANC, PK_RECEIT, DB, FICHA, FK_FICHA, VAREC, DTLAN) "
                         "VALUES (99, 99, 1, 7, 7, -7000, '2021-05-02')")},
         {{2, "12000"}, {3, "12000"}, {22, "0"}, {23, "6000"}, {39, "-7600"}, {40, "1500.35"}, {41, "1500.35"},
          {54, "13500.35"}, {56, "20000"}, {59, "8000"}, {62, "28000"}, {63, "41500.35"}}},
        {"no revenue", kAnual, {QStringLiteral("DELETE FROM RECEIT")}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TdmAnexos2021& m = prepara(c.fim, c.extras);
        m.imprimir(QStringLiteral("IV"), false);
        EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
        std::map<int, Decimal> e;
        for (int l = 1; l <= 63; ++l)
            e[l] = Decimal();
        for (const auto& [l, v] : c.linhas)
            e[l] = D(v);
        EXPECT_EQ(quadro("IV", "I"), e);
    }
}

// Quadro II of annex IV: B is 15 % of A, C is annex V's line 6 of the same
// period and its share of A, D = C - B in value and percentage, negatives
// kept; quadro III stays at 0.
TEST_F(DmAnexos2021Saude, AnnexIVAppliedIsAnnexVLine6)
{
    using namespace TdmAnexos2021SaudeTest_;
    struct Caso {
        const char* nome;
        QDate fim;
        bool liquidada;
        QStringList extras;
        std::map<int, const char*> valor, percentual;
    };
    const Caso casos[] = {
        {"year", kAnual, false, {}, {{1, "7035.05"}, {2, "13700"}, {3, "6664.95"}}, {{1, "15"}, {2, "29.21"}, {3, "14.21"}}},
        {"January to October",
         kOutubro,
         false,
         {},
         {{1, "6735.05"}, {2, "7700"}, {3, "964.95"}},
         {{1, "15"}, {2, "17.15"}, {3, "2.15"}}},
        {"liquidated", kAnual, true, {}, {{1, "7035.05"}, {2, "14000"}, {3, "6964.95"}}, {{1, "15"}, {2, "29.85"}, {3, "14.85"}}},
        {"no revenue: no share, D is C",
         kAnual,
         false,
         {QStringLiteral("DELETE FROM RECEIT")},
         {{1, "0"}, {2, "13700"}, {3, "13700"}},
         {{1, "15"}, {2, "0"}, {3, "-15"}}},
        {"no health spending: D below 0",
         kAnual,
         false,
         {QStringLiteral("DELETE FROM DESDIS WHERE FICHA BETWEEN 301 AND 304")},
         {{1, "7035.05"}, {2, "0"}, {3, "-7035.05"}},
         {{1, "15"}, {2, "0"}, {3, "-15"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TdmAnexos2021& m = prepara(c.fim, c.extras, c.liquidada);
        m.imprimir(QStringLiteral("IV"), false);
        EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(quadro("IV", "II"), esperado(c.valor));
        EXPECT_EQ(quadro("IV", "II", "PERCENTUAL"), esperado(c.percentual));
        // The nested run leaves annex V of the same period behind.
        EXPECT_EQ(quadro("IV", "II").at(2), quadro("V", "II").at(6));
        EXPECT_EQ(quadro("IV", "III"), esperado({{1, "0"}, {2, "0"}, {3, "0"}}));
    }
}

// Annex V failing inside annex IV shows its own error once; annex IV goes on
// with C at 0.
TEST_F(DmAnexos2021Saude, AnnexVErrorInsideAnnexIV)
{
    using namespace TdmAnexos2021SaudeTest_;
    TdmAnexos2021& m = instala(2021, FixturaSaude2021::fixtura(), kAnual, [](TestInstalacao& i) {
        i.Executa(i.Ano(), QStringList{QStringLiteral("DROP PROCEDURE DESPESA_NIVEL")});
    });
    m.imprimir(QStringLiteral("IV"), false);
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens().at(0).startsWith(QLatin1String(kErro))) << mensagens().at(0).toStdString();
    EXPECT_EQ(quadro("IV", "I").at(63), D("46900.35"));
    EXPECT_EQ(quadro("IV", "II"), esperado({{1, "7035.05"}, {2, "0"}, {3, "-7035.05"}}));
}

// From 2022 the chart has no ICMS relief transfer: line 58 is not written.
TEST_F(DmAnexos2021Saude, AnnexIVWithoutLine58From2022)
{
    using namespace TdmAnexos2021SaudeTest_;
    for (int ano : {2021, 2022}) {
        SCOPED_TRACE(ano);
        TdmAnexos2021& m = instala(ano, Fixtura2024::fixtura({ano, false}).mid(0, 2), QDate(ano, 12, 31));
        m.imprimir(QStringLiteral("IV"), false);
        EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
        const std::map<int, Decimal> l = quadro("IV", "I");
        EXPECT_EQ(l.size(), ano == 2021 ? 63u : 62u);
        EXPECT_EQ(l.count(58), ano == 2021 ? 1u : 0u);
        EXPECT_EQ(l.count(59), 1u);
    }
}

// Line 5 of annex V takes the amount typed in the window only from 2022,
// as typed, also negative; line 6 goes no lower than 0.
TEST_F(DmAnexos2021Saude, AnnexVTypedLine5From2022)
{
    using namespace TdmAnexos2021SaudeTest_;
    struct Caso {
        int ano;
        const char* digitado;
        const char *linha5, *linha6;
    };
    const Caso casos[] = {
        {2021, "450.25", "0", "13700"},
        {2022, "0", "0", "13700"},
        {2022, "450.25", "450.25", "14150.25"},
        {2022, "-20000", "-20000", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.ano) + " " + c.digitado);
        TdmAnexos2021& m = instala(c.ano, FixturaSaude2021::fixtura(c.ano), QDate(c.ano, 12, 31));
        m.ANV_Q2rppago = D(c.digitado);
        m.imprimir(QStringLiteral("V"), false);
        EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(quadro("V", "II").at(5), D(c.linha5));
        EXPECT_EQ(quadro("V", "II").at(6), D(c.linha6));
    }
}

// The texts, groups and keys of the fixed lines, as the statement prints
// them, for January to October and the whole year.
TEST_F(DmAnexos2021Saude, GoldenQuadroRows)
{
    using namespace TdmAnexos2021SaudeTest_;
    struct Caso {
        const char* nome;
        QDate fim;
    };
    const Caso casos[] = {{"anual", kAnual}, {"janeiro_outubro", kOutubro}};
    struct Anexo {
        const char* codigo;
        const char* pasta;
    };
    const Anexo anexos[] = {{"V", "anexo5"}, {"IV", "anexo4"}};
    for (const Caso& c : casos) {
        for (const Anexo& a : anexos) {
            SCOPED_TRACE(std::string(c.nome) + " " + a.codigo);
            TdmAnexos2021& m = prepara(c.fim);
            m.imprimir(QLatin1String(a.codigo), false);
            EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
            const QString arquivo = QStringLiteral("annexes/tests/golden/2021/%1/Anexo_%2_%3_quadros.txt")
                                        .arg(QLatin1String(a.pasta), QLatin1String(a.codigo), QLatin1String(c.nome));
            EXPECT_TRUE(::GoldenFile::CompareBytes(dump(m, QLatin1String(a.codigo)).toUtf8(),
                                                   ::GoldenFile::SourcePath(arquivo)));
        }
    }
}

// The reports' text: annex V's quadro III only in the whole year.
TEST_F(DmAnexos2021Saude, GoldenReportText)
{
    using namespace TdmAnexos2021SaudeTest_;
    instala(2021, {}, kAnual);
    ASSERT_TRUE(dm->relatorio(QStringLiteral("V"))) << "o relatório do Anexo V não está no programa";
    ASSERT_TRUE(dm->relatorio(QStringLiteral("IV"))) << "o relatório do Anexo IV não está no programa";
    struct Caso {
        const char* nome;
        QDate fim;
        bool quadroIII;
    };
    const Caso casos[] = {{"anual", kAnual, true}, {"janeiro_outubro", kOutubro, false}};
    struct Anexo {
        const char* codigo;
        const char* pasta;
    };
    const Anexo anexos[] = {{"V", "anexo5"}, {"IV", "anexo4"}};
    for (const Caso& c : casos) {
        for (const Anexo& a : anexos) {
            SCOPED_TRACE(std::string(c.nome) + " " + a.codigo);
            prepara(c.fim);
            const QString nome = QStringLiteral("Anexo_%1_%2").arg(QLatin1String(a.codigo), QLatin1String(c.nome));
            const QString texto = pdf(QLatin1String(a.codigo), nome);
            EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(::GoldenFile::CompareBytes(
                texto.toUtf8(),
                ::GoldenFile::SourcePath(QStringLiteral("annexes/tests/golden/2021/%1/").arg(QLatin1String(a.pasta)) +
                                         nome + QStringLiteral(".txt"))));
            if (QLatin1String(a.codigo) == QLatin1String("V")) {
                EXPECT_EQ(texto.contains(u("III - DISPONIBILIDADE FINANCEIRA PARA COBERTURA")), c.quadroIII);
                EXPECT_TRUE(texto.contains(u("II - TOTAL DA APLICAÇÃO NA SAÚDE")));
            }
        }
    }
}
