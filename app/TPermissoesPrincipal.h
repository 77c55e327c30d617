#pragma once
// Which of the main window's actions the session's user may see. Read once
// per application of the permissions (at creation and after the permission
// editor closed) from SENHA and PERMISSAO of module GAVRO.
#include <QString>
#include <map>

class TDM;

class TPermissoesPrincipal {
public:
    // The session user name that is never filtered.
    static QString UsuarioSemFiltro() { return QStringLiteral("MASTER"); }
    // The action whose visibility, for a user without rows, hangs on the
    // tenth character of the permission text.
    static QString AcaoPermissoes() { return QStringLiteral("Permissoes"); }

    // Reads the session user's rights.
    static TPermissoesPrincipal Le(TDM& dm);

    TPermissoesPrincipal() = default;
    TPermissoesPrincipal(bool semFiltro, QString permissaoDecifrada, std::map<QString, QString> cadPorOpcao)
        : m_semFiltro(semFiltro), m_permissao(std::move(permissaoDecifrada)), m_cad(std::move(cadPorOpcao))
    {
    }

    bool SemFiltro() const { return m_semFiltro; }
    bool TemLinhas() const { return !m_cad.empty(); }
    const QString& PermissaoDecifrada() const { return m_permissao; }

    // The action's visibility from now on, given its current one: with rows,
    // only a row whose CAD is "S" shows it; without rows it stays as it is,
    // except Permissoes, which needs "S" as the tenth character.
    bool Visivel(const QString& acao, bool visivelAtual) const;

private:
    bool m_semFiltro = false;
    QString m_permissao;
    // OPCAO -> CAD of the user's rows (a null CAD is empty).
    std::map<QString, QString> m_cad;
};
