#pragma once
// The print log of documents (table LOGIMPRESSAO of the suite database) of
// this system, newest first, filtered by description, user and period.
#include "platform/db/TFDQuery.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QTableView;
class TDataSetModel;

class TfrmLogImp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLogImp(QWidget* parent = nullptr);
    ~TfrmLogImp() override;

    // The calling window's name; empty: every origin.
    QString _Origem;

    // Shows the window modally; it closes at once (cancelled) when the print
    // log is switched off in the general settings.
    int exec() override;
    // What showing the window does: false (after the message) when the
    // print log is switched off, else the list is read.
    bool FormShow();

    QLineEdit* edtDescricao = nullptr;
    QLineEdit* edtUsuario = nullptr;
    QLineEdit* edtDe = nullptr;
    QLineEdit* edtAte = nullptr;
    QPushButton* btnLocalizar = nullptr;
    QPushButton* btnSair = nullptr;
    QTableView* grid = nullptr;
    TFDQuery qrLog;

    // Runs the search with the typed filters.
    void Localizar();

private:
    // The base statement and its values: this system, and the origin.
    void montaBase();
    void abre(const QString& sql, const std::vector<std::pair<QString, Variant>>& valores);

    QString SQL;
    QString Ordem;
    std::vector<std::pair<QString, Variant>> m_base;
    TDataSetModel* m_model = nullptr;
};
