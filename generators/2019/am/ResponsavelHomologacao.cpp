// What the 2019 procurement files of the monthly package share: the
// processes the month brings (their responsible body and unit are
// Homologados::Ambos_Qualquer_Ano's).
// Unlike 2020: no process left out for coming by adhesion nor brought by a
// rectification.
#include "generators/2019/Registros2019.h"

#include "generators/common/modulo/TModuloGerador.h"

namespace RESPONSAVEL_2019_ {

QString Sql_Do_Mes(const QString& alias)
{
    // CADCLI holds one exercise; IN rather than = keeps a database of two
    // client bases running.
    QString sql = QStringLiteral(" (CL.COMP = '3' AND CL.DTHOM IS NOT NULL "
                                 "AND ((EXTRACT(MONTH FROM CL.DTHOM) = :MES "
                                 "AND EXTRACT(YEAR FROM CL.DTHOM) IN (SELECT MEXER FROM CADCLI)) "
                                 "OR CL.DTENVIO_TCE BETWEEN :INICIO AND :FIM)) ");
    return sql.replace(QStringLiteral("CL."), alias + QLatin1Char('.'));
}

QString Processos_Do_Mes()
{
    return QStringLiteral(" CL.EMPRESA = :EMPRESA AND") + Sql_Do_Mes() + QStringLiteral("AND")
           + TModuloEdital::SQL_Modalidades_Por_Texto();
}

} // namespace RESPONSAVEL_2019_
