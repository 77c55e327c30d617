// The national source lists of each exercise, and the seed that brings
// FONTE_STN to them: the year's probe, the renumbering of short codes, the
// cleaning of the client base's unused codes, the one-transaction save.
#include "checks/seed/STN_Listas.h"
#include "checks/tests/FixturaVerificacoes.h"

#include "platform/base/Exception.h"
#include "platform/text/Codec.h"

#include <map>
#include <set>

namespace SementeSTNTest_ {

using FonteSTNListas::TFonte;

// "001.0000, 111.0000-116.0000, 410.0211-410.0215, 540-544": each range
// counts on the part that differs, keeping its width.
QStringList expande(const QString& texto)
{
    // An item without a hyphen passes through untouched. An empty text still splits into one empty
    // item, so the result is then a list holding one empty string, not an empty list.
    QStringList r;
    for (const QString& item : texto.split(QStringLiteral(", "))) {
        const QStringList ab = item.split(QLatin1Char('-'));
        if (ab.size() == 1) {
            r << item;
            continue;
        }
        const QStringList a = ab[0].split(QLatin1Char('.')), b = ab[1].split(QLatin1Char('.'));
        // The counter runs on the second component only when both ends share the first.
        // 410.0211-410.0215 counts 0211 to 0215, while 111.0000-116.0000 differs in the first and
        // counts 111 to 116 with the .0000 of its lower end kept. Bare numbers such as 540-544
        // have just component 0.
        const int i = a.size() > 1 && a[0] == b[0] ? 1 : 0;
        for (int n = a[i].toInt(); n <= b[i].toInt(); ++n) {
            QStringList c = a;
            // The number is padded back to the width of the lower end, since toInt drops leading
            // zeros: 0211 becomes 211 and is written again as 0211.
            c[i] = QStringLiteral("%1").arg(n, int(a[i].size()), 10, QLatin1Char('0'));
            r << c.join(QLatin1Char('.'));
        }
    }
    return r;
}

// The parts of group g, in list order.
QStringList partes(int ano, const QString& g = QStringLiteral("1"))
{
    // The dot belongs to the prefix and mid(2) drops both characters, so g has to be a single
    // digit: 1.001.0000 gives 001.0000 and 1.500 gives 500.
    QStringList r;
    for (const TFonte& f : FonteSTNListas::Lista(ano))
        if (f.codigo.startsWith(g + QLatin1Char('.')))
            r << f.codigo.mid(2);
    return r;
}

QStringList codigos(const std::vector<TFonte>& lista)
{
    // Order and repeats are kept, because the caller checks both: the order of the groups and that
    // no code comes twice.
    QStringList r;
    for (const TFonte& f : lista)
        r << f.codigo;
    return r;
}

// Each row count is the part count times the number of groups: 93 parts in two groups are 186 rows
// in 2019, 79 in three groups are 237 in 2022. 2018 comes before the first list and is empty, and
// 2031 gets the same counts as 2026, so a later year falls back on the last list.
TEST(SementeSTNListas, RowsPartsAndGroupsPerExercise)
{
    struct Caso {
        int ano, partes, linhas;
        const char* grupos;
    };
    for (const Caso& c : {Caso{2018, 0, 0, ""}, Caso{2019, 93, 186, "12"}, Caso{2020, 65, 130, "12"},
                          Caso{2021, 71, 142, "12"}, Caso{2022, 79, 237, "9129"}, Caso{2023, 86, 258, "129"},
                          Caso{2024, 89, 267, "129"}, Caso{2025, 96, 288, "129"}, Caso{2026, 97, 291, "129"},
                          Caso{2031, 97, 291, "129"}}) {
        SCOPED_TRACE(c.ano);
        const std::vector<TFonte> lista = FonteSTNListas::Lista(c.ano);
        EXPECT_EQ(int(lista.size()), c.linhas);
        const QStringList cods = codigos(lista);
        // A set drops repeats, so a size equal to the row count means that no code is listed
        // twice.
        EXPECT_EQ(int(QSet<QString>(cods.begin(), cods.end()).size()), c.linhas);
        EXPECT_EQ(int(partes(c.ano).size()), c.partes);
        // Groups in writing order, each once.
        QString grupos;
        // A digit is added only when it differs from the last one written, so a group that is left
        // and entered again shows twice. That is how 2022 reads 9129: its first row is of group 9,
        // then come groups 1, 2 and 9.
        for (const QString& cod : cods)
            if (!grupos.endsWith(cod.left(1)))
                grupos += cod.left(1);
        EXPECT_EQ(grupos, QString::fromLatin1(c.grupos));
        for (const TFonte& f : lista) {
            // The two code forms differ in length: 1.001.0000 has ten characters and 1.500 has
            // five.
            EXPECT_EQ(f.codigo.size(), c.ano <= 2021 ? 10 : 5) << f.codigo.toStdString();
        }
    }
    // 2022 writes its probe code first and not again in group 9.
    const std::vector<TFonte> l2022 = FonteSTNListas::Lista(2022);
    EXPECT_EQ(l2022.front().codigo, QStringLiteral("9.715"));
    // The expected group 9 is built from group 1 by moving 715 to the front. Comparing the two
    // groups directly would fail on order alone, though they hold the same parts.
    QStringList grupo9 = partes(2022);
    grupo9.removeOne(QStringLiteral("715"));
    grupo9.prepend(QStringLiteral("715"));
    EXPECT_EQ(partes(2022, QStringLiteral("9")), grupo9);
}

TEST(SementeSTNListas, PartsAsTheExercisesListThem)
{
    // QStringList compares item by item, so this fixes the order as well as the content. The order
    // is not numeric throughout: 116.0060 stands before 116.0040, and 117.0060 before 117.0040.
    EXPECT_EQ(partes(2019),
              expande(QStringLiteral(
                  "001.0000, 090.0000, 111.0000-116.0000, 116.0060, 116.0040, 117.0000, 117.0060, 117.0040, "
                  "120.0000-125.0000, 130.0000, 140.0000, 150.0000-152.0000, 190.0000, 211.0000-215.0000, 220.0000, "
                  "230.0000, 240.0000, 250.0000, 290.0000, 311.0000, 312.0000, 390.0000, 410.0000, 410.0111, "
                  "410.0121, 410.0131, 410.0211-410.0215, 410.0221, 410.0222, 410.0231, 410.0232, 410.0390, "
                  "410.0391, 410.0511, 410.0611, 410.0621, 420.0000, 420.0111, 420.0121, 420.0131, "
                  "420.0211-420.0215, 420.0221, 420.0223, 420.0231, 420.0232, 420.0390, 420.0391, 420.0511, "
                  "420.0611, 420.0621, 430.0000, 450.0000, 510.0000, 520.0000, 530.0000, 540.0000, 610.0000, "
                  "620.0000, 630.0000, 910.0000, 920.0000, 930.0000, 940.0000, 950.0000, 971.0000, 972.0000, "
                  "979.0000, 980.0000, 990.0000")));
    EXPECT_EQ(partes(2022, QStringLiteral("1")),
              expande(QStringLiteral("500, 501, 540-544, 550-553, 569-576, 599-604, 621, 622, 631-636, 659-661, 665, "
                                     "669, 700-711, 715-718, 749-761, 799-803, 860-862, 869, 880, 898, 899")));
    EXPECT_EQ(partes(2026),
              expande(QStringLiteral("500-503, 540-546, 550-553, 569-576, 599-605, 621, 622, 631-636, 659-662, 665, "
                                     "669, 700-722, 747-762, 799-804, 860-863, 869, 880, 898, 899")));
    // Every group holds the same parts in the same order (2022 apart from its first row).
    for (int ano : {2019, 2020, 2021, 2023, 2024, 2025, 2026}) {
        EXPECT_EQ(partes(ano, QStringLiteral("2")), partes(ano)) << ano;
        // Group 9 exists from 2022 on. Before that partes returns an empty list for it, which
        // would not equal group 1.
        if (ano >= 2022) {
            EXPECT_EQ(partes(ano, QStringLiteral("9")), partes(ano)) << ano;
        }
    }
}

// Only group 1 is compared, which stands for the other groups because the test above holds them
// equal to it. There is no pair from 2021 to 2022: the codes change form there, so every part
// would count as both dropped and added.
TEST(SementeSTNListas, EachExerciseIsTheOneBeforeWithItsChanges)
{
    // sai holds the parts that the later exercise drops and entra those it adds, both in the
    // notation expande reads.
    struct Caso {
        int de, para;
        const char *sai, *entra;
    };
    const Caso casos[] = {
        {2019, 2020,
         "410.0111, 410.0121, 410.0131, 410.0211-410.0215, 410.0221, 410.0222, 410.0231, 410.0232, 410.0390, "
         "410.0391, 410.0511, 410.0611, 410.0621, 420.0111, 420.0121, 420.0131, 420.0211-420.0215, 420.0221, "
         "420.0223, 420.0231, 420.0232, 420.0390, 420.0391, 420.0511, 420.0611, 420.0621",
         "214.2100, 215.2100, 550.0000, 560.0000, 961.0000, 962.0000"},
        {2020, 2021, "", "118.0000, 119.0000, 129.0000, 129.0060, 129.0040, 460.0000"},
        {2022, 2023, "", "502, 605, 662, 712-714, 719"},
        {2023, 2024, "", "503, 720, 721"},
        {2024, 2025, "", "545, 546, 722, 747, 748, 762, 804"},
        {2025, 2026, "", "863"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.para);
        const QStringList de = partes(c.de), para = partes(c.para);
        // Each set starts with all the parts of its own year and loses those found in the other
        // year. What is left in sai exists only in the earlier list, and what is left in entra
        // only in the later one.
        std::set<QString> sai(de.begin(), de.end()), entra(para.begin(), para.end());
        for (const QString& p : para)
            sai.erase(p);
        for (const QString& p : de)
            entra.erase(p);
        // The empty text must not reach expande, which would return one empty string. The expected
        // set would then hold an item and never match a year that drops nothing.
        const QStringList esperaSai = *c.sai ? expande(QString::fromLatin1(c.sai)) : QStringList();
        const QStringList esperaEntra = expande(QString::fromLatin1(c.entra));
        // Sets ignore position, so these two comparisons say nothing about where a new part stands
        // in the list. The index checks after the loop do that for some of them.
        EXPECT_EQ(sai, std::set<QString>(esperaSai.begin(), esperaSai.end()));
        EXPECT_EQ(entra, std::set<QString>(esperaEntra.begin(), esperaEntra.end()));
    }
    // The new parts of 2020 stand where that exercise puts them.
    const QStringList p2020 = partes(2020);
    // indexOf gives -1 for a part that is absent. If both parts were missing the check would
    // compare -1 with 0 and still fail.
    EXPECT_EQ(p2020.indexOf(QStringLiteral("214.2100")), p2020.indexOf(QStringLiteral("214.0000")) + 1);
    EXPECT_EQ(p2020.indexOf(QStringLiteral("550.0000")), p2020.indexOf(QStringLiteral("540.0000")) + 1);
    EXPECT_EQ(p2020.indexOf(QStringLiteral("961.0000")), p2020.indexOf(QStringLiteral("950.0000")) + 1);
    const QStringList p2021 = partes(2021);
    EXPECT_EQ(p2021.indexOf(QStringLiteral("118.0000")), p2021.indexOf(QStringLiteral("117.0040")) + 1);
    EXPECT_EQ(p2021.indexOf(QStringLiteral("460.0000")), p2021.indexOf(QStringLiteral("450.0000")) + 1);
}

const TFonte* acha(const std::vector<TFonte>& lista, const QString& codigo)
{
    // The pointer returned points into the caller's vector, so the vector has to outlive it.
    // Passing the result of Lista directly would leave it dangling.
    for (const TFonte& f : lista)
        if (f.codigo == codigo)
            return &f;
    return nullptr;
}

// The rows the exercises quote, byte for byte. Description: nullptr where
// the list gives none, "" where the exercise has none.
TEST(SementeSTNListas, QuotedRowsByteForByte)
{
    // funcao has three meanings here: nullptr expects no value at all, an empty text expects a
    // value that is blank, and other text expects exactly that text.
    struct Caso {
        int ano;
        const char *codigo, *nome, *funcao;
    };
    // The texts are compared exactly, including the mix of hyphens and en dashes and the spacing,
    // so tidying a literal here breaks the match with the list. A change to a text in the list has
    // to be repeated here.
    const Caso casos[] = {
        {2019, "1.001.0000", "Recursos Ordinários - Recursos do Exercício Corrente", ""},
        {2019, "2.001.0000", "Recursos Ordinários - Recursos de Exercícios Anteriores", ""},
        {2019, "1.410.0111",
         "Recursos vinculados ao RPPS - Plano Previdenciário - Poder Executivo Estadual - Recursos do Exercício Corrente",
         ""},
        {2020, "1.214.2100",
         "Transferências Fundo a Fundo de Recursos do SUS provenientes do Governo Federal - Bloco de Custeio das Ações e "
         "Serviços Públicos de Saúde – Recursos destinados ao enfrentamento da COVID-19 no bojo da ação 21C0 - Recursos "
         "do Exercício Corrente",
         ""},
        {2021, "1.001.0000", "Recursos Ordinários", ""},
        {2021, "2.001.0000", "Recursos Ordinários", ""},
        {2021, "1.129.0040", "Transferências do FUNDEB – Complementação da União - VAAT - Destinação 30%", ""},
        {2022, "9.715",
         "Transferências Destinadas ao Setor Cultural - LC nº 195/2022 – Art. 5º - Audiovisual (Recursos Condicionados)",
         "Controla a parcela dos recursos provenientes das transferências efetuadas pela União destinadas ao setor "
         "cultural, especificamente ao setor audiovisual, como ação emergencial adotada em decorrência dos efeitos "
         "econômicos e sociais da pandemia da covid-19, em cumprimento ao Art. 5º da Lei Complementar nº 195, de 8 de "
         "julho de 2022."},
        {2022, "1.501", "Outros Recursos não Vinculados (Exerc.Corrente)",
         "Outros recursos não vinculados que não se enquadrem na especificação acima"},
        {2022, "2.501", "Outros Recursos não Vinculados (Exerc.Anterior)",
         "Outros recursos não vinculados que não se enquadrem na especificação acima"},
        {2023, "9.605",
         "Assistência financeira da União destinada à complementação ao pagamento dos pisos salariais para "
         "profissionais daenfermagem (Recursos Condicionados)",
         "Controle dos recursos transferidos pela União, a título de assistência financeira complementar, para o "
         "cumprimento dos pisos salariais profissionais nacionais para o enfermeiro, o técnico de enfermagem, o "
         "auxiliar de enfermagem e a parteira, conforme estabelecido pela CF/88, art. 198, §§12 a 15."},
        {2024, "9.720",
         "Transferências da União Referentes às participações na exploração de Petróleo e Gás Natural destinadas ao "
         "FEP - Lei 9.478/1997 (Recursos Condicionados)",
         nullptr},
        {2025, "9.762", "Recursos de Alienação de Ativos - Cessão de Direitos Creditórios", nullptr},
        {2025, "1.762", "Recursos de Alienação de Ativos - Cessão de Direitos Creditórios", nullptr},
        {2026, "9.863", "Recursos a distribuir - Comitê Gestor IBS (Recursos Condicionados)",
         "Controle dos recursos financeiros do IBS sob responsabilidade do Comitê Gestor a serem geridos e, após "
         "cumpridos os requisitos legais pertinentes, distribuídos aos estados, DF e municípios."},
        // Only 704 changes its texts from 2023 to the lists after it.
        {2024, "1.605",
         "Assistência financeira da União destinada à complementação ao pagamento dos pisos salariais para "
         "profissionais daenfermagem (Exerc.Corrente)",
         "Controle dos recursos transferidos pela União, a título de assistência financeira complementar, para o "
         "cumprimento dos pisos salariais profissionais nacionais para o enfermeiro, o técnico de enfermagem, o "
         "auxiliar de enfermagem e a parteira, conforme estabelecido pela CF/88, art. 198, §§12 a 15."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.ano) + " " + c.codigo);
        // The list is kept in a local because f points into it until the end of the iteration.
        const std::vector<TFonte> lista = FonteSTNListas::Lista(c.ano);
        const TFonte* f = acha(lista, QString::fromLatin1(c.codigo));
        // These two are ASSERT and not EXPECT because the next lines dereference the pointer and
        // the optional; the test has to stop before that.
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->nome.has_value());
        // Names and descriptions carry accents and need fromUtf8. The codes are plain ASCII, for
        // which fromLatin1 is enough.
        EXPECT_EQ(*f->nome, QString::fromUtf8(c.nome));
        if (c.funcao) {
            EXPECT_EQ(f->funcao, std::optional<QString>(QString::fromUtf8(c.funcao)));
        }
        else
            EXPECT_FALSE(f->funcao.has_value());
    }
}

// What the lists still lack: the names and descriptions the exercises do not
// quote stay out until they are filled in from the national tables.
TEST(SementeSTNListas, ListsWithGapsInTheirTexts)
{
    // comNome and comDescricao count the rows whose optional holds a value, blank or not. That is
    // why 2019 has 186 descriptions in 186 rows but only 4 names.
    struct Caso {
        int ano, linhas, comNome, comDescricao;
    };
    // These numbers move with the lists: giving a name to one more code in its three groups raises
    // comNome by 3. The database tests below depend on the same counts, such as the 7 rows
    // expected for 2024 and the 13 for 2026.
    for (const Caso& c : {Caso{2019, 186, 4, 186}, Caso{2020, 130, 2, 130}, Caso{2021, 142, 4, 142},
                          Caso{2022, 237, 6, 6}, Caso{2023, 258, 3, 3}, Caso{2024, 267, 6, 3}, Caso{2025, 288, 9, 3},
                          Caso{2026, 291, 12, 6}}) {
        SCOPED_TRACE(c.ano);
        int nomes = 0, descricoes = 0;
        for (const TFonte& f : FonteSTNListas::Lista(c.ano)) {
            // has_value is a bool and adds 1 or 0, so each counter ends as the number of rows that
            // hold that text.
            nomes += f.nome.has_value();
            descricoes += f.funcao.has_value();
            // The exercises up to 2021 have no descriptions: blank, not missing.
            if (c.ano <= 2021) {
                // The comparison is with an optional that holds an empty string. An optional
                // without a value would fail, although both end up as null in the table.
                EXPECT_EQ(f.funcao, std::optional<QString>(QString()));
            }
        }
        EXPECT_EQ(int(FonteSTNListas::Lista(c.ano).size()), c.linhas);
        EXPECT_EQ(nomes, c.comNome);
        EXPECT_EQ(descricoes, c.comDescricao);
    }
}

TEST(SementeSTNListas, EveryTextFitsCp1252)
{
    // Name and description are both tried, and those without a value are skipped. Accents, the
    // ordinal sign and the en dash all exist in cp1252, but a character outside it, pasted in with
    // a new text, would make the conversion return nothing and name the code here.
    for (int ano = 2019; ano <= 2026; ++ano)
        for (const TFonte& f : FonteSTNListas::Lista(ano))
            for (const std::optional<QString>& t : {f.nome, f.funcao})
                if (t) {
                    EXPECT_TRUE(Codec::tryToCp1252(*t).has_value()) << ano << " " << f.codigo.toStdString();
                }
}

// The cleaning's statement as the exercises give it (with no DB condition).
TEST(SementeSTNListas, CleaningStatements)
{
    // Nine tables refer to a source by its code, and a row may go only if none of them holds that
    // code. The text is compared whole, so the order of the tables and the spacing count too.
    const QString nove = QStringLiteral(
        "DELETE FROM FONTE_STN A WHERE NOT EXISTS (SELECT X.FONTE_STN FROM PPA_ACOES X WHERE X.FONTE_STN = "
        "A.FONTE_STN) AND NOT EXISTS (SELECT X.FONTE_STN FROM DESCON_DETALHE X WHERE X.FONTE_STN = A.FONTE_STN) AND "
        "NOT EXISTS (SELECT X.FONTE_STN FROM DESDIS X WHERE X.FONTE_STN = A.FONTE_STN) AND NOT EXISTS (SELECT "
        "X.FONTE_STN FROM DESORC X WHERE X.FONTE_STN = A.FONTE_STN) AND NOT EXISTS (SELECT X.FONTE_STN FROM RECDIS X "
        "WHERE X.FONTE_STN = A.FONTE_STN) AND NOT EXISTS (SELECT X.FONTE_STN FROM RECORC X WHERE X.FONTE_STN = "
        "A.FONTE_STN) AND NOT EXISTS (SELECT X.FONTE_STN FROM EXTRA X WHERE X.FONTE_STN = A.FONTE_STN) AND NOT EXISTS "
        "(SELECT X.FONTE_STN FROM CADCONV_DETALHE X WHERE X.FONTE_STN = A.FONTE_STN) AND NOT EXISTS (SELECT "
        "X.FONTE_STN FROM DESPES X WHERE X.FONTE_STN = A.FONTE_STN)");
    using FonteSTNListas::TLimpeza;
    // The statement ends in a blank, so that a further condition can be appended directly.
    EXPECT_EQ(FonteSTNListas::SqlExcluiNaoUsadas(TLimpeza::NaoUsadas2023), nove + QLatin1Char(' '));
    // The 2024 form adds three tables that refer to a source by its key, so they compare
    // FK_FONTE_STN with PK_FONTE_STN and not the code. The single trailing blank comes after the
    // last of them.
    EXPECT_EQ(FonteSTNListas::SqlExcluiNaoUsadas(TLimpeza::NaoUsadas2024),
              nove
                  + QStringLiteral(
                      " AND NOT EXISTS (SELECT X.FK_FONTE_STN FROM PLA_PPAACOESDET X WHERE X.FK_FONTE_STN = "
                      "A.PK_FONTE_STN) AND NOT EXISTS (SELECT X.FK_FONTE_STN FROM EP_DOTACAO X WHERE X.FK_FONTE_STN = "
                      "A.PK_FONTE_STN) AND NOT EXISTS (SELECT X.FK_FONTE_STN FROM PLA_PPARECEITA X WHERE "
                      "X.FK_FONTE_STN = A.PK_FONTE_STN) "));
}

// ---- the seed on a database ----

struct TLinha {
    // Every column is held as text, with a null written as <null>, so that a null and an empty
    // string compare as different. The defaulted comparison lets whole tables be checked with one
    // EXPECT_EQ on the maps.
    QString db, pk, nome, funcao;
    bool operator==(const TLinha&) const = default;
};

// Adds to the shared fixture what the seed tests repeat: starting a case, inserting a source and
// reading the table back. The usual order is Inicia, then Fonte for the rows the case needs, then
// the seed, with Tabela taken before and after it.
class SementeSTN : public FixturaVerificacoes_::Base {
protected:
    // A fresh installation, for a case of a table.
    void Reinicia()
    {
        // Tests that loop over years call this before each Inicia. Without it the rows, and in one
        // test a CHECK constraint, of one case would still be there for the next.
        TearDown();
        SetUp();
    }
    // The client base 1 of the state and exercise; the checks of base `db`.
    TVerificacoesCadastro& Inicia(const QString& mexer, int db = 1)
    {
        // The client is registered with the same two numbers whatever db is. A case that needs a
        // second base registers it with its own Cliente call, as the cleaning test does.
        Cliente(QStringLiteral("SP"), mexer, 1, 1);
        return Cria(db);
    }
    void Fonte(const QString& codigo, int db = 1, const QString& nome = QStringLiteral("antigo"), int pk = 0)
    {
        // A pk of 0 stands for no key and is bound as null. Pass a key when the case refers to the
        // row by it or checks that it is kept.
        inst->Executa(inst->Ano(), QStringLiteral("INSERT INTO FONTE_STN (FONTE_STN, DB, NOME, PK_FONTE_STN) VALUES "
                                                  "(:C, :DB, :NOME, :PK)"),
                      {Variant(codigo), Variant(db), Variant(nome), pk ? Variant(pk) : Variant()});
    }
    std::map<QString, TLinha> Tabela()
    {
        // The table is read over a connection of its own, so the map shows what was committed and
        // not the pending work of the seed's transaction.
        TFDConnection c;
        c.Params().SetDatabase(inst->CaminhoBase(inst->Ano()));
        c.Params().SetUserName(TestDatabase::TestUser());
        TFDQuery q(&c);
        q.setSQL(QStringLiteral("SELECT FONTE_STN, DB, PK_FONTE_STN, NOME, FUNCAO FROM FONTE_STN"));
        q.Open();
        std::map<QString, TLinha> r;
        auto texto = [&q](const char* campo) {
            const TField& f = q.FieldByName(QString::fromLatin1(campo));
            return f.IsNull() ? QStringLiteral("<null>") : f.AsString();
        };
        // The code alone is the map key, so the same code in two bases would collapse into one
        // entry. The map also sorts by code, which the tests that list the codes rely on.
        for (q.First(); !q.Eof(); q.Next())
            r[texto("FONTE_STN")] = {texto("DB"), texto("PK_FONTE_STN"), texto("NOME"), texto("FUNCAO")};
        return r;
    }
};

TEST_F(SementeSTN, BeforeTheFirstListNothingChanges)
{
    // The two rows inserted here are a short code and the old code, the very things that make the
    // 2019 block run. With 2018 they must stay as they are.
    TVerificacoesCadastro& v = Inicia(QStringLiteral("2018"));
    Fonte(QStringLiteral("1.001"));
    Fonte(QStringLiteral("1.941.0000"));
    const std::map<QString, TLinha> antes = Tabela();
    v.ATUALIZA_FONTE_STN();
    EXPECT_EQ(Tabela(), antes);
    EXPECT_EQ(v.Erros(), QString());
    // The seed closes the main connection when it ends, also when there was nothing to do.
    EXPECT_FALSE(v.ConexaoPrincipal().Connected());
}

TEST_F(SementeSTN, ExerciseThatIsNoNumberRaisesAndCloses)
{
    // The exercise is text in the client's row and has to convert to a number. The conversion
    // error reaches the caller, and the connection must be closed on that path as well.
    TVerificacoesCadastro& v = Inicia(QStringLiteral("20x9"));
    EXPECT_THROW(v.ATUALIZA_FONTE_STN(), EConvertError);
    EXPECT_FALSE(v.ConexaoPrincipal().Connected());
}

TEST_F(SementeSTN, Exercise2019RunsOnlyForShortCodesOrTheOldCode)
{
    TVerificacoesCadastro& v = Inicia(QStringLiteral("2019"));
    // On an empty table 2019 does nothing, unlike 2025, which fills an empty table in a test
    // below.
    v.ATUALIZA_FONTE_STN();
    EXPECT_TRUE(Tabela().empty());

    // Each row covers one path: a short code to renumber, the old code to remove, and a code of
    // the list for which the list has no name.
    Fonte(QStringLiteral("1.001"));
    Fonte(QStringLiteral("1.941.0000"));
    Fonte(QStringLiteral("2.090.0000"));
    v.ATUALIZA_FONTE_STN();
    const std::map<QString, TLinha> depois = Tabela();
    QStringList cods;
    // The map yields the codes sorted, so the expected list is in code order and not in the order
    // of writing. The five are the four codes 2019 has names for, plus 2.090.0000, which was there
    // already.
    for (const auto& [c, l] : depois)
        cods << c;
    // Renumbered and named; the old code gone; new rows only where the list names them.
    EXPECT_EQ(cods, QStringList({QStringLiteral("1.001.0000"), QStringLiteral("1.410.0111"), QStringLiteral("2.001.0000"),
                                 QStringLiteral("2.090.0000"), QStringLiteral("2.410.0111")}));
    EXPECT_EQ(depois.at(QStringLiteral("1.001.0000")).nome, QStringLiteral("Recursos Ordinários - Recursos do Exercício Corrente"));
    // The 2019 list gives a blank description, and a blank one is stored as null.
    EXPECT_EQ(depois.at(QStringLiteral("1.001.0000")).funcao, QStringLiteral("<null>"));
    // Where the list has no name, the name already in the row is kept and not blanked.
    EXPECT_EQ(depois.at(QStringLiteral("2.090.0000")).nome, QStringLiteral("antigo"));
    for (const auto& [c, l] : depois) {
        EXPECT_EQ(l.db, QStringLiteral("1")) << c.toStdString();
    }
    // The first message lists the codes left out because a new row needs a name. It starts at
    // 1.090.0000 because 1.001.0000 was written. The second message follows after a carriage
    // return and lists the rows that were written with a text missing.
    EXPECT_TRUE(v.Erros().startsWith(QStringLiteral("Fontes STN de 2019 não incluídas por falta de nome na lista: "
                                                    "1.090.0000, 1.111.0000, ")));
    EXPECT_TRUE(v.Erros().contains(QStringLiteral("\rFontes STN de 2019 gravadas sem o nome ou a descrição, que a lista "
                                                  "não traz: 2.090.0000")));
    // The run leaves a single message row in the log, although it reports two things.
    EXPECT_EQ(Texto(QStringLiteral("SELECT COUNT(*) FROM LOG_DB WHERE TABELA = 'FONTE_STN' AND ACAO = 'MSG'")),
              QStringLiteral("1"));
    EXPECT_FALSE(v.ConexaoPrincipal().Connected());

    // Neither short codes nor the old code are left: the block does not run again.
    v.ATUALIZA_FONTE_STN();
    EXPECT_EQ(Tabela(), depois);
    // The messages of the first run are gone: Erros speaks of the latest run only.
    EXPECT_EQ(v.Erros(), QString());
}

// Short codes make 2020 run even where its probe code is there already.
TEST_F(SementeSTN, ShortCodesRunTheBlockWhateverItsProbeFinds)
{
    TVerificacoesCadastro& v = Inicia(QStringLiteral("2020"));
    Fonte(QStringLiteral("1.214.2100"));
    Fonte(QStringLiteral("2.001"));
    v.ATUALIZA_FONTE_STN();
    const std::map<QString, TLinha> t = Tabela();
    EXPECT_EQ(t.count(QStringLiteral("2.001")), 0u);
    // The code gains its .0000 but keeps the old name, since the 2020 list names only the two
    // 214.2100 rows.
    EXPECT_EQ(t.at(QStringLiteral("2.001.0000")).nome, QStringLiteral("antigo"));
    EXPECT_TRUE(t.at(QStringLiteral("1.214.2100")).nome.endsWith(QStringLiteral("21C0 - Recursos do Exercício Corrente")));
    EXPECT_TRUE(t.at(QStringLiteral("2.214.2100")).nome.endsWith(QStringLiteral("21C0 - Recursos de Exercícios Anteriores")));
}

// From 2024 a database that lacks one of the referencing tables keeps its
// codes and still gets the list.
TEST_F(SementeSTN, WithoutAReferencingTableNothingIsCleanedAndTheListIsWritten)
{
    TVerificacoesCadastro& v = Inicia(QStringLiteral("2024"));
    // 1.991 is used nowhere and would be cleaned if the cleaning ran. Its survival shows that the
    // whole cleaning was skipped, not just the condition on the dropped table.
    Executa({QStringLiteral("DROP TABLE PLA_PPARECEITA")});
    Fonte(QStringLiteral("1.991"));
    v.ATUALIZA_FONTE_STN();
    const std::map<QString, TLinha> t = Tabela();
    EXPECT_EQ(t.count(QStringLiteral("1.991")), 1u);
    EXPECT_EQ(t.count(QStringLiteral("9.720")), 1u);
    // The seven rows are the six that 2024 has names for plus 1.991.
    EXPECT_EQ(t.size(), 7u);
}

// A table holding every code of the year's list (of another base, under an
// old name) but the probe's: each row is the list's, with the run's base,
// and a second run changes nothing.
TEST_F(SementeSTN, WholeListOnATableThatHoldsItsCodes)
{
    for (int ano = 2019; ano <= 2026; ++ano) {
        SCOPED_TRACE(ano);
        Reinicia();
        TVerificacoesCadastro& v = Inicia(QString::number(ano));
        const std::vector<TFonte> lista = FonteSTNListas::Lista(ano);
        const FonteSTNListas::TBloco* b = FonteSTNListas::Bloco(ano);
        QStringList comandos;
        // The probe's code is left out because finding it would stop the block. The other rows
        // belong to base 7, so the cleaning of base 1 passes them by and they are still there to
        // be updated.
        for (const TFonte& f : lista)
            if (f.codigo != b->sonda)
                comandos << QStringLiteral("INSERT INTO FONTE_STN (FONTE_STN, DB, NOME) VALUES ('%1', 7, 'antigo')")
                                .arg(f.codigo);
        // 2019 does not run merely because a code is missing; it needs a short code or the old
        // one. This row starts it and is gone afterwards, so the size still equals that of the
        // list.
        if (ano == 2019)
            comandos << QStringLiteral("INSERT INTO FONTE_STN (FONTE_STN, DB, NOME) VALUES ('1.941.0000', 1, 'x')");
        Executa(comandos);
        v.ATUALIZA_FONTE_STN();
        const std::map<QString, TLinha> depois = Tabela();
        EXPECT_EQ(depois.size(), lista.size());
        for (const TFonte& f : lista) {
            // ASSERT stops the test with the code named, where at() on a missing code would throw.
            ASSERT_TRUE(depois.count(f.codigo)) << f.codigo.toStdString();
            const TLinha& l = depois.at(f.codigo);
            EXPECT_EQ(l.db, QStringLiteral("1"));
            EXPECT_EQ(l.nome, f.nome.value_or(QStringLiteral("antigo")));
            // A missing description and a blank one both end as null here, since the rows were
            // inserted without one.
            EXPECT_EQ(l.funcao, f.funcao && !f.funcao->isEmpty() ? *f.funcao : QStringLiteral("<null>"));
        }
        // The rows now belong to base 1 and nothing uses them, so from 2023 on another cleaning
        // would remove those the list cannot name again. The unchanged table shows that the
        // probe's code, now present, keeps the block from running.
        v.ATUALIZA_FONTE_STN();
        EXPECT_EQ(Tabela(), depois);
    }
}

TEST_F(SementeSTN, From2025ItsPartsInEveryGroupAnd863From2026)
{
    TVerificacoesCadastro& v = Inicia(QStringLiteral("2025"));
    v.ATUALIZA_FONTE_STN();
    std::map<QString, TLinha> t = Tabela();
    for (const char* c : {"1.762", "2.762", "9.762"}) {
        // Indexing a map with a missing code adds an empty row, so an absent code fails on its
        // name instead of throwing. For the same reason absence is checked with count.
        EXPECT_EQ(t[QString::fromLatin1(c)].nome, QStringLiteral("Recursos de Alienação de Ativos - Cessão de Direitos Creditórios"));
    }
    EXPECT_EQ(t.count(QStringLiteral("1.863")), 0u);
    EXPECT_EQ(t.count(QStringLiteral("9.863")), 0u);

    // The same database moves on to the next exercise through the client's row, and the checks are
    // created anew after the change. The rows written for 2025 stay in place for the 2026 run.
    Executa({QStringLiteral("UPDATE CADCLI SET MEXER = '2026'")});
    TVerificacoesCadastro& v26 = Cria(1);
    v26.ATUALIZA_FONTE_STN();
    t = Tabela();
    EXPECT_EQ(t[QStringLiteral("1.863")].nome, QStringLiteral("Recursos a distribuir - Comitê Gestor IBS (Exerc.Corrente)"));
    EXPECT_EQ(t[QStringLiteral("9.863")].funcao.left(22), QStringLiteral("Controle dos recursos "));
}

// New rows take keys of the database's generator: none meets another.
TEST_F(SementeSTN, NewRowsTakeKeysOfTheGenerator)
{
    // The generator is set before the run and well above the key 55 inserted by hand, so a key
    // over 100 can only have come from it.
    Executa({QStringLiteral("SET GENERATOR GEN_FONTE_STN TO 100")});
    TVerificacoesCadastro& v = Inicia(QStringLiteral("2026"));
    // Of another base, so that the cleaning leaves it.
    Fonte(QStringLiteral("1.500"), 2, QStringLiteral("antigo"), 55);
    v.ATUALIZA_FONTE_STN();
    std::set<QString> chaves;
    for (const auto& [c, l] : Tabela()) {
        // insert reports false when the key is already in the set. Two rows without a key would be
        // caught too, as both read <null>.
        EXPECT_TRUE(chaves.insert(l.pk).second) << c.toStdString();
        if (c != QStringLiteral("1.500")) {
            // A null key reads <null>, which converts to 0 and fails here as well.
            EXPECT_GT(l.pk.toInt(), 100) << c.toStdString();
        }
    }
    // The existing row keeps its key, because other tables may refer to it by that number.
    EXPECT_EQ(Tabela().at(QStringLiteral("1.500")).pk, QStringLiteral("55"));
    // Thirteen is the twelve rows 2026 has names for plus 1.500, which was there before.
    EXPECT_EQ(chaves.size(), 13u);
}

// The cleaning removes the client base's codes that no referencing table
// uses; a code in use, or of another base, stays.
TEST_F(SementeSTN, CleaningKeepsUsedCodesAndOtherBasesCodes)
{
    // desde is the first exercise whose cleaning looks at the table: 2023 for the nine that refer
    // by code, 2024 for the three that refer by key.
    struct Caso {
        const char* tabela;
        const char* insercao; // %1: the code, %2: its key
        int desde;
    };
    const Caso casos[] = {
        {"PPA_ACOES", "INSERT INTO PPA_ACOES (PK_PPA_ACOES, FONTE_STN) VALUES (1, '%1')", 2023},
        {"DESCON_DETALHE", "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, FONTE_STN) VALUES (1, 1, '%1')", 2023},
        {"DESDIS", "INSERT INTO DESDIS (FICHA, FONTE_STN) VALUES (1, '%1')", 2023},
        {"DESORC", "INSERT INTO DESORC (FICHA, FONTE_STN) VALUES (1, '%1')", 2023},
        {"RECDIS", "INSERT INTO RECDIS (FICHA, FONTE_STN) VALUES (1, '%1')", 2023},
        {"RECORC", "INSERT INTO RECORC (FICHA, FONTE_STN) VALUES (1, '%1')", 2023},
        {"EXTRA", "INSERT INTO EXTRA (EXTRA, EMPRESA, FONTE_STN) VALUES (1, 1, '%1')", 2023},
        {"CADCONV_DETALHE", "INSERT INTO CADCONV_DETALHE (PK_CADCONV_DETALHE, FONTE_STN) VALUES (1, '%1')", 2023},
        {"DESPES", "INSERT INTO DESPES (PKEMP, FONTE_STN) VALUES (1, '%1')", 2023},
        {"PLA_PPAACOESDET", "INSERT INTO PLA_PPAACOESDET (PK_PLA_PPAACOESDET, FK_FONTE_STN) VALUES (1, %2)", 2024},
        {"EP_DOTACAO", "INSERT INTO EP_DOTACAO (PK_EP_DOTACAO, FK_FONTE_STN) VALUES (1, %2)", 2024},
        {"PLA_PPARECEITA", "INSERT INTO PLA_PPARECEITA (PK_PLA_PPARECEITA, FK_FONTE_STN) VALUES (1, %2)", 2024},
    };
    for (const Caso& c : casos) {
        // Each table is tried in the first year that looks at it and in the last list. For 2023
        // this also covers the shorter of the two statements.
        for (int ano : {c.desde, 2026}) {
            SCOPED_TRACE(std::string(c.tabela) + " " + std::to_string(ano));
            Reinicia();
            Cliente(QStringLiteral("SP"), QString::number(ano), 1, 1);
            Cliente(QStringLiteral("SP"), QString::number(ano), 2, 2);
            TVerificacoesCadastro& v = Cria(1);
            // The three codes are in none of the lists from 2023 on, so the seed does not write
            // them itself and the counts below show only what the cleaning did. The keys are
            // explicit because three of the tables refer to 1.990 by its key, 990.
            Fonte(QStringLiteral("1.990"), 1, QStringLiteral("usada"), 990);
            Fonte(QStringLiteral("1.991"), 1, QStringLiteral("sem uso"), 991);
            Fonte(QStringLiteral("1.992"), 2, QStringLiteral("de outra base"), 992);
            // Each statement holds only one of the two marks, so the other replace finds nothing
            // and changes nothing.
            Executa({QString::fromLatin1(c.insercao)
                         .replace(QLatin1String("%1"), QLatin1String("1.990"))
                         .replace(QLatin1String("%2"), QLatin1String("990"))});
            v.ATUALIZA_FONTE_STN();
            const std::map<QString, TLinha> t = Tabela();
            EXPECT_EQ(t.count(QStringLiteral("1.990")), 1u);
            EXPECT_EQ(t.count(QStringLiteral("1.991")), 0u);
            EXPECT_EQ(t.count(QStringLiteral("1.992")), 1u);
        }
    }
}

// A save the database refuses leaves the table as it was before the run:
// not renumbered, not cleaned, and the run raises.
TEST_F(SementeSTN, RefusedSaveLeavesTheTableAsItWas)
{
    // recusada has to be a code the list has a name for. A new code without a name is never
    // inserted, so the constraint would not be hit and nothing would be refused.
    struct Caso {
        const char* ano;
        const char* recusada; // the list's code the database refuses
    };
    for (const Caso& c : {Caso{"2019", "2.410.0111"}, Caso{"2023", "9.605"}, Caso{"2026", "9.863"}}) {
        SCOPED_TRACE(c.ano);
        Reinicia();
        TVerificacoesCadastro& v = Inicia(QString::fromLatin1(c.ano));
        // These rows give the run something to undo: a short code, and the old code that 2019
        // removes. They also make the 2019 block run at all.
        Fonte(QStringLiteral("1.001"));
        Fonte(QStringLiteral("1.941.0000"));
        Executa({QStringLiteral("ALTER TABLE FONTE_STN ADD CONSTRAINT CK_FONTE_STN_TESTE CHECK (FONTE_STN <> '%1')")
                     .arg(QString::fromLatin1(c.recusada))});
        // The copy is taken after the constraint is added, so any difference afterwards comes from
        // the run alone.
        const std::map<QString, TLinha> antes = Tabela();
        EXPECT_THROW(v.ATUALIZA_FONTE_STN(), EDatabaseError);
        // Renumbering, cleaning and writing share one transaction, so the refusal of a single row
        // has to undo the steps before it as well. Saving in between would leave the table half
        // changed.
        EXPECT_EQ(Tabela(), antes);
        EXPECT_FALSE(v.ConexaoPrincipal().Connected());
    }
}

// The codes a seed writes pass the exercise's own STN check, but for the
// two the 2019 check list lacks.
TEST_F(SementeSTN, SeededCodesPassTheExercisesCheck)
{
    // Both codes are of part 410.0391, which leaves the list in 2020, so the exception applies to
    // 2019 alone.
    const std::set<QString> divergentes{QStringLiteral("1.410.0391"), QStringLiteral("2.410.0391")};
    for (int ano = 2019; ano <= 2026; ++ano) {
        SCOPED_TRACE(ano);
        Reinicia();
        TVerificacoesCadastro& v = Inicia(QString::number(ano));
        // The codes come straight from the list and the seed is not run, so codes it would leave
        // out for lack of a name are checked too. For 2019 and 1.410.0391 the expected value works
        // out as false; for the other codes and years it is true.
        for (const TFonte& f : FonteSTNListas::Lista(ano))
            EXPECT_EQ(v.VALIDA_FONTESTN(f.codigo), !(ano == 2019 && divergentes.count(f.codigo)))
                << f.codigo.toStdString();
    }
}

} // namespace SementeSTNTest_
