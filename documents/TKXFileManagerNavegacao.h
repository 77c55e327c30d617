#pragma once
#include "documents/TKXFileManagerArquivo.h"
#include "documents/TKXFileManagerPasta.h"

#include <functional>
#include <memory>
#include <vector>

// The browser's place in a record's folder tree: the folders opened from the
// root (the top one is shown) and the folders and files of the folder shown.
class TKXFileManagerNavegacao {
public:
    std::vector<std::unique_ptr<TKXFileManagerArquivo>> Arquivos;
    std::vector<std::unique_ptr<TKXFileManagerPasta>> Pastas;

    void Empilhar(qint64 PastaId);
    qint64 Desempilhar();
    qint64 Atual() const { return m_historico.empty() ? 0 : m_historico.back(); }
    int Tamanho() const { return int(m_historico.size()); }
    // Runs after every push and pop; empty to detach.
    void SetAoMudarHistorico(std::function<void()> f) { m_aoMudar = std::move(f); }

private:
    std::vector<qint64> m_historico;
    std::function<void()> m_aoMudar;
};
