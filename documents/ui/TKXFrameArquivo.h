#pragma once
// A stored file in the browser's listing: type icon, name, size, inclusion
// date and the delete cross. A click elsewhere on the row opens a copy of the
// file with the desktop's program; the copy goes when the row does.
#include "documents/IKXFileManagerJanela.h"
#include "documents/ui/TKXFrameBase.h"

#include <functional>

class QLabel;
class QToolButton;
class TKXFileManagerArquivo;

class TKXFrameArquivo : public TKXFrameBase, public IKXFileManagerFrameArquivo {
    Q_OBJECT
public:
    using TAcao = std::function<void(TKXFrameArquivo&, TKXFileManagerArquivo&)>;

    // Arquivo is not owned. PastaTemporaria: the private folder the copies
    // opened from the row are written to. OnAfterCreate runs once the row is
    // built; it may change the cross.
    TKXFrameArquivo(QWidget* parent, TKXFileManagerArquivo& Arquivo, bool HabilitaExclusao, TAcao OnExcluir,
                    TAcao OnAfterCreate, const QString& PastaTemporaria);
    ~TKXFrameArquivo() override;

    void SetExcluirVisivel(bool Visivel, const QString& Dica) override;
    bool ExcluirVisivel() const override;

    // Writes the bytes to the private folder under the file's own name and
    // has the desktop open them.
    void AbrirArquivo();
    QString ArquivoTemp() const { return FArquivoTemp; }

    // A name from the database made a plain name of one folder entry.
    static QString NomeArquivoSeguro(const QString& Nome);

    QLabel* imgIcone;
    QLabel* lblNome;
    QLabel* lblTamanho;
    QLabel* lblData;
    QToolButton* imgExcluir;

protected:
    void Clique() override { AbrirArquivo(); }

private:
    void imgExcluirClick();

    TKXFileManagerArquivo* FArquivo;
    bool FHabilitaExclusao;
    TAcao FOnExcluir;
    TAcao FOnAfterCreate;
    QString FArquivoTemp;
    QString FPastaTemporaria;
};
