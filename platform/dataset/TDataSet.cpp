/*
 * Keeps a cursor over a record store that other datasets may share: the store holds the records,
 * while each dataset holds its own order, filter, position and edit buffer. Open takes a store
 * from InternalOpen, binds the fields to value slots, then builds the sorted list m_order and,
 * under a filter, its subset m_filtered; row numbers count in whichever of the two is in force.
 * Edits work on m_editBuffer and reach the store in Post. A change of a stored record comes back
 * through recordLeaving and recordEntering, a bulk change through storeReset, and these keep
 * lists, cursor and links in step. Row lookups are binary searches, so a record's key values must
 * not change while it stands in the lists.
 */
#include "platform/dataset/TDataSet.h"

#include "platform/base/Exception.h"
#include "platform/dataset/TFilterExpression.h"

#include <QStringList>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace TDataSet_ {

// The rows of a large dataset closed for good are freed on a thread of
// their own: a writer closes tens of thousands of rows between two court
// files, and the run need not wait while their memory goes back. Whatever
// is still queued is freed before the program ends.
constexpr size_t kLinhasLiberadasAParte = 4096;
// Set once the thread is gone: a dataset closed after it frees its own rows.
std::atomic<bool> g_liberadorEncerrado{false};

// One worker thread that empties a queue of record stores. m_mutex guards m_fila, m_fim and the
// start of the thread; the rows themselves are freed with the mutex released.
class Liberador {
public:
    // Ends the worker and waits for it. The worker leaves its loop only on an empty queue, so join
    // returns after the last queued store is freed.
    ~Liberador()
    {
        {
            // m_fim changes under the mutex: set without it, the change could fall between the
            // worker's test and its sleep, the signal would be lost and join would wait forever.
            const std::lock_guard<std::mutex> trava(m_mutex);
            m_fim = true;
        }
        m_sinal.notify_one();
        if (m_thread.joinable())
            m_thread.join();
        // Raised after the join, so that from here on the free function liberar frees rows in
        // place and leaves this destroyed object alone.
        g_liberadorEncerrado = true;
    }
    // Queues one store and returns at once. The first call starts the thread, under the mutex, so
    // that two datasets closing at the same time cannot both start it.
    void liberar(std::shared_ptr<TRecordStore>&& linhas)
    {
        {
            const std::lock_guard<std::mutex> trava(m_mutex);
            if (!m_thread.joinable())
                m_thread = std::thread([this] { laco(); });
            m_fila.push_back(std::move(linhas));
        }
        // Signalled after the mutex is released, so the woken worker can take it straight away.
        m_sinal.notify_one();
    }

private:
    // Takes one store at a time from the front. The wait ends on a store or on m_fim, so an empty
    // queue after it means the end was asked for; with stores still queued, m_fim is ignored until
    // they are done.
    void laco()
    {
        std::unique_lock<std::mutex> trava(m_mutex);
        while (true) {
            m_sinal.wait(trava, [this] { return m_fim || !m_fila.empty(); });
            if (m_fila.empty())
                return;
            std::shared_ptr<TRecordStore> linhas = std::move(m_fila.front());
            m_fila.pop_front();
            // The long part runs unlocked; a dataset closing meanwhile can queue its rows without
            // waiting for these.
            trava.unlock();
            // An explicit reset, because linhas lives to the end of the loop body and would
            // otherwise free its rows there, with the mutex held again.
            linhas.reset();
            trava.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_sinal;
    std::deque<std::shared_ptr<TRecordStore>> m_fila;
    bool m_fim = false;
    std::thread m_thread;
};

// Gives up the caller's reference to a store, whose pointer is null afterwards on either path. The
// last reference to a store of 4096 records or more goes to the worker; one of 4095, a null
// pointer or a store with another owner is dropped right here.
void liberar(std::shared_ptr<TRecordStore>&& linhas)
{
    // Rows a clone still reads stay where they are.
    if (!linhas || linhas.use_count() > 1 || linhas->all().size() < kLinhasLiberadasAParte || g_liberadorEncerrado) {
        linhas.reset();
        return;
    }
    // Made when the first large store arrives, so a program that closes none starts no thread. As
    // a static it is destroyed at program exit, which is when its destructor empties the queue.
    static Liberador liberador;
    liberador.liberar(std::move(linhas));
}

// valueAt returns a reference, so its "no value" must be an object that outlives the call.
const Variant& nullValue()
{
    static const Variant v;
    return v;
}

// Gives -1, 0 or 1 using nothing but operator<, so it serves every type below that has one.
template <class X>
int cmp3(const X& a, const X& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Order of index keys: null first, then by value; one kind per column in practice.
int compareValues(const Variant& a, const Variant& b, bool ci)
{
    using T = Variant::Type;
    // Values of one type compare directly. Different types fall through to the null rule and then
    // to the loose comparison of the filter expressions.
    if (a.type() == b.type()) {
        switch (a.type()) {
        case T::Null: return 0;
        case T::Bool: return int(a.boolValue()) - int(b.boolValue());
        case T::Int: return cmp3(a.intValue(), b.intValue());
        case T::Float: return cmp3(a.floatValue(), b.floatValue());
        case T::Decimal: {
            auto c = a.decimalValue() <=> b.decimalValue();
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        case T::String: {
            int c = a.stringValue().compare(b.stringValue(), ci ? Qt::CaseInsensitive : Qt::CaseSensitive);
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        case T::Date: return cmp3(a.dateValue(), b.dateValue());
        case T::Time: return cmp3(a.timeValue(), b.timeValue());
        case T::DateTime: return cmp3(a.dateTimeValue(), b.dateTimeValue());
        case T::Bytes: return cmp3(a.bytesValue(), b.bytesValue());
        }
    }
    // The types differ here, so at most one side is null. The null one comes first: null against 5
    // gives -1, 5 against null gives 1.
    if (a.isNull() || b.isNull())
        return a.isNull() ? -1 : 1;
    return TFilterExpression::compareLoose(a, b, ci);
}

// Splits a list such as "A; B;;C" into A, B and C: blanks around names and empty parts are
// dropped, and an empty text gives an empty list.
QStringList splitFieldList(const QString& fields)
{
    QStringList out;
    for (const QString& p : fields.split(QLatin1Char(';'))) {
        QString t = p.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

bool inList(const QStringList& list, const QString& name)
{
    return list.contains(name, Qt::CaseInsensitive);
}

// Sets a state and an active buffer for the length of a callback.
class TempState {
public:
    // Keeps references to the dataset's own state and buffer pointer and saves both before the
    // body overwrites them.
    TempState(TDataSetState& state, std::vector<Variant>*& active, TDataSetState s, std::vector<Variant>* values)
        : m_state(state), m_active(active), m_oldState(state), m_oldActive(active)
    {
        m_state = s;
        m_active = values;
    }
    // Restores on every way out, an exception in the callback included. Nested guards undo each
    // other in reverse order, so a calculation started inside an edit returns to the edit.
    ~TempState()
    {
        m_state = m_oldState;
        m_active = m_oldActive;
    }

private:
    TDataSetState& m_state;
    std::vector<Variant>*& m_active;
    TDataSetState m_oldState;
    std::vector<Variant>* m_oldActive;
};

} // namespace TDataSet_

TDataSet::TDataSet() : m_fields(this) {}

// Detaches from the store before anything else, so that the store no longer reports to this
// object. This is not a Close: BeforeClose and AfterClose do not fire. The links are walked over a
// copy because a link may remove itself while it is told.
TDataSet::~TDataSet()
{
    if (m_store)
        m_store->detach(this);
    for (TDataLink* l : std::vector<TDataLink*>(m_links))
        l->dataSetDestroyed();
}

// Puts the dataset's name in front when it has one, as in "Contas: Record not found".
void TDataSet::raise(const QString& message) const
{
    throw EDatabaseError(m_name.isEmpty() ? message : m_name + QStringLiteral(": ") + message);
}

// Sends one notification to every link. While controls are disabled it is dropped and only noted
// in m_linksDirty; EnableControls then makes up for all dropped ones with a single dataSetChanged.
// The loop runs over a copy so that a link may add or remove links during its call.
template <class F>
void TDataSet::notify(F f)
{
    if (m_disableCount > 0) {
        m_linksDirty = true;
        return;
    }
    if (m_links.empty())
        return;
    for (TDataLink* l : std::vector<TDataLink*>(m_links))
        f(l);
}

void TDataSet::notifyLinksScrolled()
{
    // A record being inserted has no row until it is posted, so links hear -1 for it, as they do
    // for an empty or closed dataset.
    int row = Active() && m_current && m_state != TDataSetState::dsInsert ? m_pos : -1;
    notify([row](TDataLink* l) { l->scrolled(row); });
}

void TDataSet::addLink(TDataLink* link)
{
    // linksChanged must follow every change of the link list or of the disable count; the next
    // three methods keep to this as well.
    m_links.push_back(link);
    linksChanged();
}

void TDataSet::removeLink(TDataLink* link)
{
    // Removes every entry of this link; a link that was not registered changes nothing.
    m_links.erase(std::remove(m_links.begin(), m_links.end(), link), m_links.end());
    linksChanged();
}

void TDataSet::DisableControls()
{
    // Calls nest: after two calls of DisableControls the links stay quiet until the second
    // EnableControls.
    ++m_disableCount;
    linksChanged();
}

void TDataSet::EnableControls()
{
    // A surplus call is ignored, so the count cannot go below zero and swallow a later
    // DisableControls.
    if (m_disableCount == 0)
        return;
    --m_disableCount;
    linksChanged();
    // Links are told to read everything again only if something was dropped meanwhile. The mark is
    // cleared first, so that a link which disables the controls during the notification can set it
    // anew.
    if (m_disableCount == 0 && m_linksDirty) {
        m_linksDirty = false;
        notify([](TDataLink* l) { l->dataSetChanged(); });
        notifyScroll();
    }
}

// ---------------------------------------------------------------- fields

TField& TDataSet::AddField(const QString& name, TFieldType type, int size, TFieldKind kind)
{
    // Slots are given out once, in createFields during Open, so a field added to an open dataset
    // would have none.
    if (Active())
        raise(QStringLiteral("Cannot perform this operation on an open dataset"));
    if (m_fields.FindField(name))
        raise(QStringLiteral("Duplicate field name '%1'").arg(name));
    auto f = std::make_unique<TField>(this, name, type, size, kind);
    // A persistent field survives Close, and a single one is enough to keep createFields from
    // making fields out of the columns.
    f->m_persistent = true;
    return m_fields.Add(std::move(f));
}

// Makes or revives the field for one column and binds it to that column's slot. Properties are set
// afresh from the definition in both cases, since a revived field still carries those of its
// earlier opening.
TField& TDataSet::createFieldFromDef(const TFieldDef& def)
{
    // A field of the same name and type from an earlier opening is used
    // again, so that pointers kept across Close and Open stay good.
    std::unique_ptr<TField> f;
    for (auto it = m_spareFields.begin(); it != m_spareFields.end(); ++it) {
        const TField& spare = **it;
        // Cheap tests first: type, name length and name key. A key of 0 rules nothing out, so the
        // text comparison below decides then.
        if (spare.DataType() != def.DataType() || spare.FieldName().size() != def.Name().size()
            || (spare.NameKey() != 0 && def.NameKey() != 0 && spare.NameKey() != def.NameKey()))
            continue;
        if (spare.FieldName().compare(def.Name(), Qt::CaseInsensitive) == 0) {
            f = std::move(*it);
            m_spareFields.erase(it);
            break;
        }
    }
    if (f)
        f->reset(def.Name(), def.Size());
    else
        f = std::make_unique<TField>(this, def.Name(), def.DataType(), def.Size(), TFieldKind::fkData);
    f->m_precision = def.Precision();
    f->m_originTable = def.OriginTable();
    f->m_origin = def.Origin();
    f->m_required = def.Required();
    f->m_readOnly = def.Attributes().testFlag(TFieldAttribute::faReadonly);
    f->m_visible = !def.Attributes().testFlag(TFieldAttribute::faHiddenCol);
    f->m_providerFlags = def.ProviderFlags();
    // A definition of the rows' own holds its place there: two columns of
    // one name (as a join gives them) are two fields, each with its value.
    int col = def.FieldNo() - 1;
    // FieldNo counts from 1, col from 0. The definition is recognised by its address in the
    // store's list; a copy of it is looked up by name instead. With two columns ID at places 1 and
    // 4, the address gives slots 0 and 3, where the name alone would give both fields the same
    // slot.
    if (m_store) {
        const TFieldDefs& defs = m_store->defs();
        if (col < 0 || col >= defs.Count() || &defs[col] != &def)
            col = defs.IndexOf(def.Name());
    }
    f->m_fieldNo = col + 1;
    f->m_slot = col;
    return m_fields.Add(std::move(f));
}

// Gives every field its slot in the records' value vectors. Either the persistent fields are used
// as they are or all fields are made from the columns; the two are not mixed. Needs m_store, and
// must run before index keys and filter are built, as both copy slots.
void TDataSet::createFields()
{
    const TFieldDefs& defs = m_store->defs();
    bool persistent = false;
    for (const auto& f : m_fields)
        persistent = persistent || f->m_persistent;
    if (!persistent) {
        retireDynamicFields();
        for (const TFieldDef& d : defs)
            createFieldFromDef(d);
    }
    std::vector<TField*> calc;
    for (const auto& f : m_fields) {
        if (f->isCalculated()) {
            calc.push_back(f.get());
            continue;
        }
        // A field just made from the columns already holds its column.
        const int col = persistent ? defs.IndexOf(f->FieldName()) : f->m_slot;
        // A persistent field without a column stops the opening; Open then returns the dataset to
        // its closed state.
        if (col < 0)
            raise(QStringLiteral("Field '%1' not found").arg(f->FieldName()));
        f->m_slot = col;
        f->m_fieldNo = col + 1;
        f->m_originTable = defs[col].OriginTable();
        f->m_origin = defs[col].Origin();
    }
    m_calcFieldCount = int(calc.size());
    if (!calc.empty()) {
        // Calculated values are kept in the records too, in consecutive slots added to the store:
        // when the first is 5, two calculated fields get slots 5 and 6. Field number 0 marks them
        // as having no column.
        int first = m_store->addSlots(int(calc.size()));
        for (size_t i = 0; i < calc.size(); ++i) {
            calc[i]->m_slot = first + int(i);
            calc[i]->m_fieldNo = 0;
        }
    }
}

// Moves the fields made from columns to m_spareFields, which keeps them alive for pointers held
// outside. Slot -1 makes writeField and valueAt treat them as having no value until
// createFieldFromDef binds them again.
void TDataSet::retireDynamicFields()
{
    // Collected first, because Take removes from m_fields and would disturb the loop over it.
    std::vector<TField*> gone;
    for (const auto& f : m_fields)
        if (!f->m_persistent)
            gone.push_back(f.get());
    for (TField* f : gone) {
        std::unique_ptr<TField> owned = m_fields.Take(f);
        owned->m_slot = -1;
        m_spareFields.push_back(std::move(owned));
    }
    m_calcFieldCount = 0;
}

void TDataSet::fieldPropertiesChanged()
{
    if (Active())
        notify([](TDataLink* l) { l->fieldsChanged(); });
}

// Decides by state whether a field may be written. In edit and insert, read-only fields are
// refused unless calculated; inside OnCalcFields only calculated fields may be written; every
// other state refuses, so an OnFilterRecord handler cannot change the record it tests.
void TDataSet::checkFieldModify(const TField& f) const
{
    switch (m_state) {
    case TDataSetState::dsEdit:
    case TDataSetState::dsInsert:
        if (f.ReadOnly() && !f.isCalculated())
            throw EDatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(f.DisplayName()));
        return;
    case TDataSetState::dsCalcFields:
        if (!f.isCalculated())
            throw EDatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(f.DisplayName()));
        return;
    case TDataSetState::dsInactive:
        raise(QStringLiteral("Cannot perform this operation on a closed dataset"));
    default:
        raise(QStringLiteral("Dataset not in edit or insert mode"));
    }
}

// Writes one value into the active buffer, then validates, recalculates and announces it, in that
// order. Without an active buffer or a slot inside it, the value is dropped without an error.
void TDataSet::writeField(TField& f, Variant&& v)
{
    if (!m_active || f.m_slot < 0 || size_t(f.m_slot) >= m_active->size())
        return;
    Variant& cell = (*m_active)[size_t(f.m_slot)];
    // Writes from OnCalcFields stop here: no validation, no modified flag and no events. This also
    // keeps calcValues below from calling itself through the fields it sets.
    if (m_state == TDataSetState::dsCalcFields) {
        cell = std::move(v);
        return;
    }
    if (f.OnValidate) {
        // OnValidate sees the new value already in the field; if it raises, the old one goes back.
        // The handler may touch the buffer, so the restore finds the cell again by its slot.
        Variant old = std::exchange(cell, std::move(v));
        try {
            f.OnValidate(f);
        } catch (...) {
            (*m_active)[size_t(f.m_slot)] = std::move(old);
            throw;
        }
    } else {
        cell = std::move(v);
    }
    // endEdit reads this flag to choose between Post and Cancel.
    m_modified = true;
    // Recalculated before the links and OnChange are told, so that both read calculated values
    // that fit the new one.
    if (m_autoCalcFields && !f.isCalculated() && hasCalcFields())
        calcValues(m_editBuffer);
    notify([&f](TDataLink* l) { l->fieldChanged(f); });
    if (f.OnChange)
        f.OnChange(f);
}

// The value before the pending change. A record that is being inserted, or was inserted and is not
// yet applied, has none and gives null, as does a slot beyond the original values.
Variant TDataSet::oldValueOf(int slot) const
{
    if (m_state == TDataSetState::dsInsert || !m_current || slot < 0)
        return Variant();
    const TRecord* r = m_current;
    if (r->status == TUpdateStatus::usInserted)
        return Variant();
    const auto& vals = r->originalValues();
    return size_t(slot) < vals.size() ? vals[size_t(slot)] : Variant();
}

// Runs OnCalcFields on a value vector, which need not belong to the current record: for the length
// of the call it is the active buffer and the state is dsCalcFields.
void TDataSet::calcValues(std::vector<Variant>& values)
{
    if (!hasCalcFields())
        return;
    // Cleared first, so a field the handler does not set ends up null and does not keep the result
    // of an earlier calculation.
    for (const auto& f : m_fields)
        if (f->isCalculated() && size_t(f->m_slot) < values.size())
            values[size_t(f->m_slot)] = Variant();
    TDataSet_::TempState guard(m_state, m_active, TDataSetState::dsCalcFields, &values);
    OnCalcFields(*this);
}

// ---------------------------------------------------------------- life cycle

void TDataSet::setStore(std::shared_ptr<TRecordStore> store)
{
    m_store = std::move(store);
}

// Provides the store for Open: rows loaded while the dataset was closed come first, otherwise an
// empty store is made from the field definitions.
void TDataSet::InternalOpen()
{
    if (m_loadedStore) {
        // Moved out, so the loaded rows serve one opening and a later one does not find them
        // again.
        m_store = std::move(m_loadedStore);
        return;
    }
    if (m_fieldDefs.isEmpty() && m_fields.Count() == 0)
        raise(QStringLiteral("No fields defined. Cannot create dataset"));
    // With persistent fields alone, the definitions are derived from them. Calculated fields are
    // left out, as their slots are added by createFields.
    if (m_fieldDefs.isEmpty())
        for (const auto& f : m_fields)
            if (!f->isCalculated())
                m_fieldDefs.Add(f->FieldName(), f->DataType(), f->Size(), f->Required()).setPrecision(f->Precision());
    m_store = std::make_shared<TRecordStore>(m_fieldDefs);
}

// This and the four hooks below just fire their event. A subclass that overrides one and does not
// call it silences that event.
void TDataSet::DoBeforeOpen()
{
    fire(BeforeOpen);
}

void TDataSet::DoAfterOpen()
{
    fire(AfterOpen);
}

void TDataSet::DoOnNewRecord()
{
    fire(OnNewRecord);
}

void TDataSet::DoBeforeClose()
{
    fire(BeforeClose);
}

void TDataSet::DoAfterClose()
{
    fire(AfterClose);
}

// The order of steps matters: store, fields, index keys, filter, calculated values, then the row
// lists and the cursor. Does nothing on an open dataset.
void TDataSet::Open()
{
    if (Active())
        return;
    // Stands before the state changes and outside the try: a handler can still alter settings, and
    // if it raises, the dataset is simply still closed.
    DoBeforeOpen();
    m_state = TDataSetState::dsOpening;
    try {
        InternalOpen();
        if (!m_store)
            raise(QStringLiteral("Missing data provider or data packet"));
        m_fieldDefs = m_store->defs();
        createFields();
        DoAfterFieldsCreated();
        // Index keys and filter hold slot numbers, so both wait until the fields are bound.
        loadIndexKeys();
        if (m_filteredFlag)
            compileFilter(m_filterText, m_filterOptions, m_filterExpr);
        m_store->attach(this);
        // Calculated values must exist before rebuild, since the index or the filter may use them.
        if (hasCalcFields())
            for (TRecord* r : m_store->all())
                calcValues(r->values);
        m_state = TDataSetState::dsBrowse;
        updateFilterActive();
        rebuild();
        setPos(rows().empty() ? -1 : 0);
        m_bof = true;
        m_eof = rows().empty();
        m_modified = false;
        // Gives each opening in the process its own number, starting at 1; a closed dataset has 0.
        // The counter is atomic because datasets may be opened on different threads.
        static std::atomic<quint64> aberturas{0};
        m_openSerial = ++aberturas;
    } catch (...) {
        // The same clean-up as Close, without the close events; the exception then goes on to the
        // caller.
        releaseData();
        throw;
    }
    // Outside the try: an exception from here on leaves the dataset open.
    DoAfterOpen();
    notify([](TDataLink* l) {
        l->stateChanged(TDataSetState::dsBrowse);
        l->dataSetChanged();
    });
    notifyScroll();
    if (!IsEmpty())
        fire(AfterScroll);
}

// A running edit is dropped with the edit buffer, without a Post and without the cancel events,
// unless a BeforeClose handler ends it first.
void TDataSet::Close()
{
    if (!Active())
        return;
    DoBeforeClose();
    releaseData();
    DoAfterClose();
    notify([](TDataLink* l) {
        l->stateChanged(TDataSetState::dsInactive);
        l->dataSetChanged();
    });
}

// Back to the closed state: no data, no cursor, no fields made from definitions.
void TDataSet::releaseData()
{
    m_openSerial = 0;
    if (m_store)
        m_store->detach(this);
    // After the detach the store is given up and m_store is null. The lists and record pointers
    // cleared below may point to freed records by then, so they may be discarded but not followed.
    TDataSet_::liberar(std::move(m_store));
    m_order.clear();
    m_filtered.clear();
    m_filterExpr.reset();
    m_filterActive = false;
    m_keys.clear();
    m_editBuffer.clear();
    m_editRecord = nullptr;
    m_insertBefore = nullptr;
    m_current = nullptr;
    m_currentId = 0;
    m_active = nullptr;
    m_pos = -1;
    m_bof = m_eof = true;
    m_modified = false;
    m_loading = false;
    // m_fieldDefs is left as it is, so this class can open again with the same columns and no
    // rows.
    retireDynamicFields();
    m_state = TDataSetState::dsInactive;
}

// Rebuilds order and filter from the store and keeps the current record if it is still visible. A
// pending edit is ended first. Nothing is fetched.
void TDataSet::Refresh()
{
    checkActive();
    CheckBrowseMode();
    storeReset();
}

void TDataSet::raiseInactive() const
{
    raise(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void TDataSet::checkCanModify() const
{
    if (m_readOnly)
        raise(QStringLiteral("Cannot modify a read-only dataset"));
}

// ---------------------------------------------------------------- order and filter

int TDataSet::compareKeys(const std::vector<Variant>& a, const std::vector<Variant>& b, size_t count) const
{
    // Compares the first `count` index keys; the first difference decides. A descending key turns
    // the sign round, and the place of nulls with it: they come first on an ascending key and last
    // on a descending one.
    for (size_t i = 0; i < count && i < m_keys.size(); ++i) {
        const IndexKey& k = m_keys[i];
        int c = TDataSet_::compareValues(a[size_t(k.slot)], b[size_t(k.slot)], k.ci);
        if (c != 0)
            return k.desc ? -c : c;
    }
    return 0;
}

// The order used by every list and search. Equal keys are settled by the record's `order`, which
// lets a binary search find one particular record among many with the same key.
bool TDataSet::less(const TRecord* a, const TRecord* b) const
{
    if (!m_keys.empty()) {
        int c = compareKeys(a->values, b->values, m_keys.size());
        if (c != 0)
            return c < 0;
    }
    return a->order < b->order;
}

// Where the record stands in the visible rows, or would stand if it is not among them.
size_t TDataSet::insertionRow(const TRecord* r) const
{
    const auto& v = rows();
    auto it = std::lower_bound(v.begin(), v.end(), r, [this](const TRecord* a, const TRecord* b) { return less(a, b); });
    return size_t(it - v.begin());
}

// The record's visible row, or -1 when the filter hides it. It works only while the record still
// has the values it was sorted by.
int TDataSet::rowOf(const TRecord* r) const
{
    const auto& v = rows();
    size_t i = insertionRow(r);
    return i < v.size() && v[i] == r ? int(i) : -1;
}

// Whether the filter lets these values through. The filter text is tested first, and
// OnFilterRecord is asked only about what passes it. The values need not be those of a stored
// record: recordLeaving asks about values yet to be written.
bool TDataSet::acceptsValues(const std::vector<Variant>& values)
{
    if (m_filterExpr && !m_filterExpr->matches(values))
        return false;
    if (OnFilterRecord) {
        bool accept = true;
        // The const_cast serves the type of the active buffer; in dsFilter checkFieldModify
        // refuses every write to a field.
        TDataSet_::TempState guard(m_state, m_active, TDataSetState::dsFilter, const_cast<std::vector<Variant>*>(&values));
        OnFilterRecord(*this, accept);
        return accept;
    }
    return true;
}

// The row `r` would get with new values, counted without `r` itself. `row` must be its present
// row. Records on either side are compared with their stored values, `r` is skipped.
int TDataSet::predictedRow(const TRecord* r, const std::vector<Variant>& values, int row) const
{
    const auto& v = rows();
    auto lessThanNew = [&](const TRecord* a) {
        if (!m_keys.empty()) {
            int c = compareKeys(a->values, values, m_keys.size());
            if (c != 0)
                return c < 0;
        }
        return a->order < r->order;
    };
    // Binary search over the rows without `r`.
    size_t lo = 0, hi = v.size() - 1;
    while (lo < hi) {
        size_t mid = (lo + hi) / 2;
        const TRecord* a = v[mid < size_t(row) ? mid : mid + 1];
        if (lessThanNew(a))
            lo = mid + 1;
        else
            hi = mid;
    }
    return int(lo);
}

void TDataSet::updateFilterActive()
{
    // The Filtered switch alone hides nothing: a filter text or a handler must be there as well.
    m_filterActive = m_filteredFlag && (m_filterExpr || OnFilterRecord);
}

void TDataSet::rebuildFiltered()
{
    // Without an active filter m_filtered stays empty and m_order serves as the visible rows.
    m_filtered.clear();
    if (!m_filterActive)
        return;
    if (m_filterExpr && !OnFilterRecord) {
        // The text alone: its test runs in this loop, without a call per record.
        // The order's ends in locals: the records kept are written to memory
        // the compiler would otherwise have to read them again after.
        // Ahead of each record comes the value its first term tests.
        const TFilterExpression& expr = *m_filterExpr;
        TRecord* const* order = m_order.data();
        const size_t n = m_order.size();
        // The byte offset, inside a record's values, of the slot tested first; for lead slot 3 it
        // is three Variants in. A negative slot counts as 0.
        const size_t from = size_t(std::max(expr.leadSlot(), 0)) * sizeof(Variant);
        for (size_t i = 0; i < n; ++i) {
            prefetchAhead(order, n, i, from, from + sizeof(Variant) - 1);
            if (expr.matches(order[i]->values))
                m_filtered.push_back(order[i]);
        }
        return;
    }
    // With a handler each record needs the full test of acceptsValues, since the handler must see
    // the dataset in dsFilter on that record.
    for (size_t i = 0; i < m_order.size(); ++i) {
        prefetchAhead(m_order.data(), m_order.size(), i, 0, kWalkedValueBytes - 1);
        if (accepts(m_order[i]))
            m_filtered.push_back(m_order[i]);
    }
}

// Builds both lists anew from the live records; deleted ones may remain in the store but are left
// out here. Without an index nothing is sorted, so the store must list its records by ascending
// `order`, as rowOf searches by it. The cursor is left to the caller.
void TDataSet::rebuild()
{
    updateFilterActive();
    m_order.clear();
    m_order.reserve(size_t(m_store->liveCount()));
    for (TRecord* r : m_store->all())
        if (r->live)
            m_order.push_back(r);
    if (!m_keys.empty())
        sortOrder();
    rebuildFiltered();
}

// Sorts m_order on the index. The first key is copied next to each record
// (an integer, or a view of the text) so that most comparisons touch no record.
void TDataSet::sortOrder()
{
    // The fallback compares record by record. It is used when the first key is neither an integer
    // nor case-sensitive text.
    auto generic = [this] {
        std::sort(m_order.begin(), m_order.end(), [this](const TRecord* a, const TRecord* b) { return less(a, b); });
    };
    const IndexKey& k0 = m_keys.front();
    const Variant::Type kind = storageType(k0.field->DataType());
    if (kind != Variant::Type::Int && (kind != Variant::Type::String || k0.ci))
        return generic();
    // The text is a view into the record's own value, valid because no record changes during the
    // sort.
    struct Item {
        qint64 num;
        QStringView text;
        bool null;
        TRecord* r;
    };
    std::vector<Item> items;
    items.reserve(m_order.size());
    for (TRecord* r : m_order) {
        const Variant& v = r->values[size_t(k0.slot)];
        Item it{0, QStringView(), v.isNull(), r};
        if (!it.null) {
            // A value of an unexpected type calls for the general comparison. m_order is still
            // untouched at this point, so the fallback starts from the complete list.
            if (v.type() != kind)
                return generic();
            if (kind == Variant::Type::Int)
                it.num = v.intValue();
            else
                it.text = QStringView(v.stringValue());
        }
        items.push_back(it);
    }
    const bool desc = k0.desc;
    const bool numeric = kind == Variant::Type::Int;
    // Must give the same order as less, or later binary searches would miss records. With a null
    // and b not, c = 0 - 1 = -1, so null comes first, and last when descending.
    std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        int c;
        if (a.null || b.null)
            c = int(b.null) - int(a.null);
        else if (numeric)
            c = a.num < b.num ? -1 : (a.num > b.num ? 1 : 0);
        else
            c = a.text.compare(b.text);
        if (c != 0)
            return desc ? c > 0 : c < 0;
        // Equal first keys: less goes through the remaining keys and ends with the record's order.
        return less(a.r, b.r);
    });
    for (size_t i = 0; i < items.size(); ++i)
        m_order[i] = items[i].r;
}

// Sets row, record and record id together; they must not drift apart. A negative position or an
// empty list means no current record, and one past the end becomes the last: 12 in a list of 10
// rows gives 9. Nobody is notified, that is left to the caller.
void TDataSet::setPos(int pos)
{
    const auto& v = rows();
    if (pos < 0 || v.empty()) {
        m_pos = -1;
        m_current = nullptr;
        m_currentId = 0;
    } else {
        m_pos = std::min(pos, int(v.size()) - 1);
        m_current = v[size_t(m_pos)];
        m_currentId = m_current->id;
    }
    syncActive();
}

// The current record went away: the record now at `at` becomes current, or the last one.
void TDataSet::settleAt(size_t at)
{
    const auto& v = rows();
    // Expects the lists without the lost record. If row 2 of 0..4 went, `at` = 2 is the former row
    // 3; if row 4 went, the new last row 3 is taken.
    if (v.empty()) {
        setPos(-1);
        m_bof = m_eof = true;
        return;
    }
    setPos(at < v.size() ? int(at) : int(v.size()) - 1);
}

void TDataSet::buildIndexKeys(const QString& indexName, const QString& fieldNames, std::vector<IndexKey>& out,
                              bool& unique) const
{
    out.clear();
    // Fills `out` and touches no member, so the caller can keep its old keys when a field is
    // unknown. A named index brings its options; a plain field list is ascending, case-sensitive
    // and not unique.
    unique = false;
    QStringList names;
    TIndexOptions options;
    QStringList desc, caseIns;
    if (!indexName.isEmpty()) {
        const TIndexDef* def = m_indexDefs.Find(indexName);
        if (!def)
            raise(QStringLiteral("Index '%1' not found").arg(indexName));
        names = TDataSet_::splitFieldList(def->Fields());
        options = def->Options();
        desc = TDataSet_::splitFieldList(def->DescFields());
        caseIns = TDataSet_::splitFieldList(def->CaseInsFields());
        unique = options.testAnyFlags(TIndexOption::ixUnique | TIndexOption::ixPrimary);
    } else {
        names = TDataSet_::splitFieldList(fieldNames);
    }
    for (const QString& n : names) {
        TField& f = m_fields.FieldByName(n);
        // Of the blob types only ftBlob is refused as a key.
        if (isBlobType(f.DataType()) && f.DataType() == TFieldType::ftBlob)
            raise(QStringLiteral("Cannot index field '%1'").arg(n));
        // An option of the index covers all its fields, the lists name single ones: fields "A;B"
        // with descending fields "B" sort A upwards and B downwards.
        bool d = options.testFlag(TIndexOption::ixDescending) || TDataSet_::inList(desc, n);
        bool c = options.testFlag(TIndexOption::ixCaseInsensitive) || TDataSet_::inList(caseIns, n);
        out.push_back({f.slot(), d, c, &f});
    }
}

// The keys of the current index (unchanged when a field is unknown).
void TDataSet::loadIndexKeys()
{
    // Built in locals and moved over at the end, which is what keeps the old keys when
    // buildIndexKeys raises.
    std::vector<IndexKey> keys;
    bool unique = false;
    buildIndexKeys(m_indexName, m_indexFieldNames, keys, unique);
    m_keys = std::move(keys);
    m_uniqueIndex = unique;
}

// Puts the current index settings into effect. On a closed dataset there is nothing to sort; Open
// reads the settings itself.
void TDataSet::applyOrder()
{
    if (!Active())
        return;
    // Ends a running edit under the old order, before the keys change; the current record is
    // remembered after it, as a Post may move the cursor.
    CheckBrowseMode();
    loadIndexKeys();
    TRecord* keep = m_current;
    rebuild();
    if (keep) {
        int row = rowOf(keep);
        setPos(row >= 0 ? row : 0);
    } else {
        setPos(rows().empty() ? -1 : 0);
    }
    notify([](TDataLink* l) { l->dataSetChanged(); });
    notifyScroll();
}

// A field list and an index name exclude each other: each of the two setters passes the other as
// empty. If the new order cannot be applied, both settings go back to what they were.
void TDataSet::setOrder(const QString& fields, const QString& indexName)
{
    QString oldFields = m_indexFieldNames, oldName = m_indexName;
    m_indexFieldNames = fields;
    m_indexName = indexName;
    try {
        applyOrder();
    } catch (...) {
        m_indexFieldNames = oldFields;
        m_indexName = oldName;
        throw;
    }
}

void TDataSet::setIndexFieldNames(const QString& fields)
{
    setOrder(fields, QString());
}

void TDataSet::setIndexName(const QString& name)
{
    setOrder(QString(), name);
}

void TDataSet::AddIndex(const QString& name, const QString& fields, TIndexOptions options, const QString& descFields,
                        const QString& caseInsFields)
{
    if (m_indexDefs.Find(name))
        raise(QStringLiteral("Duplicate index name '%1'").arg(name));
    // On an open dataset an unknown field raises here; on a closed one it is noticed when the
    // index is used. Adding an index does not select it.
    if (Active())
        for (const QString& n : TDataSet_::splitFieldList(fields))
            m_fields.FieldByName(n);
    m_indexDefs.Add(TIndexDef(name, fields, options, descFields, caseInsFields));
}

void TDataSet::compileFilter(const QString& text, TFilterOptions options, std::unique_ptr<TFilterExpression>& out) const
{
    // An empty text gives a null expression, which acceptsValues takes as no condition at all.
    out.reset();
    if (text.trimmed().isEmpty())
        return;
    // Names become slots at compile time, so an expression holds for the current opening;
    // releaseData drops it and Open compiles the text again.
    auto resolve = [this](const QString& name) -> std::optional<TFilterExpression::FieldRef> {
        if (TField* f = m_fields.FindField(name))
            return TFilterExpression::FieldRef{f->slot(), f->DataType()};
        return std::nullopt;
    };
    try {
        out = std::make_unique<TFilterExpression>(text, resolve, options.testFlag(TFilterOption::foCaseInsensitive),
                                                  !options.testFlag(TFilterOption::foNoPartialCompare));
    } catch (const EDatabaseError& e) {
        // Raised again so that the message carries the dataset's name.
        raise(e.Message());
    }
}

// m_order does not depend on the filter and stays; only m_filtered is made anew. The cursor goes
// to the first row, with the scroll events.
void TDataSet::refilterAndFirst()
{
    CheckBrowseMode();
    updateFilterActive();
    rebuildFiltered();
    notify([](TDataLink* l) { l->dataSetChanged(); });
    positionFirst();
}

// The filter after a change of its text, switch or options; a bad text
// leaves the old filter in place.
void TDataSet::changeFilter(const QString& text, bool filtered, TFilterOptions options, bool reapply)
{
    // A closed dataset stores the settings unchecked; Open compiles them.
    if (!Active()) {
        m_filterText = text;
        m_filteredFlag = filtered;
        m_filterOptions = options;
        return;
    }
    // The rows are filtered again when the switch changes or, while it is on, when the options
    // change or `reapply` is set. setFilter sets it, so assigning the same text again re-runs the
    // filter; setFiltered(true) on a filtered dataset does nothing.
    bool effective = filtered != m_filteredFlag || (filtered && (reapply || options != m_filterOptions));
    std::unique_ptr<TFilterExpression> expr;
    // Compiled into a local before any member changes. With the filter off the text is not
    // compiled, so an error in it shows when Filtered is switched on.
    if (filtered)
        compileFilter(text, options, expr);
    m_filterText = text;
    m_filteredFlag = filtered;
    m_filterOptions = options;
    if (!effective)
        return;
    m_filterExpr = std::move(expr);
    refilterAndFirst();
}

void TDataSet::setFilter(const QString& text)
{
    changeFilter(text, m_filteredFlag, m_filterOptions, true);
}

void TDataSet::setFiltered(bool v)
{
    changeFilter(m_filterText, v, m_filterOptions, false);
}

void TDataSet::setFilterOptions(TFilterOptions v)
{
    changeFilter(m_filterText, m_filteredFlag, v, false);
}

void TDataSet::copySettingsFrom(const TDataSet& other)
{
    // Copies the settings as they were given, not the compiled filter or the index keys: those
    // hold slots and field pointers of the other dataset. This dataset's Open builds its own.
    m_filterText = other.m_filterText;
    m_filteredFlag = other.m_filteredFlag;
    m_filterOptions = other.m_filterOptions;
    OnFilterRecord = other.OnFilterRecord;
    m_indexDefs = other.m_indexDefs;
    m_indexFieldNames = other.m_indexFieldNames;
    m_indexName = other.m_indexName;
    m_readOnly = other.m_readOnly;
}

void TDataSet::clearSettings()
{
    // The index definitions and the read-only flag are kept.
    m_filterText.clear();
    m_filteredFlag = false;
    m_filterOptions = {};
    OnFilterRecord = nullptr;
    m_indexFieldNames.clear();
    m_indexName.clear();
}

// ---------------------------------------------------------------- store notifications

void TDataSet::recordLeaving(TRecord* r, const std::vector<Variant>* newValues)
{
    // First half of a change to one record. Without newValues the record is removed; with them it
    // comes back through recordEntering. Must run while the record still has its old values,
    // because its place in the lists is searched by them.
    const bool returning = newValues != nullptr;
    int row = rowOf(r);
    m_inPlaceRow = -1;
    // A modified record that passes the filter and keeps its row is reported as one recordChanged
    // later on, not as a removal and an insertion.
    if (returning && row >= 0 && (!m_filterActive || acceptsValues(*newValues))
        && predictedRow(r, *newValues, row) == row)
        m_inPlaceRow = row;
    if (row >= 0 && m_inPlaceRow < 0)
        notify([row](TDataLink* l) { l->recordAboutToBeRemoved(row); });
    // Taken out of the full order even when the filter hides it: with changed keys it would
    // otherwise stand in the wrong place and break the searches.
    auto it = std::lower_bound(m_order.begin(), m_order.end(), r,
                               [this](const TRecord* a, const TRecord* b) { return less(a, b); });
    if (it != m_order.end() && *it == r)
        m_order.erase(it);
    if (m_filterActive && row >= 0)
        m_filtered.erase(m_filtered.begin() + row);
    bool wasCurrent = r == m_current;
    // A row gone above the cursor moves the cursor's number but not its record: current row 7
    // becomes 6 when row 3 leaves.
    if (!wasCurrent && row >= 0 && row < m_pos)
        --m_pos;
    // Leaves notes for recordEntering. Until that call m_current still points to this record
    // although the lists lack it.
    if (returning) {
        m_leaving = r;
        m_leavingRow = row;
        m_leavingWasCurrent = wasCurrent;
        if (row >= 0 && m_inPlaceRow < 0)
            notify([row](TDataLink* l) { l->recordRemoved(row); });
        return;
    }
    if (r == m_editRecord)
        m_editRecord = nullptr;
    if (r == m_insertBefore)
        m_insertBefore = nullptr;
    // The cursor gets a valid row before the links hear of the removal, since a link may read the
    // dataset in that call.
    if (wasCurrent)
        settleAt(size_t(std::max(row, 0)));
    if (row >= 0)
        notify([row](TDataLink* l) { l->recordRemoved(row); });
    // Sent after recordRemoved, so the row number given to the links already counts without the
    // removed row.
    if (wasCurrent)
        notifyScroll();
}

// Second half of a modification, or the arrival of a new record. It finds the record's places,
// announces them, puts it into the lists and settles the cursor.
void TDataSet::recordEntering(TRecord* r, bool changed)
{
    if (!r->live)
        return;
    auto cmp = [this](const TRecord* a, const TRecord* b) { return less(a, b); };
    // The places found here are used after the links were told, so a link must not change the
    // lists from recordAboutToBeInserted: `it` and `jt` would no longer be valid.
    auto it = std::lower_bound(m_order.begin(), m_order.end(), r, cmp);
    int newRow = -1;
    std::vector<TRecord*>::iterator jt;
    if (m_filterActive) {
        if (acceptsValues(r->values)) {
            jt = std::lower_bound(m_filtered.begin(), m_filtered.end(), r, cmp);
            newRow = int(jt - m_filtered.begin());
        }
    } else {
        newRow = int(it - m_order.begin());
    }
    // Only the record noted by recordLeaving counts as coming back; any other one is treated as
    // new.
    const bool modification = changed && r == m_leaving;
    const int inPlace = modification ? m_inPlaceRow : -1;
    if (inPlace < 0 && newRow >= 0)
        notify([newRow](TDataLink* l) { l->recordAboutToBeInserted(newRow); });
    m_order.insert(it, r);
    if (m_filterActive && newRow >= 0)
        m_filtered.insert(jt, r);
    bool scrolled = false;
    if (modification) {
        m_leaving = nullptr;
        m_inPlaceRow = -1;
        // The cursor follows its record to the new row. If the filter now hides the record, the
        // row that took its place becomes current.
        if (m_leavingWasCurrent) {
            if (newRow >= 0) {
                m_pos = newRow;
                m_current = r;
                syncActive();
            } else {
                settleAt(insertionRow(r));
            }
            scrolled = true;
        } else if (m_current && newRow >= 0 && newRow <= m_pos) {
            // A row placed at or above the cursor pushes it down: with the cursor on 5, an
            // insertion at 5 makes it 6 and the current record stays the same.
            ++m_pos;
        }
    } else if (newRow >= 0) {
        // The first visible record of an empty view becomes the current one.
        if (!m_current) {
            setPos(newRow);
            scrolled = true;
        } else if (newRow <= m_pos) {
            ++m_pos;
        }
    }
    if (inPlace >= 0) {
        if (newRow == inPlace)
            notify([newRow](TDataLink* l) { l->recordChanged(newRow); });
        else // OnFilterRecord answered otherwise than a moment ago
            notify([](TDataLink* l) { l->dataSetChanged(); });
    } else if (newRow >= 0) {
        notify([newRow](TDataLink* l) { l->recordInserted(newRow); });
    }
    if (scrolled)
        notifyScroll();
}

// Used after bulk changes, when single rows cannot be followed: everything is rebuilt and the
// links read all again.
void TDataSet::storeReset()
{
    // Checked by pointer and id before the pointer is followed, as the record may be gone from the
    // store.
    TRecord* keep = m_store->isValid(m_current, m_currentId) ? m_current : nullptr;
    if (m_editRecord && !m_store->isValid(m_editRecord, m_editId))
        m_editRecord = nullptr;
    if (m_insertBefore && !m_insertBefore->live)
        m_insertBefore = nullptr;
    rebuild();
    int row = keep ? rowOf(keep) : -1;
    if (row >= 0) {
        setPos(row);
    } else {
        setPos(rows().empty() ? -1 : 0);
        m_bof = true;
    }
    m_eof = rows().empty();
    if (rows().empty())
        m_bof = true;
    notify([](TDataLink* l) { l->dataSetChanged(); });
    notifyScroll();
}

// ---------------------------------------------------------------- navigation

void TDataSet::moveTo(int pos, bool bof, bool eof)
{
    // The Bof and Eof flags come from the caller because the row does not tell them: standing on
    // the last row is not Eof, trying to go beyond it is.
    setPos(pos);
    m_bof = bof;
    m_eof = eof;
    notifyScroll();
}

void TDataSet::positionFirst()
{
    // Does not end a running edit; both callers do that beforehand.
    fire(BeforeScroll);
    moveTo(rows().empty() ? -1 : 0, true, rows().empty());
    fire(AfterScroll);
}

void TDataSet::First()
{
    checkActive();
    CheckBrowseMode();
    positionFirst();
}

void TDataSet::Last()
{
    checkActive();
    CheckBrowseMode();
    fire(BeforeScroll);
    int n = int(rows().size());
    // On an empty dataset n - 1 is -1, which clears the cursor, and both flags are set.
    moveTo(n - 1, n == 0, true);
    fire(AfterScroll);
}

int TDataSet::MoveBy(int distance)
{
    // One step on in a walk that no event or link follows: where the steps
    // below come to, without their checks.
    if (distance == 1 && stepQuietly())
        return 1;
    // Ending the edit may move the cursor or change the number of rows, so both are read
    // afterwards.
    CheckBrowseMode();
    fire(BeforeScroll);
    int n = int(rows().size());
    int moved = 0;
    if (n == 0) {
        moveTo(-1, true, true);
    } else if (distance > 0) {
        // Ten rows, cursor on 7, distance 5: the target 12 is cut to 9, the result is 2 and Eof is
        // set. From row 9 a step of 1 moves 0 rows and sets Eof, so a loop that runs until Eof
        // handles the last row exactly once.
        if (!m_eof) {
            int target = m_pos + distance;
            bool hitEnd = target > n - 1;
            if (hitEnd)
                target = n - 1;
            moved = target - m_pos;
            // A step forward is most often one of a walk: ask for what comes next.
            prefetchAhead(rows().data(), rows().size(), size_t(target), 0, kWalkedValueBytes - 1);
            moveTo(target, false, hitEnd);
        }
    } else if (distance < 0) {
        // The same towards the start: from row 2 a distance of -5 ends on row 0, returns -2 and
        // sets Bof.
        if (!m_bof) {
            int target = m_pos + distance;
            bool hitStart = target < 0;
            if (hitStart)
                target = 0;
            moved = target - m_pos;
            moveTo(target, hitStart, false);
        }
    }
    // No AfterScroll when the cursor stayed where it was, even if Bof or Eof has just been set.
    if (moved != 0)
        fire(AfterScroll);
    return moved;
}

int TDataSet::RecNo() const
{
    if (!Active())
        return 0;
    // Counts from 1; -1 stands for a record being inserted, 0 for no current record.
    if (m_state == TDataSetState::dsInsert)
        return -1;
    return m_current ? m_pos + 1 : 0;
}

void TDataSet::setRecNo(int recNo)
{
    checkActive();
    CheckBrowseMode();
    int n = int(rows().size());
    if (n == 0)
        return;
    // Out-of-range numbers go to the nearest end: with 10 rows, 0 gives the first and 99 the last.
    // Asking for the current row fires nothing.
    int target = std::clamp(recNo, 1, n) - 1;
    if (target == m_pos)
        return;
    fire(BeforeScroll);
    moveTo(target, false, false);
    fire(AfterScroll);
}

int TDataSet::RecordCount() const
{
    return Active() ? int(rows().size()) : 0;
}

bool TDataSet::IsEmpty() const
{
    // An insert in progress counts as content, even when no row is stored yet.
    return !Active() || (rows().empty() && m_state != TDataSetState::dsInsert);
}

// ---------------------------------------------------------------- editing

void TDataSet::endEdit()
{
    // Links hand over their values first; one of them may be the only change, and m_modified is
    // tested after it. An untouched new record is cancelled, not posted.
    updateRecord();
    if (m_modified)
        Post();
    else
        Cancel();
}

// Starts a new record that lives in m_editBuffer alone; the store sees it in Post. m_current is
// not changed, so Cancel returns to the record that was current.
void TDataSet::beginInsert(bool append)
{
    checkActive();
    CheckBrowseMode();
    checkCanModify();
    fire(BeforeInsert);
    // Insert notes the current record as the one to stand before; Append notes none.
    m_insertBefore = append ? nullptr : m_current;
    m_editRecord = nullptr;
    // slotCount covers the calculated slots too, so calculated fields have a cell in the buffer.
    m_editBuffer.assign(size_t(m_store->slotCount()), Variant());
    m_state = TDataSetState::dsInsert;
    m_active = &m_editBuffer;
    m_bof = m_eof = false;
    calcValues(m_editBuffer);
    // If a handler for the new record raises, the dataset goes back to browsing and no half-made
    // insert is left.
    try {
        DoOnNewRecord();
    } catch (...) {
        m_state = TDataSetState::dsBrowse;
        m_editBuffer.clear();
        m_insertBefore = nullptr;
        syncActive();
        throw;
    }
    // Defaults set in OnNewRecord do not count as changes, so leaving the record without typing
    // anything discards it.
    m_modified = false;
    notify([](TDataLink* l) { l->stateChanged(TDataSetState::dsInsert); });
    fire(AfterInsert);
    fire(AfterScroll);
}

void TDataSet::Append()
{
    beginInsert(true);
}

void TDataSet::Insert()
{
    beginInsert(false);
}

void TDataSet::Edit()
{
    checkActive();
    // Already editing: a second call would overwrite the buffer and lose what was written so far.
    if (m_state == TDataSetState::dsEdit || m_state == TDataSetState::dsInsert)
        return;
    // With no row to edit, Edit starts a new record instead.
    if (rows().empty()) {
        Insert();
        return;
    }
    checkCanModify();
    fire(BeforeEdit);
    m_editRecord = m_current;
    // The id lets Post find out whether the record was removed meanwhile, for instance through
    // another cursor on the same store.
    m_editId = m_current->id;
    // A copy: the stored record keeps its values until Post, and Cancel need only drop the buffer.
    m_editBuffer = m_current->values;
    m_state = TDataSetState::dsEdit;
    m_active = &m_editBuffer;
    m_modified = false;
    notify([](TDataLink* l) { l->stateChanged(TDataSetState::dsEdit); });
    fire(AfterEdit);
}

void TDataSet::checkUnique(const std::vector<Variant>& values, const TRecord* self) const
{
    if (!m_uniqueIndex || m_keys.empty())
        return;
    // Searches m_order, not the visible rows, so a record hidden by the filter also blocks its
    // key. Null keys compare as equal, so two of them violate a unique index.
    auto it = std::lower_bound(m_order.begin(), m_order.end(), values, [this](const TRecord* a, const std::vector<Variant>& v) {
        return compareKeys(a->values, v, m_keys.size()) < 0;
    });
    // Goes through the run of equal keys and skips `self`, the record being edited; for an insert
    // `self` is null and any match is a violation.
    for (; it != m_order.end() && compareKeys((*it)->values, values, m_keys.size()) == 0; ++it)
        if (*it != self)
            raise(QStringLiteral("Key violation"));
}

void TDataSet::updateRecord()
{
    // Even with the controls disabled: a value typed into a control must not be lost.
    for (TDataLink* l : std::vector<TDataLink*>(m_links))
        l->updateRecord();
}

// Checks first, then stores. Everything up to checkUnique may raise with buffer and edit state
// intact, so the user can correct the record and post again.
void TDataSet::Post()
{
    checkActive();
    if (m_state != TDataSetState::dsEdit && m_state != TDataSetState::dsInsert)
        raise(QStringLiteral("Dataset not in edit or insert mode"));
    updateRecord();
    fire(BeforePost);
    // Tested after BeforePost, which gives a handler the chance to fill in required fields.
    for (const auto& f : m_fields)
        if (f->Required() && !f->isCalculated() && activeValue(f->slot()).isNull())
            throw EDatabaseError(QStringLiteral("Field '%1' must have a value").arg(f->DisplayName()));
    // Calculated once more, since a BeforePost handler may have changed values; a unique index may
    // also include a calculated field.
    calcValues(m_editBuffer);
    TRecord* r;
    if (m_state == TDataSetState::dsInsert) {
        checkUnique(m_editBuffer, nullptr);
        // The record to stand before may have been deleted during the insert; the new one is then
        // inserted without a neighbour.
        const TRecord* before = m_insertBefore && m_insertBefore->live ? m_insertBefore : nullptr;
        m_state = TDataSetState::dsBrowse;
        m_active = nullptr;
        r = m_store->insert(std::move(m_editBuffer), before, m_logChanges);
    } else {
        if (!m_store->isValid(m_editRecord, m_editId))
            raise(QStringLiteral("Record not found"));
        checkUnique(m_editBuffer, m_editRecord);
        r = m_editRecord;
        // State and active pointer are reset before the store call, because the buffer is moved
        // away there and must not be read as the record being edited.
        m_state = TDataSetState::dsBrowse;
        m_active = nullptr;
        m_store->modify(r, std::move(m_editBuffer), m_logChanges);
    }
    m_editBuffer.clear();
    m_editRecord = nullptr;
    m_insertBefore = nullptr;
    m_modified = false;
    // A posted record that the filter hides has no row. The row now at its place becomes current,
    // or the last one.
    int row = rowOf(r);
    if (row >= 0)
        setPos(row);
    else
        settleAt(insertionRow(r));
    m_bof = m_eof = false;
    if (rows().empty())
        m_bof = m_eof = true;
    notify([](TDataLink* l) { l->stateChanged(TDataSetState::dsBrowse); });
    notifyScroll();
    DoAfterPost();
}

void TDataSet::Cancel()
{
    // Outside an edit this does nothing, so CancelUpdates, RevertRecord and addRecord call it
    // without checking the state.
    if (m_state != TDataSetState::dsEdit && m_state != TDataSetState::dsInsert)
        return;
    fire(BeforeCancel);
    bool wasInsert = m_state == TDataSetState::dsInsert;
    m_state = TDataSetState::dsBrowse;
    m_editBuffer.clear();
    m_editRecord = nullptr;
    m_insertBefore = nullptr;
    m_modified = false;
    // The current record may have been removed through another cursor during the edit.
    if (m_current && !m_store->isValid(m_current, m_currentId))
        settleAt(0);
    syncActive();
    if (wasInsert && rows().empty())
        m_bof = m_eof = true;
    notify([](TDataLink* l) { l->stateChanged(TDataSetState::dsBrowse); });
    fire(AfterCancel);
}

void TDataSet::Delete()
{
    checkActive();
    // The new record is not in the store yet, so deleting it means cancelling the insert.
    if (m_state == TDataSetState::dsInsert) {
        Cancel();
        return;
    }
    if (rows().empty())
        raise(QStringLiteral("Cannot perform this operation on an empty dataset"));
    checkCanModify();
    fire(BeforeDelete);
    fire(BeforeScroll);
    // A running edit of the record is dropped without the cancel events.
    m_state = TDataSetState::dsBrowse;
    m_editBuffer.clear();
    m_editRecord = nullptr;
    m_modified = false;
    syncActive();
    // The cursor is not moved here: recordLeaving takes the record out and settles on the one that
    // follows.
    m_store->remove(m_current, m_logChanges);
    m_bof = m_eof = rows().empty();
    notify([](TDataLink* l) { l->stateChanged(TDataSetState::dsBrowse); });
    DoAfterDelete();
    fire(AfterScroll);
}

void TDataSet::addRecord(const std::vector<Variant>& values, bool append)
{
    beginInsert(append);
    try {
        // Values go by field order. Surplus values are ignored, and fields without one keep what
        // OnNewRecord gave them.
        for (size_t i = 0; i < values.size() && int(i) < m_fields.Count(); ++i)
            m_fields[int(i)].setValue(values[i]);
        Post();
    } catch (...) {
        // Drops the unfinished insert. If Post had already handed the record over, the state is
        // browse again and Cancel does nothing.
        Cancel();
        throw;
    }
}

void TDataSet::AppendRecord(const std::vector<Variant>& values)
{
    addRecord(values, true);
}

void TDataSet::InsertRecord(const std::vector<Variant>& values)
{
    addRecord(values, false);
}

// ---------------------------------------------------------------- bookmarks

TBookmark TDataSet::GetBookmark() const
{
    // A bookmark is a plain pointer with the record's id and its store. It keeps nothing alive, so
    // it must pass BookmarkValid before use.
    if (!Active() || !m_current || m_state == TDataSetState::dsInsert)
        return {};
    return {m_store.get(), m_current, m_current->id};
}

bool TDataSet::BookmarkValid(const TBookmark& b) const
{
    // The store is compared first, as a record pointer means nothing in another one. Datasets
    // sharing a store accept each other's bookmarks. A record hidden by the filter makes the
    // bookmark invalid for the time being.
    return Active() && b.store == m_store.get() && m_store->isValid(b.record, b.id) && rowOf(b.record) >= 0;
}

void TDataSet::GotoBookmark(const TBookmark& b)
{
    checkActive();
    CheckBrowseMode();
    if (!BookmarkValid(b))
        raise(QStringLiteral("Record not found"));
    fire(BeforeScroll);
    moveTo(rowOf(b.record), false, false);
    fire(AfterScroll);
}

// ---------------------------------------------------------------- searches

int TDataSet::findRow(const QString& keyFields, const std::vector<Variant>& keyValues, TLocateOptions options) const
{
    // Returns the first matching visible row or -1 and leaves the cursor alone. It reads stored
    // values, not the edit buffer.
    checkActive();
    QStringList names = TDataSet_::splitFieldList(keyFields);
    if (names.isEmpty() || size_t(names.size()) != keyValues.size())
        raise(QStringLiteral("The number of key values does not match the key fields '%1'").arg(keyFields));
    const bool ci = options.testFlag(TLocateOption::loCaseInsensitive);
    const bool partial = options.testFlag(TLocateOption::loPartialKey);
    std::vector<const TField*> fields;
    std::vector<Variant> keys;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const TField& f = m_fields.FieldByName(names[i]);
        fields.push_back(&f);
        // Brought to the field's storage type, because the comparisons below depend on the types
        // of both sides.
        keys.push_back(f.toStorage(keyValues[size_t(i)]));
    }
    auto matches = [&](const TRecord* r) {
        for (size_t i = 0; i < fields.size(); ++i) {
            const Variant& v = r->values[size_t(fields[i]->slot())];
            const Variant& k = keys[i];
            // A null key matches null values and nothing else, with or without partial matching.
            if (k.isNull() || v.isNull()) {
                if (k.isNull() != v.isNull())
                    return false;
                continue;
            }
            if (v.type() == Variant::Type::String && k.type() == Variant::Type::String) {
                Qt::CaseSensitivity cs = ci ? Qt::CaseInsensitive : Qt::CaseSensitive;
                bool ok = partial ? v.stringValue().startsWith(k.stringValue(), cs)
                                  : v.stringValue().compare(k.stringValue(), cs) == 0;
                if (!ok)
                    return false;
            } else if (TDataSet_::compareValues(v, k, ci) != 0) {
                return false;
            }
        }
        return true;
    };
    const auto& v = rows();
    // Binary search when the key fields lead the current index with the same letter-case rule.
    bool indexed = fields.size() <= m_keys.size();
    // The index must lead with the same fields in the same sequence. A partial text key is allowed
    // last and ascending: "Sil" sorts just before "Silva", so the search lands on the first match.
    // On a descending key the matches would lie before that point.
    for (size_t i = 0; indexed && i < fields.size(); ++i) {
        const IndexKey& k = m_keys[i];
        bool isText = keys[i].type() == Variant::Type::String;
        indexed = k.slot == fields[i]->slot() && (!isText || k.ci == ci)
                  && (!partial || !isText || (!k.desc && i + 1 == fields.size()));
    }
    if (indexed) {
        size_t n = fields.size();
        auto it = std::lower_bound(v.begin(), v.end(), keys, [&](const TRecord* r, const std::vector<Variant>& key) {
            for (size_t i = 0; i < n; ++i) {
                const IndexKey& k = m_keys[i];
                int c = TDataSet_::compareValues(r->values[size_t(k.slot)], key[i], k.ci);
                if (c != 0)
                    return (k.desc ? -c : c) < 0;
            }
            return false;
        });
        // The search gives the first row not below the key, which may hold a different one, so it
        // is checked.
        return it != v.end() && matches(*it) ? int(it - v.begin()) : -1;
    }
    for (size_t i = 0; i < v.size(); ++i)
        if (matches(v[i]))
            return int(i);
    return -1;
}

bool TDataSet::Locate(const QString& keyFields, const Variant& keyValue, TLocateOptions options)
{
    return Locate(keyFields, std::vector<Variant>{keyValue}, options);
}

bool TDataSet::Locate(const QString& keyFields, const std::vector<Variant>& keyValues, TLocateOptions options)
{
    checkActive();
    CheckBrowseMode();
    int row = findRow(keyFields, keyValues, options);
    // Not found: cursor, Bof and Eof stay as they are and no scroll event fires.
    if (row < 0)
        return false;
    fire(BeforeScroll);
    moveTo(row, false, false);
    fire(AfterScroll);
    return true;
}

Variant TDataSet::Lookup(const QString& keyFields, const std::vector<Variant>& keyValues, const QString& resultField)
{
    // Reads another row without moving the cursor or ending an edit. Null means either that no row
    // matches or that the field itself is null there.
    int row = findRow(keyFields, keyValues, {});
    const TField& f = m_fields.FieldByName(resultField);
    return row < 0 ? Variant() : rows()[size_t(row)]->values[size_t(f.slot())];
}

// The first row at or after the key in the current index, and whether it holds the key.
std::pair<size_t, bool> TDataSet::keyPosition(const std::vector<Variant>& keyValues) const
{
    checkActive();
    if (m_keys.empty())
        raise(QStringLiteral("No index currently active"));
    // Fewer values than index fields are allowed: on an index "A;B" the single value 5 finds the
    // first row with A = 5.
    if (keyValues.empty() || keyValues.size() > m_keys.size())
        raise(QStringLiteral("The number of key values does not match the index"));
    std::vector<Variant> keys;
    for (size_t i = 0; i < keyValues.size(); ++i)
        keys.push_back(m_keys[i].field->toStorage(keyValues[i]));
    auto cmp = [&](const TRecord* r) {
        for (size_t i = 0; i < keys.size(); ++i) {
            const IndexKey& k = m_keys[i];
            int c = TDataSet_::compareValues(r->values[size_t(k.slot)], keys[i], k.ci);
            if (c != 0)
                return k.desc ? -c : c;
        }
        return 0;
    };
    const auto& v = rows();
    // Works because the rows are sorted by these very keys: those below the key form an unbroken
    // run at the start.
    auto it = std::partition_point(v.begin(), v.end(), [&](const TRecord* r) { return cmp(r) < 0; });
    return {size_t(it - v.begin()), it != v.end() && cmp(*it) == 0};
}

bool TDataSet::FindKey(const std::vector<Variant>& keyValues)
{
    CheckBrowseMode();
    auto [row, found] = keyPosition(keyValues);
    if (!found)
        return false;
    fire(BeforeScroll);
    moveTo(int(row), false, false);
    fire(AfterScroll);
    return true;
}

void TDataSet::FindNearest(const std::vector<Variant>& keyValues)
{
    CheckBrowseMode();
    auto [row, found] = keyPosition(keyValues);
    int n = int(rows().size());
    fire(BeforeScroll);
    if (n == 0)
        moveTo(-1, true, true);
    else
        moveTo(std::min(int(row), n - 1), false, int(row) >= n);
    fire(AfterScroll);
}

// ---------------------------------------------------------------- change log

int TDataSet::ChangeCount() const
{
    return Active() ? m_store->changeCount() : 0;
}

TUpdateStatus TDataSet::UpdateStatus() const
{
    // The new record is not in the store yet, so its status comes from the state.
    if (m_state == TDataSetState::dsInsert)
        return TUpdateStatus::usInserted;
    return Active() && m_current ? m_current->status : TUpdateStatus::usUnmodified;
}

void TDataSet::MergeChangeLog()
{
    checkActive();
    CheckBrowseMode();
    m_store->mergeChangeLog();
}

void TDataSet::CancelUpdates()
{
    checkActive();
    // Cancel and not CheckBrowseMode: posting the running edit would only add one more change to
    // undo.
    Cancel();
    m_store->cancelUpdates();
}

void TDataSet::RevertRecord()
{
    checkActive();
    Cancel();
    if (m_current)
        m_store->revert(m_current);
}

// ---------------------------------------------------------------- bulk load

void TDataSet::BeginLoad(size_t expectedRows)
{
    // Tested by state, because a closed dataset may be loaded too and has no edit to end.
    if (m_state == TDataSetState::dsEdit || m_state == TDataSetState::dsInsert)
        CheckBrowseMode();
    m_loading = true;
    // Two targets: an open dataset appends to its store, a closed one fills m_loadedStore, which
    // InternalOpen takes over. m_loadStart marks the first new record for EndLoad.
    if (Active()) {
        m_loadStart = m_store->all().size();
        m_store->reserve(expectedRows);
        return;
    }
    // Built from FieldDefs, which must therefore be set before loading into a closed dataset.
    m_loadedStore = std::make_shared<TRecordStore>(m_fieldDefs);
    m_loadedStore->reserve(expectedRows);
    m_loadStart = 0;
}

void TDataSet::LoadRow(std::vector<Variant>&& row)
{
    TRecordStore* target = Active() ? m_store.get() : m_loadedStore.get();
    if (!m_loading || !target)
        raise(QStringLiteral("LoadRow without BeginLoad"));
    const TFieldDefs& defs = target->defs();
    // A row carries the columns alone; calculated slots are not part of it.
    if (row.size() != size_t(defs.Count()))
        raise(QStringLiteral("A row of %1 values does not fit the %2 columns of the dataset").arg(row.size()).arg(defs.Count()));
    // The definitions are walked with their own iterator, as an index into
    // them costs a division at every value of every row fetched.
    Variant* v = row.data();
    for (const TFieldDef& d : defs) {
        // Values that already have the storage type skip the conversion, and null fits every
        // column. The temporary field exists just to convert.
        if (!v->isNull() && v->type() != storageType(d.DataType())) {
            TField conv(nullptr, d.Name(), d.DataType(), d.Size());
            *v = conv.toStorage(std::move(*v));
        }
        ++v;
    }
    target->load(std::move(row));
}

void TDataSet::EndLoad()
{
    if (!m_loading)
        return;
    m_loading = false;
    // Rows for a closed dataset wait in m_loadedStore; Open computes their calculated fields.
    if (!Active())
        return;
    if (hasCalcFields()) {
        // Just the rows added since BeginLoad are calculated, and before finishLoad, as an index
        // or filter may use the results.
        const auto& all = m_store->all();
        for (size_t i = m_loadStart; i < all.size(); ++i)
            calcValues(all[i]->values);
    }
    m_store->finishLoad();
}

void TDataSet::CancelLoad()
{
    if (!m_loading)
        return;
    // Rows already added to an open dataset stay and the load is ended in the normal way; for a
    // closed one the whole store is thrown away.
    if (Active()) {
        EndLoad();
        return;
    }
    m_loading = false;
    m_loadedStore.reset();
}

void TDataSet::LoadRows(std::vector<std::vector<Variant>>&& rowsToLoad)
{
    BeginLoad(rowsToLoad.size());
    try {
        for (auto& r : rowsToLoad)
            LoadRow(std::move(r));
    } catch (...) {
        // The rows before the failing one are kept; ending the load leaves the dataset usable
        // while the error goes on to the caller.
        EndLoad();
        throw;
    }
    EndLoad();
}

const Variant& TDataSet::valueAt(int row, const TField& field) const
{
    // Reads the stored value at a visible row; a value still in the edit buffer does not show
    // here. A row out of range, an unbound field or a closed dataset gives a shared null.
    if (!Active() || row < 0 || size_t(row) >= rows().size() || field.slot() < 0)
        return TDataSet_::nullValue();
    const auto& vals = rows()[size_t(row)]->values;
    return size_t(field.slot()) < vals.size() ? vals[size_t(field.slot())] : TDataSet_::nullValue();
}
