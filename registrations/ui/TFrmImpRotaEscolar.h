#pragma once
// The school routes' listing request: period, vehicle, shift, school and
// locality; "Imprimir" hands them to the routes' data module.
#include "core/ui/TForm.h"

#include <QString>
#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TdmRotasEscolares;

class TFrmImpRotaEscolar : public TForm {
    Q_OBJECT
public:
    explicit TFrmImpRotaEscolar(QWidget* parent = nullptr);
    ~TFrmImpRotaEscolar() override;

    TdmRotasEscolares* dm() const { return m_dm.get(); }

    QComboBox* cbMesInicial = nullptr;
    QComboBox* cbMesFinal = nullptr;
    QLineEdit* edtPlaca = nullptr;
    QToolButton* btnPesqVeiculo = nullptr;
    QComboBox* cbTurnos = nullptr;
    QLineEdit* edtNome = nullptr;
    QLineEdit* edtLocalidade = nullptr;
    QPushButton* btnImprimir = nullptr;
    QPushButton* btnSair = nullptr;

    // The request as the data module receives it.
    QString Parametro() const;
    void btnImprimirClick();
    // False (and the message) when the final month lies before the initial one.
    bool cbMesFinalExit();
    void edtPlacaExit();
    void btnPesqVeiculoClick();

    std::function<bool(QWidget* parent, QString& placa)> EscolheVeiculo;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void executa(const std::function<void()>& acao);

    std::unique_ptr<TdmRotasEscolares> m_dm;
};
