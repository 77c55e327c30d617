#pragma once
// Enumerations shared by fields, datasets and client datasets.
#include <QFlags>
#include <QtGlobal>

enum class TDataSetState : quint8 {
    dsInactive,
    dsBrowse,
    dsEdit,
    dsInsert,
    dsCalcFields, // OnCalcFields is running for one record
    dsFilter,     // OnFilterRecord is running for one record
    dsOpening,
};

enum class TFieldKind : quint8 {
    fkData,         // a column of the data
    fkCalculated,   // filled by OnCalcFields
    fkInternalCalc, // filled by OnCalcFields, kept with the record
};

// What the provider does with a field when it applies the change log.
enum class TProviderFlag : quint8 {
    pfInUpdate = 1, // written by INSERT and UPDATE
    pfInWhere = 2,  // compared in the WHERE clause when the provider matches all columns
    pfInKey = 4,    // part of the key that identifies the row
    pfHidden = 8,   // travels with the data but is not shown
};
Q_DECLARE_FLAGS(TProviderFlags, TProviderFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TProviderFlags)

enum class TFieldAttribute : quint8 {
    faHiddenCol = 1,
    faReadonly = 2,
    faRequired = 4,
    faLink = 8,
    faUnNamed = 16,
    faFixed = 32,
};
Q_DECLARE_FLAGS(TFieldAttributes, TFieldAttribute)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFieldAttributes)

enum class TIndexOption : quint8 {
    ixPrimary = 1,
    ixUnique = 2,
    ixDescending = 4,
    ixCaseInsensitive = 8,
};
Q_DECLARE_FLAGS(TIndexOptions, TIndexOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TIndexOptions)

enum class TLocateOption : quint8 {
    loCaseInsensitive = 1,
    loPartialKey = 2,
};
Q_DECLARE_FLAGS(TLocateOptions, TLocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TLocateOptions)

enum class TFilterOption : quint8 {
    foCaseInsensitive = 1,
    foNoPartialCompare = 2, // a '*' at the end of a text literal is an ordinary character
};
Q_DECLARE_FLAGS(TFilterOptions, TFilterOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFilterOptions)

enum class TUpdateStatus : quint8 { usUnmodified, usModified, usInserted, usDeleted };

enum class TUpdateKind : quint8 { ukModify, ukInsert, ukDelete };

// What to do with a change the database refused.
enum class TReconcileAction : quint8 {
    raSkip,    // keep it in the change log
    raAbort,   // keep it and stop looking at the other failures
    raMerge,   // take it as applied (leaves the log, values kept)
    raCorrect, // keep it in the log with the values as corrected by the handler
    raCancel,  // undo it (the record goes back to its original values)
    raRefresh, // undo it, as the record is to be read again
};

enum class TParamType : quint8 { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };
