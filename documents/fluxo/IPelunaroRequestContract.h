#pragma once
// One request to the document-flow service, built by chained calls and sent
// with one of the five verbs. A verb returns true when the final status is
// below 400; an error status raises nothing (read StatusCode, Content or
// JSONValue). A service that cannot be reached raises EHttpTransporte; a
// response that cannot be loaded into the attached table raises as well.
#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

class TDataSet;

class IPelunaroRequestContract {
public:
    virtual ~IPelunaroRequestContract() = default;

    // The object's JSON text becomes the body (Content-Type application/json).
    virtual IPelunaroRequestContract& AddBody(QJsonObject AContent) = 0;
    // Adds a header (sent as given, never encoded), replacing one of the same
    // name; ignored when name or value is blank.
    virtual IPelunaroRequestContract& AddHeader(const QString& AName, const QString& AValue) = 0;
    // A multipart file part named AFieldName, whose file name is the field
    // name, without a content type.
    virtual IPelunaroRequestContract& AddFile(const QString& AFieldName, const QByteArray& AValue) = 0;
    // A query-string parameter, percent-encoded when the address is built;
    // ignored when name or value is blank.
    virtual IPelunaroRequestContract& AddParam(const QString& AName, const QString& AValue) = 0;
    virtual IPelunaroRequestContract& BasicAuthentication(const QString& AUsername, const QString& APassword) = 0;
    virtual IPelunaroRequestContract& ClearBody() = 0;
    virtual IPelunaroRequestContract& ClearHeaders() = 0;
    virtual IPelunaroRequestContract& ClearParams() = 0;
    // ClearBody, ClearParams, ClearHeaders.
    virtual IPelunaroRequestContract& Clear() = 0;

    // The response content parsed as JSON (UTF-8); undefined when it is no JSON.
    virtual QJsonValue JSONValue() const = 0;
    virtual QByteArray RawBytes() const = 0;
    // 0 before a verb was sent.
    virtual int StatusCode() const = 0;
    // The response content as text (UTF-8).
    virtual QString Content() const = 0;

    // The address is BaseURL + Resource, then "/" + ResourceSuffix when a
    // suffix is set, then the query; BaseURL is expected to end in "/".
    virtual IPelunaroRequestContract& BaseURL(const QString& AValue) = 0;
    virtual IPelunaroRequestContract& Resource(const QString& AValue) = 0;
    virtual IPelunaroRequestContract& ResourceSuffix(const QString& AValue) = 0;
    // Memory table that receives the response's records (not owned); null detaches it.
    virtual IPelunaroRequestContract& DataSetAdapter(TDataSet* AValue) = 0;
    // Connect and read time-out in milliseconds.
    virtual IPelunaroRequestContract& Timeout(int AValue) = 0;

    virtual bool Get() = 0;
    virtual bool Delete() = 0;
    virtual bool Post() = 0;
    virtual bool Put() = 0;
    virtual bool Patch() = 0;
};
