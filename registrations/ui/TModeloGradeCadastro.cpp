#include "registrations/ui/TModeloGradeCadastro.h"

#include "controls/TEvFocusColor.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"

TModeloGradeCadastro::TModeloGradeCadastro(QObject* parent) : QAbstractTableModel(parent) {}

TModeloGradeCadastro::~TModeloGradeCadastro()
{
    if (m_dataSet)
        m_dataSet->removeLink(this);
}

QColor TModeloGradeCadastro::CorEditavel()
{
    return clMoneyGreen;
}

void TModeloGradeCadastro::DefineColunas(std::vector<TColunaGrade> colunas)
{
    beginResetModel();
    m_colunas = std::move(colunas);
    recarrega();
    endResetModel();
}

const TColunaGrade* TModeloGradeCadastro::Coluna(int coluna) const
{
    return coluna >= 0 && size_t(coluna) < m_colunas.size() ? &m_colunas[size_t(coluna)] : nullptr;
}

int TModeloGradeCadastro::ColunaDe(const QString& campo) const
{
    for (size_t i = 0; i < m_colunas.size(); ++i)
        if (m_colunas[i].Campo.compare(campo, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

void TModeloGradeCadastro::DefineDataSet(TClientDataSet* dataSet)
{
    if (m_dataSet == dataSet)
        return;
    beginResetModel();
    if (m_dataSet)
        m_dataSet->removeLink(this);
    m_dataSet = dataSet;
    if (m_dataSet)
        m_dataSet->addLink(this);
    recarrega();
    endResetModel();
}

TField* TModeloGradeCadastro::Campo(int coluna) const
{
    return coluna >= 0 && size_t(coluna) < m_campos.size() ? m_campos[size_t(coluna)] : nullptr;
}

void TModeloGradeCadastro::DefineZebrado(bool v)
{
    if (m_zebrado == v)
        return;
    m_zebrado = v;
    if (m_linhas > 0 && !m_colunas.empty())
        emit dataChanged(index(0, 0), index(m_linhas - 1, int(m_colunas.size()) - 1), {Qt::BackgroundRole});
}

void TModeloGradeCadastro::recarrega()
{
    // Fields are looked up again: reopening a dataset may give it new ones.
    m_campos.assign(m_colunas.size(), nullptr);
    m_linhas = 0;
    if (!m_dataSet || !m_dataSet->Active())
        return;
    for (size_t i = 0; i < m_colunas.size(); ++i)
        m_campos[i] = m_dataSet->FindField(m_colunas[i].Campo);
    m_linhas = m_dataSet->RecordCount();
}

void TModeloGradeCadastro::reinicia()
{
    beginResetModel();
    recarrega();
    endResetModel();
}

int TModeloGradeCadastro::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_linhas;
}

int TModeloGradeCadastro::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_colunas.size());
}

QVariant TModeloGradeCadastro::data(const QModelIndex& index, int role) const
{
    const TColunaGrade* c = Coluna(index.column());
    TField* f = Campo(index.column());
    if (!c || !f || !m_dataSet || index.row() < 0 || index.row() >= m_linhas)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return f->displayTextOf(m_dataSet->valueAt(index.row(), *f));
    case Qt::EditRole:
        return f->asStringOf(m_dataSet->valueAt(index.row(), *f));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(f->Alignment() | Qt::AlignVCenter));
    case Qt::BackgroundRole:
        if (c->Editavel)
            return CorEditavel();
        if (m_zebrado)
            return index.row() % 2 == 0 ? CorImpar() : CorPar(); // row 0 is record 1
        return QVariant();
    case Qt::ForegroundRole:
        if (c->Editavel || m_zebrado)
            return QColor(Qt::black);
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant TModeloGradeCadastro::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    const TColunaGrade* c = Coluna(section);
    return c ? QVariant(c->Titulo) : QVariant();
}

Qt::ItemFlags TModeloGradeCadastro::flags(const QModelIndex& index) const
{
    Qt::ItemFlags fl = QAbstractTableModel::flags(index);
    const TColunaGrade* c = Coluna(index.column());
    TField* f = Campo(index.column());
    if (c && c->Editavel && f && !f->ReadOnly() && !f->isCalculated() && m_dataSet && m_dataSet->CanModify())
        fl |= Qt::ItemIsEditable;
    return fl;
}

bool TModeloGradeCadastro::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const TColunaGrade* c = Coluna(index.column());
    TField* f = Campo(index.column());
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || !c || !f || index.row() >= m_linhas)
        return false;
    m_ultimoErro = nullptr;
    const QString texto = value.toString();
    try {
        m_dataSet->setRecNo(index.row() + 1);
        m_dataSet->Edit();
        if (c->DefineTexto)
            c->DefineTexto(*f, texto);
        else
            f->setAsString(texto);
        m_dataSet->Post();
        return true;
    } catch (const Exception&) {
        m_ultimoErro = std::current_exception();
    }
    if (m_dataSet->State() == TDataSetState::dsEdit || m_dataSet->State() == TDataSetState::dsInsert)
        m_dataSet->Cancel();
    emit edicaoRecusada();
    return false;
}

void TModeloGradeCadastro::dataSetChanged()
{
    reinicia();
}

void TModeloGradeCadastro::fieldsChanged()
{
    reinicia();
}

void TModeloGradeCadastro::recordAboutToBeInserted(int row)
{
    beginInsertRows(QModelIndex(), row, row);
}

void TModeloGradeCadastro::recordInserted(int)
{
    ++m_linhas;
    endInsertRows();
}

void TModeloGradeCadastro::recordAboutToBeRemoved(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
}

void TModeloGradeCadastro::recordRemoved(int)
{
    --m_linhas;
    endRemoveRows();
}

void TModeloGradeCadastro::recordChanged(int row)
{
    if (row >= 0 && row < m_linhas && !m_colunas.empty())
        emit dataChanged(index(row, 0), index(row, int(m_colunas.size()) - 1));
}

void TModeloGradeCadastro::scrolled(int row)
{
    emit linhaAtualMudou(row);
}

void TModeloGradeCadastro::dataSetDestroyed()
{
    beginResetModel();
    m_dataSet = nullptr;
    recarrega();
    endResetModel();
}
