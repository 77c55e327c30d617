#pragma once
#include <QMainWindow>

class QLabel;

// The module's main window; its actions come with the windows they open.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    void ShowClient(const QString& clientName, const QString& exercicio);

private:
    QLabel* m_client;
    QLabel* m_year;
};
