#pragma once
#include "documents/IKXFileManagerProvedorArquivos.h"

#include <QString>

class TDataSet;

// The attachment store bound to one owner row of a suite table. Where an id
// argument is 0 or less, the record's root folder (or the record) is meant.
class IKXFileManager {
public:
    virtual ~IKXFileManager() = default;
    virtual qint64 GetUltimoArquivoSincronizacao(int Exercicio) = 0;
    virtual qint64 GetPastaRaizId(qint64 CadastroId) = 0;
    virtual void GetPastas(TDataSet& DataSet, qint64 PastaPaiId) = 0;
    virtual void GetPastas(TListaPastas* Pastas, qint64 PastaPaiId) = 0;
    virtual qint64 GetSubPastaId(const QString& NomeSubPasta, qint64 PastaPaiId) = 0;
    virtual qint64 AddPasta(const QString& NomePasta, qint64 PastaPaiId) = 0;
    virtual qint64 GetArquivoId(const QString& NomeArquivo, qint64 PastaId) = 0;
    virtual void GetArquivo(TDataSet& DataSet, qint64 ArquivoId) = 0;
    virtual void GetArquivo(TKXFileManagerArquivo* Arquivo, qint64 ArquivoId) = 0;
    virtual void GetArquivos(TDataSet& DataSet, qint64 PastaId) = 0;
    virtual void GetArquivos(TListaArquivos* Arquivos, qint64 PastaId) = 0;
    virtual int GetTotalArquivos(qint64 PastaId) = 0;
    virtual qint64 AddArquivo(const QString& CaminhoArquivo, bool PermiteExclusao, qint64 PastaId) = 0;
    virtual qint64 AddArquivo(TDataSet& DataSet) = 0;
    virtual qint64 AddArquivo(TKXFileManagerArquivo& Arquivo) = 0;
    virtual void AtualizarArquivo(const QString& CaminhoArquivo, qint64 ArquivoId) = 0;
    virtual void AtualizarArquivo(TDataSet& DataSet) = 0;
    virtual void AtualizarArquivo(TKXFileManagerArquivo& Arquivo) = 0;
    virtual void ExcluirArquivo(qint64 ArquivoId) = 0;
    virtual QString GetArquivoNome(qint64 ArquivoId) = 0;
    virtual void AtualizarCadastroEPasta(qint64 CadastroId, const QString& novaOrigemCad, const QString& novaDescrPasta) = 0;
    virtual void RemoverCadastrosExcluidos(qint64 cadastroPaiId, const QString& tabelaFilhos, TDataSet& DataSetFilhos) = 0;
    virtual int ShowModal() = 0;
};
