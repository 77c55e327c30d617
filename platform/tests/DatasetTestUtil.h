#pragma once
// Small builders for dataset tests.
#include "platform/dataset/TClientDataSet.h"
#include "platform/testkit/Printers.h"

#include <QStringList>
#include <memory>

struct ColumnSpec {
    const char* name;
    TFieldType type;
    int size = 0;
};

// An open client dataset with these columns and rows (values in column order).
inline std::unique_ptr<TClientDataSet> makeDataSet(std::initializer_list<ColumnSpec> columns,
                                                   std::vector<std::vector<Variant>> rows = {},
                                                   const char* name = "cds")
{
    auto ds = std::make_unique<TClientDataSet>();
    ds->setName(QString::fromLatin1(name));
    for (const auto& c : columns)
        ds->FieldDefs().Add(QString::fromLatin1(c.name), c.type, c.size);
    ds->CreateDataSet();
    for (auto& r : rows)
        ds->AppendRecord(r);
    ds->MergeChangeLog();
    ds->First();
    return ds;
}

// The values of one field over the dataset's rows, in the current order, as texts.
inline QStringList columnTexts(TDataSet& ds, const char* field)
{
    QStringList out;
    TBookmark keep = ds.GetBookmark();
    ds.DisableControls();
    for (ds.First(); !ds.Eof(); ds.Next())
        out << ds.FieldByName(QString::fromLatin1(field)).AsString();
    if (ds.BookmarkValid(keep))
        ds.GotoBookmark(keep);
    ds.EnableControls();
    return out;
}

inline QStringList texts(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* s : items)
        out << QString::fromUtf8(s);
    return out;
}

inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']';
}
