#include "controls/ui/TDBComboBox.h"

#include "platform/dataset/TField.h"

TDBComboBox::TDBComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    m_link.OnDataChange = [this] { mostra(); };
    m_link.OnUpdateData = [this] {
        if (!m_link.Field())
            return;
        const QString v = valorAtual();
        if (v.isEmpty())
            m_link.Field()->Clear();
        else
            m_link.Field()->setAsString(v);
    };
    connect(this, &QComboBox::activated, this, [this](int indice) {
        if (m_link.Edit()) {
            m_link.Modified();
            m_link.UpdateRecord();
        } else {
            mostra();
        }
        emit escolhido(indice);
    });
}

void TDBComboBox::setItens(const QStringList& legendas, const QStringList& valores)
{
    clear();
    addItems(legendas);
    m_valores = valores.isEmpty() ? legendas : valores;
    mostra();
}

QString TDBComboBox::valorAtual() const
{
    const int i = currentIndex();
    return i >= 0 && i < m_valores.size() ? m_valores[i] : QString();
}

void TDBComboBox::escolhe(const QString& valor)
{
    const int i = m_valores.indexOf(valor);
    setCurrentIndex(i);
    emit activated(i);
}

void TDBComboBox::mostra()
{
    const QString v = m_link.Field() ? m_link.Field()->AsString().trimmed() : QString();
    setCurrentIndex(v.isEmpty() ? -1 : m_valores.indexOf(v));
}
