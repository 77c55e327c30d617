/*
 * Builds the SQL conditions that pick the month's processes, the values they bind, and the body
 * and unit each process is reported under. A query that uses Mes must be opened with Valores,
 * which supplies its three parameters; Modalidades binds none and can be added with AND.
 */
#include "generators/2023/am/Licitacoes2023.h"

#include <QDate>

namespace Licitacoes_2023_ {

QString Mes(const QString& alias)
{
    // CADCLI holds one exercise; IN rather than = keeps a database of two
    // client bases running.
    QString sql = QStringLiteral(" (CL.COMP = '3' AND CL.DTHOM IS NOT NULL AND COALESCE(CL.CARONA, 'N') <> 'S' "
                                 "AND ((EXTRACT(MONTH FROM CL.DTHOM) = :MES "
                                 "AND EXTRACT(YEAR FROM CL.DTHOM) IN (SELECT MEXER FROM CADCLI)) "
                                 "OR CL.DTENVIO_TCE BETWEEN :INICIO AND :FIM "
                                 "OR (CL.HOUVE_RETIF = 'S' AND CL.DTRETIF BETWEEN :INICIO AND :FIM))) ");
    // The text is written for CL and renamed at the end: alias L turns CL.DTHOM into L.DTHOM.
    return sql.replace(QStringLiteral("CL."), alias + QLatin1Char('.'));
}

TModuloGerador::TValores Valores(const TModuloGerador& dm)
{
    // The period's dates must come as dd.MM.yyyy, such as 01.03.2023; other text gives an invalid
    // date.
    const auto data = [](const QString& texto) { return Variant(QDate::fromString(texto, QStringLiteral("dd.MM.yyyy"))); };
    return {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
            {QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))},
            {QStringLiteral("INICIO"), data(dm.DataINI)},
            {QStringLiteral("FIM"), data(dm.DataFIM)}};
}

QString Modalidades(const QString& alias)
{
    // The parentheses keep the last test applied to all four starts, so "OBRA - DISPENSA" is left
    // out. A null LICIT matches nothing.
    return QStringLiteral(" (CL.LICIT STARTING WITH 'MAT / SERV' OR CL.LICIT STARTING WITH 'OBRA' "
                          "OR CL.LICIT STARTING WITH 'LEIL' OR CL.LICIT STARTING WITH 'PREGÃO') "
                          "AND CL.LICIT NOT LIKE '%DISPENSA%' ")
        .replace(QStringLiteral("CL."), alias + QLatin1Char('.'));
}

TModuloGerador::TResponsavelEdital Responsavel(const TModuloGerador& dm, const QString& orgao,
                                               const QString& unidade, const QString& exercicio)
{
    const QString ano = exercicio.trimmed();
    const auto completa = [&](const QString& valor, const char* coluna, const QString& daEntidade) {
        const QString r = valor.trimmed();
        if (!r.isEmpty() || ano.isEmpty())
            return r;
        // Years compare as text, which holds for four digits. With AnoAtu 2023, a blank value of
        // 2021 is looked up 2 years back.
        return ano < dm.AnoAtu ? dm.Valor_Base_Anterior(QString::fromLatin1(coluna), dm.AnoAtu.toInt() - ano.toInt())
                               : daEntidade;
    };
    return {completa(orgao, "ORGAO_RESPLIC", dm.CodOrgao_Resplic),
            completa(unidade, "UNID_RESPLIC", dm.CodUnid_Resplic), QString()};
}

} // namespace Licitacoes_2023_
