// The three-digit funding sources of 2022's accounting data: the court's
// check, and the seven-digit code of the new classification the balance
// sheet needs (the later years' table; a seven-digit code is no source here).
// Unlike 2023: the balance sheet sends the three-digit source beside the
// seven-digit one and logs a source that is none of the 150 the court
// admits (record 71's "FONTE INVÁLIDA"); a seven-digit code given to the
// conversion gives "1500000" like any code outside the table. 2023's data
// carry the seven-digit code alone, taken as it is, with no such check.
#include "generators/2022/TdmGera2022.h"

#include "platform/text/Regional.h"

QString TdmGera2022::Validar_Fonte_Recurso(const QString& Fonte)
{
    const QString f = Fonte.trimmed();
    bool ok = false;
    const int n = f.toInt(&ok);
    // Whole texts only: "1000", "10" or "+10" are no sources. The parts valid
    // under 2 are those under 1 (232 to 236 included, though they convert to
    // nothing).
    const bool valido = ok && f.size() == 3 && f.at(0).isDigit() && (n / 100 == 1 || n / 100 == 2) &&
                        !Fonte_7Digitos_Tabela(100 + n % 100).isEmpty();
    return valido ? QString() : QStringLiteral("Fonte Invalida! ") + f;
}

QString TdmGera2022::Converter_Fonte_7Digitos(const QString& Fonte)
{
    const QString padrao = QStringLiteral("1500000");
    // Trimmed: a blank the field kept after the digits is no reason to fail.
    const QString f = Fonte.trimmed();
    if (f.isEmpty())
        return padrao;
    const QString codigo = Fonte_7Digitos_Tabela(Regional::StrToInt64(f));
    return codigo.isEmpty() ? padrao : codigo;
}
