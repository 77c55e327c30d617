// What the 2019 procurement files of the monthly package share: the
// processes the month brings and their responsible body and unit.
// Unlike 2020: no process left out for coming by adhesion nor brought by a
// rectification; a body or unit missing looked up in the database of the
// exercise of ratification however far back it is, the entity's own when
// that database is missing, both kept as read when it holds no such entity.
#include "generators/2019/Registros2019.h"

#include "generators/common/modulo/CamposCds.h"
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

TModuloGerador::TResponsavelEdital Responsavel(const TModuloGerador& dm, TClientDataSet& cds)
{
    using CamposCds::campo;
    const TModuloGerador::TResponsavelEdital lido{campo(cds, "ORGAORESP").trimmed(), campo(cds, "UNIDRESP").trimmed(),
                                                  QString()};
    const QString ano = campo(cds, "EXERCICIOHOMOLOGACAO").trimmed();
    if ((!lido.orgao.isEmpty() && !lido.unidade.isEmpty()) || ano.isEmpty())
        return lido;
    const TModuloGerador::TResponsavelEdital daEntidade{dm.CodOrgao_Resplic, dm.CodUnid_Resplic, QString()};
    if (!(ano < dm.AnoAtu))
        return daEntidade;
    const auto doExercicio = dm.Resplic_Do_Exercicio(ano);
    if (!doExercicio)
        return daEntidade;
    return doExercicio->encontrada
               ? TModuloGerador::TResponsavelEdital{doExercicio->orgao, doExercicio->unidade, QString()}
               : lido;
}

} // namespace RESPONSAVEL_2019_
