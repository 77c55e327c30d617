#include "generators/common/motor/TPonteTela.h"
#include "generators/common/tests/TelaGravador.h"
#include "platform/os/Relogio.h"

#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace PonteTelaTest_ {

struct Ponte : ::testing::Test {
    TelaGravador g;
    TPonteTela p;
    void SetUp() override { p.tela = g.tela(); }
};

TEST_F(Ponte, ProgressRule)
{
    struct Caso {
        int feitasAntes, totalAntes;
        int feitas, total;
        bool incremento, desativada;
        int feitasDepois, totalDepois;
    };
    const Caso casos[] = {
        {3, 10, -1, -99, false, false, 10, 10},   // -1 fills the bar
        {3, 10, -99, -99, false, false, 3, 10},   // nothing changes
        {3, 10, -99, 40, false, false, 3, 40},    // only the total
        {3, 10, 0, 0, false, false, 0, 0},
        {3, 10, 7, 9, true, false, 4, 10},        // increment ignores the rest
        {3, 10, -1, 40, false, true, 3, 10},      // switched off
        {3, 10, 0, 0, true, true, 3, 10},
    };
    for (const Caso& c : casos) {
        g.progParcial.f = c.feitasAntes;
        g.progParcial.t = c.totalAntes;
        p.desativaProgressBar = c.desativada;
        p.Atualizar_Progresso(p.tela.progParcial, c.feitas, c.total, c.incremento);
        EXPECT_EQ(g.progParcial.f, c.feitasDepois) << c.feitas << " " << c.total;
        EXPECT_EQ(g.progParcial.t, c.totalDepois) << c.feitas << " " << c.total;
    }
}

TEST_F(Ponte, ProgressAdvancedByManySteps)
{
    g.progParcial.f = 3;
    g.progParcial.t = 10;
    p.Avancar_Progresso(p.tela.progParcial, 4);
    EXPECT_EQ(g.progParcial.f, 7);
    p.Avancar_Progresso(p.tela.progParcial, 0);
    EXPECT_EQ(g.progParcial.f, 7);
    p.desativaProgressBar = true;
    p.Avancar_Progresso(p.tela.progParcial, 2);
    EXPECT_EQ(g.progParcial.f, 7);
    EXPECT_EQ(g.progParcial.t, 10);
}

TEST_F(Ponte, VerbsByCommandWord)
{
    QVariant r = 5;
    p.Tela_Combo(QStringLiteral("PEGA_INDEX"), p.tela.comboMES, r);
    EXPECT_EQ(r.toInt(), -1);
    p.Tela_Combo(QStringLiteral("INICIAR"), p.tela.comboXML, r);
    EXPECT_EQ(g.comboXML.itens, QStringList{QStringLiteral("TODOS")});
    EXPECT_EQ(g.comboXML.selecionado, 0);
    p.Tela_Combo(QStringLiteral("INSERIR_ITEM"), p.tela.comboXML, r, QStringLiteral("EMP"));
    p.Tela_Combo(QStringLiteral("PEGA_TEXTO"), p.tela.comboXML, r);
    EXPECT_EQ(r.toString(), QStringLiteral("TODOS"));
    EXPECT_EQ(g.comboXML.itens.size(), 2);

    // Lower case and unknown words do nothing and leave the result empty.
    r = 7;
    p.Tela_Combo(QStringLiteral("pega_index"), p.tela.comboXML, r);
    EXPECT_EQ(r.toString(), QString());
    p.Tela_Label(QStringLiteral("texto"), p.tela.lblErros, QStringLiteral("x"));
    EXPECT_EQ(g.lblErros.texto, QString());

    p.Tela_Label(QStringLiteral("MOSTRAR"), p.tela.lblAmbTeste, false);
    EXPECT_FALSE(g.lblAmbTeste.visivel);
    p.Tela_Botao(QStringLiteral("ATIVAR"), p.tela.btnConfirma, false);
    p.Tela_Botao(QStringLiteral("TEXTO"), p.tela.btnFechar, QStringLiteral("Cancelar"));
    EXPECT_FALSE(g.btnConfirma.ativo);
    EXPECT_EQ(g.btnFechar.texto, QStringLiteral("Cancelar"));

    g.checkTXT.adicionar(QStringLiteral("5.01 IDE"), true);
    g.checkTXT.adicionar(QStringLiteral("5.02 ORGAO"), false);
    p.Tela_CheckList(QStringLiteral("CONTAGEM"), p.tela.checkTXT, r);
    EXPECT_EQ(r.toInt(), 2);
    p.indiceCheckList = 1;
    p.Tela_CheckList(QStringLiteral("PEGA_TEXTO"), p.tela.checkTXT, r);
    EXPECT_EQ(r.toString(), QStringLiteral("5.02 ORGAO"));
    EXPECT_TRUE(p.Item_Marcado(p.tela.checkTXT, 0));
    EXPECT_FALSE(p.Item_Marcado(p.tela.checkTXT, 1));

    p.Tela_Memo(QStringLiteral("INSERE_LINHA"), p.tela.Memo1, QStringLiteral("select 1"));
    EXPECT_EQ(g.Memo1.linhas, QStringList{QStringLiteral("select 1")});
    p.Tela_Memo(QStringLiteral("LIMPAR"), p.tela.Memo1);
    EXPECT_TRUE(g.Memo1.linhas.isEmpty());
}

TEST_F(Ponte, CheckBoxStateOnlyForCheckBoxes)
{
    g.chkRemoverArq.estado = true;
    EXPECT_TRUE(p.CheckBox_Marcado(p.tela.chkRemoverArq));
    EXPECT_FALSE(p.CheckBox_Marcado(p.tela.lblErros));
    EXPECT_FALSE(p.CheckBox_Marcado(nullptr));
    // A verb sent to another kind of control does nothing.
    p.Tela_Label(QStringLiteral("TEXTO"), p.tela.btnConfirma, QStringLiteral("x"));
    EXPECT_EQ(g.btnConfirma.texto, QString());
}

TEST_F(Ponte, OutputFolderGetsOneDelimiter)
{
    g.edPasta.valor = QStringLiteral("/dados/sicom");
    EXPECT_EQ(p.Pasta_Saida(QStringLiteral("ACOMP_MENS/")), QStringLiteral("/dados/sicom/ACOMP_MENS/"));
    g.edPasta.valor = QStringLiteral("/dados/sicom/");
    EXPECT_EQ(p.Pasta_Saida(QStringLiteral("ACOMP_MENS/")), QStringLiteral("/dados/sicom/ACOMP_MENS/"));
    EXPECT_EQ(p.Pasta_Saida(QString()), QStringLiteral("/dados/sicom/"));
}

TEST_F(Ponte, FileListRowAtOpeningAndClosing)
{
    RelogioFixo relogio(QDateTime(QDate(2031, 6, 3), QTime(10, 0)));
    QTemporaryDir dir;
    const QString com2 = dir.filePath(QStringLiteral("EMP.CSV"));
    QFile f(com2);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("10;1;\r\n10;2;\r\n");
    f.close();
    const QString vazio = dir.filePath(QStringLiteral("ANL.CSV"));
    QFile v(vazio);
    ASSERT_TRUE(v.open(QIODevice::WriteOnly));
    v.close();

    struct Caso {
        QString caminho;
        int erros;
        QString tipo;
        QString status;
        int imagem;
    };
    const Caso casos[] = {
        {com2, 0, QString(), QString(), 1},
        {com2, 2, QStringLiteral("ADVERTENCIA"), QStringLiteral("2 REGISTROS COM ERROS!"), 0},
        {com2, 0, QStringLiteral("ADVERTENCIA"), QStringLiteral("COM ADVERTÊNCIA!"), 4},
        {vazio, 1, QStringLiteral("ERRO"), QStringLiteral("1 REGISTROS COM ERROS!"), 3}, // emptied file
    };
    for (const Caso& c : casos) {
        p.Limpar_Lista();
        p.Iniciar_Item_Lista(QStringLiteral("EMP.CSV"), QStringLiteral("AM_01338_02_05_2031"));
        ASSERT_EQ(g.LstArqs.linhas.size(), 1u);
        EXPECT_EQ(g.LstArqs.linhas[0].imagem, 2);
        EXPECT_EQ(g.lblArqAtual.texto, QStringLiteral("Gerando o Arquivo \"EMP.CSV\" "));
        EXPECT_EQ(g.lblRegAtual.texto, QStringLiteral("Iniciando Registro... "));
        p.Finalizar_Item_Lista(c.caminho, QStringLiteral("0,013"), c.erros, c.tipo);
        const auto& linha = g.LstArqs.linhas[0];
        EXPECT_EQ(linha.legenda, QStringLiteral("EMP.CSV"));
        const QString linhas = c.caminho == com2 ? QStringLiteral("2") : QStringLiteral("0");
        EXPECT_EQ(linha.subItens, (QStringList{QStringLiteral("AM_01338_02_05_2031"), linhas,
                                               QStringLiteral("03/06/2031"), QStringLiteral("0,013 Kb"), c.status}));
        EXPECT_EQ(linha.imagem, c.imagem) << c.status.toStdString();
    }
}

// The window's events run at the first call and then once the interval has
// passed, not at every record in between.
TEST_F(Ponte, MessagesRunAtMostOnceAnInterval)
{
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    int entregues = 0;
    const auto posta = [&] { QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { ++entregues; }, Qt::QueuedConnection); };
    posta();
    p.Processar_Mensagens();
    EXPECT_EQ(entregues, 1);
    posta();
    for (int i = 0; i < 1000; ++i)
        p.Processar_Mensagens();
    EXPECT_EQ(entregues, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    p.Processar_Mensagens();
    EXPECT_EQ(entregues, 2);
}

} // namespace PonteTelaTest_
