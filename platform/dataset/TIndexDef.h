#pragma once
// A named index of a client dataset: its fields ("A;B;C") and options.
#include "platform/dataset/DataSetTypes.h"

#include <QString>

class TIndexDef {
public:
    TIndexDef() = default;
    TIndexDef(QString name, QString fields, TIndexOptions options = {}, QString descFields = {},
              QString caseInsFields = {})
        : m_name(std::move(name)), m_fields(std::move(fields)), m_options(options),
          m_descFields(std::move(descFields)), m_caseInsFields(std::move(caseInsFields))
    {
    }

    const QString& Name() const { return m_name; }
    void setName(const QString& v) { m_name = v; }
    const QString& Fields() const { return m_fields; }
    void setFields(const QString& v) { m_fields = v; }
    TIndexOptions Options() const { return m_options; }
    void setOptions(TIndexOptions v) { m_options = v; }
    // Fields ordered descending / compared without letter case, when not all are.
    const QString& DescFields() const { return m_descFields; }
    void setDescFields(const QString& v) { m_descFields = v; }
    const QString& CaseInsFields() const { return m_caseInsFields; }
    void setCaseInsFields(const QString& v) { m_caseInsFields = v; }

private:
    QString m_name;
    QString m_fields;
    TIndexOptions m_options;
    QString m_descFields;
    QString m_caseInsFields;
};
