#pragma once
// The one holder of the browser's resource objects. Liberar drops it (the
// next GetInstance makes a new one); work in flight keeps what it holds.
#include <memory>

class TArquivo;
class TCadastro;
class TPasta;

class TServer {
public:
    static std::shared_ptr<TServer> GetInstance();
    static void Liberar();

    TServer();
    ~TServer();
    TServer(const TServer&) = delete;
    TServer& operator=(const TServer&) = delete;

    TCadastro& Cadastro() { return *FCadastro; }
    TPasta& Pasta() { return *FPasta; }
    TArquivo& Arquivo() { return *FArquivo; }
    std::shared_ptr<TArquivo> ArquivoRef() const { return FArquivo; }

private:
    std::unique_ptr<TCadastro> FCadastro;
    std::unique_ptr<TPasta> FPasta;
    std::shared_ptr<TArquivo> FArquivo;
};
