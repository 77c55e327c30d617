#pragma once
// The permission editor's data: the users of the suite who may be given
// rights, the options of the main window (one per side-bar button bound to an
// action, the action's name being the permission option) and the rows of
// PERMISSAO of module GAVRO that the editor reads and writes for one user.
#include "core/TdmBase.h"
#include "platform/dataset/TClientDataSet.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

// One option as the main window's side bar offers it.
struct TOpcaoPermissao {
    QString Acao;   // group caption + " - " + button caption
    QString Action; // the action's name
    int Tag = 0;    // 0: an option with record maintenance
};

class TdmPermissao : public TdmBase {
public:
    explicit TdmPermissao(const std::vector<TOpcaoPermissao>& opcoes);
    ~TdmPermissao() override;

    // CODIGO (as SENHA keeps it, enciphered) and NOME.
    TClientDataSet cdsLista;
    // Codigo, Permissao, Acao, Incluir, Alterar, Excluir, Action, Manutencao.
    TClientDataSet cdsAcoes;

    // Fills the user list: the users whose deciphered permission text begins with "S".
    void iniciaForm();
    // Keeps the users whose names begin with the text (any letter case); a
    // blank text shows them all.
    void filtraUsuarios(const QString& nome);
    // Loads the selected user's rights into the option list; false without a user.
    bool botaoAlterar();
    // Saves the option list for the selected user in one transaction; false
    // (after telling the user why) when nothing was saved.
    bool botaoConfirmar();
    // Back to browsing: every option unmarked.
    void cancela();

    // A click on the access box of the current option, or on one of its
    // include, change and delete boxes ("Incluir", "Alterar", "Excluir").
    void clicaAcesso();
    void clicaMarca(const QString& campo);

    // Marks or unmarks every option; without a value, the opposite of the
    // current option's access.
    void permissaoGeralAcesso(std::optional<QString> valor = std::nullopt);
    // The same for one box of the options whose access is "S"; without a
    // value, the opposite of that box on the first such option.
    void permissaoGeralIncluir(std::optional<QString> valor = std::nullopt);
    void permissaoGeralAlterar(std::optional<QString> valor = std::nullopt);
    void permissaoGeralExcluir(std::optional<QString> valor = std::nullopt);

    // The selected user's code, as SENHA keeps it ("" without one).
    QString usuarioSelecionado() const;

private:
    void criaOpcoes(const std::vector<TOpcaoPermissao>& opcoes);
    void marcaTodas(const QString& valor);
    void marcaGeral(const QString& campo, std::optional<QString> valor);
    void defineMarcas(const QString& valor);
    // After a change of the current option: the other options of the same
    // action take its four boxes.
    void replicaAcao();
    // The statement in the module's audit log, under the session's user name.
    void registra(const QString& sql) const;

    QString m_filtro;
};
