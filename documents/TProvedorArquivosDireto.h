/*
 * Declares an attachment store that owns one database connection and a set of query objects, and
 * is used mainly through the IKXFileManagerProvedorArquivos interface. Ids link the calls: a
 * registration leads to a root folder, folders nest through a parent id, and files are listed by
 * folder id. A caller therefore usually goes from GravarCadastro or GetPastaRaizId to the folder
 * methods and then to the file methods. The connection and queries are members, so they are state
 * shared between calls.
 */
#pragma once
#include "documents/IKXFileManagerConfiguracao.h"
#include "documents/IKXFileManagerProvedorArquivos.h"
#include "platform/base/Variant.h"

#include <QString>
#include <memory>

class TFDConnection;
class TFDQuery;

// The attachment store over its own Firebird connection to FILESERVER.FDB.
class TProvedorArquivosDireto : public IKXFileManagerProvedorArquivos {
public:
    explicit TProvedorArquivosDireto(std::shared_ptr<IKXFileManagerConfiguracao> Configuracao);
    // Has to be defined where TFDConnection and TFDQuery are complete types. They are only forward
    // declared here, and an inline or implicit destructor would make including files delete
    // incomplete types through the unique_ptr members.
    ~TProvedorArquivosDireto() override;

    qint64 GetUltimoArquivoSincronizacao(int Exercicio) override;
    qint64 GravarCadastro(const QString& NomeTabela, const QString& ChavePrimaria, const QString& NomePastaRaiz) override;
    void ExcluirCadastro(qint64 CadastroId) override;
    void RemoverCadastrosExcluidos(qint64 cadastroPaiId, const QString& tabelaFilhos, TDataSet& DataSetFilhos) override;
    qint64 GetPastaRaizId(qint64 CadastroId) override;
    qint64 GetPastaRaizId(const QString& NomeTabela, const QString& ChavePrimaria) override;
    void GetPastas(TDataSet& DataSet, qint64 PastaPaiId) override;
    // The argument type picks the overload: a pointer to a list comes here, a dataset reference
    // goes to the one above.
    void GetPastas(TListaPastas* Pastas, qint64 PastaPaiId) override;
    qint64 GetSubPastaId(const QString& NomeSubPasta, qint64 PastaPaiId) override;
    void CarregarListaSubPastas(const std::vector<qint64>& arrayPastas, std::vector<qint64>& lista) override;
    qint64 GravarPasta(qint64 CadastroId, const TKXFileManagerPasta& Pasta, qint64 PastaPaiId) override;
    void AtualizarPasta(qint64 PastaId, const QString& novaDescricao) override;
    void ExcluirPasta(qint64 PastaId) override;
    qint64 GetArquivoId(qint64 PastaId, const QString& NomeArquivo) override;
    QString GetArquivoNome(qint64 IdArquivo) override;
    void GetArquivo(TDataSet& DataSet, qint64 ArquivoId) override;
    void GetArquivo(TKXFileManagerArquivo* Arquivo, qint64 ArquivoId) override;
    void GetArquivos(TDataSet& DataSet, qint64 PastaId) override;
    void GetArquivos(TListaArquivos* Arquivos, qint64 PastaId) override;
    int GetTotalArquivos(qint64 PastaId) override;
    void GravarArquivo(TKXFileManagerArquivo& Arquivo, TDataSet* DataSet) override;
    void AtualizarArquivo(TKXFileManagerArquivo& Arquivo, TDataSet* DataSet) override;
    void ExcluirArquivo(qint64 ArquivoId) override;
    void GetPastasEArquivos(TKXFileManagerNavegacao& Navegacao) override;
    bool TestarConexaoBancoAnexos() override;
    void AtualizarCadastroEPasta(qint64 CadastroId, const QString& novaOrigemCad, const QString& novaDescrPasta) override;

    // Not an override, so callers need the concrete type to reach it.
    void AtualizarSincronizacao(qint64 ArquivoId);
    // Brings an attachment database of the older layout (folder groups) to
    // the current one, as one unit: it completes, or the database stays as
    // it was and the error says why.
    void Atualizacao01RelacionamentoPastas(const QString& Servidor, const QString& Porta, const QString& BaseDados,
                                           const QString& CaminhoDLL);
    static QString GetScriptAtualizacao01();
    // The connection text of a server, port and path: the path alone for
    // the embedded engine (no server), else "server/port:path".
    static QString TextoConexao(const QString& Servidor, const QString& Porta, const QString& BaseDados);

    // Lends the connection and keeps ownership. FConexao must hold an object at the call, and the
    // reference must not outlive it.
    TFDConnection& Conexao() { return *FConexao; }

private:
    void ConexaoBeforeConnect(TFDConnection& c);
    void CriarComponentes();
    void LiberarComponentes();
    void AtualizarDescricaoPasta(const QString& NomePasta, qint64 PastaId);
    bool ExisteArquivoNaPasta(const TKXFileManagerArquivo& Arquivo, qint64 Exceto);
    void LerArquivo(TKXFileManagerArquivo& Arquivo, TDataSet* DataSet);
    // Values travel as name and Variant pairs, apart from the SQL text; leaving params out passes
    // an empty list.
    void Abrir(TFDQuery& q, const QString& sql, const std::vector<std::pair<QString, Variant>>& params = {});

    // Shared ownership: the configuration stays alive while this store holds it, even if the
    // caller lets go.
    std::shared_ptr<IKXFileManagerConfiguracao> FConfiguracao;
    // Members are destroyed in reverse order of declaration, so the queries below go before the
    // connection. Moving this field under them would destroy the connection first.
    std::unique_ptr<TFDConnection> FConexao;
    std::unique_ptr<TFDQuery> FQryCadastro;
    std::unique_ptr<TFDQuery> FQryLocalizaCadastro;
    std::unique_ptr<TFDQuery> FQryPasta;
    std::unique_ptr<TFDQuery> FQryLocalizaPasta;
    std::unique_ptr<TFDQuery> FQryArquivo;
    std::unique_ptr<TFDQuery> FQryLocalizaArquivo;
    std::unique_ptr<TFDQuery> FQryAux;
    std::unique_ptr<TFDQuery> FQrySincronizacao;
    std::unique_ptr<TFDQuery> FQryLocalizaSincronizacao;
    std::unique_ptr<TFDQuery> FQryRelacionamento;
};
