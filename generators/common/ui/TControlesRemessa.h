#pragma once
// The submission controls of the windows that send procurement notices and
// the basic registration: the submission's sequence with its new control,
// the basic registration's sequence, the validated original of a rectifying
// submission, the works-only option, the publication link and the forced
// registration kind. The window controller builds them (Montar_Remessa) and
// the year's window reaches them under these names.
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

struct TControlesRemessa {
    QWidget* pnlSequencia = nullptr;
    QLineEdit* edtSequencia = nullptr;
    QCheckBox* RzCheckBoxCtrlRemessaNovo = nullptr;
    QWidget* pnSequenciaDesfor = nullptr;
    QLineEdit* edtSequenciaCadbas = nullptr;
    QGroupBox* RzGroupBox3 = nullptr;
    QLineEdit* EditArquivoValidado = nullptr;
    QPushButton* RzBitBtnLocalizarArqValidado = nullptr;
    QCheckBox* chkApenasObras = nullptr;
    QLineEdit* edtLinkEdital = nullptr;
    QRadioButton* rbAutomatico = nullptr;
    QRadioButton* rbCadastroInicial = nullptr;
    QRadioButton* rbRetificacao = nullptr;
};
