// Annex VIII of 2024 over the small year database with its FUNDEB rows: the
// revenue and spending lines, the base of the indicators, the RREO figures
// and their messages, the two settings rows, and the quadro rows and report
// text as golden files.
#include "annexes/2024/TDmAnexos2024.h"

#include "annexes/tests/2024/BaseAnexos2024.h"
#include "annexes/tests/2024/Fixtura2024.h"
#include "annexes/tests/2024/FixturaFundeb2024.h"
#include "core/FuncoesBD.h"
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
#include <QLocale>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace TDmAnexos2024FundebTest_ {

using BaseAnexos::D;

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

using BaseAnexos2024::linhas;

QString dump(TDmAnexos2024& m)
{
    return BaseAnexos2024::dump(m, QStringLiteral("VIII"));
}

const QString kRreoMes = u("Imprima em tela o Anexo VIII do RREO do mes ");

struct DmAnexos2024Fundeb : BaseAnexos2024::Teste {
    TDmAnexos2024& prepara(const QDate& fim, const QString& usuario = QStringLiteral("7"))
    {
        TDmAnexos2024& m = instala(2024, Fixtura2024::fixtura() + FixturaFundeb2024::fixtura(), fim);
        TDM::TSessao s = DM->Sessao();
        s.NumeroUsuario = usuario;
        DM->setSessao(s);
        return m;
    }

    TClientDataSet& tabela(const char* quadro) { return Teste::tabela("VIII", quadro); }

    QString ini(int usuario, const char* chave) const
    {
        return Le_IniDB(usuario, QStringLiteral("GAVROPARAM.ini"), QStringLiteral("ANEXO8"), QLatin1String(chave));
    }

    QString pdf(const QString& nome) { return Teste::pdf(QStringLiteral("VIII"), nome); }
};

// Quadro I: each group's transfers, yields and refunds on their own lines;
// other codes, other detail uses, extra-budgetary accounts and other groups
// nowhere; the totals; and RECEITA_FUNDEB holding line 17.
TEST_F(DmAnexos2024Fundeb, RevenueLinesAndTheirSetting)
{
    struct Caso {
        const char* nome;
        QDate fim;
        std::map<int, const char*> esperado;
        const char* gravado;
    };
    const Caso casos[] = {
        {"year-end",
         QDate(2024, 12, 31),
         {{1, "53200"}, {2, "53000"}, {3, "200"}, {4, "0"}, {5, "4300"}, {6, "4000"}, {7, "0"}, {8, "300"},
          {9, "6150"}, {10, "6000"}, {11, "150"}, {12, "0"}, {13, "1025.50"}, {14, "1000"}, {15, "25.50"},
          {16, "0"}, {17, "64675.50"}},
         "64675,50"},
        {"June",
         QDate(2024, 6, 30),
         {{1, "50200"}, {2, "50000"}, {3, "200"}, {5, "4300"}, {9, "6150"}, {13, "0"}, {14, "0"}, {15, "0"},
          {17, "60650"}},
         "60650,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TDmAnexos2024& m = prepara(c.fim);
        m.imprimir(QStringLiteral("VIII"), false);
        const auto v = linhas(tabela("I"), "VALOR");
        EXPECT_EQ(v.size(), 17u);
        for (const auto& [linha, valor] : c.esperado)
            EXPECT_EQ(v.at(linha), D(valor)) << "line " << linha;
        EXPECT_EQ(ini(7, "RECEITA_FUNDEB"), QLatin1String(c.gravado));
    }
}

// The texts of quadro I carry the revenue codes as the module holds them.
TEST_F(DmAnexos2024Fundeb, RevenueTextsCarryTheCodes)
{
    TDmAnexos2024& m = prepara(QDate(2024, 12, 31));
    m.imprimir(QStringLiteral("VIII"), false);
    std::map<int, QString> textos;
    TClientDataSet& t = tabela("I");
    for (t.First(); !t.Eof(); t.Next())
        textos[t.FieldByName(QStringLiteral("LINHA")).AsInteger()] = t.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    const QString r5 = QStringLiteral("1.3.2.1.01.0._ + 1.3.2.1.02.0._ + 1.3.2.1.03.0._ + 1.3.2.1.05.0._ + 1.3.2.9.99.0._");
    EXPECT_EQ(textos[2], u("  1.1 - TRANSFERÊNCIAS DE RECURSOS DO FUNDEB (NR 1.7.5.1.50.0._)"));
    EXPECT_EQ(textos[7], u("  2.2 - RENDIMENTOS DE APLICAÇÃO FINANCEIRA  (NR ") + r5 + QStringLiteral(")"));
    EXPECT_EQ(textos[11], u("  3.2 - RENDIMENTOS DE APLICAÇÃO FINANCEIRA (NR ") + r5 + QStringLiteral(")"));
    EXPECT_EQ(textos[16], u("  4.3 - RESSARCIMENTO DE RECURSOS DO FUNDEB (NR 1.9.2.2.51.0._)"));
    EXPECT_EQ(textos[17], u("5 - RECEITA TOTAL (1 + 2 + 3 + 4)"));
}

// Quadro II_A at year-end: one header, subfunctions in code order with
// their programmes (function 28 under 12), two details adding into one
// line, and line 6 equal to the header.
TEST_F(DmAnexos2024Fundeb, SpendingRowsByProgramme)
{
    TDmAnexos2024& m = prepara(QDate(2024, 12, 31));
    m.imprimir(QStringLiteral("VIII"), false);
    struct Linha {
        int ordem;
        const char *subfuncao, *programa;
        int grupo;
        const char *descricao, *g540, *g541, *g542, *g543, *total;
    };
    const Linha esperado[] = {
        {1, "0", "0", 1, "FUNÇÕES 12 E 28", "17000", "5000", "3500", "400", "25900"},
        {2, "122", "0", 2, "  122 - ADMINISTRAÇÃO GERAL", "0", "0", "0", "400", "400"},
        {2, "122", "0040", 3, "    0040 - GESTÃO ESCOLAR", "0", "0", "0", "400", "400"},
        {2, "361", "0", 2, "  361 - ENSINO FUNDAMENTAL", "17000", "5000", "0", "0", "22000"},
        {2, "361", "0012", 3, "    0012 - EDUCAÇÃO DE QUALIDADE", "17000", "5000", "0", "0", "22000"},
        {2, "365", "0", 2, "  365 - EDUCAÇÃO INFANTIL", "0", "0", "3500", "0", "3500"},
        {2, "365", "0020", 3, "    0020 - CRECHE PARA TODOS", "0", "0", "3500", "0", "3500"},
        {3, "0", "0", 0, "6 - SUBTOTAL VALOR PAGO", "17000", "5000", "3500", "400", "25900"},
    };
    TClientDataSet& t = tabela("II_A");
    ASSERT_EQ(t.RecordCount(), int(std::size(esperado)));
    t.First();
    for (const Linha& l : esperado) {
        SCOPED_TRACE(l.descricao);
        EXPECT_EQ(t.FieldByName(QStringLiteral("ORDEM")).AsInteger(), l.ordem);
        EXPECT_EQ(t.FieldByName(QStringLiteral("FUNCAO")).AsString(), QStringLiteral("12"));
        EXPECT_EQ(t.FieldByName(QStringLiteral("SUBFUNCAO")).AsString(), QLatin1String(l.subfuncao));
        EXPECT_EQ(t.FieldByName(QStringLiteral("PROGRAMA")).AsString(), QLatin1String(l.programa));
        EXPECT_EQ(t.FieldByName(QStringLiteral("GRUPO")).AsInteger(), l.grupo);
        EXPECT_EQ(t.FieldByName(QStringLiteral("DESCRICAO")).AsString(), u(l.descricao));
        EXPECT_EQ(t.FieldByName(QStringLiteral("DESP_FUNDEB_540")).AsBCD(), D(l.g540));
        EXPECT_EQ(t.FieldByName(QStringLiteral("DESP_FUNDEB_541")).AsBCD(), D(l.g541));
        EXPECT_EQ(t.FieldByName(QStringLiteral("DESP_FUNDEB_542")).AsBCD(), D(l.g542));
        EXPECT_EQ(t.FieldByName(QStringLiteral("DESP_FUNDEB_543")).AsBCD(), D(l.g543));
        EXPECT_EQ(t.FieldByName(QStringLiteral("TOTAL_FUNDEB_ATE_BIMESTRE")).AsBCD(), D(l.total));
        t.Next();
    }
}

// Lines 7 to 13 by period: payables never negative per row (a liquidation
// of an earlier commitment leaves 8 at 0 for group 543), the shortfall of
// each group's cash on line 11 against what the payables still owed at the
// period's end (a commitment never paid counts whole; a payment made later
// does not reduce it), and line 13 = 10 - 11 + 12 stored as
// APLICACAO_FUNDEB, negative too.
TEST_F(DmAnexos2024Fundeb, PayablesAndTotalApplied)
{
    using Cols = std::array<const char*, 5>; // 540, 541, 542, 543, total
    struct Caso {
        const char* nome;
        QDate fim;
        std::map<int, Cols> b, c;
        const char* gravado;
    };
    const Caso casos[] = {
        {"year-end",
         QDate(2024, 12, 31),
         {{1, {"3000", "0", "500", "200", "3700"}},
          {2, {"2000", "0", "1000", "0", "3000"}},
          {3, {"5000", "0", "1500", "200", "6700"}},
          {4, {"22000", "5000", "5000", "600", "32600"}}},
         {{1, {"0", "300", "1500", "0", "1800"}},
          {2, {"0", "0", "0", "0", "0"}},
          {3, {"22000", "4700", "3500", "600", "30800"}}},
         "30800,00"},
        {"June",
         QDate(2024, 6, 30),
         {{3, {"5000", "0", "1500", "200", "6700"}}, {4, {"20000", "5000", "5000", "600", "30600"}}},
         {{1, {"700", "300", "0", "0", "1000"}}, {3, {"19300", "4700", "5000", "600", "29600"}}},
         "29600,00"},
        // Nothing spent yet: line 13 is what the cash lacks, negative. On
        // 31/01 401 owes its 4.000,00 (1.800,00 paid on 01/03) against 1.000,00,
        // 403 its 1.000,00 (600,00 paid on 10/02) against 100,00, 402 and 404
        // 2.500,00 + 700,00 (404 paid on 20/03) against nothing.
        {"January",
         QDate(2024, 1, 31),
         {{4, {"0", "0", "0", "0", "0"}}},
         {{1, {"3000", "900", "3200", "0", "7100"}}, {3, {"-3000", "-900", "-3200", "0", "-7100"}}},
         "-7100,00"},
        // On 29/02: 301 committed 20.000,00, 18.000,00 of it liquidated, none
        // paid; 401 still owes 4.000,00 against 1.000,00, 403 400,00 against
        // 100,00, 402 and 404 3.200,00 against the 3.000,00 of 01/02.
        {"February",
         QDate(2024, 2, 29),
         {{1, {"18000", "0", "0", "0", "18000"}},
          {2, {"2000", "0", "0", "0", "2000"}},
          {4, {"20000", "0", "0", "0", "20000"}}},
         {{1, {"3000", "300", "200", "0", "3500"}}, {3, {"17000", "-300", "-200", "0", "16500"}}},
         "16500,00"},
    };
    const char* const colunas[] = {"RP_540", "RP_541", "RP_542", "RP_543", "TOTAL_FUNDEB_ATE_BIMESTRE"};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TDmAnexos2024& m = prepara(c.fim);
        m.imprimir(QStringLiteral("VIII"), false);
        for (const auto& [quadro, esperado] : {std::pair{"II_B", &c.b}, std::pair{"II_C", &c.c}})
            for (int i = 0; i < 5; ++i) {
                const auto v = linhas(tabela(quadro), colunas[i]);
                for (const auto& [linha, valores] : *esperado)
                    EXPECT_EQ(v.at(linha), D(valores[size_t(i)])) << quadro << " line " << linha << " " << colunas[i];
            }
        EXPECT_EQ(ini(7, "APLICACAO_FUNDEB"), QLatin1String(c.gravado));
    }
}

// Quadro III by period. The pay column sums the shortfalls of its groups
// on lines 16 and 17 (540 and 541 both lack cash on line 17). Line 16 sets
// the cash against what the commitments owed at the period's end: on 31/01
// none of 301, 303 or 304 is made yet.
TEST_F(DmAnexos2024Fundeb, IndicatorBase)
{
    using Cols = std::array<const char*, 3>; // capital, early childhood, pay
    struct Caso {
        const char* nome;
        QDate fim;
        std::map<int, Cols> esperado;
    };
    const Caso casos[] = {
        {"year-end",
         QDate(2024, 12, 31),
         {{1, {"2500", "3500", "21000"}},
          {2, {"1500", "1500", "5000"}},
          {3, {"500", "500", "2700"}},
          {4, {"700", "700", "1300"}},
          {5, {"4200", "5200", "24600"}}}},
        {"June",
         QDate(2024, 6, 30),
         {{1, {"2500", "3500", "21000"}},
          {2, {"1500", "1500", "5000"}},
          {3, {"0", "0", "3500"}},
          {4, {"700", "700", "1300"}},
          {5, {"4700", "5700", "23800"}}}},
        {"January", QDate(2024, 1, 31), {{3, {"0", "0", "0"}}}},
    };
    const char* const colunas[] = {"542_capital", "542_edinfantil", "FUNDEB1070"};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TDmAnexos2024& m = prepara(c.fim);
        m.imprimir(QStringLiteral("VIII"), false);
        for (int i = 0; i < 3; ++i) {
            const auto v = linhas(tabela("III"), colunas[i]);
            for (const auto& [linha, valores] : c.esperado)
                EXPECT_EQ(v.at(linha), D(valores[size_t(i)])) << "line " << linha << " " << colunas[i];
        }
    }
}

// Quadros IV to VI from the RREO figures of the month: a full December; a
// June with codes 51 and 53 only (line 20 at 0) and no code 57 (stop at line
// 25); a January without any row (the first message, IV to VI at 0, the
// annex still previewed). VII to IX never get a line.
TEST_F(DmAnexos2024Fundeb, RreoFiguresAndTheirMessages)
{
    using Cols = std::array<const char*, 3>;
    const QString duas = QStringLiteral("\r\r");
    struct Caso {
        const char* nome;
        QDate fim;
        std::map<int, Cols> iv, v, vi;
        QStringList mensagens;
    };
    const Caso casos[] = {
        {"December",
         QDate(2024, 12, 31),
         {{1, {"45272.85", "50000", "77.31"}}, {2, {"3075", "3500", "56.91"}}, {3, {"922.50", "2500", "40.65"}}},
         {{1, {"6467.55", "1200", "1.86"}}},
         {{1, {"5000", "2000", "0"}},
          {2, {"800", "400", "0"}},
          {3, {"300", "700", "0"}},
          {4, {"1000", "500", "0"}},
          {5, {"1200", "900", "0"}},
          {7, {"500", "0", "0"}}},
         {}},
        {"June",
         QDate(2024, 6, 30),
         {{1, {"40000", "42000", "69.25"}}, {2, {"0", "0", "0"}}, {3, {"900", "1000", "16.67"}}},
         {{1, {"6065", "500", "0.82"}}},
         {{1, {"5000", "2000", "0"}}, {2, {"800", "400", "0"}}, {3, {"0", "0", "0"}}, {7, {"0", "0", "0"}}},
         {kRreoMes + QStringLiteral("06") + duas + u(" Cálculo da linha 25 - CANCELADA!")}},
        {"January",
         QDate(2024, 1, 31),
         {{1, {"0", "0", "0"}}, {2, {"0", "0", "0"}}, {3, {"0", "0", "0"}}},
         {{1, {"0", "0", "0"}}},
         {{1, {"0", "0", "0"}}, {2, {"0", "0", "0"}}, {7, {"0", "0", "0"}}},
         {kRreoMes + QStringLiteral("01") + duas + u(" Cálculo das linha 19,20 e 21  - CANCELADA!")}},
    };
    const struct {
        const char* quadro;
        const char* colunas[3];
        const std::map<int, Cols> Caso::*esperado;
    } quadros[] = {
        {"IV", {"VLR_EXIGIDO", "VLR_APLICADO", "PERC_APLICADO"}, &Caso::iv},
        {"V", {"VALOR_MAX_PERMITIDO", "VALOR_NAO_APLICADO", "PERC_NAO_APLICADO"}, &Caso::v},
        {"VI", {"FUNDEB_IMPOSTO", "FUNDEB_COMPLEMENTACAO", "DESP_CUSTEADA_SUPERAVIT"}, &Caso::vi},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TDmAnexos2024& m = prepara(c.fim);
        m.imprimir(QStringLiteral("VIII"), true);
        EXPECT_EQ(mensagens(), c.mensagens);
        for (const auto& call : dialogos.Calls())
            EXPECT_EQ(call.type, mtInformation);
        EXPECT_EQ(previas, QStringList{QStringLiteral("Anexo_VIII.pdf")});
        for (const auto& q : quadros)
            for (int i = 0; i < 3; ++i) {
                const auto v = linhas(tabela(q.quadro), q.colunas[i]);
                for (const auto& [linha, valores] : c.*q.esperado)
                    EXPECT_EQ(v.at(linha), D(valores[size_t(i)])) << q.quadro << " line " << linha << " " << i;
            }
        for (const char* q : {"VII", "VIII", "IX"})
            EXPECT_TRUE(!tabela(q).Active() || tabela(q).RecordCount() == 0) << q;
    }
}

// The two settings rows in the suite's fixed form whatever the locale, and
// none for a user number that is not a number.
TEST_F(DmAnexos2024Fundeb, SettingsRowsFixedForm)
{
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    {
        TDmAnexos2024& m = prepara(QDate(2024, 12, 31));
        m.imprimir(QStringLiteral("VIII"), false);
        EXPECT_EQ(ini(7, "RECEITA_FUNDEB"), QStringLiteral("64675,50"));
        EXPECT_EQ(ini(7, "APLICACAO_FUNDEB"), QStringLiteral("30800,00"));
    }
    QLocale::setDefault(anterior);
    {
        TDmAnexos2024& m = prepara(QDate(2024, 12, 31), QStringLiteral("sete"));
        m.imprimir(QStringLiteral("VIII"), false);
        EXPECT_TRUE(ini(0, "RECEITA_FUNDEB").isEmpty());
        EXPECT_TRUE(ini(0, "APLICACAO_FUNDEB").isEmpty());
        EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
    }
}

// The quadro rows and the report text for a year-end and a June period;
// II_B and II_C go on in the grid of II_A without captions, VII to IX are
// never printed.
TEST_F(DmAnexos2024Fundeb, GoldenRowsAndReportText)
{
    struct Caso {
        const char* nome;
        QDate fim;
    };
    const Caso casos[] = {{"anual", QDate(2024, 12, 31)}, {"junho", QDate(2024, 6, 30)}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        prepara(c.fim);
        const QString nome = QStringLiteral("Anexo_VIII_%1").arg(QLatin1String(c.nome));
        const QString texto = pdf(nome);
        const QString pasta = QStringLiteral("annexes/tests/golden/2024/VIII/");
        EXPECT_TRUE(::GoldenFile::CompareBytes(texto.toUtf8(), ::GoldenFile::SourcePath(pasta + nome + ".txt")));
        EXPECT_TRUE(::GoldenFile::CompareBytes(dump(*dm).toUtf8(),
                                               ::GoldenFile::SourcePath(pasta + nome + "_quadros.txt")));
        const qsizetype seis = texto.indexOf(u("6 - SUBTOTAL VALOR PAGO"));
        const qsizetype sete = texto.indexOf(u("7 - RESTOS A PAGAR PROCESSADOS DO EXERCÍCIO"));
        const qsizetype treze = texto.indexOf(u("13 - TOTAL (10 - 11 + 12)"));
        ASSERT_GE(seis, 0);
        ASSERT_GT(sete, seis);
        ASSERT_GT(treze, sete);
        const QString grade = texto.mid(seis, treze - seis);
        EXPECT_FALSE(grade.contains(u("VAAF"))) << grade.toStdString();
        EXPECT_FALSE(grade.contains(u("TOTAL ATÉ O BIMESTRE")));
        EXPECT_FALSE(texto.contains(u("CONTROLE DA UTILIZAÇÃO")));
        EXPECT_FALSE(texto.contains(u("PARA COBERTURA DOS RESTOS A PAGAR DO FUNDEB")));
        EXPECT_FALSE(texto.contains(u("IX - DISPONIBILIDADE DE CAIXA")));
    }
}

} // namespace TDmAnexos2024FundebTest_
