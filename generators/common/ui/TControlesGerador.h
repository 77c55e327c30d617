#pragma once
// The controls every layout year's generator window has, by the names of its
// window: the window controller builds them and the year's window reaches
// them under these names.
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QTreeWidget;
class QWidget;

struct TControlesGerador {
    QTabWidget* PageGeral = nullptr;
    QWidget* TabGeracao = nullptr;
    QWidget* TabErros = nullptr;
    QWidget* TabArquivos = nullptr;
    QWidget* TabSQL = nullptr;
    QWidget* TabParametros = nullptr;

    // ---- "Geração de Arquivos"
    QComboBox* ComboTipo = nullptr;
    QLabel* lblVersaoLayout = nullptr;
    QComboBox* ComboMes = nullptr;
    QComboBox* ComboLRF = nullptr;
    QComboBox* ComboMUN = nullptr;
    QLineEdit* EdEmpresa = nullptr;
    QPushButton* BtnEntidade = nullptr;
    QLabel* LblNome = nullptr;
    QLineEdit* Edpasta = nullptr;
    QPushButton* RzBitBtn1 = nullptr;
    QCheckBox* chLicitacao = nullptr;
    QCheckBox* chAmbiente = nullptr;
    QCheckBox* ckApenasLog = nullptr;
    QCheckBox* ckbGerarConsolidado = nullptr;
    QCheckBox* chkAtualizaSaldo = nullptr;
    QTreeWidget* LstArqs = nullptr;
    QLabel* LabContaErros = nullptr;
    QLabel* LabRegAtu = nullptr;
    QProgressBar* ProgParcial = nullptr;
    QLabel* LabArqATU = nullptr;
    QProgressBar* ProgTotal = nullptr;

    // ---- "Log de Erros"
    QComboBox* ComboFiltroErro = nullptr;
    QComboBox* ComboXML = nullptr;
    QTableView* DBGrid1 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    QPushButton* BtnImprimir = nullptr;

    // ---- "Escolha os Arquivos"
    QListWidget* CheckTXT = nullptr;
    QCheckBox* ckLicit = nullptr;
    QCheckBox* ckContas = nullptr;
    QCheckBox* ckFrota = nullptr;
    QCheckBox* CheckBoxTXT = nullptr;

    // ---- "SQL do Arquivo"
    QPlainTextEdit* Memo1 = nullptr;

    // ---- "Parâmetros"
    QLineEdit* edtTamanhoEmpenho = nullptr;
    QLineEdit* edtTamanhoLiq = nullptr;

    // ---- the bottom bar
    QCheckBox* chkRemoverArq = nullptr;
    QLabel* LbAmbienteTeste = nullptr;
    QPushButton* BtnConfirma = nullptr;
    QPushButton* BtnFechar = nullptr;
};
