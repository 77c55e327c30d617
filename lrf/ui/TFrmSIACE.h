#pragma once
// The SIACE/LRF text generator's window: the bimester, the folder, the
// files to write and the progress of a run.
#include "core/ui/TForm.h"
#include "lrf/ITelaSIACE.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class TDmSIACE;

class TFrmSIACE : public TForm, public ITelaSIACE {
    Q_OBJECT
public:
    explicit TFrmSIACE(QWidget* parent = nullptr);
    ~TFrmSIACE() override;

    TDmSIACE* dm() const { return m_dm.get(); }

    QLabel* Titulo = nullptr;
    QComboBox* CbBim = nullptr;
    QLineEdit* EdPasta = nullptr;
    QPushButton* RzBitBtn1 = nullptr;
    QTreeWidget* lstMensais = nullptr;
    QCheckBox* CheckBoxTXT = nullptr;
    QListWidget* CkLista = nullptr;
    QLabel* LabRegAtu = nullptr;
    QProgressBar* ProgParcial = nullptr;
    QLabel* LabArqATU = nullptr;
    QProgressBar* ProgTotal = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;

    void FormShow();
    void CbBimChange();
    void CheckBoxTXTClick();
    void BtnOkClick();
    void BtnCancelClick();
    void RzBitBtn1Click();

    // A run ends before the window may close.
    bool Ocupada() const override;

    // ITelaSIACE
    int posicao(Barra barra) const override;
    int total(Barra barra) const override;
    void definePosicao(Barra barra, int valor) override;
    void defineTotal(Barra barra, int valor) override;
    void exibeBarra(Barra barra, bool visivel) override;
    void exibeTexto(const QString& texto) override;
    int itens() const override;
    QString item(int indice) const override;
    bool marcado(int indice) const override;
    void processaMensagens() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QProgressBar* barra(Barra b) const;
    std::unique_ptr<TDmSIACE> m_dm;
    bool m_mostrado = false;
};
