#pragma once
// What the LRF window tests share: typing into a grid cell through its
// editor, acting on the modal window an action opens, and reading a stored
// document back.
#include "lrf/CampoDocumento.h"
#include "lrf/DocumentoLRF.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace JanelaLRFTeste {

// The named control of a window.
template <class T> T* controle(const QWidget* janela, const char* nome)
{
    T* c = janela->findChild<T*>(QString::fromLatin1(nome));
    EXPECT_NE(c, nullptr) << nome;
    return c;
}

// The control loses the focus as when the user leaves it.
inline void sai(QWidget* e)
{
    QFocusEvent saida(QEvent::FocusOut);
    QApplication::sendEvent(e, &saida);
}

// Types `texto` into a cell of a grid through its editor (a list editor
// chooses the entry that begins with `texto` and a space).
inline void celula(QTableView* g, int linha, int coluna, const QString& texto)
{
    const QModelIndex i = g->model()->index(linha, coluna);
    g->setCurrentIndex(i);
    g->edit(i);
    QWidget* editor = nullptr;
    for (QWidget* filho : g->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (filho->isVisible())
            editor = filho;
    ASSERT_NE(editor, nullptr);
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        for (int k = 0; k < combo->count(); ++k)
            if (combo->itemText(k).startsWith(texto + QStringLiteral(" ")))
                combo->setCurrentIndex(k);
    } else {
        auto* e = qobject_cast<QLineEdit*>(editor);
        ASSERT_NE(e, nullptr);
        e->selectAll();
        e->insert(texto);
    }
    // The delegate commits the editor's value after the key, on the event loop.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// Runs `passo` on the modal window that `acao` opens.
inline void noModal(const std::function<void(QDialog*)>& passo, const std::function<void()>& acao)
{
    QTimer::singleShot(0, [passo] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        passo(d);
    });
    acao();
}

// The stored rows of a document as "field=value" lines of the named fields;
// "(nenhum)" when the document is not stored.
inline QStringList gravado(const QString& nome, const CamposDocumento& campos, const QStringList& mostrar)
{
    TClientDataSet cds;
    DocumentoLRF::Declara(cds, campos);
    if (!DocumentoLRF::Carrega(cds, nome))
        return {QStringLiteral("(nenhum)")};
    QStringList r;
    for (cds.First(); !cds.Eof(); cds.Next()) {
        QStringList linha;
        for (const QString& c : mostrar)
            linha << c + QLatin1Char('=') + cds.FieldByName(c).AsString();
        r << linha.join(QLatin1Char(' '));
    }
    return r;
}

} // namespace JanelaLRFTeste
