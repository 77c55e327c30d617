#pragma once
// The credit-operation questionnaire: six yes/no questions, the institution
// and the description of a contracted operation.
#include "core/ui/TForm.h"

#include <memory>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class TDataSource;
class TDBEdit;
class TDBMemo;
class TdmOperCred;

class TFrmOperCred : public TForm {
    Q_OBJECT
public:
    explicit TFrmOperCred(QWidget* parent = nullptr);
    ~TFrmOperCred() override;

    // Null until the window has shown.
    TdmOperCred* dm() const { return _dmOperCred.get(); }

    void BtnOkClick();
    void BtnSairClick();
    // Question 1 .. 6: its "Sim" and "Não" buttons.
    QRadioButton* radSim(int pergunta) const;
    QRadioButton* radNao(int pergunta) const;
    QLabel* Pergunta(int pergunta) const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void FormShow();
    void montaTela();
    void Abrir_Arquivo();
    void mostraVedadas(bool mostra);
    void responde(int pergunta, int valor);

    std::unique_ptr<TdmOperCred> _dmOperCred;
    bool m_iniciado = false;
    TDataSource* m_fonte = nullptr;
    QLabel* m_perguntas[6] = {};
    QRadioButton* m_sim[6] = {};
    QRadioButton* m_nao[6] = {};
    QWidget* m_linhas[6] = {};
    TDBEdit* edtNumInstituicaoFinanceira = nullptr;
    TDBMemo* memoDescricao = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnSair = nullptr;
};
