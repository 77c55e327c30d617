// The resource-group pickers: their captions, the check lists they fill and
// the conditions of the groups chosen.
#include "ListasGravadas.h"
#include "PCASPFalso.h"
#include "TextoSQL.h"

#include "platform/base/Exception.h"

#include <gtest/gtest.h>

namespace GruposRecursosTest_ {

const QString kCovidA = QStringLiteral("exists (select z.vingrupo from vincodigo z where z.vingrupo = A.vingrupo and "
                                       "z.vincodigo = A.vincodigo and upper(filtropadrao) = 'COVID19')");
const QString kEventoB = QStringLiteral("exists(select z.evgrupo from evcodigo z where z.evgrupo = B.evgrupo and "
                                        "z.evcodigo = B.evcodigo and upper(z.filtropadrao) = 'COVID19')");

const TListaGrupos kNenhuma{};


TEST(GruposCovidEmendas, ConditionsOfOneGroup)
{
    const auto sp = RegrasFalsas(QStringLiteral("SP"), QStringLiteral("2021"));
    EXPECT_EQ(sp->GrupoRecursosCovidEmendas(QStringLiteral("A"), 1, kNenhuma), QStringLiteral("((A.compfr_stn = '3110'))"));
    EXPECT_EQ(sp->GrupoRecursosCovidEmendas(QStringLiteral("A"), 2, kNenhuma), QStringLiteral("((A.compfr_stn = '3120'))"));
    EXPECT_EQ(sp->GrupoRecursosCovidEmendas(QStringLiteral("A"), 0, kNenhuma),
              QStringLiteral("((") + kCovidA + QStringLiteral(" OR A.vingrupo = '312'))"));
    EXPECT_EQ(sp->GrupoRecursosCovidEmendas(QStringLiteral("A"), 7, kNenhuma), QString());

    const auto mt = RegrasFalsas(QStringLiteral("MT"), QStringLiteral("2021"));
    EXPECT_EQ(mt->GrupoRecursosCovidEmendas(QStringLiteral("A"), 0, kNenhuma),
              QStringLiteral("((A.FONRO IN (72000,73000,74000,75000,76000,77000,80000)))"));
    // A blank alias: the generic test, without the source list.
    EXPECT_FALSE(mt->GrupoRecursosCovidEmendas(QStringLiteral(" "), 0, kNenhuma).contains(QStringLiteral("FONRO")));
    EXPECT_TRUE(mt->GrupoRecursosCovidEmendas(QStringLiteral(" "), 0, kNenhuma).contains(QStringLiteral("from vincodigo")));

    // From 2022 also the national COVID-19 sources.
    const auto mg = RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2022"));
    EXPECT_EQ(mg->GrupoRecursosCovidEmendas(QStringLiteral("A"), 0, kNenhuma),
              QStringLiteral("(((") + kCovidA
                  + QStringLiteral(") OR A.FONTE_STN LIKE '_.602%' OR A.FONTE_STN LIKE '_.603%'))"));
    EXPECT_THROW(mg->GrupoRecursosCovidEmendas(QStringLiteral("A) OR (1=1"), 1, kNenhuma), Exception);
}

TEST(GruposCovidEmendas, FillAndBuildOnAPicker)
{
    const auto sp = RegrasFalsas(QStringLiteral("SP"), QStringLiteral("2021"));
    ListaGruposGravada lista;
    lista.legendas = {QStringLiteral("velho")};
    EXPECT_EQ(sp->GrupoRecursosCovidEmendas(QStringLiteral("A"), 4, &lista), QString());
    ASSERT_EQ(lista.legendas.size(), 3);
    EXPECT_EQ(lista.legendas[1], QStringLiteral("Transf.União Emenda Parlam. individual"));
    EXPECT_EQ(sp->GrupoRecursosCovidEmendas(QStringLiteral("A"), 3, &lista), QString());
    lista.escolhidos = {0, 2};
    EXPECT_EQ(sp->GrupoRecursosCovidEmendas(QStringLiteral("A"), 3, &lista),
              QStringLiteral("((") + kCovidA + QStringLiteral(" OR A.vingrupo = '312') OR (A.compfr_stn = '3120'))"));
    // A picker that is not there chooses nothing.
    EXPECT_EQ(sp->GrupoRecursosCovidEmendas(QStringLiteral("A"), 3, static_cast<IListaGrupos*>(nullptr)), QString());
}

TEST(GruposEnsinoSaude, ConditionsByExercise)
{
    struct Caso {
        const char* ano;
        int grupo;
        const char* contem;
    };
    const std::vector<Caso> casos = {
        {"2021", 3,
         "(A.FONTE_STN LIKE '_.113%' OR A.FONTE_STN LIKE '_.115%' OR A.FONTE_STN LIKE '_.116.0040%' OR A.FONTE_STN LIKE "
         "'_.117.0040%' OR A.FONTE_STN LIKE '_.119%' OR A.FONTE_STN LIKE '_.129.0040%')"},
        {"2020", 3, "(A.FONTE_STN LIKE '_.113%' OR A.FONTE_STN LIKE '_.115%' OR A.FONTE_STN LIKE '_.116.0040%' OR "
                    "A.FONTE_STN LIKE '_.117.0040%')"},
        {"2023", 5, "((A.FONTE_STN LIKE '1.500%') OR (A.FONTE_STN LIKE '1.502%') OR (A.FONTE_STN LIKE '1.503%')) AND "
                    "COALESCE(A.COMPFR_STN,0) = 1002"},
        {"2021", 5, "(A.fonte_stn like '1.211%') or (A.fonte_stn like '1.001%' and A.tipo_msc = 'SD')"},
        {"2019", 5, "(A.fonte_stn like '_.211%') or (A.fonte_stn like '_.001%' and A.tipo_msc = 'SD')"},
        {"2022", 0, "AND A.COMPFR_STN = '1001'"},
        {"2022", 2, "A.FONTE_STN LIKE '_.54%' AND A.COMPFR_STN = '1070'"},
        {"2022", 3, "A.FONTE_STN LIKE '_.54%' AND COALESCE(A.COMPFR_STN,0) <> 1070"},
        {"2022", 7, "A.CONTA IS NOT NULL and (A.fonte_stn like '_.50_%' OR A.fonte_stn like '_.880%') and "
                    "coalesce(A.compfr_stn, '0') = '0'"},
        {"2021", 7, "coalesce(A.tipo_msc, 'N') = 'N'"},
        {"2022", 6, "coalesce(A.COMPFR_STN, '0') = '1002'"},
        {"2021", 6, "A.fonte_stn like '_.560%'"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.ano).arg(c.grupo).toStdString());
        const QString r = RegrasFalsas(QStringLiteral("MG"), QString::fromLatin1(c.ano))
                              ->GrupoRecursosEnsinoSaude(QStringLiteral("A"), quint8(c.grupo), kNenhuma);
        EXPECT_TRUE(SemBrancos(r).contains(SemBrancos(QString::fromLatin1(c.contem)), Qt::CaseInsensitive))
            << r.toStdString();
        EXPECT_TRUE(r.startsWith(QStringLiteral("((")) && r.endsWith(QStringLiteral("))")));
    }
    EXPECT_EQ(RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2022"))->GrupoRecursosEnsinoSaude(QStringLiteral("A"), 8, kNenhuma),
              QString());
}

TEST(GruposFonteSTN, CurrentAndCarriedOverParts)
{
    const auto r2021 = RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2021"));
    const QString g0 = r2021->GrupoRecursosFonteSTN(QStringLiteral("A"), QStringLiteral("B"), 0, kNenhuma);
    EXPECT_TRUE(g0.contains(QStringLiteral(") OR ((A.BALCO LIKE '3211%') AND ((B.CFPRO_ANT LIKE '12.365%'")))
        << g0.toStdString();
    EXPECT_TRUE(g0.contains(QStringLiteral("(A.CFPRO LIKE '12.365%' OR A.CFPRO LIKE '12.367%'")));
    EXPECT_TRUE(g0.contains(QStringLiteral("B.TIPO_KWIM IN ('CR')")));
    EXPECT_TRUE(g0.contains(QStringLiteral("(B.FONTE_STN LIKE '1.111%') OR (B.FONTE_STN LIKE '_.001%' AND B.TIPO_MSC = 'ED')")));
    // Only one of the aliases: only the condition on its rows.
    const QString so = r2021->GrupoRecursosFonteSTN(QStringLiteral("A"), QString(), 0, kNenhuma);
    EXPECT_FALSE(so.contains(QStringLiteral("3211")));

    const auto r2022 = RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2022"));
    const QString g3 = r2022->GrupoRecursosFonteSTN(QStringLiteral("A"), QStringLiteral("B"), 3, kNenhuma);
    EXPECT_FALSE(g3.contains(QStringLiteral("BALCO"))) << g3.toStdString();
    EXPECT_TRUE(g3.contains(QStringLiteral("B.CFPRO_ANT LIKE '12%' AND SUBSTRING(B.CFPRO_ANT FROM 4 FOR 3) IN")));
    EXPECT_TRUE(g3.contains(QStringLiteral("A.FUNCAO = '12' AND A.SUBFUNCAO IN ('362','363','364')")));
    const QString g9 = r2022->GrupoRecursosFonteSTN(QStringLiteral("A"), QString(), 9, kNenhuma);
    EXPECT_TRUE(g9.contains(QStringLiteral("COALESCE(A.COMPFR_STN,0) <> 1070")));
    EXPECT_TRUE(g9.contains(QStringLiteral("A.TIPO_KWIM = 'EF'")));
    EXPECT_TRUE(r2022->GrupoRecursosFonteSTN(QStringLiteral("A"), QString(), 7, kNenhuma)
                    .contains(QStringLiteral("COALESCE(A.COMPFR_STN,0) = 0")));
    EXPECT_EQ(r2022->GrupoRecursosFonteSTN(QStringLiteral("A"), QStringLiteral("B"), 14, kNenhuma),
              QStringLiteral("(((A.FUNCAO IS NOT NULL and A.compfr_stn = '3110') OR (A.BALCO LIKE '3211%' and "
                             "B.compfr_stn = '3110')))"));
}

TEST(GruposFonteSTN, CovidByStateAndAliases)
{
    struct Caso {
        const char* uf;
        const char* alias;
        const char* alias2;
        QString esperado;
    };
    const std::vector<Caso> casos = {
        {"RS", "", "B", QStringLiteral("((B.FONRO IN (3140,3150,3160)))")},
        {"RS", "A", "B", QStringLiteral("(((coalesce(B.FONRO,A.FONRO) IN (3140,3150,3160)) or ") + kEventoB + QStringLiteral("))")},
        {"RS", "", "", QString()},
        {"MT", "", "", QString()},
        {"MT", "A", "",
         QStringLiteral("(((A.FONRO IN (72000,73000,74000,75000,76000)) OR (A.FONRO IN (77000,80000) and exists(select "
                        "first 1 xf.fonro from fonro xf where xf.fonro = (A.FONRO) and xf.filtropadrao = 'COVID19'))))")},
        {"SP", "A", "", QStringLiteral("((") + kCovidA + QStringLiteral(" OR A.vingrupo = '312'))")},
        {"MG", "A", "B",
         QStringLiteral("((exists (select z.vingrupo from vincodigo z where z.vingrupo = B.vingrupo and z.vincodigo = "
                        "B.vincodigo and upper(filtropadrao) = 'COVID19') OR ")
             + kEventoB + QStringLiteral("))")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 '%2' '%3'").arg(c.uf, c.alias, c.alias2).toStdString());
        EXPECT_EQ((SemBrancos(RegrasFalsas(QString::fromLatin1(c.uf), QStringLiteral("2026"))
                                 ->GrupoRecursosFonteSTN(QString::fromLatin1(c.alias), QString::fromLatin1(c.alias2), 10,
                                                         kNenhuma))).toStdString(),
                  SemBrancos(c.esperado).toStdString());
    }
}

TEST(GruposFonteSTN, BuildFromGroupNumbersAndFillACheckList)
{
    const auto r = RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2022"));
    const QList<int> numeros = {13, 99, 14};
    // One group's condition, without the parentheses that close a whole choice.
    auto grupo = [&](quint8 g) {
        const QString s = r->GrupoRecursosFonteSTN(QStringLiteral("A"), QString(), g, kNenhuma);
        return s.mid(1, s.size() - 2);
    };
    const QString c = r->GrupoRecursosFonteSTN(QStringLiteral("A"), QString(), 16, &numeros);
    EXPECT_EQ(c, QStringLiteral("(") + grupo(13) + QStringLiteral(" OR ") + grupo(14) + QStringLiteral(")"));
    // Only the lowest byte is the group number.
    const QList<int> alto = {0x100 + 14};
    EXPECT_EQ(r->GrupoRecursosFonteSTN(QStringLiteral("A"), QString(), 16, &alto),
              r->GrupoRecursosFonteSTN(QStringLiteral("A"), QString(), 14, kNenhuma));

    ListaGruposGravada lista;
    r->GrupoRecursosFonteSTN(QStringLiteral("A"), QString(), 17, &lista);
    ASSERT_EQ(lista.legendas.size(), 16);
    EXPECT_EQ(lista.legendas[0], QStringLiteral("Ensino Infantil - Creche (R.Próprios-25%)"));
    EXPECT_EQ(lista.legendas[6], QStringLiteral("Fundeb Prof .Educação Básica - Fundamental"));
    EXPECT_EQ(lista.legendas[15], QStringLiteral("Transf.União Emenda Parlam. bancada"));
    // The other pickers take no group numbers.
    EXPECT_EQ(r->GrupoRecursosCovidEmendas(QStringLiteral("A"), 3, &numeros), QString());
}

} // namespace GruposRecursosTest_
