#include "documents/fluxo/TFilter.h"

namespace TFilter_ {

const QString kFields = QStringLiteral("fields");
const QString kCommands = QStringLiteral("commands");

} // namespace TFilter_

TFilter::TFilter(const QString& AParamName, const QString& AFieldName, TCondicaoFiltro ACondition,
                 const QStringList& AValues)
    : FCondition(ACondition), FValues(AValues), FFieldName(AFieldName), FParamName(AParamName)
{
}

TFilter TFilter::New(const QString& AFieldName, TCondicaoFiltro ACondition)
{
    return TFilter(TFilter_::kFields, AFieldName, ACondition, {});
}

TFilter TFilter::New(const QString& AFieldName, TCondicaoFiltro ACondition, const QStringList& AValues)
{
    return TFilter(TFilter_::kFields, AFieldName, ACondition, AValues);
}

TFilter TFilter::New(const QString& AFieldName, TCondicaoFiltro ACondition, const QString& AValue)
{
    return TFilter(TFilter_::kFields, AFieldName, ACondition, {AValue});
}

TFilter TFilter::New(const QString& AFieldName, TCondicaoFiltro ACondition, int AValue)
{
    return TFilter(TFilter_::kFields, AFieldName, ACondition, {QString::number(AValue)});
}

TFilter TFilter::New(const QString& AParamName, const QString& AFieldName, TCondicaoFiltro ACondition)
{
    return TFilter(AParamName, AFieldName, ACondition, {});
}

TFilter TFilter::New(const QString& AParamName, const QString& AFieldName, const QStringList& AValues,
                     TCondicaoFiltro ACondition)
{
    return TFilter(AParamName, AFieldName, ACondition, AValues);
}

TFilter TFilter::New(const QString& AParamName, const QString& AFieldName, const QString& AValue,
                     TCondicaoFiltro ACondition)
{
    return TFilter(AParamName, AFieldName, ACondition, {AValue});
}

TFilter TFilter::NewCommand(const QString& ACommand, TCondicaoFiltro ACondition, const QStringList& AValues)
{
    return TFilter(TFilter_::kCommands, ACommand, ACondition, AValues);
}

TFilter& TFilter::AddValue(const QString& AValue)
{
    FValues.append(AValue);
    return *this;
}

QString TFilter::GetValues() const
{
    return FValues.join(QStringLiteral(", "));
}

QString TFilter::CodigoCondicao(TCondicaoFiltro ACondition)
{
    switch (ACondition) {
    case TCondicaoFiltro::IGUAL: return QStringLiteral("eq");
    case TCondicaoFiltro::MAIOR: return QStringLiteral("gt");
    case TCondicaoFiltro::MAIOR_IGUAL: return QStringLiteral("ge");
    case TCondicaoFiltro::MENOR: return QStringLiteral("lt");
    case TCondicaoFiltro::MENOR_IGUAL: return QStringLiteral("le");
    case TCondicaoFiltro::DIFERENTE: return QStringLiteral("ne");
    case TCondicaoFiltro::INTERVALO: return QStringLiteral("gap");
    case TCondicaoFiltro::COMECE: return QStringLiteral("begin");
    case TCondicaoFiltro::CONTENHA: return QStringLiteral("c");
    case TCondicaoFiltro::TERMINE: return QStringLiteral("eeq");
    case TCondicaoFiltro::NAO_NULO: return QStringLiteral("nnull");
    case TCondicaoFiltro::NULO: return QStringLiteral("null");
    case TCondicaoFiltro::SEQUENCIA: return QStringLiteral("seq");
    case TCondicaoFiltro::INTERVALO_NAO: return QStringLiteral("ngap");
    case TCondicaoFiltro::COMECE_NAO: return QStringLiteral("nbegin");
    case TCondicaoFiltro::CONTENHA_NAO: return QStringLiteral("nc");
    case TCondicaoFiltro::TERMINE_NAO: return QStringLiteral("neeq");
    case TCondicaoFiltro::SEQUENCIA_NAO: return QStringLiteral("nseq");
    case TCondicaoFiltro::MES_IGUAL: return QStringLiteral("meq");
    case TCondicaoFiltro::ANO_IGUAL: return QStringLiteral("yeq");
    }
    return QString();
}

QString TFilter::ToParams() const
{
    QString texto = FParamName.trimmed() == TFilter_::kCommands ? QString::number(FFieldId) : FFieldName.toLower();
    texto += QLatin1Char(',') + CodigoCondicao(FCondition);
    for (const QString& v : FValues)
        texto += QLatin1Char(',') + v;
    return texto;
}

QMap<QString, QString> TFilter::FiltrosParaParametros(const QList<TFilter>& AFiltros, const QStringList& AIgnorar)
{
    QMap<QString, QString> parametros;
    for (const TFilter& f : AFiltros) {
        const QString campo = f.FFieldName.toLower();
        bool ignora = false;
        for (const QString& i : AIgnorar)
            if (i.toLower() == campo) {
                ignora = true;
                break;
            }
        if (ignora)
            continue;
        const auto it = parametros.find(f.FParamName);
        if (it == parametros.end())
            parametros.insert(f.FParamName, f.ToParams());
        else
            it.value() += QLatin1Char(';') + f.ToParams();
    }
    return parametros;
}
