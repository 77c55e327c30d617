// Annex VII of 2024: the classification of the exclusions, the revenue keys
// that begin one another, and the four quadros over a small year database
// (see FixturaPessoal2024.h for the amounts), with the quadro rows and the
// report text as golden files.
#include "annexes/2024/ClassificacaoPessoal2024.h"
#include "annexes/2024/ReceitaPessoal2024.h"
#include "annexes/2024/TDmAnexos2024.h"

#include "annexes/tests/2024/BaseAnexos2024.h"
#include "annexes/tests/2024/FixturaPessoal2024.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/dataset/TFieldDefs.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/tests/ReportTestUtil.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace TDmAnexos2024AnexoVIITest_ {

using BaseAnexos::D;

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

using C = TExclusaoPessoal;

// The classification's tests in their order, each case named by what it
// shows.
TEST(PessoalClassificacao2024, ExclusionClassByCategoryAndSource)
{
    struct Caso {
        const char *catec, *fonte;
        C esperado;
    };
    const Caso casos[] = {
        // 1: the four inactive-staff codes, whatever the source.
        {"3.1.90.01.01", "500", C::Inativos},
        {"3.1.90.03.01", "800", C::Inativos},
        {"3.1.90.05.01", "500", C::Inativos},
        {"3.1.90.05.02", "605", C::Inativos},
        {"3.1.90.01.02", "500", C::Nenhuma},
        // 2: element 94 of modality 90, and 94.01 of 91, 95 and 96.
        {"3.1.90.94.01", "500", C::Indenizacoes},
        {"3.1.90.94.03", "500", C::Indenizacoes},
        {"3.1.91.94.01", "500", C::Indenizacoes},
        {"3.1.95.94.01", "500", C::Indenizacoes},
        {"3.1.96.94.01", "500", C::Indenizacoes},
        {"3.1.91.94.03", "500", C::Nenhuma},
        // 31909402 is never an indemnity: health agents with 604, nursing
        // floor with 605, otherwise not excluded.
        {"3.1.90.94.02", "500", C::Nenhuma},
        {"3.1.90.94.02", "604", C::AgentesSaude},
        {"3.1.90.94.02", "605", C::PisoEnfermagem},
        // 3: sub-element 9498 of personnel, unless the source is 604, 605,
        // 800, 801 or 803.
        {"3.1.90.94.98", "500", C::IncentivosDemissao},
        {"3.1.91.94.98", "502", C::IncentivosDemissao},
        {"3.1.90.94.98", "", C::IncentivosDemissao},
        {"3.1.90.94.98", "604", C::AgentesSaude},
        {"3.1.90.94.98", "605", C::PisoEnfermagem},
        {"3.1.90.94.98", "800", C::Nenhuma},
        {"3.1.90.94.98", "801", C::Nenhuma},
        {"3.1.90.94.98", "803", C::Nenhuma},
        {"3.3.90.94.98", "500", C::Nenhuma},
        // 4 and 5: elements 92 and 91, before the health and nursing tests.
        {"3.1.90.92.01", "500", C::ExerciciosAnteriores},
        {"3.1.96.92.00", "604", C::ExerciciosAnteriores},
        {"3.1.90.91.01", "500", C::Sentencas},
        {"3.1.91.91.00", "605", C::Sentencas},
        // 6: source 604 with personnel, outsourcing (element 34 of group 3)
        // or the two element-91/92 codes of 34.
        {"3.1.90.11.01", "604", C::AgentesSaude},
        {"3.3.90.34.01", "604", C::AgentesSaude},
        {"3.3.90.91.34", "604", C::AgentesSaude},
        {"3.3.90.92.34", "604", C::AgentesSaude},
        {"3.3.90.39.01", "604", C::Nenhuma},
        // 7: source 605 with personnel or outsourcing only.
        {"3.1.90.11.01", "605", C::PisoEnfermagem},
        {"3.3.90.34.01", "605", C::PisoEnfermagem},
        {"3.3.90.91.34", "605", C::Nenhuma},
        // Nothing else is excluded.
        {"3.1.90.11.01", "500", C::Nenhuma},
        {"3.3.90.34.01", "500", C::Nenhuma},
        {"3.1.90.11.01", "", C::Nenhuma},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(classificaPessoal2024(QLatin1String(c.catec), QLatin1String(c.fonte)), c.esperado)
            << c.catec << " source '" << c.fonte << "'";
    // The digits decide, dotted or not, and a padded source group is the group.
    EXPECT_EQ(classificaPessoal2024(QStringLiteral("31909498"), QStringLiteral("605")), C::PisoEnfermagem);
    EXPECT_EQ(classificaPessoal2024(QStringLiteral("3.1.90.94.98"), QStringLiteral("800 ")), C::Nenhuma);
}

TEST(PessoalClassificacao2024, NursingFloorShareByExercise)
{
    EXPECT_EQ(fatorPisoEnfermagem(2024), D("0.9"));
    EXPECT_EQ(fatorPisoEnfermagem(2025), D("0.8"));
    EXPECT_FALSE(fatorPisoEnfermagem(2023).has_value());
    EXPECT_FALSE(fatorPisoEnfermagem(2026).has_value());
}

// Line 11's key begins line 12's: each takes its own row whichever comes
// first in the result.
TEST(PessoalReceita2024, EachRevenueLineTakesItsOwnKeyInAnyOrder)
{
    const std::pair<const char*, const char*> linhas[] = {{"TRANSF_EMENDAS_166_1", "1100"},
                                                          {"TRANSF_EMENDAS_166_16", "1600"},
                                                          {"TRANSF_EMENDAS_198_11", "900"}};
    for (bool invertido : {false, true}) {
        SCOPED_TRACE(invertido ? "longer key first" : "exact key first");
        TClientDataSet quadro;
        quadro.FieldDefs().Add(QStringLiteral("LINHA"), TFieldType::ftInteger);
        quadro.FieldDefs().Add(QStringLiteral("VALOR"), TFieldType::ftCurrency);
        quadro.FieldDefs().Add(QStringLiteral("FILTRO"), TFieldType::ftString, 200);
        quadro.CreateDataSet();
        quadro.setIndexFieldNames(QStringLiteral("LINHA"));
        const std::pair<int, const char*> filtros[] = {
            {11, "TRANSF_EMENDAS_166_1"}, {12, "TRANSF_EMENDAS_166_16"}, {13, "TRANSF_EMENDAS_198_11"}};
        for (const auto& [linha, filtro] : filtros)
            quadro.AppendRecord({Variant(qint64(linha)), Variant(Decimal()), Variant(QLatin1String(filtro))});

        TClientDataSet resultado;
        resultado.FieldDefs().Add(QStringLiteral("CHAVE"), TFieldType::ftString, 30);
        resultado.FieldDefs().Add(QStringLiteral("VALOR"), TFieldType::ftCurrency);
        resultado.CreateDataSet();
        const std::vector<int> ordem = invertido ? std::vector<int>{2, 1, 0} : std::vector<int>{0, 1, 2};
        for (int i : ordem)
            resultado.AppendRecord({Variant(QLatin1String(linhas[i].first)), Variant(D(linhas[i].second))});

        preencheReceitaPessoal2024(quadro, resultado);
        std::map<int, Decimal> v;
        for (quadro.First(); !quadro.Eof(); quadro.Next())
            v[quadro.FieldByName(QStringLiteral("LINHA")).AsInteger()] = quadro.FieldByName(QStringLiteral("VALOR")).AsBCD();
        EXPECT_EQ(v.at(11), D("1100"));
        EXPECT_EQ(v.at(12), D("1600"));
        EXPECT_EQ(v.at(13), D("900"));
    }
}

struct TPoderes {
    const char *e, *l, *m;
};

std::map<int, std::vector<Decimal>> poderes(TClientDataSet& t)
{
    std::map<int, std::vector<Decimal>> r;
    for (t.First(); !t.Eof(); t.Next())
        r[t.FieldByName(QStringLiteral("LINHA")).AsInteger()] = {t.FieldByName(QStringLiteral("VL_EXECUTIVO")).AsBCD(),
                                                                 t.FieldByName(QStringLiteral("VL_LEGISLATIVO")).AsBCD(),
                                                                 t.FieldByName(QStringLiteral("VL_MUNICIPIO")).AsBCD()};
    return r;
}

std::vector<Decimal> V(const TPoderes& p)
{
    return {D(p.e), D(p.l), D(p.m)};
}

// Every row of every quadro of the annex, one line each, in table order.
QString dump(TDmAnexos2024& m)
{
    return BaseAnexos2024::dump(m, QStringLiteral("VII"));
}

struct DmAnexoVII2024 : BaseAnexos2024::Teste {
    TDmAnexos2024& prepara(const FixturaPessoal2024::TOpcoes& o = {})
    {
        return instala(o.ano, FixturaPessoal2024::fixtura(o));
    }

    TClientDataSet& tabela(const char* quadro) { return Teste::tabela("VII", quadro); }

    QString erros() const { return mensagens().join(QLatin1Char('\n')); }

    QString pdf(const QString& nome) { return Teste::pdf(QStringLiteral("VII"), nome); }
};

// The four quadros for the year and for its first half.
TEST_F(DmAnexoVII2024, QuadrosByPeriod)
{
    struct Categoria {
        const char *catec;
        int grupo;
        const char* descricao;
        TPoderes v;
    };
    struct Caso {
        const char* nome;
        QDate fim;
        std::vector<Categoria> quadroI;
        std::map<int, TPoderes> quadroII;
        std::map<int, const char*> quadroIII;
        std::map<int, TPoderes> quadroIV;
    };
    const Caso casos[] = {
        {"year-end",
         QDate(2024, 12, 31),
         {{"0", 1, "PESSOAL E ENCARGOS SOCIAIS", {"18450", "3250", "26400.25"}},
          {"3.1.90.01.01", 2, "3.1.90.01.01 - Aposentadorias do RPPS", {"0", "0", "4000"}},
          // Sources 500 and 605 in one row.
          {"3.1.90.11.01", 2, "3.1.90.11.01 - Vencimentos e Vantagens Fixas", {"13000", "3000", "16700.25"}},
          // The origin code is the key.
          {"3.1.90.13.01", 2, "3.1.90.13.01 - Obrigações Patronais", {"2000", "0", "2000"}},
          {"3.1.90.91.01", 2, "3.1.90.91.01 - Sentenças Judiciais", {"0", "100", "100"}},
          {"3.1.90.92.01", 2, "3.1.90.92.01 - Despesas de Exercícios Anteriores", {"400", "0", "400"}},
          {"3.1.90.94.01", 2, "3.1.90.94.01 - Indenizações Trabalhistas", {"500", "0", "500"}},
          {"3.1.90.94.02", 2, "3.1.90.94.02 - Indenizações e Restituições Trabalhistas", {"500", "0", "500"}},
          {"3.1.90.94.98", 2, "3.1.90.94.98 - Incentivo à Demissão Voluntária", {"250", "150", "400"}},
          {"3.3.90.04.01", 2, "3.3.90.04.01 - Contratação por Tempo Determinado", {"1200", "0", "1200"}},
          {"3.3.90.34.01", 2, "3.3.90.34.01 - Outras Despesas de Pessoal - Terceirização", {"600", "0", "600"}},
          {"9", 0, "Total da Despesa Bruta com Pessoal", {"18450", "3250", "26400.25"}}},
         {{1, {"0", "0", "4000"}},
          {2, {"500", "0", "500"}},
          {3, {"0", "150", "150"}},
          {4, {"800", "0", "800"}},
          {5, {"900", "0", "900"}},
          {6, {"0", "0", "0"}},
          {7, {"0", "0", "0"}},
          {8, {"0", "0", "0"}},
          {9, {"2200", "150", "6350"}},
          {10, {"16250", "3100", "20050.25"}}},
         {{1, "96600"}, {2, "6500"}, {3, "500"}, {4, "6000"}, {5, "7500"}, {6, "2000"}, {7, "4000"}, {8, "500"},
          {9, "1000"}, {10, "82600"}, {11, "1100"}, {12, "1600"}, {13, "900"}, {14, "0"}, {15, "79000"}},
         {{1, {"42660", "4740", "47400"}}, {2, {"15750", "3000", "19450.25"}}, {3, {"19.94", "3.8", "23.74"}}}},
        {"June",
         QDate(2024, 6, 30),
         {{"0", 1, "PESSOAL E ENCARGOS SOCIAIS", {"16050", "3250", "24000.25"}},
          {"3.1.90.01.01", 2, "3.1.90.01.01 - Aposentadorias do RPPS", {"0", "0", "4000"}},
          {"3.1.90.11.01", 2, "3.1.90.11.01 - Vencimentos e Vantagens Fixas", {"11000", "3000", "14700.25"}},
          {"3.1.90.13.01", 2, "3.1.90.13.01 - Obrigações Patronais", {"2000", "0", "2000"}},
          {"3.1.90.91.01", 2, "3.1.90.91.01 - Sentenças Judiciais", {"0", "100", "100"}},
          // Liquidated only in September: in the statement, at 0.
          {"3.1.90.92.01", 2, "3.1.90.92.01 - Despesas de Exercícios Anteriores", {"0", "0", "0"}},
          {"3.1.90.94.01", 2, "3.1.90.94.01 - Indenizações Trabalhistas", {"500", "0", "500"}},
          {"3.1.90.94.02", 2, "3.1.90.94.02 - Indenizações e Restituições Trabalhistas", {"500", "0", "500"}},
          {"3.1.90.94.98", 2, "3.1.90.94.98 - Incentivo à Demissão Voluntária", {"250", "150", "400"}},
          {"3.3.90.04.01", 2, "3.3.90.04.01 - Contratação por Tempo Determinado", {"1200", "0", "1200"}},
          {"3.3.90.34.01", 2, "3.3.90.34.01 - Outras Despesas de Pessoal - Terceirização", {"600", "0", "600"}},
          {"9", 0, "Total da Despesa Bruta com Pessoal", {"16050", "3250", "24000.25"}}},
         {{1, {"0", "0", "4000"}},
          {5, {"900", "0", "900"}},
          {9, {"2200", "150", "6350"}},
          {10, {"13850", "3100", "17650.25"}}},
         {{1, "90700"}, {2, "6500"}, {5, "7500"}, {10, "76700"}, {11, "1100"}, {12, "1600"}, {13, "0"}, {14, "0"},
          {15, "74000"}},
         {{1, {"39960", "4440", "44400"}}, {2, {"13750", "3000", "17450.25"}}, {3, {"18.58", "4.05", "22.63"}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TDmAnexos2024& m = prepara();
        m.dataFim = c.fim;
        m.imprimir(QStringLiteral("VII"), false);
        // The account without a transfer code does not stop the revenue.
        EXPECT_EQ(erros(), QString());

        TClientDataSet& q1 = tabela("I");
        ASSERT_EQ(q1.RecordCount(), int(c.quadroI.size()));
        q1.First();
        for (const Categoria& l : c.quadroI) {
            SCOPED_TRACE(l.catec);
            EXPECT_EQ(q1.FieldByName(QStringLiteral("CATEC")).AsString(), QLatin1String(l.catec));
            EXPECT_EQ(q1.FieldByName(QStringLiteral("GRUPO")).AsInteger(), l.grupo);
            EXPECT_EQ(q1.FieldByName(QStringLiteral("DESCRICAO")).AsString(), u(l.descricao));
            EXPECT_EQ(q1.FieldByName(QStringLiteral("VL_EXECUTIVO")).AsBCD(), D(l.v.e));
            EXPECT_EQ(q1.FieldByName(QStringLiteral("VL_LEGISLATIVO")).AsBCD(), D(l.v.l));
            EXPECT_EQ(q1.FieldByName(QStringLiteral("VL_MUNICIPIO")).AsBCD(), D(l.v.m));
            q1.Next();
        }
        const auto q2 = poderes(tabela("II"));
        EXPECT_EQ(q2.size(), 10u);
        for (const auto& [linha, v] : c.quadroII)
            EXPECT_EQ(q2.at(linha), V(v)) << "quadro II line " << linha;
        std::map<int, Decimal> q3;
        TClientDataSet& t3 = tabela("III");
        for (t3.First(); !t3.Eof(); t3.Next())
            q3[t3.FieldByName(QStringLiteral("LINHA")).AsInteger()] = t3.FieldByName(QStringLiteral("VALOR")).AsBCD();
        EXPECT_EQ(q3.size(), 15u);
        for (const auto& [linha, v] : c.quadroIII)
            EXPECT_EQ(q3.at(linha), D(v)) << "quadro III line " << linha;
        const auto q4 = poderes(tabela("IV"));
        EXPECT_EQ(q4.size(), 3u);
        for (const auto& [linha, v] : c.quadroIV)
            EXPECT_EQ(q4.at(linha), V(v)) << "quadro IV line " << linha;
        EXPECT_TRUE(previas.isEmpty());
    }
}

// The nursing floor of 1.000,00: 90 % in 2024, 80 % in 2025, and in any
// other exercise lines 5, 9 and 10 are left at 0; quadro IV subtracts the
// full amount every year. Without a pension-regime entity line 1 shows 0
// while quadro IV still subtracts the inactive staff.
TEST_F(DmAnexoVII2024, NursingFloorAndPensionRegime)
{
    struct Caso {
        const char* nome;
        FixturaPessoal2024::TOpcoes opcoes;
        TPoderes linha1, linha5, linha9, linha10;
    };
    const Caso casos[] = {
        {"2024", {2024, true}, {"0", "0", "4000"}, {"900", "0", "900"}, {"2200", "150", "6350"},
         {"16250", "3100", "20050.25"}},
        {"2025", {2025, true}, {"0", "0", "4000"}, {"800", "0", "800"}, {"2100", "150", "6250"},
         {"16350", "3100", "20150.25"}},
        {"2023", {2023, true}, {"0", "0", "4000"}, {"0", "0", "0"}, {"0", "0", "0"}, {"0", "0", "0"}},
        {"2024 without a pension regime", {2024, false}, {"0", "0", "0"}, {"900", "0", "900"},
         {"2200", "150", "2350"}, {"16250", "3100", "24050.25"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TDmAnexos2024& m = prepara(c.opcoes);
        m.imprimir(QStringLiteral("VII"), false);
        EXPECT_EQ(erros(), QString());
        const auto q2 = poderes(tabela("II"));
        EXPECT_EQ(q2.at(1), V(c.linha1));
        EXPECT_EQ(q2.at(5), V(c.linha5));
        EXPECT_EQ(q2.at(9), V(c.linha9));
        EXPECT_EQ(q2.at(10), V(c.linha10));
        // T - X: class 1, classes 4 and 5 and the whole class 7 out.
        EXPECT_EQ(poderes(tabela("IV")).at(2), V({"15750", "3000", "19450.25"}));
    }
}

// With no spending at all quadro I holds its two fixed rows at 0, and
// quadro IV line 3 shows 0 while the revenue stands.
TEST_F(DmAnexoVII2024, NoSpending)
{
    prepara();
    dm.reset();
    inst->Executa(inst->Ano(), QStringList{QStringLiteral("DELETE FROM VIEWLIQ"), QStringLiteral("DELETE FROM DESDIS")});
    inst->CriaDM();
    dm = std::make_unique<TDmAnexos2024>();
    dm->dataIni = QDate(2024, 1, 1);
    dm->dataFim = QDate(2024, 12, 31);
    dm->imprimir(QStringLiteral("VII"), false);
    EXPECT_EQ(erros(), QString());
    TClientDataSet& q1 = tabela("I");
    ASSERT_EQ(q1.RecordCount(), 2);
    for (q1.First(); !q1.Eof(); q1.Next())
        EXPECT_EQ(q1.FieldByName(QStringLiteral("VL_MUNICIPIO")).AsBCD(), Decimal());
    const auto q4 = poderes(tabela("IV"));
    EXPECT_EQ(q4.at(1), V({"42660", "4740", "47400"}));
    EXPECT_EQ(q4.at(2), V({"0", "0", "0"}));
    EXPECT_EQ(q4.at(3), V({"0", "0", "0"}));
}

// An entity whose type is not filled in still counts in the municipality
// column: the autarchy's 700,25 of payroll.
TEST_F(DmAnexoVII2024, EntityWithoutTypeCountsInTheMunicipality)
{
    prepara();
    dm.reset();
    inst->Executa(inst->Ano(), QStringList{QStringLiteral("UPDATE TABEMPRESA SET TIPO = NULL WHERE EMPRESA = 4")});
    inst->CriaDM();
    dm = std::make_unique<TDmAnexos2024>();
    dm->dataIni = QDate(2024, 1, 1);
    dm->dataFim = QDate(2024, 12, 31);
    dm->imprimir(QStringLiteral("VII"), false);
    EXPECT_EQ(erros(), QString());
    TClientDataSet& q1 = tabela("I");
    ASSERT_TRUE(q1.Locate(QStringLiteral("CATEC"), Variant(QStringLiteral("9"))));
    EXPECT_EQ(q1.FieldByName(QStringLiteral("VL_MUNICIPIO")).AsBCD(), D("26400.25"));
    EXPECT_EQ(poderes(tabela("IV")).at(2), V({"15750", "3000", "19450.25"}));
}

// The quadro rows and the report text for the year and for June; quadro IV
// line 3 prints its shares with the percent sign.
TEST_F(DmAnexoVII2024, GoldenRowsAndReportText)
{
    struct Caso {
        const char* nome;
        QDate fim;
        const char* percentuais;
    };
    const Caso casos[] = {{"anual", QDate(2024, 12, 31), "19,94%"}, {"junho", QDate(2024, 6, 30), "18,58%"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TDmAnexos2024& m = prepara();
        m.dataFim = c.fim;
        const QString nome = QStringLiteral("Anexo_VII_%1").arg(QLatin1String(c.nome));
        const QString texto = pdf(nome);
        EXPECT_EQ(erros(), QString());
        EXPECT_TRUE(texto.contains(QLatin1String(c.percentuais))) << texto.toStdString();
        const QString pasta = QStringLiteral("annexes/tests/golden/2024/anexo7/");
        EXPECT_TRUE(::GoldenFile::CompareBytes(texto.toUtf8(), ::GoldenFile::SourcePath(pasta + nome + ".txt")));
        EXPECT_TRUE(::GoldenFile::CompareBytes(dump(m).toUtf8(),
                                               ::GoldenFile::SourcePath(pasta + nome + "_quadros.txt")));
    }
}

} // namespace TDmAnexos2024AnexoVIITest_
