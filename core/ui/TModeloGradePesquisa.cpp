#include "core/ui/TModeloGradePesquisa.h"

#include "core/ui/FuncoesControles.h"

#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TDataSetModel.h"
#include "platform/dataset/TField.h"

#include <QColor>
#include <QHeaderView>
#include <QTableView>

TModeloGradePesquisa::TModeloGradePesquisa(TDataSet* dataSet, QObject* parent)
    : QIdentityProxyModel(parent), m_dataSet(dataSet)
{
    setSourceModel(new TDataSetModel(dataSet, this));
}

QString TModeloGradePesquisa::CampoDaColuna(int coluna) const
{
    const auto* m = static_cast<const TDataSetModel*>(sourceModel());
    const TField* f = m->fieldAt(coluna);
    return f ? f->FieldName() : QString();
}

QVariant TModeloGradePesquisa::data(const QModelIndex& index, int role) const
{
    if (role == Qt::BackgroundRole)
        // The first row counts as row 1, an odd one.
        return QColor(index.row() % 2 == 0 ? QColor(0xEF, 0xEF, 0xE6) : QColor(0xF7, 0xF7, 0xEF));
    if (role == Qt::ForegroundRole)
        return QColor(m_invalida && m_invalida(index.row()) ? Qt::red : Qt::black);
    return QIdentityProxyModel::data(index, role);
}

TModeloGradePesquisa* TModeloGradePesquisa::Instala(QTableView* grade, TDataSet* dataSet)
{
    auto* modelo = new TModeloGradePesquisa(dataSet, grade);
    grade->setModel(modelo);
    QPalette p = grade->palette();
    p.setColor(QPalette::Highlight, QColor(0xF7, 0xDE, 0x9C));
    p.setColor(QPalette::HighlightedText, Qt::black);
    grade->setPalette(p);
    grade->setSelectionBehavior(QAbstractItemView::SelectItems);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->verticalHeader()->hide();
    auto* fonte = static_cast<TDataSetModel*>(modelo->sourceModel());
    QObject::connect(fonte, &TDataSetModel::currentRowChanged, grade, [grade, modelo](int linha) {
        if (modelo->m_sincronizando || linha < 0)
            return;
        modelo->m_sincronizando = true;
        const int coluna = std::max(grade->currentIndex().column(), 0);
        grade->setCurrentIndex(modelo->index(linha, coluna));
        modelo->m_sincronizando = false;
    });
    // The titles read whole, after every reopen too.
    Titulos_Inteiros(grade);
    QObject::connect(modelo, &QAbstractItemModel::modelReset, grade, [grade] { Titulos_Inteiros(grade); });
    // After a reopen or a new filter the grid goes back to the dataset's row.
    QObject::connect(modelo, &QAbstractItemModel::modelReset, grade, [grade, modelo] {
        if (!modelo->m_dataSet->Active() || modelo->m_dataSet->RecNo() <= 0)
            return;
        modelo->m_sincronizando = true;
        const int coluna = std::clamp(modelo->m_coluna, 0, std::max(modelo->columnCount() - 1, 0));
        grade->setCurrentIndex(modelo->index(modelo->m_dataSet->RecNo() - 1, coluna));
        modelo->m_sincronizando = false;
    });
    QObject::connect(grade->selectionModel(), &QItemSelectionModel::currentChanged, grade,
                     [modelo](const QModelIndex& atual, const QModelIndex&) {
                         if (atual.isValid())
                             modelo->m_coluna = atual.column();
                         if (modelo->m_sincronizando || !atual.isValid() || !modelo->m_dataSet->Active())
                             return;
                         modelo->m_sincronizando = true;
                         modelo->m_dataSet->setRecNo(atual.row() + 1);
                         modelo->m_sincronizando = false;
                     });
    return modelo;
}
