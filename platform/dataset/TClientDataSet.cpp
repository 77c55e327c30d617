/*
 * Keeps a dataset in memory as a TRecordStore and moves it between provider, data packet, XML and
 * other client datasets. Creating, cloning and loading each leave a ready store in m_pendingStore
 * and call Open, whose InternalOpen takes it over; without one the provider is asked. Edits gather
 * as a change log in the store. PendingChanges lists them, and the functions that take such an
 * entry merge, mark, fail or cancel it after checking that it still names the same record. With
 * m_clientRules set, opening finds the key and DB fields, and a new record is given a database
 * number and a temporary negative key.
 */
#include "platform/dataset/TClientDataSet.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include "platform/base/Exception.h"
#include "platform/dataset/TCustomProvider.h"
#include "platform/os/MotivoSistema.h"

#include <mutex>
#include <random>
#include <unordered_set>

namespace TClientDataSet_ {

// Row states of a saved change log.
constexpr int kRowOriginal = RowState::Original;
constexpr int kRowDeleted = RowState::Deleted;
constexpr int kRowInserted = RowState::Inserted;
constexpr int kRowModified = RowState::Modified;

const QString kProvFlags = QStringLiteral("PROVFLAGS");

// A function-local static is built on first use, so a source can be set even during the static
// initialisation of another source file. One source serves the client datasets of the whole
// process.
std::function<int()>& clientDbSourceRef()
{
    static std::function<int()> source;
    return source;
}

// Draws from 1 to 4294967294. The two values left out, 0 and 4294967295, would be 0 and -1 as
// signed 32-bit numbers. All callers share the engine, hence the lock around each draw.
quint32 defaultKeyDraw()
{
    static std::mutex lock;
    static std::mt19937 engine{std::random_device{}()};
    static std::uniform_int_distribution<quint32> dist(1u, 4294967294u);
    std::lock_guard<std::mutex> guard(lock);
    return dist(engine);
}

// CHANGE_LOG names rows by number, so one kept from a loaded packet would point at the wrong rows
// of the packet SaveToPacket builds later. loadPacket therefore leaves both parameters out of
// m_packetParams.
bool isChangeLogParam(const QString& name)
{
    return name.compare(QLatin1String("CHANGE_LOG"), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1String("DATASET_DELTA"), Qt::CaseInsensitive) == 0;
}

// oldValue and newValue return references, so a missing value needs an object that outlives the
// call.
const Variant& nullValue()
{
    static const Variant v;
    return v;
}

} // namespace TClientDataSet_
TClientDataSet::TClientDataSet() = default;

// Index of the integer keys in one slot of one store, so that keyInUse need not scan the records
// for each new key. It is built on the first query and then follows the store as its observer.
// Nothing is taken out when a record leaves, so it errs towards reporting a key as used, which
// costs assignTemporaryKey no more than another draw.
class TClientDataSet::TIndiceChaves : public ::TStoreObserver {
public:
    // The store was given this raw pointer and must drop it before the index dies. The weak
    // pointer tells whether the store still exists.
    ~TIndiceChaves()
    {
        if (auto s = m_store.lock())
            s->detach(this);
    }

    // Whether `key` is a live key of `slot` in `store`.
    bool contem(const std::shared_ptr<TRecordStore>& store, int slot, qint64 key)
    {
        // A reopened dataset can have another store, and the key another slot. The index then
        // leaves the old store, if that still exists, before it attaches to the new one and marks
        // itself for rebuilding.
        if (store.get() != m_store.lock().get() || slot != m_slot) {
            if (auto s = m_store.lock())
                s->detach(this);
            m_store = store;
            m_slot = slot;
            store->attach(this);
            m_valido = false;
        }
        if (!m_valido)
            refaz(*store);
        if (m_keys.count(key))
            return true;
        // Without a non-integer key the set is the full answer, and the scan of the records is
        // spared.
        if (!m_outros)
            return false;
        // Keys not held as integers compare as values, record by record.
        const Variant k(key);
        for (const TRecord* r : store->all()) {
            const Variant& v = r->values[size_t(m_slot)];
            if (r->live && v.type() != Variant::Type::Int && !v.isNull() && v == k)
                return true;
        }
        return false;
    }

private:
    void refaz(const TRecordStore& store)
    {
        m_keys.clear();
        m_outros = false;
        for (const TRecord* r : store.all())
            if (r->live)
                anota(r);
        m_valido = true;
    }
    void anota(const TRecord* r)
    {
        const Variant& v = r->values[size_t(m_slot)];
        if (v.type() == Variant::Type::Int)
            m_keys.insert(v.intValue());
        else if (!v.isNull())
            m_outros = true;
    }
    void recordLeaving(TRecord*, const std::vector<Variant>*) override {}
    void recordEntering(TRecord* r, bool) override
    {
        // Before the first build or after a reset nothing is noted, because refaz will read the
        // whole store anyway.
        if (m_valido && r->live)
            anota(r);
    }
    void storeReset() override { m_valido = false; }

    std::weak_ptr<TRecordStore> m_store;
    int m_slot = -1;
    bool m_valido = false;
    bool m_outros = false;
    std::unordered_set<qint64> m_keys;
};

// Defined here, after TIndiceChaves, because the std::unique_ptr in m_chaves needs the complete
// type to delete it.
TClientDataSet::~TClientDataSet() = default;

// ---------------------------------------------------------------- data

void TClientDataSet::CreateDataSet()
{
    if (Active())
        raise(QStringLiteral("Cannot perform this operation on an open dataset"));
    // Existing definitions win; only when there are none are they derived from the fields, without
    // the calculated ones. The empty store made from them reaches InternalOpen through
    // m_pendingStore.
    if (FieldDefs().isEmpty())
        for (const auto& f : Fields())
            if (!f->isCalculated())
                FieldDefs().Add(f->FieldName(), f->DataType(), f->Size(), f->Required()).setPrecision(f->Precision());
    if (FieldDefs().isEmpty())
        raise(QStringLiteral("No fields defined. Cannot create dataset"));
    m_pendingStore = std::make_shared<TRecordStore>(FieldDefs());
    Open();
}

void TClientDataSet::EmptyDataSet()
{
    if (!Active())
        raise(QStringLiteral("Cannot perform this operation on a closed dataset"));
    // An edit under way belongs to records that clear() removes, so it is given up first.
    Cancel();
    store()->clear();
}

// Both datasets end up on the same TRecordStore, not on a copy, so a record or log entry changed
// through one is changed for the other. reset takes precedence over keepSettings; with neither,
// the settings of the source are copied.
void TClientDataSet::CloneCursor(TClientDataSet& source, bool reset, bool keepSettings)
{
    if (!source.Active())
        source.raise(QStringLiteral("Cannot perform this operation on a closed dataset"));
    Close();
    if (reset)
        clearSettings();
    else if (!keepSettings)
        copySettingsFrom(source);
    setLogChanges(source.LogChanges());
    FieldDefs() = source.store()->defs();
    m_pendingStore = source.store();
    Open();
}

// Goes through a packet with the change log, so this dataset gets a store of its own and the
// pending changes come along, unlike CloneCursor, which shares the store.
void TClientDataSet::AssignData(const TClientDataSet& source)
{
    LoadFromPacket(source.SaveToPacket(true));
}

// Looks for a store in a fixed order: one already loaded, then the pending one, then the provider.
// A pending store therefore opens without the provider being asked.
void TClientDataSet::InternalOpen()
{
    if (auto loaded = takeLoadedStore()) {
        setStore(std::move(loaded));
        return;
    }
    if (m_pendingStore) {
        setStore(std::move(m_pendingStore));
        return;
    }
    if (m_provider) {
        // Definitions of an earlier result must not mix with the new ones, so they go before
        // GetData runs. If the provider leaves no loaded store, the dataset opens empty on
        // whatever FieldDefs then holds.
        FieldDefs().Clear();
        m_provider->GetData(*this);
        auto loaded = takeLoadedStore();
        setStore(loaded ? std::move(loaded) : std::make_shared<TRecordStore>(FieldDefs()));
        return;
    }
    raise(QStringLiteral("Missing data provider or data packet"));
}

// ---------------------------------------------------------------- provider

void TClientDataSet::setCommandText(const QString& sql)
{
    m_commandText = sql;
    // The parameters come from the statement text; DoBeforeOpen later looks among them for one
    // called DB.
    m_params.ParseSQL(sql);
}

int TClientDataSet::ApplyUpdates(int maxErrors)
{
    if (!Active())
        raise(QStringLiteral("Cannot perform this operation on a closed dataset"));
    CheckBrowseMode();
    if (!m_provider)
        raise(QStringLiteral("Missing data provider or data packet"));
    return m_provider->ApplyUpdates(*this, maxErrors);
}

// An insert has no old values; this, and a field whose slot lies outside the record, reads as null
// instead of failing. The reference points into the values held by the record, so it must not be
// kept beyond them.
const Variant& TClientDataSet::TPendingChange::oldValue(const TField& f) const
{
    if (!oldValues || f.slot() < 0 || size_t(f.slot()) >= oldValues->size())
        return TClientDataSet_::nullValue();
    return (*oldValues)[size_t(f.slot())];
}

const Variant& TClientDataSet::TPendingChange::newValue(const TField& f) const
{
    if (!newValues || f.slot() < 0 || size_t(f.slot()) >= newValues->size())
        return TClientDataSet_::nullValue();
    return (*newValues)[size_t(f.slot())];
}

// The type is compared as well as the value, so a null that became a value, or an equal number
// held in another kind, counts as a change.
bool TClientDataSet::TPendingChange::changed(const TField& f) const
{
    const Variant& a = oldValue(f);
    const Variant& b = newValue(f);
    return a.type() != b.type() || !(a == b);
}

// Entries hold pointers into the records, not copies, so they do not preserve a state once a
// record is edited. A record that carries applied is measured against the values marked as
// applied, not against its original ones.
std::vector<TClientDataSet::TPendingChange> TClientDataSet::PendingChanges() const
{
    std::vector<TPendingChange> out;
    if (!Active())
        return out;
    for (TRecord* r : store()->changes()) {
        if (const TAppliedChange* a = r->applied.get()) {
            if (a->deleted)
                continue;
            if (!r->live) {
                out.push_back({TUpdateKind::ukDelete, r, r->id, &r->appliedValues(), nullptr});
                continue;
            }
            // Only a difference from the applied values is a further change: applied 5 and now 5
            // gives no entry, 5 turned into 7 gives a modify. Without kept the loop does not run,
            // and the record yields no entry.
            bool same = true;
            for (size_t i = 0; i < r->values.size() && same && a->kept; ++i)
                same = r->values[i].type() == a->values[i].type() && r->values[i] == a->values[i];
            if (!same)
                out.push_back({TUpdateKind::ukModify, r, r->id, &a->values, &r->values});
            continue;
        }
        switch (r->status) {
        case TUpdateStatus::usInserted:
            out.push_back({TUpdateKind::ukInsert, r, r->id, nullptr, &r->values});
            break;
        case TUpdateStatus::usModified:
            out.push_back({TUpdateKind::ukModify, r, r->id, &r->originalValues(), &r->values});
            break;
        case TUpdateStatus::usDeleted:
            out.push_back({TUpdateKind::ukDelete, r, r->id, &r->originalValues(), nullptr});
            break;
        default:
            break;
        }
    }
    return out;
}

// Guards the functions that take a TPendingChange. Since the list was made the dataset may have
// been closed, the record object may carry another id, or the record may have gone back to
// usUnmodified; each of these raises.
TRecord* TClientDataSet::checkedRecord(const TPendingChange& change) const
{
    if (!Active() || !change.record || change.record->id != change.id
        || change.record->status == TUpdateStatus::usUnmodified)
        raise(QStringLiteral("Record not found"));
    return change.record;
}

void TClientDataSet::MergeAppliedChange(const TPendingChange& change,
                                        const std::vector<std::pair<const TField*, Variant>>& serverValues)
{
    TRecord* r = checkedRecord(change);
    std::vector<std::pair<int, Variant>> values;
    // The store takes slots, not fields, so each value is converted to the storage kind of its
    // field and paired with the slot. Entries without a field are skipped.
    for (const auto& [f, v] : serverValues)
        if (f)
            values.emplace_back(f->slot(), f->toStorage(v));
    store()->mergeApplied(r, values);
}

// Prepares the values as MergeAppliedChange does, but the record is only marked. The outcome is
// settled through the callback from AppliedSettler, once it is known whether the work was
// committed.
void TClientDataSet::MarkAppliedChange(const TPendingChange& change,
                                       const std::vector<std::pair<const TField*, Variant>>& serverValues)
{
    TRecord* r = checkedRecord(change);
    std::vector<std::pair<int, Variant>> values;
    for (const auto& [f, v] : serverValues)
        if (f)
            values.emplace_back(f->slot(), f->toStorage(v));
    store()->markApplied(r, values);
}

// The callback holds no pointer to this dataset and only a weak one to the store, so it may run
// after the dataset was closed or destroyed. A record whose id no longer matches is passed over
// instead of raising. A closed dataset gives a callback that does nothing, so the caller needs no
// test.
std::function<void(bool)> TClientDataSet::AppliedSettler(const std::vector<TPendingChange>& marked) const
{
    if (!Active())
        return [](bool) {};
    std::vector<std::pair<TRecord*, quint64>> records;
    for (const TPendingChange& c : marked)
        records.emplace_back(c.record, c.id);
    std::weak_ptr<TRecordStore> weak = store();
    return [weak, records = std::move(records)](bool committed) {
        auto s = weak.lock();
        if (!s)
            return;
        for (const auto& [r, id] : records)
            if (r->id == id)
                s->settleApplied(r, committed);
    };
}

void TClientDataSet::SetChangeError(const TPendingChange& change, const QString& message)
{
    store()->setError(checkedRecord(change), message, std::make_exception_ptr(EDatabaseError(message)));
}

void TClientDataSet::SetChangeError(const TPendingChange& change, std::exception_ptr error)
{
    // std::rethrow_exception must not be given a null pointer, so this case is handled apart.
    if (!error) {
        SetChangeError(change, QStringLiteral("Unknown error"));
        return;
    }
    QString message;
    // An exception_ptr can be read only by throwing it again. The text goes to ChangeError, while
    // the object itself is stored for ChangeException, so its original type is not lost.
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        message = e.Message();
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    store()->setError(checkedRecord(change), message, std::move(error));
}

std::exception_ptr TClientDataSet::ChangeException(const TPendingChange& change) const
{
    return store()->errorObject(checkedRecord(change));
}

QString TClientDataSet::ChangeError(const TPendingChange& change) const
{
    return store()->error(checkedRecord(change));
}

void TClientDataSet::CancelChange(const TPendingChange& change)
{
    store()->revert(checkedRecord(change));
}

bool TClientDataSet::GotoChange(const TPendingChange& change)
{
    TRecord* r = checkedRecord(change);
    // A deleted record has no place to move to. False also comes back when the bookmark is not
    // valid in this dataset.
    if (!r->live)
        return false;
    TBookmark b{store().get(), r, r->id};
    if (!BookmarkValid(b))
        return false;
    GotoBookmark(b);
    return true;
}

// ---------------------------------------------------------------- data packets

DataPacket TClientDataSet::SaveToPacket(bool withChangeLog) const
{
    if (!Active())
        raise(QStringLiteral("Cannot perform this operation on a closed dataset"));
    const TFieldDefs& defs = store()->defs();
    DataPacket p;
    p.fields.reserve(size_t(defs.Count()));
    for (const TFieldDef& d : defs) {
        DataPacketField f;
        f.name = d.Name();
        f.type = d.DataType();
        // The meaning of size differs: a definition keeps the decimals in Size, a packet keeps the
        // digits there. Precision 15 with Size 4 is written as size 15 and decimals 4, and
        // loadPacket swaps them back.
        if (d.DataType() == TFieldType::ftBCD || d.DataType() == TFieldType::ftFMTBcd) {
            f.size = d.Precision();
            f.decimals = d.Size();
        } else if (isStringType(d.DataType()) && !isBlobType(d.DataType())) {
            f.size = d.Size();
        }
        f.required = d.Required();
        f.readOnly = d.Attributes().testFlag(TFieldAttribute::faReadonly);
        f.extraAttributes = d.packetAttributes;
        // An existing data field decides the flags, since they may have been changed on the field
        // after the definition was made, as findKeyFields does.
        const TField* field = FindField(d.Name());
        TProviderFlags flags = field && !field->isCalculated() ? field->ProviderFlags() : d.ProviderFlags();
        for (const auto& prm : d.packetParams)
            if (prm.name.compare(TClientDataSet_::kProvFlags, Qt::CaseInsensitive) != 0)
                f.params.push_back(prm);
        // The default, 1 + 2 = 3, is not written; a key field with 1 + 2 + 4 gets PROVFLAGS 7. The
        // loop above dropped the parameter read earlier, so that it does not appear twice.
        if (flags != (TProviderFlag::pfInUpdate | TProviderFlag::pfInWhere))
            f.params.push_back({TClientDataSet_::kProvFlags, QString::number(int(flags.toInt())), QStringLiteral("i4"), true});
        p.fields.push_back(std::move(f));
    }
    p.params = m_packetParams;
    const size_t n = size_t(defs.Count());
    // Slots past the definitions are no columns of the packet and are cut off.
    auto dataOf = [n](const std::vector<Variant>& v) {
        return std::vector<Variant>(v.begin(), v.begin() + qsizetype(std::min(n, v.size())));
    };
    p.rows.reserve(size_t(store()->liveCount()));
    // CHANGE_LOG: "row, row it replaces (0: none), state" per change, rows counted from 1.
    QStringList changeLog;
    auto logChange = [&](qsizetype row, qsizetype replaces, int state) {
        changeLog << QString::number(row) << QString::number(replaces) << QString::number(state);
    };
    for (const TRecord* r : store()->all()) {
        if (!withChangeLog) {
            if (r->live)
                p.rows.push_back({dataOf(r->values), 0});
            continue;
        }
        // Each entry is logged after its row was added, so rows.size() is already the number
        // counted from 1. An insert followed by a changed record gives three rows and the log "1 0
        // 4 3 2 8": row 1 is inserted, row 3 replaces row 2.
        switch (r->status) {
        case TUpdateStatus::usUnmodified: p.rows.push_back({dataOf(r->values), 0}); break;
        case TUpdateStatus::usInserted:
            p.rows.push_back({dataOf(r->values), TClientDataSet_::kRowInserted});
            logChange(qsizetype(p.rows.size()), 0, TClientDataSet_::kRowInserted);
            break;
        case TUpdateStatus::usDeleted:
            // A deleted row carries its original values, not those of an edit made before the
            // deletion.
            p.rows.push_back({dataOf(r->originalValues()), TClientDataSet_::kRowDeleted});
            logChange(qsizetype(p.rows.size()), 0, TClientDataSet_::kRowDeleted);
            break;
        case TUpdateStatus::usModified: {
            const auto& orig = *r->original;
            p.rows.push_back({dataOf(orig), TClientDataSet_::kRowOriginal});
            std::vector<Variant> changedOnly(n);
            for (size_t i = 0; i < n; ++i)
                if (orig[i].type() != r->values[i].type() || !(orig[i] == r->values[i]))
                    changedOnly[i] = r->values[i];
            p.rows.push_back({std::move(changedOnly), TClientDataSet_::kRowModified});
            logChange(qsizetype(p.rows.size()), qsizetype(p.rows.size()) - 1, TClientDataSet_::kRowModified);
            break;
        }
        }
    }
    if (!changeLog.isEmpty())
        p.params.emplace_back(QStringLiteral("CHANGE_LOG"), changeLog.join(QLatin1Char(' ')));
    return p;
}

void TClientDataSet::LoadFromPacket(const DataPacket& packet)
{
    loadPacket(DataPacket(packet));
}

void TClientDataSet::LoadFromPacket(DataPacket&& packet)
{
    loadPacket(std::move(packet));
}

void TClientDataSet::loadPacket(DataPacket&& packet)
{
    // Checked before Close, so a packet without fields leaves an open dataset as it was.
    if (packet.fields.empty())
        raise(QStringLiteral("The data packet has no fields"));
    Close();
    TFieldDefs defs;
    for (DataPacketField& pf : packet.fields) {
        TFieldDef& d = defs.Add(pf.name, pf.type);
        if (pf.type == TFieldType::ftBCD || pf.type == TFieldType::ftFMTBcd) {
            d.setPrecision(pf.size);
            d.setSize(pf.decimals);
        } else if (isStringType(pf.type)) {
            d.setSize(pf.size);
        }
        d.setRequired(pf.required);
        if (pf.readOnly)
            d.setAttributes(d.Attributes() | TFieldAttribute::faReadonly);
        d.packetAttributes = std::move(pf.extraAttributes);
        for (auto& prm : pf.params) {
            if (prm.name.compare(TClientDataSet_::kProvFlags, Qt::CaseInsensitive) == 0) {
                bool ok = false;
                // Only the four bits of TProviderFlag are taken, so 23 (16 + 7) becomes 7. Text
                // that is not a number leaves the flags of the new definition alone.
                int v = prm.value.trimmed().toInt(&ok);
                if (ok)
                    d.setProviderFlags(TProviderFlags::fromInt(v & 0x0F));
            } else {
                d.packetParams.push_back(std::move(prm));
            }
        }
    }
    // CHANGE_LOG is skipped, not moved, and so is still in packet.params when records() reads it
    // further down.
    m_packetParams.clear();
    for (auto& prm : packet.params)
        if (!TClientDataSet_::isChangeLogParam(prm.first))
            m_packetParams.push_back(std::move(prm));

    FieldDefs() = defs;
    auto s = std::make_shared<TRecordStore>(defs);
    s->reserve(packet.rows.size());
    const size_t n = size_t(defs.Count());
    std::vector<std::unique_ptr<TField>> converters;
    // Gives each row exactly one value per definition: short rows are filled with nulls, surplus
    // values cut, and a value of the wrong kind converted. The converters are built at the first
    // such value, so a packet that already fits does without them. This must run before records(),
    // which moves the values out of the rows.
    auto normalise = [&](std::vector<Variant>& values) {
        values.resize(n);
        for (size_t i = 0; i < n; ++i) {
            Variant& v = values[i];
            if (v.isNull() || v.type() == storageType(defs[int(i)].DataType()))
                continue;
            if (converters.empty())
                for (const TFieldDef& d : defs)
                    converters.push_back(std::make_unique<TField>(nullptr, d.Name(), d.DataType(), d.Size()));
            v = converters[i]->toStorage(std::move(v));
        }
    };
    for (DataPacketRow& row : packet.rows)
        normalise(row.values);
    // A stored change log is read as the packet itself reads it; a malformed
    // CHANGE_LOG is read as if absent.
    for (DataPacketRecord& rec : std::move(packet).records(true)) {
        switch (rec.state) {
        case TClientDataSet_::kRowInserted: s->loadLogged(std::move(rec.values), TUpdateStatus::usInserted); break;
        case TClientDataSet_::kRowDeleted: s->loadLogged(std::move(rec.values), TUpdateStatus::usDeleted); break;
        case TClientDataSet_::kRowModified:
            s->loadLogged(std::move(rec.values), TUpdateStatus::usModified,
                          std::make_unique<std::vector<Variant>>(std::move(rec.original)));
            break;
        default: s->load(std::move(rec.values)); break;
        }
    }
    m_pendingStore = std::move(s);
    Open();
}

void TClientDataSet::SaveToFile(const QString& fileName, bool withChangeLog) const
{
    // The XML is complete before the file is opened, and QSaveFile replaces the target only in
    // commit(). A failure in either leaves an existing file untouched.
    QByteArray xml = XMLData(withChangeLog);
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(xml) != xml.size() || !f.commit())
        raise(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(fileName, Motivo_Sistema(f.errorString())));
}

void TClientDataSet::LoadFromFile(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        raise(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(fileName, f.errorString()));
    setXMLData(f.readAll(), QFileInfo(fileName).fileName());
}

void TClientDataSet::setXMLData(QByteArray&& xml, const QString& document)
{
    try {
        DataPacket packet = DataPacket::fromXml(xml);
        // The text is released before the store is built, so that a large document is not held in
        // memory along with its records. The parser does not know the document's name, which is
        // added in the handler below.
        xml = QByteArray();
        LoadFromPacket(std::move(packet));
    } catch (const EInvalidDataPacket& e) {
        throw e.Named(document);
    }
}

void TClientDataSet::AppendData(DataPacket&& packet)
{
    // A closed dataset is loaded as a whole instead. A packet without fields cannot define one and
    // is ignored.
    if (!Active()) {
        if (!packet.fields.empty())
            loadPacket(std::move(packet));
        return;
    }
    if (packet.rows.empty())
        return;
    const TFieldDefs& defs = store()->defs();
    // Rows are appended by position, so the names must match in the same order, case aside: a
    // dataset with A, B refuses a packet with B, A. A packet without a field list is taken to
    // follow the columns of the dataset.
    if (!packet.fields.empty()) {
        bool same = int(packet.fields.size()) == defs.Count();
        for (size_t i = 0; same && i < packet.fields.size(); ++i)
            same = packet.fields[i].name.compare(defs[int(i)].Name(), Qt::CaseInsensitive) == 0;
        if (!same)
            raise(QStringLiteral("The appended data packet does not have the columns of the dataset"));
    }
    BeginLoad(packet.rows.size());
    // EndLoad must follow BeginLoad on both ways out, so a failing row ends the load before its
    // error goes on.
    try {
        for (DataPacketRow& row : packet.rows)
            LoadRow(std::move(row.values));
    } catch (...) {
        EndLoad();
        throw;
    }
    EndLoad();
}

// ---------------------------------------------------------------- keys and client base

void TClientDataSet::setClientDbSource(std::function<int()> source)
{
    TClientDataSet_::clientDbSourceRef() = std::move(source);
}

int TClientDataSet::clientDb()
{
    const auto& source = TClientDataSet_::clientDbSourceRef();
    // Without a source the number is -1.
    return source ? source() : -1;
}

void TClientDataSet::DoBeforeOpen()
{
    TDataSet::DoBeforeOpen();
    if (!m_clientRules)
        return;
    // Set again at each open, after the base step, so a value given to DB earlier does not
    // survive. A statement without this parameter is left alone.
    if (TParam* p = m_params.FindParam(QStringLiteral("DB"))) {
        p->setParamType(TParamType::ptInput);
        p->setDataType(TFieldType::ftInteger);
        p->setValue(Variant(qint64(clientDb())));
    }
}

void TClientDataSet::DoAfterFieldsCreated()
{
    if (m_clientRules)
        findKeyFields();
}

void TClientDataSet::DoAfterOpen()
{
    if (m_clientRules)
        findKeyFields();
    TDataSet::DoAfterOpen();
}

void TClientDataSet::markField(const QString& name)
{
    // Without fields there is nothing to mark, but findKeyFields still notes the name, and its
    // next run sets the flags.
    if (Fields().Count() == 0)
        return;
    if (TField* f = FindField(name)) {
        f->setProviderFlags(TProviderFlag::pfInUpdate | TProviderFlag::pfInWhere | TProviderFlag::pfInKey);
        return;
    }
    // Only the definition exists (the persistent fields leave it out): the
    // field is made from it. The names come from the definitions, so there
    // is always one.
    if (const TFieldDef* d = FieldDefs().FindDef(name))
        createFieldFromDef(*d);
}

// Can run repeatedly, as it does after the fields are created and after opening. A key name is
// kept while its field exists; otherwise the first definition starting with PK_, case aside, is
// taken, two names excepted. With PK_ORIGEM, PK_ITEM and DB, the key is PK_ITEM.
void TClientDataSet::findKeyFields()
{
    if (m_pk.isEmpty() || !FindField(m_pk)) {
        for (const TFieldDef& d : FieldDefs()) {
            QString up = d.Name().toUpper();
            if (up.startsWith(QLatin1String("PK_")) && up != QLatin1String("PK_AD_REQ")
                && up != QLatin1String("PK_ORIGEM")) {
                markField(d.Name());
                m_pk = d.Name();
                break;
            }
        }
    }
    if (m_db.isEmpty()) {
        for (const TFieldDef& d : FieldDefs()) {
            if (d.Name().toUpper() == QLatin1String("DB")) {
                markField(d.Name());
                m_db = d.Name();
                break;
            }
        }
    }
    // Fields made again by a later open (or from a definition) start with the
    // default flags; the provider still needs the key and DB as the update key.
    for (const QString& name : {m_pk, m_db})
        if (!name.isEmpty())
            if (TField* f = FindField(name))
                f->setProviderFlags(f->ProviderFlags() | TProviderFlag::pfInUpdate | TProviderFlag::pfInWhere
                                    | TProviderFlag::pfInKey);
}

void TClientDataSet::DoOnNewRecord()
{
    TDataSet::DoOnNewRecord();
    if (!m_clientRules)
        return;
    // Two separate tries, so that a failure to set the database number does not cost the record
    // its temporary key. A number already present is kept.
    try {
        if (!m_db.isEmpty())
            if (TField* f = FindField(m_db); f && f->IsNull())
                f->setAsInteger(clientDb());
    } catch (const std::exception&) {
        // The record stays without its database number.
    }
    try {
        assignTemporaryKey();
    } catch (const std::exception&) {
        // The record stays without a temporary key.
    }
}

bool TClientDataSet::keyInUse(int slot, qint64 key)
{
    if (!m_chaves)
        m_chaves = std::make_unique<TIndiceChaves>();
    return m_chaves->contem(store(), slot, key);
}

void TClientDataSet::assignTemporaryKey()
{
    if (m_pk.isEmpty())
        return;
    TField* f = FindField(m_pk);
    // A key of 0 or more counts as a real one and is left alone. A negative key already in the
    // field is tried first and kept if it is free.
    if (!f || (!f->IsNull() && f->AsLargeInt() >= 0))
        return;
    // A broken generator must not hang the program.
    for (int attempt = 0; attempt < 100000; ++attempt) {
        qint64 candidate;
        // Both halves of the unsigned range end up negative: a drawn 5 becomes -5, and 4294967291,
        // which is -5 as a signed number, stays -5. The product is formed in 64 bits.
        if (f->IsNull()) {
            quint32 drawn = m_keyDraw ? m_keyDraw() : TClientDataSet_::defaultKeyDraw();
            qint32 asSigned = qint32(drawn);
            candidate = asSigned > 0 ? -qint64(asSigned) : qint64(asSigned);
        } else {
            candidate = f->AsLargeInt();
        }
        if (keyInUse(f->slot(), candidate)) {
            // Clearing makes the next pass draw a new number instead of trying the same key again.
            f->Clear();
            continue;
        }
        f->setAsLargeInt(candidate);
        return;
    }
    throw EDatabaseError(QStringLiteral("No free temporary key"));
}
