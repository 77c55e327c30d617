#pragma once
// The window controller every layout year's generator window is configured
// with: from the year's profile it builds the window's standard controls and
// does what every year's window repeats (restoring the choices with the month
// last, the type change with its month 13, "Todos" and the selection boxes
// with the "(VETADO)" rule, the entity lookup, the start, the post-run steps,
// the log page). What is the year's own the window answers through
// IJanelaGeradorAno and adds into the places Montar gives.
#include "generators/common/perfil/TParametrosGerador.h"
#include "generators/common/perfil/TPerfilAno.h"
#include "generators/common/motor/TTela.h"
#include "generators/common/ui/IJanelaGeradorAno.h"
#include "generators/common/ui/TControlesGerador.h"
#include "generators/common/ui/TControlesRemessa.h"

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
class TModuloGerador;
class TdmLogErros;

class TControladorGerador {
public:
    TControladorGerador(TForm& janela, TControlesGerador& controles, const TPerfilAno& perfil, TModuloGerador& motor,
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
    // The submission controls into `r`, in the places of `espacos`; their
    // choices bound (the new control's only when the profile keeps it).
    void Montar_Remessa(const TEspacos& espacos, TControlesRemessa& r);

    // ---- the submission controls' steps
    // The start's check of a procurement-notice submission of the new
    // control (the type's and the box's), in the environment `ambiente`:
    // false, with its message, stops the start; a rectifying submission
    // leaves only the validated original's file ticked. Any other run
    // forgets the validated original.
    bool Verificar_Remessa_Edital(const QString& ambiente);
    // The file dialog of the validated original.
    void Localizar_Arquivo_Validado();
    // 1 "1 - Cadastro inicial", 2 "2 - Retificação", 0 "Automático".
    int Tipo_Cadastro_Forcado() const;
    // The run's environment: "TESTE" in the developer's copy, else "PRODUCAO".
    QString Ambiente() const;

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
    // The purchases lock's notice when the run moved it and makes no package.
    void avisaTravaCompras();
    // What the end of a run gives back, however it ended.
    void prontaParaOutra();
    void focaComponente(const QString& nome);
    void cancela();
    void arrumaColunasLog();
    void repartirColunasLog();
    void mostraCelula();
    QString escolhaAtual() const;
    void limpaExecucao();
    void limpaSeOutraEscolha();

    // The window's caption: the developer's copy says so.
    QString titulo() const;
    // The options every year's start hands to the data module.
    void copiaOpcoes();

    TForm& m_janela;
    TControlesGerador& c;
    TControlesRemessa* m_remessa = nullptr;
    const TPerfilAno& m_perfil;
    TModuloGerador& m_motor;
    TdmLogErros& m_log;
    IJanelaGeradorAno& m_ano;
    std::map<TChaveEscolha, QWidget*> m_escolhas;
    TDataSetModel* m_modeloLog = nullptr;
    std::vector<std::unique_ptr<TControleTela>> m_adaptadores;
    QStyledItemDelegate* m_delegadoStatus = nullptr;
    QStyledItemDelegate* m_delegadoTextoLongo = nullptr;
    // The log grid's columns of the two long texts (logical indices).
    std::vector<int> m_colunasLongas;
    bool m_mostrada = false;
    bool m_executando = false;
    // Type, month and entity of what the list and bars show.
    QString m_escolhaMostrada;
    bool m_pesquisando = false;
    bool m_arrumando = false;
};
