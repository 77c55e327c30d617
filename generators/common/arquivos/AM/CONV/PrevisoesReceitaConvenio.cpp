// December's forecasts of the agreement revenues: the entity's revenue lines
// of the natures and sources of the year's lists, per nature and source
// (CdsAux3), each with the deductions of its own lines, and their parts per
// agreement and the untied rest (CdsAux4).
#include "generators/common/arquivos/AM/CONV/PrevisoesReceitaConvenio.h"

QString Escritores::SQL_Receita_Convenio(const TModuloGerador& dm, const QString& r, const QString& f,
                                         const QStringList& prefixos, const QStringList& fontes)
{
    QStringList naturezas, codigos;
    for (qsizetype i = 0; i < prefixos.size(); ++i)
        naturezas << r + QStringLiteral(".CODRENUMERO LIKE :NATCONV") + QString::number(i);
    for (qsizetype i = 0; i < fontes.size(); ++i)
        codigos << QStringLiteral(":FONCONV") + QString::number(i);
    return QStringLiteral(" ((") + naturezas.join(QStringLiteral(" OR ")) + QStringLiteral(") AND (")
           + dm.SQL_Fonte_Recurso(f, false) + QStringLiteral(") IN (") + codigos.join(QStringLiteral(", "))
           + QStringLiteral(")) ");
}

TModuloGerador::TValores Escritores::Valores_Receita_Convenio(const QStringList& prefixos, const QStringList& fontes)
{
    TModuloGerador::TValores v;
    for (qsizetype i = 0; i < prefixos.size(); ++i)
        v.push_back({QStringLiteral("NATCONV") + QString::number(i), prefixos.at(i) + QLatin1Char('%')});
    for (qsizetype i = 0; i < fontes.size(); ++i)
        v.push_back({QStringLiteral("FONCONV") + QString::number(i), fontes.at(i)});
    return v;
}

void Escritores::Previsoes_Receita_Convenio_CONV(TModuloGerador& dm, const QStringList& prefixos,
                                                 const QStringList& fontes,
                                                 const TTabelaCampos<TPrevisaoCONV>& registro30)
{
    TModuloGerador::TValores valores = Valores_Receita_Convenio(prefixos, fontes);
    valores.push_back({QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))});
    Previsoes_CONV(dm,
                   {.filtro = SQL_Receita_Convenio(dm, QStringLiteral("rto"), QStringLiteral("r"), prefixos, fontes)
                              + dm.SQL_Da_Base(QStringLiteral("r")),
                    .valores = valores,
                    .restoPositivo = true},
                   registro30);
}
