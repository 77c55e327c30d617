#pragma once
// The window of the record selection dialog. Keys: Enter in the search edit
// filters, F2 confirms (when there is a record), F4 cancels; a double click
// in the grid confirms.
#include "controls/IDialogSelect.h"

#include <QDialog>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class TDialogSelectModel;

class TFrmDialogSelect : public QDialog {
    Q_OBJECT
public:
    explicit TFrmDialogSelect(QWidget* parent = nullptr);
    ~TFrmDialogSelect() override;

    TDataSet* DataSet() const { return m_dataSet; }
    void setDataSet(TDataSet* dataSet) { m_dataSet = dataSet; }
    bool MultiSelect() const { return m_multiSelect; }
    void setMultiSelect(bool v) { m_multiSelect = v; }
    TField* MultiSelectField() const { return m_multiSelectField; }
    void setMultiSelectField(TField* f) { m_multiSelectField = f; }
    void setColumnAutoWidth(bool v);

    // A column bound to the field; a header of 100 pixels or less is centred.
    void AddColumn(const QString& AFieldName, const QString& ATitle, int AWidth,
                   IDialogSelect::TGetDisplayTextEvent AOnGetDisplayText);

    // Prepares the grid and shows the window modally. Raises Exception
    // "DataSet not assigned!" without a dataset.
    int Execute();
    // Filters the dataset by the search text over all of its fields.
    void ApplySearchFilter();

    QLineEdit* edtPesquisa = nullptr;
    QPushButton* btnAplicarFiltro = nullptr;
    QTableView* DBGridVisualizar = nullptr;
    QToolButton* btnPrimeiro = nullptr;
    QToolButton* btnAnterior = nullptr;
    QToolButton* btnProximo = nullptr;
    QToolButton* btnUltimo = nullptr;
    QPushButton* btnConfirmarPesquisa = nullptr;
    QPushButton* btnCancelarPesquisa = nullptr;
    QLabel* lblRegistro = nullptr; // the grid's info panel

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void prepare();
    void AddCheckColumn();
    void confirm();
    void followDataSet(int row);
    void showRecordInfo();

    TDataSet* m_dataSet = nullptr;
    bool m_multiSelect = false;
    TField* m_multiSelectField = nullptr;
    bool m_autoWidth = false;
    TDialogSelectModel* m_model = nullptr;
};
