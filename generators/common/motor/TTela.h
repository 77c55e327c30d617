#pragma once
// The generator window as its engine sees it: twenty references to controls,
// each behind a small interface the window implements over its widgets (tests
// implement them with recorders). The engine never names the window class.
// A reference is a plain control: the verbs of TPonteTela find out what it
// can do, so a verb sent to the wrong kind of control does nothing.
#include <QString>

class TControleTela {
public:
    virtual ~TControleTela() = default;
};

class IRotuloTela : public virtual TControleTela {
public:
    virtual void definirTexto(const QString& texto) = 0;
    virtual void definirVisivel(bool visivel) = 0;
};

class IComboTela : public virtual TControleTela {
public:
    virtual void inserirItem(const QString& texto) = 0;
    virtual void limparItens() = 0;
    virtual void selecionar(int indice) = 0;
    virtual QString texto() const = 0;
    // -1 when nothing is selected.
    virtual int indice() const = 0;
};

class IBotaoTela : public virtual TControleTela {
public:
    virtual void definirTexto(const QString& texto) = 0;
    virtual void definirAtivo(bool ativo) = 0;
};

class ICheckListTela : public virtual TControleTela {
public:
    virtual int contagem() const = 0;
    virtual QString textoItem(int indice) const = 0;
    virtual bool itemMarcado(int indice) const = 0;
};

class ICheckBoxTela : public virtual TControleTela {
public:
    virtual bool marcado() const = 0;
};

class IEditTela : public virtual TControleTela {
public:
    virtual QString texto() const = 0;
};

class IMemoTela : public virtual TControleTela {
public:
    virtual void inserirLinha(const QString& linha) = 0;
    virtual void limpar() = 0;
};

class IBarraProgressoTela : public virtual TControleTela {
public:
    virtual int feitas() const = 0;
    virtual int total() const = 0;
    virtual void definirFeitas(int feitas) = 0;
    virtual void definirTotal(int total) = 0;
};

// The list of the files written in a run, one row per file; columns after
// the caption: package, lines, date, size, status.
class IListaArquivosTela : public virtual TControleTela {
public:
    // Adds a row and returns its index.
    virtual int adicionarLinha(const QString& legenda) = 0;
    virtual void adicionarSubItem(int linha, const QString& texto) = 0;
    // 0 errors, 1 clean, 2 being written, 3 no line, 4 warnings only.
    virtual void definirImagem(int linha, int imagem) = 0;
    virtual void mostrarUltima() = 0;
    virtual void limpar() = 0;
};

struct TTela {
    TControleTela* lblErros = nullptr;
    TControleTela* lblAmbTeste = nullptr;
    TControleTela* comboXML = nullptr;
    TControleTela* progTotal = nullptr;
    TControleTela* progParcial = nullptr;
    TControleTela* LstArqs = nullptr;
    // The row of LstArqs of the file being written (-1: none); set by the
    // engine, not by the window.
    int iLst = -1;
    TControleTela* lblArqAtual = nullptr;
    TControleTela* lblRegAtual = nullptr;
    TControleTela* checkTXT = nullptr;
    TControleTela* chkRemoverArq = nullptr;
    TControleTela* comboTIPO = nullptr;
    TControleTela* comboMUN = nullptr;
    TControleTela* edPasta = nullptr;
    TControleTela* comboLRF = nullptr;
    TControleTela* comboMES = nullptr;
    TControleTela* btnConfirma = nullptr;
    TControleTela* btnFechar = nullptr;
    TControleTela* Memo1 = nullptr;
    TControleTela* chLicitacao = nullptr;
};
