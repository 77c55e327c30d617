/*
 * Plays the file browser's storage in memory: tests fill two maps keyed by folder id, hand the
 * object to the window and read back vectors that log its calls. GetPastasEArquivos copies one
 * folder's entries into the navigation object, and each write call the window makes appends to its
 * log unless a failure message set beforehand turns it into an EDatabaseError. Of these write
 * calls, only GravarPasta also adds to the tree; renames, deletions and stored files are logged
 * and leave it as it was, so a later listing still shows the old entries.
 */
#pragma once
// The browser's provider for tests: a folder tree in memory, every write
// recorded, and failures on demand.
#include "documents/IKXFileManagerProvedorArquivos.h"
#include "documents/TKXFileManagerNavegacao.h"
#include "platform/base/Exception.h"

#include <QStringList>
#include <functional>
#include <map>
#include <optional>

class ProvedorArquivosFalso : public IKXFileManagerProvedorArquivos {
public:
    // The field order is the order of the braces in GravarPasta, and the two ids share a type, so
    // swapping them here would still compile.
    struct PastaGravada {
        qint64 CadastroId;
        QString Descricao;
        qint64 PastaPaiId;
    };

    // The tree: sub-folders and files of each folder id, in the order given.
    std::map<qint64, std::vector<TKXFileManagerPasta>> pastas;
    std::map<qint64, std::vector<TKXFileManagerArquivo>> arquivos;

    // Recorded.
    std::vector<qint64> listagens; // folder id of each GetPastasEArquivos
    std::vector<PastaGravada> pastasGravadas;
    std::vector<std::pair<qint64, QString>> pastasAtualizadas;
    std::vector<qint64> pastasExcluidas;
    std::vector<qint64> arquivosExcluidos;
    std::vector<TKXFileManagerArquivo> arquivosGravados;

    // Failures: the message a call raises (none: it succeeds).
    std::optional<QString> erroListagem, erroAtualizarPasta, erroExcluirPasta, erroExcluirArquivo;
    // A name that is absent is stored normally, so one file of a run can fail while its neighbours
    // succeed.
    std::map<QString, QString> erroGravarArquivo; // by file name
    // Runs inside GetPastasEArquivos, before the lists are filled.
    std::function<void()> aoListar;

    // The returned reference points into the parent's vector; adding another folder under the same
    // parent may move the elements and leave it dangling.
    TKXFileManagerPasta& novaPasta(qint64 pai, qint64 id, const QString& nome, const QString& altera = QStringLiteral("S"),
                                   const QString& exclui = QStringLiteral("S"))
    {
        TKXFileManagerPasta p;
        p.Id = id;
        p.Descricao = nome;
        p.Altera = altera;
        p.Exclui = exclui;
        // A fixed moment, so that a test can expect 04/03/2026 in the date label.
        p.DataInclusao = QDateTime(QDate(2026, 3, 4), QTime(10, 0));
        return pastas[pai].emplace_back(p);
    }
    TKXFileManagerArquivo& novoArquivo(qint64 pasta, qint64 id, const QString& nome, const QByteArray& conteudo = "x",
                                       const QString& exclui = QStringLiteral("S"))
    {
        TKXFileManagerArquivo a;
        a.Id = id;
        a.PastaId = pasta;
        a.Nome = nome;
        a.Conteudo = conteudo;
        // Derived from the content, so the default "x" is listed with a size of 1.
        a.Tamanho = int(conteudo.size());
        a.Exclui = exclui;
        a.DataInclusao = QDateTime(QDate(2026, 1, 15), QTime(9, 30));
        return arquivos[pasta].emplace_back(a);
    }

    void GetPastasEArquivos(TKXFileManagerNavegacao& Navegacao) override
    {
        // Logged before the hook and before the failure, so a listing that throws is counted too.
        listagens.push_back(Navegacao.Atual());
        if (aoListar)
            aoListar();
        if (erroListagem)
            throw EDatabaseError(*erroListagem);
        // Past the throw on purpose: a failed listing leaves the previous navigation lists in
        // place.
        Navegacao.Pastas.clear();
        Navegacao.Arquivos.clear();
        // An id without an entry becomes an empty folder through operator[]. The window receives
        // copies, so removing one from its lists does not touch the tree.
        for (const auto& p : pastas[Navegacao.Atual()])
            Navegacao.Pastas.push_back(std::make_unique<TKXFileManagerPasta>(p));
        for (const auto& a : arquivos[Navegacao.Atual()])
            Navegacao.Arquivos.push_back(std::make_unique<TKXFileManagerArquivo>(a));
    }
    qint64 GravarPasta(qint64 CadastroId, const TKXFileManagerPasta& Pasta, qint64 PastaPaiId) override
    {
        pastasGravadas.push_back({CadastroId, Pasta.Descricao, PastaPaiId});
        // Counted after the push, so the first new folder gets 1001, well away from the small ids
        // that the tests give out.
        const qint64 id = 1000 + qint64(pastasGravadas.size());
        novaPasta(PastaPaiId, id, Pasta.Descricao);
        return id;
    }
    void AtualizarPasta(qint64 PastaId, const QString& novaDescricao) override
    {
        // Thrown before the log is written, here and in the other write calls, so the logs hold
        // successful calls only.
        if (erroAtualizarPasta)
            throw EDatabaseError(*erroAtualizarPasta);
        pastasAtualizadas.emplace_back(PastaId, novaDescricao);
    }
    void ExcluirPasta(qint64 PastaId) override
    {
        if (erroExcluirPasta)
            throw EDatabaseError(*erroExcluirPasta);
        pastasExcluidas.push_back(PastaId);
    }
    void ExcluirArquivo(qint64 ArquivoId) override
    {
        if (erroExcluirArquivo)
            throw EDatabaseError(*erroExcluirArquivo);
        arquivosExcluidos.push_back(ArquivoId);
    }
    void GravarArquivo(TKXFileManagerArquivo& Arquivo, TDataSet* DataSet) override
    {
        if (DataSet)
            throw Exception(QStringLiteral("the window passes no dataset"));
        if (auto it = erroGravarArquivo.find(Arquivo.Nome); it != erroGravarArquivo.end())
            throw EDatabaseError(it->second);
        // Kept by value, so the test can still read it once the queue row that owned the file has
        // gone.
        arquivosGravados.push_back(Arquivo);
    }

    // Not used by the window.
    qint64 GetUltimoArquivoSincronizacao(int) override { return naoUsado(); }
    qint64 GravarCadastro(const QString&, const QString&, const QString&) override { return naoUsado(); }
    void ExcluirCadastro(qint64) override { naoUsado(); }
    void RemoverCadastrosExcluidos(qint64, const QString&, TDataSet&) override { naoUsado(); }
    qint64 GetPastaRaizId(qint64) override { return naoUsado(); }
    qint64 GetPastaRaizId(const QString&, const QString&) override { return naoUsado(); }
    void GetPastas(TDataSet&, qint64) override { naoUsado(); }
    void GetPastas(TListaPastas*, qint64) override { naoUsado(); }
    qint64 GetSubPastaId(const QString&, qint64) override { return naoUsado(); }
    void CarregarListaSubPastas(const std::vector<qint64>&, std::vector<qint64>&) override { naoUsado(); }
    qint64 GetArquivoId(qint64, const QString&) override { return naoUsado(); }
    QString GetArquivoNome(qint64) override { return QString::number(naoUsado()); }
    void GetArquivo(TDataSet&, qint64) override { naoUsado(); }
    void GetArquivo(TKXFileManagerArquivo*, qint64) override { naoUsado(); }
    void GetArquivos(TDataSet&, qint64) override { naoUsado(); }
    void GetArquivos(TListaArquivos*, qint64) override { naoUsado(); }
    int GetTotalArquivos(qint64) override { return int(naoUsado()); }
    void AtualizarArquivo(TKXFileManagerArquivo&, TDataSet*) override { naoUsado(); }
    bool TestarConexaoBancoAnexos() override { return naoUsado() != 0; }
    void AtualizarCadastroEPasta(qint64, const QString&, const QString&) override { naoUsado(); }

private:
    // The qint64 return type lets the overrides that need a value call it inside one expression,
    // although it never returns.
    static qint64 naoUsado() { throw std::logic_error("the browser window does not call this"); }
};
