#pragma once
// The outcome of one operation: its kind, an accumulated message (lines joined
// by CR LF) and where the user is to be sent to fix it: a component by name,
// or the control bound to a dataset field. Built by chained calls, or read
// from a REST reply.
#include <QString>
#include <QVariantList>
#include <memory>

class IRestReply;
class QObject;
class TDataSet;
class TField;

enum class TResponseType { Success, Error, Warning, Info };

class IResponse {
public:
    virtual ~IResponse() = default;

    virtual bool GetIniciouTransacao() const = 0;
    virtual QString GetComponenteFocus() const = 0;
    virtual TField* GetFieldFocus() const = 0;
    virtual bool IsFailure() const = 0;
    virtual bool IsSuccess() const = 0;
    virtual QString GetMensagem() const = 0;
    virtual TResponseType GetTipo() const = 0;

    virtual IResponse& ErrorIfTrue(bool ACondition, const QString& AMessage) = 0;
    virtual IResponse& ErrorIfFalse(bool ACondition, const QString& AMessage) = 0;
    virtual IResponse& ErrorIfAssigned(const void* AReference, const QString& AMessage) = 0;
    virtual IResponse& ErrorIfNotAssigned(const void* AReference, const QString& AMessage) = 0;
    virtual IResponse& ErrorIfEmpty(const QString& AText, const QString& AMessage) = 0;
    virtual IResponse& ErrorIfNotEmpty(const QString& AText, const QString& AMessage) = 0;

    // The kind changes whatever the message; a message that is not blank is
    // added and the name becomes the focus target (the first one wins).
    virtual IResponse& Error(const QString& AMessage, const QString& AComponentName) = 0;
    virtual IResponse& Error(const QString& AMessage, const QObject* AComponent) = 0;
    // Only a message that is not blank changes anything.
    virtual IResponse& Error(const QString& AMessage, const TField* AField) = 0;
    // The message is the format ("%s", "%d", "%%") applied to the arguments.
    virtual IResponse& Error(const QString& AFormat, const TField* AField, const QVariantList& AArgs) = 0;
    virtual IResponse& Error() = 0;

    virtual IResponse& Warning(const QString& AMessage, const QString& AComponentName) = 0;
    virtual IResponse& Warning(const QString& AMessage, const QObject* AComponent) = 0;
    virtual IResponse& Warning(const QString& AMessage, const TField* AField) = 0;
    virtual IResponse& Warning(const QString& AFormat, const TField* AField, const QVariantList& AArgs) = 0;
    virtual IResponse& Warning() = 0;

    virtual IResponse& Info(const QString& AMessage, const QString& AComponentName) = 0;
    virtual IResponse& Info(const QString& AMessage, const QObject* AComponent) = 0;
    virtual IResponse& Info(const QString& AMessage, const TField* AField) = 0;
    virtual IResponse& Info(const QString& AFormat, const TField* AField, const QVariantList& AArgs) = 0;
    virtual IResponse& Info() = 0;

    virtual bool GetShowMessageOnSucess() const = 0;
    // A reply that is no success fills the response from the reply dataset
    // (when given and open; its records are consumed) or from the reply's
    // JSON body.
    virtual IResponse& ReadReply(const IRestReply& AResponse, TDataSet* ADataSet = nullptr) = 0;
    virtual void SetShowMessageOnSucess(bool AValue) = 0;
    virtual void AddMensagem(const QString& AText) = 0;
    virtual void SetFieldFocus(const TField* AField) = 0;
    virtual void SetComponenteFocus(const QString& AName) = 0;
    virtual void SetIniciouTransacao(bool AValue) = 0;
};

using IResponseRef = std::shared_ptr<IResponse>;
