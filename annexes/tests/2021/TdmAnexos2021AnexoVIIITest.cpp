// Annex VIII of 2021 over the small year database with its FUNDEB rows (no
// 2020 database beside it): the revenue and its refund, spending by
// programme, payables and the total applied, the indicator quadros, the
// surplus, the cash quadros, the three settings rows, and the quadro rows
// and report text as golden files.
#include "annexes/2021/TdmAnexos2021.h"

#include "annexes/tests/2021/BaseAnexos2021.h"
#include "annexes/tests/2021/FixturaFundeb2021.h"
#include "annexes/tests/2024/Fixtura2024.h"
#include "core/FuncoesBD.h"
#include "core/TDM.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/testkit/GoldenFile.h"

#include <QLocale>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace TdmAnexos2021AnexoVIIITest_ {

using BaseAnexos::D;

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

using BaseAnexos2021::linhas;
using Seis = std::array<const char*, 6>; // 118, 119, taxes, 166, 167, VAAT

struct DmAnexos2021AnexoVIII : BaseAnexos2021::Teste {
    TdmAnexos2021& prepara(const QDate& fim, const char* devolucao = "0", const QStringList& extra = {})
    {
        TdmAnexos2021& m =
            instala(2021, Fixtura2024::fixtura({2021, false}).mid(0, 2) + FixturaFundeb2021::fixtura() + extra, fim);
        TDM::TSessao s = DM->Sessao();
        s.NumeroUsuario = QStringLiteral("7");
        DM->setSessao(s);
        m.devolucaoRecursosFUNDEB = D(devolucao);
        return m;
    }

    TClientDataSet& tabela(const char* quadro) { return Teste::tabela("VIII", quadro); }

    QString ini(const char* chave) const
    {
        return Le_IniDB(7, QStringLiteral("GAVROPARAM.ini"), QStringLiteral("ANEXO8"), QLatin1String(chave));
    }

    void confereSeis(const char* quadro, const std::map<int, Seis>& esperado, const char* prefixo = "RP_")
    {
        const QString p = QLatin1String(prefixo);
        const QString colunas[] = {p + QStringLiteral("118"), p + QStringLiteral("119"),
                                   QStringLiteral("TOTAL_FUNDEB_IMPOSTOS"), p + QStringLiteral("166"),
                                   p + QStringLiteral("167"), QStringLiteral("TOTAL_FUNDEB_VAAT")};
        for (int i = 0; i < 6; ++i) {
            const auto v = linhas(tabela(quadro), colunas[i].toLatin1().constData());
            for (const auto& [linha, valores] : esperado)
                EXPECT_EQ(v.at(linha), D(valores[size_t(i)])) << quadro << " line " << linha << " "
                                                              << colunas[i].toStdString();
        }
    }
};

// Quadro I by period: transfers and yields by part, other codes, groups and
// extra-budgetary accounts nowhere; flagged refunds of the taxes' accounts
// replace the typed refund, which stays when none is in the period; a total
// below 0 shows 0; line 9 stored in the fixed form.
TEST_F(DmAnexos2021AnexoVIII, RevenueRefundAndStoredTotal)
{
    struct Caso {
        const char* nome;
        QDate fim;
        const char* devolucao;
        std::map<int, const char*> esperado;
        const char* gravado;
    };
    const Caso casos[] = {
        {"year-end, flagged refund replaces the typed one",
         QDate(2021, 12, 31),
         "250",
         {{1, "42150"}, {2, "42000"}, {3, "150"}, {4, "6030"}, {5, "6000"}, {6, "30"}, {7, "48180"}, {8, "500"},
          {9, "47680"}},
         "47680,00"},
        {"January to October",
         QDate(2021, 10, 31),
         "0",
         {{1, "40150"}, {2, "40000"}, {3, "150"}, {4, "6030"}, {7, "46180"}, {8, "500"}, {9, "45680"}},
         "45680,00"},
        {"January to April keeps the typed refund",
         QDate(2021, 4, 30),
         "250",
         {{1, "40100"}, {2, "40000"}, {3, "100"}, {4, "6000"}, {6, "0"}, {7, "46100"}, {8, "250"}, {9, "45850"}},
         "45850,00"},
        {"nothing received yet, a typed refund",
         QDate(2021, 2, 28),
         "250",
         {{1, "0"}, {2, "0"}, {3, "0"}, {4, "0"}, {7, "0"}, {8, "250"}, {9, "0"}},
         "0,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TdmAnexos2021& m = prepara(c.fim, c.devolucao);
        m.imprimir(QStringLiteral("VIII"), false);
        EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
        const auto v = linhas(tabela("I"));
        EXPECT_EQ(v.size(), 9u);
        for (const auto& [linha, valor] : c.esperado)
            EXPECT_EQ(v.at(linha), D(valor)) << "line " << linha;
        EXPECT_EQ(ini("RECEITA_FUNDEB"), QLatin1String(c.gravado));
    }
}

// The texts of quadro I carry the 2021 codes.
TEST_F(DmAnexos2021AnexoVIII, RevenueTextsCarryTheCodes)
{
    TdmAnexos2021& m = prepara(QDate(2021, 12, 31));
    m.imprimir(QStringLiteral("VIII"), false);
    std::map<int, QString> textos;
    TClientDataSet& t = tabela("I");
    for (t.First(); !t.Eof(); t.Next())
        textos[t.FieldByName(QStringLiteral("LINHA")).AsInteger()] = t.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    EXPECT_EQ(textos[2], u("  1.1 - TRANSFERÊNCIAS DE RECURSOS DO FUNDO DE MANUTENÇÃO E DESENVOLVIMENTO DA EDUCAÇÃO "
                           "BÁSICA E DE VALORIZAÇÃO DOS  PROFISSIONAIS DA EDUCAÇÃO  - FUNDEB  (NR 1.7.5.8.01.1.1)"));
    EXPECT_EQ(textos[3], u("  1.2 - RENDIMENTOS DE APLICAÇÃO FINANCEIRA (NR 1.3.2.1.00.1.1 + NR 1.3.2.1.00.5.1)"));
    EXPECT_EQ(textos[5], u("  2.1 - TRANSFERÊNCIAS DE RECURSOS DA COMPLEMENTAÇÃO DA UNIÃO AO FUNDO DE MANUTENÇÃO E "
                           "DESENVOLVIMENTO DA EDUCAÇÃO BÁSICA E DE VALORIZAÇÃO DOS PROFISISONAIS DA EDUCAÇÃO - FUNDEB "
                           "(VAAT) (NR 1.7.1.8.09.1.1)"));
    EXPECT_EQ(textos[9], u("5 - RECEITA TOTAL (3 - 4)"));
}

// Quadro II_A at year-end: one programme paid from 118, 119 and 166 in one
// line, the same programme under two subfunctions in two, a programme
// without a name keeping its code, other groups and source codes nowhere.
TEST_F(DmAnexos2021AnexoVIII, SpendingRowsByProgramme)
{
    TdmAnexos2021& m = prepara(QDate(2021, 12, 31));
    m.imprimir(QStringLiteral("VIII"), false);
    struct Linha {
        int ordem;
        const char *subfuncao, *programa;
        int grupo;
        const char* descricao;
        Seis v;
    };
    const Linha esperado[] = {
        {1, "0", "0", 1, "EDUCAÇÃO", {"15500", "1600", "17100", "3600", "2000", "5600"}},
        {2, "122", "0", 2, "  122 - ADMINISTRAÇÃO GERAL", {"500", "0", "500", "0", "0", "0"}},
        {2, "122", "0012", 3, "    0012 - EDUCAÇÃO DE QUALIDADE", {"500", "0", "500", "0", "0", "0"}},
        {2, "361", "0", 2, "  361 - ENSINO FUNDAMENTAL", {"15000", "600", "15600", "3000", "0", "3000"}},
        {2, "361", "0012", 3, "    0012 - EDUCAÇÃO DE QUALIDADE", {"15000", "600", "15600", "3000", "0", "3000"}},
        {2, "365", "0", 2, "  365 - EDUCAÇÃO INFANTIL", {"0", "1000", "1000", "600", "2000", "2600"}},
        {2, "365", "0020", 3, "    0020", {"0", "1000", "1000", "600", "2000", "2600"}},
        {3, "0", "0", 0, "6 - SUBTOTAL VALOR PAGO", {"15500", "1600", "17100", "3600", "2000", "5600"}},
    };
    const char* const colunas[] = {"DESP_FUNDEB_IMPOSTOS_118", "DESP_FUNDEB_IMPOSTOS_119", "TOTAL_FUNDEB_IMPOSTOS",
                                   "DESP_FUNDEB_VAAT_166",     "DESP_FUNDEB_VAAT_167",     "TOTAL_FUNDEB_VAAT"};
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
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(t.FieldByName(QLatin1String(colunas[i])).AsBCD(), D(l.v[size_t(i)])) << colunas[i];
        t.Next();
    }
}

// Quadros II_B and II_C by period: payables clipped per grouped row (a
// liquidation of a 2020 commitment leaves 119 at 0), line 10 = 6 + 9, line
// 11 = 9 less each group's net cash with every column clamped on its own
// (column C below A + B; a payable never paid counted whole, so 166's cash
// is used up), line 13 = 10 - 11 + 12 and its totals stored.
TEST_F(DmAnexos2021AnexoVIII, PayablesAndTotalApplied)
{
    struct Caso {
        const char* nome;
        QDate fim;
        std::map<int, Seis> b, c;
        const char *impostos, *vaat;
    };
    const Caso casos[] = {
        {"year-end",
         QDate(2021, 12, 31),
         {{1, {"3000", "0", "3000", "0", "500", "500"}},
          {2, {"2000", "0", "2000", "0", "1500", "1500"}},
          {3, {"5000", "0", "5000", "0", "2000", "2000"}},
          {4, {"20500", "1600", "22100", "3600", "4000", "7600"}}},
         {{1, {"2900", "0", "2600", "0", "1800", "1800"}},
          {2, {"0", "0", "0", "0", "0", "0"}},
          {3, {"17600", "1600", "19500", "3600", "2200", "5800"}}},
         "19500,00",
         "5800,00"},
        {"January to October",
         QDate(2021, 10, 31),
         {{3, {"5000", "0", "5000", "0", "2000", "2000"}}, {4, {"20000", "1600", "21600", "3600", "4000", "7600"}}},
         {{1, {"3900", "0", "3600", "0", "1800", "1800"}}, {3, {"16100", "1600", "18000", "3600", "2200", "5800"}}},
         "18000,00",
         "5800,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TdmAnexos2021& m = prepara(c.fim);
        m.imprimir(QStringLiteral("VIII"), false);
        confereSeis("II_B", c.b);
        confereSeis("II_C", c.c);
        EXPECT_EQ(ini("APLICACAO_FUNDEB_IMPOSTOS"), QLatin1String(c.impostos));
        EXPECT_EQ(ini("APLICACAO_FUNDEB_VAAT"), QLatin1String(c.vaat));
    }
}

// Quadros III to VI at year-end and for January to October: the 70 % over
// line 5 with line 16 = 13A + 13D; the revenue not used against 10 % of
// each part's base (17.1 over lines 1 less 4); the VAAT minimums with the
// capital and infant-education sums apart (118/119 capital and 365 kept
// out) and lines 21/27 and 22/28 from column F of lines 11 and 12.
TEST_F(DmAnexos2021AnexoVIII, IndicatorQuadros)
{
    struct Linha {
        const char* quadro;
        int linha;
        const char *valor, *percentual, *maximo;
    };
    const std::vector<Linha> comuns = {
        {"IV", 3, "230", "3.81", "603"},
        {"V", 1, "6030", "100", nullptr},  {"V", 2, "904.50", "15", nullptr},  {"V", 3, "4000", "66.34", nullptr},
        {"V", 4, "2000", "33.17", nullptr}, {"V", 5, "2000", "33.17", nullptr}, {"V", 6, "1800", "29.85", nullptr},
        {"V", 7, "0", "0", nullptr},        {"V", 8, "2200", "36.49", nullptr},
        {"VI", 1, "6030", "100", nullptr},  {"VI", 2, "3015", "50", nullptr},   {"VI", 3, "4600", "76.29", nullptr},
        {"VI", 4, "2600", "43.12", nullptr}, {"VI", 5, "2000", "33.17", nullptr}, {"VI", 6, "1800", "29.85", nullptr},
        {"VI", 7, "0", "0", nullptr},        {"VI", 8, "2800", "46.44", nullptr},
    };
    struct Caso {
        const char* nome;
        QDate fim;
        std::vector<Linha> proprias;
    };
    const Caso casos[] = {
        {"year-end",
         QDate(2021, 12, 31),
         {{"III", 1, "47680", "100", nullptr},
          {"III", 2, "33376", "70", nullptr},
          {"III", 3, "21200", "44.46", nullptr},
          {"IV", 1, "22380", "56.99", "4768"},
          {"IV", 2, "22150", "53.18", "4165"}}},
        {"January to October",
         QDate(2021, 10, 31),
         {{"III", 1, "45680", "100", nullptr},
          {"III", 2, "31976", "70", nullptr},
          {"III", 3, "19700", "43.13", nullptr},
          {"IV", 1, "21880", "58.41", "4568"},
          {"IV", 2, "21650", "54.60", "3965"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TdmAnexos2021& m = prepara(c.fim);
        m.imprimir(QStringLiteral("VIII"), false);
        std::vector<Linha> todas = c.proprias;
        todas.insert(todas.end(), comuns.begin(), comuns.end());
        for (const Linha& l : todas) {
            SCOPED_TRACE(testing::Message() << l.quadro << " line " << l.linha);
            EXPECT_EQ(linhas(tabela(l.quadro)).at(l.linha), D(l.valor));
            EXPECT_EQ(linhas(tabela(l.quadro), "PERCENTUAL").at(l.linha), D(l.percentual));
            if (l.maximo) {
                EXPECT_EQ(linhas(tabela(l.quadro), "VALOR_MAX").at(l.linha), D(l.maximo));
            }
        }
    }
}

// Quadro VII with no 2020 database: lines 30 and 31 at 0; the surplus
// liquidations (source code 02) of 30 April in lines 32 and 33, of 1 May in
// 34, other source codes nowhere, whatever the period; line 35 never below 0.
TEST_F(DmAnexos2021AnexoVIII, SurplusWithoutPreviousYear)
{
    using Tres = std::array<const char*, 3>;
    const std::map<int, Tres> esperado = {{1, {"0", "0", "0"}},      {2, {"0", "0", "0"}},
                                          {3, {"800", "300", "1100"}}, {4, {"800", "300", "1100"}},
                                          {5, {"400", "0", "400"}},    {6, {"0", "0", "0"}}};
    const char* const colunas[] = {"FUNDEB_IMPOSTOS", "FUNDEB_VAAT", "TOTAL"};
    for (const QDate fim : {QDate(2021, 12, 31), QDate(2021, 3, 31)}) {
        SCOPED_TRACE(fim.toString(Qt::ISODate).toStdString());
        TdmAnexos2021& m = prepara(fim);
        m.imprimir(QStringLiteral("VIII"), false);
        EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
        for (int i = 0; i < 3; ++i) {
            const auto v = linhas(tabela("VII"), colunas[i]);
            ASSERT_EQ(v.size(), 6u);
            for (const auto& [linha, valores] : esperado)
                EXPECT_EQ(v.at(linha), D(valores[size_t(i)])) << "line " << linha << " " << colunas[i];
        }
    }
}

// Lines 30 and 31 from what the 2020 annex stored, with the suite's decimal
// comma: 5 % of the revenue, and the revenue less what was applied.
TEST_F(DmAnexos2021AnexoVIII, SurplusFromThePreviousYearsStoredValues)
{
    const auto ini = [](const char* chave, const char* valor) {
        return QStringLiteral("INSERT INTO TAB_INIDB (CODIGO_USER, ARQUIVO, SECAO, CHAVE, VALOR) "
                              "VALUES (7, 'GAVROPARAM.ini', 'ANEXO8', '%1', '%2')")
            .arg(QLatin1String(chave), QLatin1String(valor));
    };
    TdmAnexos2021& m = instala(
        2021, Fixtura2024::fixtura({2021, false}).mid(0, 2) + FixturaFundeb2021::fixtura(), QDate(2021, 12, 31),
        [&](TestInstalacao& i) {
            criaAnterior(i, {ini("RECEITA_FUNDEB", "987,65"), ini("APLICACAO_FUNDEB_IMPOSTOS", "500,00")});
        });
    TDM::TSessao s = DM->Sessao();
    s.NumeroUsuario = QStringLiteral("7");
    DM->setSessao(s);
    m.imprimir(QStringLiteral("VIII"), false);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
    const auto impostos = linhas(tabela("VII"), "FUNDEB_IMPOSTOS");
    const auto vaat = linhas(tabela("VII"), "FUNDEB_VAAT");
    const auto total = linhas(tabela("VII"), "TOTAL");
    EXPECT_EQ(total.at(1), D("49.38")); // 987,65 x 5 %
    EXPECT_EQ(impostos.at(1), D("0"));
    EXPECT_EQ(impostos.at(2), D("487.65"));
    EXPECT_EQ(vaat.at(2), D("0"));
    EXPECT_EQ(total.at(2), D("487.65"));
}

// Quadro VIII: cash and old commitments by part (a commitment never paid
// counted whole, one paid after the period with what it still owed at its
// end), 38.2 at 0 rather than negative, lines 38 and 40 summing their final
// parts; quadro IX: a line per account and source, two details of one text
// and source merged, a detail at 0 at both ends left out, the total line
// last.
TEST_F(DmAnexos2021AnexoVIII, CashQuadros)
{
    struct Caso {
        const char* nome;
        QDate fim;
        std::map<int, const char*> viii;
        std::vector<std::array<const char*, 5>> ix; // text, source, start, end, style
    };
    const Caso casos[] = {
        {"year-end",
         QDate(2021, 12, 31),
         {{1, "4300"}, {2, "3400"}, {3, "900"}, {4, "2000"}, {5, "1000"}, {6, "1000"}, {7, "2400"}, {8, "2400"},
          {9, "0"}, {10, "0"}, {11, "0"}, {12, "0"}, {13, "2400"}, {14, "2400"}, {15, "0"}},
         {{"801 - BANCO FUNDEB", "118", "100", "3100", "1"},
          {"801 - BANCO FUNDEB", "119", "0", "300", "1"},
          {"801 - BANCO FUNDEB", "166", "0", "700", "1"},
          {"801 - BANCO FUNDEB", "167", "200", "200", "1"},
          {" ", "TOTAL:", "300", "4300", "0"}}},
        {"January to October",
         QDate(2021, 10, 31),
         {{1, "3300"}, {2, "2400"}, {7, "1400"}, {8, "1400"}, {9, "0"}, {13, "1400"}, {14, "1400"}},
         {{"801 - BANCO FUNDEB", "118", "100", "2100", "1"},
          {"801 - BANCO FUNDEB", "119", "0", "300", "1"},
          {"801 - BANCO FUNDEB", "166", "0", "700", "1"},
          {"801 - BANCO FUNDEB", "167", "200", "200", "1"},
          {" ", "TOTAL:", "300", "3300", "0"}}},
        // On 31/01 701 still owes its 1.500,00 (500,00 paid on 01/02):
        // 38.1 = 2.100,00 - 1.500,00.
        {"January",
         QDate(2021, 1, 31),
         {{2, "2100"}, {3, "200"}, {5, "1500"}, {6, "1000"}, {8, "600"}, {9, "0"}, {14, "600"}},
         {{"801 - BANCO FUNDEB", "118", "100", "2100", "1"},
          {"801 - BANCO FUNDEB", "167", "200", "200", "1"},
          {" ", "TOTAL:", "300", "2300", "0"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TdmAnexos2021& m = prepara(c.fim);
        m.imprimir(QStringLiteral("VIII"), false);
        const auto v = linhas(tabela("VIII"));
        ASSERT_EQ(v.size(), 15u);
        for (const auto& [linha, valor] : c.viii)
            EXPECT_EQ(v.at(linha), D(valor)) << "line " << linha;
        TClientDataSet& t = tabela("IX");
        ASSERT_EQ(t.RecordCount(), int(c.ix.size()));
        t.First();
        for (const auto& l : c.ix) {
            SCOPED_TRACE(l[1]);
            EXPECT_EQ(t.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QLatin1String(l[0]));
            EXPECT_EQ(t.FieldByName(QStringLiteral("FONTE")).AsString(), QLatin1String(l[1]));
            EXPECT_EQ(t.FieldByName(QStringLiteral("SALDO_INICIAL")).AsBCD(), D(l[2]));
            EXPECT_EQ(t.FieldByName(QStringLiteral("SALDO_FINAL")).AsBCD(), D(l[3]));
            EXPECT_EQ(t.FieldByName(QStringLiteral("GRUPO")).AsString(), QLatin1String(l[4]));
            t.Next();
        }
    }
}

// The three settings rows in the fixed form under an English locale too; a
// later run in the year replaces them.
TEST_F(DmAnexos2021AnexoVIII, SettingsRowsFixedFormAnyLocale)
{
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TdmAnexos2021& m = prepara(QDate(2021, 10, 31));
    m.imprimir(QStringLiteral("VIII"), false);
    EXPECT_EQ(ini("RECEITA_FUNDEB"), QStringLiteral("45680,00"));
    EXPECT_EQ(ini("APLICACAO_FUNDEB_IMPOSTOS"), QStringLiteral("18000,00"));
    EXPECT_EQ(ini("APLICACAO_FUNDEB_VAAT"), QStringLiteral("5800,00"));
    m.dataFim = QDate(2021, 12, 31);
    m.imprimir(QStringLiteral("VIII"), false);
    EXPECT_EQ(ini("RECEITA_FUNDEB"), QStringLiteral("47680,00"));
    EXPECT_EQ(ini("APLICACAO_FUNDEB_IMPOSTOS"), QStringLiteral("19500,00"));
    QLocale::setDefault(anterior);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
}

// A store the database refuses is told to the user by its key; the other
// rows are stored and the annex is still computed.
TEST_F(DmAnexos2021AnexoVIII, RefusedStoreIsTold)
{
    TdmAnexos2021& m =
        prepara(QDate(2021, 12, 31), "0",
                {QStringLiteral("CREATE EXCEPTION E_INIDB_RECUSA 'recusado'"),
                 QStringLiteral("CREATE TRIGGER TAB_INIDB_RECUSA FOR TAB_INIDB BEFORE INSERT OR UPDATE AS "
                                "BEGIN IF (NEW.CHAVE = 'APLICACAO_FUNDEB_VAAT') THEN EXCEPTION E_INIDB_RECUSA; END")});
    m.imprimir(QStringLiteral("VIII"), false);
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens()[0].contains(QStringLiteral("APLICACAO_FUNDEB_VAAT"))) << mensagens()[0].toStdString();
    EXPECT_EQ(dialogos.Calls()[0].type, mtWarning);
    EXPECT_EQ(ini("RECEITA_FUNDEB"), QStringLiteral("47680,00"));
    EXPECT_EQ(ini("APLICACAO_FUNDEB_IMPOSTOS"), QStringLiteral("19500,00"));
    EXPECT_TRUE(ini("APLICACAO_FUNDEB_VAAT").isEmpty());
    EXPECT_EQ(linhas(tabela("VIII")).at(13), D("2400"));
}

// The quadro rows for January to October and the whole year.
TEST_F(DmAnexos2021AnexoVIII, GoldenQuadroRows)
{
    for (const char* caso : {"janeiro_outubro", "anual"}) {
        SCOPED_TRACE(caso);
        TdmAnexos2021& m = prepara(QLatin1String(caso) == QLatin1String("anual") ? QDate(2021, 12, 31)
                                                                                   : QDate(2021, 10, 31));
        m.imprimir(QStringLiteral("VIII"), false);
        const QString nome = QStringLiteral("annexes/tests/golden/2021/VIII/Anexo_VIII_%1_quadros.txt")
                                 .arg(QLatin1String(caso));
        EXPECT_TRUE(::GoldenFile::CompareBytes(BaseAnexos2021::dump(m, QStringLiteral("VIII")).toUtf8(),
                                               ::GoldenFile::SourcePath(nome)));
    }
}

// The report text for January to October (quadros VIII and IX hidden) and
// the whole year.
TEST_F(DmAnexos2021AnexoVIII, GoldenReportText)
{
    prepara(QDate(2021, 10, 31));
    ASSERT_TRUE(dm->relatorio(QStringLiteral("VIII"))) << "o relatório do Anexo VIII não está no programa";
    for (const char* caso : {"janeiro_outubro", "anual"}) {
        SCOPED_TRACE(caso);
        const bool anual = QLatin1String(caso) == QLatin1String("anual");
        prepara(anual ? QDate(2021, 12, 31) : QDate(2021, 10, 31));
        const QString nome = QStringLiteral("Anexo_VIII_%1").arg(QLatin1String(caso));
        const QString texto = pdf(QStringLiteral("VIII"), nome);
        EXPECT_TRUE(::GoldenFile::CompareBytes(
            texto.toUtf8(), ::GoldenFile::SourcePath(QStringLiteral("annexes/tests/golden/2021/VIII/") + nome + ".txt")));
        EXPECT_EQ(texto.contains(u("IX - DISPONIBILIDADE DE CAIXA")), anual);
        EXPECT_EQ(texto.contains(u("VIII - DISPONIBILIDADE FINANCEIRA PARA COBERTURA DOS RESTOS A PAGAR DO FUNDEB")),
                  anual);
        EXPECT_TRUE(texto.contains(u("VII - CONTROLE DA UTILIZAÇÃO")));
    }
}

} // namespace TdmAnexos2021AnexoVIIITest_
