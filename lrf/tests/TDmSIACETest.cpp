// The SIACE/LRF text files: the line format, the period, the classification
// rules of both revenue charts, the stand-in procedures and whole runs on a
// small municipality against golden files.
#include "lrf/TDmSIACE.h"

#include "core/TDM.h"
#include "lrf/ClassificacaoSIACE.h"
#include "lrf/LinhaSIACE.h"
#include "lrf/tests/FixturaSIACE.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDQuery.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace TDmSIACETest_ {

using Barra = ITelaSIACE::Barra;

// Text of a zero amount field, sixteen zeros, the same as v(0) further down. An amount that is
// null and one that is zero both appear this way in the files.
QString zeros16()
{
    return QString(16, QLatin1Char('0'));
}

// Gives the marker "(ausente)" when the file cannot be opened, so that a file that is absent never
// compares equal to one that is there but empty. MissingDocuments relies on this when it expects
// an empty PROJECAOATUARIAL.TXT.
QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
}

// Splits at LF, drops the empty piece that follows the last line break and takes one CR off each
// line. Bytes are read as Latin-1, one character per byte. A wholly empty line vanishes here as
// well, so the sizes checked in the tests count lines with content; the golden comparison covers
// the exact bytes.
QStringList linhasDe(const QString& caminho)
{
    QStringList r;
    for (const QByteArray& l : conteudo(caminho).split('\n'))
        if (!l.isEmpty())
            r << QString::fromLatin1(l).chopped(l.endsWith('\r') ? 1 : 0);
    return r;
}

// The (TIPO, MES) of each line, as "TIPO/MES".
QStringList ordem(const QString& caminho, int campoTipo)
{
    QStringList r;
    for (const QString& l : linhasDe(caminho)) {
        const QStringList f = l.split(QLatin1Char(';'));
        // value() gives an empty string for an index past the end, so a short line shows up as a
        // readable mismatch such as "/01" instead of stopping the test program. The index of TIPO
        // differs by file: 22 in RECEITACORRENTE.TXT, 2 in RECEITAINTRA.TXT.
        r << f.value(campoTipo) + QLatin1Char('/') + f.value(0);
    }
    return r;
}

// One complete setup for a run: database, recorded dialogs, target folder, recorded screen and the
// module under test. The order of the members matters. The installation comes up before the
// others, dialogos must exist before escopo takes a reference to it, and dm comes last because it
// keeps a pointer to tela; destruction goes in reverse, so dm is gone before the screen it points
// to.
struct Execucao {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    QTemporaryDir pasta;
    // The screen's items are the file names without their last four characters, so
    // "RECEITAPREV.TXT" becomes the item "RECEITAPREV". These are the names that marca() takes in
    // the tests. The member is initialised from TDmSIACE::Arquivos(), so the list follows the
    // module's own.
    FixturaSIACE::TelaGravada tela{[] {
        QStringList itens;
        for (const QString& a : TDmSIACE::Arquivos())
            itens << a.left(a.size() - 4);
        return itens;
    }()};
    TDmSIACE dm;

    // With documentos false the database rows are loaded but no document is stored, and the test
    // then stores just those it wants. Each Execucao has its own temporary folder, so files of one
    // case cannot be seen by the next.
    explicit Execucao(const QString& ano, bool documentos = true) : inst(ano)
    {
        inst.Executa(ano, FixturaSIACE::linhas(ano));
        if (documentos)
            FixturaSIACE::guardaDocumentos(inst);
        dm.iniciaForm();
        dm.componentes.tela = &tela;
        dm.componentes.caminhoDestino = pasta.path();
    }
    // The bimester index starts at zero: 0 is January and February, 5 is November and December.
    // The period has to be set before gerarArquivos, since the months and dates of the lines come
    // from it.
    void roda(int bimestre)
    {
        dm.atualizaBimestre(bimestre);
        dm.gerarArquivos();
    }
    QString arquivo(const char* nome) const { return pasta.path() + QLatin1Char('/') + QLatin1String(nome); }
    // Collects the texts of the recorded dialogs since the setup or the last Clear(). A second run
    // adds to the list, so a test that runs more than once either clears it first or checks it
    // before running again.
    QStringList mensagens() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
};

// ---------------------------------------------------------------- line format

struct CasoValor {
    const char* nome;
    std::optional<Decimal> valor;
    const char* esperado;
};

TEST(SiaceLinha, AmountsAreSixteenDigitsOfCentsWithoutSign)
{
    // Decimal takes the digits and the number of decimal places: Decimal(6089, 1) is 608.9, hence
    // 60890 cents. Decimal(123455, 4) is 12.3455, or 1234.55 cents, which rounds to 1235. The sign
    // is dropped, so -10 and 10 would read the same in a file.
    const CasoValor casos[] = {
        {"608.9", Decimal(6089, 1), "0000000000060890"},
        {"-10", Decimal(-10, 0), "0000000000001000"},
        {"null", std::nullopt, "0000000000000000"},
        {"zero", Decimal(), "0000000000000000"},
        {"rounded", Decimal(123455, 4), "0000000000001235"},
    };
    TestInstalacao inst;
    // Every generator window leaves DM's separator set: these lines carry none.
    for (const char* separador : {"", ";"}) {
        DM->Delimitador = QString::fromLatin1(separador);
        for (const CasoValor& c : casos)
            EXPECT_EQ(LinhaSIACE::Valor(c.valor), QLatin1String(c.esperado)) << c.nome << " sep=" << separador;
        // Accents are replaced by plain letters and the text is cut to the given width: eight
        // characters of the input leave "Convenio".
        EXPECT_EQ(LinhaSIACE::Texto(QStringLiteral("Convênio ação  "), 8), QStringLiteral("Convenio")) << separador;
        EXPECT_EQ(LinhaSIACE::Texto(QStringLiteral("01"), 2), QStringLiteral("01"));
    }
}

// Two rules meet at the end of a line. An empty field still becomes a blank when it is the last
// one, and pontoFinal then adds one more separator: 01, X and an empty field give "01;X; ;".
TEST(SiaceLinha, AnEmptyFieldIsOneBlank)
{
    struct Caso {
        QStringList campos;
        bool pontoFinal;
        const char* esperado;
    } casos[] = {
        {{"01", "", "X"}, false, "01; ;X"},
        {{"01", "X", ""}, true, "01;X; ;"},
        {{"01", "", ""}, true, "01; ; ;"},
        {{"01", "X"}, true, "01;X;"},
        {{"01", "X"}, false, "01;X"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LinhaSIACE::Junta(c.campos, c.pontoFinal), QLatin1String(c.esperado)) << c.esperado;
}

// ---------------------------------------------------------------- period

TEST(SiacePeriodo, MonthsAndDaysOfEachBimester)
{
    struct Caso {
        const char* ano;
        int indice;
        const char *m1, *m2;
        QDate i1, f1, i2, f2;
    } casos[] = {
        {"2024", 0, "01", "02", {2024, 1, 1}, {2024, 1, 31}, {2024, 2, 1}, {2024, 2, 29}},
        {"2023", 0, "01", "02", {2023, 1, 1}, {2023, 1, 31}, {2023, 2, 1}, {2023, 2, 28}},
        {"2026", 1, "03", "04", {2026, 3, 1}, {2026, 3, 31}, {2026, 4, 1}, {2026, 4, 30}},
        {"2026", 5, "11", "12", {2026, 11, 1}, {2026, 11, 30}, {2026, 12, 1}, {2026, 12, 31}},
    };
    for (const Caso& c : casos) {
        // A fresh module per case keeps the period of one case from passing for the result of the
        // next. EXERCICIO is set before atualizaBimestre because the dates take their year from
        // it: index 0 ends on 29 February for 2024 and on 28 February for 2023.
        TDmSIACE dm;
        dm.EXERCICIO = QString::fromLatin1(c.ano);
        dm.atualizaBimestre(c.indice);
        EXPECT_EQ(dm.MES1, QLatin1String(c.m1));
        EXPECT_EQ(dm.MES2, QLatin1String(c.m2));
        EXPECT_EQ(dm.DTINI1, c.i1);
        EXPECT_EQ(dm.DTFIM1, c.f1);
        EXPECT_EQ(dm.DTINI2, c.i2);
        EXPECT_EQ(dm.DTFIM2, c.f2) << c.ano << " " << c.indice;
        // Outside 0 .. 5 nothing changes.
        dm.atualizaBimestre(6);
        // Both out-of-range calls come after a valid one, so the checks that follow compare with
        // the period already set and would notice if it were cleared or moved.
        dm.atualizaBimestre(-1);
        EXPECT_EQ(dm.MES1, QLatin1String(c.m1));
        EXPECT_EQ(dm.DTFIM2, c.f2);
    }
}

// ---------------------------------------------------------------- classification

struct CasoReceita {
    // The expected heading of one revenue code, for forecast and realised amounts under the 2017
    // and the 2018 chart; 0 means that the code goes to no heading. The numbers are not positions
    // in the text line: deduction heading 8 stands at index 21 of RECEITACORRENTE.TXT.
    const char* codigo;
    int previsao2017, previsao2018, realizada2017, realizada2018;
};

// The same code can change its heading with the year. 1325.00.00 is 15 in 2017 and 16 in 2018,
// while 1321.00.1.1.00 goes the other way. Some codes count in one chart and give 0 in the other,
// such as 1112.02.00.00 with 11 and 0. A change to a prefix therefore has to be checked in both
// years.
TEST(SiaceClassificacao, CurrentRevenueInBothCharts)
{
    const CasoReceita casos[] = {
        {"1210.00.00", 3, 3, 3, 3},
        {"1410.00", 5, 5, 5, 5},
        {"1510.00", 4, 4, 4, 4},
        {"1610.00", 6, 6, 6, 6},
        {"1910.00", 7, 7, 7, 7},
        {"1121.00", 9, 9, 9, 9},
        {"1131.00", 10, 10, 10, 10},
        {"9111.00", 8, 8, 0, 0},
        {"1325.00.00", 15, 16, 15, 16},
        {"1321.00.1.1.00", 16, 15, 16, 15},
        {"1112.02.00.00", 11, 0, 11, 0},
        {"1118.01.1.0.00", 0, 11, 0, 11},
        {"1112.04.31", 14, 0, 14, 0},
        {"1113.03.1.1", 0, 14, 0, 14},
        {"1112.08.00", 13, 0, 13, 0},
        {"1118.01.4.0.00", 0, 13, 0, 13},
        {"1113.05.01", 12, 14, 12, 14},
        {"1114.51.1.0.00", 0, 12, 0, 12},
        {"1721.01.02.00", 17, 22, 17, 22},
        {"1718.01.2.1.00", 23, 17, 23, 17},
        {"1722.01.01.00", 18, 22, 18, 22},
        {"1728.01.1.1.00", 23, 18, 23, 18},
        {"1722.01.04.00", 19, 22, 19, 22},
        {"1728.01.3.1.00", 23, 19, 23, 19},
        {"1722.01.02.00", 20, 22, 20, 22},
        {"1728.01.2.1.00", 23, 20, 23, 20},
        {"1724.01.00", 21, 22, 21, 22},
        {"1758.00.00", 23, 21, 23, 21},
        {"1760.00.00", 22, 22, 22, 22},
        {"1721.01.05.00", 0, 22, 0, 22},
        {"1721.36.00", 0, 22, 0, 22},
        {"1750.00.00", 23, 23, 23, 23},
        {"1718.06.1.1.00", 23, 22, 23, 22},
        {"2110.00", 0, 0, 0, 0},
    };
    for (const CasoReceita& c : casos) {
        const QString codigo = QString::fromLatin1(c.codigo);
        EXPECT_EQ(ClassificacaoSIACE::CorrentePrevisao(codigo, 2017), c.previsao2017) << c.codigo;
        EXPECT_EQ(ClassificacaoSIACE::CorrentePrevisao(codigo, 2018), c.previsao2018) << c.codigo;
        EXPECT_EQ(ClassificacaoSIACE::CorrenteRealizada(codigo, 2017), c.realizada2017) << c.codigo;
        EXPECT_EQ(ClassificacaoSIACE::CorrenteRealizada(codigo, 2018), c.realizada2018) << c.codigo;
    }
    // A 9111 code is a heading of the forecast but gives 0 in CorrenteRealizada; for realised
    // amounts the deduction is classified here, from the revenue code together with the deduction
    // code. The 95 and 97 groups give 0, and so does a deduction on capital revenue, which
    // CapitalDeducao takes.
    EXPECT_EQ(ClassificacaoSIACE::CorrenteDeducao("1112.02", "9111.00"), 8);
    EXPECT_EQ(ClassificacaoSIACE::CorrenteDeducao("1112.02", "9511.00"), 0);
    EXPECT_EQ(ClassificacaoSIACE::CorrenteDeducao("1112.02", "9711.00"), 0);
    EXPECT_EQ(ClassificacaoSIACE::CorrenteDeducao("2421.00", "9124.00"), 0);
}

TEST(SiaceClassificacao, CapitalAndIntraBudgetRevenue)
{
    // The name is an input too: 2110.00 goes to heading 10 through the word "Refinanciamento",
    // whatever its case. The word has no effect outside capital revenue, as the last row shows
    // with 1110.00 and a result of 0.
    struct Caso {
        const char *codigo, *nome;
        int em2017, em2018;
    } casos[] = {
        {"2211.01.00", "", 9, 9},
        {"2471.00", "", 6, 6},
        {"2110.00", "OPERACAO DE Refinanciamento", 10, 10},
        {"2114.99.00", "", 11, 8},
        {"2112.00.1.1.00", "", 8, 11},
        {"2123.99.00", "", 11, 8},
        {"2122.00.1.1.00", "", 8, 11},
        {"2119.00", "", 11, 11},
        {"2129.00", "", 11, 11},
        {"2210.00", "", 3, 3},
        {"2310.00", "", 4, 4},
        {"2410.00", "", 5, 5},
        {"2510.00", "", 7, 7},
        {"2120.00", "", 8, 8},
        {"9210.00", "", 0, 0},
        {"2610.00", "", 0, 0},
        {"1110.00", "REFINANCIAMENTO", 0, 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(ClassificacaoSIACE::Capital(QString::fromLatin1(c.codigo), QString::fromLatin1(c.nome), 2017), c.em2017)
            << c.codigo;
        EXPECT_EQ(ClassificacaoSIACE::Capital(QString::fromLatin1(c.codigo), QString::fromLatin1(c.nome), 2018), c.em2018)
            << c.codigo;
    }
    // Mirrors CorrenteDeducao: the pair 2421.00 and 9124.00 gives 12 here and 0 there, so one
    // deduction does not enter both revenue files. The 95 group gives 0 in either function.
    EXPECT_EQ(ClassificacaoSIACE::CapitalDeducao("2421.00", "9124.00"), 12);
    EXPECT_EQ(ClassificacaoSIACE::CapitalDeducao("2421.00", "9524.00"), 0);
    EXPECT_EQ(ClassificacaoSIACE::CapitalDeducao("1112.00", "9111.00"), 0);
    // The first digit alone does not decide: 8310.00 goes to heading 4 but 8110.00 to heading 3,
    // together with 7110.00. Codes that are not intra-budget give 0.
    EXPECT_EQ(ClassificacaoSIACE::Intra("8310.00"), 4);
    EXPECT_EQ(ClassificacaoSIACE::Intra("7110.00"), 3);
    EXPECT_EQ(ClassificacaoSIACE::Intra("8110.00"), 3);
    EXPECT_EQ(ClassificacaoSIACE::Intra("1110.00"), 0);
}

TEST(SiaceClassificacao, ExpenseHeadings)
{
    const std::pair<const char*, int> pessoal[] = {
        {"3.1.90.11.05", 2},    {"3.1.90.11.01", 2},    {"3.1.90.11.06", 0},    {"3.1.90.04.01", 2},
        {"3.1.90.01.01", 3},    {"3.1.90.05.01", 3},    {"3.1.90.03.01", 4},    {"3.1.90.13.99.01", 5},
        {"3.1.90.13.01", 9},    {"3.1.90.11.07", 6},    {"3.1.90.11.08", 7},    {"3.1.90.11.09", 8},
        {"3.1.90.99.00", 10},   {"3.1.90.91.00", 11},   {"3.1.90.94.01", 12},   {"3.1.90.94.02.01", 13},
        {"3.1.90.01.02", 15},   {"3.1.90.03.02", 15},   {"3.1.90.05.03", 15},   {"3.1.90.16.00", 16},
        {"3.1.90.92.00", 18},   {"3.1.90.11.10", 0},    {"3.3.90.39.00", 0},
    };
    for (const auto& [catec, campo] : pessoal)
        EXPECT_EQ(ClassificacaoSIACE::DespesaPessoal(QString::fromLatin1(catec)), campo) << catec;
    // Category and element are passed beside the full code, and the result depends on more than
    // one of them. Element 30 under 4.3 is heading 8, whereas element 65 gives 0 there as well as
    // under 4.4. Elements 63 and 64 share heading 9.
    struct Capital {
        const char *catec, *categoria, *elemento;
        int campo;
    } capital[] = {
        {"4.4.90.51.00", "4", "51", 3}, {"4.4.90.64.00", "4", "64", 9}, {"4.4.90.65.00", "4", "65", 0},
        {"4.5.90.66.00", "4", "66", 10}, {"4.5.90.61.00", "4", "61", 4}, {"4.6.90.71.00", "4", "71", 5},
        {"4.3.90.30.00", "4", "30", 8}, {"4.3.90.65.00", "4", "65", 0}, {"4.5.90.63.00", "4", "63", 9},
    };
    for (const Capital& c : capital)
        EXPECT_EQ(ClassificacaoSIACE::DespesaCapital(QString::fromLatin1(c.catec), QString::fromLatin1(c.categoria),
                                                     QString::fromLatin1(c.elemento)),
                  c.campo)
            << c.catec;
    EXPECT_EQ(ClassificacaoSIACE::DespesaCorrente("3.1.90.11"), 3);
    EXPECT_EQ(ClassificacaoSIACE::DespesaCorrente("3.2.90.21"), 4);
    EXPECT_EQ(ClassificacaoSIACE::DespesaCorrente("3.3.90.39"), 6);
    EXPECT_EQ(ClassificacaoSIACE::DespesaCorrente("4.4.90.51"), 0);
}

// ---------------------------------------------------------------- stand-ins

TEST(SiaceProcedimentos, DeductionsAndCommitmentSituation)
{
    TestInstalacao inst;
    inst.Executa(inst.Ano(), FixturaSIACE::linhas(inst.Ano()));
    // Runs a query and returns each row as its columns joined by "|", in the order in which the
    // database delivers them. The comparisons below therefore also fix the order of the rows.
    auto consulta = [](const QString& sql, const QDate& a, const QDate& b) {
        TFDQuery q(&DM->Conexao);
        q.setSQL(sql);
        q.ParamByName(QStringLiteral("A")).setAsDate(a);
        // The second query has no parameter B, and its callers pass an invalid date for it;
        // binding is skipped in that case.
        if (b.isValid())
            q.ParamByName(QStringLiteral("B")).setAsDate(b);
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList l;
            for (int i = 0; i < q.Fields().Count(); ++i)
                l << q.Fields()[i].AsString();
            r << l.join(QLatin1Char('|'));
        }
        return r;
    };
    const QString deducoes = QStringLiteral(
        "SELECT FICHA, CODRE_REF, CAST(ORCADA_INICIAL AS NUMERIC(18,2)) AS A1, CAST(ORCADA_ATUAL AS NUMERIC(18,2)) AS A2, "
        "CAST(MES AS NUMERIC(18,2)) AS A3 FROM RECEITA_NIVEL_DEDUCOES_TCE(:A, :B)");
    // The first two amounts are the yearly forecast and do not depend on the period; the last one
    // is what falls between A and B. For 9111.00.00 it is 0 in January and -10 in February, while
    // -500 stays in both.
    EXPECT_EQ(consulta(deducoes, {2026, 1, 1}, {2026, 1, 31}),
              QStringList({"1|9511.00.00|-200|-200|-20", "1|9111.00.00|-500|-500|0",
                           "8|9124.00.00|-50|-50|0"}));
    EXPECT_EQ(consulta(deducoes, {2026, 2, 1}, {2026, 2, 28}).value(1), QStringLiteral("1|9111.00.00|-500|-500|-10"));
    const QString situacao = QStringLiteral(
        "SELECT PKEMP, CAST(VADEM AS NUMERIC(18,2)) AS A1, CAST(VALIQ AS NUMERIC(18,2)) AS A2, "
        "CAST(VADEMANULA AS NUMERIC(18,2)) AS A3 "
        "FROM CALCULA_SITUACAO_COM_ANULACAO(:A) WHERE PKEMP IN (1, 6, 9)");
    // The filter also asks for 6 and 9, so that their absence from the result is part of the
    // check. At the end of January commitment 1 stands at 1000 with 600 liquidated and nothing
    // annulled.
    EXPECT_EQ(consulta(situacao, {2026, 1, 31}, {}), QStringList({"1|1000|600|0"}));
    // The annulment counts from its date and is no commitment of its own.
    EXPECT_EQ(consulta(situacao, {2026, 2, 28}, {}), QStringList({"1|1000|600|-100"}));
    // Commitment 9 joins the result once the reference date reaches the end of March, with nothing
    // liquidated yet. Number 6 is in none of the three results.
    EXPECT_EQ(consulta(situacao, {2026, 3, 31}, {}), QStringList({"1|1000|600|-100", "9|500|0|0"}));
}

// ---------------------------------------------------------------- runs

// An amount field of `centavos` cents.
QString v(qint64 centavos)
{
    // Pads with zeros to sixteen places: v(50000), an amount of 500.00, is "0000000000050000". The
    // files carry no sign, so a deduction of -500 is expected as v(50000), not with a negative
    // argument.
    return QStringLiteral("%1").arg(centavos, 16, 10, QLatin1Char('0'));
}

// Joins the fields itself and does not go through LinhaSIACE::Junta, so an error there cannot
// appear on both sides of a comparison. Two things are left to the caller: an empty field has to
// be given as " ", and the final separator that some files carry is appended as ";".
QString linha(const QStringList& campos)
{
    return campos.join(QLatin1Char(';'));
}

QString golden(const char* caso, const QString& arquivo)
{
    return GoldenFile::SourcePath(QStringLiteral("lrf/tests/golden/SIACE/%1/%2").arg(QLatin1String(caso), arquivo));
}

// Goes through TDmSIACE::Arquivos(), so a file added to that list also needs its golden copy in
// each case folder used with this function, 2026_bim1 and 2026_bim2.
void comparaTodos(const Execucao& e, const char* caso)
{
    for (const QString& a : TDmSIACE::Arquivos())
        EXPECT_GOLDEN(e.pasta.path() + QLatin1Char('/') + a, golden(caso, a));
}

// The closing message of a run that was not refused. It appears just the same when no item is
// checked, when documents are missing and after a cancel, so it says nothing about how many files
// were written.
const QString kConcluida = QStringLiteral("Geração de Arquivos Concluída!");

TEST(SiaceGeracao, FirstBimesterWritesAllThirteenFiles)
{
    Execucao e(QStringLiteral("2026"));
    e.roda(0);
    EXPECT_EQ(e.mensagens(), QStringList{kConcluida});
    EXPECT_EQ(FixturaSIACE::arquivosDe(e.pasta.path()).size(), 13);
    comparaTodos(e, "2026_bim1");

    // TIPO is 1 for the initial forecast, 2 for the updated one, 3 for the forecast of the month
    // and 4 for the realised amount. Type 1 has just the line of January, and in these revenue
    // files type 3 has just that of the second month. The lines go by type first, then by month.
    const QStringList quatroTipos = {"1/01", "2/01", "2/02", "3/02", "4/01", "4/02"};
    const QStringList semTipo3 = {"1/01", "2/01", "2/02", "4/01", "4/02"};
    EXPECT_EQ(ordem(e.arquivo("RECEITACORRENTE.TXT"), 22), quatroTipos);
    EXPECT_EQ(ordem(e.arquivo("RECEITACAPITAL.TXT"), 11), quatroTipos);
    EXPECT_EQ(ordem(e.arquivo("DEDUCAORECEITA.TXT"), 2), quatroTipos);
    EXPECT_EQ(ordem(e.arquivo("RECEITAINTRA.TXT"), 2), semTipo3);
    EXPECT_EQ(ordem(e.arquivo("RECEITAPREV.TXT"), 9), semTipo3);
    EXPECT_EQ(ordem(e.arquivo("DESPESAPREV.TXT"), 9), semTipo3);
    // Here type 3 has a line for both months, whereas DESPESACAPITAL.TXT below has it for the
    // second month alone. That makes eleven lines in one file and ten in the other.
    EXPECT_EQ(ordem(e.arquivo("DESPESACORRENTE.TXT"), 5),
              QStringList({"1/01", "2/01", "2/02", "3/01", "3/02", "4/01", "4/02", "5/01", "5/02", "6/01", "6/02"}));
    EXPECT_EQ(ordem(e.arquivo("DESPESACAPITAL.TXT"), 11),
              QStringList({"1/01", "2/01", "2/02", "3/02", "4/01", "4/02", "5/01", "5/02", "6/01", "6/02"}));

    const QString z = zeros16();
    const QStringList corrente = linhasDe(e.arquivo("RECEITACORRENTE.TXT"));
    // The size is asserted, not just expected, because the indexes that follow would reach past
    // the end of a shorter list. Index 0 is 1/01, index 3 is 3/02 and index 5 is 4/02, as in
    // quatroTipos.
    ASSERT_EQ(corrente.size(), 6);
    // Initial forecast: contributions 400, other current 120, other property
    // revenue 300, IPTU 2000 (from 2018 on, code 1118.01.1.0), FPM 6000,
    // agreements 5000 and the other deductions -500 written as 500.
    EXPECT_EQ(corrente[0], linha({"01", v(40000), z, z, z, v(12000), z, z, z, v(30000), v(200000), z, z, v(600000), z, z,
                                  z, z, z, v(500000), z, v(50000), "1"}));
    // Forecast of February: services (forecast only), IPTU, FUNDEB, deductions.
    EXPECT_EQ(corrente[3], linha({"02", z, z, z, v(600), z, z, z, z, z, v(8500), z, z, z, z, z, z, z, v(1200), z, z,
                                  v(800), "3"}));
    // Realised in February: 50 contributions, 25.50 yield of the 13 group,
    // 1500 FPM and the deduction of -10 written as 10.
    EXPECT_EQ(corrente[5], linha({"02", v(5000), z, z, z, z, z, z, z, v(2550), z, z, z, v(150000), z, z, z, z, z, z, z,
                                  v(1000), "4"}));

    EXPECT_EQ(linhasDe(e.arquivo("RECEITAINTRA.TXT")).value(0), linha({"01", v(90000), "1", v(10000)}));
    // These are the 9511 amounts that the procedure test reads: -200 for the year becomes 200.00
    // in types 1 and 2, the -20 of January becomes 20.00 in type 4, and February has none. The
    // 9111 deductions are not here but in the revenue file.
    EXPECT_EQ(linhasDe(e.arquivo("DEDUCAORECEITA.TXT")),
              QStringList({"01;" + v(20000) + ";1", "01;" + v(20000) + ";2", "02;" + v(20000) + ";2",
                           "02;" + v(2400) + ";3", "01;" + v(2000) + ";4", "02;" + z + ";4"}));
    // One line for each of the six bimesters, although the run is for the first. Bimesters without
    // a target are written with zeros, not left out.
    EXPECT_EQ(linhasDe(e.arquivo("METAARRECADACAO.TXT")),
              QStringList({"1;" + v(37800) + ";", "2;" + v(8500) + ";", "3;" + v(300) + ";", "4;" + z + ";",
                           "5;" + z + ";", "6;" + v(700) + ";"}));
    EXPECT_EQ(linhasDe(e.arquivo("PROJECAOATUARIAL.TXT")),
              QStringList({"2027;" + z + ";" + v(100050) + ";" + v(90025) + ";" + z + ";",
                           "2028;" + z + ";" + v(120075) + ";" + v(110000) + ";" + z + ";"}));
    EXPECT_EQ(linhasDe(e.arquivo("ESPECIFPREV.TXT")),
              QStringList({"01;" + v(30000) + ";" + v(80000) + ";" + z + ";", "02;" + z + ";" + z + ";" + v(5000) + ";"}));

    // Pension revenue: SEQ 4 and 8 add up, SEQ 11's earlier contribution
    // only on the realised line; the intra-budget revenue, the actuarial
    // cover and the transfer come from the database.
    const QStringList prev = linhasDe(e.arquivo("RECEITAPREV.TXT"));
    ASSERT_EQ(prev.size(), 5);
    EXPECT_EQ(prev[0], linha({"01", v(80000), v(150000), z, z, z, z, z, v(900), "1", z, z, v(90000), z, z, z, z, z, z,
                              v(12000), z}) + ";");
    EXPECT_EQ(prev[3], linha({"01", v(4000), v(15000), z, z, z, z, z, v(150), "4", v(7000), z, v(9000), z, z, v(7500), z,
                              z, z, v(1200), z}) + ";");
    const QStringList despPrev = linhasDe(e.arquivo("DESPESAPREV.TXT"));
    ASSERT_EQ(despPrev.size(), 5);
    // SEQ 47 twice; the investments from the fund's allocation and liquidation.
    EXPECT_EQ(despPrev[3], linha({"01", v(2000), z, v(1000), v(3300), v(15000), z, z, z, "4", z, z, z, z, z, v(3300)}) + ";");

    const QStringList funcao = linhasDe(e.arquivo("DESPFUNCAOSUBFUNCAO.TXT"));
    ASSERT_EQ(funcao.size(), 10);
    // The blank at the end is an empty last field, which is written as one space before the final
    // separator.
    EXPECT_EQ(funcao[0], linha({"1", "03", v(300000), v(300000), v(70000), v(70000), z, "01", "031", " "}) + ";");
    // February of function 12: the allocation's commitments plus the
    // annulment that the former classification 12.361 brings here.
    EXPECT_EQ(funcao[7], linha({"2", "01", z, v(800000), v(210000), v(50000), v(10000), "12", "361", " "}) + ";");

    const QStringList pessoal = linhasDe(e.arquivo("DESPESATOTALPESSOALPE.TXT"));
    ASSERT_EQ(pessoal.size(), 2);
    EXPECT_EQ(pessoal[0], linha({"01", v(60000), z, z, z, z, z, z, z, z, z, z, z, z, z, z, "N", z, z, z, z, z}) + ";");
    EXPECT_EQ(pessoal[1], linha({"02", z, z, z, z, z, z, z, z, z, z, z, v(40000), z, z, z, "N", z, z, z, z, z}) + ";");

    const QStringList capital = linhasDe(e.arquivo("DESPESACAPITAL.TXT"));
    ASSERT_EQ(capital.size(), 10);
    // Element 66: loans granted, committed value also as the month's forecast.
    EXPECT_EQ(capital[3], linha({"02", v(200000), z, z, z, z, z, z, v(30000), z, z, "3"}));
    // DespesaCapital gives 10 for element 66, and the amount stands at index 8 of the line; the
    // heading number is not the index.
    EXPECT_EQ(capital[5], linha({"02", v(200000), z, z, z, z, z, z, v(30000), z, z, "4"}));
    EXPECT_EQ(linhasDe(e.arquivo("DESPESACORRENTE.TXT")).value(3), linha({"01", v(90000), z, z, z, "3"}));
}

TEST(SiaceGeracao, ALaterBimester)
{
    Execucao e(QStringLiteral("2026"));
    e.roda(1);
    comparaTodos(e, "2026_bim2");
    // The initial forecast is written in the first bimester only, so from here on the files start
    // with type 2, and index 0 is the updated forecast of the first month.
    EXPECT_EQ(ordem(e.arquivo("RECEITACORRENTE.TXT"), 22), QStringList({"2/03", "2/04", "3/04", "4/03", "4/04"}));
    EXPECT_EQ(ordem(e.arquivo("RECEITAINTRA.TXT"), 2), QStringList({"2/03", "2/04", "4/03", "4/04"}));
    EXPECT_EQ(ordem(e.arquivo("RECEITAPREV.TXT"), 9), QStringList({"2/03", "2/04", "4/03", "4/04"}));
    EXPECT_EQ(ordem(e.arquivo("DESPESACORRENTE.TXT"), 5),
              QStringList({"2/03", "2/04", "3/03", "3/04", "4/03", "4/04", "5/03", "5/04", "6/03", "6/04"}));
    // The updated forecast on the first month's line.
    EXPECT_EQ(linhasDe(e.arquivo("RECEITAINTRA.TXT")).value(0), linha({"03", v(90000), "2", v(10000)}));
    // March's scheduled disbursement on its own line.
    EXPECT_EQ(linhasDe(e.arquivo("DESPESACORRENTE.TXT")).value(2), linha({"03", v(97000), zeros16(), zeros16(), zeros16(), "3"}));
}

TEST(SiaceGeracao, RevenueChartsBeforeAndFrom2018)
{
    for (const char* ano : {"2017", "2018"}) {
        SCOPED_TRACE(ano);
        Execucao e(QString::fromLatin1(ano));
        // The items start out checked, so they are cleared before the two wanted ones are set.
        e.tela.marcaTodos(false);
        e.tela.marca(QStringLiteral("RECEITACORRENTE"), true);
        e.tela.marca(QStringLiteral("RECEITACAPITAL"), true);
        e.roda(0);
        EXPECT_EQ(FixturaSIACE::arquivosDe(e.pasta.path()),
                  QStringList({"RECEITACAPITAL.TXT", "RECEITACORRENTE.TXT"}));
        const QString caso = QString::fromLatin1(ano) + QStringLiteral("_bim1");
        for (const char* a : {"RECEITACORRENTE.TXT", "RECEITACAPITAL.TXT"})
            EXPECT_GOLDEN(e.arquivo(a), golden(caso.toLatin1().constData(), QString::fromLatin1(a)));
        // 1112.02 is IPTU only before 2018, 1118.01.1.0 only from 2018 on.
        const QStringList l = linhasDe(e.arquivo("RECEITACORRENTE.TXT"));
        ASSERT_EQ(l.size(), 6);
        const bool antes = QLatin1String(ano) == QLatin1String("2017");
        // The fixture has receipts under both codes in either year, and the chart picks one. In
        // January field 10 is 100.00 under the old code and 300.00 under the new one; in February
        // it is 608.90 in 2017 and zero in 2018. Indexes 4 and 5 are 4/01 and 4/02.
        EXPECT_EQ(l[4].split(QLatin1Char(';')).value(10), antes ? v(10000) : v(30000));
        EXPECT_EQ(l[5].split(QLatin1Char(';')).value(10), antes ? v(60890) : zeros16());
        // The yield code 1325 counts as investment yield only before 2018.
        EXPECT_EQ(l[5].split(QLatin1Char(';')).value(8), antes ? v(2550) : zeros16());
    }
}

TEST(SiaceGeracao, FebruaryOf2024EndsOn29)
{
    Execucao e(QStringLiteral("2024"));
    // Inserted after the constructor has loaded the fixture and before the run reads it. The
    // receipt falls on the last day of the period, so it is counted only if the end date is the
    // 29th and is itself included.
    e.inst.Executa(QStringLiteral("2024"), {QStringLiteral(
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (50, 2, '2024-02-29', 29)")});
    e.tela.marcaTodos(false);
    e.tela.marca(QStringLiteral("RECEITACORRENTE"), true);
    e.roda(0);
    EXPECT_EQ(e.dm.DTFIM2, QDate(2024, 2, 29));
    const QStringList l = linhasDe(e.arquivo("RECEITACORRENTE.TXT"));
    ASSERT_EQ(l.size(), 6);
    EXPECT_EQ(l[5].split(QLatin1Char(';')).value(10), v(2900));
}

TEST(SiaceGeracao, MissingDocuments)
{
    struct Caso {
        const char* nome;
        int bimestre;
        QStringList documentos; // annex 4 months stored
    } casos[] = {
        {"first bimester without February", 0, {"01"}},
        {"sixth bimester without December", 5, {"11"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Execucao e(QStringLiteral("2026"), false);
        // The setup stored nothing, so the database has the annex of the first month of the
        // bimester and lacks that of the second. This is enough to keep both pension files from
        // being written.
        for (const QString& m : c.documentos)
            FixturaSIACE::guardaDocumento(e.inst, QStringLiteral("anexo4_a.xml"),
                                          QStringLiteral("BIM%1_RREO_ANEXO04_SICONFI.XML").arg(m));
        QFile velho(e.arquivo("RECEITAPREV.TXT"));
        ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
        velho.write("copia anterior\r\n");
        velho.close();
        e.roda(c.bimestre);
        // The pension file is skipped before its target is touched: a copy from an earlier run
        // stays as it was, and where there was none, none is created.
        EXPECT_EQ(conteudo(e.arquivo("RECEITAPREV.TXT")), QByteArray("copia anterior\r\n"));
        EXPECT_FALSE(QFile::exists(e.arquivo("DESPESAPREV.TXT")));
        // Without the actuarial document the projection file is there, empty.
        ASSERT_TRUE(QFile::exists(e.arquivo("PROJECAOATUARIAL.TXT")));
        EXPECT_EQ(conteudo(e.arquivo("PROJECAOATUARIAL.TXT")), QByteArray());
        // Twelve names are present but eleven were written in this run: DESPESAPREV.TXT is absent,
        // and RECEITAPREV.TXT is the earlier copy put there above.
        EXPECT_EQ(FixturaSIACE::arquivosDe(e.pasta.path()).size(), 12);
        EXPECT_EQ(e.mensagens(), QStringList{kConcluida});
    }
}

TEST(SiaceGeracao, EveryItemUncheckedWritesNothing)
{
    Execucao e(QStringLiteral("2026"));
    e.tela.marcaTodos(false);
    QFile velho(e.arquivo("RECEITACORRENTE.TXT"));
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.write("x");
    velho.close();
    e.roda(0);
    EXPECT_EQ(FixturaSIACE::arquivosDe(e.pasta.path()), QStringList{"RECEITACORRENTE.TXT"});
    EXPECT_EQ(conteudo(e.arquivo("RECEITACORRENTE.TXT")), QByteArray("x"));
    EXPECT_EQ(e.mensagens(), QStringList{kConcluida});
    // Items that are not checked still move the total bar, so it ends at 13 of 13 although no file
    // was written. The partial bar ends full as well.
    EXPECT_EQ(e.tela.total(Barra::Total), 13);
    EXPECT_EQ(e.tela.posicao(Barra::Total), 13);
    EXPECT_EQ(e.tela.posicao(Barra::Parcial), e.tela.total(Barra::Parcial));
}

TEST(SiaceGeracao, ACancelDuringTheThirdFileCompletesIt)
{
    Execucao e(QStringLiteral("2026"));
    // The hook runs while the module lets the screen process events, and the last recorded text
    // tells which file is in progress. Setting PararProgresso there acts as a press of the stop
    // button in the middle of that file.
    e.tela.aoProcessar = [&e] {
        if (!e.tela.textos.isEmpty() && e.tela.textos.last().contains(QLatin1String("DESPESACAPITAL")))
            e.dm.PararProgresso = true;
    };
    e.roda(0);
    // The listing is by name, not in the order of writing: DESPESACAPITAL.TXT comes first here
    // although it was the third to be generated. The file in progress is finished and matches its
    // golden copy, and no further file is started.
    EXPECT_EQ(FixturaSIACE::arquivosDe(e.pasta.path()),
              QStringList({"DESPESACAPITAL.TXT", "DESPESACORRENTE.TXT", "DESPESATOTALPESSOALPE.TXT"}));
    EXPECT_GOLDEN(e.arquivo("DESPESACAPITAL.TXT"), golden("2026_bim1", QStringLiteral("DESPESACAPITAL.TXT")));
    EXPECT_EQ(e.tela.textos.last(), QStringLiteral("Gerando o Arquivo \"DESPESACAPITAL.TXT\" "));
    EXPECT_EQ(e.mensagens(), QStringList{kConcluida});
    // The next run clears the stop.
    e.tela.aoProcessar = nullptr;
    e.roda(0);
    EXPECT_EQ(FixturaSIACE::arquivosDe(e.pasta.path()).size(), 13);
}

TEST(SiaceGeracao, AFailureMidwayLeavesNoPartialFile)
{
    Execucao e(QStringLiteral("2026"));
    QFile velho(e.arquivo("RECEITACORRENTE.TXT"));
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.write("copia anterior");
    velho.close();
    e.tela.aoProcessar = [&e] {
        if (!e.tela.textos.isEmpty() && e.tela.textos.last().contains(QLatin1String("RECEITACORRENTE")))
            throw EInOutError(QStringLiteral("disco cheio"));
    };
    // Unlike a stop, an exception leaves the run at once and reaches the caller with its type
    // unchanged.
    EXPECT_THROW(e.roda(0), EInOutError);
    const QStringList escritos = FixturaSIACE::arquivosDe(e.pasta.path());
    // The earlier copy put there above is gone too, so after a failure the name is absent and does
    // not refer to old content. This differs from a skipped pension file, whose old copy stays.
    EXPECT_FALSE(escritos.contains(QStringLiteral("RECEITACORRENTE.TXT")));
    // Only the nine files before it, complete; no temporary file is left.
    EXPECT_EQ(escritos.size(), 9) << escritos.join(QLatin1Char(' ')).toStdString();
    EXPECT_GOLDEN(e.arquivo("METAARRECADACAO.TXT"), golden("2026_bim1", QStringLiteral("METAARRECADACAO.TXT")));
    // The running flag has to be reset on the way out through the exception as well; otherwise the
    // module would still count as busy after the failure.
    EXPECT_FALSE(e.dm.emExecucao());
}

TEST(SiaceGeracao, TheFolderMustExist)
{
    Execucao e(QStringLiteral("2026"));
    const QString arquivo = e.arquivo("nao_pasta.txt");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Four ways of not being a folder: empty, blanks only, a path that does not exist, and a path
    // that exists but is a regular file. The last one shows that a test for existence alone would
    // not be enough.
    for (const QString& pasta : {QString(), QStringLiteral("   "), e.pasta.path() + QStringLiteral("/nao_existe"), arquivo}) {
        // The recorded dialogs add up over the runs, so they are cleared for the comparison with a
        // single message to hold in each round.
        e.dialogos.Clear();
        e.dm.componentes.caminhoDestino = pasta;
        e.roda(0);
        EXPECT_EQ(e.mensagens(),
                  QStringList{QStringLiteral("Selecione uma pasta existente e com permissão de gravação para os arquivos.")})
            << pasta.toStdString();
        EXPECT_EQ(FixturaSIACE::arquivosDe(e.pasta.path()), QStringList{"nao_pasta.txt"});
    }
    // A folder without a final separator is joined as a folder.
    e.dm.componentes.caminhoDestino = e.pasta.path();
    e.tela.marcaTodos(false);
    e.tela.marca(QStringLiteral("METAARRECADACAO"), true);
    e.roda(0);
    EXPECT_TRUE(QFile::exists(e.arquivo("METAARRECADACAO.TXT")));
    // ListaTxt has the full paths of the files written, here the one checked item; the four
    // refused runs before it have left no entries.
    EXPECT_EQ(e.dm.ListaTxt, QStringList{e.arquivo("METAARRECADACAO.TXT")});
}

} // namespace TDmSIACETest_
