#include "controls/ui/TDBRadioGroup.h"

#include "platform/dataset/TField.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

TDBRadioGroup::TDBRadioGroup(const QString& titulo, const QStringList& legendas, const QStringList& valores,
                                   QWidget* parent)
    : QGroupBox(titulo, parent), m_valores(valores)
{
    auto* layout = new QHBoxLayout(this);
    auto* grupo = new QButtonGroup(this);
    for (int i = 0; i < legendas.size(); ++i) {
        auto* b = new QRadioButton(legendas[i], this);
        grupo->addButton(b, i);
        layout->addWidget(b);
        m_botoes.push_back(b);
    }
    layout->addStretch(1);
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
    connect(grupo, &QButtonGroup::idClicked, this, [this](int) {
        if (m_link.Edit()) {
            m_link.Modified();
            m_link.UpdateRecord();
        } else {
            mostra();
        }
        emit escolhido();
        emit clicado();
    });
}

void TDBRadioGroup::setDataField(const QString& name)
{
    m_link.setFieldName(name);
}

QString TDBRadioGroup::valorAtual() const
{
    for (size_t i = 0; i < m_botoes.size(); ++i)
        if (m_botoes[i]->isChecked() && int(i) < m_valores.size())
            return m_valores[int(i)];
    return QString();
}

void TDBRadioGroup::mostra()
{
    const QString v = m_link.Field() ? m_link.Field()->AsString().trimmed() : QString();
    const int i = m_valores.indexOf(v);
    for (size_t k = 0; k < m_botoes.size(); ++k) {
        m_botoes[k]->setAutoExclusive(false);
        m_botoes[k]->setChecked(int(k) == i);
        m_botoes[k]->setAutoExclusive(true);
    }
    emit escolhido();
}
