#include "controls/ui/TFrmDialogSelect.h"

#include "platform/base/Exception.h"
#include "platform/dataset/TDataSet.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

// The grid's columns over the dataset; in multi-select mode the first column
// is the tick of the Boolean field, the only one that can be edited, and a
// tick is posted at once.
class TDialogSelectModel : public QAbstractTableModel, private TDataLink {
public:
    struct Column {
        QString fieldName;
        QString title;
        int width = 0;
        IDialogSelect::TGetDisplayTextEvent onGetDisplayText;
        TField* field = nullptr;
        bool check = false;
    };

    explicit TDialogSelectModel(QObject* parent) : QAbstractTableModel(parent) { }
    ~TDialogSelectModel() override
    {
        if (m_dataSet)
            m_dataSet->removeLink(this);
    }

    std::vector<Column> columns;
    std::function<void(int)> onScrolled;

    void attach(TDataSet* dataSet)
    {
        beginResetModel();
        if (m_dataSet)
            m_dataSet->removeLink(this);
        m_dataSet = dataSet;
        m_dataSet->addLink(this);
        for (Column& c : columns)
            c.field = &m_dataSet->FieldByName(c.fieldName);
        m_rows = m_dataSet->RecordCount();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(columns.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!m_dataSet || index.row() >= m_rows || index.column() >= int(columns.size()))
            return {};
        const Column& c = columns[size_t(index.column())];
        const Variant& v = m_dataSet->valueAt(index.row(), *c.field);
        if (c.check) {
            if (role == Qt::CheckStateRole)
                return !v.isNull() && v.toBool() ? Qt::Checked : Qt::Unchecked;
            return {};
        }
        switch (role) {
        case Qt::DisplayRole: {
            QString text = c.field->displayTextOf(v);
            if (c.onGetDisplayText)
                c.onGetDisplayText(*c.field, v, text);
            return text;
        }
        case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::Alignment(c.field->Alignment() | Qt::AlignVCenter));
        default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section >= int(columns.size()))
            return QAbstractTableModel::headerData(section, orientation, role);
        const Column& c = columns[size_t(section)];
        if (role == Qt::DisplayRole)
            return c.title;
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(
                Qt::Alignment((c.width <= 100 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter));
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        if (index.column() < int(columns.size()) && columns[size_t(index.column())].check)
            f |= Qt::ItemIsUserCheckable;
        return f;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::CheckStateRole || !m_dataSet || index.row() >= m_rows || !columns[size_t(index.column())].check)
            return false;
        TField* f = columns[size_t(index.column())].field;
        m_dataSet->setRecNo(index.row() + 1);
        m_dataSet->Edit();
        f->setAsBoolean(value.toInt() == Qt::Checked);
        m_dataSet->Post();
        return true;
    }

private:
    void dataSetChanged() override
    {
        beginResetModel();
        m_rows = m_dataSet ? m_dataSet->RecordCount() : 0;
        endResetModel();
        scrolled(m_dataSet && m_rows > 0 ? m_dataSet->RecNo() - 1 : -1);
    }
    void fieldsChanged() override { dataSetChanged(); }
    void recordAboutToBeInserted(int row) override { beginInsertRows({}, row, row); }
    void recordInserted(int) override
    {
        ++m_rows;
        endInsertRows();
    }
    void recordAboutToBeRemoved(int row) override { beginRemoveRows({}, row, row); }
    void recordRemoved(int) override
    {
        --m_rows;
        endRemoveRows();
    }
    void recordChanged(int row) override
    {
        if (row < m_rows && !columns.empty())
            emit dataChanged(index(row, 0), index(row, int(columns.size()) - 1));
    }
    void scrolled(int row) override
    {
        if (onScrolled)
            onScrolled(row);
    }
    void dataSetDestroyed() override
    {
        beginResetModel();
        m_dataSet = nullptr;
        m_rows = 0;
        endResetModel();
    }

    TDataSet* m_dataSet = nullptr;
    int m_rows = 0;
};

namespace TFrmDialogSelect_ {

// The grid shows a text of its own when it has no rows.
class SelectGrid : public QTableView {
public:
    using QTableView::QTableView;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QTableView::paintEvent(event);
        if (model() && model()->rowCount() == 0) {
            QPainter p(viewport());
            p.drawText(viewport()->rect().adjusted(0, 8, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                QStringLiteral("<Nenhum registro selecionado>"));
        }
    }
};

QToolButton* navButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setFixedSize(28, 28);
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A field name as the filter reads it: plain when it is a plain name,
// otherwise in brackets (or double quotes when it holds a bracket).
QString filterName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    static const QStringList words = {QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("NOT"),
        QStringLiteral("LIKE"), QStringLiteral("IN"), QStringLiteral("IS"), QStringLiteral("NULL"),
        QStringLiteral("TRUE"), QStringLiteral("FALSE")};
    if (plain.match(name).hasMatch() && !words.contains(name.toUpper()))
        return name;
    if (!name.contains(QLatin1Char(']')))
        return QLatin1Char('[') + name + QLatin1Char(']');
    if (!name.contains(QLatin1Char('"')))
        return QLatin1Char('"') + name + QLatin1Char('"');
    return QString();
}

QString quoted(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

} // namespace TFrmDialogSelect_

TFrmDialogSelect::TFrmDialogSelect(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Pesquisa"));
    QFont f(QStringLiteral("Segoe UI"));
    f.setPixelSize(11);
    setFont(f);
    resize(784, 561);

    auto* top = new QWidget(this);
    top->setFixedHeight(57);
    auto* lblPesquisa = new QLabel(QStringLiteral("Informe o conteúdo a ser pesquisado:"), top);
    edtPesquisa = new QLineEdit(top);
    edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    edtPesquisa->setToolTip(QStringLiteral("Informe o conteúdo a ser pesquisado"));
    edtPesquisa->setPlaceholderText(
        QStringLiteral("Será feita uma busca em todos os registros exibidos na grade abaixo..."));
    // Upper case only, as typed.
    connect(edtPesquisa, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            const int at = edtPesquisa->cursorPosition();
            edtPesquisa->setText(upper);
            edtPesquisa->setCursorPosition(at);
        }
    });
    btnAplicarFiltro = new QPushButton(QStringLiteral("Filtrar"), top);
    btnAplicarFiltro->setObjectName(QStringLiteral("btnAplicarFiltro"));
    btnAplicarFiltro->setToolTip(QStringLiteral("Aplicar filtro de busca"));
    btnAplicarFiltro->setAutoDefault(false);
    connect(btnAplicarFiltro, &QPushButton::clicked, this, &TFrmDialogSelect::ApplySearchFilter);
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(8, 4, 8, 4);
    topLayout->addWidget(lblPesquisa);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(edtPesquisa, 1);
    searchRow->addWidget(btnAplicarFiltro);
    topLayout->addLayout(searchRow);

    DBGridVisualizar = new TFrmDialogSelect_::SelectGrid(this);
    DBGridVisualizar->setObjectName(QStringLiteral("DBGridVisualizar"));
    DBGridVisualizar->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridVisualizar->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridVisualizar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridVisualizar->setAlternatingRowColors(true);
    DBGridVisualizar->verticalHeader()->setDefaultSectionSize(20);
    QPalette gp = DBGridVisualizar->palette();
    gp.setColor(QPalette::Base, Qt::white);
    gp.setColor(QPalette::AlternateBase, QColor(0xDD, 0xEC, 0xE8));
    gp.setColor(QPalette::Highlight, QColor(0xC5, 0xDA, 0xDA));
    gp.setColor(QPalette::HighlightedText, Qt::black);
    DBGridVisualizar->setPalette(gp);
    m_model = new TDialogSelectModel(this);
    m_model->onScrolled = [this](int row) { followDataSet(row); };
    DBGridVisualizar->setModel(m_model);
    connect(DBGridVisualizar->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) {
            if (m_dataSet && current.isValid() && m_dataSet->RecNo() != current.row() + 1)
                m_dataSet->setRecNo(current.row() + 1);
            showRecordInfo();
        });
    connect(DBGridVisualizar, &QTableView::doubleClicked, this, [this] { confirm(); });

    auto* footer = new QWidget(this);
    footer->setFixedHeight(30);
    footer->setAutoFillBackground(true);
    QPalette fp = footer->palette();
    fp.setColor(QPalette::Window, QColor(0xF7, 0xF7, 0xF7));
    footer->setPalette(fp);
    btnPrimeiro = TFrmDialogSelect_::navButton(footer, QStyle::SP_MediaSkipBackward, QStringLiteral("Primeiro registro"));
    btnAnterior = TFrmDialogSelect_::navButton(footer, QStyle::SP_MediaSeekBackward, QStringLiteral("Registro anterior"));
    btnProximo = TFrmDialogSelect_::navButton(footer, QStyle::SP_MediaSeekForward, QStringLiteral("Próximo registro"));
    btnUltimo = TFrmDialogSelect_::navButton(footer, QStyle::SP_MediaSkipForward, QStringLiteral("Último registro"));
    connect(btnPrimeiro, &QToolButton::clicked, this, [this] {
        if (m_dataSet)
            m_dataSet->First();
    });
    connect(btnAnterior, &QToolButton::clicked, this, [this] {
        if (m_dataSet)
            m_dataSet->Prior();
    });
    connect(btnProximo, &QToolButton::clicked, this, [this] {
        if (m_dataSet)
            m_dataSet->Next();
    });
    connect(btnUltimo, &QToolButton::clicked, this, [this] {
        if (m_dataSet)
            m_dataSet->Last();
    });
    lblRegistro = new QLabel(footer);
    btnConfirmarPesquisa = new QPushButton(QStringLiteral("Confirmar (F2)"), footer);
    btnConfirmarPesquisa->setObjectName(QStringLiteral("btnConfirmarPesquisa"));
    btnConfirmarPesquisa->setToolTip(QStringLiteral("Confirmar operação"));
    btnConfirmarPesquisa->setAutoDefault(false);
    connect(btnConfirmarPesquisa, &QPushButton::clicked, this, &QDialog::accept);
    btnCancelarPesquisa = new QPushButton(QStringLiteral("Cancelar (F4)"), footer);
    btnCancelarPesquisa->setObjectName(QStringLiteral("btnCancelarPesquisa"));
    btnCancelarPesquisa->setToolTip(QStringLiteral("Cancelar operação"));
    btnCancelarPesquisa->setAutoDefault(false);
    connect(btnCancelarPesquisa, &QPushButton::clicked, this, &QDialog::reject);
    auto* footLayout = new QHBoxLayout(footer);
    footLayout->setContentsMargins(2, 1, 2, 1);
    footLayout->setSpacing(1);
    for (QToolButton* b : {btnPrimeiro, btnAnterior, btnProximo, btnUltimo})
        footLayout->addWidget(b);
    footLayout->addSpacing(8);
    footLayout->addWidget(lblRegistro, 1);
    footLayout->addWidget(btnConfirmarPesquisa);
    footLayout->addWidget(btnCancelarPesquisa);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    layout->addWidget(DBGridVisualizar, 1);
    layout->addWidget(footer);
}

TFrmDialogSelect::~TFrmDialogSelect() = default;

void TFrmDialogSelect::setColumnAutoWidth(bool v) { m_autoWidth = v; }

void TFrmDialogSelect::AddColumn(
    const QString& AFieldName, const QString& ATitle, int AWidth, IDialogSelect::TGetDisplayTextEvent AOnGetDisplayText)
{
    TDialogSelectModel::Column c;
    c.fieldName = AFieldName;
    c.title = ATitle;
    c.width = AWidth;
    c.onGetDisplayText = std::move(AOnGetDisplayText);
    m_model->columns.push_back(std::move(c));
}

void TFrmDialogSelect::AddCheckColumn()
{
    TDialogSelectModel::Column c;
    c.fieldName = m_multiSelectField ? m_multiSelectField->FieldName() : QString();
    c.title = QStringLiteral("...");
    c.width = 25;
    c.check = true;
    m_model->columns.insert(m_model->columns.begin(), std::move(c));
    DBGridVisualizar->setSelectionBehavior(QAbstractItemView::SelectItems);
    DBGridVisualizar->setEditTriggers(QAbstractItemView::AllEditTriggers);
}

void TFrmDialogSelect::prepare()
{
    if (!m_dataSet)
        throw Exception(QStringLiteral("DataSet not assigned!"));
    // Without a column of its own the grid shows every visible field.
    if (m_model->columns.empty())
        for (const auto& f : m_dataSet->Fields())
            if (f->Visible())
                AddColumn(f->FieldName(), f->DisplayLabel(), 0, nullptr);
    if (m_multiSelect && !(m_model->columns.size() && m_model->columns.front().check))
        AddCheckColumn();
    m_model->attach(m_dataSet);
    btnConfirmarPesquisa->setVisible(!m_dataSet->IsEmpty());

    QHeaderView* h = DBGridVisualizar->horizontalHeader();
    for (int i = 0; i < int(m_model->columns.size()); ++i) {
        const int w = m_model->columns[size_t(i)].width;
        if (m_autoWidth)
            h->setSectionResizeMode(i, m_model->columns[size_t(i)].check ? QHeaderView::Fixed : QHeaderView::Stretch);
        if (w > 0)
            DBGridVisualizar->setColumnWidth(i, w);
    }
    followDataSet(m_dataSet->IsEmpty() ? -1 : m_dataSet->RecNo() - 1);
}

int TFrmDialogSelect::Execute()
{
    prepare();
    return exec();
}

void TFrmDialogSelect::ApplySearchFilter()
{
    if (!m_dataSet)
        return;
    m_dataSet->setFiltered(false);
    const QString text = edtPesquisa->text();
    if (text.trimmed().isEmpty())
        return;
    const QString pattern = TFrmDialogSelect_::quoted(QLatin1Char('%') + text.toUpper() + QLatin1Char('%'));
    QString filter;
    for (const auto& f : m_dataSet->Fields()) {
        const QString name = TFrmDialogSelect_::filterName(f->FieldName());
        if (name.isEmpty())
            continue;
        if (!filter.isEmpty())
            filter += QStringLiteral(" or");
        filter += QStringLiteral(" (upper(") + name + QStringLiteral(") like ") + pattern + QLatin1Char(')');
    }
    m_dataSet->setFilter(filter);
    m_dataSet->setFiltered(true);
}

void TFrmDialogSelect::confirm()
{
    if (btnConfirmarPesquisa->isVisible())
        btnConfirmarPesquisa->click();
}

void TFrmDialogSelect::followDataSet(int row)
{
    if (row >= 0 && row < m_model->rowCount()) {
        const int column = std::max(0, DBGridVisualizar->currentIndex().column());
        const QModelIndex at = m_model->index(row, column);
        if (DBGridVisualizar->currentIndex() != at)
            DBGridVisualizar->setCurrentIndex(at);
    }
    showRecordInfo();
}

void TFrmDialogSelect::showRecordInfo()
{
    if (!m_dataSet || !m_dataSet->Active()) {
        lblRegistro->clear();
        return;
    }
    lblRegistro->setText(QStringLiteral("Registro %1 de %2").arg(m_dataSet->RecNo()).arg(m_dataSet->RecordCount()));
}

void TFrmDialogSelect::done(int result)
{
    if (m_dataSet && m_dataSet->Active()) {
        if (m_multiSelect
            && (m_dataSet->State() == TDataSetState::dsEdit || m_dataSet->State() == TDataSetState::dsInsert))
            m_dataSet->Post();
        // Taking the filter off must not lose the chosen record.
        const TBookmark chosen = m_dataSet->GetBookmark();
        m_dataSet->setFiltered(false);
        if (!chosen.isNull() && m_dataSet->BookmarkValid(chosen))
            m_dataSet->GotoBookmark(chosen);
    }
    QDialog::done(result);
}

void TFrmDialogSelect::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The window sees the keys before its controls do.
    qApp->installEventFilter(this);
}

void TFrmDialogSelect::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    QDialog::hideEvent(event);
}

bool TFrmDialogSelect::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()
        || static_cast<QWidget*>(watched)->window() != this)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_F2: confirm(); return true;
    case Qt::Key_F4: btnCancelarPesquisa->click(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (watched == edtPesquisa) {
            ApplySearchFilter();
            return true;
        }
        break;
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}
