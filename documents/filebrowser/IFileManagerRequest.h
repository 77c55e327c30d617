#pragma once
// One request of the file browser to the file API: configured by chained
// calls, sent once (twice after a token refresh).
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <memory>

class TDataSet;

class IFileManagerRequest {
public:
    virtual ~IFileManagerRequest() = default;

    // The body: the JSON text in UTF-8.
    virtual IFileManagerRequest& AddBody(const QJsonObject& AJson) = 0;
    virtual IFileManagerRequest& AddBody(const QJsonArray& AJson) = 0;
    // A local file: a POST then goes as multipart ("file" + "json").
    virtual IFileManagerRequest& AddFile(const QString& APath) = 0;
    // Appended as "name=value" to the query, in order.
    virtual IFileManagerRequest& AddQueryParam(const QString& AName, const QString& AValue) = 0;
    virtual IFileManagerRequest& ClearBody() = 0;
    virtual IFileManagerRequest& ClearQueryParams() = 0;
    virtual IFileManagerRequest& Clear() = 0;
    // The JSON reply of the last call; raises "The return content is not a
    // valid JSON value." when there is none.
    virtual QJsonValue JSONValue() = 0;
    // Below the file server's address.
    virtual IFileManagerRequest& Resource(const QString& AResource) = 0;
    // Receives the reply's rows (not owned).
    virtual IFileManagerRequest& DataSetAdapter(TDataSet* ADataSet) = 0;

    // True for a success (200 or 204; with a response object: its success).
    virtual bool Get(bool AIgnore404 = false) = 0;
    virtual bool Delete() = 0;
    virtual bool Post() = 0;
    virtual bool Put() = 0;
};

using IFileManagerRequestRef = std::shared_ptr<IFileManagerRequest>;
