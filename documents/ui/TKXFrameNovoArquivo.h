#pragma once
// A file queued on the maintenance page: the cross that takes it off the
// queue, the 32x32 type icon, the name with the size below it, and the red
// error text of a failed store attempt. The row owns its file record.
#include "documents/ui/TKXFrameBase.h"

#include <functional>
#include <memory>

class QLabel;
class QToolButton;
class TKXFileManagerArquivo;

class TKXFrameNovoArquivo : public TKXFrameBase {
    Q_OBJECT
public:
    TKXFrameNovoArquivo(QWidget* parent, std::unique_ptr<TKXFileManagerArquivo> Arquivo,
                        std::function<void(TKXFrameNovoArquivo&)> OnExcluir);
    ~TKXFrameNovoArquivo() override;

    TKXFileManagerArquivo& Arquivo() { return *FArquivo; }
    // Shows the text in the error label.
    void MostrarErro(const QString& Erro);

    QToolButton* imgExcluir;
    QLabel* imgIcone;
    QLabel* lblNome;
    QLabel* lblTamanho;
    QLabel* lblErro;

private:
    std::unique_ptr<TKXFileManagerArquivo> FArquivo;
    std::function<void(TKXFrameNovoArquivo&)> FOnExcluir;
};
