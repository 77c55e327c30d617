#include "app/TRegraMDI.h"

#include "core/ui/TForm.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

QMdiSubWindow* TRegraMDI::Atual() const
{
    // The current child also while the program is not the active application.
    return m_area.currentSubWindow();
}

bool TRegraMDI::Ocupada(const QMdiSubWindow* sub)
{
    const auto* janela = sub ? qobject_cast<const TForm*>(sub->widget()) : nullptr;
    return janela && janela->Ocupada();
}

bool TRegraMDI::fecha(QMdiSubWindow* sub)
{
    QPointer<QMdiSubWindow> atual = sub;
    if (!atual || Ocupada(atual))
        return false;
    const bool visivel = atual->isVisible();
    if (visivel)
        atual->close();
    if (atual)
        delete atual.data();
    return visivel;
}

bool TRegraMDI::FechaAtual() { return fecha(Atual()); }

bool TRegraMDI::FechaTodas()
{
    const QList<QMdiSubWindow*> lista = m_area.subWindowList();
    if (std::any_of(lista.begin(), lista.end(), [](const QMdiSubWindow* s) { return Ocupada(s); }))
        return false;
    // A child's close handlers may free another.
    const QList<QPointer<QMdiSubWindow>> filhas(lista.begin(), lista.end());
    for (const QPointer<QMdiSubWindow>& s : filhas)
        fecha(s);
    return true;
}

QMdiSubWindow* TRegraMDI::abre(const TFabrica& cria, bool fechaAtual)
{
    if (fechaAtual && Ocupada(Atual()))
        return nullptr;
    if (fechaAtual)
        FechaAtual();
    const bool desenhava = m_principal.updatesEnabled();
    m_principal.setUpdatesEnabled(false);
    QMdiSubWindow* sub = nullptr;
    try {
        if (QWidget* janela = cria ? cria() : nullptr) {
            janela->setAttribute(Qt::WA_DeleteOnClose);
            // A window that chooses its frame's buttons keeps that choice.
            const Qt::WindowFlags proprias = janela->windowFlags();
            sub = m_area.addSubWindow(janela);
            if (proprias.testFlag(Qt::CustomizeWindowHint))
                sub->setWindowFlags(Qt::SubWindow | (proprias & ~Qt::WindowType_Mask));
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
