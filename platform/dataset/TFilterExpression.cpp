/*
 * Turns a filter text into a tree of nodes and tests rows of values against it. The constructor
 * runs the Parser, which resolves each field name to a slot of the row, and then collectTerms
 * lists the terms joined by top-level ANDs. For a row, matchesTerms tries a term's whole-number
 * shortcut first and falls back on test(), which walks the tree. test() gives true, false or
 * unknown, while eval() gives a Variant; they call each other where a predicate is used as a value
 * or a value as a predicate. The tree is not changed after construction, and the terms point into
 * it.
 */
#include "platform/dataset/TFilterExpression.h"

#include "platform/base/Exception.h"
#include "platform/text/Regional.h"

#include <cmath>

namespace TFilterExpression_ {

// And, Or, Not, Compare, Like, In and IsNull are predicates, answered by test(). The other kinds
// are values, computed by eval(). A new kind has to be handled on the proper side of both
// functions.
enum class Kind : quint8 {
    Literal, Field, And, Or, Not, Compare, Like, In, IsNull, Func, Arith, Negate,
};
// The order of the first six matters: collectTerms uses the operator's number as an index into its
// table of outcomes. Compare nodes hold one of these six, Arith nodes one of the last five.
enum class Op : quint8 { Eq, Ne, Lt, Gt, Le, Ge, Add, Sub, Mul, Div, Concat };
enum class Fn : quint8 { Upper, Lower, Trim, TrimLeft, TrimRight, Substring, Year, Month, Day, Hour, Minute, Second };

} // namespace TFilterExpression_

// One node of the parsed tree, with the fields of all kinds side by side; `kind` tells which of
// them have a meaning.
struct TFilterExpression::Node {
    TFilterExpression_::Kind kind = TFilterExpression_::Kind::Literal;
    TFilterExpression_::Op op = TFilterExpression_::Op::Eq;
    TFilterExpression_::Fn fn = TFilterExpression_::Fn::Upper;
    bool negated = false;    // NOT LIKE, NOT IN, IS NOT NULL
    bool partial = false;    // literal 'abc*' of a partial compare
    // Index of the field in the row's values. The -1 of other nodes becomes a huge size_t in
    // fieldValue and so reads as null.
    int slot = -1;
    TFieldType fieldType = TFieldType::ftUnknown;
    Variant value;           // literal (a partial literal without its '*')
    // Operands in the order of the text. For IN the first is the value looked for and the rest are
    // the list; for a function they are its arguments.
    std::vector<std::unique_ptr<Node>> kids;
    // Points into the value of kids[1], so that child must stay in place as long as this node
    // lives. Null sends compare() the longer way through compareComputed.
    const Variant* literal = nullptr; // a comparison of a field with a literal: the literal
};

// A term of the top-level ANDs; a field compared with a whole number keeps
// both at hand, as most filters are such terms.
struct TFilterExpression::Term {
    // Not owned: the node belongs to the tree under m_root.
    const Node* node;
    // Left at its defaults for a term of another form; matchesTerms asks the tree whenever this
    // gives no answer.
    IntTerm whole;
};

namespace TFilterExpression_ {

using Node = TFilterExpression::Node;
using NodePtr = std::unique_ptr<Node>;

// Keywords come as Ident and are told apart by the parser. Field is a name in brackets or double
// quotes, which is never taken for a keyword or a function.
enum class Tok : quint8 { End, Ident, Field, String, Number, Op, LParen, RParen, Comma };

struct Token {
    Tok type = Tok::End;
    QString text;
    int pos = 0;
};

// Recursive descent with one token of lookahead: m_tok is the token not yet consumed, and each
// parse method leaves it on the first token after what it read. From loosest to tightest the
// levels are OR, AND, NOT, predicates, + - ||, * /, signs, and primaries.
class Parser {
public:
    // Keeps references to the text and the resolver, so both must outlive the parser. The finished
    // tree refers to neither.
    Parser(const QString& text, const TFilterExpression::Resolver& resolve, bool partialCompare)
        : m_text(text), m_resolve(resolve), m_partial(partialCompare)
    {
        // Loads the first token, which every parse method expects to find in m_tok.
        advance();
    }

    NodePtr parseAll()
    {
        NodePtr n = parseOr();
        // A complete expression followed by more text is an error. `A = 1 = 2` ends up here, as a
        // predicate takes a single comparison and leaves the second '=' unread.
        if (m_tok.type != Tok::End)
            fail(QStringLiteral("unexpected '%1'").arg(m_tok.text));
        return n;
    }

private:
    // The position reported is the start of the current token, counted from 1, so whether the
    // parser has already advanced decides where the message points.
    [[noreturn]] void fail(const QString& what) const
    {
        throw EDatabaseError(QStringLiteral("Invalid filter expression \"%1\": %2 at position %3")
                                 .arg(m_text.trimmed(), what)
                                 .arg(m_tok.pos + 1));
    }

    bool isKeyword(const char* kw) const
    {
        return m_tok.type == Tok::Ident && m_tok.text.compare(QLatin1String(kw), Qt::CaseInsensitive) == 0;
    }
    bool isOp(const char* op) const { return m_tok.type == Tok::Op && m_tok.text == QLatin1String(op); }

    // Reads the next token into m_tok and moves m_at past it. At the end of the text the token
    // stays as it was reset, of type End and with no text.
    void advance()
    {
        const QString& s = m_text;
        qsizetype n = s.size();
        while (m_at < n && s[m_at].isSpace())
            ++m_at;
        m_tok = Token();
        // Set before anything is read, so that an error inside a token, such as a text without its
        // closing quote, is reported where the token begins.
        m_tok.pos = int(m_at);
        if (m_at >= n)
            return;
        QChar c = s[m_at];
        if (c.isLetter() || c == QLatin1Char('_')) {
            qsizetype b = m_at;
            // Dots belong to the name, so `T.A` is one identifier and reaches the resolver whole.
            while (m_at < n && (s[m_at].isLetterOrNumber() || s[m_at] == QLatin1Char('_') || s[m_at] == QLatin1Char('.')))
                ++m_at;
            m_tok.type = Tok::Ident;
            m_tok.text = s.mid(b, m_at - b);
            return;
        }
        // A number may begin with its decimal point if a digit follows, as in `.5`. A sign is
        // never part of it; parseUnary deals with signs.
        if (c.isDigit() || (c == QLatin1Char('.') && m_at + 1 < n && s[m_at + 1].isDigit())) {
            qsizetype b = m_at;
            while (m_at < n && s[m_at].isDigit())
                ++m_at;
            if (m_at < n && s[m_at] == QLatin1Char('.')) {
                ++m_at;
                while (m_at < n && s[m_at].isDigit())
                    ++m_at;
            }
            if (m_at < n && (s[m_at] == QLatin1Char('e') || s[m_at] == QLatin1Char('E'))) {
                qsizetype e = m_at + 1;
                if (e < n && (s[e] == QLatin1Char('+') || s[e] == QLatin1Char('-')))
                    ++e;
                // The exponent is taken only when it has a digit. `2e3` is one number, but `2e`
                // gives the number 2 and then the identifier `e`.
                if (e < n && s[e].isDigit()) {
                    m_at = e;
                    while (m_at < n && s[m_at].isDigit())
                        ++m_at;
                }
            }
            m_tok.type = Tok::Number;
            m_tok.text = s.mid(b, m_at - b);
            return;
        }
        if (c == QLatin1Char('\'')) {
            QString out;
            ++m_at;
            for (;;) {
                if (m_at >= n)
                    fail(QStringLiteral("unterminated text"));
                if (s[m_at] == QLatin1Char('\'')) {
                    // Two quotes in a row stand for one inside the text: 'd''agua' reads as
                    // d'agua.
                    if (m_at + 1 < n && s[m_at + 1] == QLatin1Char('\'')) {
                        out += QLatin1Char('\'');
                        m_at += 2;
                        continue;
                    }
                    ++m_at;
                    break;
                }
                out += s[m_at++];
            }
            m_tok.type = Tok::String;
            m_tok.text = out;
            return;
        }
        if (c == QLatin1Char('[') || c == QLatin1Char('"')) {
            QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char('"');
            // The name runs to the first closing mark and has no escape for it. What lies between
            // is kept as written, blanks included.
            qsizetype e = s.indexOf(close, m_at + 1);
            if (e < 0)
                fail(QStringLiteral("unterminated field name"));
            m_tok.type = Tok::Field;
            m_tok.text = s.mid(m_at + 1, e - m_at - 1);
            m_at = e + 1;
            return;
        }
        ++m_at;
        switch (c.unicode()) {
        case '(': m_tok.type = Tok::LParen; m_tok.text = QStringLiteral("("); return;
        case ')': m_tok.type = Tok::RParen; m_tok.text = QStringLiteral(")"); return;
        case ',': m_tok.type = Tok::Comma; m_tok.text = QStringLiteral(","); return;
        case '=': case '+': case '-': case '*': case '/':
            m_tok.type = Tok::Op;
            m_tok.text = QString(c);
            return;
        case '<': case '>': case '!': case '|': {
            m_tok.type = Tok::Op;
            m_tok.text = QString(c);
            // A null character at the end of the text matches none of the second characters below,
            // so a final '<' or '>' stays a one-character operator, while '!' and '|' are refused
            // when alone.
            QChar d = m_at < n ? s[m_at] : QChar();
            if ((c == QLatin1Char('<') && (d == QLatin1Char('>') || d == QLatin1Char('=')))
                || ((c == QLatin1Char('>') || c == QLatin1Char('!')) && d == QLatin1Char('='))
                || (c == QLatin1Char('|') && d == QLatin1Char('|'))) {
                m_tok.text += d;
                ++m_at;
            } else if (c == QLatin1Char('!') || c == QLatin1Char('|')) {
                --m_at;
                fail(QStringLiteral("unexpected '%1'").arg(c));
            }
            return;
        }
        default:
            --m_at;
            fail(QStringLiteral("unexpected '%1'").arg(c));
        }
    }

    static NodePtr make(Kind k)
    {
        auto n = std::make_unique<Node>();
        n->kind = k;
        return n;
    }

    NodePtr binary(Kind k, NodePtr a, NodePtr b, Op op = Op::Eq)
    {
        NodePtr n = make(k);
        n->op = op;
        n->kids.push_back(std::move(a));
        n->kids.push_back(std::move(b));
        return n;
    }

    // AND and OR, left-associative over the next level.
    NodePtr parseLogical(const char* keyword, Kind kind, NodePtr (Parser::*next)())
    {
        // The loop nests to the left: `A AND B AND C` becomes ((A AND B) AND C). collectTerms
        // walks this shape to get the terms back in written order.
        NodePtr left = (this->*next)();
        while (isKeyword(keyword)) {
            advance();
            left = binary(kind, std::move(left), (this->*next)());
        }
        return left;
    }

    NodePtr parseOr() { return parseLogical("OR", Kind::Or, &Parser::parseAnd); }
    NodePtr parseAnd() { return parseLogical("AND", Kind::And, &Parser::parseNot); }

    // NOT applies to a whole predicate, so `NOT A = 1` means NOT (A = 1), and it binds tighter
    // than AND. It calls itself so that NOT may be repeated.
    NodePtr parseNot()
    {
        if (isKeyword("NOT")) {
            advance();
            NodePtr n = make(Kind::Not);
            n->kids.push_back(parseNot());
            return n;
        }
        return parsePredicate();
    }

    // Reads a value and at most one test on it. With no test after it the value itself is
    // returned, and testOther later takes it for a truth, as in a filter that is just a boolean
    // field.
    NodePtr parsePredicate()
    {
        NodePtr left = parseAdditive();
        if (m_tok.type == Tok::Op) {
            static const struct {
                const char* text;
                Op op;
            } ops[] = {{"=", Op::Eq}, {"<>", Op::Ne}, {"!=", Op::Ne}, {"<", Op::Lt},
                       {">", Op::Gt}, {"<=", Op::Le}, {">=", Op::Ge}};
            for (const auto& o : ops) {
                if (m_tok.text == QLatin1String(o.text)) {
                    advance();
                    NodePtr right = parseAdditive();
                    // With partial comparison on, only a text on the right of = or <> can be a
                    // prefix. The other operators compare its '*' as a plain character.
                    if (m_partial && (o.op == Op::Eq || o.op == Op::Ne))
                        markPartial(*right);
                    NodePtr n = binary(Kind::Compare, std::move(left), std::move(right), o.op);
                    const Node& l = *n->kids[0];
                    const Node& r = *n->kids[1];
                    // The shortcut of compare() is set up only for a field on the left and a
                    // literal on the right; `5 < A` works but goes through compareComputed. A
                    // partial literal is kept out because it needs a prefix test. The pointer
                    // holds because the child nodes are on the heap and do not move.
                    if (l.kind == Kind::Field && r.kind == Kind::Literal && !r.partial)
                        n->literal = &r.value;
                    return n;
                }
            }
        }
        bool negated = false;
        if (isKeyword("NOT")) {
            negated = true;
            advance();
            // After a value, NOT can only begin NOT LIKE or NOT IN. The NOT of IS NOT NULL comes
            // after IS and is read there.
            if (!isKeyword("LIKE") && !isKeyword("IN"))
                fail(QStringLiteral("LIKE or IN expected"));
        }
        if (isKeyword("LIKE")) {
            advance();
            NodePtr n = binary(Kind::Like, std::move(left), parseAdditive());
            n->negated = negated;
            return n;
        }
        if (isKeyword("IN")) {
            advance();
            if (m_tok.type != Tok::LParen)
                fail(QStringLiteral("'(' expected"));
            advance();
            NodePtr n = make(Kind::In);
            n->negated = negated;
            // The tested value goes in first, as testOther reads the list from child 1 on.
            n->kids.push_back(std::move(left));
            parseList(*n);
            return n;
        }
        if (isKeyword("IS")) {
            advance();
            NodePtr n = make(Kind::IsNull);
            if (isKeyword("NOT")) {
                n->negated = true;
                advance();
            }
            if (!isKeyword("NULL"))
                fail(QStringLiteral("NULL expected"));
            advance();
            n->kids.push_back(std::move(left));
            return n;
        }
        return left;
    }

    // Comma-separated values up to the closing parenthesis, as children of `n`.
    void parseList(Node& n)
    {
        // At least one value is required: with `()` parsePrimary meets the closing parenthesis and
        // fails. The caller has already consumed the opening one.
        for (;;) {
            n.kids.push_back(parseAdditive());
            if (m_tok.type == Tok::Comma) {
                advance();
                continue;
            }
            if (m_tok.type != Tok::RParen)
                fail(QStringLiteral("')' expected"));
            advance();
            return;
        }
    }

    // Turns the literal 'abc*' into the prefix 'abc' and flags it. Only a final '*' counts, and a
    // literal without one is still compared whole.
    static void markPartial(Node& n)
    {
        if (n.kind == Kind::Literal && n.value.type() == Variant::Type::String) {
            const QString& s = n.value.stringValue();
            if (s.endsWith(QLatin1Char('*'))) {
                n.partial = true;
                n.value = Variant(s.left(s.size() - 1));
            }
        }
    }

    struct BinaryOp {
        const char* text;
        Op op;
    };

    // One level of left-associative operators over the next level.
    template <size_t N>
    NodePtr parseLevel(const BinaryOp (&ops)[N], NodePtr (Parser::*next)())
    {
        // Operators of one level are applied from left to right, so `10 - 4 - 3` is (10 - 4) - 3 =
        // 3.
        NodePtr left = (this->*next)();
        for (;;) {
            const BinaryOp* hit = nullptr;
            for (const auto& o : ops)
                if (isOp(o.text))
                    hit = &o;
            if (!hit)
                return left;
            advance();
            left = binary(Kind::Arith, std::move(left), (this->*next)(), hit->op);
        }
    }

    // `||` ranks with + and -, so `1 + 2 || 'x'` adds first and then joins the text.
    NodePtr parseAdditive()
    {
        static const BinaryOp ops[] = {{"+", Op::Add}, {"-", Op::Sub}, {"||", Op::Concat}};
        return parseLevel(ops, &Parser::parseTerm);
    }

    NodePtr parseTerm()
    {
        static const BinaryOp ops[] = {{"*", Op::Mul}, {"/", Op::Div}};
        return parseLevel(ops, &Parser::parseUnary);
    }

    // A sign binds tighter than * and /: `-2 * 3` is (-2) * 3. A plus sign leaves no node behind,
    // so it does not check that its operand is a number.
    NodePtr parseUnary()
    {
        if (isOp("-")) {
            advance();
            NodePtr n = make(Kind::Negate);
            n->kids.push_back(parseUnary());
            return n;
        }
        if (isOp("+")) {
            advance();
            return parseUnary();
        }
        return parsePrimary();
    }

    NodePtr literal(Variant v)
    {
        NodePtr n = make(Kind::Literal);
        n->value = std::move(v);
        return n;
    }

    NodePtr field(const QString& name)
    {
        // A missing resolver counts as an unknown field. Names are resolved once, here, so a wrong
        // name fails when the filter is built and not on a row.
        auto ref = m_resolve ? m_resolve(name) : std::nullopt;
        if (!ref)
            throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(name));
        NodePtr n = make(Kind::Field);
        n->slot = ref->slot;
        n->fieldType = ref->type;
        return n;
    }

    // Reads a literal, a field, a function call or a parenthesized expression. The parentheses go
    // back to parseOr, so a whole condition may stand where a value is expected, as in `(A = 1) =
    // TRUE`.
    NodePtr parsePrimary()
    {
        switch (m_tok.type) {
        case Tok::End:
            fail(QStringLiteral("unexpected end"));
        case Tok::String: {
            NodePtr n = literal(Variant(m_tok.text));
            advance();
            return n;
        }
        case Tok::Number: {
            QString t = m_tok.text;
            advance();
            // The narrowest type that holds the number is chosen: 64-bit integer, then Decimal,
            // then double. 9223372036854775808 is one above the largest qint64, so it goes on to
            // Decimal. A whole literal kept as an integer is also what collectTerms needs for its
            // shortcut.
            if (!t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e')) && !t.contains(QLatin1Char('E'))) {
                bool ok = false;
                qint64 v = t.toLongLong(&ok);
                if (ok)
                    return literal(Variant(v));
            }
            // An exponent goes straight to double, so `1e2` is a floating value even though it is
            // whole.
            if (!t.contains(QLatin1Char('e')) && !t.contains(QLatin1Char('E')))
                if (auto d = Decimal::parse(t))
                    return literal(Variant(*d));
            return literal(Variant(t.toDouble()));
        }
        case Tok::Field: {
            NodePtr n = field(m_tok.text);
            advance();
            return n;
        }
        case Tok::LParen: {
            advance();
            NodePtr n = parseOr();
            if (m_tok.type != Tok::RParen)
                fail(QStringLiteral("')' expected"));
            advance();
            return n;
        }
        case Tok::Ident: {
            // NULL, TRUE and FALSE are recognized before field names; a field with such a name has
            // to be written in brackets or double quotes.
            if (isKeyword("NULL")) {
                advance();
                return literal(Variant());
            }
            if (isKeyword("TRUE") || isKeyword("FALSE")) {
                bool v = isKeyword("TRUE");
                advance();
                return literal(Variant(v));
            }
            QString name = m_tok.text;
            advance();
            // Only the parenthesis makes a name a function, so a field called Year can be used
            // without quotes as long as no '(' follows it.
            if (m_tok.type == Tok::LParen)
                return parseFunction(name);
            return field(name);
        }
        default:
            fail(QStringLiteral("unexpected '%1'").arg(m_tok.text));
        }
    }

    // Expects the current token to be the opening parenthesis. The number of arguments is checked
    // here, and evalFunc relies on it when it reads its children by index.
    NodePtr parseFunction(const QString& name)
    {
        static const struct {
            const char* name;
            Fn fn;
            int minArgs, maxArgs;
        } fns[] = {{"UPPER", Fn::Upper, 1, 1},         {"LOWER", Fn::Lower, 1, 1},
                   {"TRIM", Fn::Trim, 1, 1},           {"TRIMLEFT", Fn::TrimLeft, 1, 1},
                   {"TRIMRIGHT", Fn::TrimRight, 1, 1}, {"SUBSTRING", Fn::Substring, 2, 3},
                   {"YEAR", Fn::Year, 1, 1},           {"MONTH", Fn::Month, 1, 1},
                   {"DAY", Fn::Day, 1, 1},             {"HOUR", Fn::Hour, 1, 1},
                   {"MINUTE", Fn::Minute, 1, 1},       {"SECOND", Fn::Second, 1, 1}};
        for (const auto& f : fns) {
            if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) != 0)
                continue;
            advance(); // (
            NodePtr n = make(Kind::Func);
            n->fn = f.fn;
            parseList(*n);
            if (int(n->kids.size()) < f.minArgs || int(n->kids.size()) > f.maxArgs)
                fail(QStringLiteral("wrong number of arguments of %1").arg(name.toUpper()));
            return n;
        }
        fail(QStringLiteral("unknown function %1").arg(name));
    }

    const QString& m_text;
    const TFilterExpression::Resolver& m_resolve;
    bool m_partial;
    qsizetype m_at = 0;
    Token m_tok;
};

// Reads a text as a number with a decimal point, and failing that with a decimal comma, so '1,5'
// can be compared with 1.5. Blank text is no number.
std::optional<Decimal> readNumber(const QString& s)
{
    QString t = s.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    if (auto d = Decimal::parse(t, QLatin1Char('.')))
        return d;
    return Decimal::parse(t, QLatin1Char(','));
}

// The regional format is tried first, then the year-first forms, so a text that fits the regional
// one is read that way.
std::optional<QDateTime> readDateTime(const QString& s)
{
    QString t = s.trimmed();
    if (auto dt = Regional::TryStrToDateTime(t))
        return dt;
    for (const char* fmt : {"yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss"}) {
        QDateTime dt = QDateTime::fromString(t, QLatin1String(fmt));
        if (dt.isValid())
            return Regional::makeDateTime(dt.date(), dt.time());
    }
    return std::nullopt;
}

// Takes the words, T/F, S/N and 1/0 in either letter case. Other text gives no answer, which
// callers treat as unknown or compare as plain text.
std::optional<bool> readBool(const QString& s)
{
    QString t = s.trimmed().toUpper();
    if (t == QLatin1String("TRUE") || t == QLatin1String("T") || t == QLatin1String("S") || t == QLatin1String("1"))
        return true;
    if (t == QLatin1String("FALSE") || t == QLatin1String("F") || t == QLatin1String("N") || t == QLatin1String("0"))
        return false;
    return std::nullopt;
}

int sign(int c)
{
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The order of the checks decides the result type: null first, then text, then double, then
// integer, and Decimal for what remains.
Variant arith(Op op, const Variant& a, const Variant& b)
{
    using T = Variant::Type;
    // Null spreads through every operator, joining texts included, and a comparison with the
    // result is then unknown.
    if (a.isNull() || b.isNull())
        return Variant();
    // One text operand is enough to make + a join, even if the text holds digits: '1' + 2 gives
    // '12', not 3.
    if (op == Op::Concat || (op == Op::Add && (a.type() == T::String || b.type() == T::String)))
        return Variant(a.toString() + b.toString());
    if (!a.isNumeric() || !b.isNumeric())
        throw EDatabaseError(QStringLiteral("Invalid filter expression: arithmetic on a value that is not a number"));
    // Division is done in double even for two integers, so 7 / 2 is 3.5. Dividing by zero gives
    // null rather than an error, so the row's comparison becomes unknown.
    if (a.type() == T::Float || b.type() == T::Float || op == Op::Div) {
        double x = a.toDouble(), y = b.toDouble();
        switch (op) {
        case Op::Add: return Variant(x + y);
        case Op::Sub: return Variant(x - y);
        case Op::Mul: return Variant(x * y);
        default: return y == 0 ? Variant() : Variant(x / y);
        }
    }
    if (a.type() == T::Int && b.type() == T::Int) {
        // When the result does not fit in 64 bits it is dropped, and the operation is done again
        // below in Decimal.
        qint64 x = a.intValue(), y = b.intValue(), r = 0;
        bool overflow = op == Op::Add ? __builtin_add_overflow(x, y, &r)
                        : op == Op::Sub ? __builtin_sub_overflow(x, y, &r)
                                        : __builtin_mul_overflow(x, y, &r);
        if (!overflow)
            return Variant(r);
    }
    // Each operand keeps its own scale; an integer enters with scale 0.
    Decimal x = a.toDecimal(a.type() == T::Decimal ? a.decimalValue().scale() : 0);
    Decimal y = b.toDecimal(b.type() == T::Decimal ? b.decimalValue().scale() : 0);
    switch (op) {
    case Op::Add: return Variant(x + y);
    case Op::Sub: return Variant(x - y);
    default: return Variant(x * y);
    }
}

// Splits nested ANDs into a flat list, left before right, so matchesTerms tests in the order
// written. `A = 1 AND (B = 2 OR C = 3)` gives two terms, since an OR stays whole. Anything that is
// not an AND adds one term, so the list is never empty.
void collectTerms(const Node& n, std::vector<TFilterExpression::Term>& out)
{
    if (n.kind == Kind::And) {
        collectTerms(*n.kids[0], out);
        collectTerms(*n.kids[1], out);
        return;
    }
    TFilterExpression::Term t{&n, {}};
    if (n.literal && n.literal->type() == Variant::Type::Int) {
        // One bit for each result of comparing field with literal: lowest for less, middle for
        // equal, highest for greater. `<=` accepts less and equal, hence 0b011; `<>` accepts less
        // and greater, hence 0b101. The entries follow the order of Op.
        static const quint8 outcomes[] = {0b010, 0b101, 0b001, 0b100, 0b011, 0b110}; // = <> < > <= >=
        t.whole.slot = n.kids[0]->slot;
        t.whole.outcomes = outcomes[int(n.op)];
        t.whole.value = n.literal->intValue();
    }
    out.push_back(t);
}

} // namespace TFilterExpression_

TFilterExpression::TFilterExpression(const QString& text, const Resolver& resolve, bool caseInsensitive,
                                     bool partialCompare)
    : m_text(text), m_caseInsensitive(caseInsensitive)
{
    TFilterExpression_::Parser p(text, resolve, partialCompare);
    m_root = p.parseAll();
    // Must come after m_root is set, because the terms keep pointers to its nodes.
    TFilterExpression_::collectTerms(*m_root, m_terms);
    m_first = m_terms.front().whole;
}

// Defined here because Node and Term are complete types only in this file, and destroying the tree
// needs them complete.
TFilterExpression::~TFilterExpression() = default;

// Compares values of different types as a filter expects, giving a negative, zero or positive
// result. A text is read as the type of the other side if it can be; otherwise both are compared
// as texts and `comparable` is set to false. `comparable` may be null.
int TFilterExpression::compareLoose(const Variant& a, const Variant& b, bool ci, bool* comparable)
{
    using T = Variant::Type;
    if (comparable)
        *comparable = true;
    T ta = a.type(), tb = b.type();
    if (ta == tb || (a.isNumeric() && b.isNumeric()))
        return Variant::compare(a, b, ci);
    if (ta == T::String || tb == T::String) {
        // The text is always compared as the left side, and the result is turned round at the end
        // if it was the right one. For 10 against '9,5', 9.5 against 10 gives -1, and the swap
        // returns 1.
        bool swapped = ta != T::String;
        const Variant& s = swapped ? b : a;
        const Variant& o = swapped ? a : b;
        int c = 0;
        bool done = false;
        if (o.isNumeric()) {
            if (auto d = TFilterExpression_::readNumber(s.stringValue())) {
                c = Variant::compare(Variant(*d), o);
                done = true;
            }
        } else if (o.type() == T::Date || o.type() == T::DateTime) {
            if (auto dt = TFilterExpression_::readDateTime(s.stringValue())) {
                c = Variant::compare(Variant(*dt), o);
                done = true;
            }
        } else if (o.type() == T::Time) {
            if (auto tm = Regional::TryStrToTime(s.stringValue())) {
                c = Variant::compare(Variant(*tm), o);
                done = true;
            }
        } else if (o.type() == T::Bool) {
            if (auto v = TFilterExpression_::readBool(s.stringValue())) {
                c = int(*v) - int(o.boolValue());
                done = true;
            }
        }
        if (!done) {
            c = s.stringValue().compare(o.toString(), ci ? Qt::CaseInsensitive : Qt::CaseSensitive);
            if (comparable)
                *comparable = false;
        }
        // A text comparison may return any number, so it is brought to -1, 0 or 1 before its sign
        // is turned.
        c = TFilterExpression_::sign(c);
        return swapped ? -c : c;
    }
    // Two different types, neither of them text and not both numeric. If Variant has no order for
    // the pair it throws, and the texts decide instead of the error reaching the filter.
    try {
        return Variant::compare(a, b, ci);
    } catch (const Exception&) {
        if (comparable)
            *comparable = false;
        return TFilterExpression_::sign(a.toString().compare(b.toString()));
    }
}

// '%' matches any run of characters, even none, and '_' exactly one. There is no escape, so both
// have their special meaning everywhere in the pattern.
bool TFilterExpression::like(const QString& text, const QString& pattern, bool ci)
{
    // Folds both sides once and matches again exactly, rather than folding at every character.
    if (ci)
        return like(text.toCaseFolded(), pattern.toCaseFolded(), false);
    // Iterative matcher with one backtrack point per '%'.
    qsizetype t = 0, p = 0, starP = -1, starT = 0;
    const qsizetype tn = text.size(), pn = pattern.size();
    while (t < tn) {
        // Notes where the '%' stands and first lets it match nothing. A later '%' replaces the
        // earlier one, as going back further could not help.
        if (p < pn && pattern[p] == QLatin1Char('%')) {
            starP = p++;
            starT = t;
        } else if (p < pn && (pattern[p] == QLatin1Char('_') || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (starP >= 0) {
            // On a mismatch the last '%' takes one more character and matching restarts after it.
            // For 'abcbd' against '%bd', the 'b' at index 1 fails on 'c', so the start moves on
            // until the 'b' at index 3 matches through to the end.
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    // The text is used up, so only '%' may be left: 'ab' matches 'ab%' but not 'ab_'.
    while (p < pn && pattern[p] == QLatin1Char('%'))
        ++p;
    return p == pn;
}

namespace TFilterExpression_ {

Variant eval(const Node& n, const std::vector<Variant>& values, bool ci);
std::optional<bool> test(const Node& n, const std::vector<Variant>& values, bool ci);

// Gives fieldValue something to refer to when the row has no such value, as it returns a
// reference.
const Variant& nullValue()
{
    static const Variant null;
    return null;
}

// A row shorter than the slot reads as null instead of going past the end.
inline const Variant& fieldValue(const Node& n, const std::vector<Variant>& values)
{
    return size_t(n.slot) < values.size() ? values[size_t(n.slot)] : nullValue();
}

// A field or a literal is read where it is; anything else is computed into `scratch`.
using Scratch = std::optional<Variant>;
// The result refers into the tree, the row or `scratch`, so it is good only while all three stay
// as they are. Each operand needs a scratch of its own, or the second would overwrite the first.
inline const Variant& valueOf(const Node& n, const std::vector<Variant>& values, bool ci, Scratch& scratch)
{
    switch (n.kind) {
    case Kind::Literal: return n.value;
    case Kind::Field: return fieldValue(n, values);
    default: return scratch.emplace(eval(n, values, ci));
    }
}

// The text of a value without a copy when it is one.
const QString& textOf(const Variant& v, QString& scratch)
{
    return v.type() == Variant::Type::String ? v.stringValue() : (scratch = v.toString());
}

// A number is true when it is not zero, and a text when readBool says so. Null, unreadable text
// and the remaining types, such as dates, are unknown.
std::optional<bool> truth(const Variant& v)
{
    switch (v.type()) {
    case Variant::Type::Null: return std::nullopt;
    case Variant::Type::Bool: return v.boolValue();
    case Variant::Type::Int:
    case Variant::Type::Float:
    case Variant::Type::Decimal: return v.toDouble() != 0;
    case Variant::Type::String: return readBool(v.stringValue());
    default: return std::nullopt;
    }
}

Variant fromTruth(std::optional<bool> t)
{
    return t ? Variant(*t) : Variant();
}

Variant evalFunc(const Node& n, const std::vector<Variant>& values, bool ci)
{
    Variant a = eval(*n.kids[0], values, ci);
    // A null first argument makes the result null for every function, before the other arguments
    // are evaluated.
    if (a.isNull())
        return Variant();
    switch (n.fn) {
    case Fn::Upper: return Variant(a.toString().toUpper());
    case Fn::Lower: return Variant(a.toString().toLower());
    case Fn::Trim: return Variant(a.toString().trimmed());
    case Fn::TrimLeft: {
        QString s = a.toString();
        qsizetype i = 0;
        while (i < s.size() && s[i].isSpace())
            ++i;
        return Variant(s.mid(i));
    }
    case Fn::TrimRight: {
        QString s = a.toString();
        qsizetype i = s.size();
        while (i > 0 && s[i - 1].isSpace())
            --i;
        return Variant(s.left(i));
    }
    case Fn::Substring: {
        QString s = a.toString();
        qint64 start = eval(*n.kids[1], values, ci).toInt64();
        qint64 len = n.kids.size() > 2 ? eval(*n.kids[2], values, ci).toInt64() : s.size();
        // Positions count from 1, and places before the text use up length. SUBSTRING('abcdef', 0,
        // 3) turns into start 1 and length 2, and gives 'ab'.
        if (start < 1) {
            len += start - 1;
            start = 1;
        }
        // Nothing left to take gives an empty text, not null.
        if (len <= 0 || start > s.size())
            return Variant(QString());
        return Variant(s.mid(qsizetype(start - 1), qsizetype(len)));
    }
    default: break;
    }
    // Only the date and time functions get this far, as the text functions have returned above.
    QDateTime dt;
    // A time has no date, so it is given a fixed one to share the code below. HOUR works as
    // expected, and YEAR of a time gives 1899.
    if (a.type() == Variant::Type::Time)
        dt = Regional::makeDateTime(QDate(1899, 12, 30), a.timeValue());
    else
        dt = a.toDateTime();
    switch (n.fn) {
    case Fn::Year: return Variant(qint64(dt.date().year()));
    case Fn::Month: return Variant(qint64(dt.date().month()));
    case Fn::Day: return Variant(qint64(dt.date().day()));
    case Fn::Hour: return Variant(qint64(dt.time().hour()));
    case Fn::Minute: return Variant(qint64(dt.time().minute()));
    default: return Variant(qint64(dt.time().second()));
    }
}

// Tests for a prefix, on the value's text whatever its type: the number 123 equals '12*'. The
// caller has ruled out null, and the '*' was removed by markPartial.
bool partialEquals(const Variant& v, const Node& literal, bool ci)
{
    QString text;
    return textOf(v, text).startsWith(literal.value.stringValue(), ci ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

// Two integers, the commonest case of a filter, need none of the loose rules.
inline int compareValues(const Variant& a, const Variant& b, bool ci)
{
    // Compared rather than subtracted, since the difference of two 64-bit integers may overflow.
    if (a.type() == Variant::Type::Int && b.type() == Variant::Type::Int)
        return a.intValue() < b.intValue() ? -1 : (a.intValue() > b.intValue() ? 1 : 0);
    return TFilterExpression::compareLoose(a, b, ci);
}

// Turns the sign of a comparison into the operator's answer. The default stands for >=, the only
// comparison operator left.
inline std::optional<bool> holds(Op op, int c)
{
    switch (op) {
    case Op::Eq: return c == 0;
    case Op::Ne: return c != 0;
    case Op::Lt: return c < 0;
    case Op::Gt: return c > 0;
    case Op::Le: return c <= 0;
    default: return c >= 0;
    }
}

// The general comparison, for sides that may have to be computed. A null on either side makes it
// unknown, and a null on the left ends it before the right side is evaluated.
[[gnu::noinline]] std::optional<bool> compareComputed(const Node& n, const std::vector<Variant>& values, bool ci)
{
    const Node& ln = *n.kids[0];
    const Node& rn = *n.kids[1];
    Scratch sa, sb;
    const Variant& a = valueOf(ln, values, ci, sa);
    if (a.isNull())
        return std::nullopt;
    if (rn.partial) {
        bool eq = partialEquals(a, rn, ci);
        // markPartial is applied for = and <> only, so whatever is not = here is <>.
        return n.op == Op::Eq ? eq : !eq;
    }
    const Variant& b = valueOf(rn, values, ci, sb);
    if (b.isNull())
        return std::nullopt;
    return holds(n.op, compareValues(a, b, ci));
}

inline std::optional<bool> compare(const Node& n, const std::vector<Variant>& values, bool ci)
{
    // A field against a literal: nothing to compute or copy.
    if (n.literal) {
        const Variant& a = fieldValue(*n.kids[0], values);
        // A literal NULL is unknown too, so `A = NULL` is never true; IS NULL is the test for
        // that.
        if (a.isNull() || n.literal->isNull())
            return std::nullopt;
        return holds(n.op, compareValues(a, *n.literal, ci));
    }
    return compareComputed(n, values, ci);
}

// LIKE, IN, IS NULL and a value taken for a truth: out of the way of the
// comparisons most filters are made of.
[[gnu::noinline]] std::optional<bool> testOther(const Node& n, const std::vector<Variant>& values, bool ci)
{
    switch (n.kind) {
    case Kind::Like: {
        Scratch sa, sp;
        const Variant& a = valueOf(*n.kids[0], values, ci, sa);
        const Variant& p = valueOf(*n.kids[1], values, ci, sp);
        if (a.isNull() || p.isNull())
            return std::nullopt;
        QString ta, tp;
        bool m = TFilterExpression::like(textOf(a, ta), textOf(p, tp), ci);
        return n.negated ? !m : m;
    }
    case Kind::In: {
        Scratch sa;
        const Variant& a = valueOf(*n.kids[0], values, ci, sa);
        if (a.isNull())
            return std::nullopt;
        // A null in the list does not end the search, as a later match still decides. With no
        // match it leaves the answer unknown: `3 IN (1, NULL)` and `3 NOT IN (1, NULL)` are both
        // unknown, while `1 IN (1, NULL)` is true.
        bool sawNull = false;
        for (size_t i = 1; i < n.kids.size(); ++i) {
            Scratch sb;
            const Variant& b = valueOf(*n.kids[i], values, ci, sb);
            if (b.isNull()) {
                sawNull = true;
                continue;
            }
            if (compareValues(a, b, ci) == 0)
                return !n.negated;
        }
        return sawNull ? std::nullopt : std::optional<bool>(n.negated);
    }
    case Kind::IsNull: {
        Scratch s;
        bool isNull = valueOf(*n.kids[0], values, ci, s).isNull();
        return n.negated ? !isNull : isNull;
    }
    // Reached by the value kinds only. A predicate kind missing from the cases here and in test()
    // but sent to test() by eval() would go round between the two without end.
    default: {
        Scratch s;
        return truth(valueOf(n, values, ci, s));
    }
    }
}

// Predicates give true, false or unknown (null) without making values.
std::optional<bool> test(const Node& n, const std::vector<Variant>& values, bool ci)
{
    switch (n.kind) {
    case Kind::And: {
        // A false side settles the AND even if the other is unknown, so the right side is still
        // tested after an unknown left one. After a false left side it is not evaluated at all.
        auto a = test(*n.kids[0], values, ci);
        if (a && !*a)
            return false;
        auto b = test(*n.kids[1], values, ci);
        if (b && !*b)
            return false;
        return a && b ? std::optional<bool>(true) : std::nullopt;
    }
    case Kind::Or: {
        // The mirror of AND: one true side is enough, and unknown remains only if neither side is
        // true and at least one is unknown.
        auto a = test(*n.kids[0], values, ci);
        if (a && *a)
            return true;
        auto b = test(*n.kids[1], values, ci);
        if (b && *b)
            return true;
        return a && b ? std::optional<bool>(false) : std::nullopt;
    }
    case Kind::Not: {
        auto a = test(*n.kids[0], values, ci);
        // NOT of unknown stays unknown, so `NOT A = 1` does not accept a row where A is null.
        return a ? std::optional<bool>(!*a) : std::nullopt;
    }
    case Kind::Compare: return compare(n, values, ci);
    default: return testOther(n, values, ci);
    }
}

Variant eval(const Node& n, const std::vector<Variant>& values, bool ci)
{
    switch (n.kind) {
    case Kind::Literal: return n.value;
    case Kind::Field: return fieldValue(n, values);
    case Kind::And:
    case Kind::Or:
    case Kind::Not:
    case Kind::Compare:
    case Kind::Like:
    case Kind::In:
    // A predicate used as a value becomes a boolean, or null when it is unknown.
    case Kind::IsNull: return fromTruth(test(n, values, ci));
    case Kind::Func: return evalFunc(n, values, ci);
    case Kind::Arith: return arith(n.op, eval(*n.kids[0], values, ci), eval(*n.kids[1], values, ci));
    case Kind::Negate: {
        Variant a = eval(*n.kids[0], values, ci);
        // The sign is changed within the operand's own type, and null stays null. Texts are not
        // read as numbers here: they raise the error below.
        switch (a.type()) {
        case Variant::Type::Null: return a;
        case Variant::Type::Int: return Variant(-a.intValue());
        case Variant::Type::Float: return Variant(-a.floatValue());
        case Variant::Type::Decimal: return Variant(-a.decimalValue());
        default:
            throw EDatabaseError(QStringLiteral("Invalid filter expression: a minus sign before a value that is not a number"));
        }
    }
    }
    return Variant();
}

} // namespace TFilterExpression_

bool TFilterExpression::matchesTerms(const std::vector<Variant>& values) const
{
    // As the ANDs evaluate: a false term ends it, an unknown one does not.
    bool unknown = false;
    for (const Term& term : m_terms) {
        // The shortcut is tried first; the tree is walked only when it has no answer for this term
        // and row.
        std::optional<bool> t = term.whole.test(values);
        if (!t)
            t = TFilterExpression_::test(*term.node, values, m_caseInsensitive);
        if (!t)
            unknown = true;
        else if (!*t)
            return false;
    }
    // A row is accepted only if every term is true. With `A > 1 AND B = 2`, a null A and B = 2,
    // the first term is unknown and the second true, so the row is left out.
    return !unknown;
}
