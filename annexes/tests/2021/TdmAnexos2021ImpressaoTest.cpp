// The 2021 print run on annex VI and on annexes whose query fails: the box
// once, after the tables were laid out, the next annex unharmed, a nested
// annex's failure shown by its own run, and no quadro left filtered.
#include "annexes/tests/2021/BaseAnexos2021.h"
#include "annexes/tests/2024/Fixtura2024.h"
#include "platform/testkit/GoldenFile.h"

#include <gtest/gtest.h>

namespace TdmAnexos2021ImpressaoTest_ {

const QString kErro = QStringLiteral("O seguinte erro ocorreu ao imprimir o anexo: ");

// The 2021 module with annex V's query on a table the database lacks, and
// annex II computing V inside its own run.
struct ModuloComFalha : TdmAnexos2021 {
    Decimal lidoDeV = Decimal::fromInt(-1);
    bool iiTerminou = false;

    ModuloComFalha()
    {
        definePassos(
            QStringLiteral("V"),
            [this] { quadros().gravaLinha(QStringLiteral("V"), QStringLiteral("II"), {1, 1, QStringLiteral("um"), Decimal::fromInt(5), QString()}); },
            [this] {
                TClientDataSet* t = quadros().tabela(QStringLiteral("V"), QStringLiteral("II"));
                t->setFilter(QStringLiteral("LINHA = 2"));
                t->setFiltered(true);
                abre(cdsAUX, QStringLiteral("SELECT VALOR FROM TABELA_QUE_NAO_EXISTE"));
            });
        definePassos(
            QStringLiteral("II"), [] {},
            [this] {
                imprimir(QStringLiteral("V"), false);
                lidoDeV = TQuadrosAnexo::valorLinha(*quadros().tabela(QStringLiteral("V"), QStringLiteral("II")),
                                                    QStringLiteral("7"), QStringLiteral("VALOR"));
                iiTerminou = true;
            });
    }
};

struct Impressao2021 : BaseAnexos2021::Teste {
    void SetUp() override
    {
        BaseAnexos2021::Teste::SetUp();
        criaModulo = [] { return std::make_unique<ModuloComFalha>(); };
        instala(2021, Fixtura2024::fixtura({2021, false}).mid(0, 2));
    }
    ModuloComFalha& m() { return static_cast<ModuloComFalha&>(*dm); }

    QStringList linhasVI()
    {
        QStringList r;
        TClientDataSet& t = tabela("VI", "I");
        for (t.First(); !t.Eof(); t.Next())
        {
            const Decimal v = t.FieldByName(QStringLiteral("VALOR_PAGO")).AsBCD();
            r << t.FieldByName(QStringLiteral("DESCRICAO")).AsString() + QLatin1Char('=')
                     + (v == Decimal() ? QStringLiteral("0") : v.toString());
        }
        return r;
    }
    void semFiltro(const char* anexo)
    {
        for (TClientDataSet* t : dm->quadros().tabelas(QLatin1String(anexo))) {
            SCOPED_TRACE(t->Name().toStdString());
            EXPECT_FALSE(t->Filtered());
            EXPECT_TRUE(t->Filter().isEmpty());
        }
    }
};

const QStringList kLinhasVI = {QStringLiteral("10 - Saúde=0"), QStringLiteral("Total=0")};

// Computing only, printing, or printing twice: the same two lines at 0,
// whatever the period.
TEST_F(Impressao2021, AnnexVIIsTwoLinesAtZero)
{
    struct Caso {
        const char* nome;
        QDate fim;
        bool imprime;
        int vezes;
    };
    const Caso casos[] = {{"so calcula", QDate(2021, 12, 31), false, 1},
                          {"imprime", QDate(2021, 12, 31), true, 1},
                          {"duas vezes", QDate(2021, 10, 31), false, 2},
                          {"duas impressoes", QDate(2021, 4, 30), true, 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.Clear();
        previas.clear();
        dm->dataFim = c.fim;
        for (int i = 0; i < c.vezes; ++i)
            dm->imprimir(QStringLiteral("VI"), c.imprime);
        EXPECT_EQ(linhasVI(), kLinhasVI);
        TClientDataSet& t = tabela("VI", "I");
        t.First();
        EXPECT_EQ(t.FieldByName(QStringLiteral("FUNCAO")).AsString(), QStringLiteral("10"));
        EXPECT_EQ(t.FieldByName(QStringLiteral("GRUPO")).AsInteger(), 1);
        semFiltro("VI");
        if (!c.imprime || dm->relatorio(QStringLiteral("VI"))) {
            EXPECT_TRUE(mensagens().isEmpty());
            EXPECT_EQ(previas.size(), c.imprime ? c.vezes : 0);
        }
    }
}

// "vi" computes the annex, then finds no report under that code.
TEST_F(Impressao2021, LowerCaseCodeComputesThenReportsTheMissingReport)
{
    dm->imprimir(QStringLiteral("vi"), true);
    EXPECT_EQ(linhasVI(), kLinhasVI);
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens().front().startsWith(kErro + QStringLiteral("\r")));
    EXPECT_TRUE(previas.isEmpty());
}

// An annex that does not exist: the box, and annex VI's tables untouched.
TEST_F(Impressao2021, UnknownAnnexShowsTheBoxAndChangesNoTable)
{
    dm->imprimir(QStringLiteral("VI"), false);
    dm->imprimir(QStringLiteral("IX"), true);
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens().front().startsWith(kErro + QStringLiteral("\r")));
    EXPECT_EQ(linhasVI(), kLinhasVI);
    EXPECT_TRUE(previas.isEmpty());
}

// A failing query: the database's message after the fixed lines were laid
// out, the table unfiltered; annex VI prints normally afterwards.
TEST_F(Impressao2021, AFailingQueryShowsTheBoxAndTheNextAnnexWorks)
{
    dm->imprimir(QStringLiteral("V"), true);
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens().front().startsWith(kErro + QStringLiteral("\r")));
    EXPECT_TRUE(mensagens().front().contains(QStringLiteral("TABELA_QUE_NAO_EXISTE")));
    EXPECT_TRUE(previas.isEmpty());
    EXPECT_EQ(BaseAnexos2021::linhas(tabela("V", "II")), (std::map<int, Decimal>{{1, Decimal::fromInt(5)}}));
    semFiltro("V");

    dialogos.Clear();
    dm->imprimir(QStringLiteral("VI"), false);
    EXPECT_TRUE(mensagens().isEmpty());
    EXPECT_EQ(linhasVI(), kLinhasVI);
}

// The nested annex fails: its own box once, and the outer annex goes on
// with what it can read (0 for a line that is not there).
TEST_F(Impressao2021, ANestedFailureIsShownOnceAndTheOuterAnnexGoesOn)
{
    dm->imprimir(QStringLiteral("II"), false);
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens().front().contains(QStringLiteral("TABELA_QUE_NAO_EXISTE")));
    EXPECT_TRUE(m().iiTerminou);
    EXPECT_EQ(m().lidoDeV, Decimal());
    semFiltro("V");
    semFiltro("II");
}

// The residue's statement as printed: its frame, the two lines at 0.
TEST_F(Impressao2021, AnnexVIReportText)
{
    for (const auto& [nome, fim] : {std::pair{"anual", QDate(2021, 12, 31)}, std::pair{"janeiro_outubro", QDate(2021, 10, 31)}}) {
        SCOPED_TRACE(nome);
        dm->dataFim = fim;
        const QString arquivo = QStringLiteral("Anexo_VI_") + QLatin1String(nome);
        const QString texto = pdf(QStringLiteral("VI"), arquivo);
        EXPECT_TRUE(mensagens().isEmpty());
        EXPECT_TRUE(::GoldenFile::CompareBytes(
            texto.toUtf8(), ::GoldenFile::SourcePath(QStringLiteral("annexes/tests/golden/2021/anexo6/") + arquivo +
                                                     QStringLiteral(".txt"))));
    }
}

} // namespace TdmAnexos2021ImpressaoTest_
