#pragma once
// The module's main window: the MDI parent of every work window, whose side
// bar of groups and buttons, filtered by the user's permissions, is the only
// way into the other windows. It takes over the session when it is created
// and shows the client and the exercise year when it is shown.
#include "app/Sessao.h"
#include "app/TdmPermissao.h"

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QPushButton;
class TBarraGrupos;
class TBotaoBarra;
class TRegraMDI;
class TdmLogErros;
class TTextoRolante;

class TFRM_PRINCIPAL : public QMainWindow {
    Q_OBJECT
public:
    explicit TFRM_PRINCIPAL(const TSessaoInformada& sessao, QWidget* parent = nullptr);
    // The controls alone, while the session opens: Inicia takes the session.
    explicit TFRM_PRINCIPAL(QWidget* parent = nullptr);
    ~TFRM_PRINCIPAL() override;

    // The session's user and rights, from the main data module.
    void Inicia(const TSessaoInformada& sessao);

    static QString TituloProjeto() { return QStringLiteral("KWIM 8.0 - MÓDULO GERADOR CSV "); }
    // The module's short title in the exit question.
    static QString TituloCurto() { return QStringLiteral("Gerador CSV"); }

    // The exercise year (CADCLI.MEXER), read when the window shows.
    QString AnoATU;

    // What the window does when it is shown the first time; showing it again
    // does not repeat it.
    void FormShow();
    // Reads the session user's rights and shows what they allow.
    void AplicaPermissoes();

    // The actions, in list order; an action's name is its permission option.
    const std::vector<QAction*>& ActionList1() const { return m_acoes; }
    QAction* Acao(const QString& nome) const;
    TBarraGrupos& Barra() const { return *m_barra; }
    // The side-bar button bound to the action, or with the caption given.
    TBotaoBarra* Botao(const QString& acaoOuTitulo) const;
    QMdiArea& AreaMDI() const { return *m_area; }
    TRegraMDI& RegraMDI() const { return *m_mdi; }
    // The options of the permission editor: the buttons bound to an action.
    std::vector<TOpcaoPermissao> OpcoesMenu() const;
    // A status-bar pane or top-panel label by name (Exerc, SCliente, Vrs, LabANO1 ...).
    QLabel* Rotulo(const QString& nome) const;

    // The exit button.
    void Sair();
    // The program is to end (SIGTERM): a run in progress stops as its cancel
    // stops it, and once it has unwound the windows close as "Sair" closes
    // them, without the question; an open dialog is dismissed.
    void Encerrar();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class TModo { MDI, MDISobre, Modal };

    void montaAcoes();
    void montaBarra();
    void montaTopo();
    void montaStatus();
    QAction* novaAcao(const char* nome, const QString& titulo);
    void liga(const char* acao, std::function<void()> f);
    void ligaJanela(const char* acao, const char* classe, TModo modo);
    // Opens the window of the class the way the action says; a class not yet
    // in the program only tells the user so.
    void abreJanela(const QString& classe, TModo modo);
    void abreModal(QWidget* janela);
    void geradorCSV();
    void logErros();
    void arquivoDIPR();
    void permissoes();
    void portal();
    void atualizaRelogio();
    void trataErro(const std::exception& e);
    int anoExercicio() const;
    void tentaEncerrar();
    // The first showing's import of the unpaid-commitment settings of this
    // year's and the previous year's databases, which the window does not
    // need to be seen: run once it is painted.
    void importaRestos();

    std::vector<QAction*> m_acoes;
    std::map<QString, QAction*> m_porNome;
    TBarraGrupos* m_barra = nullptr;
    QMdiArea* m_area = nullptr;
    std::unique_ptr<TRegraMDI> m_mdi;
    std::unique_ptr<TdmLogErros> m_logErros;
    std::map<QString, QLabel*> m_rotulos;
    TTextoRolante* m_rolante = nullptr;
    TBotaoBarra* m_botaoControleRemessa = nullptr;
    QPushButton* m_btnSair = nullptr;
    QPushButton* m_btnSaldos = nullptr;
    QTimer m_relogio;
    bool m_mostrada = false;
    bool m_pintada = false;
    bool m_importaPendente = false;
    bool m_encerrando = false;
};

extern TFRM_PRINCIPAL* FRM_PRINCIPAL;
