#include "reports/ui/TFrmRelatorios.h"

#include "core/ui/TJanelasModulo.h"
#include "platform/ui/IDialogService.h"
#include "reports/TDmRelatorios.h"
#include "reports/ui/TFrmImpCredAdicExcesso.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <iterator>

namespace TFrmRelatorios_ {

struct Item {
    const char* texto;
    const char* classe;
};

const Item kItens[] = {
    {"Controle dos Créditos Adicionais (Excesso)", "TFrmImpCredAdicExcesso"},
    {"Controle dos Créditos Adicionais (Superavit Financeiro)", "TFrmSuplementacaoSuperavit"},
    {"Comparativo de Receita Prevista/Arrecadada (Bimestral)", "TFrmComparaReceitaBim"},
};

} // namespace TFrmRelatorios_

TFrmRelatorios::TFrmRelatorios(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("FrmRelatorios"));
    setWindowTitle(QStringLiteral("Demonstrativos da Resolução 012/2016"));

    PnTitulo = new QLabel(QStringLiteral("  Demonstrativos da Resolução 012/2016"), this);
    PnTitulo->setObjectName(QStringLiteral("PnTitulo"));
    PnTitulo->setStyleSheet(
        QStringLiteral("background-color: #23486B; color: white; font-weight: bold; padding: 8px 4px;"));

    lstMensais = new QTreeWidget(this);
    lstMensais->setObjectName(QStringLiteral("lstMensais"));
    lstMensais->setColumnCount(1);
    lstMensais->setHeaderLabels({QStringLiteral("DESCRIÇÃO DO DEMONSTRATIVO")});
    lstMensais->setRootIsDecorated(false);
    lstMensais->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstMensais->setSelectionMode(QAbstractItemView::SingleSelection);
    lstMensais->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstMensais->header()->setStretchLastSection(true);
    for (const TFrmRelatorios_::Item& i : TFrmRelatorios_::kItens) {
        auto* item = new QTreeWidgetItem(lstMensais, {QString::fromUtf8(i.texto)});
        // The boxes are drawn, never ticked.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(0, Qt::Unchecked);
    }

    fechar = new QPushButton(QStringLiteral("Fecha&r"), this);
    fechar->setObjectName(QStringLiteral("fechar"));
    fechar->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(fechar);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(PnTitulo);
    raiz->addWidget(lstMensais, 1);
    raiz->addLayout(botoes);
    resize(560, 300);

    connect(lstMensais, &QTreeWidget::itemClicked, this, [this] { lstMensaisClick(); });
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmRelatorios::~TFrmRelatorios() = default;

QString TFrmRelatorios::ClasseDoItem(int indice)
{
    if (indice < 0 || indice >= int(std::size(TFrmRelatorios_::kItens)))
        return {};
    return QLatin1String(TFrmRelatorios_::kItens[indice].classe);
}

void TFrmRelatorios::showEvent(QShowEvent* e)
{
    TForm::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TFrmRelatorios::FormShow()
{
    if (!_dmRelatorios)
        _dmRelatorios = std::make_unique<TDmRelatorios>();
}

void TFrmRelatorios::FormClose()
{
    _dmRelatorios.reset();
}

void TFrmRelatorios::done(int r)
{
    FormClose();
    TForm::done(r);
}

void TFrmRelatorios::abreModal(QWidget* janela)
{
    std::unique_ptr<QWidget> dono(janela);
    if (auto* d = qobject_cast<QDialog*>(janela)) {
        d->setParent(this, d->windowFlags() | Qt::Dialog);
        d->exec();
        return;
    }
    QDialog moldura(this);
    moldura.setWindowTitle(janela->windowTitle());
    auto* l = new QVBoxLayout(&moldura);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(dono.release());
    moldura.exec();
}

void TFrmRelatorios::lstMensaisClick()
{
    const QList<QTreeWidgetItem*> escolhidos = lstMensais->selectedItems();
    if (escolhidos.isEmpty())
        return;
    const int indice = lstMensais->indexOfTopLevelItem(escolhidos.first());
    if (indice == 0) {
        auto* janela = new TFrmImpCredAdicExcesso;
        janela->_dmRelatorios = _dmRelatorios.get();
        abreModal(janela);
        return;
    }
    const QString classe = ClasseDoItem(indice);
    if (classe.isEmpty())
        return;
    // The other statements' windows join the module on their own.
    if (!TJanelasModulo::Existe(classe)) {
        DialogService().MessageBox(TJanelasModulo::TextoIndisponivel(), QStringLiteral("Atenção"),
                                   MessageBoxIcon::Information);
        return;
    }
    abreModal(TJanelasModulo::Cria(classe));
}

void Registra_Janelas_Relatorios()
{
    TJanelasModulo::Registra(QStringLiteral("TFrmRelatorios"), [] { return new TFrmRelatorios; });
}
