#include "registrations/ui/TModeloGradeCadastro.h"

#include "controls/ui/TEvFocusColor.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"

TModeloGradeCadastro::TModeloGradeCadastro(QObject* parent) : TDataSetModel(nullptr, parent)
{
    setEditable(true);
}

QColor TModeloGradeCadastro::CorEditavel()
{
    return clMoneyGreen;
}

void TModeloGradeCadastro::DefineColunas(std::vector<TColunaGrade> colunas)
{
    m_colunas = std::move(colunas);
    refresh();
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

TClientDataSet* TModeloGradeCadastro::DataSet() const
{
    return static_cast<TClientDataSet*>(dataSet());
}

void TModeloGradeCadastro::DefineDataSet(TClientDataSet* dataSet)
{
    setDataSet(dataSet);
}

void TModeloGradeCadastro::DefineZebrado(bool v)
{
    if (m_zebrado == v)
        return;
    m_zebrado = v;
    if (rowCount() > 0 && !m_colunas.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, int(m_colunas.size()) - 1), {Qt::BackgroundRole});
}

void TModeloGradeCadastro::DefineCoresZebra(const QColor& impar, const QColor& par, const QColor& selecionada)
{
    m_corImpar = impar;
    m_corPar = par;
    m_corSelecionada = selecionada;
    if (m_zebrado && rowCount() > 0 && !m_colunas.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, int(m_colunas.size()) - 1), {Qt::BackgroundRole});
}

std::vector<TField*> TModeloGradeCadastro::columnFields() const
{
    // Fields are looked up again: reopening a dataset may give it new ones.
    std::vector<TField*> campos(m_colunas.size(), nullptr);
    if (dataSet() && dataSet()->Active())
        for (size_t i = 0; i < m_colunas.size(); ++i)
            campos[i] = dataSet()->FindField(m_colunas[i].Campo);
    return campos;
}

QVariant TModeloGradeCadastro::data(const QModelIndex& index, int role) const
{
    const TColunaGrade* c = Coluna(index.column());
    if (!c || !Campo(index.column()) || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    switch (role) {
    case Qt::BackgroundRole:
        if (c->Editavel)
            return CorEditavel();
        if (m_zebrado)
            return index.row() % 2 == 0 ? m_corImpar : m_corPar; // row 0 is record 1
        return QVariant();
    case Qt::ForegroundRole:
        if (c->Editavel || m_zebrado)
            return QColor(Qt::black);
        return QVariant();
    case Qt::DisplayRole:
        if (c->Exibe) {
            const TField* f = Campo(index.column());
            return c->Exibe(*f, dataSet()->valueAt(index.row(), *f));
        }
        return TDataSetModel::data(index, role);
    default:
        return TDataSetModel::data(index, role);
    }
}

QVariant TModeloGradeCadastro::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation == Qt::Vertical)
        return TDataSetModel::headerData(section, orientation, role);
    const TColunaGrade* c = Coluna(section);
    return c ? QVariant(c->Titulo) : QVariant();
}

Qt::ItemFlags TModeloGradeCadastro::flags(const QModelIndex& index) const
{
    Qt::ItemFlags fl = TDataSetModel::flags(index);
    const TColunaGrade* c = Coluna(index.column());
    if (!c || !c->Editavel)
        fl &= ~Qt::ItemIsEditable;
    return fl;
}

bool TModeloGradeCadastro::setData(const QModelIndex& index, const QVariant& value, int role)
{
    m_ultimoErro = nullptr;
    return TDataSetModel::setData(index, value, role);
}

void TModeloGradeCadastro::writeText(int column, TField& field, const QString& text)
{
    const TColunaGrade* c = Coluna(column);
    if (c && c->DefineTexto)
        c->DefineTexto(field, text);
    else
        TDataSetModel::writeText(column, field, text);
}

void TModeloGradeCadastro::editRefused(std::exception_ptr error)
{
    m_ultimoErro = error;
    emit edicaoRecusada();
}

void TModeloGradeCadastro::scrolled(int row)
{
    TDataSetModel::scrolled(row);
    emit linhaAtualMudou(row);
}
