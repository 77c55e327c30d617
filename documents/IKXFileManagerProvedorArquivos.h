#pragma once
#include "documents/TKXFileManagerArquivo.h"
#include "documents/TKXFileManagerPasta.h"

#include <QString>
#include <memory>
#include <vector>

class TDataSet;
class TKXFileManagerNavegacao;

using TListaArquivos = std::vector<std::unique_ptr<TKXFileManagerArquivo>>;
using TListaPastas = std::vector<std::unique_ptr<TKXFileManagerPasta>>;

// Every read and write on the attachment database.
class IKXFileManagerProvedorArquivos {
public:
    virtual ~IKXFileManagerProvedorArquivos() = default;
    virtual qint64 GetUltimoArquivoSincronizacao(int Exercicio) = 0;
    virtual qint64 GravarCadastro(const QString& NomeTabela, const QString& ChavePrimaria, const QString& NomePastaRaiz) = 0;
    virtual void ExcluirCadastro(qint64 CadastroId) = 0;
    virtual void RemoverCadastrosExcluidos(qint64 cadastroPaiId, const QString& tabelaFilhos, TDataSet& DataSetFilhos) = 0;
    virtual qint64 GetPastaRaizId(qint64 CadastroId) = 0;
    virtual qint64 GetPastaRaizId(const QString& NomeTabela, const QString& ChavePrimaria) = 0;
    virtual void GetPastas(TDataSet& DataSet, qint64 PastaPaiId) = 0;
    virtual void GetPastas(TListaPastas* Pastas, qint64 PastaPaiId) = 0;
    virtual qint64 GetSubPastaId(const QString& NomeSubPasta, qint64 PastaPaiId) = 0;
    virtual void CarregarListaSubPastas(const std::vector<qint64>& arrayPastas, std::vector<qint64>& lista) = 0;
    virtual qint64 GravarPasta(qint64 CadastroId, const TKXFileManagerPasta& Pasta, qint64 PastaPaiId) = 0;
    virtual void AtualizarPasta(qint64 PastaId, const QString& novaDescricao) = 0;
    virtual void ExcluirPasta(qint64 PastaId) = 0;
    virtual qint64 GetArquivoId(qint64 PastaId, const QString& NomeArquivo) = 0;
    virtual QString GetArquivoNome(qint64 IdArquivo) = 0;
    virtual void GetArquivo(TDataSet& DataSet, qint64 ArquivoId) = 0;
    virtual void GetArquivo(TKXFileManagerArquivo* Arquivo, qint64 ArquivoId) = 0;
    virtual void GetArquivos(TDataSet& DataSet, qint64 PastaId) = 0;
    virtual void GetArquivos(TListaArquivos* Arquivos, qint64 PastaId) = 0;
    virtual int GetTotalArquivos(qint64 PastaId) = 0;
    virtual void GravarArquivo(TKXFileManagerArquivo& Arquivo, TDataSet* DataSet) = 0;
    virtual void AtualizarArquivo(TKXFileManagerArquivo& Arquivo, TDataSet* DataSet) = 0;
    virtual void ExcluirArquivo(qint64 ArquivoId) = 0;
    virtual void GetPastasEArquivos(TKXFileManagerNavegacao& Navegacao) = 0;
    virtual bool TestarConexaoBancoAnexos() = 0;
    virtual void AtualizarCadastroEPasta(qint64 CadastroId, const QString& novaOrigemCad, const QString& novaDescrPasta) = 0;
};
