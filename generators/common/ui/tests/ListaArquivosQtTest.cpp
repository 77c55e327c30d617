#include "generators/common/motor/TPonteTela.h"
#include "generators/common/ui/TControlesQt.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPalette>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace ListaArquivosQtTest_ {

struct ListaArquivos : ::testing::Test {
    QTreeWidget arvore;
    TListaArquivosQt lista{&arvore};
    TPonteTela ponte;
    QTemporaryDir dir;

    void SetUp() override { ponte.tela.LstArqs = &lista; }
    QString arquivo(const QString& nome, const QByteArray& bytes)
    {
        const QString c = dir.filePath(nome);
        QFile f(c);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return c;
    }
};

TEST_F(ListaArquivos, RowsTakeTheirStateImageAndColour)
{
    struct Caso {
        const char* arq;
        QByteArray conteudo;
        int erros;
        QString tipo;
        QString status;
        int imagem;
        QColor cor; // invalid: the list's default
    };
    const QColor face = QApplication::palette().color(QPalette::Button);
    const Caso casos[] = {
        {"EMP.CSV", "1;\r\n2;\r\n", 2, QStringLiteral("ERRO"), QStringLiteral("2 REGISTROS COM ERROS!"), 0,
         QColor(255, 230, 230)},
        {"IDE.CSV", "1;\r\n", 0, QString(), QString(), 1, QColor()},
        {"LQD.CSV", "1;\r\n", 0, QStringLiteral("ADVERTENCIA"), QStringLiteral("COM ADVERTÊNCIA!"), 4, face},
        // Emptied at closing: no line, whatever the status says.
        {"ANL.CSV", "", 1, QStringLiteral("ERRO"), QStringLiteral("1 REGISTROS COM ERROS!"), 3,
         QColor(255, 230, 230)},
    };
    for (const Caso& c : casos) {
        const QString nome = QString::fromLatin1(c.arq);
        const QString caminho = arquivo(nome, c.conteudo);
        ponte.Iniciar_Item_Lista(nome, QStringLiteral("AM_01338_02_05_2031"));
        const int linha = ponte.tela.iLst;
        EXPECT_EQ(lista.imagem(linha), 2) << c.arq;
        ponte.Finalizar_Item_Lista(caminho, QStringLiteral("1"), c.erros, c.tipo);
        QTreeWidgetItem* item = arvore.topLevelItem(linha);
        EXPECT_EQ(item->text(0), nome);
        EXPECT_EQ(item->text(1), QStringLiteral("AM_01338_02_05_2031"));
        EXPECT_EQ(item->text(4), QStringLiteral("1 Kb"));
        EXPECT_EQ(item->text(5), c.status) << c.arq;
        EXPECT_EQ(lista.imagem(linha), c.imagem) << c.arq;
        const QBrush fundo = item->background(0);
        if (c.cor.isValid())
            EXPECT_EQ(fundo.color(), c.cor) << c.arq;
        else
            EXPECT_EQ(fundo.style(), Qt::NoBrush) << c.arq;
    }
    EXPECT_EQ(arvore.topLevelItemCount(), 4);
    EXPECT_EQ(TListaArquivosQt::Colunas(),
              (QStringList{"Arquivo", "Tipo de Arquivo", "Linhas", "Data", "Tamanho", "Status", ""}));
    ponte.Limpar_Lista();
    EXPECT_EQ(arvore.topLevelItemCount(), 0);
}

TEST_F(ListaArquivos, CombosAndBarsFollowTheVerbs)
{
    QComboBox combo;
    TComboQt c(&combo);
    QVariant r;
    ponte.Tela_Combo(QStringLiteral("PEGA_INDEX"), &c, r);
    EXPECT_EQ(r.toInt(), -1);
    ponte.Tela_Combo(QStringLiteral("INICIAR"), &c, r);
    ponte.Tela_Combo(QStringLiteral("INSERIR_ITEM"), &c, r, QStringLiteral("EMP"));
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.currentText(), QStringLiteral("TODOS"));

    QProgressBar barra;
    TBarraQt b(&barra);
    ponte.Atualizar_Progresso(&b, -99, 40, false);
    EXPECT_EQ(barra.maximum(), 40);
    EXPECT_EQ(b.feitas(), 0);
    ponte.Atualizar_Progresso(&b, 0, -99, true);
    EXPECT_EQ(barra.value(), 1);
    ponte.Atualizar_Progresso(&b, -1, -99, false);
    EXPECT_EQ(barra.value(), 40);
}

} // namespace ListaArquivosQtTest_
