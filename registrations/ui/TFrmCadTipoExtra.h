#pragma once
// The extra-budget classifications: their list, their editing (include,
// alter, delete, confirm) and, in linking mode, the link of the chosen one to
// the extra accounts of a number. Modal, over the data module of the window
// that opened it.
#include "core/ui/TForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TGradeCadastro;
class TdmExtraConfig;

class TFrmCadTipoExtra : public TForm {
    Q_OBJECT
public:
    TFrmCadTipoExtra(TdmExtraConfig& dm, const QString& Ficha, bool vinculando, QWidget* parent = nullptr);
    ~TFrmCadTipoExtra() override;

    QString Ficha;
    bool Vinculando;

    TGradeCadastro* grdSub = nullptr;
    QWidget* pnlEdicao = nullptr;
    QComboBox* CbTipo = nullptr;
    QLineEdit* SubTipo = nullptr;
    QLineEdit* Desdobra = nullptr;
    QLineEdit* edtDescrSubTipo = nullptr;
    QLineEdit* edtDescrDesdobra = nullptr;
    QLineEdit* edtCodigoTCE = nullptr;
    QLabel* lblDataInserir = nullptr;
    QLineEdit* edtDataInserir = nullptr;
    QLabel* lblDica = nullptr;
    QLabel* lblFicha = nullptr;
    QPlainTextEdit* memoRegras = nullptr;
    QPushButton* btnAdicionarAlterar = nullptr;
    QPushButton* btnIncluir = nullptr;
    QPushButton* btnAlterar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnFechar = nullptr;
    QPushButton* btnLocalizar = nullptr;

    void AdicionarAlterarClick();
    void IncluirClick();
    void AlterarClick();
    void ExcluirClick();
    void ConfirmarClick();
    void FecharClick();
    void LocalizarClick();
    void grdSubDblClick();
    void CbTipoChange();
    void SubTipoExit();
    void DesdobraExit();

    bool EmEdicao() const { return m_edicao; }
    // The coding rules shown beside the list.
    static QString Regras(int ano);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void executa(void (TFrmCadTipoExtra::*acao)());
    void estadoNavegacao();
    void estadoEdicao();
    void mostraRegistro();
    void gravaEdicoes();
    void limpaEdicoes();

    TdmExtraConfig& m_dm;
    bool m_edicao = false;
    bool m_carregando = false;
};
