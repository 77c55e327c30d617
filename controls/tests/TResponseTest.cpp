#include "controls/TResponse.h"
#include "controls/IRestReply.h"

#include "platform/base/Exception.h"
#include "platform/dataset/TClientDataSet.h"

#include <gtest/gtest.h>

namespace TResponseTest_ {

struct Reply : IRestReply {
    int status = 400;
    QString contentType = QStringLiteral("application/json; charset=utf-8");
    QString content;
    int StatusCode() const override { return status; }
    QString ContentType() const override { return contentType; }
    QString Content() const override { return content; }
};

Reply json(int status, const char* body)
{
    Reply r;
    r.status = status;
    r.content = QString::fromUtf8(body);
    return r;
}

std::unique_ptr<TClientDataSet> replyDataSet(const QStringList& columns, const std::vector<std::vector<Variant>>& rows)
{
    auto ds = std::make_unique<TClientDataSet>();
    for (const QString& c : columns)
        ds->FieldDefs().Add(c, TFieldType::ftString, 100);
    ds->CreateDataSet();
    for (const auto& r : rows)
        ds->AppendRecord(r);
    return ds;
}

const QString CRLF = QStringLiteral("\r\n");


TEST(TResponse, NewResponseIsASuccess)
{
    IResponseRef r = TResponse::New();
    EXPECT_TRUE(r->IsSuccess());
    EXPECT_FALSE(r->IsFailure());
    EXPECT_EQ(r->GetTipo(), TResponseType::Success);
    EXPECT_TRUE(r->GetMensagem().isEmpty());
    EXPECT_TRUE(r->GetShowMessageOnSucess());
    EXPECT_FALSE(r->GetIniciouTransacao());
    EXPECT_EQ(r->GetFieldFocus(), nullptr);
}

TEST(TResponse, KindsMessagesAndTargets)
{
    TClientDataSet ds;
    TField& nome = ds.AddField(QStringLiteral("NOME"), TFieldType::ftString, 40);
    TField& cpf = ds.AddField(QStringLiteral("CPF"), TFieldType::ftString, 11);
    QObject edtNome;
    edtNome.setObjectName(QStringLiteral("edtNome"));

    struct Case {
        const char* what;
        std::function<void(IResponse&)> build;
        TResponseType tipo;
        QString mensagem;
        QString componente;
        QString campo;
    };
    const std::vector<Case> cases = {
        {"named error without message", [](IResponse& r) { r.Error(QStringLiteral("  "), QStringLiteral("edtNome")); },
            TResponseType::Error, {}, {}, {}},
        {"field error without message", [&](IResponse& r) { r.Error(QString(), &nome); }, TResponseType::Success, {},
            {}, {}},
        {"two errors, the first target",
            [](IResponse& r) {
                r.Error(QStringLiteral("a"), QStringLiteral("edtA")).Error(QStringLiteral("b"), QStringLiteral("edtB"));
            },
            TResponseType::Error, QStringLiteral("a") + CRLF + QStringLiteral("b"), QStringLiteral("edtA"), {}},
        {"a component passes its name", [&](IResponse& r) { r.Warning(QStringLiteral("Confira"), &edtNome); },
            TResponseType::Warning, QStringLiteral("Confira"), QStringLiteral("edtNome"), {}},
        {"a field, the first one held",
            [&](IResponse& r) { r.Info(QStringLiteral("x"), &nome).Info(QStringLiteral("y"), &cpf); },
            TResponseType::Info, QStringLiteral("x") + CRLF + QStringLiteral("y"), {}, QStringLiteral("NOME")},
        {"a format",
            [&](IResponse& r) {
                r.Error(QStringLiteral("O %s %d%% é inválido"), &cpf, {QStringLiteral("CPF"), 100});
            },
            TResponseType::Error, QStringLiteral("O CPF 100% é inválido"), {}, QStringLiteral("CPF")},
        {"bare kinds, the last one wins", [](IResponse& r) { r.Error().Info(); }, TResponseType::Info, {}, {}, {}},
        {"condition true",
            [](IResponse& r) { r.ErrorIfTrue(true, QStringLiteral("t")).ErrorIfTrue(false, QStringLiteral("f")); },
            TResponseType::Error, QStringLiteral("t"), {}, {}},
        {"condition false",
            [](IResponse& r) { r.ErrorIfFalse(false, QStringLiteral("f")).ErrorIfFalse(true, QStringLiteral("t")); },
            TResponseType::Error, QStringLiteral("f"), {}, {}},
        {"assigned",
            [&](IResponse& r) {
                r.ErrorIfAssigned(&ds, QStringLiteral("a")).ErrorIfNotAssigned(&ds, QStringLiteral("n"));
            },
            TResponseType::Error, QStringLiteral("a"), {}, {}},
        {"not assigned",
            [](IResponse& r) {
                r.ErrorIfNotAssigned(nullptr, QStringLiteral("n")).ErrorIfAssigned(nullptr, QStringLiteral("a"));
            },
            TResponseType::Error, QStringLiteral("n"), {}, {}},
        {"blank text",
            [](IResponse& r) {
                r.ErrorIfEmpty(QStringLiteral("  "), QStringLiteral("e"))
                    .ErrorIfNotEmpty(QStringLiteral(" "), QStringLiteral("ne"));
            },
            TResponseType::Error, QStringLiteral("e"), {}, {}},
        {"filled text",
            [](IResponse& r) {
                r.ErrorIfNotEmpty(QStringLiteral("x"), QStringLiteral("ne"))
                    .ErrorIfEmpty(QStringLiteral("x"), QStringLiteral("e"));
            },
            TResponseType::Error, QStringLiteral("ne"), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IResponseRef r = TResponse::New();
        c.build(*r);
        EXPECT_EQ(r->GetTipo(), c.tipo);
        EXPECT_EQ(r->GetMensagem(), c.mensagem);
        EXPECT_EQ(r->GetComponenteFocus(), c.componente);
        EXPECT_EQ(r->GetFieldFocus() ? r->GetFieldFocus()->FieldName() : QString(), c.campo);
        if (r->GetFieldFocus()) {
            EXPECT_EQ(r->GetFieldFocus()->DataSet(), nullptr) << "the response holds a field of its own";
        }
    }
}

TEST(TResponse, JsonRepliesFillTheResponse)
{
    struct Case {
        const char* what;
        Reply reply;
        TResponseType tipo;
        QString mensagem;
    };
    Reply text = json(500, "Internal Server Error");
    text.contentType = QStringLiteral("text/html");
    const std::vector<Case> cases = {
        {"success reads nothing", json(200, R"({"error":"x"})"), TResponseType::Success, {}},
        {"204 reads nothing", json(204, R"({"error":"x"})"), TResponseType::Success, {}},
        {"object: the last kind wins", json(400, R"({"error":"x","warning":"y"})"), TResponseType::Warning,
            QStringLiteral("x") + CRLF + QStringLiteral("y")},
        {"array, each key in turn", json(422, R"([{"error":"a"},{"info":"c"},{"error":"b"},{"warning":7}])"),
            TResponseType::Info, QStringLiteral("a") + CRLF + QStringLiteral("b") + CRLF + QStringLiteral("c")},
        {"not JSON", text, TResponseType::Error,
            QStringLiteral("Erro ao realizar a requisição!") + CRLF + QStringLiteral("Internal Server Error")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IResponseRef r = TResponse::New();
        r->ReadReply(c.reply);
        EXPECT_EQ(r->GetTipo(), c.tipo);
        EXPECT_EQ(r->GetMensagem(), c.mensagem);
    }
}

TEST(TResponse, ReplyDataSetIsReadFromTheLastRecordAndConsumed)
{
    auto ds = replyDataSet({QStringLiteral("error"), QStringLiteral("warning"), QStringLiteral("info"),
                               QStringLiteral("field"), QStringLiteral("NOME")},
        {{QStringLiteral("e1"), Variant(), Variant(), Variant(), Variant()},
            {QStringLiteral("e2"), QStringLiteral("w2"), Variant(), QStringLiteral("NOME"), Variant()}});
    IResponseRef r = TResponse::New();
    r->ReadReply(json(400, "{}"), ds.get());
    EXPECT_TRUE(ds->IsEmpty());
    // The last record first: its field gives the focus.
    EXPECT_EQ(r->GetMensagem(), QStringLiteral("e2") + CRLF + QStringLiteral("w2") + CRLF + QStringLiteral("e1"));
    ASSERT_NE(r->GetFieldFocus(), nullptr);
    EXPECT_EQ(r->GetFieldFocus()->FieldName(), QStringLiteral("NOME"));
    EXPECT_EQ(r->GetTipo(), TResponseType::Info) << "the blank info of the first record still sets its kind";
}

TEST(TResponse, ReplyDataSetWithoutAKindColumnTellsSo)
{
    auto ds = replyDataSet({QStringLiteral("error")}, {{QStringLiteral("falhou")}});
    IResponseRef r = TResponse::New();
    r->ReadReply(json(400, "{}"), ds.get());
    EXPECT_EQ(r->GetTipo(), TResponseType::Error);
    EXPECT_EQ(r->GetMensagem(),
        QStringLiteral("falhou") + CRLF
            + QStringLiteral("An warning happened, but the warning field is not declared in the dataset!") + CRLF
            + QStringLiteral("An info happened, but the info field is not declared in the dataset!"));
}

TEST(TResponse, NotFoundConsumesTheDataSetAndLeavesTheResponse)
{
    auto ds = replyDataSet({QStringLiteral("error")}, {{QStringLiteral("a")}, {QStringLiteral("b")}});
    IResponseRef r = TResponse::New();
    r->ReadReply(json(404, R"({"error":"x"})"), ds.get());
    EXPECT_TRUE(ds->IsEmpty());
    EXPECT_TRUE(r->IsSuccess());
    EXPECT_TRUE(r->GetMensagem().isEmpty());
}

TEST(TResponse, ReplyDataSetNamingAMissingFieldFails)
{
    auto ds = replyDataSet(
        {QStringLiteral("error"), QStringLiteral("warning"), QStringLiteral("info"), QStringLiteral("field")},
        {{QStringLiteral("e"), Variant(), Variant(), QStringLiteral("CPF")}});
    IResponseRef r = TResponse::New();
    EXPECT_THROW(r->ReadReply(json(400, "{}"), ds.get()), EDatabaseError);
}

} // namespace TResponseTest_
