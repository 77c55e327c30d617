#pragma once
// The main window's side bar: groups that open and close, each a column of
// buttons. A button bound to an action follows the action's visibility and
// enabled state; a button hidden by design stays hidden whatever its action
// says, and a button may carry a further condition of its own.
#include <QScrollArea>
#include <QStringList>
#include <QToolButton>
#include <vector>

class QAction;
class QVBoxLayout;

class TBotaoBarra : public QToolButton {
    Q_OBJECT
public:
    TBotaoBarra(const QStringList& linhas, QAction* acao, bool ocultoProjeto, QWidget* parent);

    QAction* Acao() const { return m_acao; }
    // The caption's lines as one text, as option lists show it.
    QString Titulo() const { return m_linhas.join(QString()); }
    bool OcultoProjeto() const { return m_ocultoProjeto; }
    void DefineCondicao(bool ok);
    // Whether the button shows when its group is open.
    bool Visivel() const;
    void Atualiza();

private:
    QStringList m_linhas;
    QAction* m_acao;
    bool m_ocultoProjeto;
    bool m_condicao = true;
};

class TGrupoBarra : public QWidget {
    Q_OBJECT
public:
    TGrupoBarra(const QString& nome, const QString& titulo, QWidget* parent);

    QString Titulo() const { return m_titulo; }
    TBotaoBarra* AdicionaBotao(const QStringList& linhas, QAction* acao = nullptr, bool ocultoProjeto = false);
    const std::vector<TBotaoBarra*>& Botoes() const { return m_botoes; }

    bool Aberto() const;
    void Abre(bool aberto);
    // Whether the group shows at all (its header and, when open, its buttons).
    bool Visivel() const { return m_visivel; }
    void DefineVisivel(bool visivel);

private:
    QString m_titulo;
    QToolButton* m_cabecalho;
    QWidget* m_corpo;
    QVBoxLayout* m_botoesLayout;
    std::vector<TBotaoBarra*> m_botoes;
    bool m_visivel = true;
};

class TBarraGrupos : public QScrollArea {
    Q_OBJECT
public:
    explicit TBarraGrupos(QWidget* parent = nullptr);

    TGrupoBarra* AdicionaGrupo(const QString& nome, const QString& titulo);
    const std::vector<TGrupoBarra*>& Grupos() const { return m_grupos; }
    TGrupoBarra* Grupo(const QString& nome) const;
    void FechaTodos();

private:
    QVBoxLayout* m_layout;
    std::vector<TGrupoBarra*> m_grupos;
};
