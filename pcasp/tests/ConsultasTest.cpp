// The plain questions about a state's chart: levels, masks, lists of states,
// the national categories, free resources and the cached answers.
#include "PCASPFalso.h"

#include "platform/base/Exception.h"

#include <gtest/gtest.h>

TEST(TPCASPPlano, LevelsAndMaskOfAnAccountCode)
{
    struct Caso {
        const char* uf;
        const char* ano;
        const char* padrao;
        bool msc;
        int niveis;
        const char* mascara;
    };
    const std::vector<Caso> casos = {
        {"MS", "2020", "NNN", true, 8, "0000\\.00\\.0\\.0\\.00;1;_"},
        {"MS", "2021", "NNN", true, 10, "0000\\.00\\.0\\.0\\.00\\.00\\.00;1;_"},
        {"MS", "2020", "NSN", true, 9, "0000\\.00\\.0\\.0\\.00\\.00;1;_"},
        {"TO", "2018", "NNN", false, 11, "0000\\.00\\.00\\.00\\.00\\.00\\.00\\.00;1;_"},
        {"TO", "2019", "NNN", true, 11, "0000\\.00\\.0\\.0\\.00\\.00\\.00\\.00;1;_"},
        {"RS", "2017", "NNN", false, 10, "0000\\.00\\.00\\.00\\.00\\.00\\.00;1;_"},
        {"PR", "2017", "NNN", false, 9, "0000\\.00\\.00\\.00\\.00\\.00;1;_"},
        {"PA", "2017", "NNN", false, 8, "0000\\.00\\.00\\.00\\.00;1;_"},
        {"MG", "2017", "NNN", false, 7, "0000\\.00\\.00\\.00;1;_"},
        {"BA", "2018", "NNN", true, 10, "0000\\.00\\.0\\.0\\.00\\.00\\.00;1;_"},
        {"CE", "2026", "NNN", true, 9, "0000\\.00\\.0\\.0\\.00\\.00;1;_"},
        {"RJ", "2019", "NNN", true, 9, "0000\\.00\\.0\\.0\\.00\\.00;1;_"},
        {"RJ", "2018", "NNN", true, 8, "0000\\.00\\.0\\.0\\.00;1;_"},
        {"MG", "2026", "NNN", true, 8, "0000\\.00\\.0\\.0\\.00;1;_"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.uf, c.ano, c.padrao).toStdString());
        const auto r = RegrasFalsas(QString::fromLatin1(c.uf), QString::fromLatin1(c.ano), {},
                                    QString::fromLatin1(c.padrao));
        EXPECT_EQ(r->UtilizaMSC(), c.msc);
        EXPECT_EQ(r->QtdeNiveisPlano(), c.niveis);
        EXPECT_EQ(r->MascaraConta(), QString::fromLatin1(c.mascara));
    }
}

TEST(TPCASPPlano, MaskOfAFundingSource)
{
    const std::vector<std::pair<const char*, const char*>> casos = {
        {"2018", "9.999;1;"}, {"2019", "9.999.9999;1;"}, {"2021", "9.999.9999;1;"}, {"2022", "9.999;1;"}};
    for (const auto& [ano, mascara] : casos) {
        SCOPED_TRACE(ano);
        EXPECT_EQ(RegrasFalsas(QStringLiteral("MG"), QString::fromLatin1(ano))->MascaraFonte(),
                  QString::fromLatin1(mascara));
    }
}

TEST(TPCASPPlano, DigitsOfTheSubElement)
{
    const auto r = RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2026"));
    const std::vector<std::pair<const char*, int>> casos = {{"al", 8}, {"TO", 8}, {"RO", 6}, {"rs", 6}, {"MT", 4},
                                                            {"PA", 4}, {"PR", 4}, {"MG", 2}, {"ZZ", 2}};
    for (const auto& [uf, digitos] : casos) {
        SCOPED_TRACE(uf);
        EXPECT_EQ(r->DigitosSubelemento(QString::fromLatin1(uf)), digitos);
    }
}

TEST(TPCASPPlano, FixedListOfChartStatesFrom2022)
{
    EXPECT_TRUE(RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2022"))->EstadoEmListaFixa());
    EXPECT_FALSE(RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2021"))->EstadoEmListaFixa());
    EXPECT_FALSE(RegrasFalsas(QStringLiteral("SC"), QStringLiteral("2026"))->EstadoEmListaFixa());
    // SC on the standard chart answers as SP.
    EXPECT_TRUE(RegrasFalsas(QStringLiteral("SC"), QStringLiteral("2026"), {}, QStringLiteral("SNN"))->EstadoEmListaFixa());
}

TEST(TPCASPPlano, ElementAndModalityOfAnExpenseNature)
{
    const auto mg = RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2026"));
    const auto mt2019 = RegrasFalsas(QStringLiteral("MT"), QStringLiteral("2019"));
    const auto mt2020 = RegrasFalsas(QStringLiteral("MT"), QStringLiteral("2020"));
    EXPECT_TRUE(mg->CodigoValidoEstado(QStringLiteral("3.3.90.30")));
    EXPECT_FALSE(mg->CodigoValidoEstado(QStringLiteral("3.3.71.30")));
    EXPECT_FALSE(mg->CodigoValidoEstado(QStringLiteral("3.3.50.30")));
    EXPECT_FALSE(mg->CodigoValidoEstado(QStringLiteral("3.3.90.32")));
    EXPECT_FALSE(mt2019->CodigoValidoEstado(QStringLiteral("3.3.90.32")));
    EXPECT_TRUE(mt2020->CodigoValidoEstado(QStringLiteral("3.3.90.32")));
    EXPECT_FALSE(mt2020->CodigoValidoEstado(QStringLiteral("3.3.71.32")));
    EXPECT_FALSE(mg->CodigoValidoEstado(QStringLiteral("3.3.90.39")));
}

TEST(TPCASPPlano, ConditionOfFreeResources)
{
    struct Caso {
        const char* uf;
        const char* esperado;
    };
    const std::vector<Caso> casos = {
        {"SC", ""},
        {"MG", " ( CAST(C.VINGRUPO AS INTEGER) IN (000,001) ) "},
        {"BA", " ( CAST(C.FONCODIGO AS INTEGER) IN (0,01) ) "},
        {"PI", " ( CAST(C.FONGRUPO AS INTEGER) IN (1,901) ) "},
        {"RO", " ( CAST(C.FONCODIGO AS INTEGER) IN (00,01) ) "},
        {"GO", " ((CAST(C.FONCODIGO AS INTEGER) IN (0,5,16,17,89)) OR  (CAST(C.FONCODIGO AS INTEGER) IN "
               "(90,91,92,93) AND C.VINGRUPO IN ('024','028','032'))) "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.uf);
        EXPECT_EQ(RegrasFalsas(QString::fromLatin1(c.uf), QStringLiteral("2026"))->FiltroRecursosLivres(QStringLiteral("C")),
                  QString::fromLatin1(c.esperado));
    }
    EXPECT_THROW(RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2026"))->FiltroRecursosLivres(QStringLiteral("C;drop")),
                 Exception);
}

TEST(TPCASPPlano, UsesThePCASPIsLookedUpOnce)
{
    auto dados = std::make_shared<PCASPFalso>();
    const auto r = RegrasFalsas(QStringLiteral("PA"), QStringLiteral("2014"), dados);
    dados->Responde(true, QStringLiteral("exerc_inicial"), {QStringLiteral("EXERC_INICIAL")}, {{QStringLiteral("2015")}});
    EXPECT_FALSE(r->UtilizaPcasp());
    EXPECT_FALSE(r->UtilizaPcaspEspecifico());
    EXPECT_EQ(dados->Contagem(QStringLiteral("exerc_inicial")), 1);

    // PA 2014 with the PCASP kept: no question at all.
    auto ativo = std::make_shared<PCASPFalso>();
    ativo->Responde(false, QStringLiteral("select pcasp"), {QStringLiteral("PCASP")}, {{QStringLiteral("S")}});
    const auto pa = RegrasFalsas(QStringLiteral("PA"), QStringLiteral("2014"), ativo);
    EXPECT_TRUE(pa->UtilizaPcasp());
    EXPECT_TRUE(pa->UtilizaPcaspEspecifico());
    EXPECT_EQ(ativo->Contagem(QStringLiteral("exerc_inicial")), 0);

    auto mg = std::make_shared<PCASPFalso>();
    const auto regras = RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2026"), mg);
    mg->Responde(true, QStringLiteral("exerc_inicial"), {QStringLiteral("EXERC_INICIAL")}, {{QStringLiteral("2014")}});
    EXPECT_TRUE(regras->UtilizaPcasp());
    EXPECT_FALSE(regras->UtilizaPcaspEspecifico());
}

TEST(TPCASPPlano, EventVersionAndItsMinimum)
{
    auto dados = std::make_shared<PCASPFalso>();
    const auto r = RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2026"), dados);
    dados->Responde(true, QStringLiteral("FROM VERSAO"), {QStringLiteral("VERSAO")}, {{QStringLiteral("7")}});
    EXPECT_EQ(r->VersaoEvento(), 7);
    EXPECT_TRUE(r->VersaoEventoMinima(7));
    EXPECT_FALSE(r->VersaoEventoMinima(8));
    dados->Falha(QStringLiteral("FROM VERSAO"));
    EXPECT_THROW(r->VersaoEvento(), Exception);
    EXPECT_FALSE(r->VersaoEventoMinima(1));
}

TEST(TPCASPPlano, CounterpartOfEvent81322)
{
    auto dados = std::make_shared<PCASPFalso>();
    const auto r = RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2026"), dados);
    dados->Responde(true, QStringLiteral("8.13-22"), {QStringLiteral("GRUPO"), QStringLiteral("CONTA"), QStringLiteral("D_C")},
                    {{"1", "211110101", "D"}, {"2", "218910101", "C"}, {"3", "213110100", "D"}});
    EXPECT_EQ(r->ContasEvento81322(QStringLiteral("211110101")), QStringLiteral("218910101"));
    EXPECT_EQ(r->ContasEvento81322(QStringLiteral("218910101")), QString());
    EXPECT_EQ(r->ContasEvento81322(QStringLiteral("213110100")), QStringLiteral("213110100"));
    EXPECT_EQ(r->ContasEvento81322(QStringLiteral("299999999")), QString());
    // The previous year's rows of the chart state.
    const auto& p = dados->chamadas.back().parametros;
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].second.toString(), QStringLiteral("2025"));
    EXPECT_EQ(p[1].second.toString(), QStringLiteral("MG"));
}

namespace ConsultasTest_ {

std::shared_ptr<TPCASP> comCategorias(const QString& uf, const QString& ano, const std::vector<QStringList>& linhas,
                                      std::shared_ptr<PCASPFalso> dados = {}, const QString& padrao = "NNN")
{
    if (!dados)
        dados = std::make_shared<PCASPFalso>();
    auto r = RegrasFalsas(uf, ano, dados, padrao);
    dados->Responde(true, QStringLiteral("uf = 'ZZ'"),
                    {QStringLiteral("C"), QStringLiteral("G"), QStringLiteral("M"), QStringLiteral("E"),
                     QStringLiteral("D"), QStringLiteral("TIPO")},
                    linhas);
    return r;
}


TEST(TPCASPCategorias, NationalExpenseCategories)
{
    auto dados = std::make_shared<PCASPFalso>();
    const auto r = comCategorias(QStringLiteral("MG"), QStringLiteral("2026"),
                                 {{"3", "3", "90", "00", "00", "S"}, {"3", "3", "90", "30", "00", "A"}}, dados);
    EXPECT_TRUE(r->CategoriasDespesaNacional(QStringLiteral("3.3.90.30.00"), true));
    EXPECT_FALSE(r->CategoriasDespesaNacional(QStringLiteral("3.3.90.00.00"), true));
    EXPECT_TRUE(r->CategoriasDespesaNacional(QStringLiteral("3.3.90.00.00"), false));
    EXPECT_FALSE(r->CategoriasDespesaNacional(QStringLiteral("3.3.90.39.00"), false));
    EXPECT_EQ(dados->Contagem(QStringLiteral("uf = 'ZZ'")), 1);
    // Without national categories every answer is no.
    const auto vazio = RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2026"));
    EXPECT_FALSE(vazio->CategoriasDespesaNacional(QStringLiteral("3.3.90.30.00"), false));
    EXPECT_EQ(vazio->FiltroCatecEstado(QStringLiteral("3.3.90.30"), QString()), QString());
}

TEST(TPCASPCategorias, ConditionOnTheNearestNationalLevel)
{
    struct Caso {
        const char* uf;
        const char* ano;
        std::vector<QStringList> categorias;
        const char* natureza;
        const char* complemento;
        const char* esperado;
    };
    const std::vector<QStringList> grupo33 = {{"3", "3", "00", "00", "00", "S"}};
    const std::vector<QStringList> completo = {{"3", "3", "90", "30", "00", "A"}, {"3", "1", "90", "94", "00", "A"},
                                               {"3", "3", "20", "01", "00", "A"}, {"9", "9", "99", "99", "99", "A"}};
    const std::vector<Caso> casos = {
        {"MG", "2026", grupo33, "3.3.90.30", "", " TABCATEC.CATEC LIKE '33%' "},
        {"MG", "2026", completo, "3.3.90.30.01", "", " TABCATEC.CATEC LIKE '339030%' "},
        {"MG", "2026", completo, "3.3.71.30", "", " TABCATEC.CATEC LIKE '33%' "},
        {"MG", "2026", completo, "4.4.90.52", "", " TABCATEC.CATEC LIKE '-1%' "},
        {"MG", "2026", completo, "7.7.70.00", "", " TABCATEC.CATEC LIKE '99999999%' "},
        {"MG", "2026", grupo33, "7.7.70.00", "", " TABCATEC.CATEC LIKE '-1%' "},
        {"GO", "2026", completo, "3.3.90.94", "", " TABCATEC.CATEC LIKE '319094%' "},
        {"RS", "2021", completo, "3.3.20.01.01", "",
         " (( TABCATEC.CATEC LIKE '332001%' ) OR (TABCATEC.CATEC LIKE '339098%') OR (TABCATEC.CATEC LIKE "
         "'339198%')) "},
        {"RS", "2020", completo, "3.3.20.01.01", "", " TABCATEC.CATEC LIKE '332001%' "},
        {"RS", "2021", completo, "3.3.20.01", "02", " TABCATEC.CATEC LIKE '332001%' "},
        {"RS", "2021", completo, "3.3.20.01", "01", " (( TABCATEC.CATEC LIKE '332001%' ) OR (TABCATEC.CATEC LIKE "
                                                  "'339098%') OR (TABCATEC.CATEC LIKE '339198%')) "},
        {"AL", "2022", completo, "3.3.20.01.55", "",
         " (( TABCATEC.CATEC LIKE '332001%' ) OR (TABCATEC.CATEC LIKE '339098%') OR (TABCATEC.CATEC LIKE "
         "'339198%')) "},
        {"SP", "2022", completo, "3.3.90.93.98", "",
         " (( TABCATEC.CATEC LIKE '3390%' ) OR (TABCATEC.CATEC LIKE '339098%')) "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(c.uf, c.ano, c.natureza, c.complemento).toStdString());
        const auto r = comCategorias(QString::fromLatin1(c.uf), QString::fromLatin1(c.ano), c.categorias);
        EXPECT_EQ(r->FiltroCatecEstado(QString::fromLatin1(c.natureza), QString::fromLatin1(c.complemento)),
                  QString::fromLatin1(c.esperado));
    }
}

TEST(TPCASPMovimento, ClosingMonthsHaveNoMovementAndOtherMonthsAreRefused)
{
    auto dados = std::make_shared<PCASPFalso>();
    const auto r = RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2026"), dados);
    const size_t antes = dados->chamadas.size();
    EXPECT_FALSE(r->ExisteMovimentoCaixa(13, QStringLiteral("1")));
    EXPECT_FALSE(r->ExisteMovimentoCaixa(14, QString()));
    EXPECT_EQ(dados->chamadas.size(), antes);
    EXPECT_THROW(r->ExisteMovimentoCaixa(15, QString()), Exception);
    EXPECT_THROW(r->ExisteMovimentoCaixa(-1, QString()), Exception);
    // Month 0 with no entity asks about every entity.
    EXPECT_FALSE(r->ExisteMovimentoCaixa(0, QStringLiteral("  ")));
    EXPECT_FALSE(dados->chamadas.back().sql.contains(QStringLiteral(":EMPRESA")));
    // A month with no movement asks the five sources in turn.
    EXPECT_FALSE(r->ExisteMovimentoCaixa(3, QStringLiteral("2")));
    EXPECT_EQ(dados->chamadas.size(), antes + 6);
}

} // namespace ConsultasTest_
