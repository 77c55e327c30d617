#include "lrf/ui/TModeloEdicaoLRF.h"

#include "platform/base/Exception.h"
#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TDataSetModel.h"
#include "platform/dataset/TField.h"

TModeloEdicaoLRF::TModeloEdicaoLRF(TDataSet* dataSet, QObject* parent) : QAbstractTableModel(parent)
{
    setDataSet(dataSet);
}

TModeloEdicaoLRF::~TModeloEdicaoLRF()
{
    if (m_dataSet)
        m_dataSet->removeLink(this);
}

void TModeloEdicaoLRF::setDataSet(TDataSet* dataSet)
{
    if (m_dataSet == dataSet)
        return;
    if (m_dataSet)
        m_dataSet->removeLink(this);
    m_dataSet = dataSet;
    if (m_dataSet)
        m_dataSet->addLink(this);
    recarrega();
}

void TModeloEdicaoLRF::recarrega()
{
    beginResetModel();
    m_colunas.clear();
    m_linhas = 0;
    if (m_dataSet && m_dataSet->Active()) {
        for (const auto& f : m_dataSet->Fields())
            if (f->Visible())
                m_colunas.push_back(f.get());
        m_linhas = m_dataSet->RecordCount() + (m_dataSet->State() == TDataSetState::dsInsert ? 1 : 0);
    }
    endResetModel();
    emit atualMudou(linhaAtual());
}

TField* TModeloEdicaoLRF::fieldAt(int column) const
{
    return column >= 0 && size_t(column) < m_colunas.size() ? m_colunas[size_t(column)] : nullptr;
}

int TModeloEdicaoLRF::linhaAtual() const
{
    if (!m_dataSet || !m_dataSet->Active())
        return -1;
    if (m_dataSet->State() == TDataSetState::dsInsert)
        return m_dataSet->RecordCount();
    return m_dataSet->IsEmpty() ? -1 : m_dataSet->RecNo() - 1;
}

bool TModeloEdicaoLRF::emEdicao(int row) const
{
    const TDataSetState s = m_dataSet ? m_dataSet->State() : TDataSetState::dsInactive;
    return (s == TDataSetState::dsInsert || s == TDataSetState::dsEdit) && row == linhaAtual();
}

bool TModeloEdicaoLRF::falhou(const std::exception_ptr& e)
{
    try {
        std::rethrow_exception(e);
    } catch (const EAbort&) {
        // The row check told the user already.
    } catch (const Exception& x) {
        emit erro(x.Message());
    }
    return false;
}

bool TModeloEdicaoLRF::vaiPara(int row)
{
    if (!m_dataSet || !m_dataSet->Active() || row == linhaAtual())
        return true;
    try {
        m_dataSet->CheckBrowseMode();
        if (row >= 0 && row < m_dataSet->RecordCount())
            m_dataSet->setRecNo(row + 1);
    } catch (...) {
        falhou(std::current_exception());
        emit atualMudou(linhaAtual());
        return false;
    }
    return true;
}

int TModeloEdicaoLRF::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_linhas;
}

int TModeloEdicaoLRF::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_colunas.size());
}

QVariant TModeloEdicaoLRF::data(const QModelIndex& index, int role) const
{
    TField* f = fieldAt(index.column());
    if (!f || !m_dataSet || !m_dataSet->Active() || index.row() < 0 || index.row() >= m_linhas)
        return QVariant();
    const bool proprio = emEdicao(index.row());
    if (!proprio && index.row() >= m_dataSet->RecordCount())
        return QVariant();
    const Variant& v = proprio ? f->Value() : m_dataSet->valueAt(index.row(), *f);
    switch (role) {
    case Qt::DisplayRole:
        return textoExibido ? textoExibido(*f, v) : f->displayTextOf(v);
    case Qt::EditRole:
        return f->asStringOf(v);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(f->Alignment() | Qt::AlignVCenter));
    default:
        return QVariant();
    }
}

QVariant TModeloEdicaoLRF::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QVariant();
    TField* f = fieldAt(section);
    return f ? QVariant(f->DisplayLabel()) : QVariant();
}

Qt::ItemFlags TModeloEdicaoLRF::flags(const QModelIndex& index) const
{
    Qt::ItemFlags fl = QAbstractTableModel::flags(index);
    TField* f = fieldAt(index.column());
    if (f && m_dataSet && !f->ReadOnly() && !f->isCalculated() && m_dataSet->CanModify())
        fl |= Qt::ItemIsEditable;
    return fl;
}

bool TModeloEdicaoLRF::setData(const QModelIndex& index, const QVariant& value, int role)
{
    TField* f = fieldAt(index.column());
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || !f || index.row() >= m_linhas)
        return false;
    if (!emEdicao(index.row())) {
        if (!vaiPara(index.row()))
            return false;
    }
    try {
        if (m_dataSet->State() == TDataSetState::dsBrowse)
            m_dataSet->Edit();
        f->setAsString(value.toString());
    } catch (const EConvertError& e) {
        emit erro(TDataSetModel::TextoNaLinha(index.row() + 1, e.Message()));
        return false;
    } catch (...) {
        return falhou(std::current_exception());
    }
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return true;
}

void TModeloEdicaoLRF::recordChanged(int row)
{
    if (row >= 0 && row < m_linhas)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void TModeloEdicaoLRF::scrolled(int)
{
    emit atualMudou(linhaAtual());
}

void TModeloEdicaoLRF::stateChanged(TDataSetState state)
{
    // Entering edit mode keeps the rows; inserting adds one, leaving edit
    // or insert may move or drop one.
    if (state == TDataSetState::dsEdit)
        linhaMudou(linhaAtual());
    else
        recarrega();
}

void TModeloEdicaoLRF::fieldChanged(TField&)
{
    linhaMudou(linhaAtual());
}

void TModeloEdicaoLRF::linhaMudou(int row)
{
    if (row >= 0 && row < m_linhas && columnCount() > 0)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void TModeloEdicaoLRF::dataSetDestroyed()
{
    beginResetModel();
    m_dataSet = nullptr;
    m_colunas.clear();
    m_linhas = 0;
    endResetModel();
}
