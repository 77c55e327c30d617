#pragma once
// The vehicle lookup: plate and model of the suite's vehicles, searched by
// parts of both. The caller shows it modally and, on OK with a current row,
// takes its PLACA.
#include <QDialog>
#include <memory>

class QLineEdit;
class QPushButton;
class TGradeCadastro;
class TdmPesqVeiculo;

class TFrmPesqVeiculo : public QDialog {
    Q_OBJECT
public:
    explicit TFrmPesqVeiculo(QWidget* parent = nullptr);
    ~TFrmPesqVeiculo() override;

    TdmPesqVeiculo* dm() const { return m_dm.get(); }

    QLineEdit* edtPlaca = nullptr;
    QLineEdit* edtModelo = nullptr;
    QPushButton* btnPesquisar = nullptr;
    TGradeCadastro* grdVeiculo = nullptr;
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnSair = nullptr;

    void pesquisar();
    // The plate of the current row; empty when the list has none.
    QString PlacaEscolhida() const;

    // The lookup modal on `pai`: true with the chosen plate.
    static bool Escolher(QWidget* pai, QString& placa);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void confirma();

    std::unique_ptr<TdmPesqVeiculo> m_dm;
};
