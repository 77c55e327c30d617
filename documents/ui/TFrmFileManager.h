#pragma once
// The attachment store's browser window: the folder tree of one record
// (open, delete and store files; create, rename and delete folders) on the
// listing page, and the queue of files to store in the current folder on the
// maintenance page. It reaches the store only through its provider and the
// hooks the store hands in.
#include "core/ui/TForm.h"
#include "documents/IKXFileManagerJanela.h"
#include "documents/TKXFileManager.h"

#include <QList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class TFrmAguardeKXFileManager;
class TKXFileManagerNavegacao;
class TKXFrameArquivo;
class TKXFrameBase;
class TKXFrameNovoArquivo;
class TKXFramePasta;

class TFrmFileManager : public TForm, public IKXFileManagerJanela {
    Q_OBJECT
public:
    explicit TFrmFileManager(TKXFileManagerJanelaDados Dados, QWidget* parent = nullptr);
    ~TFrmFileManager() override;

    void SetCarregarArquivosVisivel(bool Visivel) override;

    // ---- user actions
    // The start once shown: the root folder listed, then the after-show hook.
    void tmrExibicaoTimer();
    void imgVoltarPastaClick();
    void imgCloseClick();
    void btnNovaPastaClick();
    void btnCarregarArquivosClick();
    void btnProcurarClick();
    void btnSalvarClick();
    void imgVoltarParaListagemClick();

    void AtualizarListagem();
    // One queued row for the file at the path, in the current folder.
    void AdicionarArquivo(const QString& CaminhoArquivo);
    // The message (blank: "Carregando...") in the wait window, shown over
    // this one; Bloqueio, when given, is called with true first.
    void MostrarAguarde(const QString& Mensagem, void (TFrmFileManager::*Bloqueio)(bool) = nullptr);
    void BloquearListagem(bool b);
    void BloquearManutencao(bool b);

    TKXFileManagerNavegacao& Navegacao() { return *FNavegacao; }
    TFrmAguardeKXFileManager& FrmAguarde() { return *FFrmAguarde; }
    bool SalvandoArquivos() const { return FSalvandoArquivos; }
    // The queued rows in the order queued.
    const QList<TKXFrameNovoArquivo*>& NovosArquivos() const { return FNovosArquivos; }
    // Where copies of opened files go: a folder of this window's own.
    QString PastaTemporaria() const;

    // ---- controls
    QStackedWidget* pgcPrincipal;
    QWidget* tsListagem;
    QWidget* tsManutencao;

    QLabel* lblTituloListagem;
    QToolButton* imgVoltarPasta;
    QToolButton* imgClose;
    QLabel* lblPastaAtualListagem;
    QScrollArea* sbxListagemArquivos;
    QPushButton* btnNovaPasta;
    QPushButton* btnCarregarArquivos;

    QLabel* lblTituloManutencao;
    QToolButton* imgVoltarParaListagem;
    QLabel* lblPastaAtualAdicionaArquivos;
    QScrollArea* sbxNovosArquivos;
    QPushButton* btnProcurar;
    QPushButton* btnSalvar;
    QLabel* imgArrasteSolte;

    QTimer* tmrExibicao;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void criaListagem();
    void criaManutencao();
    void AoMudarHistorico();
    void OcultarAguarde(void (TFrmFileManager::*Bloqueio)(bool));
    void LiberaLinhas(QWidget* Caixa);
    void ColocaNoTopo(QWidget* Caixa, TKXFrameBase* Linha);
    void ExcluirArquivo(TKXFrameArquivo& Linha, TKXFileManagerArquivo& Arquivo);
    void AbrirPasta(TKXFileManagerPasta& Pasta);
    void EditarPasta(TKXFileManagerPasta& Pasta);
    void ExcluirPasta(TKXFramePasta& Linha, TKXFileManagerPasta& Pasta);
    void RemoverNovoArquivo(TKXFrameNovoArquivo& Linha);
    void AdicionarArquivos(const QStringList& Caminhos);

    std::unique_ptr<TKXFileManagerNavegacao> FNavegacao;
    QString FNomePastaRaiz;
    qint64 FPastaRaizId = 0;
    qint64 FCadastroId = 0;
    QString FLoginUsuario;
    std::shared_ptr<IKXFileManagerProvedorArquivos> FProvedorArquivos;
    bool FSalvandoArquivos = false;
    bool FAtualizarListagem = false;
    TFrmAguardeKXFileManager* FFrmAguarde;
    std::function<void(TKXFileManagerArquivo&)> FOnBeforeAddArquivo;
    std::function<void(TKXFileManagerArquivo&)> FOnAfterAddArquivo;
    std::function<void()> FOnBeforeAddArquivos;
    std::function<void(IKXFileManagerJanela&)> FOnAfterFormShow;
    std::function<void(IKXFileManagerJanela&, IKXFileManagerFrameArquivo&, TKXFileManagerArquivo&)>
        FOnAfterCreateFrameArquivo;

    QList<TKXFrameNovoArquivo*> FNovosArquivos;
    std::unique_ptr<QTemporaryDir> FPastaTemporaria;
};
