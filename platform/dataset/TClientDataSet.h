#pragma once
// The in-memory table of the suite: a dataset that owns its rows and change
// log, is filled by a provider, by a data packet or by CreateDataSet, and can
// share its rows with clone cursors.
//
// It carries the system's rules for keys and client bases:
// - the key field is the first column whose name begins with "PK_" (any
//   letter case) other than PK_AD_REQ and PK_ORIGEM; the database-number field
//   is the column DB; both take part in the provider's update key;
// - a parameter DB gets the client base's database number before opening;
// - a new record gets the database number and a temporary negative key that
//   no other record holds.
#include "platform/dataset/DataPacket.h"
#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TParams.h"

#include <exception>
#include <functional>
#include <memory>

class Exception;
class TCustomProvider;

class TClientDataSet : public TDataSet {
public:
    TClientDataSet();
    ~TClientDataSet() override;

    // ---- data
    // Opens an empty dataset with the columns of FieldDefs (or of the
    // persistent fields when FieldDefs is empty).
    void CreateDataSet();
    // Removes every record and the change log.
    void EmptyDataSet();
    // Makes this dataset a second cursor over the rows and change log of
    // `source`. reset: no filter or index of its own; otherwise keepSettings
    // keeps this dataset's filter and index, and without it they are copied
    // from the source.
    void CloneCursor(TClientDataSet& source, bool reset, bool keepSettings = false);
    // The rows of `source` become this dataset's rows (a copy, change log included).
    void AssignData(const TClientDataSet& source);

    // ---- provider
    TParams& Params() { return m_params; }
    const TParams& Params() const { return m_params; }
    const QString& CommandText() const { return m_commandText; }
    // Also makes Params hold the statement's :NAME parameters.
    void setCommandText(const QString& sql);
    const QString& ProviderName() const { return m_providerName; }
    void setProviderName(const QString& name) { m_providerName = name; }
    TCustomProvider* Provider() const { return m_provider; }
    void setProvider(TCustomProvider* provider) { m_provider = provider; }
    // Applies the change log through the provider; returns the number of failed changes.
    int ApplyUpdates(int maxErrors);
    // Called for each change the database refused, after the apply, with the
    // error as raised (an EFDDBEngineException keeps the engine's codes); the
    // default action keeps the change in the log.
    using TReconcileErrorEvent =
        std::function<void(TClientDataSet&, const Exception& error, TUpdateKind, TReconcileAction& action)>;
    TReconcileErrorEvent OnReconcileError;

    // ---- the change log as the provider reads it
    struct TPendingChange {
        TUpdateKind kind;
        TRecord* record;
        quint64 id;
        const std::vector<Variant>* oldValues; // modify, delete: the values the database holds
        const std::vector<Variant>* newValues; // insert, modify: the values to write
        const Variant& oldValue(const TField& f) const;
        const Variant& newValue(const TField& f) const;
        // Fields whose value differs between old and new (a modify).
        bool changed(const TField& f) const;
    };
    // In the order the records first changed. Valid until the data changes.
    // A change written in a transaction still open (MarkAppliedChange) is not
    // pending; an edit made since is, as a change of what was written.
    std::vector<TPendingChange> PendingChanges() const;
    // The change was applied: it leaves the log. `serverValues` are
    // (field, value) pairs the database gave back (a final key, say).
    void MergeAppliedChange(const TPendingChange& change,
                            const std::vector<std::pair<const TField*, Variant>>& serverValues = {});
    // The change was written in a transaction that the caller ends: it stays
    // in the log, not pending, until the settler of AppliedSettler is called.
    // The values the database gave back go into the record at once.
    void MarkAppliedChange(const TPendingChange& change,
                           const std::vector<std::pair<const TField*, Variant>>& serverValues = {});
    // Ends the marked changes when their transaction ends. Committed: what
    // was written leaves the log (an edit made since stays pending, as a
    // change of what was written). Rolled back: every change is pending as
    // before and the values the database gave back are undone. The settler
    // may outlive the dataset or its data; it then does nothing.
    std::function<void(bool committed)> AppliedSettler(const std::vector<TPendingChange>& marked) const;
    // The change failed: it stays in the log with this error.
    void SetChangeError(const TPendingChange& change, const QString& message);
    void SetChangeError(const TPendingChange& change, std::exception_ptr error);
    QString ChangeError(const TPendingChange& change) const;
    // The error as it was raised (an EDatabaseError for one set by its text);
    // null when the change has none.
    std::exception_ptr ChangeException(const TPendingChange& change) const;
    // Undoes one pending change.
    void CancelChange(const TPendingChange& change);
    // Makes the change's record the current one (for a reconcile handler).
    bool GotoChange(const TPendingChange& change);

    // ---- data packets
    // The data as a packet: columns, packet parameters and rows in natural
    // order; with the change log, rows carry their RowState (4 inserted,
    // 1 + 8 original and changed values of a modified row, 2 deleted with its
    // original values), else the current data only.
    DataPacket SaveToPacket(bool withChangeLog = true) const;
    // Replaces structure and data with the packet's and opens.
    void LoadFromPacket(const DataPacket& packet);
    void LoadFromPacket(DataPacket&& packet);
    // The data packet as XML, and back (the form the XML-document store and
    // the error log keep).
    QByteArray XMLData(bool withChangeLog = true) const { return SaveToPacket(withChangeLog).toXml(); }
    void setXMLData(const QByteArray& xml) { LoadFromPacket(DataPacket::fromXml(xml)); }
    // The same for a stored document: a damaged one raises EInvalidDataPacket
    // naming `document`; the bytes are let go once read, so a stored document
    // of tens of megabytes is not kept beside its rows.
    void setXMLData(QByteArray&& xml, const QString& document);
    // Raise EDatabaseError when the file cannot be written or read.
    void SaveToFile(const QString& fileName, bool withChangeLog = true) const;
    void LoadFromFile(const QString& fileName);
    // Appends the rows of a fetched packet (same columns); an empty packet is
    // no error.
    void AppendData(DataPacket&& packet);

    // ---- key and client-base rules
    const QString& KeyFieldName() const { return m_pk; }
    const QString& DbFieldName() const { return m_db; }
    // The client base's database number (-1 on a database that holds one
    // client base); the core layer sets the source at start.
    static void setClientDbSource(std::function<int()> source);
    static int clientDb();
    // Draws of the temporary keys: values 1 .. 4294967294.
    void setKeyGenerator(std::function<quint32()> draw) { m_keyDraw = std::move(draw); }

protected:
    // Off for datasets that are not client datasets of the suite (queries):
    // no key or database-number marking, no DB parameter, no temporary keys.
    void setClientRules(bool on) { m_clientRules = on; }
    bool clientRules() const { return m_clientRules; }
    void InternalOpen() override;
    void DoBeforeOpen() override;
    void DoAfterFieldsCreated() override;
    void DoAfterOpen() override;
    void DoOnNewRecord() override;

private:
    void findKeyFields();
    void markField(const QString& name);
    void assignTemporaryKey();
    bool keyInUse(int slot, qint64 key);
    void loadPacket(DataPacket&& packet);
    TRecord* checkedRecord(const TPendingChange& change) const;

    TParams m_params;
    QString m_commandText;
    QString m_providerName;
    TCustomProvider* m_provider = nullptr;
    std::shared_ptr<TRecordStore> m_pendingStore;
    std::vector<std::pair<QString, QString>> m_packetParams;
    QString m_pk;
    QString m_db;
    std::function<quint32()> m_keyDraw;
    bool m_clientRules = true;
    // The keys of the key column, so that a temporary key is checked without
    // walking every record (appending many rows would otherwise be quadratic).
    // Keys only join it: one that has left costs a further draw at most.
    class TIndiceChaves;
    std::unique_ptr<TIndiceChaves> m_chaves;
};
