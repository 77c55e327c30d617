#include "platform/db/TDataSetProvider.h"

#include "platform/base/Exception.h"
#include "platform/db/TFDCommand.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDDataSetLoader.h"
#include "platform/db/TFDQuery.h"

TFDQuery& TDataSetProvider::dataSet() const
{
    if (!m_dataSet || !m_dataSet->Connection())
        throw EDatabaseError(QStringLiteral("Missing data provider or data packet"));
    return *m_dataSet;
}

QString TDataSetProvider::tableName(const QString& sql) const
{
    if (OnGetTableName) {
        QString t = OnGetTableName();
        if (!t.isEmpty())
            return t;
    }
    if (!m_dataSet->UpdateOptions().UpdateTableName.isEmpty())
        return m_dataSet->UpdateOptions().UpdateTableName;
    return TableNameOfSelect(sql);
}

void TDataSetProvider::GetData(TClientDataSet& target)
{
    TFDQuery& q = dataSet();
    const QString sql = AllowCommandText && !target.CommandText().trimmed().isEmpty() ? target.CommandText() : q.SQL();
    TFDDataSetLoader loader(target, q.Connection(), tableName(sql), q.UpdateOptions().KeyFields);
    // A text opened again in the caller's transaction runs as prepared the first time.
    q.Connection()->Open(
        sql,
        [&](TFDParams& params) {
            // The client's parameters win over the query's own values.
            for (TFDParam& p : params) {
                const TParam* v = target.Params().FindParam(p.Name());
                if (!v)
                    v = q.Params().FindParam(p.Name());
                if (!v)
                    throw EDatabaseError(QStringLiteral("Parameter '%1' not found").arg(p.Name()));
                p.SetValue(v->Value());
                p.SetDataType(v->DataType());
            }
        },
        loader);
}

int TDataSetProvider::ApplyUpdates(TClientDataSet& target, int maxErrors)
{
    TFDQuery& q = dataSet();
    const QString sql = AllowCommandText && !target.CommandText().trimmed().isEmpty() ? target.CommandText() : q.SQL();
    return ResolveChanges(target, *q.Connection(), tableName(sql), UpdateMode, maxErrors);
}
