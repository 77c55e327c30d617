#pragma once
// The file browser's request over the HTTP client. A 403 refreshes the access
// token (GET <AuthServerURL>/refresh with the refresh token) and sends the
// request once more.
#include "controls/IResponse.h"
#include "documents/filebrowser/IFileManagerRequest.h"

#include <QByteArray>
#include <QStringList>
#include <optional>

class TFileManagerRequest : public IFileManagerRequest {
public:
    // AResponse may be null: refusals then only show in the results and
    // transport failures raise.
    static IFileManagerRequestRef New(IResponseRef AResponse = nullptr);
    explicit TFileManagerRequest(IResponseRef AResponse);

    IFileManagerRequest& AddBody(const QJsonObject& AJson) override;
    IFileManagerRequest& AddBody(const QJsonArray& AJson) override;
    IFileManagerRequest& AddFile(const QString& APath) override;
    IFileManagerRequest& AddQueryParam(const QString& AName, const QString& AValue) override;
    IFileManagerRequest& ClearBody() override;
    IFileManagerRequest& ClearQueryParams() override;
    IFileManagerRequest& Clear() override;
    QJsonValue JSONValue() override;
    IFileManagerRequest& Resource(const QString& AResource) override;
    IFileManagerRequest& DataSetAdapter(TDataSet* ADataSet) override;
    bool Get(bool AIgnore404 = false) override;
    bool Delete() override;
    bool Post() override;
    bool Put() override;

    // The address of the request before encoding.
    QString BuildURL() const;

private:
    enum class TMetodo { POST, PUT, GET, DELETE };
    bool Execute(TMetodo AMethod, bool AIgnore404);
    bool CheckResponse(int AStatus, bool AIgnore404);
    void ErrorFromReturn();
    static bool RenewAccessToken();

    IResponseRef FResponse;
    std::optional<QByteArray> FBody;
    QStringList FQueryParams;
    QString FFile;
    TDataSet* FDataSet = nullptr;
    std::optional<QJsonValue> FJSONValue;
    QString FResource;
    QString FReturn;
};
