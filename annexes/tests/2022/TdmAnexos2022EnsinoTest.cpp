// Annexes III and II of the 2022 module: the spending of function 12 and the
// total applied with the FUNDEB net result, the typed lines and the salary
// floors; the revenue base with the fuel-tax group in its print order; two
// client bases; January to October and the whole year.
#include "annexes/tests/2021/BaseAnexos2021.h"
#include "annexes/tests/2021/FixturaRestos2021.h"
#include "annexes/tests/2022/BaseAnexos2022.h"
#include "annexes/tests/2022/FixturaEnsino2022.h"
#include "platform/testkit/GoldenFile.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace TdmAnexos2022EnsinoTest_ {

using BaseAnexos::D;

using BaseAnexos::programas;

using BaseAnexos::valores;

// The values of a LINHA-keyed quadro, lines in the table's current order.
std::vector<int> ordemDasLinhas(TClientDataSet& t)
{
    // First and Next walk the index the table has active, so the result shows how the module left
    // the table sorted. The walk ends at Eof, and a caller that wants a certain record must move
    // the cursor itself.
    std::vector<int> r;
    for (t.First(); !t.Eof(); t.Next())
        r.push_back(t.FieldByName(QStringLiteral("LINHA")).AsInteger());
    return r;
}

// The 2021 module with its revenue query's keys in view.
struct Sonda2021 : TdmAnexos2021 {
    std::map<QString, Decimal> receita()
    {
        carregaCodigosReceita();
        abreReceitaAnexoII(TConsultaReceita2021{});
        std::map<QString, Decimal> r;
        // A key that came twice would keep its last amount; the rows are not added up here.
        for (cdsAUX.First(); !cdsAUX.Eof(); cdsAUX.Next())
            r[cdsAUX.FieldByName(QStringLiteral("CODRE")).AsString()] = cdsAUX.FieldByName(QStringLiteral("VALOR")).AsBCD();
        // Closed again because the test goes on to print annex II with this same module.
        cdsAUX.Close();
        return r;
    }
};

// One expected amount of a quadro. It is kept as text and turned into a Decimal by D, so no binary
// floating point comes between the figure written here and the comparison.
struct LinhaQuadro {
    const char* quadro;
    int linha;
    const char* valor;
};

// The TEST_F bodies stand outside the namespace, but their classes derive from this fixture. The
// helpers are therefore repeated as members, which lets the tests use the short names.
class Base : public BaseAnexos2022::Teste {
protected:
    using LinhaQuadro = TdmAnexos2022EnsinoTest_::LinhaQuadro;
    // The qualified name is needed: inside the class a plain D would be this member, calling
    // itself without end.
    static Decimal D(const char* v) { return TdmAnexos2022EnsinoTest_::D(v); }
    static QStringList valores(std::initializer_list<const char*> v) { return TdmAnexos2022EnsinoTest_::valores(v); }
    TdmAnexos2022& prepara(QDate fim = {}, const QStringList& mais = {},
                           const std::function<void(TestInstalacao&)>& antesDoDM = {})
    {
        return instala(2022, FixturaEnsino2022::linhas() + mais, fim, antesDoDM);
    }
    // Reads one amount after the annex is computed. A line that is absent gives -999999, an amount
    // no test expects, so the comparison fails showing that number instead of an exception ending
    // the test.
    Decimal valor(const char* anexo, const char* quadro, int linha)
    {
        const auto l = BaseAnexos::linhas(tabela(anexo, quadro));
        const auto it = l.find(linha);
        return it == l.end() ? Decimal::fromInt(-999999) : it->second;
    }
    QString erros() const { return mensagens().join(QLatin1Char('\n')); }
};

// The counterpart for the test that runs the 2021 module, which needs the 2021 installation and
// module type.
class Base2021 : public BaseAnexos2021::Teste {
protected:
    static Decimal D(const char* v) { return TdmAnexos2022EnsinoTest_::D(v); }
};

} // namespace TdmAnexos2022EnsinoTest_

using DmAnexos2022Ensino = TdmAnexos2022EnsinoTest_::Base;
using DmAnexos2022Ensino2021 = TdmAnexos2022EnsinoTest_::Base2021;

// Annex III worked out by hand from the fixture: quadro IV's line 1 is the
// transfers less the returns, the financial aid (line 10) adds to the
// contribution, and the negative net result (line 11) is quadro II's line 2.
TEST_F(DmAnexos2022Ensino, AnexoIIIQuadrosDoAno)
{
    struct Caso {
        const char* nome;
        QDate fim;
        // The keys hold block, subfunction, level and programme: "2|361|3|0012" is programme 0012
        // under subfunction 361 in block 2. The fourth amount is the sum of the other three, as in
        // 6000 + 2000 + 5000 = 13000, and block 4 adds blocks 2 and 3, as in 13000 + 2500 = 15500.
        std::map<QString, QStringList> quadroI;
        std::vector<LinhaQuadro> linhas;
    };
    const Caso casos[] = {
        {"janeiro a outubro",
         QDate(2022, 10, 31),
         {{"2|0|1|0", valores({"6000.00", "2000.00", "5000.00", "13000.00"})},
          {"2|361|2|0", valores({"6000.00", "2000.00", "2000.00", "10000.00"})},
          {"2|361|3|0012", valores({"6000.00", "2000.00", "2000.00", "10000.00"})},
          {"2|365|2|0", valores({"0.00", "0.00", "3000.00", "3000.00"})},
          {"2|365|3|0020", valores({"0.00", "0.00", "3000.00", "3000.00"})},
          {"3|0|1|0", valores({"2000.00", "300.00", "200.00", "2500.00"})},
          {"3|361|2|0", valores({"2000.00", "300.00", "200.00", "2500.00"})},
          {"3|361|3|0012", valores({"2000.00", "300.00", "200.00", "2500.00"})},
          {"4|0|1|0", valores({"8000.00", "2300.00", "5200.00", "15500.00"})}},
         {{"IV", 1, "1300"}, {"IV", 2, "1500"}, {"IV", 3, "200"}, {"IV", 4, "2200"}, {"IV", 5, "1600"},
          {"IV", 6, "0"}, {"IV", 7, "0"}, {"IV", 8, "0"}, {"IV", 9, "0"}, {"IV", 10, "600"}, {"IV", 11, "-900"},
          {"III", 1, "6500"}, {"III", 2, "5500"}, {"III", 3, "1000"}, {"III", 4, "4200"}, {"III", 5, "2700"},
          {"III", 6, "1500"}, {"III", 7, "2800"}, {"III", 8, "2800"}, {"III", 9, "0"}, {"III", 13, "2800"},
          {"III", 14, "2800"}, {"III", 15, "0"},
          // 8000 + 800 + 7500 - (-900) - 4700
          {"II", 1, "8000"}, {"II", 2, "-900"}, {"II", 3, "800"}, {"II", 4, "7500"}, {"II", 5, "7000"},
          {"II", 6, "500"}, {"II", 7, "4700"}, {"II", 8, "4200"}, {"II", 9, "500"}, {"II", 10, "0"},
          {"II", 11, "0"}, {"II", 12, "0"}, {"II", 13, "0"}, {"II", 16, "12500"}}},
        {"ano",
         QDate(2022, 12, 31),
         {{"2|0|1|0", valores({"7000.00", "2000.00", "4000.00", "13000.00"})},
          {"2|361|2|0", valores({"6000.00", "2000.00", "2000.00", "10000.00"})},
          {"2|361|3|0012", valores({"6000.00", "2000.00", "2000.00", "10000.00"})},
          {"2|365|2|0", valores({"1000.00", "0.00", "2000.00", "3000.00"})},
          {"2|365|3|0020", valores({"1000.00", "0.00", "2000.00", "3000.00"})},
          {"3|0|1|0", valores({"2000.00", "300.00", "200.00", "2500.00"})},
          {"3|361|2|0", valores({"2000.00", "300.00", "200.00", "2500.00"})},
          {"3|361|3|0012", valores({"2000.00", "300.00", "200.00", "2500.00"})},
          {"4|0|1|0", valores({"9000.00", "2300.00", "4200.00", "15500.00"})}},
         {{"IV", 1, "1300"}, {"IV", 2, "1500"}, {"IV", 3, "200"}, {"IV", 4, "2600"}, {"IV", 5, "1600"},
          {"IV", 6, "400"}, {"IV", 10, "600"}, {"IV", 11, "-1300"},
          {"III", 1, "5500"}, {"III", 2, "4500"}, {"III", 7, "1800"}, {"III", 14, "1800"},
          // 9000 + 800 + 6500 - (-1300) - 4700
          {"II", 1, "9000"}, {"II", 2, "-1300"}, {"II", 3, "800"}, {"II", 4, "6500"}, {"II", 7, "4700"},
          {"II", 8, "4200"}, {"II", 9, "500"}, {"II", 16, "12900"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TdmAnexos2022& m = prepara(c.fim);
        m.imprimir(QStringLiteral("III"), false);
        // Checked before the amounts because a failed print is told by a message, not by an
        // exception; the text then explains the wrong amounts that follow.
        EXPECT_TRUE(mensagens().isEmpty()) << erros().toStdString();
        EXPECT_EQ(TdmAnexos2022EnsinoTest_::programas(tabela("III", "I")), c.quadroI);
        for (const LinhaQuadro& l : c.linhas) {
            EXPECT_EQ(valor("III", l.quadro, l.linha), D(l.valor)) << "quadro " << l.quadro << " linha " << l.linha;
        }
        // The lists above leave some lines out, such as 14 and 15 of quadro II, so the counts are
        // what notices a line lost or added there.
        EXPECT_EQ(tabela("III", "II").RecordCount(), 16);
        EXPECT_EQ(tabela("III", "III").RecordCount(), 15);
        EXPECT_EQ(tabela("III", "IV").RecordCount(), 11);
        EXPECT_EQ(tabela("III", "V").RecordCount(), 9);
    }
}

// Quadro IV's changed lines as the statement reads them.
TEST_F(DmAnexos2022Ensino, AnexoIIIQuadroIVLinhas)
{
    prepara().imprimir(QStringLiteral("III"), false);
    struct Caso {
        int linha, grupo;
        const char *descricao, *filtro;
    };
    const Caso casos[] = {
        {1, 1, "17 - RECEITAS RECEBIDAS DO FUNDEB NO EXERCÍCIO", "CALC_+2-3"},
        {4, 1, "18 - CONTRIBUIÇÃO AO FUNDEB (LEI Nº 14.113/2020)", "CALC_5=>10"},
        {10, 2, "  18.6 - AUXÍLIO FINANCEIRO - OUTORGA CRÉDITO TRIBUTÁRIO ICMS - ART. 5º, INCISO V, EC Nº 123/2022",
         "AUX_FIN"},
        {11, 0, "19 - TOTAL DO RESULTADO LÍQUIDO DAS TRANSFERÊNCIAS DO FUNDEB (17 - 18 )", "CALC_+1-4"},
    };
    TClientDataSet& t = tabela("III", "IV");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        // A failed Locate has to stop the test, or the fields of some other line would be
        // compared.
        ASSERT_TRUE(t.Locate(QStringLiteral("LINHA"), Variant(qint64(c.linha))));
        EXPECT_EQ(t.FieldByName(QStringLiteral("GRUPO")).AsInteger(), c.grupo);
        EXPECT_EQ(t.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QString::fromUtf8(c.descricao));
        EXPECT_EQ(t.FieldByName(QStringLiteral("FILTRO")).AsString(), QLatin1String(c.filtro));
    }
}

// Returns above the transfers leave line 1 at 0; the net result follows the
// contribution alone, negative, into quadro II.
TEST_F(DmAnexos2022Ensino, AnexoIIIDevolucoesAcimaDasTransferencias)
{
    prepara({}, {QStringLiteral("INSERT INTO TRANSFERENCIA (NTRANSF, DB, CONTAORIGEM, CONTADORIGEM, VALOR, DTLAN, "
                                "DEVOLUCAO_FUNDEB) VALUES (2, 1, '20', '1', 2000, '2022-05-10', 'S')")})
        .imprimir(QStringLiteral("III"), false);
    EXPECT_TRUE(mensagens().isEmpty()) << erros().toStdString();
    EXPECT_EQ(valor("III", "IV", 3), D("2200"));
    EXPECT_EQ(valor("III", "IV", 1), D("0"));
    EXPECT_EQ(valor("III", "IV", 11), D("-2600"));
    EXPECT_EQ(valor("III", "II", 2), D("-2600"));
    // The negative result is subtracted and so raises the total: 9000 + 800 + 6500 + 2600 - 4700 =
    // 14200.
    EXPECT_EQ(valor("III", "II", 16), D("14200"));
}

// Typed amounts replace quadro II lines 11 and 12 exactly, negative too, and
// reach lines 10 and 16; 0 keeps the amounts computed from the payables
// document (250,00 of taxes and 80,00 of FUNDEB paid in the year).
TEST_F(DmAnexos2022Ensino, AnexoIIIDigitadosNoQuadroII)
{
    using FixturaRestos2021::Inscrito;
    const QByteArray documento =
        FixturaRestos2021::documento({Inscrito{"N", "101", "401"}, Inscrito{"N", "118", "402"}});
    const QStringList pagamentos = {
        QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, NEMPG, FICHA, DTPAG, VAPAG) "
                       "VALUES (1, 401, 401, 201, '2022-05-10', 250)"),
        QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, NEMPG, FICHA, DTPAG, VAPAG) "
                       "VALUES (1, 402, 402, 201, '2022-05-10', 80)")};
    struct Caso {
        const char *imposto, *fundeb;
        const char *l11, *l12, *l10, *l16;
    };
    const Caso casos[] = {
        {"0", "0", "250", "80", "330", "13230"},
        {"123.4567", "0", "123.4567", "80", "203.46", "13103.46"},
        {"-250", "300.25", "-250", "300.25", "50.25", "12950.25"},
        {"0", "-100", "250", "-100", "150", "13050"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.imposto) + " " + c.fundeb);
        // The document goes into both years' databases, so the 2021 one has to be created first.
        // All of this happens before the module exists, through the hook that instala takes.
        TdmAnexos2022& m = prepara({}, pagamentos, [&](TestInstalacao& i) {
            BaseAnexos2022::Teste::criaAnterior(i);
            for (const QString& ano : {QStringLiteral("2021"), QStringLiteral("2022")})
                i.Executa(ano,
                          QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) "
                                         "VALUES ('GAVRO_IDERP.XML', :A, -1)"),
                          {Variant(documento)});
        });
        // Set on the module prepara has just returned and before imprimir, which reads them;
        // values put on the module of an earlier case would not reach this one.
        m.ANIII_QIIimposto = D(c.imposto);
        m.ANIII_QIIfundeb = D(c.fundeb);
        m.imprimir(QStringLiteral("III"), false);
        EXPECT_TRUE(mensagens().isEmpty()) << erros().toStdString();
        EXPECT_EQ(valor("III", "II", 11), D(c.l11));
        EXPECT_EQ(valor("III", "II", 12), D(c.l12));
        EXPECT_EQ(valor("III", "II", 10), D(c.l10));
        EXPECT_EQ(valor("III", "II", 16), D(c.l16));
    }
}

// Quadro V holds what was typed: floors in cents, laws as numbers, an empty
// law 0, the heading lines 0.
TEST_F(DmAnexos2022Ensino, AnexoIIIPisosSalariais)
{
    TdmAnexos2022& m = prepara();
    m.crechelei = QStringLiteral("40");
    m.crechepiso = D("9876.5");
    m.prelei = QString();
    m.prepiso = Decimal();
    m.fundamentallei = QStringLiteral(" 123 ");
    // The half cent goes up: 3000.125 becomes 3000.13, where rounding half to even would give
    // 3000.12.
    m.fundamentalpiso = D("3000.125");
    m.imprimir(QStringLiteral("III"), false);
    EXPECT_TRUE(mensagens().isEmpty()) << erros().toStdString();
    const std::map<int, Decimal> esperado = {{1, D("0")}, {2, D("9876.50")}, {3, D("40")},
                                             {4, D("0")}, {5, D("0")},       {6, D("0")},
                                             {7, D("0")}, {8, D("3000.13")}, {9, D("123")}};
    // Comparing whole maps also fixes the set of lines: exactly 1 to 9, with the headings at 1, 4
    // and 7 and a floor and its law after each.
    EXPECT_EQ(BaseAnexos::linhas(tabela("III", "V")), esperado);
    TClientDataSet& t = tabela("III", "V");
    ASSERT_TRUE(t.Locate(QStringLiteral("LINHA"), Variant(qint64(4))));
    EXPECT_EQ(t.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("Pré Escola"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("GRUPO")).AsInteger(), 1);
    ASSERT_TRUE(t.Locate(QStringLiteral("LINHA"), Variant(qint64(9))));
    EXPECT_EQ(t.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
              QStringLiteral("  Informe o número da Lei Municipal que instituiu o valor do piso salarial"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("GRUPO")).AsInteger(), 3);
}

// A law that is not a plain number is refused before anything is computed,
// naming its stage, by annex III and by annex II, which computes annex III.
TEST_F(DmAnexos2022Ensino, LeiQueNaoENumeroRecusada)
{
    struct Caso {
        const char* anexo;
        const char *creche, *pre, *fundamental;
        const char* mensagem;
    };
    // The second case types a good creche law so that the check gets as far as the next stage.
    // "12a" and "1/2022" begin with digits, so reading a leading number and dropping the rest
    // would not pass.
    const Caso casos[] = {
        {"III", "12a", "", "", "O número da Lei Municipal do piso salarial da Creche não é um número: 12a"},
        {"III", "40", "lei 7", "", "O número da Lei Municipal do piso salarial da Pré Escola não é um número: lei 7"},
        {"II", "", "", "1/2022",
         "O número da Lei Municipal do piso salarial dos Anos iniciais do ensino fundamental não é um número: "
         "1/2022"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        TdmAnexos2022& m = prepara();
        m.crechelei = QString::fromUtf8(c.creche);
        m.prelei = QString::fromUtf8(c.pre);
        m.fundamentallei = QString::fromUtf8(c.fundamental);
        m.imprimir(QLatin1String(c.anexo), false);
        // Exactly one message, and an assertion that stops the test, since the next line reads the
        // first entry.
        ASSERT_EQ(mensagens().size(), 1);
        EXPECT_EQ(mensagens()[0], QStringLiteral("O seguinte erro ocorreu ao imprimir o anexo: \r")
                                      + QString::fromUtf8(c.mensagem));
        // Both annexes are looked at whichever was asked for, because annex II fills the tables of
        // annex III as well. A table may be closed or open without rows; RecordCount is asked only
        // of an open one.
        for (const char* a : {"II", "III"}) {
            for (TClientDataSet* t : m.quadros().tabelas(QLatin1String(a))) {
                EXPECT_TRUE(!t->Active() || t->RecordCount() == 0) << t->Name().toStdString();
            }
        }
    }
}

// Annex II worked out by hand: the fuel-tax lines sum into line 67, which is
// in the tax subtotal (54) and the total (66); the aid of line 61; C is
// annex III's line 16.
TEST_F(DmAnexos2022Ensino, AnexoIIQuadrosDoAno)
{
    struct Caso {
        const char* nome;
        QDate fim;
        std::map<int, const char*> quadroI; // the lines that are not 0
        const char *b, *c, *percentualC, *d, *percentualD;
    };
    const Caso casos[] = {
        {"janeiro a outubro",
         QDate(2022, 10, 31),
         {{2, "10000"}, {3, "10000"}, {13, "300"}, {21, "-500"}, {22, "5400"}, {23, "6000"}, {39, "-600"},
          {67, "550"}, {68, "700"}, {72, "-150"}, {54, "15950"}, {56, "20000"}, {61, "3000"}, {62, "8000"},
          {65, "31000"}, {66, "46950"}},
         "11737.50", "12500", "26.62", "762.50", "1.62"},
        {"ano",
         QDate(2022, 12, 31),
         {{2, "12000"}, {3, "12000"}, {13, "300"}, {21, "-500"}, {22, "5400"}, {23, "6000"}, {39, "-600"},
          {67, "600"}, {68, "700"}, {69, "50"}, {72, "-150"}, {54, "18000"}, {56, "20000"}, {61, "3000"},
          {62, "9000"}, {65, "32000"}, {66, "50000"}},
         "12500", "12900", "25.80", "400", "0.80"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        prepara(c.fim).imprimir(QStringLiteral("II"), false);
        EXPECT_TRUE(mensagens().isEmpty()) << erros().toStdString();
        const auto q1 = BaseAnexos::linhas(tabela("II", "I"));
        // The loop below goes through the lines found, so a missing one would pass unseen without
        // this count.
        ASSERT_EQ(q1.size(), 72u);
        for (const auto& [linha, v] : q1) {
            // A line not listed in the case is still compared, with 0.
            const auto it = c.quadroI.find(linha);
            EXPECT_EQ(v, D(it == c.quadroI.end() ? "0" : it->second)) << "linha " << linha;
        }
        const auto valor2 = BaseAnexos::linhas(tabela("II", "II"));
        const auto percentual2 = BaseAnexos::linhas(tabela("II", "II"), "PERCENTUAL");
        EXPECT_EQ(valor2.at(1), D(c.b));
        EXPECT_EQ(valor2.at(2), D(c.c));
        // Annex III was not printed here: its table was filled by the run of annex II, and C must
        // be the very amount found there.
        EXPECT_EQ(valor2.at(2), valor("III", "II", 16));
        EXPECT_EQ(percentual2.at(2), D(c.percentualC));
        EXPECT_EQ(valor2.at(3), D(c.d));
        EXPECT_EQ(percentual2.at(3), D(c.percentualD));
    }
}

// The lines 2022 changes or adds, as the statement reads them, and the
// print position of every line.
TEST_F(DmAnexos2022Ensino, AnexoIILinhasEOrdenacao)
{
    prepara().imprimir(QStringLiteral("II"), false);
    struct Caso {
        int linha, grupo;
        const char *descricao, *filtro;
        int ordenacao;
    };
    const Caso casos[] = {
        {22, 2, "  1.3 - Receita resultante do Imposto sobre Serviços de Qualquer Natureza (ISSQN)", "CALC_23=>39", 22},
        {54, 4, "Subtotal", "CALC_+2+12+22+40+44+67", 60},
        {55, 1, "2 - Receita de transferências constitucionais e legais", "", 61},
        {61, 3,
         "  1.7.1.9.61.0.1 - Auxílio Financeiro - Outorga Crédito Tributário ICMS - Art. 5º, Inciso V, EC nº "
         "123/2022 – Principal ",
         "1.7.1.9.61.0.1", 67},
        {67, 2,
         "  1.6 - Receita Resultante do Imposto sobre Vendas a Varejo de Combustíveis Líquidos e Gasosos, exceto "
         "Óleo Diesel",
         "CALC_68=>72", 54},
        {68, 3,
         "    1.1.1.4.52.0.3 - Imposto sobre Vendas a Varejo de Combustíveis Líquidos e Gasosos (IVVC) - Dívida Ativa",
         "1.1.1.4.52.0.3", 55},
        {69, 3,
         "    1.1.1.4.52.0.4 - Imposto sobre Vendas a Varejo de Combustíveis Líquidos e Gasosos (IVVC)- Multas e Juros "
         "de Mora da Dívida Ativa",
         "1.1.1.4.52.0.4", 56},
        {70, 3,
         "    1.1.1.4.52.0.7 - Imposto sobre Vendas a Varejo de Combustíveis Líquidos e Gasosos (IVVC) - Multas da "
         "Dívida Ativa",
         "1.1.1.4.52.0.7", 57},
        {71, 3,
         "    1.1.1.4.52.0.8 - Imposto sobre Vendas a Varejo de Combustíveis Líquidos e Gasosos (IVVC) - Juros de Mora "
         "da Dívida Ativa",
         "1.1.1.4.52.0.8", 58},
        {72, 3, "    (-) Deduções da Receita IVVC", "DED_IVVC", 59},
        {53, 3, "    (-) Deduções da Receita do ITR", "DED_ITR", 53},
        {56, 3,
         "  1.7.1.1.51.1.1 - Cota-Parte do Fundo de Participação dos Municípios - Cota Mensal - Principal",
         "1.7.1.1.51.1.1", 62},
        {66, 4, "Total das Receitas (A)", "CALC_+54+65", 72},
    };
    TClientDataSet& t = tabela("II", "I");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        ASSERT_TRUE(t.Locate(QStringLiteral("LINHA"), Variant(qint64(c.linha))));
        EXPECT_EQ(t.FieldByName(QStringLiteral("GRUPO")).AsInteger(), c.grupo);
        EXPECT_EQ(t.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QString::fromUtf8(c.descricao));
        EXPECT_EQ(t.FieldByName(QStringLiteral("FILTRO")).AsString(), QLatin1String(c.filtro));
        EXPECT_EQ(t.FieldByName(QStringLiteral("ORDENACAO")).AsInteger(), c.ordenacao);
    }
    // Every line has its own print position, 1 to 72.
    std::vector<int> posicoes;
    for (t.First(); !t.Eof(); t.Next())
        posicoes.push_back(t.FieldByName(QStringLiteral("ORDENACAO")).AsInteger());
    // Sorted and compared with 1 to 72, the positions show a duplicate, a gap or a value out of
    // range in one check.
    std::sort(posicoes.begin(), posicoes.end());
    std::vector<int> esperadas(72);
    std::iota(esperadas.begin(), esperadas.end(), 1);
    EXPECT_EQ(posicoes, esperadas);
}

// Computed in LINHA order, printed in ORDENACAO order (the fuel-tax group
// and then the tax subtotal after line 53); printing annex V leaves that
// order; printing annex II again computes it in LINHA order once more.
TEST_F(DmAnexos2022Ensino, AnexoIIOrdemDeImpressao)
{
    // Only porLinha gets 72 elements here; impressa starts empty and is filled in three runs, 53 +
    // 6 + 13 = 72 lines.
    std::vector<int> porLinha(72), impressa;
    std::iota(porLinha.begin(), porLinha.end(), 1);
    for (int l = 1; l <= 53; ++l)
        impressa.push_back(l);
    for (int l : {67, 68, 69, 70, 71, 72})
        impressa.push_back(l);
    for (int l = 54; l <= 66; ++l)
        impressa.push_back(l);

    TdmAnexos2022& m = prepara();
    m.imprimir(QStringLiteral("II"), false);
    EXPECT_EQ(TdmAnexos2022EnsinoTest_::ordemDasLinhas(tabela("II", "I")), porLinha);
    // Taken before anything is printed, as the measure for the second computation at the end of
    // the test.
    const QString calculado = BaseAnexos::dump(m, QStringLiteral("II"));
    m.imprimir(QStringLiteral("II"), true);
    EXPECT_TRUE(mensagens().isEmpty()) << erros().toStdString();
    EXPECT_EQ(TdmAnexos2022EnsinoTest_::ordemDasLinhas(tabela("II", "I")), impressa);
    m.imprimir(QStringLiteral("V"), true);
    EXPECT_EQ(TdmAnexos2022EnsinoTest_::ordemDasLinhas(tabela("II", "I")), impressa);
    // The table is still in print order at this point. The new run has to bring back LINHA order
    // and give the same rows as the first, so neither the sorting nor the amounts may depend on
    // what was printed before.
    m.imprimir(QStringLiteral("II"), false);
    EXPECT_EQ(TdmAnexos2022EnsinoTest_::ordemDasLinhas(tabela("II", "I")), porLinha);
    EXPECT_EQ(BaseAnexos::dump(m, QStringLiteral("II")), calculado);
    EXPECT_TRUE(mensagens().isEmpty()) << erros().toStdString();
}

// Before 2022 the 2021 module's query has no fuel-tax class: that deduction
// comes out as "DED_OUTROS" and reaches no line.
TEST_F(DmAnexos2022Ensino2021, DeducaoIVVCAntesDe2022)
{
    // Must come before instala, which builds the module through it. The static_cast below is not
    // checked at run time and holds only because the object really is a Sonda2021.
    criaModulo = [] { return std::make_unique<TdmAnexos2022EnsinoTest_::Sonda2021>(); };
    // Only the first two statements of the common fixture are taken; the rows of the year and the
    // deduction are added after them.
    QStringList comandos = Fixtura2024::fixtura({2021, false}).mid(0, 2);
    comandos << FixturaEnsino2021::linhas(2021) << FixturaEnsino2022::deducaoIVVC(2021);
    auto& m = static_cast<TdmAnexos2022EnsinoTest_::Sonda2021&>(instala(2021, comandos));
    const std::map<QString, Decimal> r = m.receita();
    EXPECT_EQ(r.count(QStringLiteral("DED_IVVC")), 0u);
    // Stops the test when the key is missing, since at() would throw on the next line.
    ASSERT_EQ(r.count(QStringLiteral("DED_OUTROS")), 1u);
    EXPECT_EQ(r.at(QStringLiteral("DED_OUTROS")), D("-150"));
    m.imprimir(QStringLiteral("II"), false);
    EXPECT_EQ(BaseAnexos::linhas(tabela("II", "I")).at(66), D("46400"));
}

// A second client base sharing allocation numbers and codes: its rows join
// only rows of their own base, so both annexes come out as with one base.
TEST_F(DmAnexos2022Ensino, DuasBasesDeClientes)
{
    // Annex II has to come last: the checks after the loop read tables of both annexes from the
    // final installation, and printing II fills those of III too, while printing III alone would
    // leave II without its rows.
    for (const char* anexo : {"III", "II"}) {
        SCOPED_TRACE(anexo);
        TdmAnexos2022& um = prepara();
        um.imprimir(QLatin1String(anexo), false);
        // Kept as text before the second prepara sets up another installation, so the comparison
        // does not lean on the first module.
        const QString umaBase = BaseAnexos::dump(um, QLatin1String(anexo));
        TdmAnexos2022& dois = prepara({}, FixturaEnsino2022::duasBases());
        dois.imprimir(QLatin1String(anexo), false);
        EXPECT_TRUE(mensagens().isEmpty()) << erros().toStdString();
        EXPECT_EQ(BaseAnexos::dump(dois, QLatin1String(anexo)), umaBase);
    }
    // Fixed amounts from the single-base year, since two dumps could also agree by being empty or
    // wrong in the same way.
    EXPECT_EQ(valor("II", "I", 3), D("12000"));
    EXPECT_EQ(valor("II", "I", 39), D("-600"));
    EXPECT_EQ(valor("III", "II", 1), D("9000"));
}

// The quadro rows of annexes III and II against their golden files.
TEST_F(DmAnexos2022Ensino, GoldenQuadros)
{
    struct Caso {
        const char* nome;
        QDate fim;
    };
    // The names are also part of the golden files' names, so renaming a case means renaming its
    // files.
    const Caso casos[] = {{"janeiro_outubro", QDate(2022, 10, 31)}, {"anual", QDate(2022, 12, 31)}};
    for (const Caso& c : casos) {
        for (const char* anexo : {"III", "II"}) {
            SCOPED_TRACE(std::string(c.nome) + " " + anexo);
            TdmAnexos2022& m = prepara(c.fim);
            m.crechelei = QStringLiteral("40");
            m.crechepiso = D("9876.5");
            m.imprimir(QLatin1String(anexo), false);
            EXPECT_TRUE(mensagens().isEmpty());
            const QString arquivo = QStringLiteral("annexes/tests/golden/2022/%1/%2_quadros.txt")
                                        .arg(QLatin1String(anexo), QLatin1String(c.nome));
            // The comparison is by bytes, so the order of the rows and the format of the numbers
            // count as much as the amounts.
            EXPECT_TRUE(::GoldenFile::CompareBytes(BaseAnexos::dump(m, QLatin1String(anexo)).toUtf8(),
                                                   ::GoldenFile::SourcePath(arquivo)));
        }
    }
}

// The printed annexes as pdftotext reads them.
TEST_F(DmAnexos2022Ensino, GoldenRelatorios)
{
    struct Caso {
        const char* nome;
        QDate fim;
    };
    const Caso casos[] = {{"janeiro_outubro", QDate(2022, 10, 31)}, {"anual", QDate(2022, 12, 31)}};
    for (const Caso& c : casos) {
        for (const char* anexo : {"III", "II"}) {
            SCOPED_TRACE(std::string(c.nome) + " " + anexo);
            TdmAnexos2022& m = prepara(c.fim);
            m.crechelei = QStringLiteral("40");
            m.crechepiso = D("9876.5");
            const QString nome = QStringLiteral("Anexo_%1_%2").arg(QLatin1String(anexo), QLatin1String(c.nome));
            // pdf prints the annex itself, so there is no imprimir before it and the typed fields
            // must already be set. The name it gets, such as Anexo_III_anual, differs from the
            // golden file's, which is III/anual.txt.
            const QString texto = pdf(QLatin1String(anexo), nome);
            EXPECT_TRUE(mensagens().isEmpty()) << erros().toStdString();
            const QString arquivo =
                QStringLiteral("annexes/tests/golden/2022/%1/%2.txt").arg(QLatin1String(anexo), QLatin1String(c.nome));
            EXPECT_TRUE(::GoldenFile::CompareBytes(texto.toUtf8(), ::GoldenFile::SourcePath(arquivo)));
        }
    }
}
