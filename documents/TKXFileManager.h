#pragma once
#include "documents/IKXFileManager.h"
#include "documents/IKXFileManagerConfiguracao.h"
#include "documents/IKXFileManagerEventos.h"
#include "documents/TKXFileManagerClasse.h"

#include <QStringList>
#include <functional>
#include <memory>

class IKXFileManagerJanela;
class IKXFileManagerFrameArquivo;
class TKXFileManagerServices;

enum class TKXFileManagerConexao { Direta = 0, TresCamada = 1 };

// What the store hands its browser window: the tree to show, the provider and
// the hooks (each may be empty).
struct TKXFileManagerJanelaDados {
    QString NomePastaRaiz;
    qint64 PastaRaizId = 0;
    qint64 CadastroId = 0;
    QString LoginUsuario;
    std::shared_ptr<IKXFileManagerProvedorArquivos> ProvedorArquivos;
    std::function<void(IKXFileManagerJanela&)> OnAfterFormShow;
    std::function<void(TKXFileManagerArquivo&)> OnBeforeAddArquivo;
    std::function<void(TKXFileManagerArquivo&)> OnAfterAddArquivo;
    std::function<void()> OnBeforeAddArquivos;
    std::function<void(IKXFileManagerJanela&, IKXFileManagerFrameArquivo&, TKXFileManagerArquivo&)> OnAfterCreateFrameArquivo;
};

class TKXFileManager : public IKXFileManager, public std::enable_shared_from_this<TKXFileManager> {
public:
    // Registered by the main window at start.
    static inline TClasseKX ClasseConfiguracao;
    static inline TClasseKX ClasseEventos;
    // The browser window, registered by the program (the window lives with
    // the widgets); returns the window's modal result.
    static inline std::function<int(TKXFileManagerJanelaDados)> AbrirJanela;

    TKXFileManager(const QString& NomeTabela, const QString& NomeCampoLigacao, const QString& NomePastaRaiz,
                   const QStringList& ChavePrimaria, TKXFileManagerConexao TipoConexao, bool criaCadastroSeNaoExistir);
    ~TKXFileManager() override;

    qint64 CadastroId() const { return FCadastroId; }
    qint64 PastaRaizId() const { return FPastaRaizId; }
    IKXFileManagerProvedorArquivos& ProvedorArquivos() { return *FProvedorArquivos; }

    qint64 GetUltimoArquivoSincronizacao(int Exercicio) override;
    qint64 GetPastaRaizId(qint64 CadastroId) override;
    void GetPastas(TDataSet& DataSet, qint64 PastaPaiId) override;
    void GetPastas(TListaPastas* Pastas, qint64 PastaPaiId) override;
    qint64 GetSubPastaId(const QString& NomeSubPasta, qint64 PastaPaiId) override;
    qint64 AddPasta(const QString& NomePasta, qint64 PastaPaiId) override;
    qint64 GetArquivoId(const QString& NomeArquivo, qint64 PastaId) override;
    void GetArquivo(TDataSet& DataSet, qint64 ArquivoId) override;
    void GetArquivo(TKXFileManagerArquivo* Arquivo, qint64 ArquivoId) override;
    void GetArquivos(TDataSet& DataSet, qint64 PastaId) override;
    void GetArquivos(TListaArquivos* Arquivos, qint64 PastaId) override;
    int GetTotalArquivos(qint64 PastaId) override;
    qint64 AddArquivo(const QString& CaminhoArquivo, bool PermiteExclusao, qint64 PastaId) override;
    qint64 AddArquivo(TDataSet& DataSet) override;
    qint64 AddArquivo(TKXFileManagerArquivo& Arquivo) override;
    void AtualizarArquivo(const QString& CaminhoArquivo, qint64 ArquivoId) override;
    void AtualizarArquivo(TDataSet& DataSet) override;
    void AtualizarArquivo(TKXFileManagerArquivo& Arquivo) override;
    void ExcluirArquivo(qint64 ArquivoId) override;
    QString GetArquivoNome(qint64 ArquivoId) override;
    void AtualizarCadastroEPasta(qint64 CadastroId, const QString& novaOrigemCad, const QString& novaDescrPasta) override;
    void RemoverCadastrosExcluidos(qint64 cadastroPaiId, const QString& tabelaFilhos, TDataSet& DataSetFilhos) override;
    int ShowModal() override;

private:
    void CriarConfiguracao();
    void CriarEventos();
    void CarregarCadastro(bool criaCadastroSeNaoExistir);
    qint64 CriarCadastro();
    void PreencherInclusao(TKXFileManagerArquivo& Arquivo);
    void PreencherAlteracao(TKXFileManagerArquivo& Arquivo);
    void OnBeforeAddArquivo(TKXFileManagerArquivo& Arquivo);
    void OnAfterAddArquivo(TKXFileManagerArquivo& Arquivo);
    void OnBeforeAddArquivos();
    qint64 Raiz(qint64 PastaId) const { return PastaId > 0 ? PastaId : FPastaRaizId; }

    std::unique_ptr<TKXFileManagerServices> FKXFileManagerServices;
    std::shared_ptr<IKXFileManagerConfiguracao> FConfiguracao;
    std::shared_ptr<IKXFileManagerEventos> FEventos;
    std::shared_ptr<IKXFileManagerProvedorArquivos> FProvedorArquivos;
    QString FNomeTabela;
    QString FNomeCampoLigacao;
    QString FNomePastaRaiz;
    QStringList FChavePrimaria;
    TKXFileManagerConexao FTipoConexao;
    qint64 FCadastroId = 0;
    qint64 FPastaRaizId = 0;
};
