#pragma once
// One condition of a list request of the document-flow service: field,
// operator code and values, carried in a query parameter ("fields" unless
// told otherwise, "commands" for commands).
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

enum class TCondicaoFiltro {
    IGUAL,
    MAIOR,
    MAIOR_IGUAL,
    MENOR,
    MENOR_IGUAL,
    DIFERENTE,
    INTERVALO,
    COMECE,
    CONTENHA,
    TERMINE,
    NAO_NULO,
    NULO,
    SEQUENCIA,
    INTERVALO_NAO,
    COMECE_NAO,
    CONTENHA_NAO,
    TERMINE_NAO,
    SEQUENCIA_NAO,
    MES_IGUAL,
    ANO_IGUAL
};

class TFilter {
public:
    static TFilter New(const QString& AFieldName, TCondicaoFiltro ACondition);
    static TFilter New(const QString& AFieldName, TCondicaoFiltro ACondition, const QStringList& AValues);
    static TFilter New(const QString& AFieldName, TCondicaoFiltro ACondition, const QString& AValue);
    // The integer as decimal text.
    static TFilter New(const QString& AFieldName, TCondicaoFiltro ACondition, int AValue);
    static TFilter New(const QString& AParamName, const QString& AFieldName, TCondicaoFiltro ACondition);
    static TFilter New(const QString& AParamName, const QString& AFieldName, const QStringList& AValues,
                       TCondicaoFiltro ACondition);
    static TFilter New(const QString& AParamName, const QString& AFieldName, const QString& AValue,
                       TCondicaoFiltro ACondition);
    // Parameter "commands"; the condition names the command by FieldId.
    static TFilter NewCommand(const QString& ACommand, TCondicaoFiltro ACondition, const QStringList& AValues);

    TFilter& AddValue(const QString& AValue);
    // The values joined with ", ".
    QString GetValues() const;
    // Field (or, for "commands", the decimal FieldId), ",", the operator code,
    // then "," and each value: "descr_pas,eq,Notas".
    QString ToParams() const;

    // Parameter name -> value: the ToParams of every filter of that parameter
    // joined by ";", in order; filters whose field (case-insensitive) is one
    // of AIgnorar are left out.
    static QMap<QString, QString> FiltrosParaParametros(const QList<TFilter>& AFiltros,
                                                        const QStringList& AIgnorar = {});
    // "eq", "gt" ...
    static QString CodigoCondicao(TCondicaoFiltro ACondition);

    TCondicaoFiltro Condition() const { return FCondition; }
    QStringList Values() const { return FValues; }
    QString FieldName() const { return FFieldName; }
    QString ParamName() const { return FParamName; }
    qint32 FieldId() const { return FFieldId; }
    void SetFieldId(qint32 v) { FFieldId = v; }

private:
    TFilter(const QString& AParamName, const QString& AFieldName, TCondicaoFiltro ACondition,
            const QStringList& AValues);

    TCondicaoFiltro FCondition;
    QStringList FValues;
    QString FFieldName;
    QString FParamName;
    qint32 FFieldId = 0;
};
