// See Pagamentos2023.h.
// Unlike 2024: an earlier year's unpaid commitment's CO code is read from
// its source in the earlier layout's code (101 or 201 gives 1001, 102 or
// 202 1002, 118, 166, 218 or 266 1070, any other 0000); 2024 takes the
// commitment's own CO code (FONRO).
#include "generators/2023/am/Pagamentos2023.h"
#include "generators/common/modulo/TModuloGerador.h"

QString Pagamentos_2023_::CO(const TModuloGerador& dm, const QString& fonte, bool restos, const QString& fonteAnterior,
                             const QString& co)
{
    if (!restos)
        return co;
    const QString antiga = fonteAnterior.left(1) + fonteAnterior.mid(4, 2);
    QString codigo = QStringLiteral("0000");
    if (antiga == QLatin1String("101") || antiga == QLatin1String("201"))
        codigo = QStringLiteral("1001");
    else if (antiga == QLatin1String("102") || antiga == QLatin1String("202"))
        codigo = QStringLiteral("1002");
    else if (antiga == QLatin1String("118") || antiga == QLatin1String("166") || antiga == QLatin1String("218")
             || antiga == QLatin1String("266"))
        codigo = QStringLiteral("1070");
    return dm.Validar_CO_Fonte(fonte, codigo);
}
