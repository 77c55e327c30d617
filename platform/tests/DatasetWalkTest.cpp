#include "DatasetTestUtil.h"

#include <gtest/gtest.h>

namespace DatasetWalkTest_ {

// More records than a walk reads ahead, so that its last steps and its end
// are those of a long walk.
constexpr int kRecords = 150;

std::unique_ptr<TClientDataSet> numbered()
{
    std::vector<std::vector<Variant>> rows;
    for (int i = 0; i < kRecords; ++i)
        rows.push_back({Variant(qint64(i)), Variant(QStringLiteral("%1").arg(i * 2)), Variant(i + 0.5),
                        i % 10 == 0 ? Variant() : Variant(qint64(i % 7))});
    return makeDataSet({{"N", TFieldType::ftInteger},
                        {"TEXTO", TFieldType::ftString, 10},
                        {"PESO", TFieldType::ftFloat},
                        {"RESTO", TFieldType::ftInteger}},
                       std::move(rows));
}

TEST(DatasetWalk, AForwardWalkReadsEveryRecordOnceInOrderAsWholeNumbers)
{
    auto ds = numbered();
    TField& n = ds->FieldByName(QStringLiteral("N"));
    TField& texto = ds->FieldByName(QStringLiteral("TEXTO"));
    TField& peso = ds->FieldByName(QStringLiteral("PESO"));
    TField& resto = ds->FieldByName(QStringLiteral("RESTO"));
    int i = 0;
    for (ds->First(); !ds->Eof(); ds->Next(), ++i) {
        ASSERT_LT(i, kRecords);
        EXPECT_EQ(ds->RecNo(), i + 1);
        EXPECT_EQ(n.AsLargeInt(), i);
        EXPECT_EQ(texto.AsLargeInt(), 2 * i); // a text reads as its number
        EXPECT_EQ(peso.AsLargeInt(), i + 1);  // half rounds away from zero
        EXPECT_EQ(resto.AsLargeInt(), i % 10 == 0 ? 0 : i % 7) << i; // null reads as 0
    }
    EXPECT_EQ(i, kRecords);
    // The end is the last record, and a step more stays there.
    EXPECT_EQ(n.AsLargeInt(), kRecords - 1);
    EXPECT_EQ(ds->MoveBy(1), 0);
    EXPECT_EQ(ds->RecNo(), kRecords);
}

TEST(DatasetWalk, StridesForwardAndBackStopAtTheEnds)
{
    struct Caso {
        int desde; // 1-based
        int passo;
        int movidos;
        int chega;
        bool eof;
        bool bof;
    };
    const Caso casos[] = {
        {1, 40, 40, 41, false, false},
        {120, 40, 30, 150, true, false},
        {150, 1, 0, 150, true, false},
        {41, -40, -40, 1, false, false},
        {30, -40, -29, 1, false, true},
    };
    auto ds = numbered();
    for (const Caso& c : casos) {
        ds->setRecNo(c.desde);
        ASSERT_EQ(ds->RecNo(), c.desde);
        EXPECT_EQ(ds->MoveBy(c.passo), c.movidos) << c.desde << ' ' << c.passo;
        EXPECT_EQ(ds->RecNo(), c.chega) << c.desde << ' ' << c.passo;
        EXPECT_EQ(ds->FieldByName(QStringLiteral("N")).AsLargeInt(), c.chega - 1);
        EXPECT_EQ(ds->Eof(), c.eof) << c.desde << ' ' << c.passo;
        EXPECT_EQ(ds->Bof(), c.bof) << c.desde << ' ' << c.passo;
    }
}

// The records a filter keeps over a long dataset, walked forward and back.
TEST(DatasetWalk, AFilterOverManyRecordsKeepsThoseItAcceptsInOrder)
{
    struct Caso {
        const char* filtro;
        std::vector<qint64> esperados;
    };
    const Caso casos[] = {
        {"RESTO = 3 AND N > 100", {101, 108, 115, 122, 129, 136, 143}},
        {"N >= 145", {145, 146, 147, 148, 149}},
        {"RESTO IS NULL AND N < 45", {0, 10, 20, 30, 40}},
        {"N = 149", {149}},
        {"N < 0", {}},
    };
    auto ds = numbered();
    ds->setFiltered(true);
    TField& n = ds->FieldByName(QStringLiteral("N"));
    for (const Caso& c : casos) {
        ds->setFilter(QString::fromLatin1(c.filtro));
        std::vector<qint64> frente;
        for (ds->First(); !ds->Eof(); ds->Next())
            frente.push_back(n.AsLargeInt());
        EXPECT_EQ(frente, c.esperados) << c.filtro;
        std::vector<qint64> tras;
        for (ds->Last(); !ds->Bof(); ds->Prior())
            tras.insert(tras.begin(), n.AsLargeInt());
        EXPECT_EQ(tras, c.esperados) << c.filtro;
        EXPECT_EQ(ds->RecordCount(), int(c.esperados.size())) << c.filtro;
    }
}

// What follows the dataset hears every step of a walk: its links each row the
// step comes to (a disabled stretch only its end), its scroll events each step.
TEST(DatasetWalk, EveryStepIsHeardByTheLinksAndEventsThatFollowIt)
{
    struct Ouvinte : TDataLink {
        QStringList* log;
        void scrolled(int row) override { *log << QStringLiteral("linha %1").arg(row); }
        void dataSetChanged() override { *log << QStringLiteral("tudo"); }
    };
    auto ds = numbered();
    QStringList log;
    Ouvinte ouvinte;
    ouvinte.log = &log;
    auto passos = [&](int n) {
        log.clear();
        for (int i = 0; i < n; ++i)
            ds->Next();
        return log;
    };
    ds->First();
    EXPECT_EQ(passos(2), QStringList()); // nobody follows
    EXPECT_EQ(ds->RecNo(), 3);

    ds->addLink(&ouvinte);
    EXPECT_EQ(passos(2), QStringList({"linha 3", "linha 4"}));

    ds->DisableControls();
    ds->DisableControls();
    EXPECT_EQ(passos(2), QStringList());
    ds->EnableControls();
    EXPECT_EQ(passos(1), QStringList()); // still disabled once
    log.clear();
    ds->EnableControls();
    EXPECT_EQ(log, QStringList({"tudo", "linha 7"}));
    EXPECT_EQ(passos(1), QStringList({"linha 8"}));

    ds->BeforeScroll = [&](TDataSet& d) { log << QStringLiteral("antes %1").arg(d.RecNo()); };
    ds->AfterScroll = [&](TDataSet& d) { log << QStringLiteral("depois %1").arg(d.RecNo()); };
    EXPECT_EQ(passos(1), QStringList({"antes 9", "linha 9", "depois 10"}));
    ds->removeLink(&ouvinte);
    EXPECT_EQ(passos(1), QStringList({"antes 10", "depois 11"}));
    ds->BeforeScroll = nullptr;
    EXPECT_EQ(passos(1), QStringList({"depois 12"}));
    ds->AfterScroll = nullptr;
    EXPECT_EQ(passos(1), QStringList());
    EXPECT_EQ(ds->RecNo(), 13);

    // At the end a step moves nowhere and tells nobody.
    ds->addLink(&ouvinte);
    ds->Last();
    EXPECT_EQ(passos(1), QStringList());
    EXPECT_TRUE(ds->Eof());
    ds->removeLink(&ouvinte);
}

} // namespace DatasetWalkTest_
