#pragma once
// What the SIACE/LRF run needs of its window: the two progress bars, the
// label naming the file being written, the check list of output files and a
// chance for the window to react between lines (the cancel button).
#include <QString>

class ITelaSIACE {
public:
    enum class Barra { Parcial, Total };

    virtual ~ITelaSIACE() = default;

    virtual int posicao(Barra barra) const = 0;
    virtual int total(Barra barra) const = 0;
    virtual void definePosicao(Barra barra, int valor) = 0;
    virtual void defineTotal(Barra barra, int valor) = 0;
    virtual void exibeBarra(Barra barra, bool visivel) = 0;
    virtual void exibeTexto(const QString& texto) = 0;

    virtual int itens() const = 0;
    virtual QString item(int indice) const = 0;
    virtual bool marcado(int indice) const = 0;

    // Pending window messages.
    virtual void processaMensagens() = 0;
};
