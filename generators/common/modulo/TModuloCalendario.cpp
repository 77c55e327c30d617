/*
 * Works out month lengths, leap years, zero padding and amounts from the texts the writers hold,
 * keeping no state of its own. Ultimo_Dia_Mes and Dias_Mes_Texto both find the month in a literal
 * list and ask Ano_Bissexto only for February; the first takes the year from the date, the second
 * from AnoAtu.
 */
#include "generators/common/modulo/TModuloCalendario.h"

#include "core/FuncoesTexto.h"
#include "platform/base/Exception.h"
#include "platform/text/Regional.h"

namespace TModuloCalendario_ {

// "occurs in the text", as the month lists are written; an empty month
// occurs nowhere.
bool ocorre(const QString& parte, const char* texto)
{
    return !parte.isEmpty() && QString::fromLatin1(texto).contains(parte);
}

} // namespace TModuloCalendario_

int TModuloCalendario::Ultimo_Dia_Mes(const QString& data)
{
    // A text without a day gets one, so the month sits at offset 3 in each form: "02/24" becomes
    // "01/02/24".
    const QString d = data.size() == 5 || data.size() == 7 ? QStringLiteral("01/") + data : data;
    const QString mes = d.mid(3, 2);
    if (TModuloCalendario_::ocorre(mes, "04,06,09,11"))
        return 30;
    // The year's last two digits are enough to test division by 4, as 100 is itself a multiple of
    // 4.
    if (mes == QLatin1String("02"))
        return Ano_Bissexto(d.size() == 8 ? d.mid(6, 2) : d.mid(8, 2)) ? 29 : 28;
    return 31;
}

bool TModuloCalendario::Ano_Bissexto(const QString& ano)
{
    int valor = Regional::StrToInt(ano);
    // "19" gives 2019 and "20" gives 1920.
    if (valor < 100 && ano.trimmed().size() < 3)
        valor += valor < 20 ? 2000 : 1900;
    return valor % 4 == 0;
}

QString TModuloCalendario::Zeros_Esquerda(int valor, int largura)
{
    // The cut keeps the low digits: width 3 turns 7 into "007" and 12345 into "345".
    return QString::number(valor).rightJustified(largura, QLatin1Char('0')).right(largura);
}

QString TModuloCalendario::Dias_Mes_Texto(const QString& mes) const
{
    const QString m = mes.trimmed();
    if (TModuloCalendario_::ocorre(m, "01, 03, 05, 07, 08, 10, 12"))
        return QStringLiteral("31");
    if (TModuloCalendario_::ocorre(m, "04, 06, 09, 11"))
        return QStringLiteral("30");
    if (m == QLatin1String("02"))
        return Ano_Bissexto(AnoAtu) ? QStringLiteral("29") : QStringLiteral("28");
    return QString();
}

QString TModuloCalendario::Escolher_Texto(bool escolha, const QString& seVerdade, const QString& seFalso)
{
    return escolha ? seVerdade : seFalso;
}

Decimal TModuloCalendario::Valor_Absoluto(const Decimal& valor)
{
    return valor.sign() < 0 ? valor.abs() : valor;
}
