#pragma once
// The submissions of the procurement-notice module EDITAL: the list of the
// numbered submissions with its filters, the view of one submission with its
// processes, composing (include, alter, resend, mark processes, save), the
// delivery data, deletion, the legacy control's migration and the previous
// year's import. Opened by the main window as an MDI child; it makes its own
// data module on first use and frees it, and the process list it holds,
// with itself.
#include "core/ui/TForm.h"

#include <QColor>
#include <QDate>
#include <QPixmap>
#include <QString>
#include <memory>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TClientDataSet;
class TDataSet;
class TEvDateEdit;
class TFDQuery;
class TGradeCadastro;
class TdmProcLic;

class TFrmControleRemessa : public TForm {
    Q_OBJECT
public:
    explicit TFrmControleRemessa(QWidget* parent = nullptr);
    ~TFrmControleRemessa() override;

    TdmProcLic* GetDmProcLic();
    // Null until the window is shown or the module is asked for.
    TdmProcLic* dm() const { return FDmProcLic.get(); }
    // The process list held by the composing page (null: none).
    TFDQuery* DigitacaoProcesso() const { return FDigitacaoProcesso.get(); }

    // ---- pages
    QTabWidget* PageControlPrinc = nullptr;
    QWidget* TabSheetControle = nullptr;
    QWidget* TabSheetDigitacao = nullptr;
    QWidget* TabSheetConfirmacao = nullptr;

    // ---- list page
    QPushButton* RzBitBtnIncluir = nullptr;
    QPushButton* RzBitBtnAlterar = nullptr;
    QPushButton* RzBitBtnExcluir = nullptr;
    QPushButton* RzBitBtnRelatorio = nullptr;
    QPushButton* RzBitBtnMigrar = nullptr;
    QComboBox* ComboBoxEntidade = nullptr;
    QComboBox* ComboBoxAmbiente = nullptr;
    QComboBox* ComboBoxPeriodoInicial = nullptr;
    QComboBox* ComboBoxPeriodoFinal = nullptr;
    QLabel* LabelSituacao = nullptr;
    QComboBox* ComboBoxSituacao = nullptr;
    QLabel* LabelStatusEnvio = nullptr;
    QComboBox* ComboBoxStatusEnvio = nullptr;
    QCheckBox* CheckBoxSincronizar = nullptr;
    QPushButton* RzBitBtnLimparFiltros = nullptr;
    TGradeCadastro* DBGridRemessas = nullptr;
    QLabel* LabelExibindo = nullptr;
    QLabel* LabelQtdeRemessas = nullptr;
    QLabel* StaticTextAmbiente = nullptr;
    QPushButton* RzBitBtnVisualizar = nullptr;
    QPushButton* RzBitBtnConfirmarEnvio = nullptr;
    QPushButton* RzBitBtnReenviarRemessa = nullptr;
    QPushButton* BtnImportarExercAnt = nullptr;
    QPushButton* BtnSairPrinc = nullptr;

    // ---- composing page
    QLabel* LabelTituloDigitacao = nullptr;
    QWidget* PanelCabecalho = nullptr;
    QLineEdit* EditEntidade = nullptr;
    QLabel* LabelEntidade = nullptr;
    QComboBox* ComboBoxMesReferencia = nullptr;
    QLineEdit* EditNumero = nullptr;
    QLabel* LabelFasePacote = nullptr;
    QLabel* StaticTextFasePacote = nullptr;
    QLabel* StaticTextAmbienteDigitacao = nullptr;
    QLabel* StaticTextPrazoEnvio = nullptr;
    QLabel* StaticTextPrazoEnvioFinal = nullptr;
    QLabel* LabelPrazoDiasUteis = nullptr;
    QLabel* LabelTipoReenvio = nullptr;
    QComboBox* ComboBoxTipoReenvio = nullptr;
    QLineEdit* EditObservacao = nullptr;
    TGradeCadastro* DBGridProcessos = nullptr;
    QLabel* LabelContadorProcessos = nullptr;
    QWidget* LegendaRemovido = nullptr;
    QPushButton* RzBitBtnGravar = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnSairDigitacao = nullptr;

    // ---- delivery page
    QLineEdit* edtEmpresa = nullptr;
    QLineEdit* edtAmbiente = nullptr;
    QLineEdit* edtNumero = nullptr;
    QLineEdit* edtPeriodo = nullptr;
    QWidget* PanelFasePacoteConfirmacao = nullptr;
    QLineEdit* edtPrazoEnvio = nullptr;
    QLineEdit* edtStatusEnvio = nullptr;
    QLineEdit* edtSituacao = nullptr;
    QLabel* lblSituacaoAnterior = nullptr;
    QLineEdit* edtDtInclusao = nullptr;
    QLineEdit* edtDtAlteracao = nullptr;
    QLineEdit* edtRemessaRef = nullptr;
    QLineEdit* edtDeclaranteCnpj = nullptr;
    QLineEdit* edtDeclaranteRazao = nullptr;
    QLineEdit* edtCodigoRemessa = nullptr;
    QLineEdit* edtNumProtocolo = nullptr;
    TEvDateEdit* edtDtEnvio = nullptr;
    QLineEdit* edtChaveVerificacao = nullptr;
    QLineEdit* edtObservacoes = nullptr;
    QPushButton* RzBitBtnConfirmar = nullptr;
    QPushButton* RzBitBtnCancConfirmacao = nullptr;

    // ---- state
    QString Ambiente() const { return FAmbiente; }
    int Entidade() const { return FEntidade; }
    int ProcessosAdicionados() const { return FProcessosAdicionados; }
    int ProcessosRemovidos() const { return FProcessosRemovidos; }
    QDate DataPacoteMaisAntiga() const { return FDataPacoteMaisAntiga; }
    // The warning lines of the composing header, in order.
    QStringList MensagensAviso() const;

    void SetAmbiente(const QString& Value);
    void SetEntidade(int Value);
    void SetIndicePeriodoInicial(int Value);
    void SetIndicePeriodoFinal(int Value);
    void SetProcessosAdicionados(int Value);
    void SetProcessosRemovidos(int Value);
    void SetDataPacoteMaisAntiga(const QDate& value);

    void InicializarFiltros();
    void FiltrarRemessas();
    void AtualizarExibicaoRemessas();
    void AtualizarDataPacoteMaisAntiga();
    void AtualizarContadorProcessos();
    void AdicionarMsgAviso(const QString& texto);
    void DefinirEstadoAbas(bool ANovoEstado, QWidget* AIgnorarAba);
    void AlterarAbaDigitacao();
    void AlterarAbaConfirmacao();
    void AlternarAbaVisualizacao();

    // ---- handlers, as the user triggers them
    void FormShow();
    void ComboBoxEntidadeChange();
    void ComboBoxAmbienteChange();
    void RzBitBtnLimparFiltrosClick();
    void DBGridRemessasTitleClick(int coluna);
    void RzBitBtnVisualizarClick();
    void RzBitBtnRelatorioClick();
    void BtnCancelClick();
    void BtnSairPrincClick();
    void BtnSairDigitacaoClick();
    void RzBitBtnIncluirClick();
    void RzBitBtnAlterarClick();
    void RzBitBtnExcluirClick();
    void RzBitBtnMigrarClick();
    void RzBitBtnConfirmarEnvioClick();
    void RzBitBtnReenviarRemessaClick();
    void BtnImportarExercAntClick();
    void RzBitBtnGravarClick();
    void RzBitBtnConfirmarClick();
    void RzBitBtnCancConfirmacaoClick();
    void edtDtEnvioExit();
    // A click in the MARCADO column or the space bar on the processes grid.
    void MarcarProcessoAtual();
    // Esc on the processes grid.
    void DBGridProcessosEscape();

    // ---- drawing
    // What a grid cell shows: colours, font, the text drawn (none: the cell
    // is cleared) with its left offset, and the flag images at their offsets.
    struct TEstiloCelula {
        QColor Fundo;
        QColor Fonte;
        bool Negrito = false;
        bool Riscado = false;
        bool ComTexto = true;
        QString Texto;
        int DeslocamentoTexto = 0;
        std::vector<std::pair<int, int>> Imagens; // (image, pixels from the left edge)
    };
    // The cell of the field in the list's row (0 = first record).
    TEstiloCelula EstiloRemessa(int linha, const QString& campo, bool selecionada) const;
    TEstiloCelula EstiloProcesso(int linha, const QString& campo, bool selecionada) const;
    // The flag images of the grids and the legend (ImageListFlagsGrid).
    static const std::vector<QPixmap>& ImageListFlagsGrid();
    // Rectification mode: the resend-type box shown with "2 - RETIFICAÇÃO".
    bool ModoRetificacao() const;
    // Whether the submission being viewed, composed or confirmed is edited or inserted.
    bool EmEdicao() const;

    // The colours of the phase packages, none for the other files.
    static QColor CorFasePacote(const QString& fasePacote);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void liga(QAbstractButton* botao, void (TFrmControleRemessa::*acao)());
    void executa(void (TFrmControleRemessa::*acao)());
    void montaTela();
    QWidget* montaControle();
    QWidget* montaDigitacao();
    QWidget* montaConfirmacao();
    QWidget* montaLegenda(QWidget* parent);
    void liberaTudo();

    // The list re-read from the database at its current row, column and order.
    void releLista();
    void DoDataSetCtrl_Remessa_visAfterScroll();
    void moveParaNumero(int numero);
    TClientDataSet* lista() const;
    bool listaComLinhas() const;
    int exercicio() const;
    int db() const;

    // The held process list replaced by a new one (or none).
    void trocaDigitacao(std::unique_ptr<TFDQuery> novo);
    // Counters, header and page of the three ways to compose.
    void cabecalhoNovaRemessa(const QString& titulo);
    void propoeNumeroEAvisos();
    bool semEntidade();
    void limpaAvisos();
    void mostraTipoReenvio(bool mostra);
    void instalaDesenho();
    void ajustaColunasProcessos();
    void ajustaContadorVisualizacao();
    void preencheConfirmacao();
    void gravaCamposConfirmacao();

    std::unique_ptr<TdmProcLic> FDmProcLic;
    std::unique_ptr<TFDQuery> FDigitacaoProcesso;
    QString FAmbiente;
    int FIndicePeriodoInicial = 0;
    int FIndicePeriodoFinal = 0;
    int FEntidade = -1;
    int FProcessosAdicionados = 0;
    int FProcessosRemovidos = 0;
    QDate FDataPacoteMaisAntiga;
    std::vector<QWidget*> FMsgAvisoControlList;
    QStringList FMsgAviso;
    int FAlturaCabecalho = 62;
    qint64 FPkRemessaReenvio = -1;
    bool FListaLigada = false;
    bool FRelendo = false;
    bool FRelerPendente = false;
    bool FCriada = false;
};
