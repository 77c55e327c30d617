#pragma once
// What a client dataset needs from the object that fetches its data and
// applies its change log to the database.
class TClientDataSet;

class TCustomProvider {
public:
    virtual ~TCustomProvider() = default;
    // Called while `target` opens: sets target.FieldDefs() and loads the rows
    // (target.BeginLoad / LoadRow / EndLoad), using its CommandText and Params.
    virtual void GetData(TClientDataSet& target) = 0;
    // Applies target.PendingChanges() in order: each applied change is merged
    // (MergeAppliedChange; MarkAppliedChange in a transaction the caller
    // ends), each failed one stays in the log with its error (SetChangeError).
    // Stops after more than maxErrors failures (-1: never). Returns the
    // number of failures.
    virtual int ApplyUpdates(TClientDataSet& target, int maxErrors) = 0;
};
