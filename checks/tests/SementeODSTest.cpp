// The goals and targets of the 2030 Agenda: the lists, and their seed into
// OBJETIVO_ODS and META_ODS with each target pointing at its goal's stored key.
#include "checks/seed/ODS_Listas.h"
#include "checks/tests/FixturaVerificacoes.h"

#include "platform/text/Codec.h"
#include "platform/ui/ScriptedDialogService.h"

#include <map>

namespace SementeODSTest_ {

// The goal of each target, as the Agenda numbers them.
int objetivoDaMeta(int meta)
{
    // The last target number of each goal; the first entry that is not below the target decides.
    // Target 108 is above 107 but not above 115, so it belongs to goal 2. Numbers below 101 would
    // also fall to goal 1, so callers must keep to 101 to 269.
    const int ultimas[] = {107, 115, 128, 138, 147, 155, 160, 172, 180, 190, 200, 211, 216, 226, 238, 250, 269};
    for (int g = 0; g < 17; ++g)
        if (meta <= ultimas[g])
            return g + 1;
    // Reached only above 269. As no goal has the number 0, such a target fails the comparison with
    // its goal.
    return 0;
}

TEST(SementeODSListas, SeventeenGoalsAndTargets101To269ByGoal)
{
    const std::vector<ODSListas::TObjetivo> objetivos = ODSListas::Objetivos();
    // The count is asserted first. The loop follows the list's own size and would pass on an empty
    // list.
    ASSERT_EQ(objetivos.size(), 17u);
    for (size_t i = 0; i < objetivos.size(); ++i)
        EXPECT_EQ(objetivos[i].numero, int(i) + 1);
    const std::vector<ODSListas::TMeta> metas = ODSListas::Metas();
    ASSERT_EQ(metas.size(), 169u);
    for (size_t i = 0; i < metas.size(); ++i) {
        // Target numbers must be consecutive and in order: position 0 holds 101 and position 168
        // holds 269.
        EXPECT_EQ(metas[i].numero, 101 + int(i));
        EXPECT_EQ(metas[i].objetivo, objetivoDaMeta(metas[i].numero)) << metas[i].numero;
    }
}

// Every goal, and the targets quoted, byte for byte.
TEST(SementeODSListas, QuotedTextsByteForByte)
{
    // Written out separately from the list, so a change on either side shows. The text of goal 9
    // begins with a small letter and is expected exactly so.
    const char* objetivos[] = {
        "Acabar com a pobreza em todas as suas formas, em todos os lugares",
        "Acabar com a fome, alcançar a segurança alimentar e melhoria da nutrição e promover a agricultura sustentável",
        "Assegurar uma vida saudável e promover o bem-estar para todos, em todas as idades",
        "Assegurar a educação inclusiva e equitativa de qualidade, e promover oportunidades de aprendizagem ao longo da "
        "vida para todos",
        "Alcançar a igualdade de gênero e empoderar todas as mulheres e meninas",
        "Assegurar a disponibilidade e gestão sustentável da água e saneamento para todos",
        "Assegurar o acesso confiável, sustentável, moderno e a preço acessível à energia, para todos",
        "Promover o crescimento econômico sustentado, inclusivo e sustentável, emprego pleno e produtivo, e trabalho "
        "decente para todos",
        "construir infraestruturas resilientes, promover a industrialização inclusiva e sustentável e fomentar a inovação",
        "Reduzir a desigualdade dentro dos países e entre eles",
        "Tornar as cidades e os assentamentos humanos inclusivos, seguros, resilientes e sustentáveis",
        "Assegurar padrões de produção e de consumo sustentáveis",
        "Tomar medidas urgentes para combater a mudança do clima e seus impactos",
        "Conservar e usar sustentavelmente os oceanos, os mares e os recursos marinhos para o desenvolvimento sustentável",
        "Proteger, recuperar e promover o uso sustentável dos ecossistemas terrestres, gerir de forma sustentável as "
        "florestas, combater a desertificação, deter e reverter a degradação da terra, e deter a perda de biodiversidade",
        "Promover sociedades pacíficas e inclusivas para o desenvolvimento sustentável, proporcionar o acesso à justiça "
        "para todos e construir instituições eficazes, responsáveis e inclusivas em todos os níveis",
        "Fortalecer os meios de implementação e revitalizar a parceria global para o desenvolvimento sustentável",
    };
    const std::vector<ODSListas::TObjetivo> lidos = ODSListas::Objetivos();
    for (size_t i = 0; i < 17; ++i)
        EXPECT_EQ(lidos[i].texto, QString::fromUtf8(objetivos[i])) << i + 1;

    // Keyed by target number, holding only the targets that have a text. The blank at the end of
    // target 269 belongs to the text and must survive any reformatting.
    const std::map<int, const char*> metas{
        {101, "Até 2030, erradicar a pobreza extrema para todas as pessoas em todos os lugares, atualmente medida como "
              "pessoas vivendo com menos de US$ 1,25 por dia"},
        {102, "reduzir pelo menos à metade a proporção de homens, mulheres e crianças, de todas as idades, que vivem na "
              "pobreza, em todas as suas dimensões, de acordo com as definições nacionais"},
        {269, "Até 2030, valer-se de iniciativas existentes, para desenvolver medidas do progresso do desenvolvimento "
              "sustentável que complementem o produto interno bruto e apoiar o desenvolvimento de capacidades em "
              "estatística nos países em desenvolvimento "},
    };
    // The other targets' texts are not in the list yet.
    for (const ODSListas::TMeta& m : ODSListas::Metas()) {
        const auto it = metas.find(m.numero);
        if (it == metas.end()) {
            // A target without a text holds no value at all, which is not the same as an empty
            // text. Once a text is added to the list it has to be added to the map above too, or
            // this line fails.
            EXPECT_FALSE(m.texto.has_value()) << m.numero;
        } else {
            EXPECT_EQ(m.texto, std::optional<QString>(QString::fromUtf8(it->second))) << m.numero;
            // A result here means every character of the text exists in code page 1252, so none
            // would be lost in the conversion.
            EXPECT_TRUE(Codec::tryToCp1252(*m.texto).has_value()) << m.numero;
        }
    }
    for (const ODSListas::TObjetivo& o : lidos)
        EXPECT_TRUE(Codec::tryToCp1252(o.texto).has_value()) << o.numero;
}

// Gives each test a fresh client base, direct reading of both tables by number, and a scripted
// dialog service in place of real message boxes.
class SementeODS : public FixturaVerificacoes_::Base {
protected:
    // Must be the first call of a test: it sets the client and then creates the object under test,
    // and the helpers below work on that base. The default exercise serves the seed tests; the
    // lookup test asks for 2019.
    TVerificacoesCadastro& Inicia(const QString& mexer = QStringLiteral("2026"))
    {
        Cliente(QStringLiteral("SP"), mexer);
        return Cria();
    }
    // Key by goal number, and (goal key, text) by target number.
    std::map<int, QString> Objetivos() { return Linhas(QStringLiteral("SELECT OBJETIVOODS, PK_OBJETIVO_ODS FROM OBJETIVO_ODS"))[0]; }
    std::map<int, QString> TextosObjetivos()
    {
        return Linhas(QStringLiteral("SELECT OBJETIVOODS, OBJETIVOODSNOME FROM OBJETIVO_ODS"))[0];
    }
    // Joins the two maps of one query by target number: the first holds the goal key, the second
    // the text.
    std::map<int, std::pair<QString, QString>> Metas()
    {
        auto r = Linhas(QStringLiteral("SELECT METAODS, FK_OBJETIVO_ODS, METAODSNOME FROM META_ODS"));
        std::map<int, std::pair<QString, QString>> m;
        for (const auto& [n, fk] : r[0])
            m[n] = {fk, r[1][n]};
        return m;
    }
    // The second and third columns by the first.
    std::array<std::map<int, QString>, 2> Linhas(const QString& sql)
    {
        // Reads through a connection of its own, so the result does not rest on the state of the
        // one being tested. The query is declared after the connection and is therefore destroyed
        // before it.
        TFDConnection c;
        c.Params().SetDatabase(inst->CaminhoBase(inst->Ano()));
        c.Params().SetUserName(TestDatabase::TestUser());
        TFDQuery q(&c);
        q.setSQL(sql);
        q.Open();
        std::array<std::map<int, QString>, 2> r;
        // The first column must be a number and becomes the key, so a repeated number would
        // overwrite the earlier row. At most three columns fit, as there are two maps. A null is
        // turned into a visible mark, which keeps it apart from an empty text.
        for (q.First(); !q.Eof(); q.Next())
            for (int i = 1; i < q.Fields().Count(); ++i)
                r[size_t(i - 1)][int(q.Fields()[0].AsLargeInt())] =
                    q.Fields()[i].IsNull() ? QStringLiteral("<null>") : q.Fields()[i].AsString();
        return r;
    }
    // Stores all 169 targets with keys 5101 to 5269, pointing at 999 and with the text 'antiga'.
    // Both values are easy to recognise, so a test can tell which rows and which columns the run
    // has changed.
    void MetasAntigas()
    {
        QStringList c;
        for (int m = 101; m <= 269; ++m)
            c << QStringLiteral("INSERT INTO META_ODS (PK_META_ODS, FK_OBJETIVO_ODS, METAODS, METAODSNOME) "
                                "VALUES (%1, 999, %2, 'antiga')")
                     .arg(5000 + m)
                     .arg(m);
        Executa(c);
    }
    ScriptedDialogService dialogos;
    // Declared after the service it refers to, so it is built later and released earlier.
    DialogServiceScope escopo{dialogos};
};

TEST_F(SementeODS, EmptyTablesGetTheGoalsAndTheTargetsTheListNames)
{
    TVerificacoesCadastro& v = Inicia();
    v.ATUALIZA_OBJETIVO_META_ODS();
    const std::map<int, QString> objetivos = Objetivos();
    ASSERT_EQ(objetivos.size(), 17u);
    const std::map<int, std::pair<QString, QString>> metas = Metas();
    // Into an empty table go only the three targets that have a text: 101, 102 and 269. The other
    // 166 are named in the error text checked below.
    ASSERT_EQ(metas.size(), 3u);
    for (const auto& [n, m] : metas)
        EXPECT_EQ(m.first, objetivos.at(objetivoDaMeta(n))) << n;
    EXPECT_EQ(TextosObjetivos().at(9).left(23), QStringLiteral("construir infraestrutur"));
    EXPECT_TRUE(v.Erros().startsWith(QStringLiteral("Metas ODS não incluídas por falta de texto na lista: 103, 104, ")));
    EXPECT_TRUE(v.Erros().endsWith(QStringLiteral(", 267, 268")));
    // One log entry is expected for the targets as a whole, not one per row.
    EXPECT_EQ(Texto(QStringLiteral("SELECT COUNT(*) FROM LOG_DB WHERE TABELA = 'META_ODS'")), QStringLiteral("1"));
    // Missing texts are reported through Erros alone, without a dialog, and the main connection is
    // closed when the run ends.
    EXPECT_TRUE(dialogos.Calls().empty());
    EXPECT_FALSE(v.ConexaoPrincipal().Connected());
}

// Every target, found by its number whatever goal it pointed at, points at
// its goal's stored key; a second run changes nothing.
TEST_F(SementeODS, EveryTargetPointsAtItsGoalsStoredKey)
{
    TVerificacoesCadastro& v = Inicia();
    // The old rows must be there before the run; otherwise just three targets would be written and
    // nothing updated.
    MetasAntigas();
    v.ATUALIZA_OBJETIVO_META_ODS();
    const std::map<int, QString> objetivos = Objetivos();
    const std::map<int, std::pair<QString, QString>> metas = Metas();
    ASSERT_EQ(metas.size(), 169u);
    for (const auto& [n, m] : metas) {
        EXPECT_EQ(m.first, objetivos.at(objetivoDaMeta(n))) << n;
        // Three targets get the list's text; the rest keep 'antiga' and have only their goal
        // changed.
        EXPECT_EQ(m.second == QLatin1String("antiga"), n != 101 && n != 102 && n != 269) << n;
    }
    EXPECT_TRUE(v.Erros().startsWith(QStringLiteral("Metas ODS que mantiveram o texto gravado, que a lista não traz: "
                                                    "103, 104, ")));
    // The maps compared hold the stored keys, so the second run must find the existing goals again
    // instead of giving them new keys.
    v.ATUALIZA_OBJETIVO_META_ODS();
    EXPECT_EQ(Objetivos(), objetivos);
    EXPECT_EQ(Metas(), metas);
}

// A goal the database refuses: its targets are left as they were, not
// pointed at nothing; the other goals' targets are written.
TEST_F(SementeODS, RefusedGoalLeavesItsTargetsAsTheyWere)
{
    TVerificacoesCadastro& v = Inicia();
    MetasAntigas();
    // The constraint makes the database refuse goal 5 and nothing else, so 16 goals remain.
    Executa({QStringLiteral("ALTER TABLE OBJETIVO_ODS ADD CONSTRAINT CK_OBJETIVO_ODS_TESTE CHECK (OBJETIVOODS <> 5)")});
    v.ATUALIZA_OBJETIVO_META_ODS();
    const std::map<int, QString> objetivos = Objetivos();
    EXPECT_EQ(objetivos.size(), 16u);
    const std::map<int, std::pair<QString, QString>> metas = Metas();
    // Goal 5 covers targets 139 to 147, which must still point at 999. The condition has to come
    // before the lookup, as at() would throw for the goal that is not stored.
    for (const auto& [n, m] : metas)
        EXPECT_EQ(m.first, objetivoDaMeta(n) == 5 ? QStringLiteral("999") : objetivos.at(objetivoDaMeta(n))) << n;
    EXPECT_TRUE(v.Erros().contains(QStringLiteral("Objetivo ODS 5 não gravado: suas metas não foram gravadas\r")));
}

TEST_F(SementeODS, MissingTableShowsOneErrorAndWritesNothing)
{
    TVerificacoesCadastro& v = Inicia();
    // Dropped only after Inicia, so the object under test already exists when the table
    // disappears.
    Executa({QStringLiteral("DROP TABLE OBJETIVO_ODS")});
    v.ATUALIZA_OBJETIVO_META_ODS();
    const std::vector<ScriptedDialogService::Call> calls = dialogos.Calls();
    // Exactly one dialog, asserted before its entry is read. Its text must equal Erros, so the
    // user and the error list get the same message.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].type, mtError);
    EXPECT_TRUE(calls[0].text.startsWith(QStringLiteral("Atualizando Objetivos e Metas ODS \rErro: ")));
    EXPECT_EQ(calls[0].text, v.Erros());
    // The targets' table still exists, so being empty shows that the run stopped before writing
    // targets with no goals to point at.
    EXPECT_TRUE(Metas().empty());
    EXPECT_FALSE(v.ConexaoPrincipal().Connected());
}

// The goals' run leaves no dataset open that the STN lookup would read.
TEST_F(SementeODS, TheNationalSourceLookupAfterwardsReadsItsOwnTable)
{
    TVerificacoesCadastro& v = Inicia(QStringLiteral("2019"));
    Executa({QStringLiteral("INSERT INTO FONTE_STN (FONTE_STN, NOME) VALUES ('1.001.0000', 'Recursos Ordinários')")});
    v.ATUALIZA_OBJETIVO_META_ODS();
    // The short code finds the stored source that begins with it and returns the full code; a code
    // with no match gives an empty text.
    EXPECT_EQ(v.RETORNA_FONTE_STN(QStringLiteral("1.001")), QStringLiteral("1.001.0000"));
    EXPECT_EQ(v.RETORNA_FONTE_STN(QStringLiteral("1.002")), QString());
}

} // namespace SementeODSTest_
