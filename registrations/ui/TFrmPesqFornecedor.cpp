#include "registrations/ui/TFrmPesqFornecedor.h"

#include "core/ui/FuncoesControles.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "core/ui/TModeloGradePesquisa.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace TFrmPesqFornecedor_ {

const QString kSelecao = QStringLiteral(
    "SELECT CODIF, NOME, NOM_FANT, CEPCI, MATRICULA, INSMF, CODIF AS CODIGO FROM DESFOR ");

struct Coluna {
    const char* campo;
    const char* titulo;
};
const Coluna kColunas[] = {{"CODIF", "Código"},     {"NOME", "Nome"},           {"NOM_FANT", "Nome Fantasia"},
                           {"CEPCI", "Cidade"},     {"MATRICULA", "Matricula"}, {"INSMF", "CPF ou CNPJ"}};

// The mark of the ordering column in the first row, 20 pixels from the cell's right edge.
class MarcaOrdem : public QStyledItemDelegate {
public:
    MarcaOrdem(TFrmPesqFornecedor* janela, TModeloGradePesquisa* modelo)
        : QStyledItemDelegate(janela), m_janela(janela), m_modelo(modelo)
    {
    }

    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        QStyledItemDelegate::paint(p, opcao, indice);
        if (indice.row() != 0 || m_modelo->CampoDaColuna(indice.column()).compare(m_janela->CampoOrdenado(),
                                                                                  Qt::CaseInsensitive) != 0)
            return;
        QStyleOption seta;
        const int lado = qMin(10, opcao.rect.height() - 4);
        seta.rect = QRect(opcao.rect.right() - 20, opcao.rect.center().y() - lado / 2, lado, lado);
        seta.palette = opcao.palette;
        seta.palette.setColor(QPalette::ButtonText, Qt::black);
        const QStyle* estilo = opcao.widget ? opcao.widget->style() : nullptr;
        if (estilo)
            estilo->drawPrimitive(QStyle::PE_IndicatorArrowDown, &seta, p, opcao.widget);
    }

private:
    TFrmPesqFornecedor* m_janela;
    TModeloGradePesquisa* m_modelo;
};

QRadioButton* opcao(const char* texto, const char* nome, QWidget* pai, QLayout* l)
{
    auto* r = new QRadioButton(QString::fromUtf8(texto), pai);
    r->setObjectName(QLatin1String(nome));
    l->addWidget(r);
    return r;
}

} // namespace TFrmPesqFornecedor_

TFrmPesqFornecedor::TFrmPesqFornecedor(QWidget* parent, TFDConnection* conexao)
    : QDialog(parent), qrFornecedor(conexao ? conexao : (DM ? &DM->Conexao : nullptr))
{
    using namespace TFrmPesqFornecedor_;
    setObjectName(QStringLiteral("FrmPesqFornecedor"));
    resize(820, 480);
    auto* raiz = new QVBoxLayout(this);
    PnTitulo = new QLabel(QStringLiteral("   PESQUISA FORNECEDOR"), this);
    PnTitulo->setObjectName(QStringLiteral("PnTitulo"));
    QFont negrito = PnTitulo->font();
    negrito.setBold(true);
    PnTitulo->setFont(negrito);
    raiz->addWidget(PnTitulo);

    auto* topo = new QHBoxLayout;
    rgOpcoes = new QGroupBox(QStringLiteral("Opções de Pesquisa"), this);
    auto* lo = new QHBoxLayout(rgOpcoes);
    rbCodigo = opcao("&1- Código", "rbCodigo", rgOpcoes, lo);
    rbRazaoSocial = opcao("&2- Razão Social", "rbRazaoSocial", rgOpcoes, lo);
    rbNomeFantasia = opcao("&3- Nome Fantasia", "rbNomeFantasia", rgOpcoes, lo);
    rbCodigo->setChecked(true);
    rgFiltro = new QGroupBox(QStringLiteral("Filtro"), this);
    auto* lf = new QHBoxLayout(rgFiltro);
    rbComecaCom = opcao("&4- Começa com", "rbComecaCom", rgFiltro, lf);
    rbContem = opcao("&5- Contém", "rbContem", rgFiltro, lf);
    rbComecaCom->setChecked(true);
    topo->addWidget(rgOpcoes);
    topo->addWidget(rgFiltro);
    raiz->addLayout(topo);

    auto* busca = new QHBoxLayout;
    edtPesquisa = new QLineEdit(this);
    edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    edtPesquisa->installEventFilter(this);
    btnPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), this);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnPesquisar->setAutoDefault(false);
    busca->addWidget(edtPesquisa, 1);
    busca->addWidget(btnPesquisar);
    raiz->addLayout(busca);

    qrFornecedor.setSQL(kSelecao + QStringLiteral("ORDER BY NOME"));
    // The grid's titles; CODIGO is there for the caller only.
    qrFornecedor.AfterOpen = [](TDataSet& ds) {
        for (const auto& f : ds.Fields()) {
            const QString campo = f->FieldName();
            const Coluna* c = std::find_if(std::begin(kColunas), std::end(kColunas), [&campo](const Coluna& k) {
                return campo.compare(QLatin1String(k.campo), Qt::CaseInsensitive) == 0;
            });
            if (c == std::end(kColunas))
                f->setVisible(false);
            else
                f->setDisplayLabel(QString::fromUtf8(c->titulo));
        }
    };
    Grade = new QTableView(this);
    Grade->setObjectName(QStringLiteral("Grade"));
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_modelo = TModeloGradePesquisa::Instala(Grade, &qrFornecedor);
    Grade->setItemDelegate(new MarcaOrdem(this, m_modelo));
    Grade->horizontalHeader()->setStretchLastSection(true);
    Grade->installEventFilter(this);
    raiz->addWidget(Grade, 1);

    auto* botoes = new QHBoxLayout;
    btnNovo = new QPushButton(QStringLiteral("&Novo"), this);
    btnConfirmar = new QPushButton(QStringLiteral("&Confirmar"), this);
    btnCancelar = new QPushButton(QStringLiteral("Cancela&r"), this);
    for (QPushButton* b : {btnNovo, btnConfirmar, btnCancelar})
        b->setAutoDefault(false);
    botoes->addWidget(btnNovo);
    botoes->addStretch(1);
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnCancelar);
    raiz->addLayout(botoes);

    // Upper case as it is typed, the cursor kept.
    connect(edtPesquisa, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString maiusculo = t.toUpper();
        if (maiusculo == t)
            return;
        const int pos = edtPesquisa->cursorPosition();
        edtPesquisa->setText(maiusculo);
        edtPesquisa->setCursorPosition(pos);
    });
    for (QRadioButton* r : {rbCodigo, rbRazaoSocial, rbNomeFantasia})
        connect(r, &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado)
                opcaoMudou();
        });
    for (QRadioButton* r : {rbComecaCom, rbContem})
        connect(r, &QRadioButton::clicked, this, [this] { edtPesquisa->setFocus(); });
    connect(btnPesquisar, &QPushButton::clicked, this, &TFrmPesqFornecedor::Pesquisar);
    connect(btnConfirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grade, &QTableView::doubleClicked, this, &QDialog::accept);
    connect(Grade->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int coluna) { OrdenaPor(m_modelo->CampoDaColuna(coluna)); });
    opcaoMudou();

    qrFornecedor.Open();
}

void TFrmPesqFornecedor::opcaoMudou() { rgFiltro->setEnabled(!rbCodigo->isChecked()); }

void TFrmPesqFornecedor::Pesquisar()
{
    using namespace TFrmPesqFornecedor_;
    const QString texto = edtPesquisa->text();
    QString sql = kSelecao;
    QString valor;
    if (!texto.trimmed().isEmpty()) {
        if (rbCodigo->isChecked()) {
            sql += QStringLiteral("WHERE CAST(CODIF AS VARCHAR(12)) LIKE CAST(:TEXTO AS VARCHAR(100)) ");
            valor = texto;
        } else {
            sql += rbRazaoSocial->isChecked() ? QStringLiteral("WHERE UPPER(NOME) ") : QStringLiteral("WHERE UPPER(NOM_FANT) ");
            sql += QStringLiteral("LIKE CAST(:TEXTO AS VARCHAR(300)) ");
            valor = (rbContem->isChecked() ? QStringLiteral("%") : QString()) + texto + QStringLiteral("%");
        }
    }
    sql += QStringLiteral("ORDER BY NOME");
    qrFornecedor.Close();
    qrFornecedor.setSQL(sql);
    if (!valor.isEmpty())
        qrFornecedor.ParamByName(QStringLiteral("TEXTO")).setAsString(valor);
    qrFornecedor.Open();
    Grade->setFocus();
}

void TFrmPesqFornecedor::OrdenaPor(const QString& campo)
{
    if (campo.isEmpty() || !qrFornecedor.Active())
        return;
    Ordena_DataSet(&qrFornecedor, campo);
    Grade->viewport()->update();
}

QString TFrmPesqFornecedor::CampoOrdenado() const
{
    const QString indice = qrFornecedor.IndexName();
    const qsizetype fim = indice.indexOf(QLatin1String("_index_"));
    return fim > 0 ? indice.left(fim) : QStringLiteral("NOME");
}

void TFrmPesqFornecedor::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    setWindowTitle(Versao_Sistema(QStringLiteral("Contas")));
}

bool TFrmPesqFornecedor::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (o == edtPesquisa)
                Pesquisar();
            else if (o == Grade)
                btnConfirmar->click();
            else
                return QDialog::eventFilter(o, e);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

bool TFrmPesqFornecedor::Escolher(QWidget* pai, QString& codigo)
{
    if (!DM)
        return false;
    TFrmPesqFornecedor janela(pai);
    if (janela.exec() != QDialog::Accepted || !janela.qrFornecedor.Active() || janela.qrFornecedor.IsEmpty())
        return false;
    codigo = janela.qrFornecedor.FieldByName(QStringLiteral("CODIGO")).AsString();
    return true;
}
