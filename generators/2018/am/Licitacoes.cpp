// What the 2018 procurement files of the monthly package share: the
// processes the month brings and the court codes of a process.
// Unlike 2019: a process is only the month's once the purchase was released
// (LIBERACOMPRA 'S'); the body and unit of a process ratified earlier come,
// as in 2019, from the database of the exercise of ratification however far
// back it is.
#include "generators/2018/Registros2018.h"

#include "generators/common/modulo/TModuloEdital.h"

namespace LICITACOES_2018_ {

QString Do_Mes(const QString& alias, bool comHomologacao)
{
    // CADCLI holds one exercise; IN rather than = keeps a database of two
    // client bases running.
    QString sql = QStringLiteral(" (CL.COMP = '3' AND CL.DTHOM IS NOT NULL AND ");
    if (!comHomologacao)
        sql = QStringLiteral(" (");
    sql += QStringLiteral("CL.LIBERACOMPRA = 'S' "
                          "AND ((EXTRACT(MONTH FROM CL.DTHOM) = :MES "
                          "AND EXTRACT(YEAR FROM CL.DTHOM) IN (SELECT MEXER FROM CADCLI)) "
                          "OR CL.DTENVIO_TCE BETWEEN :INICIO AND :FIM)) ");
    return sql.replace(QStringLiteral("CL."), alias + QLatin1Char('.'));
}

QString Homologadas_Do_Mes(const QString& alias)
{
    return Do_Mes(alias);
}

QString Modalidades(const QString& alias)
{
    return TModuloEdital::SQL_Modalidades_Por_Texto().replace(QStringLiteral("CL."), alias + QLatin1Char('.'));
}

QString Condicoes(const QString& alias)
{
    return QStringLiteral(" %1.EMPRESA = :EMPRESA AND").arg(alias) + Do_Mes(alias) + QStringLiteral("AND")
           + Modalidades(alias) + TModuloGerador::SQL_Da_Base(alias);
}

QString Modalidade(const QString& alias)
{
    return TModuloEdital::SQL_Codigo_Modalidade_Por_Texto().replace(QStringLiteral("CL."), alias + QLatin1Char('.'));
}

TModuloGerador::TValores Valores(const TModuloGerador& dm)
{
    return dm.Valores_Licitacoes_Mes();
}

} // namespace LICITACOES_2018_
