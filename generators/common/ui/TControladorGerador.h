#pragma once
// The window controller every layout year's generator window is configured
// with: from the year's profile it builds the window's standard controls and
// does what every year's window repeats (restoring the choices with the month
// last, the type change with its month 13, "Todos" and the selection boxes
// with the "(VETADO)" rule, the entity lookup, the start, the post-run steps,
// the log page). What is the year's own the window answers through
// IJanelaGeradorAno and adds into the places Montar gives.
#include "generators/common/TParametrosGerador.h"
#include "generators/common/TTela.h"
#include "generators/common/ui/IJanelaGeradorAno.h"
#include "generators/common/ui/TControlesGerador.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

class QCloseEvent;
class QEvent;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QListWidgetItem;
class QObject;
class QStyledItemDelegate;
class QVBoxLayout;
class TDataSetModel;
class TForm;
class TMotorGerador;
class TPerfilAno;
class TdmLogErros;

class TControladorGerador {
public:
    TControladorGerador(TForm& janela, TControlesGerador& controles, const TPerfilAno& perfil, TMotorGerador& motor,
                        TdmLogErros& log, IJanelaGeradorAno& ano);
    ~TControladorGerador();
    TControladorGerador(const TControladorGerador&) = delete;
    TControladorGerador& operator=(const TControladorGerador&) = delete;

    // Where the year's window puts its own controls: rows 1 and 4 of the
    // generation grid, the options row (after its third box), the
    // parameters page (before its closing stretch).
    struct TEspacos {
        QGridLayout* geracao = nullptr;
        QHBoxLayout* opcoes = nullptr;
        QVBoxLayout* parametros = nullptr;
    };
    // Builds the controls under `cabecalho` (the heading of the first page).
    TEspacos Montar(const QString& cabecalho);
    // Once the year's controls are in: the engine's TTela and the log grid. Raises
    // when a choice of the profile has no control bound.
    void Concluir();
    // A choice of the year's own control kept in GAVROPARAM.ini.
    void Vincular_Escolha(TChaveEscolha chave, QWidget* controle);

    // ---- the steps of the window's handlers
    void FormShow();
    void ComboTipoChange();
    void CheckBoxTXTClick();
    void Marcar_Setor(TCaixaSetor caixa);
    void EdEmpresaExit();
    void BtnEntidadeClick();
    void Escolher_Pasta();
    void edtTamanhoEmpenhoExit();
    void edtTamanhoLiqExit();
    void BtnConfirmaClick();
    void BtnFecharClick();
    void ComboFiltroErroChange();
    void BtnImprimirClick();
    // An item takes `marcado`, but a "(VETADO)" one is disabled and unticked.
    static void Marcar_Item(QListWidgetItem* item, bool marcado);

    bool Ocupada() const { return m_executando; }
    // The program is ending: a run stops as "Cancelar" stops it, without its message.
    void Interromper();
    // The window's events: shown the first time, closed, keys and focus.
    void Mostrada();
    void Fechando(QCloseEvent* e);
    bool Filtrar(QObject* o, QEvent* e);

    // The whole number a text holds, else the conversion's error.
    static int Inteiro(const QString& texto);
    // A group box titled `titulo` around `conteudo`; an edit of digits only.
    static QGroupBox* Grupo(const QString& titulo, QWidget* conteudo);
    static QLineEdit* So_Digitos(int maximo);

private:
    QWidget* montaGeracao(const QString& cabecalho, TEspacos& espacos);
    QWidget* montaErros();
    QWidget* montaArquivos();
    QWidget* montaParametros(TEspacos& espacos);
    void montaBarra(QVBoxLayout* raiz);
    void conecta();
    void restauraParametros();
    void gravaParametros();
    QWidget* controleEscolha(TChaveEscolha chave) const;
    QCheckBox* caixa(TCaixaSetor c) const;
    void validaTamanho(QLineEdit* edit, const QString& mensagem);
    void posExecucao();
    void focaComponente(const QString& nome);
    void cancela();
    void arrumaColunasLog();
    void mostraCelula();

    TForm& m_janela;
    TControlesGerador& c;
    const TPerfilAno& m_perfil;
    TMotorGerador& m_motor;
    TdmLogErros& m_log;
    IJanelaGeradorAno& m_ano;
    std::map<TChaveEscolha, QWidget*> m_escolhas;
    TDataSetModel* m_modeloLog = nullptr;
    std::vector<std::unique_ptr<TControleTela>> m_adaptadores;
    QStyledItemDelegate* m_delegadoStatus = nullptr;
    bool m_mostrada = false;
    bool m_executando = false;
    bool m_pesquisando = false;
    bool m_arrumando = false;
};
