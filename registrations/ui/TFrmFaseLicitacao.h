#pragma once
// Who answers for each phase of a procurement, per entity and period
// (GAVRO_RESPFASELIC), kept on the window's own datasets. Opened as a
// maximised MDI child by a main-window button that stays hidden.
#include "core/ui/TForm.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDQuery.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QPushButton;
class QToolButton;
class TDBComboBox;
class TDBEdit;
class TDataSource;
class TEvDBDateEdit;
class TGradeCadastro;

class TFrmFaseLicitacao : public TForm {
    Q_OBJECT
public:
    explicit TFrmFaseLicitacao(QWidget* parent = nullptr);
    ~TFrmFaseLicitacao() override;

    // The phases as the combo shows them; the digit in front is stored.
    static QStringList Fases();

    TFDQuery QrFaseLicitacao;
    TDataSetProvider DspFaseLicitacao;
    TClientDataSet CdsFaseLicitacao;
    TFDQuery CdsLookDesfor;

    TDBEdit* DbEmpresa = nullptr;
    QToolButton* LocEmpresa = nullptr;
    TDBComboBox* DbFase = nullptr;
    TDBEdit* DBcodif = nullptr;
    QToolButton* btnPesqCodif = nullptr;
    QLabel* LabCodif = nullptr;
    TEvDBDateEdit* DataInicial = nullptr;
    TEvDBDateEdit* DataFinal = nullptr;
    QPushButton* btnIncluir = nullptr;
    QPushButton* btnAlterar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnCancelar = nullptr;
    TGradeCadastro* DBGrid1 = nullptr;

    void FormShow();
    void btnIncluirClick();
    void btnAlterarClick();
    void btnConfirmarClick();
    void btnCancelarClick();
    void btnExcluirClick();
    void DbEmpresaExit();
    void DBcodifExit();
    void LocEmpresaClick();
    void btnPesqCodifClick();

    // The searches: the chosen code (and name), false when cancelled.
    using TEscolhe = std::function<bool(QWidget* parent, const QString& titulo, const QString& sql, QString& codigo,
                                        QString& nome)>;
    TEscolhe Escolhe;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void montaTela();
    void executa(void (TFrmFaseLicitacao::*acao)());
    void estadoConsulta();
    void estadoEdicao();
    void reabreLista();
    void nomeDaPessoa();
    bool emEdicao() const;
    // The person of another period of the entity and phase that shares a
    // day with this one; empty when none.
    QString responsavelNoIntervalo(int empresa, int fase, const QDate& inicio, const QDate& fim, int codif,
                                   const Variant& chave);
    void aviso(const QString& texto, QWidget* foco);
    void falha(const QString& texto);

    TDataSource* DsFaseLicitacao = nullptr;
};
