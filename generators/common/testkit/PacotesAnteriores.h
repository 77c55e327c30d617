#pragma once
// A month's two packages (its court files and its documents) as an earlier
// run of the submission left them, a run of some files over them, and what
// the run's end left: for the cases of a partial run's documents.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/testkit/TAnoTeste.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace PacotesAnteriores {

// Files by name, with their bytes.
using TConteudo = std::map<QString, QByteArray>;

void Grava(const QString& caminho, const QByteArray& bytes);
// A package of `conteudo` at `pacote` (`comentario` its comment, if any).
void Pacote(const QString& pacote, const TConteudo& conteudo, const char* comentario = nullptr);
// The plain files of `pasta`, hidden ones too.
TConteudo Pasta(const QString& pasta);

// The month's package names of type `tipo` (body 02 of municipality 01338),
// the run's files started as the window starts them.
struct TPacotes {
    QString pacote, documentos;
};
TPacotes Iniciar(TModuloGerador& dm, int tipo);

// The run's end for `remessa`, and what it left.
struct TFim {
    bool pacoteCriado = false;
    bool documentosCriados = false;
    std::optional<TConteudo> pacote, documentos;
    // The documents folder, the documents package left out.
    TConteudo pasta;
};
TFim Concluir(TModuloGerador& dm, int tipo, const TPacotes& p, const QString& remessa);

// The earlier documents package of `conteudo`, and the same documents in
// the run's documents folder.
void Documentos(TModuloGerador& dm, const TPacotes& p, const TConteudo& conteudo, const char* comentario = nullptr);

// A year's module run as the window runs it over the month's earlier
// packages of type `tipo`: its own folders started, `antes` stores those
// packages, then the year's writer, then the run's end of submission 1 into
// `fim`.
class TModuloSobrePacotes : public TModuloTeste {
public:
    using TAntes = std::function<void(TModuloGerador& dm, const TPacotes& p)>;
    TModuloSobrePacotes(std::unique_ptr<TModuloTeste> m, int tipo, TAntes antes, TFim& fim)
        : m_m(std::move(m)), m_tipo(tipo), m_antes(std::move(antes)), m_fim(fim)
    {
    }
    TMotorGerador& Motor() override { return m_m->Motor(); }
    bool Escreve(const TCasoMes& caso) override;

private:
    std::unique_ptr<TModuloTeste> m_m;
    int m_tipo;
    TAntes m_antes;
    TFim& m_fim;
};

} // namespace PacotesAnteriores
