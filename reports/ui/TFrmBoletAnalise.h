#pragma once
// The window of the daily cash-bulletin analysis: the period, an optional
// entity, "&Analisar" and the grid of the period's days, failed days marked.
// The generators drive it without showing it: they set the period and the
// entity, click "&Analisar" and read houve_erro, which is final when the
// click returns.
#include "core/TForm.h"
#include "reports/TDmBoletAnalise.h"

#include <memory>

class QLineEdit;
class QPushButton;
class QTableView;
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

    // The result of the last run (false before the first one and after a
    // refused one).
    bool houve_erro = false;
    std::unique_ptr<TDmBoletAnalise> _DmBoletAnalise;

    // One analysis of the period for the entity of editempresa (all when it
    // is empty), synchronous.
    void BtnAnalisarClick();

private:
    void FormCreate();
    void FormDestroy();

    TDataSetModel* m_dias = nullptr;
};
