#pragma once
// The window of the bimonthly comparison of forecast and collected revenue:
// the bimester, the levels to total by, the entity and the optional
// funding-source and revenue-code filters; "&Imprimir" checks the choices
// and prints through the window's data module.
#include "core/ui/TForm.h"
#include "reports/TdmComparaReceitaBim.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

class TFrmComparaReceitaBim : public TForm {
    Q_OBJECT
public:
    explicit TFrmComparaReceitaBim(QWidget* parent = nullptr);
    ~TFrmComparaReceitaBim() override;

    QLabel* PnTitulo = nullptr;
    QToolButton* btnLogImpressao = nullptr;
    QComboBox* cmbPeriodo = nullptr;
    QListWidget* lista = nullptr;
    QLineEdit* editempresa = nullptr;
    QLabel* LABELEMPRESA = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QLabel* lblIduso = nullptr;
    QLineEdit* Ediduso = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QLineEdit* EdFRG = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QLineEdit* EdFRC = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QLabel* lblFonro = nullptr;
    QLineEdit* EdFonro = nullptr;
    QToolButton* btnFonro = nullptr;
    QLineEdit* edtCodre = nullptr;
    QPushButton* BtnImprimir = nullptr;
    QPushButton* btncancel = nullptr;

    std::unique_ptr<TdmComparaReceitaBim> _dmComparaReceitaBim;

    void BtnImprimirClick();
    void editempresaExit2();
    void SpeedButton4Click2();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void btnFonroClick();

    // A code picker's settings.
    struct TPesquisaFonte {
        QString titulo;
        QString tabela;
        QString campo;
        QString mostraCampos;
    };
    static TPesquisaFonte PesquisaIduso();
    static TPesquisaFonte PesquisaGrupo();
    static TPesquisaFonte PesquisaCodigo();
    static TPesquisaFonte PesquisaFonro();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The entity picker: true with the chosen code and name.
    virtual bool pesquisaEmpresa(QString& empresa, QString& nome);
    // The code picker: true when it closed with OK on a row, with its CODIGO.
    virtual bool pesquisaCodigo(const TPesquisaFonte& pesquisa, QString& codigo);

private:
    void FormShow();
    void pesquisaFonte(const TPesquisaFonte& pesquisa, QLineEdit* edit, QWidget* proximo);

    bool m_mostrado = false;
    bool m_pesquisando = false;
};
