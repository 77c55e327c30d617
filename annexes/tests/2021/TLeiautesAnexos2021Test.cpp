// The statement-line engine over the 2021 quadro layouts: the tables and
// their columns, set or add, the worked formula examples, the fill variants.
#include "annexes/2021/TCodigosReceita2021.h"
#include "annexes/2021/TLeiautesAnexos2021.h"
#include "annexes/engine/TQuadrosAnexo.h"

#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/db/TFDQuery.h"

#include <gtest/gtest.h>

namespace Leiautes2021Test_ {

Decimal dec(const char* t)
{
    return *Decimal::parse(QString::fromLatin1(t));
}

QString colunas(TClientDataSet& t)
{
    QStringList c;
    for (int i = 0; i < t.Fields().Count(); ++i)
        c << t.Fields()[i].FieldName();
    return c.join(QLatin1Char(','));
}

struct Quadros2021 : ::testing::Test {
    TQuadrosAnexo q{leiautesAnexos2021()};
    void SetUp() override { q.setExercicio(2021); }
    TClientDataSet& tabela(const char* anexo, const char* quadro)
    {
        TClientDataSet* t = q.tabela(QString::fromLatin1(anexo), QString::fromLatin1(quadro));
        EXPECT_TRUE(t) << anexo << "/" << quadro;
        return *t;
    }
};

TEST_F(Quadros2021, TwentyEightTablesWithTheirColumnsInOrder)
{
    struct Caso {
        const char* anexo;
        const char* quadro;
        const char* colunas;
    };
    const char* const linha = "LINHA,GRUPO,DESCRICAO,";
    const char* const programa = "ORDEM,FUNCAO,SUBFUNCAO,GRUPO,PROGRAMA,DESCRICAO,";
    const QString pago = QStringLiteral("VALOR_PAGO,RESTOS_NAOPROC,RESTOS_PROC,TOTAL,FILTRO");
    const QString poderes = QStringLiteral("VL_EXECUTIVO,VL_LEGISLATIVO,VL_MUNICIPIO,FILTRO");
    const QString rp = QStringLiteral("RP_118,RP_119,TOTAL_FUNDEB_IMPOSTOS,RP_166,RP_167,TOTAL_FUNDEB_VAAT,FILTRO");
    const std::vector<std::pair<Caso, QString>> casos = {
        {{"II", "I", linha}, "VALOR,FILTRO"},
        {{"II", "II", linha}, "PERCENTUAL,VALOR,FILTRO"},
        {{"III", "I", programa}, pago},
        {{"III", "II", linha}, "VALOR,FILTRO"},
        {{"III", "III", ""}, "LINHA"},
        {{"III", "IV", ""}, "LINHA"},
        {{"IV", "I", linha}, "VALOR,FILTRO"},
        {{"IV", "II", linha}, "PERCENTUAL,VALOR,FILTRO"},
        {{"IV", "III", linha}, "VALOR,FILTRO"},
        {{"V", "I", programa}, pago},
        {{"V", "II", linha}, "VALOR,FILTRO"},
        {{"V", "III", linha}, "VALOR,FILTRO"},
        {{"VI", "I", programa}, pago},
        {{"VII", "I", "CATEC,GRUPO,DESCRICAO,"}, poderes},
        {{"VII", "II", linha}, poderes},
        {{"VII", "III", linha}, "VALOR,FILTRO"},
        {{"VII", "IV", linha}, poderes},
        {{"VIII", "I", linha}, "VALOR,FILTRO"},
        {{"VIII", "II_A", programa},
         "DESP_FUNDEB_IMPOSTOS_118,DESP_FUNDEB_IMPOSTOS_119,TOTAL_FUNDEB_IMPOSTOS,DESP_FUNDEB_VAAT_166,"
         "DESP_FUNDEB_VAAT_167,TOTAL_FUNDEB_VAAT,FILTRO"},
        {{"VIII", "II_B", linha}, rp},
        {{"VIII", "II_C", linha}, rp},
        {{"VIII", "III", linha}, "VALOR,PERCENTUAL,FILTRO"},
        {{"VIII", "IV", linha}, "VALOR,PERCENTUAL,VALOR_MAX,FILTRO"},
        {{"VIII", "V", linha}, "VALOR,PERCENTUAL,FILTRO"},
        {{"VIII", "VI", linha}, "VALOR,PERCENTUAL,FILTRO"},
        {{"VIII", "VII", linha}, "FUNDEB_IMPOSTOS,FUNDEB_VAAT,TOTAL,FILTRO"},
        {{"VIII", "VIII", linha}, "VALOR,FILTRO"},
        {{"VIII", "IX", "ORDEM,GRUPO,DESCRICAO,FONTE,"}, "SALDO_INICIAL,SALDO_FINAL,FILTRO"},
    };
    size_t n = 0;
    for (const char* a : {"II", "III", "IV", "V", "VI", "VII", "VIII"}) {
        q.criaDataSets(QString::fromLatin1(a));
        n += q.tabelas(QString::fromLatin1(a)).size();
    }
    EXPECT_EQ(n, casos.size());
    for (const auto& [c, valores] : casos) {
        TClientDataSet& t = tabela(c.anexo, c.quadro);
        EXPECT_EQ(colunas(t), QString::fromLatin1(c.colunas) + valores) << c.anexo << "/" << c.quadro;
        EXPECT_TRUE(t.Active());
    }
    EXPECT_EQ(tabela("VIII", "I").FieldByName(QStringLiteral("DESCRICAO")).Size(), 230);
    EXPECT_EQ(tabela("VIII", "II_A").FieldByName(QStringLiteral("DESCRICAO")).Size(), 200);
    EXPECT_EQ(tabela("VII", "I").IndexFieldNames(), QStringLiteral("CATEC"));
    EXPECT_EQ(tabela("VIII", "IX").IndexFieldNames(), QStringLiteral("ORDEM;GRUPO;DESCRICAO;FONTE"));
}

// Annexes II and IV replace an amount on a second write of the line; every
// other quadro adds to it. The first text stays when the second is empty.
TEST_F(Quadros2021, ASecondWriteSetsInAnnexesTwoAndFourAndAddsElsewhere)
{
    struct Caso {
        const char* anexo;
        const char* quadro;
        int valores; // amounts before FILTRO
        const char* coluna;
        const char* esperado;
    };
    for (const Caso& c : {
             Caso{"II", "I", 1, "VALOR", "2.5"},
             Caso{"II", "II", 2, "VALOR", "2.5"},
             Caso{"IV", "I", 1, "VALOR", "2.5"},
             Caso{"IV", "III", 1, "VALOR", "2.5"},
             Caso{"III", "II", 1, "VALOR", "12.5"},
             Caso{"V", "III", 1, "VALOR", "12.5"},
             Caso{"VII", "II", 3, "VL_MUNICIPIO", "12.5"},
             Caso{"VIII", "IV", 3, "VALOR_MAX", "12.5"},
             Caso{"VIII", "VII", 3, "TOTAL", "12.5"},
             Caso{"VIII", "VIII", 1, "VALOR", "12.5"},
             Caso{"VIII", "II_C", 6, "RP_167", "12.5"},
         }) {
        const QString a = QString::fromLatin1(c.anexo);
        const QString qd = QString::fromLatin1(c.quadro);
        q.criaDataSets(a);
        for (const auto& [texto, v] : {std::pair{"primeiro", "10"}, std::pair{"", "2.5"}}) {
            std::vector<Variant> l = {Variant(7), Variant(2), Variant(QString::fromLatin1(texto))};
            for (int i = 0; i < c.valores; ++i)
                l.push_back(Variant(dec(v)));
            l.push_back(Variant(QStringLiteral("X")));
            q.gravaLinha(a, qd, l);
        }
        TClientDataSet& t = tabela(c.anexo, c.quadro);
        EXPECT_EQ(t.RecordCount(), 1) << c.anexo << "/" << c.quadro;
        EXPECT_EQ(TQuadrosAnexo::valorLinha(t, QStringLiteral("7"), QString::fromLatin1(c.coluna)), dec(c.esperado))
            << c.anexo << "/" << c.quadro;
        EXPECT_EQ(t.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("primeiro"));
    }
}

TEST_F(Quadros2021, TheBareQuadrosOfAnnexThreeTakeNoLineAndTheLastQuadrosOfEightDo)
{
    q.criaDataSets(QStringLiteral("III"));
    q.gravaLinha(QStringLiteral("III"), QStringLiteral("III"), {Variant(1)});
    q.gravaLinha(QStringLiteral("III"), QStringLiteral("IV"), {Variant(1), Variant(1), Variant("x"), Variant(dec("5"))});
    EXPECT_EQ(tabela("III", "III").RecordCount(), 0);
    EXPECT_EQ(tabela("III", "IV").RecordCount(), 0);

    // Quadro IX: rows told apart by all four key columns.
    q.criaDataSets(QStringLiteral("VIII"));
    for (const char* fonte : {"118", "119", "118"})
        q.gravaLinha(QStringLiteral("VIII"), QStringLiteral("IX"),
                     {Variant(1), Variant(2), Variant("Conta"), Variant(QString::fromLatin1(fonte)), Variant(dec("1")),
                      Variant(dec("2")), Variant("")});
    TClientDataSet& ix = tabela("VIII", "IX");
    EXPECT_EQ(ix.RecordCount(), 2);
    ix.First();
    EXPECT_EQ(ix.FieldByName(QStringLiteral("FONTE")).AsString(), QStringLiteral("118"));
    EXPECT_EQ(ix.FieldByName(QStringLiteral("SALDO_FINAL")).AsDecimal(), dec("4"));
    q.gravaLinha(QStringLiteral("VIII"), QStringLiteral("VII"),
                 {Variant(30), Variant(1), Variant("x"), Variant(dec("1")), Variant(dec("2")), Variant(dec("3")), Variant("")});
    EXPECT_EQ(tabela("VIII", "VII").RecordCount(), 1);
}

// Lines 1 = 10.00, 2 = 2.50, 3 = -1.25.
TEST_F(Quadros2021, TheWorkedFormulaExamples)
{
    q.criaDataSets(QStringLiteral("V"));
    for (const auto& [n, v] : {std::pair{1, "10"}, std::pair{2, "2.5"}, std::pair{3, "-1.25"}})
        q.gravaLinha(QStringLiteral("V"), QStringLiteral("II"), {Variant(n), Variant(2), Variant("l"), Variant(dec(v)), Variant("")});
    TClientDataSet& t = tabela("V", "II");
    struct Caso {
        const char* formula;
        bool mantemNegativo;
        const char* esperado;
    };
    for (const Caso& c : {
             Caso{"CALC_1=>3", false, "11.25"},
             Caso{"CALC_+1-2", false, "7.5"},
             Caso{"CALC_+2-1", false, "0"},
             Caso{"CALC_+2-1", true, "-7.5"},
             Caso{"CALC_+1+2", false, "12.5"},
             Caso{"CALC_1+2", false, "2.5"},  // line 1 carries no sign
             Caso{"CALC_+1+1", false, "10"},  // named twice, counted once
             Caso{"CALC_56=>61", false, "0"}, // no rows
         }) {
        EXPECT_EQ(TQuadrosAnexo::somaLinhas(&t, QStringLiteral("VALOR"), QString::fromLatin1(c.formula), c.mantemNegativo),
                  dec(c.esperado))
            << c.formula;
    }
    q.criaDataSets(QStringLiteral("V"));
    for (const auto& [n, v] : {std::pair{1, "0.125"}, std::pair{2, "0.01"}, std::pair{3, "-0.135"}})
        q.gravaLinha(QStringLiteral("V"), QStringLiteral("II"), {Variant(n), Variant(2), Variant("l"), Variant(dec(v)), Variant("")});
    TClientDataSet& u = tabela("V", "II");
    EXPECT_EQ(TQuadrosAnexo::somaLinhas(&u, QStringLiteral("VALOR"), QStringLiteral("CALC_+1+2"), false), dec("0.14"));
    EXPECT_EQ(TQuadrosAnexo::somaLinhas(&u, QStringLiteral("VALOR"), QStringLiteral("CALC_+3"), false), dec("0"));
    EXPECT_EQ(TQuadrosAnexo::somaLinhas(&u, QStringLiteral("VALOR"), QStringLiteral("CALC_+3"), true), dec("-0.14"));
}

// The fill variants: annex II adds the first row of the revenue code, its
// dots removed; annex V quadro III replaces with the amount in cents; annex
// III quadro II replaces with the amount as read.
TEST_F(Quadros2021, TheFillVariantsOfTheYear)
{
    TClientDataSet resultado;
    resultado.FieldDefs().Add(QStringLiteral("CODRE"), TFieldType::ftString, 20);
    resultado.FieldDefs().Add(QStringLiteral("CHAVE"), TFieldType::ftString, 40);
    resultado.FieldDefs().Add(QStringLiteral("VALOR"), TFieldType::ftBCD, 4);
    resultado.CreateDataSet();
    for (const auto& [codre, chave, v] : {std::tuple{"111250011", "DISP_CAIXA", "100.125"},
                                         std::tuple{"111250012", "DISP_CAIXA_2", "7"}}) {
        resultado.Append();
        resultado.FieldByName(QStringLiteral("CODRE")).setAsString(QString::fromLatin1(codre));
        resultado.FieldByName(QStringLiteral("CHAVE")).setAsString(QString::fromLatin1(chave));
        resultado.FieldByName(QStringLiteral("VALOR")).setAsDecimal(dec(v));
        resultado.Post();
    }
    const auto roda = [&](const char* anexo, const char* quadro, const char* filtro, int amounts) {
        const QString a = QString::fromLatin1(anexo);
        q.criaDataSets(a);
        std::vector<Variant> l = {Variant(1), Variant(2), Variant("l")};
        for (int i = 0; i < amounts; ++i)
            l.push_back(Variant(dec("1")));
        l.push_back(Variant(QString::fromLatin1(filtro)));
        q.gravaLinha(a, QString::fromLatin1(quadro), l);
        TClientDataSet& t = tabela(anexo, quadro);
        TQuadrosAnexo::preenche(t, resultado, *TPlanosAnexos2021::preenchimento(a, QString::fromLatin1(quadro)));
        return TQuadrosAnexo::valorLinha(t, QStringLiteral("1"), QStringLiteral("VALOR")) == Decimal()
                   ? Decimal()
                   : t.FieldByName(QStringLiteral("VALOR")).AsDecimal();
    };
    EXPECT_EQ(roda("II", "I", " 1.1.1.2.50.01 ", 1), dec("101.13"));
    EXPECT_EQ(roda("V", "III", "DISP_CAIXA", 1), dec("100.13"));
    EXPECT_EQ(roda("III", "II", "DISP_CAIXA", 1), dec("100.125"));
    EXPECT_EQ(roda("VIII", "I", "DISP_CAIXA_2", 1), dec("7"));
    EXPECT_FALSE(TPlanosAnexos2021::preenchimento(QStringLiteral("VI"), QStringLiteral("I")));
}

} // namespace Leiautes2021Test_

// The chart in force until 2021, or the one from 2022: a family's details
// one level below its base code.
TEST(CodigosReceita2021, ByTheExercisesChart)
{
    struct Caso {
        int ano;
        QString TCodigosReceita2021::*campo;
        const char* codigo;
    };
    for (const Caso& c : {
             Caso{2021, &TCodigosReceita2021::recIPTU_Principal, "1.1.1.8.01.1.1"},
             Caso{2022, &TCodigosReceita2021::recIPTU_Principal, "1.1.1.2.50.0.1"},
             Caso{2021, &TCodigosReceita2021::recISS_JurosDivAtiva, "1.1.1.8.02.3.8"},
             Caso{2022, &TCodigosReceita2021::recISS_JurosDivAtiva, "1.1.1.4.51.1.8"},
             Caso{2021, &TCodigosReceita2021::recITR_Geral, "1.1.1.2.01.1"},
             Caso{2022, &TCodigosReceita2021::recITR_MultasDivAtiva, "1.1.1.2.01.1.7"},
             Caso{2021, &TCodigosReceita2021::recAdicISS_MultasJuros, "1.1.1.8.02.4.2"},
             Caso{2021, &TCodigosReceita2021::recITBI_DivAtiva, "1.1.1.8.01.4.3"},
             Caso{2022, &TCodigosReceita2021::recITBI_DivAtiva, "1.1.1.2.53.0.3"},
             Caso{2021, &TCodigosReceita2021::recCotaParte_FPM_julho, "1.7.1.8.01.4.1"},
             Caso{2022, &TCodigosReceita2021::recCotaParte_OperCred, "1.7.1.1.55.0.1"},
             Caso{2021, &TCodigosReceita2021::recTransf_Financ_ICMS, "1.7.1.8.06.1.1"},
             Caso{2022, &TCodigosReceita2021::recTransf_FUNDEB_VAAT, "1.7.1.5.50.0.1"},
             Caso{2021, &TCodigosReceita2021::recRendimentos_Aplic_Financ2, "1.3.2.1.00.5.1"},
             Caso{2022, &TCodigosReceita2021::recRendimentos_Aplic_Financ1, "1.3.2.1.01.0.1"},
             Caso{2021, &TCodigosReceita2021::recIRRF_OutrosRendimentos, "1.1.1.3.03.4.1"},
             // The 2022 chart's additions, empty before.
             Caso{2022, &TCodigosReceita2021::recIVVC_Geral, "1.1.1.4.52.0"},
             Caso{2022, &TCodigosReceita2021::recIVVC_DivAtiva, "1.1.1.4.52.0.3"},
             Caso{2022, &TCodigosReceita2021::recIVVC_MultasJurosDivAtiva, "1.1.1.4.52.0.4"},
             Caso{2022, &TCodigosReceita2021::recIVVC_MultasDivAtiva, "1.1.1.4.52.0.7"},
             Caso{2022, &TCodigosReceita2021::recIVVC_JurosDivAtiva, "1.1.1.4.52.0.8"},
             Caso{2022, &TCodigosReceita2021::recCotaParte_AuxFinan, "1.7.1.9.61.0.1"},
             Caso{2022, &TCodigosReceita2021::recAuxFinanceiro, "1.7.1.96.1.0"},
             Caso{2021, &TCodigosReceita2021::recIVVC_Geral, ""},
             Caso{2021, &TCodigosReceita2021::recCotaParte_AuxFinan, ""},
             Caso{2021, &TCodigosReceita2021::recAuxFinanceiro, ""},
         }) {
        TCodigosReceita2021 r;
        r.carregaCodigosReceita(c.ano);
        EXPECT_EQ(r.*c.campo, QString::fromLatin1(c.codigo)) << c.ano << " " << c.codigo;
    }
}
