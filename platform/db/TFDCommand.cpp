#include "platform/db/TFDCommand.h"

#include "platform/base/Exception.h"
#include "platform/db/FbInputMessage.h"
#include "platform/db/FbRowDecoder.h"
#include "platform/db/FbStatus.h"
#include "platform/db/SqlText.h"
#include "platform/text/Codec.h"

using namespace Firebird;

namespace TFDCommand_ {

constexpr unsigned sqlDialect = 3;

// Lets go of a cursor that was not closed normally.
struct CursorGuard {
    IResultSet* rs;
    ~CursorGuard()
    {
        if (rs)
            rs->release();
    }
};

} // namespace TFDCommand_

TFDCommand::TFDCommand(TFDConnection& connection) : m_conn(&connection)
{
    m_conn->addCommand(this);
}

TFDCommand::~TFDCommand()
{
    if (!m_conn)
        return;
    dropStatement(m_conn->Connected());
    m_conn->removeCommand(this);
}

TFDConnection& TFDCommand::connection() const
{
    if (!m_conn)
        throw EFDException(QStringLiteral("The command's connection no longer exists"));
    return *m_conn;
}

void TFDCommand::SetCommandText(const QString& sql)
{
    Unprepare();
    m_text = sql;
    m_sqlBytes.clear();
    if (m_paramCreate) {
        SqlText::ParamMarkers found = SqlText::findParams(sql);
        m_sql = std::move(found.sql);
        m_markers = std::move(found.names);
    } else {
        m_sql = sql;
        m_markers.clear();
    }
    TFDParams old = std::move(m_params);
    m_params.Clear();
    m_markerParams.clear();
    for (const QString& name : m_markers) {
        int before = m_params.Count();
        TFDParam& p = m_params.Add(name);
        m_markerParams.push_back(int(&p - &m_params[0]));
        if (m_params.Count() == before)
            continue; // the same name again: one value
        if (const TFDParam* kept = old.FindParam(name)) {
            p.SetValue(kept->Value());
            p.SetDataType(kept->DataType());
        }
    }
}

void TFDCommand::SetParamCreate(bool on)
{
    if (on == m_paramCreate)
        return;
    m_paramCreate = on;
    SetCommandText(m_text);
}

void TFDCommand::SetParamValues(const std::vector<Variant>& values)
{
    if (size_t(m_params.Count()) != values.size())
        throw EFDException(QStringLiteral("The command has %1 parameters but %2 values were given")
                               .arg(m_params.Count())
                               .arg(values.size()));
    for (int i = 0; i < m_params.Count(); ++i)
        m_params[i].SetValue(values[size_t(i)]);
}

const std::vector<TFDColumnDesc>& TFDCommand::Columns() const
{
    static const std::vector<TFDColumnDesc> none;
    return m_output ? m_output->columns() : none;
}

void TFDCommand::ensureSqlBytes()
{
    if (m_sql.trimmed().isEmpty())
        throw EFDException(QStringLiteral("The command text is empty"));
    if (m_sqlBytes.isEmpty())
        m_sqlBytes = Codec::toCp1252(m_sql); // raises EEncodingError for what WIN1252 cannot hold
}

bool TFDCommand::isQuery() const
{
    return m_type == isc_info_sql_stmt_select || m_type == isc_info_sql_stmt_select_for_upd;
}

void TFDCommand::Prepare()
{
    if (!m_stmt)
        inTransaction(false, [](TFDConnection::AutoTransaction&) { return qint64(0); });
}

template <typename Body>
qint64 TFDCommand::inTransaction(bool stampActivity, Body&& body)
{
    TFDConnection& c = connection();
    if (stampActivity)
        c.UpdateActivity();
    ensureSqlBytes();
    try {
        TFDConnection::AutoTransaction tx(c);
        ensurePrepared(tx);
        qint64 rows = body(tx);
        tx.commit();
        return rows;
    } catch (const EFDDBEngineException& e) {
        c.noteError(e); // after the transaction above has been let go
        throw;
    }
}

void TFDCommand::ensurePrepared(TFDConnection::AutoTransaction& tx)
{
    if (m_stmt)
        return;
    FbStatus st;
    m_stmt = tx.attachment()->prepare(&st, tx.get(), unsigned(m_sqlBytes.size()), m_sqlBytes.constData(), TFDCommand_::sqlDialect,
                                      IStatement::PREPARE_PREFETCH_METADATA);
    st.check();
    try {
        m_type = m_stmt->getType(&st);
        st.check();
        if (m_type == isc_info_sql_stmt_start_trans || m_type == isc_info_sql_stmt_commit
            || m_type == isc_info_sql_stmt_rollback)
            throw EFDException(
                QStringLiteral("Transactions are started and ended through the connection, not by a command"));
        IMessageMetadata* in = m_stmt->getInputMetadata(&st);
        st.check();
        m_input = std::make_unique<FbInputMessage>(in);
        in->release();
        if (m_input->count() != m_markers.size())
            throw EFDException(QStringLiteral("The statement takes %1 parameters but its text names %2")
                                   .arg(m_input->count())
                                   .arg(m_markers.size()));
        IMessageMetadata* out = m_stmt->getOutputMetadata(&st);
        st.check();
        unsigned outputs = out->getCount(&st);
        if (!st.failed() && outputs > 0)
            m_output = std::make_unique<FbRowDecoder>(st, out);
        out->release();
        st.check();
    } catch (...) {
        dropStatement(true);
        throw;
    }
}

void TFDCommand::Unprepare()
{
    dropStatement(m_conn && m_conn->Connected());
}

void TFDCommand::dropStatement(bool onServer)
{
    m_input.reset();
    m_output.reset();
    if (!m_stmt)
        return;
    if (onServer) {
        FbStatus st;
        m_stmt->free(&st); // releases the statement when it succeeds
        if (st.failed())
            m_stmt->release();
    } else {
        m_stmt->release();
    }
    m_stmt = nullptr;
}

void TFDCommand::bindInput(FbStatus& st, TFDConnection::AutoTransaction& tx)
{
    std::vector<const TFDParam*> values;
    values.reserve(m_markers.size());
    for (size_t i = 0; i < m_markers.size(); ++i) {
        // The index found with the text, unless Params was changed since.
        const int k = i < m_markerParams.size() ? m_markerParams[i] : -1;
        const bool kept = k >= 0 && k < m_params.Count() && m_params[k].Name() == m_markers[i];
        values.push_back(kept ? &m_params[k] : m_params.FindParam(m_markers[i]));
    }
    m_input->setValues(values);
    m_input->build(st, tx.attachment(), tx.get());
}

void TFDCommand::executeOnce(FbStatus& st, TFDConnection::AutoTransaction& tx)
{
    m_stmt->execute(&st, tx.get(), m_input->metadata(), m_input->buffer(), m_output ? m_output->metadata() : nullptr,
                    m_output ? m_output->buffer() : nullptr);
    st.check();
}

qint64 TFDCommand::Execute()
{
    return inTransaction(true, [this](TFDConnection::AutoTransaction& tx) {
        if (isQuery())
            return fetch(tx, nullptr);
        FbStatus st;
        bindInput(st, tx);
        if (m_type == isc_info_sql_stmt_ddl)
            connection().definitionRuns(this);
        executeOnce(st, tx);
        qint64 rows = qint64(m_stmt->getAffectedRecords(&st));
        st.check();
        return rows;
    });
}

qint64 TFDCommand::Open(IFDRowSink& sink)
{
    return inTransaction(true, [this, &sink](TFDConnection::AutoTransaction& tx) {
        if (!m_output)
            throw EFDException(QStringLiteral("Cannot open a command that returns no result set; run it with Execute"));
        return fetch(tx, &sink);
    });
}

qint64 TFDCommand::fetch(TFDConnection::AutoTransaction& tx, IFDRowSink* sink)
{
    FbStatus st;
    IAttachment* att = tx.attachment();
    bindInput(st, tx);
    const size_t width = m_output->columns().size();
    const bool trim = connection().Options().TrimFixedChar;
    if (sink)
        sink->Describe(m_output->columns());
    std::vector<Variant> row(width);
    qint64 count = 0;
    if (!isQuery()) {
        // Outputs of one execution (EXECUTE PROCEDURE, RETURNING): one row.
        executeOnce(st, tx);
        count = 1;
        if (sink) {
            m_output->decode(st, att, tx.get(), row, trim);
            sink->AddRow(std::move(row));
        }
    } else {
        TFDCommand_::CursorGuard cursor{
            m_stmt->openCursor(&st, tx.get(), m_input->metadata(), m_input->buffer(), m_output->metadata(), 0)};
        st.check();
        unsigned char* buffer = m_output->buffer();
        FbRowDecoder::Texts texts(*m_output);
        while (cursor.rs->fetchNext(&st, buffer) == IStatus::RESULT_OK) {
            ++count;
            if (!sink)
                continue;
            if (row.size() != width) { // the sink kept the last one
                row.clear();
                row.resize(width);
            }
            m_output->decode(st, att, tx.get(), row, trim, &texts);
            if (!sink->AddRow(std::move(row)))
                break;
        }
        st.check();
        cursor.rs->close(&st); // releases the cursor when it succeeds
        st.check();
        cursor.rs = nullptr;
    }
    if (sink)
        sink->Finished(count);
    return count;
}
