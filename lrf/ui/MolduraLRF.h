#pragma once
// The frame the LRF windows share: the title band, the buttons, and the
// Configurar/Visualizar pages of the windows that keep a list of documents.
#include <QString>

class QBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

namespace MolduraLRF {

// A button that Enter in an edit never presses.
QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto);

// The window's title band, named PnTitulo.
QLabel* Titulo(QWidget* pai, const QString& texto);

// The six buttons of a window that inserts, alters, deletes, saves, cancels
// and leaves, in one row at the foot of raiz.
struct TBotoesCadastro {
    QPushButton* incluir = nullptr;
    QPushButton* alterar = nullptr;
    QPushButton* excluir = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancelar = nullptr;
    QPushButton* sair = nullptr;
};
TBotoesCadastro BotoesCadastro(QWidget* pai, QBoxLayout* raiz);

// The page control with its Configurar page, where the document is typed, and
// its Visualizar page, the list of those kept; added to raiz.
struct TPaginasCadastro {
    QTabWidget* paginas = nullptr;
    QWidget* configurar = nullptr;
    QWidget* visualizar = nullptr;
};
TPaginasCadastro PaginasCadastro(QWidget* pai, QBoxLayout* raiz);

} // namespace MolduraLRF
