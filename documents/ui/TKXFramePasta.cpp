#include "documents/ui/TKXFramePasta.h"

#include "documents/TKXFileManagerArquivo.h"
#include "documents/TKXFileManagerPasta.h"
#include "documents/ui/TKXFileManagerDesenhos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace TKXFramePasta_ {

constexpr int kBotao = 16;

QToolButton* botao(QWidget* pai, const QString& nome, const QPixmap& figura)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setAutoRaise(true);
    b->setIcon(QIcon(figura));
    b->setIconSize(QSize(kBotao, kBotao));
    b->setFixedSize(kBotao, kBotao);
    b->setCursor(Qt::ArrowCursor);
    // A hidden button keeps its room, so that the dates of all folders stand in one column.
    QSizePolicy sp = b->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    b->setSizePolicy(sp);
    return b;
}

} // namespace TKXFramePasta_

TKXFramePasta::TKXFramePasta(QWidget* parent, TKXFileManagerPasta& Pasta, TAcaoPasta OnClick, TAcaoPasta OnEditar,
                             TAcaoExcluir OnExcluir)
    : TKXFrameBase(QStringLiteral("FramePasta_"), parent), FPasta(&Pasta), FOnClick(std::move(OnClick)),
      FOnEditar(std::move(OnEditar)), FOnExcluir(std::move(OnExcluir))
{
    using namespace TKXFramePasta_;
    setFixedHeight(30);
    setCursor(Qt::PointingHandCursor);
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(3, 0, 8, 1);
    linha->setSpacing(6);

    imgPasta = new QLabel(this);
    imgPasta->setObjectName(QStringLiteral("imgPasta"));
    imgPasta->setFixedSize(30, 24);
    imgPasta->setAlignment(Qt::AlignCenter);
    imgPasta->setPixmap(TKXFileManagerDesenhos::Pasta(22));
    lblNome = new QLabel(Pasta.Descricao, this);
    lblNome->setObjectName(QStringLiteral("lblNome"));
    lblNome->setTextFormat(Qt::PlainText);
    lblNome->setMinimumWidth(1);
    lblNome->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblData = new QLabel(TKXFileManagerArquivo::DataVazia(Pasta.DataInclusao)
                             ? QString()
                             : Pasta.DataInclusao.toString(QStringLiteral("dd/MM/yyyy")),
                         this);
    lblData->setObjectName(QStringLiteral("lblData"));
    lblData->setFixedWidth(65);
    lblData->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette p = lblData->palette();
    p.setColor(QPalette::WindowText, QColor(0x4B, 0x4B, 0x4B));
    lblData->setPalette(p);
    imgEditar = botao(this, QStringLiteral("imgEditar"), TKXFileManagerDesenhos::Lapis(kBotao));
    imgExcluir = botao(this, QStringLiteral("imgExcluir"), TKXFileManagerDesenhos::Excluir(kBotao));

    linha->addWidget(imgPasta);
    linha->addWidget(lblNome, 1);
    linha->addWidget(lblData);
    linha->addWidget(imgEditar);
    linha->addWidget(imgExcluir);

    // Upper-case "S" only: the rights are stored so.
    imgEditar->setVisible(Pasta.Altera == QLatin1String("S"));
    imgExcluir->setVisible(Pasta.Exclui == QLatin1String("S"));
    connect(imgEditar, &QToolButton::clicked, this, [this] {
        if (FOnEditar)
            FOnEditar(*FPasta);
    });
    connect(imgExcluir, &QToolButton::clicked, this, [this] {
        if (FOnExcluir)
            FOnExcluir(*this, *FPasta);
    });
}

void TKXFramePasta::Clique()
{
    if (FOnClick)
        FOnClick(*FPasta);
}
