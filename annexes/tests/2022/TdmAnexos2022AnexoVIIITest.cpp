// Annex VIII of 2022 over the small municipality one year on: quadro I's
// refund text, joins kept within one client base, the surplus of quadro VII
// from what the 2021 module's own run stored in the 2021 database, the
// three settings rows of the 2022 run, and the quadro rows and report text
// as golden files.
#include "annexes/2022/TdmAnexos2022.h"

#include "annexes/2021/TdmAnexos2021.h"
#include "annexes/tests/2021/FixturaFundeb2021.h"
#include "annexes/tests/2022/BaseAnexos2022.h"
#include "annexes/tests/2022/FixturaFundeb2022.h"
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
#include <optional>

namespace TdmAnexos2022AnexoVIIITest_ {

using BaseAnexos::D;

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

using BaseAnexos2022::linhas;
using Seis = std::array<const char*, 6>; // 118, 119, taxes, 166, 167, VAAT

void usuario7()
{
    TDM::TSessao s = DM->Sessao();
    s.NumeroUsuario = QStringLiteral("7");
    DM->setSessao(s);
}

QString gravado(int usuario, const char* chave, const char* valor)
{
    return QStringLiteral("INSERT INTO TAB_INIDB (CODIGO_USER, ARQUIVO, SECAO, CHAVE, VALOR) "
                          "VALUES (%1, 'GAVROPARAM.ini', 'ANEXO8', '%2', '%3')")
        .arg(usuario)
        .arg(QLatin1String(chave), QLatin1String(valor));
}

// What the 2021 database holds beside the year's.
struct TAnterior {
    // The 2021 annex VIII is run there for the period to this date, as user 7.
    std::optional<QDate> execucao2021;
    QStringList linhas;
};

struct DmAnexos2022AnexoVIII : BaseAnexos2022::Teste {
    TdmAnexos2022& prepara(const QDate& fim, const QStringList& extra = {},
                           const std::optional<TAnterior>& anterior = std::nullopt)
    {
        TdmAnexos2022& m = instala(2022, FixturaFundeb2022::fixtura() + extra, fim, [&](TestInstalacao& i) {
            if (!anterior)
                return;
            criaAnterior(i, Fixtura2024::fixtura({2021, false}).mid(0, 2) + anterior->linhas);
            if (!anterior->execucao2021)
                return;
            i.Executa(QStringLiteral("2021"), FixturaFundeb2021::fixtura());
            // The 2021 module on its own database, as the program opens it.
            i.DefineChave(QStringLiteral("Ano"), QStringLiteral("2021"));
            i.CriaDM();
            usuario7();
            {
                TdmAnexos2021 m2021;
                m2021.dataIni = QDate(2021, 1, 1);
                m2021.dataFim = *anterior->execucao2021;
                m2021.imprimir(QStringLiteral("VIII"), false);
            }
            i.DefineChave(QStringLiteral("Ano"), QStringLiteral("2022"));
        });
        usuario7();
        return m;
    }

    TClientDataSet& tabela(const char* quadro) { return Teste::tabela("VIII", quadro); }

    static QString ini(const char* chave, bool anoAnterior = false)
    {
        return Le_IniDB(7, QStringLiteral("GAVROPARAM.ini"), QStringLiteral("ANEXO8"), QLatin1String(chave),
                        anoAnterior);
    }

    std::map<int, QString> textos(const char* quadro)
    {
        std::map<int, QString> r;
        TClientDataSet& t = tabela(quadro);
        for (t.First(); !t.Eof(); t.Next())
            r[t.FieldByName(QStringLiteral("LINHA")).AsInteger()] =
                t.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        return r;
    }

    void confereSeis(const char* quadro, const std::map<int, Seis>& esperado)
    {
        const char* const colunas[] = {"RP_118", "RP_119", "TOTAL_FUNDEB_IMPOSTOS",
                                       "RP_166", "RP_167", "TOTAL_FUNDEB_VAAT"};
        for (int i = 0; i < 6; ++i) {
            const auto v = linhas(tabela(quadro), colunas[i]);
            for (const auto& [linha, valores] : esperado)
                EXPECT_EQ(v.at(linha), D(valores[size_t(i)])) << quadro << " line " << linha << " " << colunas[i];
        }
    }
};

// Quadro I with the 2022 codes in its texts and line 4's new wording; its
// amounts those of the year before, one year on.
TEST_F(DmAnexos2022AnexoVIII, RevenueTextsAndAmounts)
{
    prepara(QDate(2022, 12, 31));
    dm->devolucaoRecursosFUNDEB = D("250");
    dm->imprimir(QStringLiteral("VIII"), false);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
    const auto t = textos("I");
    EXPECT_EQ(t.at(2), u("  1.1 - TRANSFERÊNCIAS DE RECURSOS DO FUNDO DE MANUTENÇÃO E DESENVOLVIMENTO DA EDUCAÇÃO "
                         "BÁSICA E DE VALORIZAÇÃO DOS  PROFISSIONAIS DA EDUCAÇÃO  - FUNDEB  (NR 1.7.5.1.50.0.1)"));
    EXPECT_EQ(t.at(3), u("  1.2 - RENDIMENTOS DE APLICAÇÃO FINANCEIRA (NR 1.3.2.1.01.0.1 + NR 1.3.2.1.05.0.1)"));
    EXPECT_EQ(t.at(5), u("  2.1 - TRANSFERÊNCIAS DE RECURSOS DA COMPLEMENTAÇÃO DA UNIÃO AO FUNDO DE MANUTENÇÃO E "
                         "DESENVOLVIMENTO DA EDUCAÇÃO BÁSICA E DE VALORIZAÇÃO DOS PROFISISONAIS DA EDUCAÇÃO - FUNDEB "
                         "(VAAT) (NR 1.7.1.5.50.0.1)"));
    EXPECT_EQ(t.at(8), u("4 - DEVOLUÇÃO DE RECURSOS DO FUNDEB, RECEBIDOS EM ATRASO, PARA AS CONTAS DE ORIGEM DOS "
                         "RECURSOS (CONSULTA 1.047.710)"));
    EXPECT_EQ(t.at(9), u("5 - RECEITA TOTAL (3 - 4)"));
    const std::map<int, const char*> esperado = {{1, "42150"}, {2, "42000"}, {3, "150"}, {4, "6030"}, {5, "6000"},
                                                 {6, "30"},    {7, "48180"}, {8, "500"}, {9, "47680"}};
    const auto v = linhas(tabela("I"));
    for (const auto& [linha, valor] : esperado)
        EXPECT_EQ(v.at(linha), D(valor)) << "line " << linha;

    // The typed refund stays without flagged transfers in the period: the
    // new text keeps the line's value and key.
    prepara(QDate(2022, 4, 30));
    dm->devolucaoRecursosFUNDEB = D("250");
    dm->imprimir(QStringLiteral("VIII"), false);
    EXPECT_EQ(linhas(tabela("I")).at(8), D("250"));
    EXPECT_EQ(linhas(tabela("I")).at(9), D("45850"));
}

// Two client bases sharing record numbers, codes and programme numbers:
// base 2's revenue on allocation 501 is not base 1's FUNDEB transfer, base
// 2's nature F.502 does not make base 1's yield a transfer, base 2's detail
// 801/3 does not make base 1's VAAT refund a tax refund; base 2's 601 is
// not base 1's education allocation, its names of 361 and 0012 are not
// used, and the subfunction 366 and programme 0020 it alone names print
// by their codes.
TEST_F(DmAnexos2022AnexoVIII, JoinsStayWithinTheClientBase)
{
    prepara(QDate(2022, 12, 31), FixturaFundeb2022::duasBases());
    dm->imprimir(QStringLiteral("VIII"), false);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
    const std::map<int, const char*> receita = {{1, "42150"}, {2, "42000"}, {3, "150"}, {4, "6030"}, {5, "6000"},
                                                {6, "30"},    {7, "48180"}, {8, "500"}, {9, "47680"}};
    const auto v = linhas(tabela("I"));
    for (const auto& [linha, valor] : receita)
        EXPECT_EQ(v.at(linha), D(valor)) << "line " << linha;

    struct Linha {
        int ordem;
        const char *subfuncao, *programa, *descricao;
        Seis v;
    };
    const Linha esperado[] = {
        {1, "0", "0", "EDUCAÇÃO", {"15750", "1600", "17350", "3600", "2000", "5600"}},
        {2, "122", "0", "  122 - ADMINISTRAÇÃO GERAL", {"500", "0", "500", "0", "0", "0"}},
        {2, "122", "0012", "    0012 - EDUCAÇÃO DE QUALIDADE", {"500", "0", "500", "0", "0", "0"}},
        {2, "361", "0", "  361 - ENSINO FUNDAMENTAL", {"15000", "600", "15600", "3000", "0", "3000"}},
        {2, "361", "0012", "    0012 - EDUCAÇÃO DE QUALIDADE", {"15000", "600", "15600", "3000", "0", "3000"}},
        {2, "365", "0", "  365 - EDUCAÇÃO INFANTIL", {"0", "1000", "1000", "600", "2000", "2600"}},
        {2, "365", "0020", "    0020", {"0", "1000", "1000", "600", "2000", "2600"}},
        {2, "366", "0", "  366", {"250", "0", "250", "0", "0", "0"}},
        {2, "366", "0012", "    0012 - EDUCAÇÃO DE QUALIDADE", {"250", "0", "250", "0", "0", "0"}},
        {3, "0", "0", "6 - SUBTOTAL VALOR PAGO", {"15750", "1600", "17350", "3600", "2000", "5600"}},
    };
    const char* const colunas[] = {"DESP_FUNDEB_IMPOSTOS_118", "DESP_FUNDEB_IMPOSTOS_119", "TOTAL_FUNDEB_IMPOSTOS",
                                   "DESP_FUNDEB_VAAT_166",     "DESP_FUNDEB_VAAT_167",     "TOTAL_FUNDEB_VAAT"};
    TClientDataSet& t = tabela("II_A");
    ASSERT_EQ(t.RecordCount(), int(std::size(esperado)));
    t.First();
    for (const Linha& l : esperado) {
        SCOPED_TRACE(l.descricao);
        EXPECT_EQ(t.FieldByName(QStringLiteral("ORDEM")).AsInteger(), l.ordem);
        EXPECT_EQ(t.FieldByName(QStringLiteral("SUBFUNCAO")).AsString(), QLatin1String(l.subfuncao));
        EXPECT_EQ(t.FieldByName(QStringLiteral("PROGRAMA")).AsString(), QLatin1String(l.programa));
        EXPECT_EQ(t.FieldByName(QStringLiteral("DESCRICAO")).AsString(), u(l.descricao));
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(t.FieldByName(QLatin1String(colunas[i])).AsBCD(), D(l.v[size_t(i)])) << colunas[i];
        t.Next();
    }
    // Payables unchanged by base 2's 601; line 10 = 6 + 9.
    confereSeis("II_B", {{1, {"3000", "0", "3000", "0", "500", "500"}},
                         {2, {"2000", "0", "2000", "0", "1500", "1500"}},
                         {3, {"5000", "0", "5000", "0", "2000", "2000"}},
                         {4, {"20750", "1600", "22350", "3600", "4000", "7600"}}});
}

// Quadro VII line 30 is 10 % of the revenue the 2021 database holds and
// line 31 that revenue less its stored application alone (2021's own
// payables not added): from a real run of the 2021 module for the year and
// for January to October, from rows written with a comma or a point; no
// 2021 database, both 0. Lines 32 to 35 from the 2022 liquidations.
TEST_F(DmAnexos2022AnexoVIII, SurplusFromWhatThe2021ModuleStored)
{
    using Tres = std::array<const char*, 3>; // taxes, VAAT, total
    struct Caso {
        const char* nome;
        std::optional<TAnterior> anterior;
        const char *linha30, *linha31;
        Tres linha35;
    };
    const Caso casos[] = {
        {"2021 module, whole year", TAnterior{QDate(2021, 12, 31), {}}, "4768", "28180", {"26980", "0", "26680"}},
        {"2021 module, January to October", TAnterior{QDate(2021, 10, 31), {}}, "4568", "27680",
         {"26480", "0", "26180"}},
        {"typed with a comma",
         TAnterior{std::nullopt,
                   {gravado(7, "RECEITA_FUNDEB", "987,65"), gravado(7, "APLICACAO_FUNDEB_IMPOSTOS", "500,00")}},
         "98.77", "487.65", {"0", "0", "0"}},
        {"typed with a point",
         TAnterior{std::nullopt,
                   {gravado(7, "RECEITA_FUNDEB", "987.65"), gravado(7, "APLICACAO_FUNDEB_IMPOSTOS", "500.00")}},
         "98.77", "487.65", {"0", "0", "0"}},
        {"no 2021 database", std::nullopt, "0", "0", {"0", "0", "0"}},
    };
    const char* const colunas[] = {"FUNDEB_IMPOSTOS", "FUNDEB_VAAT", "TOTAL"};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        prepara(QDate(2022, 12, 31), {}, c.anterior);
        dm->imprimir(QStringLiteral("VIII"), false);
        EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
        std::map<int, Decimal> v[3];
        for (int i = 0; i < 3; ++i)
            v[i] = linhas(tabela("VII"), colunas[i]);
        EXPECT_EQ(v[0].at(1), Decimal());
        EXPECT_EQ(v[1].at(1), Decimal());
        EXPECT_EQ(v[2].at(1), D(c.linha30));
        EXPECT_EQ(v[0].at(2), D(c.linha31));
        EXPECT_EQ(v[1].at(2), Decimal());
        EXPECT_EQ(v[2].at(2), D(c.linha31));
        const std::map<int, Tres> uso = {
            {3, {"800", "300", "1100"}}, {4, {"800", "300", "1100"}}, {5, {"400", "0", "400"}}, {6, c.linha35}};
        for (const auto& [linha, valores] : uso)
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(v[i].at(linha), D(valores[size_t(i)])) << "line " << linha << " " << colunas[i];
        EXPECT_EQ(textos("VII").at(1),
                  u("30 - VALOR DO SUPERÁVIT PERMITIDO NO EXERCICIO ANTERIOR (10% DO VALOR RECEBIDO DE RECEITA)"));
    }
}

// The 2022 run stores its three rows in the 2022 database in the fixed form
// whatever the locale, leaving what 2021 stored in its own; a later run
// replaces them.
TEST_F(DmAnexos2022AnexoVIII, SettingsRowsOfThe2022Run)
{
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    prepara(QDate(2022, 10, 31), {}, TAnterior{QDate(2021, 12, 31), {}});
    dm->imprimir(QStringLiteral("VIII"), false);
    EXPECT_EQ(ini("RECEITA_FUNDEB"), QStringLiteral("45680,00"));
    EXPECT_EQ(ini("APLICACAO_FUNDEB_IMPOSTOS"), QStringLiteral("18000,00"));
    EXPECT_EQ(ini("APLICACAO_FUNDEB_VAAT"), QStringLiteral("5800,00"));
    dm->dataFim = QDate(2022, 12, 31);
    dm->imprimir(QStringLiteral("VIII"), false);
    EXPECT_EQ(ini("RECEITA_FUNDEB"), QStringLiteral("47680,00"));
    EXPECT_EQ(ini("APLICACAO_FUNDEB_IMPOSTOS"), QStringLiteral("19500,00"));
    EXPECT_EQ(ini("APLICACAO_FUNDEB_VAAT"), QStringLiteral("5800,00"));
    EXPECT_EQ(ini("RECEITA_FUNDEB", true), QStringLiteral("47680,00"));
    EXPECT_EQ(ini("APLICACAO_FUNDEB_IMPOSTOS", true), QStringLiteral("19500,00"));
    QLocale::setDefault(anterior);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
}

// A store the 2022 database refuses is told by its key; the others are
// stored and the annex is still computed.
TEST_F(DmAnexos2022AnexoVIII, RefusedStoreIsTold)
{
    prepara(QDate(2022, 12, 31),
            {QStringLiteral("CREATE EXCEPTION E_INIDB_RECUSA 'recusado'"),
             QStringLiteral("CREATE TRIGGER TAB_INIDB_RECUSA FOR TAB_INIDB BEFORE INSERT OR UPDATE AS "
                            "BEGIN IF (NEW.CHAVE = 'RECEITA_FUNDEB') THEN EXCEPTION E_INIDB_RECUSA; END")});
    dm->imprimir(QStringLiteral("VIII"), false);
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens()[0].contains(QStringLiteral("RECEITA_FUNDEB"))) << mensagens()[0].toStdString();
    EXPECT_EQ(dialogos.Calls()[0].type, mtWarning);
    EXPECT_TRUE(ini("RECEITA_FUNDEB").isEmpty());
    EXPECT_EQ(ini("APLICACAO_FUNDEB_IMPOSTOS"), QStringLiteral("19500,00"));
    EXPECT_EQ(ini("APLICACAO_FUNDEB_VAAT"), QStringLiteral("5800,00"));
    EXPECT_EQ(linhas(tabela("VIII")).at(13), D("2400"));
}

// The quadro rows for January to October and the whole year, beside what
// the 2021 module stored for its year.
TEST_F(DmAnexos2022AnexoVIII, GoldenQuadroRows)
{
    for (const char* caso : {"janeiro_outubro", "anual"}) {
        SCOPED_TRACE(caso);
        const bool anual = QLatin1String(caso) == QLatin1String("anual");
        prepara(anual ? QDate(2022, 12, 31) : QDate(2022, 10, 31), {}, TAnterior{QDate(2021, 12, 31), {}});
        dm->imprimir(QStringLiteral("VIII"), false);
        const QString nome = QStringLiteral("annexes/tests/golden/2022/VIII/Anexo_VIII_%1_quadros.txt")
                                 .arg(QLatin1String(caso));
        EXPECT_TRUE(::GoldenFile::CompareBytes(BaseAnexos2022::dump(*dm, QStringLiteral("VIII")).toUtf8(),
                                               ::GoldenFile::SourcePath(nome)));
    }
}

// The report text for January to October and the whole year: quadros VIII
// and IX print for both, with the year's texts of lines 4 and 30.
TEST_F(DmAnexos2022AnexoVIII, GoldenReportText)
{
    for (const char* caso : {"janeiro_outubro", "anual"}) {
        SCOPED_TRACE(caso);
        const bool anual = QLatin1String(caso) == QLatin1String("anual");
        prepara(anual ? QDate(2022, 12, 31) : QDate(2022, 10, 31), {}, TAnterior{QDate(2021, 12, 31), {}});
        const QString nome = QStringLiteral("Anexo_VIII_%1").arg(QLatin1String(caso));
        const QString texto = pdf(QStringLiteral("VIII"), nome);
        EXPECT_TRUE(::GoldenFile::CompareBytes(
            texto.toUtf8(), ::GoldenFile::SourcePath(QStringLiteral("annexes/tests/golden/2022/VIII/") + nome + ".txt")));
        EXPECT_TRUE(texto.contains(u("IX - DISPONIBILIDADE DE CAIXA")));
        EXPECT_TRUE(texto.contains(u("VIII - DISPONIBILIDADE FINANCEIRA PARA COBERTURA DOS RESTOS A PAGAR DO FUNDEB")));
        EXPECT_TRUE(texto.contains(u("VII - CONTROLE DA UTILIZAÇÃO")));
        EXPECT_TRUE(texto.contains(u("(CONSULTA 1.047.710)")));
        // The line's text wraps after "(10% DO".
        EXPECT_TRUE(texto.contains(u("PERMITIDO NO EXERCICIO ANTERIOR (10% DO")));
        EXPECT_TRUE(texto.contains(u("VALOR RECEBIDO DE RECEITA)")));
    }
}

} // namespace TdmAnexos2022AnexoVIIITest_
