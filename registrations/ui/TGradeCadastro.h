#pragma once
// The grid of the registration windows over a client dataset: declared
// columns, the editable ones money green and typed in place (texts cut to
// the field's size, digits-only and pick-list columns), the others read only;
// a click on a column title toggles ascending and descending order on its
// field (Ordena_CDS). The grid's row follows the dataset's cursor and back.
// A value the dataset refuses goes to the application's error handler.
#include "registrations/ui/TColunaGrade.h"

#include <QTableView>
#include <vector>

class TClientDataSet;
class TModeloGradeCadastro;

class TGradeCadastro : public QTableView {
    Q_OBJECT
public:
    explicit TGradeCadastro(QWidget* parent = nullptr);
    ~TGradeCadastro() override;

    void DefineColunas(std::vector<TColunaGrade> colunas);
    void DefineDataSet(TClientDataSet* dataSet);
    TClientDataSet* DataSet() const;
    TModeloGradeCadastro* Modelo() const { return m_modelo; }
    // The column of a field; -1 when not shown.
    int Coluna(const QString& campo) const;
    // Read-only columns on alternating record colours, their selected cell
    // in its own colour.
    void DefineZebrado(bool v);

    // What a title click does: the other order on the column's field.
    void OrdenaPor(int coluna);
    // The value of an open editor goes to the dataset now (before a save or a
    // search), or is dropped (before a cancel).
    void ConfirmaEdicao();
    void DescartaEdicao();

    // The explanation of the colour, to be placed by the window.
    static QWidget* Legenda(QWidget* parent);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void linhaDoDataSet(int linha);
    QWidget* editorAberto() const;
    void mostraOrdem();
    // The columns' widths, again after each reset of the model (a reopened
    // dataset), which gives the header its default sizes.
    void aplicaLarguras();

    TModeloGradeCadastro* m_modelo;
};
