#include "generators/common/ui/TControlesQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>
#include <QTreeWidget>

void TRotuloQt::definirTexto(const QString& texto) { m_w->setText(texto); }
void TRotuloQt::definirVisivel(bool visivel) { m_w->setVisible(visivel); }

void TComboQt::inserirItem(const QString& texto) { m_w->addItem(texto); }
void TComboQt::limparItens() { m_w->clear(); }
void TComboQt::selecionar(int indice) { m_w->setCurrentIndex(indice >= 0 && indice < m_w->count() ? indice : -1); }
QString TComboQt::texto() const { return m_w->currentText(); }
int TComboQt::indice() const { return m_w->currentIndex(); }

void TBotaoQt::definirTexto(const QString& texto) { m_w->setText(texto); }
void TBotaoQt::definirAtivo(bool ativo) { m_w->setEnabled(ativo); }

int TCheckListQt::contagem() const { return m_w->count(); }
QString TCheckListQt::textoItem(int indice) const
{
    const QListWidgetItem* i = m_w->item(indice);
    return i ? i->text() : QString();
}
bool TCheckListQt::itemMarcado(int indice) const
{
    const QListWidgetItem* i = m_w->item(indice);
    return i && i->checkState() == Qt::Checked;
}

bool TCheckBoxQt::marcado() const { return m_w->isChecked(); }

QString TEditQt::texto() const { return m_w->text(); }

void TMemoQt::inserirLinha(const QString& linha) { m_w->appendPlainText(linha); }
void TMemoQt::limpar() { m_w->clear(); }

namespace TControlesQt_ {
// As often as the engine lets pending messages run.
constexpr qint64 kIntervaloBarraMs = 30;
} // namespace TControlesQt_

TBarraQt::TBarraQt(QProgressBar* w) : m_w(w), m_feitas(qMax(0, w->value() - w->minimum())), m_total(w->maximum() - w->minimum())
{
}

int TBarraQt::feitas() const { return m_feitas; }
int TBarraQt::total() const { return m_total; }

void TBarraQt::mostra()
{
    m_w->setValue(m_w->minimum() + m_feitas);
    m_pendente = false;
    m_mostrada.start();
}

void TBarraQt::definirFeitas(int feitas)
{
    m_feitas = qBound(0, feitas, m_total);
    if (!m_mostrada.isValid() || m_mostrada.elapsed() >= TControlesQt_::kIntervaloBarraMs || m_feitas == 0
        || m_feitas == m_total || m_w->value() <= m_w->minimum()) {
        mostra();
        return;
    }
    m_pendente = true;
    if (m_agendada)
        return;
    m_agendada = true;
    QTimer::singleShot(TControlesQt_::kIntervaloBarraMs, &m_contexto, [this] {
        m_agendada = false;
        if (m_pendente)
            mostra();
    });
}

void TBarraQt::definirTotal(int total)
{
    m_total = qMax(0, total);
    // An empty range would show the busy indicator: a file without records is a bar of one part.
    m_w->setMaximum(m_w->minimum() + qMax(1, m_total));
    m_feitas = qBound(0, m_feitas, m_total);
    if (m_pendente || m_w->value() != m_w->minimum() + m_feitas)
        mostra();
}

void TBarraQt::Completar()
{
    m_feitas = m_total;
    m_w->setValue(m_w->maximum());
    m_pendente = false;
    m_mostrada.start();
}

namespace TControlesQt_ {
// Sub-items added so far: a blank status still counts.
constexpr int kPapelSubItens = Qt::UserRole + 1;
constexpr int kPapelImagem = Qt::UserRole + 2;
constexpr int kSubItens = 5;

QIcon desenha(const QColor& cor, const QString& sinal)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(cor.darker(150));
    g.setBrush(cor);
    g.drawEllipse(1, 1, 14, 14);
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(11);
    g.setFont(f);
    g.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, sinal);
    return QIcon(p);
}
} // namespace TControlesQt_

TListaArquivosQt::TListaArquivosQt(QTreeWidget* w) : m_w(w)
{
    m_w->setColumnCount(int(Colunas().size()));
    m_w->setHeaderLabels(Colunas());
    m_w->setRootIsDecorated(false);
    // File names and package names read whole.
    m_w->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

QStringList TListaArquivosQt::Colunas()
{
    return {QStringLiteral("Arquivo"), QStringLiteral("Tipo de Arquivo"), QStringLiteral("Linhas"),
            QStringLiteral("Data"),    QStringLiteral("Tamanho"),         QStringLiteral("Status"),
            QString()};
}

QIcon TListaArquivosQt::Imagem(int indice)
{
    using TControlesQt_::desenha;
    switch (indice) {
    case 0: return desenha(QColor(200, 30, 30), QStringLiteral("x"));
    case 1: return desenha(QColor(30, 150, 50), QStringLiteral("v"));
    case 2: return desenha(QColor(40, 90, 200), QStringLiteral("…"));
    case 3: return desenha(QColor(140, 140, 140), QStringLiteral("-"));
    case 4: return desenha(QColor(230, 150, 0), QStringLiteral("!"));
    default: return {};
    }
}

QStringList TListaArquivosQt::Legendas()
{
    return {QStringLiteral("Dados incorretos"), QStringLiteral("Com Sucesso"), QStringLiteral("Sendo Preenchido"),
            QStringLiteral("Nenhuma Informação"), QStringLiteral("Com Advertência")};
}

int TListaArquivosQt::adicionarLinha(const QString& legenda)
{
    auto* i = new QTreeWidgetItem(m_w);
    i->setText(0, legenda);
    i->setData(0, TControlesQt_::kPapelSubItens, 0);
    i->setData(0, TControlesQt_::kPapelImagem, -1);
    return m_w->indexOfTopLevelItem(i);
}

void TListaArquivosQt::adicionarSubItem(int linha, const QString& texto)
{
    QTreeWidgetItem* i = m_w->topLevelItem(linha);
    if (!i)
        return;
    const int n = i->data(0, TControlesQt_::kPapelSubItens).toInt() + 1;
    if (n >= m_w->columnCount())
        return;
    i->setText(n, texto);
    i->setData(0, TControlesQt_::kPapelSubItens, n);
    colorir(linha);
}

void TListaArquivosQt::definirImagem(int linha, int imagem)
{
    QTreeWidgetItem* i = m_w->topLevelItem(linha);
    if (!i)
        return;
    i->setIcon(0, Imagem(imagem));
    i->setData(0, TControlesQt_::kPapelImagem, imagem);
}

int TListaArquivosQt::imagem(int linha) const
{
    const QTreeWidgetItem* i = m_w->topLevelItem(linha);
    return i ? i->data(0, TControlesQt_::kPapelImagem).toInt() : -1;
}

void TListaArquivosQt::mostrarUltima()
{
    if (m_w->topLevelItemCount() > 0)
        m_w->scrollToItem(m_w->topLevelItem(m_w->topLevelItemCount() - 1));
}

void TListaArquivosQt::limpar() { m_w->clear(); }

QColor TListaArquivosQt::CorLinha(const QStringList& subItens)
{
    if (subItens.size() < TControlesQt_::kSubItens)
        return {};
    const QString status = subItens[TControlesQt_::kSubItens - 1];
    if (status.endsWith(QStringLiteral("COM ERROS!")))
        return QColor(255, 230, 230);
    if (status.endsWith(QStringLiteral("COM ADVERTÊNCIA!")))
        return QApplication::palette().color(QPalette::Button);
    return {};
}

void TListaArquivosQt::colorir(int linha)
{
    QTreeWidgetItem* i = m_w->topLevelItem(linha);
    const int n = i->data(0, TControlesQt_::kPapelSubItens).toInt();
    QStringList sub;
    for (int c = 1; c <= n; ++c)
        sub << i->text(c);
    const QColor cor = CorLinha(sub);
    for (int c = 0; c < m_w->columnCount(); ++c)
        i->setBackground(c, cor.isValid() ? QBrush(cor) : QBrush());
}
