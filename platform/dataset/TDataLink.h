#pragma once
// Something that shows a dataset (a grid model) and follows its changes.
// Row numbers are 0-based positions in the dataset's current order and filter.
#include "platform/dataset/DataSetTypes.h"

class TDataSet;
class TField;

class TDataLink {
public:
    virtual ~TDataLink() = default;
    // Opened, closed, refiltered, reindexed or changed in bulk: read everything again.
    virtual void dataSetChanged() {}
    // Fields added, moved, hidden or relabelled.
    virtual void fieldsChanged() {}
    // Each insertion and removal comes as a pair around the change itself.
    virtual void recordAboutToBeInserted(int row) {}
    virtual void recordInserted(int row) {}
    virtual void recordAboutToBeRemoved(int row) {}
    virtual void recordRemoved(int row) {}
    virtual void recordChanged(int row) {}
    // The current record is now `row` (-1 on an empty or closed dataset).
    virtual void scrolled(int row) {}
    virtual void stateChanged(TDataSetState state) {}
    // A field of the record being edited got a new value.
    virtual void fieldChanged(TField& field) {}
    // The record is about to be posted: a control holding a changed value
    // writes it into its field now (it may raise to stop the post).
    virtual void updateRecord() {}
    // The dataset is being destroyed; the link must forget it.
    virtual void dataSetDestroyed() {}
};
