/*
 * Holds the outcome of an operation: a type, a growing message, and at most one component name and
 * one field to focus. The reporting methods return the object itself, so calls can be chained.
 * Those that take a text end in the two private kind overloads, which change the state that the
 * getters read.
 */
#pragma once
#include "controls/IResponse.h"

#include <memory>

/* A new object is a success without a message. No method sets the type back to Success once
   something was reported. */
class TResponse : public IResponse {
public:
    static IResponseRef New();
    TResponse();
    ~TResponse() override;

    bool GetIniciouTransacao() const override { return FIniciouTransacao; }
    QString GetComponenteFocus() const override { return FComponenteFocus; }
    /* Null until a field was reported; the response keeps ownership, so callers must not delete
       it. */
    TField* GetFieldFocus() const override { return FFieldFocus.get(); }
    /* Warning and Info count as failures too, because anything other than Success does. */
    bool IsFailure() const override { return FTipo != TResponseType::Success; }
    bool IsSuccess() const override { return FTipo == TResponseType::Success; }
    QString GetMensagem() const override { return FMensagem; }
    TResponseType GetTipo() const override { return FTipo; }

    /* When its condition does not hold, a check returns the response unchanged, so several can be
       chained and each failing one adds its text. */
    IResponse& ErrorIfTrue(bool ACondition, const QString& AMessage) override;
    IResponse& ErrorIfFalse(bool ACondition, const QString& AMessage) override;
    IResponse& ErrorIfAssigned(const void* AReference, const QString& AMessage) override;
    IResponse& ErrorIfNotAssigned(const void* AReference, const QString& AMessage) override;
    IResponse& ErrorIfEmpty(const QString& AText, const QString& AMessage) override;
    IResponse& ErrorIfNotEmpty(const QString& AText, const QString& AMessage) override;

    IResponse& Error(const QString& AMessage, const QString& AComponentName) override;
    IResponse& Error(const QString& AMessage, const QObject* AComponent) override;
    IResponse& Error(const QString& AMessage, const TField* AField) override;
    IResponse& Error(const QString& AFormat, const TField* AField, const QVariantList& AArgs) override;
    /* Changes only the type; message and focus stay as they are. */
    IResponse& Error() override;
    IResponse& Warning(const QString& AMessage, const QString& AComponentName) override;
    IResponse& Warning(const QString& AMessage, const QObject* AComponent) override;
    IResponse& Warning(const QString& AMessage, const TField* AField) override;
    IResponse& Warning(const QString& AFormat, const TField* AField, const QVariantList& AArgs) override;
    IResponse& Warning() override;
    IResponse& Info(const QString& AMessage, const QString& AComponentName) override;
    IResponse& Info(const QString& AMessage, const QObject* AComponent) override;
    IResponse& Info(const QString& AMessage, const TField* AField) override;
    IResponse& Info(const QString& AFormat, const TField* AField, const QVariantList& AArgs) override;
    IResponse& Info() override;

    /* This flag and the one for the transaction are only stored for the caller; no method here
       acts on them. */
    bool GetShowMessageOnSucess() const override { return FShowMessageOnSucess; }
    IResponse& ReadReply(const IRestReply& AResponse, TDataSet* ADataSet = nullptr) override;
    void SetShowMessageOnSucess(bool AValue) override { FShowMessageOnSucess = AValue; }
    void AddMensagem(const QString& AText) override;
    void SetFieldFocus(const TField* AField) override;
    void SetComponenteFocus(const QString& AName) override;
    void SetIniciouTransacao(bool AValue) override { FIniciouTransacao = AValue; }

private:
    IResponse& kind(TResponseType k, const QString& AMessage, const QString& AComponentName);
    IResponse& kind(TResponseType k, const QString& AMessage, const TField* AField);
    /* Reads the record the dataset stands on, without moving or deleting it; ReadReply does both. */
    void readRecord(TDataSet& ds);
    void ReadReplyMessages(const IRestReply& AResponse);

    bool FIniciouTransacao = false;
    QString FComponenteFocus;
    /* The response's own copy, independent of the life of the field passed in. */
    std::unique_ptr<TField> FFieldFocus;
    QString FMensagem;
    TResponseType FTipo = TResponseType::Success;
    bool FShowMessageOnSucess = true;
};
