#include "platform/dataset/TRecordStore.h"

#include "platform/base/Exception.h"

#include <algorithm>

namespace TRecordStore_ {
constexpr quint64 kGap = 1u << 16;
}

TRecordStore::TRecordStore(const TFieldDefs& defs) : m_defs(defs), m_slotCount(defs.Count()) {}

int TRecordStore::addSlots(int n)
{
    int first = m_slotCount;
    m_slotCount += n;
    for (TRecord* r : m_natural) {
        r->values.resize(size_t(m_slotCount));
        if (r->original)
            r->original->resize(size_t(m_slotCount));
    }
    return first;
}

TRecord* TRecordStore::allocate()
{
    TRecord* r;
    if (!m_free.empty()) {
        r = m_free.back();
        m_free.pop_back();
    } else {
        r = &m_records.emplace_back();
    }
    r->id = m_nextId++;
    return r;
}

size_t TRecordStore::naturalIndex(const TRecord* r) const
{
    auto it = std::lower_bound(m_natural.begin(), m_natural.end(), r->order,
                               [](const TRecord* a, quint64 o) { return a->order < o; });
    return size_t(it - m_natural.begin());
}

void TRecordStore::release(TRecord* r)
{
    size_t i = naturalIndex(r);
    if (i < m_natural.size() && m_natural[i] == r)
        m_natural.erase(m_natural.begin() + qsizetype(i));
    if (r->live)
        --m_liveCount;
    if (r->status != TUpdateStatus::usUnmodified)
        --m_changeCount;
    m_errors.remove(r->id);
    recycle(r);
}

void TRecordStore::recycle(TRecord* r)
{
    r->values.clear();
    r->original.reset();
    r->applied.reset();
    r->id = 0;
    r->logSeq = 0;
    r->status = TUpdateStatus::usUnmodified;
    r->live = false;
    m_free.push_back(r);
}

void TRecordStore::renumber()
{
    quint64 o = 0;
    for (TRecord* r : m_natural)
        r->order = (o += TRecordStore_::kGap);
}

void TRecordStore::reserve(size_t n)
{
    m_natural.reserve(m_natural.size() + n);
}

TRecord* TRecordStore::load(std::vector<Variant>&& values)
{
    TRecord* r = allocate();
    r->values = std::move(values);
    if (r->values.size() != size_t(m_slotCount))
        r->values.resize(size_t(m_slotCount));
    r->order = (m_natural.empty() ? 0 : m_natural.back()->order) + TRecordStore_::kGap;
    r->live = true;
    m_natural.push_back(r);
    ++m_liveCount;
    return r;
}

TRecord* TRecordStore::loadLogged(std::vector<Variant>&& values, TUpdateStatus status,
                                  std::unique_ptr<std::vector<Variant>> original)
{
    TRecord* r = load(std::move(values));
    if (status == TUpdateStatus::usUnmodified)
        return r;
    r->status = status;
    logChange(r);
    ++m_changeCount;
    if (status == TUpdateStatus::usModified && original) {
        original->resize(size_t(m_slotCount));
        r->original = std::move(original);
    }
    if (status == TUpdateStatus::usDeleted) {
        r->live = false;
        --m_liveCount;
    }
    return r;
}

void TRecordStore::finishLoad()
{
    for (TStoreObserver* o : std::vector<TStoreObserver*>(m_observers))
        o->storeReset();
}

void TRecordStore::logChange(TRecord* r)
{
    if (r->logSeq == 0)
        r->logSeq = m_nextLogSeq++;
}

TRecord* TRecordStore::insert(std::vector<Variant>&& values, const TRecord* before, bool log)
{
    size_t pos = m_natural.size();
    if (before && before->id != 0) {
        pos = naturalIndex(before);
        if (pos >= m_natural.size() || m_natural[pos] != before)
            pos = m_natural.size();
    }
    if (pos < m_natural.size()) {
        quint64 lo = pos == 0 ? 0 : m_natural[pos - 1]->order;
        if (m_natural[pos]->order - lo < 2)
            renumber();
    }
    TRecord* r = allocate();
    r->values = std::move(values);
    r->values.resize(size_t(m_slotCount));
    if (pos < m_natural.size()) {
        quint64 lo = pos == 0 ? 0 : m_natural[pos - 1]->order;
        r->order = lo + (m_natural[pos]->order - lo) / 2;
    } else {
        r->order = (m_natural.empty() ? 0 : m_natural.back()->order) + TRecordStore_::kGap;
    }
    r->live = true;
    m_natural.insert(m_natural.begin() + qsizetype(pos), r);
    ++m_liveCount;
    if (log) {
        r->status = TUpdateStatus::usInserted;
        logChange(r);
        ++m_changeCount;
    }
    for (TStoreObserver* o : std::vector<TStoreObserver*>(m_observers))
        o->recordEntering(r, false);
    return r;
}

bool TRecordStore::modify(TRecord* r, std::vector<Variant>&& values, bool log)
{
    values.resize(size_t(m_slotCount));
    bool same = true;
    for (size_t i = 0; i < values.size() && same; ++i)
        same = values[i].type() == r->values[i].type() && values[i] == r->values[i];
    if (same)
        return false;
    keepApplied(r);
    auto observers = m_observers;
    for (TStoreObserver* o : observers)
        o->recordLeaving(r, &values);
    if (log && r->status == TUpdateStatus::usUnmodified) {
        r->original = std::make_unique<std::vector<Variant>>(std::move(r->values));
        r->status = TUpdateStatus::usModified;
        logChange(r);
        ++m_changeCount;
    }
    r->values = std::move(values);
    for (TStoreObserver* o : observers)
        o->recordEntering(r, true);
    return true;
}

void TRecordStore::remove(TRecord* r, bool log)
{
    for (TStoreObserver* o : std::vector<TStoreObserver*>(m_observers))
        o->recordLeaving(r, nullptr);
    // An insert already written in an open transaction must be deleted there.
    if ((r->status == TUpdateStatus::usInserted && !r->applied) || (!log && r->status == TUpdateStatus::usUnmodified)) {
        release(r);
        return;
    }
    if (r->status == TUpdateStatus::usUnmodified) {
        logChange(r);
        ++m_changeCount;
    }
    r->status = TUpdateStatus::usDeleted;
    r->live = false;
    --m_liveCount;
}

void TRecordStore::clear()
{
    for (TRecord* r : m_natural)
        recycle(r);
    m_natural.clear();
    m_errors.clear();
    m_liveCount = 0;
    m_changeCount = 0;
    finishLoad();
}

std::vector<TRecord*> TRecordStore::changes() const
{
    std::vector<TRecord*> out;
    out.reserve(size_t(m_changeCount));
    for (TRecord* r : m_natural)
        if (r->status != TUpdateStatus::usUnmodified)
            out.push_back(r);
    std::sort(out.begin(), out.end(), [](const TRecord* a, const TRecord* b) { return a->logSeq < b->logSeq; });
    return out;
}

void TRecordStore::unlog(TRecord* r)
{
    r->status = TUpdateStatus::usUnmodified;
    r->original.reset();
    r->applied.reset();
    r->logSeq = 0;
    --m_changeCount;
    m_errors.remove(r->id);
}

void TRecordStore::mergeChangeLog()
{
    for (TRecord* r : changes())
        mergeApplied(r);
}

void TRecordStore::cancelUpdates()
{
    for (TRecord* r : changes()) {
        if (r->applied) {
            undoSinceApplied(r);
            continue;
        }
        if (r->status == TUpdateStatus::usInserted) {
            release(r);
            continue;
        }
        if (r->original)
            r->values = std::move(*r->original);
        if (!r->live) {
            r->live = true;
            ++m_liveCount;
        }
        unlog(r);
    }
    m_errors.clear();
    finishLoad();
}

void TRecordStore::undoSinceApplied(TRecord* r)
{
    const TAppliedChange& a = *r->applied;
    if (a.deleted)
        return;
    if (a.kept)
        r->values = a.values;
    r->status = a.status;
    if (!r->live) {
        r->live = true;
        ++m_liveCount;
    }
    m_errors.remove(r->id);
}

void TRecordStore::revert(TRecord* r)
{
    if (r->applied) {
        // What is already written stays; only the later edit is undone.
        if (r->applied->deleted)
            return;
        auto observers = m_observers;
        const bool wasLive = r->live;
        if (wasLive)
            for (TStoreObserver* o : observers)
                o->recordLeaving(r, &r->appliedValues());
        undoSinceApplied(r);
        for (TStoreObserver* o : observers)
            o->recordEntering(r, wasLive);
        return;
    }
    switch (r->status) {
    case TUpdateStatus::usUnmodified:
        return;
    case TUpdateStatus::usInserted:
        for (TStoreObserver* o : std::vector<TStoreObserver*>(m_observers))
            o->recordLeaving(r, nullptr);
        release(r);
        return;
    case TUpdateStatus::usModified: {
        auto observers = m_observers;
        for (TStoreObserver* o : observers)
            o->recordLeaving(r, r->original.get());
        r->values = std::move(*r->original);
        unlog(r);
        for (TStoreObserver* o : observers)
            o->recordEntering(r, true);
        return;
    }
    case TUpdateStatus::usDeleted:
        if (r->original)
            r->values = std::move(*r->original);
        r->live = true;
        ++m_liveCount;
        unlog(r);
        for (TStoreObserver* o : std::vector<TStoreObserver*>(m_observers))
            o->recordEntering(r, false);
        return;
    }
}

void TRecordStore::mergeApplied(TRecord* r, const std::vector<std::pair<int, Variant>>& serverValues)
{
    if (r->status == TUpdateStatus::usUnmodified)
        return;
    if (r->status == TUpdateStatus::usDeleted) {
        release(r);
        return;
    }
    unlog(r);
    if (!serverValues.empty()) {
        std::vector<Variant> values = r->values;
        for (const auto& [slot, v] : serverValues)
            if (slot >= 0 && slot < m_slotCount)
                values[size_t(slot)] = v;
        modify(r, std::move(values), false);
    }
}

void TRecordStore::markApplied(TRecord* r, const std::vector<std::pair<int, Variant>>& serverValues)
{
    if (r->status == TUpdateStatus::usUnmodified)
        return;
    auto a = std::make_unique<TAppliedChange>();
    // Written again in the same transaction: the values to restore are those from before the first write.
    a->status = r->applied ? r->applied->status : r->status;
    if (r->applied)
        a->replaced = std::move(r->applied->replaced);
    r->applied.reset();
    m_errors.remove(r->id);
    if (r->live && !serverValues.empty()) {
        std::vector<Variant> values = r->values;
        for (const auto& [slot, v] : serverValues) {
            if (slot < 0 || slot >= m_slotCount)
                continue;
            const Variant& before = values[size_t(slot)];
            if (before.type() == v.type() && before == v)
                continue;
            bool known = false;
            for (const auto& kept : a->replaced)
                known = known || kept.first == slot;
            if (!known)
                a->replaced.emplace_back(slot, before);
            values[size_t(slot)] = v;
        }
        modify(r, std::move(values), false);
    }
    a->deleted = !r->live;
    if (!r->live) {
        a->values = r->originalValues();
        a->kept = true;
    }
    r->applied = std::move(a);
}

void TRecordStore::keepApplied(TRecord* r)
{
    if (r->applied && !r->applied->kept) {
        r->applied->values = r->values;
        r->applied->kept = true;
    }
}

void TRecordStore::settleApplied(TRecord* r, bool committed)
{
    if (!r->applied)
        return;
    std::unique_ptr<TAppliedChange> a = std::move(r->applied);
    if (committed) {
        if (a->deleted) {
            if (!r->live)
                release(r);
            return;
        }
        if (!r->live) {
            // Deleted after it was written: that deletion is still to write.
            r->status = TUpdateStatus::usDeleted;
            r->original = std::make_unique<std::vector<Variant>>(a->kept ? std::move(a->values) : r->values);
            return;
        }
        bool same = true;
        for (size_t i = 0; i < r->values.size() && same && a->kept; ++i)
            same = r->values[i].type() == a->values[i].type() && r->values[i] == a->values[i];
        if (same) {
            unlog(r);
            return;
        }
        r->status = TUpdateStatus::usModified;
        r->original = std::make_unique<std::vector<Variant>>(std::move(a->values));
        return;
    }
    // Rolled back: the database holds what it held before the write.
    if (a->status == TUpdateStatus::usInserted && !r->live) {
        release(r); // inserted and deleted: nothing left to write
        return;
    }
    if (!r->live)
        return; // still a deletion to write
    std::vector<Variant> values = r->values;
    for (const auto& [slot, old] : a->replaced) {
        Variant& v = values[size_t(slot)];
        const Variant& written = (a->kept ? a->values : r->values)[size_t(slot)];
        if (v.type() == written.type() && v == written)
            v = old;
    }
    r->status = a->status;
    modify(r, std::move(values), false);
}

void TRecordStore::setError(const TRecord* r, const QString& message, std::exception_ptr error)
{
    m_errors.insert(r->id, {message, std::move(error)});
}

void TRecordStore::attach(TStoreObserver* o)
{
    m_observers.push_back(o);
}

void TRecordStore::detach(TStoreObserver* o)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), o), m_observers.end());
}
