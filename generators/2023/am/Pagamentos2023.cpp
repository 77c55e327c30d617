// See Pagamentos2023.h.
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
