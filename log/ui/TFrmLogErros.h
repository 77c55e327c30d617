#pragma once
// The status choice of the error log and its "Imprimir" button, as the
// generator windows show them on their log page.
#include <QWidget>

class QComboBox;
class QPushButton;
class TdmLogErros;

class TFrmLogErros : public QWidget {
    Q_OBJECT
public:
    explicit TFrmLogErros(TdmLogErros& log, QWidget* parent = nullptr);

    // "Erros", "Advertências", "Erros e Advertências"; none chosen at first.
    QComboBox* ComboFiltroErro = nullptr;
    QPushButton* btnImprimir = nullptr;

    // Sets the log module's filter from the choice and prints the log.
    void Imprimir();

private:
    TdmLogErros& m_log;
};
