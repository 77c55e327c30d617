#pragma once
// The request layer of the document-flow service over Http_Enviar: the
// bearer token of TPelunaroConfig, a two-minute time-out, one renewal of the
// access token when the service answers 403, and the loading of a response
// into a memory table. One object serves one call chain on one thread.
#include "documents/fluxo/IPelunaroRequestContract.h"

#include "platform/http/THttpClient.h"

#include <QList>
#include <QPair>

#include <memory>

class TPelunaroRequest : public IPelunaroRequestContract {
public:
    static constexpr int kTimeoutPadraoMs = 120000;
    // Time-out of the renewal request, which has its own.
    static constexpr int kTimeoutRenovacaoMs = 30000;

    // With AUseToken, Authorization is the current access token (nothing when it is empty).
    static std::shared_ptr<IPelunaroRequestContract> New(bool AUseToken);
    explicit TPelunaroRequest(bool AUseToken);

    IPelunaroRequestContract& AddBody(QJsonObject AContent) override;
    IPelunaroRequestContract& AddHeader(const QString& AName, const QString& AValue) override;
    IPelunaroRequestContract& AddFile(const QString& AFieldName, const QByteArray& AValue) override;
    IPelunaroRequestContract& AddParam(const QString& AName, const QString& AValue) override;
    IPelunaroRequestContract& BasicAuthentication(const QString& AUsername, const QString& APassword) override;
    IPelunaroRequestContract& ClearBody() override;
    IPelunaroRequestContract& ClearHeaders() override;
    IPelunaroRequestContract& ClearParams() override;
    IPelunaroRequestContract& Clear() override;

    QJsonValue JSONValue() const override;
    QByteArray RawBytes() const override;
    int StatusCode() const override;
    QString Content() const override;

    IPelunaroRequestContract& BaseURL(const QString& AValue) override;
    IPelunaroRequestContract& Resource(const QString& AValue) override;
    IPelunaroRequestContract& ResourceSuffix(const QString& AValue) override;
    IPelunaroRequestContract& DataSetAdapter(TDataSet* AValue) override;
    IPelunaroRequestContract& Timeout(int AValue) override;

    bool Get() override;
    bool Delete() override;
    bool Post() override;
    bool Put() override;
    bool Patch() override;

    // The whole address as it is sent (base, resource, suffix and encoded query).
    QString Url() const;

private:
    bool enviar(const QByteArray& metodo);
    THttpRequisicao montar(const QByteArray& metodo) const;
    void carregarDataSet();

    TDataSet* FDataSet = nullptr;
    THttpResposta FResponse;
    bool FRespondido = false;

    QString FBaseUrl;
    QString FResource;
    QString FResourceSuffix;
    QList<QPair<QByteArray, QByteArray>> FCabecalhos;
    QList<QPair<QString, QString>> FParams;
    QByteArray FCorpo;
    bool FTemCorpo = false;
    QList<THttpParte> FPartes;
    QString FUsuarioBasic;
    QString FSenhaBasic;
    int FTimeoutMs = kTimeoutPadraoMs;
};
