// The old three-digit funding-source codes in the forms of the court files
// of the later exercises: the seven-digit code and the CO code.
#include "generators/common/modulo/TModuloBalancete.h"

#include "core/FuncoesTexto.h"
#include "platform/text/Regional.h"

namespace ConversoesFonte_ {

// Turns an old source code, read from text, into a seven-digit code or a CO code. The seven-digit
// conversion passes through a code that already has seven digits and otherwise goes by the table,
// falling back to a default. The CO conversion uses its own switch, because the table loses what
// it needs: 100, 101 and 102 all become 1500000 but give 0000, 1001 and 1002.
struct TFonte7 {
    int antiga;
    const char* nova;
};

// The 100 series; the 200 series is the same with a leading "2".
constexpr TFonte7 kFontes7[] = {
    {100, "1500000"}, {101, "1500000"}, {102, "1500000"}, {103, "1800000"}, {104, "1801000"},
    {105, "1802000"}, {106, "1576001"}, {107, "1544000"}, {108, "1708000"}, {112, "1659002"},
    {113, "1599003"}, {116, "1750000"}, {117, "1751000"}, {118, "1540000"}, {119, "1540000"},
    {120, "1576000"}, {121, "1622000"}, {122, "1570000"}, {123, "1631000"}, {124, "1700000"},
    {129, "1660000"}, {130, "1899004"}, {131, "1759005"}, {132, "1604000"}, {133, "1715000"},
    {134, "1716000"}, {135, "1717000"}, {136, "1718000"}, {142, "1665000"}, {143, "1551000"},
    {144, "1552000"}, {145, "1553000"}, {146, "1569000"}, {147, "1550000"}, {153, "1601000"},
    {154, "1659000"}, {155, "1621000"}, {156, "1661000"}, {157, "1752000"}, {158, "1899006"},
    {159, "1600000"}, {160, "1704000"}, {161, "1707000"}, {162, "1749012"}, {163, "1700007"},
    {164, "1706000"}, {165, "1899000"}, {166, "1542000"}, {167, "1542000"}, {168, "1710010"},
    {169, "1710000"}, {170, "1501000"}, {171, "1571000"}, {172, "1572000"}, {173, "1575000"},
    {174, "1574000"}, {175, "1573000"}, {176, "1632000"}, {177, "1633000"}, {178, "1636000"},
    {179, "1634000"}, {180, "1635000"}, {181, "1701000"}, {182, "1702000"}, {183, "1703000"},
    {184, "1709000"}, {185, "1753000"}, {186, "1704000"}, {187, "1705000"}, {188, "1500000"},
    {189, "1500000"}, {190, "1754000"}, {191, "1754000"}, {192, "1755000"}, {193, "1501000"},
};

QString fonte_100(int n)
{
    for (const TFonte7& f : kFontes7)
        if (f.antiga == n)
            return QString::fromLatin1(f.nova);
    // Empty marks a number without a row, such as 109; callers test for it.
    return QString();
}

} // namespace ConversoesFonte_

QString TModuloBalancete::Converter_Fonte_7Digitos(const QString& valor)
{
    const QString padrao = QStringLiteral("1500000");
    const QString digitos = Somente_Numeros(valor);
    // Must come before the table lookup: a seven-digit number is outside the table's ranges and
    // would end up as the default.
    if (digitos.size() == 7)
        return digitos;
    if (valor.trimmed().isEmpty())
        return padrao;
    const QString f = Fonte_7Digitos_Tabela(Regional::StrToInt64(valor));
    // An unknown code is not reported here: 109 comes out as 1500000, the same as a blank value.
    return f.isEmpty() ? padrao : f;
}

QString TModuloBalancete::Fonte_7Digitos_Tabela(qint64 n)
{
    if (n >= 100 && n <= 193)
        return ConversoesFonte_::fonte_100(int(n));
    // 232 to 236 have no row, though 132 to 136 have one.
    if (n >= 200 && n <= 293 && (n < 232 || n > 236)) {
        const QString f = ConversoesFonte_::fonte_100(int(n - 100));
        // 218 finds 118's 1540000 and becomes 2540000. A missing row stays empty, since a lone "2"
        // would pass the caller's empty test and suppress the default.
        return f.isEmpty() ? f : QLatin1Char('2') + f.mid(1);
    }
    return QString();
}

QString TModuloBalancete::Converter_Fonte_CO(const QString& valor)
{
    // Longer codes and blanks have no CO here, so a seven-digit code must be converted before it
    // is replaced.
    if (Somente_Numeros(valor).size() >= 4 || valor.trimmed().isEmpty())
        return QString();
    switch (Regional::StrToInt64(valor)) {
    case 100:
    case 136:
    case 200:
    case 236:
        return QStringLiteral("0000");
    case 101:
    case 201:
        return QStringLiteral("1001");
    case 102:
    case 202:
        return QStringLiteral("1002");
    case 118:
    case 166:
    case 218:
    case 266:
        return QStringLiteral("1070");
    default:
        // Empty means no CO, unlike "0000": 119 ends here although it shares 1540000 with 118.
        return QString();
    }
}
