/*
 * Builds a plain main window around an empty MDI area, with two status-bar labels that stay blank
 * until ShowClient fills them; the labels and the area belong to the window through Qt parenting.
 */
#include "MainWindow.h"

#include "app/Version.h"

#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("KWIM 8.0 - MÓDULO GERADOR CSV   -  Versão: ") + QStringLiteral(GAVRO_VERSION));
    setCentralWidget(new QMdiArea(this));
    m_client = new QLabel(this);
    m_year = new QLabel(this);
    statusBar()->addWidget(m_client, 1);
    statusBar()->addPermanentWidget(m_year);
    resize(1024, 700);
}

void MainWindow::ShowClient(const QString& clientName, const QString& exercicio)
{
    m_client->setText(clientName);
    m_year->setText(QStringLiteral("Exercício: ") + exercicio);
}
