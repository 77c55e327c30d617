#pragma once
#include "documents/IKXFileManagerConfiguracao.h"

#include <memory>

class TDataSet;
class TKXFileManagerArquivo;

// A file against the configured size limit before it is stored.
class TKXFileManagerValidaArquivo {
public:
    explicit TKXFileManagerValidaArquivo(std::shared_ptr<IKXFileManagerConfiguracao> Configuracao);
    void Validar(const TKXFileManagerArquivo& Arquivo);
    void Validar(const TDataSet& DataSet);

private:
    [[noreturn]] void TamanhoExcedido(qint64 limite);
    std::shared_ptr<IKXFileManagerConfiguracao> FConfiguraco;
};
