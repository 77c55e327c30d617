#include "documents/ui/TKXFrameArquivo.h"

#include "documents/TKXFileManagerArquivo.h"
#include "documents/TKXFileManagerUtils.h"
#include "documents/ui/TDMIconesExtensaoArquivos.h"
#include "documents/ui/TKXFileManagerDesenhos.h"
#include "platform/base/Exception.h"
#include "platform/os/IShell.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace TKXFrameArquivo_ {

constexpr int kLarguraTamanho = 125;
constexpr int kLarguraData = 80;
constexpr int kLarguraExcluir = 16;
constexpr int kEspaco = 6;
// ext4 and most others take 255 bytes per name.
constexpr int kMaxBytesNome = 255;

QLabel* rotulo(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    return l;
}

void cinza(QLabel* l)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0x4B, 0x4B, 0x4B));
    l->setPalette(p);
}

} // namespace TKXFrameArquivo_

TKXFrameArquivo::TKXFrameArquivo(QWidget* parent, TKXFileManagerArquivo& Arquivo, bool HabilitaExclusao,
                                 TAcao OnExcluir, TAcao OnAfterCreate, const QString& PastaTemporaria)
    : TKXFrameBase(QStringLiteral("FrameArquivo_"), parent), FArquivo(&Arquivo), FHabilitaExclusao(HabilitaExclusao),
      FOnExcluir(std::move(OnExcluir)), FOnAfterCreate(std::move(OnAfterCreate)), FPastaTemporaria(PastaTemporaria)
{
    using namespace TKXFrameArquivo_;
    setFixedHeight(30);
    setCursor(Qt::PointingHandCursor);
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(3, 0, 8, 1);
    linha->setSpacing(kEspaco);

    imgIcone = rotulo(this, QStringLiteral("imgIcone"), QString());
    imgIcone->setFixedSize(30, 24);
    imgIcone->setAlignment(Qt::AlignCenter);
    lblNome = rotulo(this, QStringLiteral("lblNome"), Arquivo.Nome);
    lblNome->setTextFormat(Qt::PlainText);
    lblNome->setMinimumWidth(1);
    lblNome->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblTamanho = rotulo(this, QStringLiteral("lblTamanho"), TKXFileManagerUtils::FormatarTamanhoArquivo(Arquivo.Tamanho));
    lblTamanho->setFixedWidth(kLarguraTamanho);
    lblTamanho->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cinza(lblTamanho);
    lblData = rotulo(this, QStringLiteral("lblData"),
                     TKXFileManagerArquivo::DataVazia(Arquivo.DataInclusao)
                         ? QString()
                         : Arquivo.DataInclusao.toString(QStringLiteral("dd/MM/yyyy")));
    lblData->setFixedWidth(kLarguraData);
    lblData->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cinza(lblData);
    imgExcluir = new QToolButton(this);
    imgExcluir->setObjectName(QStringLiteral("imgExcluir"));
    imgExcluir->setAutoRaise(true);
    imgExcluir->setIcon(QIcon(TKXFileManagerDesenhos::Excluir(kLarguraExcluir)));
    imgExcluir->setIconSize(QSize(kLarguraExcluir, kLarguraExcluir));
    imgExcluir->setFixedSize(kLarguraExcluir, kLarguraExcluir);
    imgExcluir->setCursor(Qt::ArrowCursor);
    connect(imgExcluir, &QToolButton::clicked, this, [this] { imgExcluirClick(); });

    linha->addWidget(imgIcone);
    linha->addWidget(lblNome, 1);
    linha->addWidget(lblTamanho);
    linha->addWidget(lblData);
    linha->addWidget(imgExcluir);

    imgExcluir->setVisible(FHabilitaExclusao);
    {
        const TDMIconesExtensaoArquivos icones;
        imgIcone->setPixmap(icones.imlExtensoes24x24.value(
            icones.GetIndexExntesaoArquivo(TDMIconesExtensaoArquivos::ExtensaoDe(Arquivo.Nome))));
    }
    if (FOnAfterCreate)
        FOnAfterCreate(*this, Arquivo);
    // Without the cross the date keeps its column: the cross's room goes to its margin.
    if (imgExcluir->isHidden()) {
        const int extra = kLarguraExcluir + kEspaco;
        lblData->setContentsMargins(0, 0, extra, 0);
        lblData->setFixedWidth(kLarguraData + extra);
    }
}

TKXFrameArquivo::~TKXFrameArquivo()
{
    if (!FArquivoTemp.isEmpty() && QFile::exists(FArquivoTemp))
        QFile::remove(FArquivoTemp);
}

void TKXFrameArquivo::SetExcluirVisivel(bool Visivel, const QString& Dica)
{
    imgExcluir->setVisible(Visivel);
    imgExcluir->setToolTip(Dica);
}

bool TKXFrameArquivo::ExcluirVisivel() const { return !imgExcluir->isHidden(); }

void TKXFrameArquivo::imgExcluirClick()
{
    if (ExcluirVisivel() && FOnExcluir)
        FOnExcluir(*this, *FArquivo);
}

QString TKXFrameArquivo::NomeArquivoSeguro(const QString& Nome)
{
    using namespace TKXFrameArquivo_;
    QString nome;
    for (const QChar c : Nome)
        if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format)
            nome += c;
    nome = nome.mid(std::max(nome.lastIndexOf(QLatin1Char('/')), nome.lastIndexOf(QLatin1Char('\\'))) + 1);
    // No ".." and no hidden name: leading dots and blanks go, trailing ones too.
    while (!nome.isEmpty() && (nome.front() == QLatin1Char('.') || nome.front().isSpace()))
        nome.remove(0, 1);
    while (!nome.isEmpty() && (nome.back() == QLatin1Char('.') || nome.back().isSpace()))
        nome.chop(1);
    if (nome.isEmpty())
        return QStringLiteral("arquivo");
    if (QFile::encodeName(nome).size() > kMaxBytesNome) {
        // Shortened in front of its extension, which the desktop needs to pick the program.
        QString ext = TDMIconesExtensaoArquivos::ExtensaoDe(nome);
        if (QFile::encodeName(ext).size() > kMaxBytesNome / 2)
            ext.clear();
        QString base = nome.left(nome.size() - ext.size());
        while (!base.isEmpty() && QFile::encodeName(base + ext).size() > kMaxBytesNome)
            base.chop(base.back().isLowSurrogate() && base.size() > 1 ? 2 : 1);
        nome = base + ext;
    }
    return nome;
}

void TKXFrameArquivo::AbrirArquivo()
{
    if (FPastaTemporaria.isEmpty() || !QDir(FPastaTemporaria).exists())
        throw EInOutError(QStringLiteral("Cannot create file \"%1\". The temporary folder is not available.")
                              .arg(FArquivo->Nome));
    const QString caminho = QDir(FPastaTemporaria).filePath(NomeArquivoSeguro(FArquivo->Nome));
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(FArquivo->Conteudo) != FArquivo->Conteudo.size()
        || !f.flush()) {
        const QString erro = f.errorString();
        f.close();
        QFile::remove(caminho);
        throw EInOutError(QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(caminho), erro));
    }
    f.close();
    FArquivoTemp = caminho;
    Shell().Abre(caminho);
}
