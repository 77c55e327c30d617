#pragma once
// Memory tables filled from the JSON of a REST service and rows turned back
// into JSON. Keys are the field names in lower case ("DESCR_PAS" <->
// "descr_pas"); reading matches them case-insensitively.
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

class TDataSet;

class TDataSetJson {
public:
    // An object appends one row, an array one row per element (elements that
    // are not objects are skipped). Keys without a field are ignored. When the
    // dataset has no fields yet, they are created from the keys of the first
    // object (number -> float or 64-bit integer, Boolean, the rest text) and
    // the dataset is opened; a closed dataset with fields is opened first.
    // JSON null leaves the field null; texts are converted to the field's
    // type (dates and times in ISO 8601). Raises Exception on a value that
    // the field cannot hold.
    static void Carregar(TDataSet& dataSet, const QJsonValue& json);
    // The same from JSON text; blank text loads nothing; text that is not
    // JSON raises Exception.
    static void Carregar(TDataSet& dataSet, const QString& json);

    // The current row as an object with lower-case keys (hidden fields left
    // out): null fields as JSON
    // null, numbers as numbers, Booleans as Booleans, dates and times in
    // ISO 8601, the rest as text.
    static QJsonObject RegistroParaJson(const TDataSet& dataSet);
};
