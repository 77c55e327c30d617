#pragma once
// The window of the daily cash-bulletin analysis: the period, an optional
// entity, "&Analisar" and the grid of the period's days, failed days marked.
// The generators drive it without showing it: they set the period and the
// entity, click "&Analisar" and read houve_erro, which is final when the
// click returns.
#include "core/ui/TForm.h"
#include "reports/TDmBoletAnalise.h"

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class TDataSetModel;
class TEvDateEdit;

class TFrmBoletAnalise : public TForm {
    Q_OBJECT
public:
    explicit TFrmBoletAnalise(QWidget* parent = nullptr);
    ~TFrmBoletAnalise() override;

    TEvDateEdit* DataIni = nullptr;
    TEvDateEdit* DataFim = nullptr;
    QLineEdit* editempresa = nullptr;
    QPushButton* BtnAnalisar = nullptr;
    QTableView* DBGrid1 = nullptr;
    // The interactive window's own controls.
    QLabel* PnTitulo = nullptr;
    QToolButton* btnLogImp = nullptr;
    QToolButton* btnconsultaPre = nullptr;
    QLabel* LABELEMPRESA = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* btnanalise_pgto = nullptr;
    QLabel* paguarde = nullptr;

    // The result of the last run (false before the first one and after a
    // refused one).
    bool houve_erro = false;
    std::unique_ptr<TDmBoletAnalise> _DmBoletAnalise;

    // One analysis of the period for the entity of editempresa (all when it
    // is empty), synchronous.
    void BtnAnalisarClick();

    // ---- the window as the user sees it
    // Caption and, for an empty period, the current month.
    void FormShow();
    // The entity picker; on OK its code and name.
    void btnconsultaPreClick();
    // The name of the typed entity, or the picker when there is none.
    void editempresaExit();
    void editempresaChange();
    // The analysis again, then the inconsistency report.
    void BitBtn1Click();
    // The order report of the current day when it failed, and the offer to
    // correct it.
    void DBGrid1DblClick();
    void btnLogImpClick();

    // How the picker and the print-log viewer are shown (tests answer them).
    // The picker gives the chosen code and name, or nothing when cancelled.
    using TEscolheEntidade = std::function<bool(QWidget* parent, QString& empresa, QString& nome)>;
    TEscolheEntidade EscolheEntidade;
    using TMostraLogImp = std::function<void(QWidget* parent, const QString& origem)>;
    TMostraLogImp MostraLogImp;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormDestroy();

    TDataSetModel* m_dias = nullptr;
};
