#include "registrations/ui/TGradeCadastro.h"

#include "platform/base/Exception.h"

#include "core/ui/FuncoesControles.h"
#include "core/ui/TAplicacao.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"
#include "registrations/ui/TModeloGradeCadastro.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QValidator>

namespace TGradeCadastro_ {

// A pick list takes only the characters of its items, in the items' letter
// case: with "S" and "N", "s" becomes "S" and any other key is refused.
class ValidadorLista : public QValidator {
public:
    ValidadorLista(const QStringList& itens, QObject* parent) : QValidator(parent)
    {
        for (const QString& item : itens)
            for (QChar c : item)
                if (!m_aceitos.contains(c))
                    m_aceitos += c;
    }

    State validate(QString& input, int&) const override
    {
        for (QChar& c : input) {
            if (m_aceitos.contains(c))
                continue;
            const int i = m_aceitos.indexOf(c, 0, Qt::CaseInsensitive);
            if (i < 0)
                return Invalid;
            c = m_aceitos.at(i);
        }
        return Acceptable;
    }

private:
    QString m_aceitos;
};

class Delegado : public QStyledItemDelegate {
public:
    Delegado(TModeloGradeCadastro* modelo, QObject* parent) : QStyledItemDelegate(parent), m_modelo(modelo) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const TColunaGrade* c = m_modelo->Coluna(index.column());
        if (!c)
            return nullptr;
        QLineEdit* edit = nullptr;
        QWidget* editor = nullptr;
        if (c->Tipo == TColunaGrade::TTipo::Lista) {
            auto* lista = new QComboBox(parent);
            lista->setEditable(true);
            lista->setInsertPolicy(QComboBox::NoInsert);
            lista->addItems(c->Itens);
            // Inline completion would fill an empty cell with the first item
            // on a refused key; the typed start is matched on commit instead.
            lista->setCompleter(nullptr);
            edit = lista->lineEdit();
            if (!c->ForaDaLista)
                edit->setValidator(new ValidadorLista(c->Itens, lista));
            editor = lista;
        } else {
            edit = new QLineEdit(parent);
            if (c->Tipo == TColunaGrade::TTipo::Digitos)
                edit->setValidator(
                    new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
            editor = edit;
        }
        edit->setFrame(false);
        const int tamanho = tamanhoMaximo(*c, m_modelo->Campo(index.column()));
        if (tamanho > 0)
            edit->setMaxLength(tamanho);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QString texto = index.data(Qt::EditRole).toString();
        if (auto* lista = qobject_cast<QComboBox*>(editor)) {
            lista->setEditText(texto);
            // The first key typed replaces the value, as in a plain edit.
            lista->lineEdit()->selectAll();
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor))
            edit->setText(texto);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* lista = qobject_cast<QComboBox*>(editor)) {
            const TColunaGrade* c = m_modelo->Coluna(index.column());
            QString item = itemDigitado(*lista);
            if (item.isNull() && c && c->ForaDaLista)
                item = lista->currentText();
            // An empty cell left empty is no change (nor an empty text).
            if (!item.isNull() && !(item.isEmpty() && index.data(Qt::EditRole).toString().isEmpty()))
                model->setData(index, item, Qt::EditRole);
        }
        else if (auto* edit = qobject_cast<QLineEdit*>(editor))
            model->setData(index, edit->text(), Qt::EditRole);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const TColunaGrade* c = m_modelo->Coluna(index.column());
        // The read-only columns of a striped grid mark the current cell with
        // their own colour instead of the selection's.
        if (m_modelo->Zebrado() && c && !c->Editavel
            && (option->state & (QStyle::State_Selected | QStyle::State_HasFocus))) {
            option->backgroundBrush = m_modelo->CorSelecionadaAtual();
            option->state &= ~QStyle::State_Selected;
            option->palette.setColor(QPalette::Text, Qt::black);
        }
    }

private:
    // The item the typed text names: itself, or the one item it begins;
    // a null string (value kept) when it names none or several.
    static QString itemDigitado(const QComboBox& lista)
    {
        const QString texto = lista.currentText();
        if (texto.isEmpty())
            return QStringLiteral("");
        QString unico;
        for (int i = 0; i < lista.count(); ++i) {
            const QString item = lista.itemText(i);
            if (item == texto)
                return item;
            if (item.startsWith(texto)) {
                if (!unico.isNull())
                    return QString();
                unico = item;
            }
        }
        return unico;
    }

    static int tamanhoMaximo(const TColunaGrade& c, const TField* f)
    {
        if (c.TamanhoMaximo > 0)
            return c.TamanhoMaximo;
        return f && isStringType(f->DataType()) && !isBlobType(f->DataType()) ? f->Size() : 0;
    }

    TModeloGradeCadastro* m_modelo;
};

} // namespace TGradeCadastro_

TGradeCadastro::TGradeCadastro(QWidget* parent) : QTableView(parent), m_modelo(new TModeloGradeCadastro(this))
{
    setModel(m_modelo);
    setItemDelegate(new TGradeCadastro_::Delegado(m_modelo, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setAlternatingRowColors(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &TGradeCadastro::OrdenaPor);
    connect(m_modelo, &TModeloGradeCadastro::linhaAtualMudou, this, &TGradeCadastro::linhaDoDataSet);
    connect(m_modelo, &QAbstractItemModel::modelReset, this, &TGradeCadastro::mostraOrdem);
    connect(m_modelo, &QAbstractItemModel::modelReset, this, &TGradeCadastro::aplicaLarguras);
    connect(m_modelo, &TModeloGradeCadastro::edicaoRecusada, this, [this] {
        // Shown once the editor has closed, not from inside its commit.
        const std::exception_ptr erro = m_modelo->UltimoErro();
        // A silent stop: the dataset's own check has said why.
        try {
            if (erro)
                std::rethrow_exception(erro);
        } catch (const EAbort&) {
            return;
        } catch (...) {
        }
        QMetaObject::invokeMethod(
            this, [this, erro] { TAplicacao::TrataExcecao(this, erro); }, Qt::QueuedConnection);
    });
}

TGradeCadastro::~TGradeCadastro()
{
    m_modelo->DefineDataSet(nullptr);
}

void TGradeCadastro::DefineColunas(std::vector<TColunaGrade> colunas)
{
    m_modelo->DefineColunas(std::move(colunas));
}

void TGradeCadastro::aplicaLarguras()
{
    for (int i = 0; i < m_modelo->columnCount(); ++i)
        setColumnWidth(i, m_modelo->Coluna(i)->Largura);
    // A width of 0, or one too small, gives the title's.
    Titulos_Inteiros(this);
}

void TGradeCadastro::DefineDataSet(TClientDataSet* dataSet)
{
    m_modelo->DefineDataSet(dataSet);
}

TClientDataSet* TGradeCadastro::DataSet() const
{
    return m_modelo->DataSet();
}

int TGradeCadastro::Coluna(const QString& campo) const
{
    return m_modelo->ColunaDe(campo);
}

void TGradeCadastro::DefineZebrado(bool v)
{
    m_modelo->DefineZebrado(v);
    viewport()->update();
}

void TGradeCadastro::OrdenaPor(int coluna)
{
    const TColunaGrade* c = m_modelo->Coluna(coluna);
    if (!c || !DataSet())
        return;
    TAplicacao::Entrega(
        [&] {
            Ordena_CDS(DataSet(), c->Campo);
            return true;
        },
        this);
    mostraOrdem();
}

QWidget* TGradeCadastro::editorAberto() const
{
    if (state() != QAbstractItemView::EditingState)
        return nullptr;
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (w->parentWidget() == viewport())
            return w;
    return nullptr;
}

void TGradeCadastro::ConfirmaEdicao()
{
    if (QWidget* editor = editorAberto()) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TGradeCadastro::DescartaEdicao()
{
    if (QWidget* editor = editorAberto())
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void TGradeCadastro::mostraOrdem()
{
    TClientDataSet* ds = DataSet();
    const QString indice = ds ? ds->IndexName() : QString();
    static const QString asc = QStringLiteral("_index_asc");
    static const QString desc = QStringLiteral("_index_desc");
    int coluna = -1;
    Qt::SortOrder ordem = Qt::AscendingOrder;
    if (indice.endsWith(asc, Qt::CaseInsensitive)) {
        coluna = Coluna(indice.chopped(asc.size()));
    } else if (indice.endsWith(desc, Qt::CaseInsensitive)) {
        coluna = Coluna(indice.chopped(desc.size()));
        ordem = Qt::DescendingOrder;
    }
    horizontalHeader()->setSortIndicatorShown(coluna >= 0);
    if (coluna >= 0)
        horizontalHeader()->setSortIndicator(coluna, ordem);
}

QWidget* TGradeCadastro::Legenda(QWidget* parent)
{
    auto* legenda = new QWidget(parent);
    legenda->setObjectName(QStringLiteral("LegendaEditaveis"));
    auto* l = new QHBoxLayout(legenda);
    l->setContentsMargins(0, 0, 0, 0);
    auto* cor = new QLabel(legenda);
    cor->setObjectName(QStringLiteral("CorEditaveis"));
    cor->setFixedSize(16, 16);
    cor->setFrameShape(QFrame::Box);
    cor->setAutoFillBackground(true);
    QPalette p = cor->palette();
    p.setColor(QPalette::Window, TModeloGradeCadastro::CorEditavel());
    cor->setPalette(p);
    l->addWidget(cor);
    auto* texto = new QLabel(QStringLiteral("Colunas Editáveis"), legenda);
    texto->setObjectName(QStringLiteral("TextoEditaveis"));
    l->addWidget(texto);
    l->addStretch(1);
    return legenda;
}

void TGradeCadastro::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    TClientDataSet* ds = DataSet();
    if (!current.isValid() || !ds || !ds->Active() || ds->State() != TDataSetState::dsBrowse)
        return;
    if (ds->RecNo() != current.row() + 1)
        TAplicacao::Entrega(
            [&] {
                ds->setRecNo(current.row() + 1);
                return true;
            },
            this);
}

void TGradeCadastro::linhaDoDataSet(int linha)
{
    if (linha < 0 || linha >= m_modelo->rowCount() || currentIndex().row() == linha)
        return;
    const int coluna = std::max(currentIndex().column(), 0);
    selectionModel()->setCurrentIndex(m_modelo->index(linha, coluna), QItemSelectionModel::ClearAndSelect);
}
