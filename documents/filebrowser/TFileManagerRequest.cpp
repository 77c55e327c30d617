#include "documents/filebrowser/TFileManagerRequest.h"

#include "documents/filebrowser/TFileManagerConfig.h"
#include "documents/filebrowser/TFunctions.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TDataSetJson.h"

#include <QFileInfo>
#include <QJsonDocument>

namespace TFileManagerRequest_ {

bool isSuccess(int status) { return status == 200 || status == 204; }

// The memory table takes the reply's rows in place of what it held.
void closeForLoading(TDataSet& ds)
{
    if (dynamic_cast<TClientDataSet*>(&ds))
        ds.Close();
}

void reopen(TDataSet& ds)
{
    auto* cds = dynamic_cast<TClientDataSet*>(&ds);
    if (cds && !cds->Active() && (cds->Fields().Count() > 0 || !cds->FieldDefs().isEmpty()))
        cds->CreateDataSet();
}

void emptyDataSet(TDataSet& ds)
{
    if (auto* cds = dynamic_cast<TClientDataSet*>(&ds); cds && cds->Active())
        cds->EmptyDataSet();
}

QByteArray methodName(int m)
{
    static const char* const names[] = {"POST", "PUT", "GET", "DELETE"};
    return names[m];
}

} // namespace TFileManagerRequest_

IFileManagerRequestRef TFileManagerRequest::New(IResponseRef AResponse)
{
    return std::make_shared<TFileManagerRequest>(std::move(AResponse));
}

TFileManagerRequest::TFileManagerRequest(IResponseRef AResponse)
    : FResponse(std::move(AResponse))
{
}

IFileManagerRequest& TFileManagerRequest::AddBody(const QJsonObject& AJson)
{
    FBody = QJsonDocument(AJson).toJson(QJsonDocument::Compact);
    return *this;
}

IFileManagerRequest& TFileManagerRequest::AddBody(const QJsonArray& AJson)
{
    FBody = QJsonDocument(AJson).toJson(QJsonDocument::Compact);
    return *this;
}

IFileManagerRequest& TFileManagerRequest::AddFile(const QString& APath)
{
    FFile = APath;
    return *this;
}

IFileManagerRequest& TFileManagerRequest::AddQueryParam(const QString& AName, const QString& AValue)
{
    FQueryParams.append(AName + QLatin1Char('=') + AValue);
    return *this;
}

IFileManagerRequest& TFileManagerRequest::ClearBody()
{
    FFile.clear();
    FBody.reset();
    return *this;
}

IFileManagerRequest& TFileManagerRequest::ClearQueryParams()
{
    FQueryParams.clear();
    return *this;
}

IFileManagerRequest& TFileManagerRequest::Clear()
{
    ClearBody();
    return ClearQueryParams();
}

QJsonValue TFileManagerRequest::JSONValue()
{
    if (FJSONValue)
        return *FJSONValue;
    const QString text = FReturn.trimmed();
    QJsonParseError err{};
    QJsonDocument doc;
    if (text.startsWith(QLatin1Char('{')) || text.startsWith(QLatin1Char('[')))
        doc = QJsonDocument::fromJson(text.toUtf8(), &err);
    if (doc.isNull() || err.error != QJsonParseError::NoError)
        throw Exception(QStringLiteral("The return content is not a valid JSON value."));
    FJSONValue = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
    return *FJSONValue;
}

IFileManagerRequest& TFileManagerRequest::Resource(const QString& AResource)
{
    FResource = AResource;
    return *this;
}

IFileManagerRequest& TFileManagerRequest::DataSetAdapter(TDataSet* ADataSet)
{
    FDataSet = ADataSet;
    return *this;
}

bool TFileManagerRequest::Get(bool AIgnore404) { return Execute(TMetodo::GET, AIgnore404); }
bool TFileManagerRequest::Delete() { return Execute(TMetodo::DELETE, false); }
bool TFileManagerRequest::Post() { return Execute(TMetodo::POST, false); }
bool TFileManagerRequest::Put() { return Execute(TMetodo::PUT, false); }

QString TFileManagerRequest::BuildURL() const
{
    QString url = TFileManagerConfig::GetInstance().FileServerURL();
    if (!FResource.trimmed().isEmpty()) {
        if (!url.endsWith(QLatin1Char('/')) && !FResource.startsWith(QLatin1Char('/')))
            url += QLatin1Char('/');
        url += FResource;
    }
    if (!FQueryParams.isEmpty())
        url += QLatin1Char('?') + FQueryParams.join(QLatin1Char('&'));
    return url;
}

bool TFileManagerRequest::Execute(TMetodo AMethod, bool AIgnore404)
{
    using namespace TFileManagerRequest_;
    int status = 0;
    FReturn.clear();
    FJSONValue.reset();
    try {
        THttpRequisicao req = TFunctions::GetNewHTTPRequest();
        req.Metodo = methodName(int(AMethod));
        req.Url = Http_CodificarUrl(BuildURL());
        if (AMethod == TMetodo::POST && !FFile.trimmed().isEmpty()) {
            THttpParte file;
            file.Nome = "file";
            file.Caminho = FFile;
            file.NomeArquivo = QFileInfo(FFile).fileName().toUtf8();
            file.ContentType = TFunctions::GetFileMIMEType(FFile).toUtf8();
            file.EhArquivo = true;
            THttpParte json;
            json.Nome = "json";
            json.Conteudo = FBody.value_or(QByteArray());
            json.ContentType = "application/json; charset=utf-8";
            req.Partes = {file, json};
            req.DefinirCabecalho("Content-Type", QByteArray());
        } else if (AMethod == TMetodo::POST || AMethod == TMetodo::PUT) {
            req.Corpo = FBody.value_or(QByteArray());
        }

        THttpResposta resp = Http_Enviar(req);
        if (resp.Status == 403 && RenewAccessToken()) {
            // One more attempt with the new token; its answer decides.
            req.UsuarioBasic.clear();
            req.SenhaBasic.clear();
            req.DefinirCabecalho("Authorization", TFileManagerConfig::GetInstance().AccessToken().toUtf8());
            resp = Http_Enviar(req);
        }
        status = resp.Status;
        bool result = isSuccess(status);
        const bool ignored = status == 404 && AIgnore404;
        if (ignored && FDataSet)
            emptyDataSet(*FDataSet); // an empty list, not the body of the 404
        if (resp.TipoMidia() == "application/json") {
            FReturn = QString::fromUtf8(resp.Corpo);
            if (FDataSet && !ignored && !FReturn.trimmed().isEmpty()) {
                closeForLoading(*FDataSet);
                try {
                    TDataSetJson::Carregar(*FDataSet, FReturn);
                } catch (...) {
                    reopen(*FDataSet);
                    throw;
                }
                reopen(*FDataSet);
            }
            if (FResponse)
                result = CheckResponse(status, AIgnore404);
        }
        // A refusal whose reply names no error must not read as a success.
        if (FResponse && FResponse->IsSuccess() && !ignored && (status < 200 || status >= 300)) {
            FResponse->Error(QStringLiteral("O servidor de arquivos recusou a requisição (%1 %2).")
                                 .arg(status)
                                 .arg(QString::fromUtf8(resp.TextoStatus))
                                 .trimmed(),
                             QString());
            result = false;
        }
        return result;
    } catch (const Exception& e) {
        if (status == 404 && AIgnore404)
            return true;
        if (!FResponse)
            throw;
        FResponse->Error(e.Message(), QString());
        return false;
    } catch (const std::exception& e) {
        if (status == 404 && AIgnore404)
            return true;
        if (!FResponse)
            throw;
        FResponse->Error(QString::fromUtf8(e.what()), QString());
        return false;
    }
}

bool TFileManagerRequest::CheckResponse(int AStatus, bool AIgnore404)
{
    if (TFileManagerRequest_::isSuccess(AStatus) || (AStatus == 404 && AIgnore404))
        return FResponse->IsSuccess();
    if (!FDataSet) {
        ErrorFromReturn();
        return FResponse->IsSuccess();
    }
    TDataSet& ds = *FDataSet;
    if (!ds.Active())
        return FResponse->IsSuccess();
    TField* error = ds.FindField(QStringLiteral("error"));
    ds.Last();
    while (!ds.IsEmpty()) {
        if (error)
            FResponse->Error(error->AsString(), QString());
        else
            FResponse->Error(QStringLiteral("An error happened, but the error field is not declared in the dataset!"),
                             QString());
        ds.Delete();
        ds.Last();
    }
    return FResponse->IsSuccess();
}

void TFileManagerRequest::ErrorFromReturn()
{
    const QJsonDocument doc = QJsonDocument::fromJson(FReturn.toUtf8());
    if (!doc.isObject())
        return;
    const QJsonValue error = doc.object().value(QLatin1String("error"));
    if (error.isUndefined() || error.isNull())
        return;
    FResponse->Error(error.isString() ? error.toString() : error.toVariant().toString(), QString());
}

bool TFileManagerRequest::RenewAccessToken()
{
    TFileManagerConfig& cfg = TFileManagerConfig::GetInstance();
    THttpRequisicao req = TFunctions::GetNewHTTPRequest();
    req.UsuarioBasic.clear();
    req.SenhaBasic.clear();
    req.DefinirCabecalho("Authorization", cfg.RefreshToken().toUtf8());
    req.Metodo = "GET";
    req.Url = Http_CodificarUrl(cfg.AuthServerURL() + QStringLiteral("/refresh"));
    const THttpResposta resp = Http_Enviar(req);
    if (resp.Status != 200)
        return false;
    const QJsonDocument doc = QJsonDocument::fromJson(resp.Corpo);
    const QString access = doc.object().value(QLatin1String("access")).toString();
    if (access.trimmed().isEmpty())
        return false;
    cfg.SetAccessToken(access);
    return true;
}
