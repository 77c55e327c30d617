// Annexes IV, V and VI of 2022 over the small health municipality dated 2022
// (FixturaSaude2022.h): annex IV without the ICMS relief line, annex V's
// typed line 5 reaching line C of annex IV, annex VI as in 2021, and the
// quadro rows and report text of the three for the year and for January to
// October.
#include "annexes/2022/TdmAnexos2022.h"

#include "annexes/tests/2022/BaseAnexos2022.h"
#include "annexes/tests/2022/FixturaSaude2022.h"
#include "platform/testkit/GoldenFile.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace TdmAnexos2022SaudeTest_ {

using BaseAnexos::D;

using BaseAnexos::esperado;

const QDate kAnual(2022, 12, 31);
const QDate kOutubro(2022, 10, 31);

struct DmAnexos2022Saude : BaseAnexos2022::Teste {
    TdmAnexos2022& prepara(QDate fim = kAnual, const QStringList& extras = {}, bool liquidada = false)
    {
        TdmAnexos2022& m = instala(2022, FixturaSaude2022::fixtura() + extras, fim);
        m.opcaoDespLiq = liquidada;
        return m;
    }
    std::map<int, Decimal> quadro(const char* anexo, const char* q, const char* coluna = "VALOR")
    {
        return BaseAnexos2022::linhas(tabela(anexo, q), coluna);
    }
    QString erros() const { return mensagens().join(QLatin1Char('\n')); }
};

} // namespace TdmAnexos2022SaudeTest_

using TdmAnexos2022SaudeTest_::DmAnexos2022Saude;

// Quadro I has lines 1 to 57 and 59 to 63, in that order; the 3.000 under
// the relief transfer's code is in no line, subtotal or total; line 62 sums
// 56, 57, 59, 60 and 61.
TEST_F(DmAnexos2022Saude, AnnexIVWithoutLine58)
{
    using namespace TdmAnexos2022SaudeTest_;
    struct Caso {
        const char* nome;
        QDate fim;
        QStringList extras;
        std::map<int, const char*> linhas; // every other line 0
    };
    const Caso casos[] = {
        {"year",
         kAnual,
         {},
         {{2, "12000"}, {3, "12000"}, {22, "5400"}, {23, "6000"}, {39, "-600"}, {40, "1500.35"}, {41, "1500.35"},
          {54, "18900.35"}, {56, "20000"}, {59, "8000"}, {62, "28000"}, {63, "46900.35"}}},
        {"January to October",
         kOutubro,
         {},
         {{2, "10000"}, {3, "10000"}, {22, "5400"}, {23, "6000"}, {39, "-600"}, {40, "1500.35"}, {41, "1500.35"},
          {54, "16900.35"}, {56, "20000"}, {59, "8000"}, {62, "28000"}, {63, "44900.35"}}},
        {"only the relief transfer",
         kAnual,
         {QStringLiteral("DELETE FROM RECEIT WHERE FICHA <> 9")},
         {}},
    };
    std::vector<int> ordem;
    for (int l = 1; l <= 63; ++l) {
        if (l != 58)
            ordem.push_back(l);
    }
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        prepara(c.fim, c.extras).imprimir(QStringLiteral("IV"), false);
        EXPECT_EQ(erros(), QString());
        std::map<int, Decimal> e;
        for (int l : ordem)
            e[l] = Decimal();
        for (const auto& [l, v] : c.linhas)
            e[l] = D(v);
        EXPECT_EQ(quadro("IV", "I"), e);
        std::vector<int> lidas;
        TClientDataSet& t = tabela("IV", "I");
        for (t.First(); !t.Eof(); t.Next())
            lidas.push_back(t.FieldByName(QStringLiteral("LINHA")).AsInteger());
        EXPECT_EQ(lidas, ordem);
    }
}

// Line 5 of annex V is the typed amount when it is not 0, also with the
// liquidated option and as typed when negative (line 6 then stops at 0);
// through line 6 it is C of annex IV, C's percentage of A (46.900,35) and D.
TEST_F(DmAnexos2022Saude, AnnexVTypedLine5ReachesAnnexIV)
{
    using namespace TdmAnexos2022SaudeTest_;
    struct Caso {
        const char* digitado;
        bool liquidada;
        const char *linha5, *linha6;
        const char *c, *cPercentual, *d, *dPercentual;
    };
    const Caso casos[] = {
        {"0", false, "0", "13700", "13700", "29.21", "6664.95", "14.21"},
        {"450.25", false, "450.25", "14150.25", "14150.25", "30.17", "7115.20", "15.17"},
        {"0", true, "0", "14000", "14000", "29.85", "6964.95", "14.85"},
        {"450.25", true, "450.25", "14450.25", "14450.25", "30.81", "7415.20", "15.81"},
        {"-20000", false, "-20000", "0", "0", "0", "-7035.05", "-15"},
        {"-20000", true, "-20000", "0", "0", "0", "-7035.05", "-15"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.digitado) + (c.liquidada ? " liquidated" : ""));
        TdmAnexos2022& m = prepara(kAnual, {}, c.liquidada);
        m.ANV_Q2rppago = D(c.digitado);
        m.imprimir(QStringLiteral("V"), false);
        EXPECT_EQ(erros(), QString());
        EXPECT_EQ(quadro("V", "II").at(5), D(c.linha5));
        EXPECT_EQ(quadro("V", "II").at(6), D(c.linha6));

        m.imprimir(QStringLiteral("IV"), false);
        EXPECT_EQ(erros(), QString());
        EXPECT_EQ(quadro("IV", "II"), esperado({{1, "7035.05"}, {2, c.c}, {3, c.d}}));
        EXPECT_EQ(quadro("IV", "II", "PERCENTUAL"), esperado({{1, "15"}, {2, c.cPercentual}, {3, c.dPercentual}}));
        EXPECT_EQ(quadro("V", "II").at(5), D(c.linha5));
    }
}

// Annex VI: the two lines of 2021, every amount 0, for any period.
TEST_F(DmAnexos2022Saude, AnnexVIAsIn2021)
{
    using namespace TdmAnexos2022SaudeTest_;
    for (QDate fim : {kAnual, kOutubro}) {
        SCOPED_TRACE(fim.toString(Qt::ISODate).toStdString());
        prepara(fim).imprimir(QStringLiteral("VI"), false);
        EXPECT_EQ(erros(), QString());
        TClientDataSet& t = tabela("VI", "I");
        ASSERT_EQ(t.RecordCount(), 2);
        const char* textos[] = {"10 - Saúde", "Total"};
        const int grupos[] = {1, 0};
        t.First();
        for (int i = 0; i < 2; ++i, t.Next()) {
            EXPECT_EQ(t.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QString::fromUtf8(textos[i]));
            EXPECT_EQ(t.FieldByName(QStringLiteral("GRUPO")).AsInteger(), grupos[i]);
            EXPECT_EQ(t.FieldByName(QStringLiteral("FUNCAO")).AsString(), QStringLiteral("10"));
            for (const char* col : {"VALOR_PAGO", "RESTOS_NAOPROC", "RESTOS_PROC", "TOTAL"})
                EXPECT_EQ(t.FieldByName(QLatin1String(col)).AsBCD(), Decimal()) << col;
        }
    }
}

namespace TdmAnexos2022SaudeTest_ {

struct TPeriodo {
    const char* nome;
    QDate fim;
};
const TPeriodo kPeriodos[] = {{"anual", kAnual}, {"janeiro_outubro", kOutubro}};
const char* const kAnexos[] = {"IV", "V", "VI"};

QString arquivo(const char* anexo, const QString& nome)
{
    return ::GoldenFile::SourcePath(QStringLiteral("annexes/tests/golden/2022/%1/").arg(QLatin1String(anexo)) + nome);
}

} // namespace TdmAnexos2022SaudeTest_

TEST_F(DmAnexos2022Saude, GoldenQuadroRows)
{
    using namespace TdmAnexos2022SaudeTest_;
    for (const TPeriodo& p : kPeriodos) {
        for (const char* a : kAnexos) {
            SCOPED_TRACE(std::string(p.nome) + " " + a);
            prepara(p.fim).imprimir(QLatin1String(a), false);
            EXPECT_EQ(erros(), QString());
            const QString nome = QStringLiteral("Anexo_%1_%2_quadros.txt").arg(QLatin1String(a), QLatin1String(p.nome));
            EXPECT_TRUE(::GoldenFile::CompareBytes(BaseAnexos2022::dump(*dm, QLatin1String(a)).toUtf8(),
                                                   arquivo(a, nome)));
        }
    }
}

// Every quadro prints for every period: annex V's quadro III from January
// to October too.
TEST_F(DmAnexos2022Saude, GoldenReportText)
{
    using namespace TdmAnexos2022SaudeTest_;
    for (const TPeriodo& p : kPeriodos) {
        for (const char* a : kAnexos) {
            SCOPED_TRACE(std::string(p.nome) + " " + a);
            prepara(p.fim);
            const QString nome = QStringLiteral("Anexo_%1_%2").arg(QLatin1String(a), QLatin1String(p.nome));
            const QString texto = pdf(QLatin1String(a), nome);
            EXPECT_EQ(erros(), QString());
            EXPECT_TRUE(::GoldenFile::CompareBytes(texto.toUtf8(), arquivo(a, nome + QStringLiteral(".txt"))));
            if (QLatin1String(a) == QLatin1String("V")) {
                EXPECT_TRUE(texto.contains(QString::fromUtf8("III - DISPONIBILIDADE FINANCEIRA PARA COBERTURA")));
            }
            if (QLatin1String(a) == QLatin1String("IV")) {
                EXPECT_FALSE(texto.contains(QString::fromUtf8("Desoneração")));
            }
        }
    }
}
