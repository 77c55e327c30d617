#include "documents/fluxo/TPelunaroRequest.h"

#include "documents/fluxo/PelunaroJson.h"
#include "documents/fluxo/TPelunaroConfig.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TDataSetJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace TPelunaroRequest_ {

const QByteArray kAuthorization = QByteArrayLiteral("Authorization");

void definirCabecalho(QList<QPair<QByteArray, QByteArray>>& lista, const QByteArray& nome, const QByteArray& valor)
{
    for (qsizetype i = lista.size() - 1; i >= 0; --i)
        if (lista[i].first.compare(nome, Qt::CaseInsensitive) == 0)
            lista.removeAt(i);
    lista.append({nome, valor});
}

// A new access token from the refresh token; false when the service refuses.
// A refusal leaves the tokens as they were.
bool renovarToken()
{
    TPelunaroConfig& cfg = TPelunaroConfig::GetInstance();
    THttpRequisicao req;
    req.Metodo = "GET";
    req.Url = Http_CodificarUrl(cfg.PelunaroApiUrl() + QStringLiteral("api/auth/refresh"));
    req.TimeoutConexaoMs = TPelunaroRequest::kTimeoutRenovacaoMs;
    req.TimeoutLeituraMs = TPelunaroRequest::kTimeoutRenovacaoMs;
    const QString refresh = cfg.RefreshToken();
    if (!refresh.trimmed().isEmpty())
        req.DefinirCabecalho(kAuthorization, refresh.toUtf8());
    const THttpResposta resp = Http_Enviar(req);
    if (resp.Status != 200)
        return false;
    const QString access = PelunaroJson::Texto(PelunaroJson::Parse(resp.Corpo), QStringLiteral("access"));
    cfg.SetAccessToken(QStringLiteral("Bearer ") + access);
    return true;
}

// Loading replaces the table's rows; the loaded rows are no pending changes.
void prepararTabela(TDataSet& ds)
{
    ds.Close();
    ds.setLogChanges(false);
}

void liberarTabela(TDataSet& ds)
{
    ds.setLogChanges(true);
    if (ds.Active() || (ds.Fields().Count() == 0 && ds.FieldDefs().isEmpty()))
        return;
    if (auto* cds = dynamic_cast<TClientDataSet*>(&ds))
        cds->CreateDataSet();
    else
        ds.Open();
}

} // namespace TPelunaroRequest_

std::shared_ptr<IPelunaroRequestContract> TPelunaroRequest::New(bool AUseToken)
{
    return std::make_shared<TPelunaroRequest>(AUseToken);
}

TPelunaroRequest::TPelunaroRequest(bool AUseToken)
{
    if (AUseToken) {
        const QString token = TPelunaroConfig::GetInstance().AccessToken();
        if (!token.trimmed().isEmpty())
            TPelunaroRequest_::definirCabecalho(FCabecalhos, TPelunaroRequest_::kAuthorization, token.toUtf8());
    }
}

IPelunaroRequestContract& TPelunaroRequest::AddBody(QJsonObject AContent)
{
    FCorpo = QJsonDocument(AContent).toJson(QJsonDocument::Compact);
    FTemCorpo = true;
    return *this;
}

IPelunaroRequestContract& TPelunaroRequest::AddHeader(const QString& AName, const QString& AValue)
{
    if (!AName.trimmed().isEmpty() && !AValue.trimmed().isEmpty())
        TPelunaroRequest_::definirCabecalho(FCabecalhos, AName.toUtf8(), AValue.toUtf8());
    return *this;
}

IPelunaroRequestContract& TPelunaroRequest::AddFile(const QString& AFieldName, const QByteArray& AValue)
{
    THttpParte parte;
    parte.Nome = AFieldName.toUtf8();
    parte.Conteudo = AValue;
    parte.NomeArquivo = parte.Nome;
    parte.EhArquivo = true;
    FPartes.append(parte);
    return *this;
}

IPelunaroRequestContract& TPelunaroRequest::AddParam(const QString& AName, const QString& AValue)
{
    if (!AName.trimmed().isEmpty() && !AValue.trimmed().isEmpty())
        FParams.append({AName, AValue});
    return *this;
}

IPelunaroRequestContract& TPelunaroRequest::BasicAuthentication(const QString& AUsername, const QString& APassword)
{
    FUsuarioBasic = AUsername;
    FSenhaBasic = APassword;
    return *this;
}

IPelunaroRequestContract& TPelunaroRequest::ClearBody()
{
    FCorpo.clear();
    FTemCorpo = false;
    FPartes.clear();
    return *this;
}

IPelunaroRequestContract& TPelunaroRequest::ClearHeaders()
{
    FCabecalhos.clear();
    return *this;
}

IPelunaroRequestContract& TPelunaroRequest::ClearParams()
{
    FParams.clear();
    return *this;
}

IPelunaroRequestContract& TPelunaroRequest::Clear()
{
    ClearBody();
    ClearParams();
    ClearHeaders();
    return *this;
}

QJsonValue TPelunaroRequest::JSONValue() const
{
    return PelunaroJson::Parse(FResponse.Corpo);
}

QByteArray TPelunaroRequest::RawBytes() const
{
    return FResponse.Corpo;
}

int TPelunaroRequest::StatusCode() const
{
    return FRespondido ? FResponse.Status : 0;
}

QString TPelunaroRequest::Content() const
{
    return QString::fromUtf8(FResponse.Corpo);
}

IPelunaroRequestContract& TPelunaroRequest::BaseURL(const QString& AValue)
{
    FBaseUrl = AValue;
    return *this;
}

IPelunaroRequestContract& TPelunaroRequest::Resource(const QString& AValue)
{
    FResource = AValue;
    return *this;
}

IPelunaroRequestContract& TPelunaroRequest::ResourceSuffix(const QString& AValue)
{
    FResourceSuffix = AValue;
    return *this;
}

IPelunaroRequestContract& TPelunaroRequest::DataSetAdapter(TDataSet* AValue)
{
    FDataSet = AValue;
    return *this;
}

IPelunaroRequestContract& TPelunaroRequest::Timeout(int AValue)
{
    FTimeoutMs = AValue;
    return *this;
}

bool TPelunaroRequest::Get()
{
    return enviar("GET");
}

bool TPelunaroRequest::Delete()
{
    return enviar("DELETE");
}

bool TPelunaroRequest::Post()
{
    return enviar("POST");
}

bool TPelunaroRequest::Put()
{
    return enviar("PUT");
}

bool TPelunaroRequest::Patch()
{
    return enviar("PATCH");
}

QString TPelunaroRequest::Url() const
{
    QString endereco = FBaseUrl + FResource;
    if (!FResourceSuffix.isEmpty())
        endereco += QLatin1Char('/') + FResourceSuffix;
    endereco = Http_CodificarUrl(endereco);
    if (FParams.isEmpty())
        return endereco;
    // Names and values are encoded whole, so that "," ";" blanks and accents
    // reach the service as they were given.
    QByteArray query;
    for (const auto& [nome, valor] : FParams) {
        if (!query.isEmpty())
            query += '&';
        query += QUrl::toPercentEncoding(nome) + '=' + QUrl::toPercentEncoding(valor);
    }
    return endereco + (endereco.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?'))
        + QString::fromLatin1(query);
}

THttpRequisicao TPelunaroRequest::montar(const QByteArray& metodo) const
{
    THttpRequisicao req;
    req.Metodo = metodo;
    req.Url = Url();
    req.Cabecalhos = FCabecalhos;
    if (FTemCorpo && FPartes.isEmpty()) {
        req.Corpo = FCorpo;
        if (req.Cabecalho("Content-Type").isEmpty())
            req.DefinirCabecalho("Content-Type", "application/json");
    }
    req.Partes = FPartes;
    req.UsuarioBasic = FUsuarioBasic;
    req.SenhaBasic = FSenhaBasic;
    req.TimeoutConexaoMs = FTimeoutMs;
    req.TimeoutLeituraMs = FTimeoutMs;
    return req;
}

bool TPelunaroRequest::enviar(const QByteArray& metodo)
{
    FResponse = Http_Enviar(montar(metodo));
    FRespondido = true;
    // One renewal per verb: a second 403 after the resend is the answer.
    if (FResponse.Status == 403 && TPelunaroRequest_::renovarToken()) {
        TPelunaroRequest_::definirCabecalho(FCabecalhos, TPelunaroRequest_::kAuthorization,
                                            TPelunaroConfig::GetInstance().AccessToken().toUtf8());
        FResponse = Http_Enviar(montar(metodo));
    }
    if (FDataSet)
        carregarDataSet();
    return FResponse.Status < 400;
}

void TPelunaroRequest::carregarDataSet()
{
    const QJsonValue json = JSONValue();
    // An error page that is no JSON has nothing to load; the verb's result tells the failure.
    if (FResponse.Status >= 400 && json.isUndefined())
        return;
    TDataSet& ds = *FDataSet;
    TPelunaroRequest_::prepararTabela(ds);
    try {
        QJsonArray dados;
        if (PelunaroJson::Array(json, QStringLiteral("data"), dados))
            TDataSetJson::Carregar(ds, QJsonValue(dados));
        else
            TDataSetJson::Carregar(ds, Content());
    } catch (...) {
        TPelunaroRequest_::liberarTabela(ds);
        throw;
    }
    TPelunaroRequest_::liberarTabela(ds);
}
