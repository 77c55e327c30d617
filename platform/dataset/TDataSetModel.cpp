#include "platform/dataset/TDataSetModel.h"

#include "platform/base/Exception.h"
#include "platform/dataset/TDataSet.h"

TDataSetModel::TDataSetModel(TDataSet* dataSet, QObject* parent) : QAbstractTableModel(parent)
{
    setDataSet(dataSet);
}

TDataSetModel::~TDataSetModel()
{
    if (m_dataSet)
        m_dataSet->removeLink(this);
}

void TDataSetModel::setDataSet(TDataSet* dataSet)
{
    if (m_dataSet == dataSet)
        return;
    beginResetModel();
    if (m_dataSet)
        m_dataSet->removeLink(this);
    m_dataSet = dataSet;
    if (m_dataSet)
        m_dataSet->addLink(this);
    reload();
    endResetModel();
}

void TDataSetModel::reload()
{
    m_columns.clear();
    m_rows = 0;
    m_currentRow = -1;
    if (!m_dataSet)
        return;
    m_columns = columnFields();
    m_rows = m_dataSet->RecordCount();
    m_currentRow = m_dataSet->Active() && m_rows > 0 ? m_dataSet->RecNo() - 1 : -1;
}

std::vector<TField*> TDataSetModel::columnFields() const
{
    std::vector<TField*> campos;
    for (const auto& f : m_dataSet->Fields())
        if (f->Visible())
            campos.push_back(f.get());
    return campos;
}

void TDataSetModel::writeText(int, TField& field, const QString& text)
{
    field.setAsString(text);
}

void TDataSetModel::refresh()
{
    beginResetModel();
    reload();
    endResetModel();
}

TField* TDataSetModel::fieldAt(int column) const
{
    return column >= 0 && size_t(column) < m_columns.size() ? m_columns[size_t(column)] : nullptr;
}

int TDataSetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int TDataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TDataSetModel::data(const QModelIndex& index, int role) const
{
    TField* f = fieldAt(index.column());
    if (!f || !m_dataSet || index.row() < 0 || index.row() >= m_rows)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return f->displayTextOf(m_dataSet->valueAt(index.row(), *f));
    case Qt::EditRole:
        return f->asStringOf(m_dataSet->valueAt(index.row(), *f));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(f->Alignment() | Qt::AlignVCenter));
    default:
        return QVariant();
    }
}

QVariant TDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    TField* f = fieldAt(section);
    return f ? QVariant(f->DisplayLabel()) : QVariant();
}

Qt::ItemFlags TDataSetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags fl = QAbstractTableModel::flags(index);
    TField* f = fieldAt(index.column());
    if (m_editable && f && m_dataSet && !f->ReadOnly() && !f->isCalculated() && m_dataSet->CanModify())
        fl |= Qt::ItemIsEditable;
    return fl;
}

bool TDataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    TField* f = fieldAt(index.column());
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || !f || index.row() >= m_rows)
        return false;
    m_lastError.clear();
    std::exception_ptr erro;
    try {
        m_dataSet->setRecNo(index.row() + 1);
        m_dataSet->Edit();
        writeText(index.column(), *f, value.toString());
        m_dataSet->Post();
        return true;
    } catch (const EConvertError& e) {
        m_lastError = TextoNaLinha(index.row() + 1, e.Message());
        erro = std::make_exception_ptr(EConvertError(m_lastError));
    } catch (const Exception& e) {
        m_lastError = e.Message();
        erro = std::current_exception();
    }
    m_dataSet->Cancel();
    editRefused(erro);
    return false;
}

QString TDataSetModel::TextoNaLinha(int linha, const QString& texto)
{
    return QStringLiteral("Linha %1: %2").arg(linha).arg(texto);
}

void TDataSetModel::dataSetChanged()
{
    refresh();
}

void TDataSetModel::fieldsChanged()
{
    dataSetChanged();
}

void TDataSetModel::recordAboutToBeInserted(int row)
{
    beginInsertRows(QModelIndex(), row, row);
}

void TDataSetModel::recordInserted(int)
{
    ++m_rows;
    endInsertRows();
}

void TDataSetModel::recordAboutToBeRemoved(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
}

void TDataSetModel::recordRemoved(int)
{
    --m_rows;
    endRemoveRows();
}

void TDataSetModel::recordChanged(int row)
{
    if (row < m_rows && !m_columns.empty())
        emit dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1));
}

void TDataSetModel::scrolled(int row)
{
    if (row == m_currentRow)
        return;
    m_currentRow = row;
    emit currentRowChanged(row);
}

void TDataSetModel::dataSetDestroyed()
{
    beginResetModel();
    m_dataSet = nullptr;
    reload();
    endResetModel();
}
