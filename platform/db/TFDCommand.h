#pragma once
// A SQL command on a connection: text with named parameters (:NAME, compared
// without regard to case; one name used twice is one value), prepared once
// and run as often as wanted. Values always go as bound parameters.
#include "platform/db/IFDRowSink.h"
#include "platform/db/TFDColumnDesc.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDParams.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

namespace Firebird {
class IStatement;
}
class FbInputMessage;
class FbStatus;
class FbRowDecoder;

class TFDCommand {
public:
    explicit TFDCommand(TFDConnection& connection);
    ~TFDCommand();
    TFDCommand(const TFDCommand&) = delete;
    TFDCommand& operator=(const TFDCommand&) = delete;

    // Null once the connection is gone.
    TFDConnection* Connection() const { return m_conn; }

    // New text: unprepares and finds the parameters again; the values of
    // parameters whose names stay are kept. Invalidates references to Params.
    void SetCommandText(const QString& sql);
    const QString& CommandText() const { return m_text; }
    // Off: no parameters are looked for and the text goes as written (DDL
    // scripts). On by default.
    void SetParamCreate(bool on);

    TFDParams& Params() { return m_params; }
    const TFDParams& Params() const { return m_params; }
    // One value per parameter, in the order of their first appearance;
    // raises EFDException, setting nothing, when the counts differ.
    void SetParamValues(const std::vector<Variant>& values);

    // Prepares now (connecting when needed); Execute and Open prepare by themselves.
    void Prepare();
    void Unprepare();
    bool Prepared() const { return m_stmt != nullptr; }
    // The result's columns once prepared; empty for statements without output.
    const std::vector<TFDColumnDesc>& Columns() const;

    // Runs the command and returns the rows it inserted, updated or deleted.
    // A query is fetched to its end and discarded (so that functions in it
    // run); it returns the number of rows.
    qint64 Execute();
    // Runs a query and hands its columns and rows to `sink`; a statement
    // with outputs (EXECUTE PROCEDURE, RETURNING) gives one row. Returns the
    // rows handed over. Raises EFDException for a command without result.
    qint64 Open(IFDRowSink& sink);

private:
    friend class TFDConnection;

    TFDConnection& connection() const;
    void ensureSqlBytes();
    // Prepares when needed and runs `body` in the command's transaction.
    template <typename Body>
    qint64 inTransaction(bool stampActivity, Body&& body);
    void ensurePrepared(TFDConnection::AutoTransaction& tx);
    void bindInput(FbStatus& st, TFDConnection::AutoTransaction& tx);
    void executeOnce(FbStatus& st, TFDConnection::AutoTransaction& tx);
    bool isQuery() const;
    qint64 fetch(TFDConnection::AutoTransaction& tx, IFDRowSink* sink);
    // Lets go of the statement; with `onServer` false only the client side.
    void dropStatement(bool onServer);

    TFDConnection* m_conn;
    QString m_text;
    bool m_paramCreate = true;
    TFDParams m_params;
    QString m_sql;                // the text sent: markers as ?
    std::vector<QString> m_markers; // parameter name of each ?
    std::vector<int> m_markerParams; // the index in m_params of each marker's parameter
    QByteArray m_sqlBytes;        // m_sql in WIN1252
    Firebird::IStatement* m_stmt = nullptr;
    unsigned m_type = 0;
    std::unique_ptr<FbInputMessage> m_input;
    std::unique_ptr<FbRowDecoder> m_output;
};
