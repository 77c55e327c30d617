#include "lrf/ui/MolduraLRF.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace MolduraLRF {

QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

QLabel* Titulo(QWidget* pai, const QString& texto)
{
    auto* titulo = new QLabel(texto, pai);
    titulo->setObjectName(QStringLiteral("PnTitulo"));
    titulo->setStyleSheet(QStringLiteral("font-size: 13pt; font-weight: bold; color: white; background: #2F5D8A; "
                                         "padding: 6px;"));
    return titulo;
}

TBotoesCadastro BotoesCadastro(QWidget* pai, QBoxLayout* raiz)
{
    TBotoesCadastro b;
    b.incluir = Botao(pai, "BtnIncluir", QStringLiteral("&Inserir"));
    b.alterar = Botao(pai, "BtnAlterar", QStringLiteral("&Alterar"));
    b.excluir = Botao(pai, "BtnExcluir", QStringLiteral("&Excluir"));
    b.ok = Botao(pai, "BtnOk", QStringLiteral("&Salvar"));
    b.cancelar = Botao(pai, "BtnCancel", QStringLiteral("Cancela&r"));
    b.sair = Botao(pai, "BtnSair", QStringLiteral("Sair (Esc)"));
    auto* linha = new QHBoxLayout();
    for (QPushButton* botao : {b.incluir, b.alterar, b.excluir, b.ok, b.cancelar, b.sair})
        linha->addWidget(botao);
    linha->addStretch(1);
    raiz->addLayout(linha);
    return b;
}

TPaginasCadastro PaginasCadastro(QWidget* pai, QBoxLayout* raiz)
{
    TPaginasCadastro p;
    p.paginas = new QTabWidget(pai);
    p.paginas->setObjectName(QStringLiteral("PageControl"));
    p.configurar = new QWidget();
    p.configurar->setObjectName(QStringLiteral("tsConfigurar"));
    p.visualizar = new QWidget();
    p.visualizar->setObjectName(QStringLiteral("tsVisualizar"));
    p.paginas->addTab(p.configurar, QStringLiteral("Configurar"));
    p.paginas->addTab(p.visualizar, QStringLiteral("Visualizar"));
    raiz->addWidget(p.paginas, 1);
    return p;
}

} // namespace MolduraLRF
