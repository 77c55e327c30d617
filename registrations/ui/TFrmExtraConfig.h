#pragma once
// The extra-budget accounts of one entity with their court classification,
// this year and last; a double click opens the classifications to link one
// to the account's number. Opened by the main window as a maximised child;
// its data module lives as long as the window.
#include "core/ui/TForm.h"

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class TGradeCadastro;
class TdmExtraConfig;

class TFrmExtraConfig : public TForm {
    Q_OBJECT
public:
    explicit TFrmExtraConfig(QWidget* parent = nullptr);
    ~TFrmExtraConfig() override;

    TdmExtraConfig* dm() const { return m_dm.get(); }

    QComboBox* cbEntidade = nullptr;
    TGradeCadastro* DbgExtra = nullptr;
    TGradeCadastro* DBGrid1 = nullptr;
    QLabel* lblDescricao = nullptr;
    QPushButton* btnAdicionarAlterar = nullptr;
    QPushButton* btnFechar = nullptr;

    void FormShow();
    void cbEntidadeChange();
    void DbgExtraClick();
    void DbgExtraDblClick();
    void btnAdicionarAlterarClick();

    // Where the entity position of the court module lives (file in the
    // suite's data folder, section, key).
    static QString ArquivoParametros();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void executa(void (TFrmExtraConfig::*acao)());
    void abreTipos(bool vinculando);
    void liberaModulo();
    void avisaAnoAnterior();

    std::unique_ptr<TdmExtraConfig> m_dm;
    bool m_mostrada = false;
};
