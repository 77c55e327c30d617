#pragma once
// One field of a dataset: reads and writes the value of its column in the
// dataset's active record, converting with the suite's regional rules. The
// value is always held in the storage kind of the field type (storageType).
#include "platform/base/Variant.h"
#include "platform/dataset/DataSetTypes.h"
#include "platform/dataset/FieldTypes.h"

#include <QString>
#include <functional>
#include <vector>

class TDataSet;
class TFieldDef;

class TField {
public:
    TField(TDataSet* dataSet, const QString& fieldName, TFieldType type, int size = 0,
           TFieldKind kind = TFieldKind::fkData);
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    TDataSet* DataSet() const { return m_dataSet; }
    const QString& FieldName() const { return m_fieldName; }
    // A hash of the name with its ASCII letters folded, 0 when it holds any
    // other character: names of different keys, both non-zero, never match.
    quint32 NameKey() const { return m_nameKey; }
    static quint32 nameKey(QStringView name);
    static quint32 nameKey(QLatin1StringView name);
    TFieldType DataType() const { return m_type; }
    TFieldKind FieldKind() const { return m_kind; }
    bool isCalculated() const { return m_kind != TFieldKind::fkData; }
    // Characters of texts; decimal places of BCD fields (4 for currency).
    int Size() const { return m_size; }
    int Precision() const { return m_precision; }
    void setPrecision(int p) { m_precision = p; }
    // The table and column the data comes from (empty for expressions and
    // for datasets not read from a table).
    const QString& OriginTable() const { return m_originTable; }
    const QString& Origin() const { return m_origin; }
    // 1-based number of the column definition; 0 for calculated fields.
    int FieldNo() const { return m_fieldNo; }
    // Moves the field to that position of the dataset's field list.
    void setIndex(int index);

    bool Required() const { return m_required; }
    void setRequired(bool v) { m_required = v; }
    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool v) { m_readOnly = v; }
    bool Visible() const { return m_visible; }
    void setVisible(bool v);
    QString DisplayLabel() const { return m_displayLabel.isEmpty() ? m_fieldName : m_displayLabel; }
    void setDisplayLabel(const QString& v);
    QString DisplayName() const { return DisplayLabel(); }
    int DisplayWidth() const;
    void setDisplayWidth(int v) { m_displayWidth = v; }
    const QString& DisplayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString& v);
    const QString& EditFormat() const { return m_editFormat; }
    void setEditFormat(const QString& v) { m_editFormat = v; }
    // Texts of true and false of boolean fields, "True;False" unless set.
    const QString& DisplayValues() const { return m_displayValues; }
    void setDisplayValues(const QString& v) { m_displayValues = v; }
    TProviderFlags ProviderFlags() const { return m_providerFlags; }
    void setProviderFlags(TProviderFlags f) { m_providerFlags = f; }
    Qt::Alignment Alignment() const;
    int Tag = 0;

    // Raised by OnValidate to refuse a value (the field keeps its old value).
    std::function<void(TField&)> OnValidate;
    std::function<void(TField&)> OnChange;

    // The value in the active record (null on an empty or closed dataset).
    // Read in place here: a walk over many records reads fields at every step.
    const Variant& Value() const
    {
        const std::vector<Variant>* row = *m_active;
        return row && size_t(m_slot) < row->size() ? (*row)[size_t(m_slot)] : nullValue(); // an unbound slot is -1
    }
    void setValue(const Variant& v);
    void setValue(Variant&& v);
    bool IsNull() const { return Value().isNull(); }
    void Clear() { setValue(Variant()); }
    // The value before the pending change of the record (null for an inserted record).
    Variant OldValue() const;

    // Texts, nearly every value a writer reads, without the conversion's call.
    QString AsString() const
    {
        const Variant& v = Value();
        return v.type() == Variant::Type::String ? v.stringValue() : asStringOf(v);
    }
    void setAsString(const QString& v);
    int AsInteger() const;
    void setAsInteger(int v) { setValue(Variant(qint64(v))); }
    qint64 AsLargeInt() const
    {
        const Variant& v = Value();
        return v.type() == Variant::Type::Int ? v.intValue() : v.toInt64();
    }
    void setAsLargeInt(qint64 v) { setValue(Variant(v)); }
    double AsFloat() const;
    void setAsFloat(double v) { setValue(Variant(v)); }
    Decimal AsCurrency() const; // 4 decimal places
    void setAsCurrency(const Decimal& v) { setValue(Variant(v)); }
    Decimal AsBCD() const; // the field's own scale
    void setAsBCD(const Decimal& v) { setValue(Variant(v)); }
    Decimal AsDecimal() const { return AsBCD(); }
    void setAsDecimal(const Decimal& v) { setAsBCD(v); }
    bool AsBoolean() const;
    void setAsBoolean(bool v) { setValue(Variant(v)); }
    QDateTime AsDateTime() const;
    void setAsDateTime(const QDateTime& v) { setValue(Variant(v)); }
    QDate AsDate() const;
    void setAsDate(const QDate& v) { setValue(Variant(v)); }
    QTime AsTime() const;
    void setAsTime(const QTime& v) { setValue(Variant(v)); }
    QByteArray AsBytes() const;
    void setAsBytes(const QByteArray& v) { setValue(Variant(v)); }

    // The text shown in grids: DisplayFormat, currency form, boolean display values.
    QString DisplayText() const;
    // The text an editor starts from (EditFormat when set).
    QString Text() const;
    void setText(const QString& v) { setAsString(v); }
    // The display text of a value of this field's type (not necessarily the active one).
    QString displayTextOf(const Variant& v) const;
    QString asStringOf(const Variant& v) const;

    // `v` in this field's storage kind: texts cut to Size, amounts rescaled
    // to the field's scale, empty text null for non-text fields. Raises
    // EConvertError for text that is not a value of the type.
    Variant toStorage(const Variant& v) const;
    Variant toStorage(Variant&& v) const;
    // `v` as setValue stores it, raising what setValue raises for it (apart
    // from OnValidate): EDatabaseError for a text longer than its table
    // column, EConvertError naming the field for a text of no value of its type.
    Variant storageOf(const Variant& v) const;
    Variant storageOf(Variant&& v) const;
    // Decimal places of decimal fields.
    int scale() const;

    // Position of the value in the record (the store's column).
    int slot() const { return m_slot; }

private:
    friend class TDataSet;
    friend class TFields;
    QString boolText(bool v) const;
    // Back to a field freshly made for a column (an earlier field used again).
    void reset(const QString& fieldName, int size);
    void checkRange(qint64 v) const;
    // A text longer than the table column it goes to raises EDatabaseError.
    void checkLength(const Variant& v) const;
    void changed();
    static const Variant& nullValue();

    TDataSet* m_dataSet;
    std::vector<Variant>* const* m_active; // the dataset's active record (never null: a field of no dataset has none)
    QString m_fieldName;
    quint32 m_nameKey = 0;
    TFieldType m_type;
    TFieldKind m_kind;
    int m_size;
    int m_precision = 0;
    QString m_originTable;
    QString m_origin;
    int m_fieldNo = 0;
    int m_slot = -1;
    bool m_required = false;
    bool m_readOnly = false;
    bool m_visible = true;
    bool m_persistent = false;
    QString m_displayLabel;
    int m_displayWidth = 0;
    QString m_displayFormat;
    QString m_editFormat;
    QString m_displayValues;
    TProviderFlags m_providerFlags = TProviderFlag::pfInUpdate | TProviderFlag::pfInWhere;
};
