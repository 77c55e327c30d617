#pragma once
// Typing over a grid cell the way the user does: the first key goes to the
// grid and opens the editor, the others to the editor, Enter writes the
// value (which the editor hands over from the event loop).
#include "registrations/ui/TGradeCadastro.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>

namespace DigitaGrade_ {

inline void tecla(QWidget* w, int k, const QString& texto = QString())
{
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &e);
}

// Each character as a key event (QTest's key clicks refuse non-ASCII text).
inline void teclas(QWidget* w, const QString& texto)
{
    for (QChar ch : texto) {
        const int k = ch == QLatin1Char(' ') ? int(Qt::Key_Space) : QKeySequence(QString(ch).toUpper())[0].key();
        tecla(w, k, QString(ch));
    }
}

inline bool editando(const TGradeCadastro& grade)
{
    QWidget* foco = QApplication::focusWidget();
    return foco && grade.viewport()->isAncestorOf(foco);
}

inline void digita(TGradeCadastro& grade, int linha, int coluna, const QString& texto)
{
    grade.setFocus();
    grade.setCurrentIndex(grade.model()->index(linha, coluna));
    for (int i = 0; i < texto.size(); ++i)
        teclas(i == 0 ? static_cast<QWidget*>(&grade) : QApplication::focusWidget(), texto.mid(i, 1));
    if (editando(grade))
        tecla(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
}

} // namespace DigitaGrade_
