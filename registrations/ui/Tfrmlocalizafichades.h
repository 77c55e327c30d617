#pragma once
// The budget-line lookup: a modal search over the expense allocations
// (DESDIS) by line, extra-budget line, entity, fund and kind; on OK the caller
// reads the chosen line from Query1. Every typed value is a bound parameter.
#include "core/ui/TForm.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDQuery.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class TModeloGradeCadastro;

class Tfrmlocalizafichades : public TForm {
    Q_OBJECT
public:
    explicit Tfrmlocalizafichades(QWidget* parent = nullptr);
    ~Tfrmlocalizafichades() override;

    TFDQuery SqlQuery1;
    TDataSetProvider DspQuery1;
    TClientDataSet Query1;

    QLineEdit* edFicha = nullptr;
    QLineEdit* edExtra = nullptr;
    QLineEdit* edEntidade = nullptr;
    QToolButton* btnEntidade = nullptr;
    QLineEdit* edFundo = nullptr;
    QCheckBox* chkOrcamentaria = nullptr;
    QCheckBox* chkEspecial = nullptr;
    QCheckBox* chkRestos = nullptr;
    QCheckBox* chkOutras = nullptr;
    // Shown, without a part in the search.
    QLineEdit* edFuncional = nullptr;
    QLineEdit* edNatureza = nullptr;
    QLineEdit* edUnidade = nullptr;
    QLineEdit* edConta = nullptr;
    QLineEdit* edVinGrupo = nullptr;
    QLineEdit* edVinCodigo = nullptr;
    QLineEdit* edNomeElemento = nullptr;
    QLineEdit* edNomeProjAtiv = nullptr;
    QLineEdit* edNomeUnidade = nullptr;
    QComboBox* cmbFundos = nullptr;
    QPushButton* btnNovo = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QToolButton* btnPrimeiro = nullptr;
    QToolButton* btnAnterior = nullptr;
    QToolButton* btnProximo = nullptr;
    QToolButton* btnUltimo = nullptr;
    QTableView* Grade = nullptr;

    struct TFiltros {
        QString ficha, extra, entidade, fundo;
        bool orcamentaria = false, especial = false, restos = false, outras = false;
    };
    // The statement of a search and its values, in the order of its parameters.
    static QString MontaPesquisa(const TFiltros& filtros, std::vector<std::pair<QString, Variant>>& valores);
    TFiltros Filtros() const;
    void Pesquisar();
    void edEntidadeExit();
    void btnEntidadeClick();

    // The entity search: the chosen code, false when cancelled. Tests answer it.
    using TEscolheEntidade = std::function<bool(QWidget* parent, QString& empresa)>;
    TEscolheEntidade EscolheEntidade;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void executa(void (Tfrmlocalizafichades::*acao)());
    void ordenaPor(int coluna);

    TModeloGradeCadastro* m_modelo = nullptr;
};
