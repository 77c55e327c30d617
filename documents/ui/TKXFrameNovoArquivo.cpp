#include "documents/ui/TKXFrameNovoArquivo.h"

#include "documents/TKXFileManagerArquivo.h"
#include "documents/TKXFileManagerUtils.h"
#include "documents/ui/TDMIconesExtensaoArquivos.h"
#include "documents/ui/TKXFileManagerDesenhos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TKXFrameNovoArquivo::TKXFrameNovoArquivo(QWidget* parent, std::unique_ptr<TKXFileManagerArquivo> Arquivo,
                                         std::function<void(TKXFrameNovoArquivo&)> OnExcluir)
    : TKXFrameBase(QStringLiteral("FrameNovoArquivo_"), parent), FArquivo(std::move(Arquivo)),
      FOnExcluir(std::move(OnExcluir))
{
    setFixedHeight(50);
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(8, 0, 8, 1);
    linha->setSpacing(8);

    imgExcluir = new QToolButton(this);
    imgExcluir->setObjectName(QStringLiteral("imgExcluir"));
    imgExcluir->setAutoRaise(true);
    imgExcluir->setIcon(QIcon(TKXFileManagerDesenhos::Excluir(16)));
    imgExcluir->setIconSize(QSize(16, 16));
    imgExcluir->setFixedSize(16, 16);
    connect(imgExcluir, &QToolButton::clicked, this, [this] {
        if (FOnExcluir)
            FOnExcluir(*this);
    });
    imgIcone = new QLabel(this);
    imgIcone->setObjectName(QStringLiteral("imgIcone"));
    imgIcone->setFixedSize(32, 32);
    auto* textos = new QVBoxLayout;
    textos->setContentsMargins(0, 6, 0, 6);
    textos->setSpacing(2);
    lblNome = new QLabel(this);
    lblNome->setObjectName(QStringLiteral("lblNome"));
    lblNome->setTextFormat(Qt::PlainText);
    lblTamanho = new QLabel(this);
    lblTamanho->setObjectName(QStringLiteral("lblTamanho"));
    QPalette p = lblTamanho->palette();
    p.setColor(QPalette::WindowText, QColor(0x4B, 0x4B, 0x4B));
    lblTamanho->setPalette(p);
    lblNome->setMinimumWidth(200);
    textos->addWidget(lblNome);
    textos->addWidget(lblTamanho);
    lblErro = new QLabel(this);
    lblErro->setObjectName(QStringLiteral("lblErro"));
    lblErro->setTextFormat(Qt::PlainText);
    lblErro->setWordWrap(true);
    lblErro->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblErro->setContentsMargins(16, 0, 0, 0);
    p = lblErro->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    lblErro->setPalette(p);

    linha->addWidget(imgExcluir);
    linha->addWidget(imgIcone);
    linha->addLayout(textos);
    linha->addWidget(lblErro, 1);

    lblErro->setVisible(false);
    lblErro->clear();
    lblNome->setText(FArquivo->Nome);
    lblTamanho->setText(TKXFileManagerUtils::FormatarTamanhoArquivo(FArquivo->Tamanho));
    const TDMIconesExtensaoArquivos icones;
    imgIcone->setPixmap(icones.imlExtensoes32x32.value(
        icones.GetIndexExntesaoArquivo(TDMIconesExtensaoArquivos::ExtensaoDe(FArquivo->Nome))));
}

TKXFrameNovoArquivo::~TKXFrameNovoArquivo() = default;

void TKXFrameNovoArquivo::MostrarErro(const QString& Erro)
{
    lblErro->setText(Erro);
    lblErro->setVisible(true);
}
