/*
 * Builds a scrolling column of collapsible groups whose buttons mirror their actions. A button
 * works out its visibility from its hidden-by-design flag, its own condition and its action, and
 * does so again when the action signals a change or DefineCondicao is called; a click travels the
 * other way, from button to action. Qt parents own the groups and buttons, and the vectors just
 * keep them in display order.
 */
#include "app/TBarraGrupos.h"

#include <QAction>
#include <QVBoxLayout>

TBotaoBarra::TBotaoBarra(const QStringList& linhas, QAction* acao, bool ocultoProjeto, QWidget* parent)
    : QToolButton(parent), m_linhas(linhas), m_acao(acao), m_ocultoProjeto(ocultoProjeto)
{
    setText(linhas.join(QLatin1Char('\n')));
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setAutoRaise(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumHeight(linhas.size() > 1 ? 44 : 30);
    setCursor(Qt::PointingHandCursor);
    if (m_acao) {
        setObjectName(QStringLiteral("btn_") + m_acao->objectName());
        // The action is the connection's context, so the link ends when either object is
        // destroyed. The state is tested again at the click, since the button is only a mirror.
        connect(this, &QToolButton::clicked, m_acao, [this] {
            if (m_acao->isEnabled() && m_acao->isVisible())
                m_acao->trigger();
        });
        connect(m_acao, &QAction::changed, this, &TBotaoBarra::Atualiza);
    }
    Atualiza();
}

void TBotaoBarra::DefineCondicao(bool ok)
{
    m_condicao = ok;
    Atualiza();
}

// Worked out from the stored state and not from QWidget::isVisible, which is false for a button
// inside a closed group; callers can thus count the buttons of closed groups.
bool TBotaoBarra::Visivel() const
{
    return !m_ocultoProjeto && m_condicao && (!m_acao || m_acao->isVisible());
}

void TBotaoBarra::Atualiza()
{
    setVisible(Visivel());
    if (m_acao)
        setEnabled(m_acao->isEnabled());
}

TGrupoBarra::TGrupoBarra(const QString& nome, const QString& titulo, QWidget* parent)
    : QWidget(parent), m_titulo(titulo)
{
    setObjectName(nome);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(0);

    m_cabecalho = new QToolButton(this);
    m_cabecalho->setText(titulo);
    m_cabecalho->setCheckable(true);
    m_cabecalho->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_cabecalho->setArrowType(Qt::RightArrow);
    m_cabecalho->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_cabecalho->setMinimumHeight(28);
    m_cabecalho->setStyleSheet(QStringLiteral("QToolButton { font-weight: bold; color: white; background: #2F5D8A; "
                                              "border: 1px solid #23486B; text-align: left; padding-left: 4px; }"));
    layout->addWidget(m_cabecalho);

    m_corpo = new QWidget(this);
    m_corpo->setStyleSheet(QStringLiteral("background: #F2F5F8;"));
    m_botoesLayout = new QVBoxLayout(m_corpo);
    m_botoesLayout->setContentsMargins(4, 2, 4, 2);
    m_botoesLayout->setSpacing(1);
    layout->addWidget(m_corpo);
    // Matches the header's unchecked state and right arrow. From here on the toggled handler alone
    // keeps body, arrow and check in step, for clicks and for Abre alike.
    m_corpo->setVisible(false);

    connect(m_cabecalho, &QToolButton::toggled, this, [this](bool aberto) {
        m_corpo->setVisible(aberto);
        m_cabecalho->setArrowType(aberto ? Qt::DownArrow : Qt::RightArrow);
    });
}

TBotaoBarra* TGrupoBarra::AdicionaBotao(const QStringList& linhas, QAction* acao, bool ocultoProjeto)
{
    auto* b = new TBotaoBarra(linhas, acao, ocultoProjeto, m_corpo);
    m_botoesLayout->addWidget(b);
    m_botoes.push_back(b);
    return b;
}

bool TGrupoBarra::Aberto() const { return m_cabecalho->isChecked(); }

void TGrupoBarra::Abre(bool aberto) { m_cabecalho->setChecked(aberto); }

void TGrupoBarra::DefineVisivel(bool visivel)
{
    // Kept apart from the widget's own state, because isVisible is also false while the main
    // window has not been shown.
    m_visivel = visivel;
    setVisible(visivel);
}

TBarraGrupos::TBarraGrupos(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("RzGroupBar1"));
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* conteudo = new QWidget(this);
    m_layout = new QVBoxLayout(conteudo);
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(2);
    // The stretch must stay the last item, as it pushes the groups to the top.
    m_layout->addStretch(1);
    setWidget(conteudo);
    setMinimumWidth(190);
}

TGrupoBarra* TBarraGrupos::AdicionaGrupo(const QString& nome, const QString& titulo)
{
    auto* g = new TGrupoBarra(nome, titulo, widget());
    // Inserts just before the stretch: with three groups the layout counts four items, so the new
    // group goes in at index 3.
    m_layout->insertWidget(m_layout->count() - 1, g);
    m_grupos.push_back(g);
    return g;
}

TGrupoBarra* TBarraGrupos::Grupo(const QString& nome) const
{
    for (TGrupoBarra* g : m_grupos)
        if (g->objectName() == nome)
            return g;
    return nullptr;
}

void TBarraGrupos::FechaTodos()
{
    for (TGrupoBarra* g : m_grupos)
        g->Abre(false);
}
