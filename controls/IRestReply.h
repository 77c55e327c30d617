#pragma once
// What the response object reads of a REST reply: the status code, the
// content type, the content text and its JSON value.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

class IRestReply {
public:
    virtual ~IRestReply() = default;
    virtual int StatusCode() const = 0;
    virtual QString ContentType() const = 0;
    virtual QString Content() const = 0;
    // The content read as JSON (undefined when it is no JSON).
    virtual QJsonValue JSONValue() const
    {
        const QJsonDocument doc = QJsonDocument::fromJson(Content().toUtf8());
        if (doc.isObject())
            return doc.object();
        if (doc.isArray())
            return doc.array();
        return QJsonValue(QJsonValue::Undefined);
    }
};
