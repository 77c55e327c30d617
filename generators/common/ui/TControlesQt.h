#pragma once
// The engine's controls over the generator window's Qt widgets. Each adapter
// only points at its widget; the window owns the widgets and the adapters.
#include "generators/common/motor/TTela.h"

#include <QColor>
#include <QElapsedTimer>
#include <QIcon>
#include <QObject>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QAbstractButton;

class TRotuloQt : public IRotuloTela {
public:
    explicit TRotuloQt(QLabel* w) : m_w(w) {}
    void definirTexto(const QString& texto) override;
    void definirVisivel(bool visivel) override;

private:
    QLabel* m_w;
};

class TComboQt : public IComboTela {
public:
    explicit TComboQt(QComboBox* w) : m_w(w) {}
    void inserirItem(const QString& texto) override;
    void limparItens() override;
    void selecionar(int indice) override;
    QString texto() const override;
    int indice() const override;

private:
    QComboBox* m_w;
};

class TBotaoQt : public IBotaoTela {
public:
    explicit TBotaoQt(QAbstractButton* w) : m_w(w) {}
    void definirTexto(const QString& texto) override;
    void definirAtivo(bool ativo) override;

private:
    QAbstractButton* m_w;
};

// A check list: a list of checkable items.
class TCheckListQt : public ICheckListTela {
public:
    explicit TCheckListQt(QListWidget* w) : m_w(w) {}
    int contagem() const override;
    QString textoItem(int indice) const override;
    bool itemMarcado(int indice) const override;

private:
    QListWidget* m_w;
};

class TCheckBoxQt : public ICheckBoxTela {
public:
    explicit TCheckBoxQt(QCheckBox* w) : m_w(w) {}
    bool marcado() const override;

private:
    QCheckBox* m_w;
};

class TEditQt : public IEditTela {
public:
    explicit TEditQt(QLineEdit* w) : m_w(w) {}
    QString texto() const override;

private:
    QLineEdit* m_w;
};

class TMemoQt : public IMemoTela {
public:
    explicit TMemoQt(QPlainTextEdit* w) : m_w(w) {}
    void inserirLinha(const QString& linha) override;
    void limpar() override;

private:
    QPlainTextEdit* m_w;
};

// The bar counts every part at once, but the widget, which repaints itself
// at each visible step, is given the count at most every few milliseconds
// (and at once for its first part, at its ends and at a new total): a writer moves the bar per
// record, and tens of thousands of repaints would cost more than the file.
// A count held back reaches the widget with the next pending messages.
// A total of 0 (a file without records) is a bar of one part, never the
// busy indicator of an empty range.
class TBarraQt : public IBarraProgressoTela {
public:
    explicit TBarraQt(QProgressBar* w);
    int feitas() const override;
    int total() const override;
    void definirFeitas(int feitas) override;
    void definirTotal(int total) override;
    // Every part done: the bar is full, also with nothing to do.
    void Completar();

private:
    void mostra();

    QProgressBar* m_w;
    int m_feitas;
    int m_total;
    bool m_pendente = false;
    bool m_agendada = false;
    QElapsedTimer m_mostrada;
    // Ends a scheduled update with the adapter.
    QObject m_contexto;
};

// The report-style list of the files of a run: caption, then package, lines,
// date, size, status and an untitled column; one state image per row.
class TListaArquivosQt : public IListaArquivosTela {
public:
    explicit TListaArquivosQt(QTreeWidget* w);
    int adicionarLinha(const QString& legenda) override;
    void adicionarSubItem(int linha, const QString& texto) override;
    void definirImagem(int linha, int imagem) override;
    void mostrarUltima() override;
    void limpar() override;

    // The headers of the list's columns.
    static QStringList Colunas();
    // The five state images: 0 errors, 1 clean, 2 being written, 3 no line,
    // 4 warnings only; and their legend captions in that order.
    static QIcon Imagem(int indice);
    static QStringList Legendas();
    // The image index a row shows (-1: none).
    int imagem(int linha) const;
    // Light red for a status ending in "COM ERROS!", the button face for one
    // ending in "COM ADVERTÊNCIA!", invalid (the list's default) otherwise;
    // only rows with all five sub-items are painted.
    static QColor CorLinha(const QStringList& subItens);

private:
    void colorir(int linha);

    QTreeWidget* m_w;
};
