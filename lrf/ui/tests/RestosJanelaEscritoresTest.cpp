// The unpaid-commitments window driven offscreen as the user does it, then
// the 2026 writers on what it stored: the same golden files as the data
// module's own saves (the preview with a unit typed in gives RSP of January,
// the calculated inscription IDERP of December).
#include "lrf/ui/TFrmRestos.h"

#include "core/FuncoesMensagens.h"
#include "lrf/TdmRestos.h"
#include "lrf/tests/EscritoresRestos.h"
#include "lrf/ui/tests/JanelaLRFTeste.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace RestosJanelaEscritoresTest_ {

using JanelaLRFTeste::celula;

struct RestosJanelaEscritores : ::testing::Test, EscritoresRestos {
    std::unique_ptr<TFrmRestos> frm;

    // DM on the database, the window shown, the entity typed and left.
    TFrmRestos& abre(const QString& entidade)
    {
        r.inst.CriaDM();
        frm = std::make_unique<TFrmRestos>();
        frm->show();
        QCoreApplication::processEvents();
        frm->edEmpresa->setFocus();
        frm->edEmpresa->selectAll();
        QTest::keyClicks(frm->edEmpresa, entidade);
        JanelaLRFTeste::sai(frm->edEmpresa);
        EXPECT_FALSE(frm->lblNome->text().isEmpty());
        return *frm;
    }
    static void clica(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // The grid column titled `titulo`.
    static int coluna(const QTableView* g, const QString& titulo)
    {
        for (int c = 0; c < g->model()->columnCount(); ++c)
            if (!g->isColumnHidden(c) && g->model()->headerData(c, Qt::Horizontal).toString() == titulo)
                return c;
        ADD_FAILURE() << titulo.toStdString();
        return -1;
    }
    // Salvar, Yes to its question, then the window goes before the writer runs.
    void salva()
    {
        r.dialogos.Answer(mrYes);
        clica(frm->btnSalvar);
        const QStringList mensagens = r.Mensagens();
        ASSERT_FALSE(mensagens.isEmpty());
        ASSERT_EQ(mensagens.last(), QStringLiteral("Dados salvos com sucesso!"))
            << mensagens.join(QLatin1String(" | ")).toStdString();
        frm.reset();
    }
};

TEST_F(RestosJanelaEscritores, ThePreviewSavedInTheWindowIsTheJanuaryRSP)
{
    base(QStringLiteral("rsp_janela.sql"));
    r.CriaAnterior(QStringLiteral("rsp_janela_2025.sql"));
    TFrmRestos& j = abre(QStringLiteral("1"));
    j.edtTamanhoEmp->setFocus();
    QTest::keyClicks(j.edtTamanhoEmp, QStringLiteral("6"));
    r.dialogos.Answer(mrYes);
    clica(j.btnGerarPrevia);
    ASSERT_EQ(r.Mensagens(), QStringList({TdmRestos::PerguntaAlteracoesManuais(),
                                          QStringLiteral("Dados gerados/atualizados com sucesso!")}));
    // The commitment without a unit gets the one the user types.
    QTableView* g = j.DBAtual;
    int linha = -1;
    const int empenho = coluna(g, QStringLiteral("Empenho KWIM"));
    for (int l = 0; l < g->model()->rowCount(); ++l)
        if (g->model()->index(l, empenho).data().toString() == QLatin1String("9"))
            linha = l;
    ASSERT_GE(linha, 0);
    celula(g, linha, coluna(g, QStringLiteral("Unidade")), QStringLiteral("05001"));
    celula(g, linha, coluna(g, QStringLiteral("Unidade Original")), QStringLiteral("05001"));
    ASSERT_NO_FATAL_FAILURE(salva());

    escritor(QStringLiteral("01"), 6).Escrever_Arquivo(TdmGERA2026::tAM, QStringLiteral("RSP"));
    compara(QStringLiteral("RSP"), QStringLiteral("previa"));
}

TEST_F(RestosJanelaEscritores, TheInscriptionCalculatedInTheWindowIsTheDecemberIDERP)
{
    base(QStringLiteral("iderp_janela.sql"));
    TFrmRestos& j = abre(QStringLiteral("1"));
    ASSERT_TRUE(j.tabInscricaoRPVisible());
    QTabBar* abas = j.PageControl->tabBar();
    QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(j.PageControl->indexOf(j.tabInscricaoRP)).center());
    ASSERT_EQ(j.PageControl->currentWidget(), j.tabInscricaoRP);
    r.dialogos.Answer(mrYes);
    clica(j.btnCalcular);
    ASSERT_EQ(r.Mensagens(),
              QStringList({TdmRestos::PerguntaAlteracoesManuais(), QStringLiteral("Calculado com sucesso!")}));
    ASSERT_NO_FATAL_FAILURE(salva());

    escritor(QStringLiteral("12"), 6).Escrever_Arquivo(TdmGERA2026::tAM, QStringLiteral("IDERP"));
    compara(QStringLiteral("IDERP"), QStringLiteral("calculado"));
}

} // namespace RestosJanelaEscritoresTest_
