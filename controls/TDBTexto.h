#pragma once
// A text editor bound to a field of a data source's dataset: shows the
// field's text, typing puts the dataset into edit mode, leaving the editor
// (or posting) writes the text into the field. The editor class supplies how
// its text is read and shown.
#include "controls/TFieldDataLink.h"
#include "platform/dataset/TField.h"

#include <QString>

class TDataSource;

template <class Editor>
class TDBTexto : public Editor {
public:
    void setDataSource(TDataSource* source) { m_link.setDataSource(source); }
    QString DataField() const { return m_link.FieldName(); }
    void setDataField(const QString& name) { m_link.setFieldName(name); }
    TFieldDataLink& DataLink() { return m_link; }
    // A blank text stores null (columns that are not text refuse an empty
    // string).
    void setBrancoNulo(bool v) { m_brancoNulo = v; }

protected:
    // campoMostrado: the field's text as it is displayed, else its value.
    TDBTexto(QWidget* parent, bool campoMostrado) : Editor(parent)
    {
        m_link.OnDataChange = [this, campoMostrado] {
            m_mostrando = true;
            TField* f = m_link.Field();
            mostraTexto(f ? (campoMostrado ? f->Text() : f->AsString()) : QString());
            m_mostrando = false;
        };
        m_link.OnUpdateData = [this] {
            TField* f = m_link.Field();
            if (!f)
                return;
            const QString texto = textoDigitado();
            if (m_brancoNulo && texto.trimmed().isEmpty())
                f->Clear();
            else
                f->setAsString(texto);
        };
        QObject::connect(this, &Editor::textChanged, this, [this] {
            if (!m_mostrando && m_link.Edit())
                m_link.Modified();
        });
    }

    virtual QString textoDigitado() const = 0;
    virtual void mostraTexto(const QString& texto) = 0;

    void focusOutEvent(QFocusEvent* event) override
    {
        Editor::focusOutEvent(event);
        m_link.UpdateRecord();
    }

private:
    TFieldDataLink m_link;
    bool m_mostrando = false;
    bool m_brancoNulo = false;
};
