#pragma once
// The filter texts of datasets, parsed once and evaluated per record:
//   field names (plain, [in brackets] or "in double quotes"), 'texts' with ''
//   for a quote, numbers with a point, TRUE, FALSE, NULL; = <> != < > <= >=;
//   AND, OR, NOT, parentheses; x [NOT] IN (a, b, ...); x [NOT] LIKE 'A%_';
//   x IS [NOT] NULL; + - * / and || ; UPPER, LOWER, TRIM, TRIMLEFT, TRIMRIGHT,
//   SUBSTRING(x, start[, length]), YEAR, MONTH, DAY, HOUR, MINUTE, SECOND.
// A field compared with a literal of another kind compares by the field's
// kind when the literal reads as one (DB = '7', NUMERO = 12, DATA = '31/01/2024').
// With partial compare on, a text literal ending in '*' compared with = or <>
// matches texts that begin with what precedes the '*'.
#include "platform/base/Variant.h"
#include "platform/dataset/FieldTypes.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TFilterExpression {
public:
    struct FieldRef {
        int slot;
        TFieldType type;
    };
    // Gives the column of a field name, or nullopt when there is none.
    using Resolver = std::function<std::optional<FieldRef>(const QString& name)>;

    // Raises EDatabaseError for a text that is not a valid expression or
    // that names an unknown field.
    TFilterExpression(const QString& text, const Resolver& resolve, bool caseInsensitive, bool partialCompare);
    ~TFilterExpression();
    TFilterExpression(const TFilterExpression&) = delete;
    TFilterExpression& operator=(const TFilterExpression&) = delete;

    const QString& text() const { return m_text; }
    // The column the first of the terms joined by AND reads, when it is a
    // field compared with a whole number; -1 otherwise.
    int leadSlot() const { return m_first.slot; }
    bool matches(const std::vector<Variant>& values) const
    {
        // Most records fail on the first term: that test stays in the caller's loop.
        if (auto t = m_first.test(values); t && !*t)
            return false;
        return matchesTerms(values);
    }

    // Compares values of different kinds as filters do (see above); false in
    // `comparable` when they cannot be ordered.
    static int compareLoose(const Variant& a, const Variant& b, bool caseInsensitive, bool* comparable = nullptr);
    // SQL LIKE with % and _.
    static bool like(const QString& text, const QString& pattern, bool caseInsensitive);

    struct Node;
    struct Term;

    // A field compared with a whole number, the commonest term of a filter.
    struct IntTerm {
        int slot = -1;       // -1: the term is not one
        quint8 outcomes = 0; // the outcomes that hold, as bits: less, equal, greater
        qint64 value = 0;
        // Nothing when the term is not one or the field holds no whole number.
        std::optional<bool> test(const std::vector<Variant>& values) const
        {
            if (size_t(slot) >= values.size()) // -1 too
                return std::nullopt;
            const Variant& a = values[size_t(slot)];
            if (a.type() != Variant::Type::Int)
                return std::nullopt;
            const int c = int(a.intValue() > value) - int(a.intValue() < value);
            return ((outcomes >> (c + 1)) & 1) != 0;
        }
    };

private:
    bool matchesTerms(const std::vector<Variant>& values) const;

    QString m_text;
    bool m_caseInsensitive;
    std::unique_ptr<Node> m_root;
    // The terms the top-level ANDs join, in order: a record matches when each is true.
    std::vector<Term> m_terms;
    IntTerm m_first; // the first of them
};
