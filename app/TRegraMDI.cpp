#include "app/TRegraMDI.h"

#include <QMdiArea>
#include <QMdiSubWindow>

QMdiSubWindow* TRegraMDI::Atual() const
{
    // The current child also while the program is not the active application.
    return m_area.currentSubWindow();
}

bool TRegraMDI::FechaAtual()
{
    QPointer<QMdiSubWindow> atual = Atual();
    if (!atual)
        return false;
    const bool visivel = atual->isVisible();
    if (visivel)
        atual->close();
    if (atual)
        delete atual.data();
    return visivel;
}

QMdiSubWindow* TRegraMDI::abre(const TFabrica& cria, bool fechaAtual)
{
    if (fechaAtual)
        FechaAtual();
    const bool desenhava = m_principal.updatesEnabled();
    m_principal.setUpdatesEnabled(false);
    QMdiSubWindow* sub = nullptr;
    try {
        if (QWidget* janela = cria ? cria() : nullptr) {
            janela->setAttribute(Qt::WA_DeleteOnClose);
            sub = m_area.addSubWindow(janela);
            sub->setAttribute(Qt::WA_DeleteOnClose);
            sub->showMaximized();
            m_area.setActiveSubWindow(sub);
        }
    } catch (...) {
        m_principal.setUpdatesEnabled(desenhava);
        throw;
    }
    m_principal.setUpdatesEnabled(desenhava);
    return sub;
}
