#pragma once
// The 2026 generator window: the user's choices, the run through the data
// module TdmGERA2026, which reaches these controls only through TTela, and
// the post-run steps (packages, outcome, log, locks).
#include "core/TForm.h"
#include "generators/common/TParametrosGerador.h"
#include "generators/common/TTela.h"

#include <QString>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStyledItemDelegate;
class QTabWidget;
class QTableView;
class QTreeWidget;
class TDataSetModel;
class TdmGERA2026;
class TdmLogErros;

class TFRM_GERA2026 : public TForm {
    Q_OBJECT
public:
    explicit TFRM_GERA2026(QWidget* parent = nullptr);
    ~TFRM_GERA2026() override;

    // The open window, if any.
    static TFRM_GERA2026* FRM_GERA2026;

    TdmGERA2026& dm() { return *m_dm; }
    TdmLogErros& dmLog() { return *m_dmLog; }

    // ---- user actions
    void FormShow();
    void ComboTipoChange();
    void CheckBoxTXTClick();
    void ckContasClick();
    void ckFrotaClick();
    void ckLicitClick();
    void EdEmpresaExit();
    void BtnEntidadeClick();
    void RzBitBtn1Click();
    void RzBitBtnLocalizarArqValidadoClick();
    void edtTamanhoEmpenhoExit();
    void edtTamanhoLiqExit();
    void BtnConfirmaClick();
    void BtnFecharClick();
    void ComboFiltroChange();
    void BtnImprimirClick();

    bool Ocupada() const override { return m_executando; }
    // The program is ending: a run stops as "Cancelar" stops it, without its message.
    void Interromper() override;

    // The file codes of the sector boxes.
    static const QStringList& CodigosContabilidade();

    // ---- controls
    QTabWidget* PageGeral;
    QWidget* TabGeracao;
    QWidget* TabErros;
    QWidget* TabArquivos;
    QWidget* TabSQL;
    QWidget* TabParametros;

    QComboBox* ComboTipo;
    QLabel* lblVersaoLayout;
    QComboBox* ComboMes;
    QComboBox* ComboLRF;
    QWidget* pnlSequencia;
    QLineEdit* edtSequencia;
    QCheckBox* RzCheckBoxCtrlRemessaNovo;
    QWidget* pnSequenciaDesfor;
    QLineEdit* edtSequenciaCadbas;
    QComboBox* ComboMUN;
    QLineEdit* EdEmpresa;
    QPushButton* BtnEntidade;
    QLabel* LblNome;
    QLineEdit* Edpasta;
    QPushButton* RzBitBtn1;
    QCheckBox* chLicitacao;
    QCheckBox* chAmbiente;
    QGroupBox* RzGroupBox3;
    QLineEdit* EditArquivoValidado;
    QPushButton* RzBitBtnLocalizarArqValidado;
    QCheckBox* ckApenasLog;
    QCheckBox* ckbGerarConsolidado;
    QCheckBox* chkAtualizaSaldo;
    QCheckBox* chkApenasObras;
    QTreeWidget* LstArqs;
    QLabel* LabContaErros;
    QLabel* LabRegAtu;
    QProgressBar* ProgParcial;
    QLabel* LabArqATU;
    QProgressBar* ProgTotal;

    QComboBox* ComboFiltroErro;
    QComboBox* ComboXML;
    QTableView* DBGrid1;
    QPlainTextEdit* Memo3;
    QPushButton* BtnImprimir;

    QListWidget* CheckTXT;
    QCheckBox* ckLicit;
    QCheckBox* ckContas;
    QCheckBox* ckFrota;
    QCheckBox* CheckBoxTXT;

    QPlainTextEdit* Memo1;

    QLineEdit* edtTamanhoEmpenho;
    QLineEdit* edtTamanhoLiq;
    QLineEdit* edtLinkEdital;
    QRadioButton* rbAutomatico;
    QRadioButton* rbCadastroInicial;
    QRadioButton* rbRetificacao;

    QCheckBox* chkRemoverArq;
    QLabel* LbAmbienteTeste;
    QPushButton* BtnConfirma;
    QPushButton* BtnFechar;

protected:
    // The entity picker; true with the chosen entity on OK.
    virtual bool pesquisaEmpresa(QString& empresa, QString& nome);
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void montaTela();
    QWidget* montaGeracao();
    QWidget* montaErros();
    QWidget* montaArquivos();
    QWidget* montaParametros();
    void montaTTela();
    void marcaItem(QListWidgetItem* item, bool marcado);
    void marcaSetor(const QStringList& codigos, bool marcado);
    void validaTamanho(QLineEdit* edit, const QString& mensagem);
    void gravaParametros();
    void restauraParametros();
    QWidget* controleEscolha(TChaveEscolha chave) const;
    // The procurement-notice submission of the typed entity and number in the
    // submission control.
    struct TRemessaEdital {
        bool existe = false;
        bool ambienteConfere = false;
        bool retificadora = false;
    };
    TRemessaEdital consultaRemessaEdital(const QString& ambiente);
    // Step 6 of the start: false stops the start.
    bool verificaRemessaEdital(const QString& ambiente);
    // The validated-file group shows while a rectifying submission is chosen.
    void mostraArquivoValidado();
    void posExecucao();
    void focaComponente(const QString& nome);
    // The cancel of a run: the later files are skipped.
    void cancela();
    void arrumaColunasLog();
    void mostraCelula();

    std::unique_ptr<TdmGERA2026> m_dm;
    std::unique_ptr<TdmLogErros> m_dmLog;
    TDataSetModel* m_modeloLog = nullptr;
    std::vector<std::unique_ptr<TControleTela>> m_controles;
    bool m_mostrada = false;
    bool m_executando = false;
    bool m_pesquisando = false;
    bool m_arrumando = false;
    QStyledItemDelegate* m_delegadoStatus = nullptr;
};
