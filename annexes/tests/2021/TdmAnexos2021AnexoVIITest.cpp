// Annex VII of 2021: the classification of the exclusions, and the four
// quadros over a small year database (see FixturaPessoal2021.h for the
// amounts), with the quadro rows and the report text as golden files.
#include "annexes/2021/ClassificacaoPessoal2021.h"
#include "annexes/2021/TdmAnexos2021.h"

#include "annexes/tests/2021/BaseAnexos2021.h"
#include "annexes/tests/2021/FixturaPessoal2021.h"
#include "platform/testkit/GoldenFile.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace TdmAnexos2021AnexoVIITest_ {

using BaseAnexos::D;

using C = TExclusaoPessoal2021;

TEST(PessoalClassificacao2021, FiveExclusionRules)
{
    struct Caso {
        const char* catec;
        C esperado;
    };
    const Caso casos[] = {
        // 1: four whole digit strings; a longer string is not one of them.
        {"3.1.90.01.01", C::Inativos},
        {"3.1.90.03.01", C::Inativos},
        {"3.1.90.05.01", C::Inativos},
        {"3.1.90.05.02", C::Inativos},
        {"31900101", C::Inativos},
        {"3.1.90.01.01.01", C::Nenhuma},
        {"3.1.90.01.02", C::Nenhuma},
        {"3.1.90.03.02", C::Nenhuma},
        // 2: any 319094 but 31909402 itself; 94.01 of 91, 95 and 96 whole.
        {"3.1.90.94.01", C::Indenizacoes},
        {"3.1.90.94.99", C::Indenizacoes},
        {"3.1.90.94", C::Indenizacoes},
        {"3.1.90.94.02.01", C::Indenizacoes},
        {"3.1.91.94.01", C::Indenizacoes},
        {"3.1.95.94.01", C::Indenizacoes},
        {"3.1.96.94.01", C::Indenizacoes},
        {"3.1.91.94.01.01", C::Nenhuma},
        {"3.1.91.94.03", C::Nenhuma},
        {"3.1.92.94.01", C::Nenhuma},
        // 3: 94.02 of 90, 91, 95 and 96, whole strings only.
        {"3.1.90.94.02", C::IncentivosDemissao},
        {"3-1-90-94-02", C::IncentivosDemissao},
        {"3.1.91.94.02", C::IncentivosDemissao},
        {"3.1.95.94.02", C::IncentivosDemissao},
        {"3.1.96.94.02", C::IncentivosDemissao},
        {"3.1.91.94.02.01", C::Nenhuma},
        // 4: six digits, so longer strings count too.
        {"3.1.90.92.01", C::ExerciciosAnteriores},
        {"3.1.91.92.00", C::ExerciciosAnteriores},
        {"3.1.95.92.99", C::ExerciciosAnteriores},
        {"3.1.96.92.01.05", C::ExerciciosAnteriores},
        {"3.1.93.92.01", C::Nenhuma},
        {"3.3.90.92.01", C::Nenhuma},
        // 5: six digits as well.
        {"3.1.90.91.01", C::Sentencas},
        {"3.1.91.91", C::Sentencas},
        {"3.1.95.91.01", C::Sentencas},
        {"3.1.96.91.01.01", C::Sentencas},
        {"3.1.94.91.01", C::Nenhuma},
        // Everything else is no exclusion.
        {"3.1.90.11.01", C::Nenhuma},
        {"3.3.90.34.01", C::Nenhuma},
        {"", C::Nenhuma},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(classificaPessoal2021(QLatin1String(c.catec)), c.esperado) << c.catec;
}

struct TPoderes {
    const char *e, *l, *m;
};

std::vector<Decimal> V(const TPoderes& p)
{
    return {D(p.e), D(p.l), D(p.m)};
}

std::map<int, std::vector<Decimal>> poderes(TClientDataSet& t)
{
    std::map<int, std::vector<Decimal>> r;
    for (t.First(); !t.Eof(); t.Next())
        r[t.FieldByName(QStringLiteral("LINHA")).AsInteger()] = {t.FieldByName(QStringLiteral("VL_EXECUTIVO")).AsBCD(),
                                                                 t.FieldByName(QStringLiteral("VL_LEGISLATIVO")).AsBCD(),
                                                                 t.FieldByName(QStringLiteral("VL_MUNICIPIO")).AsBCD()};
    return r;
}

struct DmAnexoVII2021 : BaseAnexos2021::Teste {
    TdmAnexos2021& prepara(QDate fim = {}, const QStringList& mais = {})
    {
        return instala(2021, FixturaPessoal2021::fixtura() + mais, fim);
    }
    TClientDataSet& tabela(const char* quadro) { return Teste::tabela("VII", quadro); }
    QString erros() const { return mensagens().join(QLatin1Char('\n')); }
};

TEST_F(DmAnexoVII2021, QuadrosByPeriod)
{
    struct Categoria {
        const char* catec;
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
        {"year",
         QDate(2021, 12, 31),
         {{"0", 1, "PESSOAL E ENCARGOS SOCIAIS", {"20200.26", "3250", "23450.26"}},
          {"3.1.90.01.01", 2, "3.1.90.01.01 - Aposentadorias do RPPS", {"4000", "0", "4000"}},
          // 700,255 of the entity without a type is executive; the row's
          // sums are rounded, halves up.
          {"3.1.90.11.01", 2, "3.1.90.11.01 - Vencimentos e Vantagens Fixas", {"12700.26", "3000", "15700.26"}},
          // The origin code is the key.
          {"3.1.90.13.01", 2, "3.1.90.13.01 - Obrigações Patronais", {"2000", "0", "2000"}},
          {"3.1.90.91.01", 2, "3.1.90.91.01 - Sentenças Judiciais", {"0", "100", "100"}},
          {"3.1.90.92.01", 2, "3.1.90.92.01 - Despesas de Exercícios Anteriores", {"400", "0", "400"}},
          {"3.1.90.94.01", 2, "3.1.90.94.01 - Indenizações Trabalhistas", {"500", "0", "500"}},
          {"3.1.90.94.02", 2, "3.1.90.94.02 - Incentivo à Demissão Voluntária", {"0", "150", "150"}},
          // Element 34 of group 3.3 is read; 3.3.90.39, the synthetic
          // nature and group 4 are not.
          {"3.3.90.34.01", 2, "3.3.90.34.01 - Outras Despesas de Pessoal - Terceirização", {"600", "0", "600"}},
          {"9", 0, "Total da Despesa Bruta com Pessoal", {"20200.26", "3250", "23450.26"}}},
         {{1, {"4000", "0", "4000"}},
          {2, {"500", "0", "500"}},
          {3, {"0", "150", "150"}},
          {4, {"400", "0", "400"}},
          {5, {"0", "100", "100"}},
          {6, {"4900", "250", "5150"}},
          {7, {"15300.26", "3000", "18300.26"}}},
         {{1, "93400.25"}, {2, "6500"}, {3, "500"}, {4, "6000"}, {5, "6500"}, {6, "2000"}, {7, "4000"},
          {8, "500"}, {9, "80400.25"}, {10, "1100"}, {11, "79300.25"}},
         // Line 1: 42822,135 and 4758,015 each rounded up, so 47580,16
         // rather than 60 % of 79300,25. Line 3: 19,294 and 3,783, whose
         // sum 23,07 is not the municipality's 23,077.
         {{1, {"42822.14", "4758.02", "47580.16"}},
          {2, {"15300.26", "3000", "18300.26"}},
          {3, {"19.29", "3.78", "23.07"}}}},
        {"January to October",
         QDate(2021, 10, 31),
         {{"0", 1, "PESSOAL E ENCARGOS SOCIAIS", {"17800.26", "3250", "21050.26"}},
          {"3.1.90.01.01", 2, "3.1.90.01.01 - Aposentadorias do RPPS", {"4000", "0", "4000"}},
          {"3.1.90.11.01", 2, "3.1.90.11.01 - Vencimentos e Vantagens Fixas", {"10700.26", "3000", "13700.26"}},
          {"3.1.90.13.01", 2, "3.1.90.13.01 - Obrigações Patronais", {"2000", "0", "2000"}},
          {"3.1.90.91.01", 2, "3.1.90.91.01 - Sentenças Judiciais", {"0", "100", "100"}},
          // Liquidated in December only: listed at 0.
          {"3.1.90.92.01", 2, "3.1.90.92.01 - Despesas de Exercícios Anteriores", {"0", "0", "0"}},
          {"3.1.90.94.01", 2, "3.1.90.94.01 - Indenizações Trabalhistas", {"500", "0", "500"}},
          {"3.1.90.94.02", 2, "3.1.90.94.02 - Incentivo à Demissão Voluntária", {"0", "150", "150"}},
          {"3.3.90.34.01", 2, "3.3.90.34.01 - Outras Despesas de Pessoal - Terceirização", {"600", "0", "600"}},
          {"9", 0, "Total da Despesa Bruta com Pessoal", {"17800.26", "3250", "21050.26"}}},
         {{4, {"0", "0", "0"}}, {6, {"4500", "250", "4750"}}, {7, {"13300.26", "3000", "16300.26"}}},
         {{1, "88400.25"}, {2, "6500"}, {5, "6500"}, {9, "75400.25"}, {10, "1100"}, {11, "74300.25"}},
         {{1, {"40122.14", "4458.02", "44580.16"}},
          {2, {"13300.26", "3000", "16300.26"}},
          {3, {"17.90", "4.04", "21.94"}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        prepara(c.fim).imprimir(QStringLiteral("VII"), false);
        EXPECT_EQ(erros(), QString());

        TClientDataSet& q1 = tabela("I");
        ASSERT_EQ(q1.RecordCount(), int(c.quadroI.size()));
        q1.First();
        for (const Categoria& l : c.quadroI) {
            SCOPED_TRACE(l.catec);
            EXPECT_EQ(q1.FieldByName(QStringLiteral("CATEC")).AsString(), QLatin1String(l.catec));
            EXPECT_EQ(q1.FieldByName(QStringLiteral("GRUPO")).AsInteger(), l.grupo);
            EXPECT_EQ(q1.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QString::fromUtf8(l.descricao));
            EXPECT_EQ(q1.FieldByName(QStringLiteral("VL_EXECUTIVO")).AsBCD(), D(l.v.e));
            EXPECT_EQ(q1.FieldByName(QStringLiteral("VL_LEGISLATIVO")).AsBCD(), D(l.v.l));
            EXPECT_EQ(q1.FieldByName(QStringLiteral("VL_MUNICIPIO")).AsBCD(), D(l.v.m));
            q1.Next();
        }
        const auto q2 = poderes(tabela("II"));
        EXPECT_EQ(q2.size(), 7u);
        for (const auto& [linha, v] : c.quadroII)
            EXPECT_EQ(q2.at(linha), V(v)) << "quadro II line " << linha;
        const auto q3 = BaseAnexos2021::linhas(tabela("III"));
        EXPECT_EQ(q3.size(), 11u);
        for (const auto& [linha, v] : c.quadroIII)
            EXPECT_EQ(q3.at(linha), D(v)) << "quadro III line " << linha;
        const auto q4 = poderes(tabela("IV"));
        EXPECT_EQ(q4.size(), 3u);
        for (const auto& [linha, v] : c.quadroIV)
            EXPECT_EQ(q4.at(linha), V(v)) << "quadro IV line " << linha;
        EXPECT_TRUE(previas.isEmpty());
    }
}

// Revenue that goes below zero prints 0 and leaves no limits and no
// percentages; a year without expense keeps quadro I's two fixed rows.
TEST_F(DmAnexoVII2021, NegativeOrMissingValues)
{
    struct Caso {
        const char* nome;
        QStringList comandos;
        int linhasQuadroI;
        std::map<int, const char*> quadroIII;
        TPoderes total; // quadro II line 7 and quadro IV line 2
        TPoderes limites;
    };
    const Caso casos[] = {
        // A FUNDEB deduction of 100.000: lines 4 and 2 as received, line 9
        // (93400,25 - 100500 - 6500) and line 11 at 0.
        {"deductions above the revenue",
         {QStringLiteral("UPDATE RECEIT SET VAREC = -100000 WHERE FICHA = 809")},
         10,
         {{2, "100500"}, {4, "100000"}, {9, "0"}, {11, "0"}},
         {"15300.26", "3000", "18300.26"},
         {"0", "0", "0"}},
        {"no revenue",
         {QStringLiteral("DELETE FROM RECEIT")},
         10,
         {{1, "0"}, {2, "0"}, {5, "0"}, {9, "0"}, {10, "0"}, {11, "0"}},
         {"15300.26", "3000", "18300.26"},
         {"0", "0", "0"}},
        {"no expense",
         {QStringLiteral("DELETE FROM VIEWLIQ")},
         10,
         {{11, "79300.25"}},
         {"0", "0", "0"},
         {"42822.14", "4758.02", "47580.16"}},
        {"no personnel allocation",
         {QStringLiteral("DELETE FROM VIEWLIQ"), QStringLiteral("DELETE FROM DESPES"), QStringLiteral("DELETE FROM DESDIS")},
         2,
         {{11, "79300.25"}},
         {"0", "0", "0"},
         {"42822.14", "4758.02", "47580.16"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        prepara({}, c.comandos).imprimir(QStringLiteral("VII"), false);
        EXPECT_EQ(erros(), QString());
        EXPECT_EQ(tabela("I").RecordCount(), c.linhasQuadroI);
        const auto q3 = BaseAnexos2021::linhas(tabela("III"));
        for (const auto& [linha, v] : c.quadroIII)
            EXPECT_EQ(q3.at(linha), D(v)) << "quadro III line " << linha;
        EXPECT_EQ(poderes(tabela("II")).at(7), V(c.total));
        const auto q4 = poderes(tabela("IV"));
        EXPECT_EQ(q4.at(1), V(c.limites));
        EXPECT_EQ(q4.at(2), V(c.total));
        // Without revenue the percentages stay 0.
        if (D(c.limites.m).isZero()) {
            EXPECT_EQ(q4.at(3), V({"0", "0", "0"}));
        }
    }
}

// A failed revenue query ends the run with the one warning and no preview;
// the expense already computed stays in its quadros.
TEST_F(DmAnexoVII2021, FailedQueryIsReported)
{
    TdmAnexos2021& m = prepara({}, {QStringLiteral("ALTER TABLE RECEIT DROP EMENDA_PARLAMENTAR")});
    m.imprimir(QStringLiteral("VII"), true);
    const QStringList avisos = mensagens();
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos.first().startsWith(QStringLiteral("O seguinte erro ocorreu ao imprimir o anexo: ")))
        << avisos.first().toStdString();
    EXPECT_TRUE(previas.isEmpty());
    EXPECT_EQ(poderes(tabela("II")).at(7), V({"15300.26", "3000", "18300.26"}));
    EXPECT_EQ(BaseAnexos2021::linhas(tabela("III")).at(11), Decimal());
}

struct TPeriodo {
    const char* nome;
    QDate fim;
    const char* percentuais; // quadro IV line 3, executive, as printed
};

const TPeriodo kPeriodos[] = {{"anual", QDate(2021, 12, 31), "19,29"},
                              {"janeiro_outubro", QDate(2021, 10, 31), "17,90"}};

const QString kPasta = QStringLiteral("annexes/tests/golden/2021/VII/");

TEST_F(DmAnexoVII2021, GoldenQuadroRows)
{
    for (const TPeriodo& p : kPeriodos) {
        SCOPED_TRACE(p.nome);
        prepara(p.fim).imprimir(QStringLiteral("VII"), false);
        EXPECT_EQ(erros(), QString());
        const QString nome = QStringLiteral("Anexo_VII_%1_quadros.txt").arg(QLatin1String(p.nome));
        EXPECT_TRUE(::GoldenFile::CompareBytes(BaseAnexos2021::dump(*dm, QStringLiteral("VII")).toUtf8(),
                                               ::GoldenFile::SourcePath(kPasta + nome)));
    }
}

// Quadro IV line 3 prints its shares as amounts, without the percent sign.
TEST_F(DmAnexoVII2021, GoldenReportText)
{
    for (const TPeriodo& p : kPeriodos) {
        SCOPED_TRACE(p.nome);
        prepara(p.fim);
        ASSERT_TRUE(dm->relatorio(QStringLiteral("VII"))) << "o relatório do Anexo VII não está no programa";
        const QString nome = QStringLiteral("Anexo_VII_%1").arg(QLatin1String(p.nome));
        const QString texto = pdf(QStringLiteral("VII"), nome);
        EXPECT_EQ(erros(), QString());
        EXPECT_TRUE(texto.contains(QLatin1String(p.percentuais))) << texto.toStdString();
        EXPECT_FALSE(texto.contains(QLatin1String(p.percentuais) + QLatin1Char('%')));
        EXPECT_TRUE(::GoldenFile::CompareBytes(texto.toUtf8(), ::GoldenFile::SourcePath(kPasta + nome + ".txt")));
    }
}

} // namespace TdmAnexos2021AnexoVIITest_
