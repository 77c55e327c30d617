#pragma once
// What the REST file browser's window tests share: answering the one-line
// input dialog while it is up, running what the rows left for the event
// loop, and files on disk.
#include "documents/ui/TFrameFileManagerBase.h"
#include "documents/ui/TFrmInput.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace FileControlTestKit {

// What the dialog showed when it was answered.
struct EntradaVista {
    bool mostrada = false;
    QString titulo;
    QString padrao;
};

inline TFrmInput* dialogoAberto()
{
    if (auto* w = qobject_cast<TFrmInput*>(QApplication::activeModalWidget()))
        return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* frm = qobject_cast<TFrmInput*>(w); frm && frm->isVisible())
            return frm;
    return nullptr;
}

// Answers the next input dialog once it is up: the text typed (none: the
// default left as it is), then "Salvar" or "Cancelar".
inline std::shared_ptr<EntradaVista> RespondeEntrada(std::optional<QString> texto, bool salvar, int tentativas = 50)
{
    auto vista = std::make_shared<EntradaVista>();
    auto resta = std::make_shared<int>(tentativas);
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        TFrmInput* frm = dialogoAberto();
        if (!frm && --*resta > 0)
            return;
        timer->stop();
        timer->deleteLater();
        if (!frm)
            return;
        vista->mostrada = true;
        vista->titulo = frm->windowTitle();
        vista->padrao = frm->edtDescricao->text();
        if (texto)
            frm->edtDescricao->setText(*texto);
        (salvar ? frm->btnSalvar : frm->btnCancelar)->click();
    });
    timer->start();
    return vista;
}

// Runs the posted actions of the rows and frees what was left to go.
inline void Esvazia()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The rows act at once instead of after half a second.
class SemEspera {
public:
    SemEspera() : m_anterior(TFrameFileManagerBase::SetActionDelay(0)) {}
    ~SemEspera() { TFrameFileManagerBase::SetActionDelay(m_anterior); }

private:
    int m_anterior;
};

inline QString NoDisco(const QTemporaryDir& pasta, const QString& nome, const QByteArray& bytes)
{
    const QString caminho = pasta.filePath(nome);
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << caminho.toStdString();
    return caminho;
}

} // namespace FileControlTestKit
