// The complements of a national funding source and the pickers they fill.
#include "ListasGravadas.h"
#include "PCASPFalso.h"

#include <gtest/gtest.h>

namespace ComplementosTest_ {

QStringList codigos(const char* lista) { return QString::fromLatin1(lista).split(QLatin1Char(','), Qt::SkipEmptyParts); }

struct Caso {
    const char* uf;
    const char* ano;
    const char* fonte;
    const char* tipo; // "R", "D" or another kind
    const char* funcao;
    const char* natureza;
    int entidade;
    const char* esperado; // the codes, in order
    bool algum;
};


TEST(FonteSTNComplemento, CodesByRule)
{
    const std::vector<Caso> casos = {
        {"MG", "2021", "1.410", "R", "", "", 1, "1111,1121,1123,0", true},
        {"MG", "2021", "1.420", "D", "", "", 1, "2111,2121,2123,0", true},
        {"MG", "2021", "1.550", "D", "", "", 1, "3110", true},
        {"MG", "2021", "1.940", "D", "", "", 1, "0,3110,3120", true},
        {"RS", "2021", "1.200", "D", "", "", 1, "0,3110,3120", true},
        {"MG", "2021", "1.970", "D", "", "", 1, "", false},
        {"MG", "2021", "1.100", "X", "", "", 1, "0,3110,3120", true},
        {"MG", "2023", "1.722", "D", "", "", 1, "", false},
        {"MG", "2025", "1.722", "D", "", "", 1, "2301,2302,2303,2304,2305,2306,2307,2308,2309", true},
        {"MG", "2024", "1.500", "D", "1201", "", 8, "0,1001,1010,1111,1121,2111,2121", true},
        {"MG", "2024", "1.999", "D", "", "", 1, "0,3110,3111,3120,3121,3210,3211,3220,3221", true},
        {"MG", "2025", "1.999", "D", "", "", 1, "0,3110,3111,3120,3121,3130,3140,3210,3211,3220,3221", true},
        {"MG", "2022", "1.999", "D", "", "", 1, "0,3110,3111,3120,3121", true},
        {"MG", "2022", "1.540", "D", "10", "", 1, "0,1070", true},
        {"MG", "2026", "1.540", "D", "10", "", 1, "0,1070,1071,1072", true},
        {"MG", "2022", "1.500", "D", "04", "", 1, "0", false},
        {"MG", "2022", "1.500", "X", "", "", 1, "", false},
        {"MG", "2022", "1.500", "R", "", "1.1.1.2.50.0.1", 1, "0,1001,1002", true},
        {"MG", "2022", "1.540", "R", "", "1.7.1.5.50.1", 1, "0,1070", true},
        {"MG", "2024", "1.600", "R", "", "1.7.1.9.99", 1, "0,3101,3110,3111,3120,3121", true},
        {"MG", "2024", "1.621", "R", "", "1.7.2.9.99", 1, "0,3201,3210,3211,3220,3221", true},
        {"MG", "2025", "1.545", "R", "", "1.7.1.5.00", 1, "0,5001", true},
        {"MG", "2025", "1.800", "R", "", "1.2.1.0", 1, "0,2211,1111,1121", true},
        {"MG", "2025", "1.804", "R", "", "1.2.1.0", 1, "0,1111,1121,2111,2121", true},
        {"MS", "2024", "1.660", "R", "", "1.9.2.2.00.00", 1, "0,3110", true},
        {"RN", "2025", "1.500", "R", "", "1.9.2.2.99.01", 1, "0,1002,1010", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4 %5").arg(c.uf, c.ano, c.fonte, c.tipo, c.natureza).toStdString());
        const auto r = RegrasFalsas(QString::fromLatin1(c.uf), QString::fromLatin1(c.ano));
        QStringList destino = {QStringLiteral("anterior")};
        const bool algum = r->FonteSTNComplemento(&destino, QString::fromLatin1(c.fonte), QString::fromLatin1(c.tipo),
                                                  QString::fromLatin1(c.funcao), QString::fromLatin1(c.natureza),
                                                  c.entidade);
        EXPECT_EQ(destino, codigos(c.esperado));
        EXPECT_EQ(algum, c.algum);
    }
}

TEST(FonteSTNComplemento, TextLinesOfTheListAndThePickList)
{
    const auto r = RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2021"));
    ListaComplementosGravada lista;
    EXPECT_TRUE(r->FonteSTNComplemento(&lista, QStringLiteral("1.410"), QStringLiteral("R"), QString(), QString(), 1));
    ASSERT_EQ(lista.linhas.size(), 4);
    EXPECT_EQ(lista.linhas[0], QStringLiteral("1111-Plano Previdênciario - Poder Executivo"));
    EXPECT_EQ(lista.linhas[3], QStringLiteral("0000-Não se Aplica"));
    EXPECT_EQ(lista.codigos, codigos("1111,1121,1123,0"));

    std::vector<TColunaGrade> grade = {{QStringLiteral("VALOR"), {}}, {QStringLiteral("desc_compfr_stn"), {}},
                                       {QStringLiteral("COMPFR_STN"), {}}};
    const auto r2024 = RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2024"));
    EXPECT_TRUE(r2024->FonteSTNComplemento(&grade, QStringLiteral("1.501"), QStringLiteral("D"), QStringLiteral("10"),
                                           QString(), 1));
    EXPECT_TRUE(grade[0].PickList.isEmpty());
    ASSERT_FALSE(grade[1].PickList.isEmpty());
    EXPECT_EQ(grade[1].PickList.first(), QStringLiteral("0000-Não se Aplica"));
    EXPECT_TRUE(grade[1].PickList.contains(
        QStringLiteral("1010-Identificação das despesas custeadas com os recursos decorrentes da postergação do pgto. "
                       "da dívida com a União em razão de calamidade pública.")));
    EXPECT_TRUE(grade[2].PickList.isEmpty());

    // The revenue rules name the state amendment with their own text.
    ListaComplementosGravada receita;
    r2024->FonteSTNComplemento(&receita, QStringLiteral("1.621"), QStringLiteral("R"), QString(),
                               QStringLiteral("1.7.2.9.99"), 1);
    EXPECT_TRUE(receita.linhas.contains(QStringLiteral("3211-Transf.Estados Emenda Parlam. individual - Calamidade Pública")));
}

TEST(FonteSTNComplemento, ABlankSourceOrAFailureLeavesTheTarget)
{
    const auto r = RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2024"));
    QStringList destino = {QStringLiteral("anterior")};
    EXPECT_FALSE(r->FonteSTNComplemento(&destino, QStringLiteral(" . "), QStringLiteral("R"), QString(), QString(), 1));
    EXPECT_EQ(destino, QStringList{QStringLiteral("anterior")});
    // An exercise that is no number: no complement, and the target as it was.
    std::shared_ptr<IPCASP> vazio;
    r->Assign(vazio);
    std::shared_ptr<IPCASP> blank = std::make_shared<TPCASP>();
    EXPECT_FALSE(blank->FonteSTNComplemento(&destino, QStringLiteral("1.500"), QStringLiteral("R"), QString(), QString(), 1));
    EXPECT_EQ(destino, QStringList{QStringLiteral("anterior")});
    // A combo box is no list of codes: only operation 28 fills a string list.
    EXPECT_TRUE(vazio->ComplementosIdentificacao(&destino, QStringLiteral("1.500"), 1));
    EXPECT_EQ(destino, QStringList{QStringLiteral("anterior")});
}

TEST(ComplementosIdentificacao, CodesByRule)
{
    struct CasoI {
        const char* ano;
        const char* fonte;
        int entidade;
        const char* esperado;
        bool algum;
    };
    const std::vector<CasoI> casos = {
        {"2021", "1.500", 1, "", false},
        {"2025", "2.804", 1, "0,1111,1121,2111,2121", true},
        {"2024", "1.999", 1, "0,3110,3111,3120,3121,3210,3211,3220,3221", true},
        {"2022", "1.500", 8,
         "0,1001,1002,1111,1121,1122,1123,1124,1125,1131,1132,1141,1151,2111,2121,2122,2123,2124,2125,2131,2132,2141,2151",
         true},
        {"2024", "1.545", 1, "0,3110,3111,3120,3121,3210,3211,3220,3221", true},
        {"2025", "1.545", 1, "0,5001,3110,3111,3120,3121,3130,3140,3210,3211,3220,3221", true},
        {"2026", "1.722", 1, "0,2301,2302,2303,2304,2305,2306,2307,2308,2309", true},
        {"2025", "1.722", 1, "0", false},
        {"2022", "1.718", 1, "0,1001", true},
    };
    for (const CasoI& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.ano, c.fonte).arg(c.entidade).toStdString());
        const auto r = RegrasFalsas(QStringLiteral("MG"), QString::fromLatin1(c.ano));
        const TPCASP::TComplementos l = r->ListaComplementosIdentificacao(QString::fromLatin1(c.fonte), c.entidade);
        EXPECT_EQ(l.Codigos, codigos(c.esperado));
        EXPECT_EQ(l.Algum, c.algum);
        EXPECT_EQ(l.Linhas.size(), l.Codigos.size());
    }
}

TEST(ComplementosIdentificacao, FillsTheListAndIsEmptyBefore2022)
{
    ListaComplementosGravada lista;
    lista.linhas = {QStringLiteral("antigo")};
    EXPECT_FALSE(RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2021"))
                     ->ComplementosIdentificacao(&lista, QStringLiteral("1.500"), 1));
    EXPECT_TRUE(lista.linhas.isEmpty());
    EXPECT_TRUE(RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2024"))
                    ->ComplementosIdentificacao(&lista, QStringLiteral("1.711"), 1));
    ASSERT_GE(lista.linhas.size(), 3);
    EXPECT_EQ(lista.linhas[0], QStringLiteral("0000-Não se Aplica"));
    EXPECT_EQ(lista.codigos[1], QStringLiteral("3101"));
}

} // namespace ComplementosTest_
