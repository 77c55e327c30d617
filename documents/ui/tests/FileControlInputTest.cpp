#include "documents/ui/TDialogsInput.h"
#include "documents/ui/TFrmInput.h"
#include "documents/ui/tests/FileControlTestKit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace FileControlInputTest_ {

using namespace FileControlTestKit;

TEST(FileControlInput, TrueOnlyForSalvarWithATextThatIsNotBlank)
{
    const struct {
        bool salvar;
        const char* texto;
        bool resultado;
    } casos[] = {
        {true, "Ata da sessão", true}, {true, "  x ", true}, {true, "   ", false},
        {true, "", false},             {false, "Ata", false}, {false, "", false},
    };
    for (const auto& c : casos) {
        const QString texto = QString::fromUtf8(c.texto);
        const auto vista = RespondeEntrada(texto, c.salvar);
        QString descricao = QStringLiteral("antes");
        EXPECT_EQ(TDialogsInput::Show(QStringLiteral("Informações da Pasta"), descricao, QStringLiteral("Padrão")),
                  c.resultado)
            << c.texto << (c.salvar ? " Salvar" : " Cancelar");
        EXPECT_TRUE(vista->mostrada);
        EXPECT_EQ(vista->titulo, QStringLiteral("Informações da Pasta"));
        EXPECT_EQ(vista->padrao, QStringLiteral("Padrão"));
        // The text of the box whatever the user did.
        EXPECT_EQ(descricao, texto);
    }
}

TEST(FileControlInput, TheDefaultLeftAsItIsIsTheAnswer)
{
    RespondeEntrada(std::nullopt, true);
    QString descricao;
    EXPECT_TRUE(TDialogsInput::Show(QStringLiteral("Informações do Arquivo"), descricao, QStringLiteral("laudo")));
    EXPECT_EQ(descricao, QStringLiteral("laudo"));
}

TEST(FileControlInput, TheDialogAndItsEnterKey)
{
    TFrmInput frm;
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Informações do Arquivo"));
    EXPECT_EQ(frm.size(), QSize(383, 86));
    EXPECT_EQ(frm.lblDescricao->text(), QStringLiteral("Descrição"));
    EXPECT_EQ(frm.btnSalvar->text(), QStringLiteral("Salvar"));
    EXPECT_EQ(frm.btnCancelar->text(), QStringLiteral("Cancelar"));
    EXPECT_FALSE(frm.windowFlags() & Qt::WindowCloseButtonHint);
    frm.show();
    EXPECT_EQ(frm.focusWidget(), frm.edtDescricao);
    // Enter moves on as Tab does; the dialog stays.
    QTest::keyClick(frm.edtDescricao, Qt::Key_Return);
    EXPECT_EQ(frm.focusWidget(), frm.btnSalvar);
    EXPECT_TRUE(frm.isVisible());
    EXPECT_EQ(frm.result(), 0);
}

} // namespace FileControlInputTest_
