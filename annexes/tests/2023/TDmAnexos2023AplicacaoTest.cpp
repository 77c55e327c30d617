// Annexes II, III and IV of 2023 over the year fixture with the rural land
// tax rows: annex III's own quadro II, the ITR block of annexes II and IV and
// their print order, and the quadro rows and report text as golden files.
#include "annexes/tests/2023/BaseAnexos2023.h"
#include "annexes/tests/2023/FixturaItr2023.h"
#include "annexes/tests/2024/Fixtura2024.h"
#include "platform/testkit/GoldenFile.h"

#include <map>

namespace TDmAnexos2023AplicacaoTest_ {

using BaseAnexos::D;

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

using BaseAnexos2023::dump;
using BaseAnexos2023::linhas;

// Line -> text column of a LINHA-keyed quadro.
std::map<int, QString> textos(TClientDataSet& t, const char* coluna)
{
    std::map<int, QString> r;
    for (t.First(); !t.Eof(); t.Next())
        r[t.FieldByName(QStringLiteral("LINHA")).AsInteger()] = t.FieldByName(QLatin1String(coluna)).AsString();
    return r;
}

struct Aplicacao2023 : BaseAnexos2023::Teste {
    TDmAnexos2024& prepara(QDate fim, const QStringList& extras = {})
    {
        return instala(2023, Fixtura2024::fixtura({2023}) + FixturaItr2023::receitasItr() + extras, fim);
    }
    void semErros() const { EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString(); }
};

// Quadro II by period and options. Amounts from the fixtures' comments:
// paid 10.000 (14.500 liquidated; by June 8.800, 13.800 liquidated), FUNDEB 1.600, year-end
// payables 5.000 / 2.000 / 500 all without cash, FUNDEB unused 150 (June
// 90), FUNDEB payables cancelled 100 (June 60); the earlier payable paid
// without cash 300. No commitment is cancelled in the period.
TEST_F(Aplicacao2023, AnnexIIIQuadroII)
{
    struct Caso {
        const char* nome;
        QDate fim;
        bool liquidado;
        bool restoAnterior;
        std::map<int, const char*> esperado;
    };
    const Caso casos[] = {
        // Line 22 subtracts line 12 and no surplus.
        {"year-end",
         QDate(2023, 12, 31),
         false,
         false,
         {{1, "10000"}, {2, "1600"}, {3, "7500"}, {4, "5000"}, {5, "2000"}, {6, "500"}, {7, "0"}, {8, "0"},
          {9, "0"}, {10, "0"}, {11, "0"}, {12, "7500"}, {13, "5000"}, {14, "2000"}, {15, "500"}, {16, "150"},
          {17, "100"}, {21, "100"}, {22, "11350"}}},
        // Line 22 adds the earlier years' payables paid without cash (line 8).
        {"year-end earlier payable",
         QDate(2023, 12, 31),
         false,
         true,
         {{1, "10000"}, {3, "7500"}, {7, "0"}, {8, "300"}, {9, "300"}, {10, "0"}, {11, "0"}, {12, "7500"},
          {16, "150"}, {17, "100"}, {22, "11650"}}},
        // Liquidated spending: no payables helper, lines 9 to 11 at 0 too.
        {"year-end liquidated",
         QDate(2023, 12, 31),
         true,
         true,
         {{1, "14500"}, {2, "1600"}, {3, "7500"}, {4, "5000"}, {5, "2000"}, {6, "500"}, {7, "0"}, {8, "0"},
          {9, "0"}, {10, "0"}, {11, "0"}, {12, "0"}, {13, "0"}, {14, "0"}, {15, "0"}, {16, "150"}, {17, "100"},
          {18, "0"}, {19, "0"}, {20, "0"}, {21, "100"}, {22, "23350"}}},
        {"June liquidated",
         QDate(2023, 6, 30),
         true,
         true,
         {{1, "13800"}, {3, "0"}, {7, "0"}, {8, "0"}, {9, "0"}, {10, "0"}, {11, "0"}, {12, "0"}, {16, "90"},
          {17, "60"}, {21, "60"}, {22, "15250"}}},
        // Not year-end: no year-end payables, none inscribed.
        {"June",
         QDate(2023, 6, 30),
         false,
         true,
         {{1, "8800"}, {2, "1600"}, {3, "0"}, {4, "0"}, {5, "0"}, {6, "0"}, {7, "0"}, {8, "300"}, {9, "300"},
          {12, "0"}, {13, "0"}, {14, "0"}, {15, "0"}, {16, "90"}, {17, "60"}, {21, "60"}, {22, "10550"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TDmAnexos2024& m = prepara(c.fim, c.restoAnterior ? FixturaItr2023::restosAnteriores() : QStringList{});
        m.opcaoDespLiq = c.liquidado;
        // The 2024 typed item has no place in this exercise: never read.
        m.ANIII_QII_RP8 = true;
        m.RPSFPGImp = D("100");
        m.RPSFPGAux = D("50");
        m.RPSFPGComp = D("25");
        m.imprimir(QStringLiteral("III"), false);
        semErros();
        const auto v = linhas(tabela("III", "II"));
        EXPECT_EQ(v.size(), 22u);
        for (const auto& [linha, valor] : c.esperado)
            EXPECT_EQ(v.at(linha), D(valor)) << "line " << linha;
    }
}

// Total applied below zero stores 0.
TEST_F(Aplicacao2023, AnnexIIITotalNeverBelowZero)
{
    TDmAnexos2024& m = prepara(QDate(2023, 12, 31),
                               {QStringLiteral("UPDATE ANEXO_RREO_08_MENSAL SET FUNDEB = 99999 WHERE CODIGO = 54")});
    m.imprimir(QStringLiteral("III"), false);
    semErros();
    const auto v = linhas(tabela("III", "II"));
    EXPECT_EQ(v.at(16), D("99999"));
    EXPECT_EQ(v.at(22), Decimal());
}

// The lines of quadro II that differ from 2024, and the surplus line gone.
TEST_F(Aplicacao2023, AnnexIIIQuadroIIFixedLines)
{
    prepara(QDate(2023, 12, 31));
    dm->imprimir(QStringLiteral("III"), false);
    const auto texto = textos(tabela("III", "II"), "DESCRICAO");
    const auto filtro = textos(tabela("III", "II"), "FILTRO");
    const auto grupo = linhas(tabela("III", "II"), "GRUPO");
    struct Caso {
        int linha;
        int grupo;
        const char* texto;
        const char* filtro;
    };
    const Caso casos[] = {
        {6, 2, "  7.3 - RECURSOS NÃO VINCULADOS DA COMPENSAÇÃO DE IMPOSTOS - ARTIGO 9º DA LC 141/2012", ""},
        {7, 1, "8 - VALOR APLICADO ATÉ O PRIMEIRO QUADRIMESTRE QUE INTEGRARÁ O LIMITE CONSTITUCIONAL", ""},
        {8, 1,
         "9 - RESTOS A PAGAR DE EXERCÍCIOS ANTERIORES SEM DISPONIBILIDADE FINANCEIRA PAGOS NO EXERCÍCIO ATUAL "
         "(CONSULTA 932.736)",
         "CALC_+9+10+11"},
        {9, 2, "  9.1 - IMPOSTOS E TRANSFERENCIAS DE IMPOSTOS", ""},
        {10, 2,
         "  9.2 - RECUSOS DO AUXÍLIO FINANCEIRO - OUTORGA CRÉDITO TRIBUTÁRIO ICMS - ART. 5º, INCISO V, EC Nº 123/2022",
         ""},
        {11, 2, "  9.3 - RECURSOS NÃO VINCULADOS DA COMPENSAÇÃO DE IMPOSTOS - ARTIGO 9º DA LC 141/2012", ""},
        {12, 1, "10 - RESTOS A PAGAR INSCRITOS NO EXERCÍCIO SEM DISPONIBILIDADE FINANCEIRA", "CALC_+13+14+15"},
        {15, 2, "  10.3 - RECURSOS NÃO VINCULADOS DA COMPENSAÇÃO DE IMPOSTOS - ARTIGO 9º DA LC 141/2012", ""},
        {20, 2, "  12.3 - RECURSOS NÃO VINCULADOS DA COMPENSAÇÃO DE IMPOSTOS - ARTIGO 9º DA LC 141/2012", ""},
        {22, 0, "13 - TOTAL APLICADO ((5 + 6 + 7 + 8 + 9) - ( 10 + 11 + 12))", "CALC_+1+2+3+7+8-12-16-17"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        EXPECT_EQ(texto.at(c.linha), u(c.texto));
        EXPECT_EQ(filtro.at(c.linha), u(c.filtro));
        EXPECT_EQ(grupo.at(c.linha), Decimal::fromInt(c.grupo));
    }
    for (const auto& [linha, t] : texto)
        EXPECT_FALSE(t.contains(u("SUPERÁVIT"))) << "line " << linha;
}

// The rural land tax under agreement in lines 45 to 53, the block line 44,
// the tax subtotal 54 and the total of both annexes; ORDENACAO of the block.
TEST_F(Aplicacao2023, ItrBlockOfAnnexesIIAndIV)
{
    struct Caso {
        const char* nome;
        const char* anexo;
        QDate fim;
        int deslocamento; // ORDENACAO - LINHA of lines 44 to 53
        int ordenacao54;
        int linhaTotal;
        const char *l44, *l46, *subtotal, *total;
    };
    const Caso casos[] = {
        {"II year-end", "II", QDate(2023, 12, 31), 0, 60, 66, "1080", "50", "19180", "47680"},
        {"II June", "II", QDate(2023, 6, 30), 0, 60, 66, "1030", "0", "17130", "45130"},
        {"IV year-end", "IV", QDate(2023, 12, 31), 1, 55, 63, "1080", "50", "18880", "47380"},
        {"IV June", "IV", QDate(2023, 6, 30), 1, 55, 63, "1030", "0", "16830", "44830"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TDmAnexos2024& m = prepara(c.fim);
        m.opcaoDespLiq = true;
        m.imprimir(QLatin1String(c.anexo), false);
        semErros();
        TClientDataSet& q1 = tabela(c.anexo, "I");
        const auto v = linhas(q1);
        const std::map<int, const char*> itr = {{45, "1000"}, {46, c.l46}, {47, "200"}, {48, "30"},  {49, "11"},
                                                {50, "12"},   {51, "13"},  {52, "14"},  {53, "-250"}, {44, c.l44},
                                                {54, c.subtotal}, {c.linhaTotal, c.total}};
        for (const auto& [linha, valor] : itr)
            EXPECT_EQ(v.at(linha), D(valor)) << "line " << linha;
        const auto ordem = textos(q1, "ORDENACAO");
        const auto filtro = textos(q1, "FILTRO");
        for (int l = 44; l <= 53; ++l)
            EXPECT_EQ(ordem.at(l), QString::number(l + c.deslocamento)) << "line " << l;
        EXPECT_EQ(ordem.at(54), QString::number(c.ordenacao54));
        EXPECT_EQ(filtro.at(44), QStringLiteral("CALC_45=>53"));
        EXPECT_EQ(filtro.at(45), QStringLiteral("1.1.1.2.01.1.1"));
        EXPECT_EQ(filtro.at(52), QStringLiteral("1.1.1.2.01.1.8"));
        EXPECT_EQ(filtro.at(53), QStringLiteral("DED_ITR"));
        EXPECT_EQ(textos(q1, "DESCRICAO").at(51),
                  u("    1.1.1.2.01.1.7 - Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados "
                    "-Multas da Dívida Ativa"));
    }
    // Annex II's amount applied is the 2023 annex III's line 22.
    prepara(QDate(2023, 12, 31));
    dm->opcaoDespLiq = true;
    dm->imprimir(QStringLiteral("II"), false);
    EXPECT_EQ(linhas(tabela("II", "II")).at(2), D("23350"));
}

// Annex IV's ITR rows print between the IRRF deduction and the subtotal.
TEST_F(Aplicacao2023, AnnexIVPrintsTheItrBlockInPlace)
{
    prepara(QDate(2023, 12, 31));
    dm->opcaoDespLiq = true;
    const QString t = pdf(QStringLiteral("IV"), QStringLiteral("Anexo_IV_ordem"));
    semErros();
    const qsizetype irrf = t.indexOf(u("Deduções da Receita do IRRF"));
    const qsizetype bloco = t.indexOf(u("1.5 - Receita resultante do Imposto Territorial Rural"));
    const qsizetype principal = t.indexOf(u("1.1.1.2.01.1.1 - Imposto sobre a Propriedade Territorial Rural"));
    const qsizetype deducao = t.indexOf(u("Deduções da Receita do ITR"));
    const qsizetype subtotal = t.indexOf(QStringLiteral("Subtotal"));
    EXPECT_GE(irrf, 0);
    EXPECT_LT(irrf, bloco);
    EXPECT_LT(bloco, principal);
    EXPECT_LT(principal, deducao);
    EXPECT_LT(deducao, subtotal);
}

// The quadro rows and the report text of annexes III, II and IV, year-end
// and June.
TEST_F(Aplicacao2023, GoldenRowsAndReportText)
{
    struct Caso {
        const char* nome;
        QDate fim;
    };
    const Caso casos[] = {{"anual", QDate(2023, 12, 31)}, {"junho", QDate(2023, 6, 30)}};
    for (const Caso& c : casos) {
        for (const char* anexo : {"III", "II", "IV"}) {
            SCOPED_TRACE(std::string(c.nome) + " " + anexo);
            TDmAnexos2024& m = prepara(c.fim, FixturaItr2023::restosAnteriores());
            m.crechepiso = D("4420.55");
            m.crechelei = QStringLiteral("11601");
            const QString nome = QStringLiteral("Anexo_%1_%2").arg(QLatin1String(anexo), QLatin1String(c.nome));
            const QString texto = pdf(QLatin1String(anexo), nome);
            semErros();
            const QString pasta = QStringLiteral("annexes/tests/golden/2023/%1/").arg(QLatin1String(anexo));
            EXPECT_TRUE(::GoldenFile::CompareBytes(texto.toUtf8(), ::GoldenFile::SourcePath(pasta + nome + ".txt")));
            EXPECT_TRUE(::GoldenFile::CompareBytes(dump(m, QLatin1String(anexo)).toUtf8(),
                                                   ::GoldenFile::SourcePath(pasta + nome + "_quadros.txt")));
        }
    }
}

} // namespace TDmAnexos2023AplicacaoTest_
