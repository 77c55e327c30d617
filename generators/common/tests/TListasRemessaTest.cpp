// The persons' list of a run: each code once, in the order first cited,
// whether it is written as a plain integer or not.
#include "generators/common/modulo/TListasRemessa.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace TListasRemessaTest_ {

class TListas : public TListasRemessa {
public:
    using TListasRemessa::Limpar_Listas_Remessa;
};

QStringList Adicionados(TListas& l, const QStringList& codigos)
{
    for (const QString& c : codigos)
        l.Adicionar_Fornecedor_Remessa(c);
    return l.listaFornRemessa;
}

// The list as a set of texts would keep it.
QStringList CadaUmaVez(const QStringList& inicio, const QStringList& codigos)
{
    QStringList r = inicio;
    for (const QString& c : codigos)
        if (!r.contains(c))
            r << c;
    return r;
}

// Integers and their look-alikes: leading zeros, blanks, signs, the widest
// integers kept as bits and those past them, zero, the empty text, accents.
const QStringList kCodigos = {
    QStringLiteral("160"),      QStringLiteral("0160"),     QStringLiteral("160 "),     QStringLiteral(" 160"),
    QStringLiteral("-160"),     QStringLiteral("+160"),     QStringLiteral("160"),      QStringLiteral("0"),
    QStringLiteral("00"),       QStringLiteral(""),         QStringLiteral("16777215"), QStringLiteral("16777216"),
    QStringLiteral("99999999"), QStringLiteral("123456789"), QStringLiteral("1,5"),     QStringLiteral("Ação"),
    QStringLiteral("0"),        QStringLiteral("16777216"), QStringLiteral("7"),        QStringLiteral("7"),
    QStringLiteral("0160"),     QStringLiteral(""),         QStringLiteral("16777215"), QStringLiteral("٣"),
};

TEST(TListasRemessa, EachCodeOnceInTheOrderFirstCited)
{
    TListas l;
    EXPECT_EQ(Adicionados(l, kCodigos), CadaUmaVez({}, kCodigos));
}

// A list set or cleared as a whole: what it holds counts, not what was
// added before.
TEST(TListasRemessa, AListSetOrClearedAsAWholeIsTheOneAskedAfter)
{
    TListas l;
    Adicionados(l, {QStringLiteral("160"), QStringLiteral("161"), QStringLiteral("abc")});
    l.listaFornRemessa = {QStringLiteral("161"), QStringLiteral("0162"), QStringLiteral("abc"), QStringLiteral("9")};
    const QStringList depois = {QStringLiteral("160"), QStringLiteral("161"), QStringLiteral("162"),
                                QStringLiteral("0162"), QStringLiteral("abc"), QStringLiteral("9")};
    const QStringList esperada = CadaUmaVez(l.listaFornRemessa, depois);
    EXPECT_EQ(Adicionados(l, depois), esperada);

    l.Limpar_Listas_Remessa();
    EXPECT_EQ(Adicionados(l, depois), CadaUmaVez({}, depois));
}

} // namespace TListasRemessaTest_
