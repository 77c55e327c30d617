// The documents as the LRF windows store them, read by the 2026 writers: each
// case removes the fixture's own documents, types the rows into the windows
// offscreen and saves, then runs the writer against the golden file of the
// case (the same golden files the fixtures and the data modules give).
#include "generators/2026/tests/FixturaPacote.h"

#include "controls/ui/TEvDBNumEdit.h"
#include "lrf/TdmPubLRF.h"
#include "controls/ui/TDBComboBox.h"
#include "controls/ui/TDBEdit.h"
#include "controls/ui/TDBMemo.h"
#include "lrf/ui/TFrmConsid.h"
#include "lrf/ui/TFrmDadosLRF.h"
#include "lrf/ui/TFrmOperCred.h"
#include "lrf/ui/TFrmPubLRF.h"
#include "lrf/ui/tests/JanelaLRFTeste.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace JanelasEscritoresTest_ {

using FixturaPacote::Caso;
using JanelaLRFTeste::celula;

struct Janelas : ::testing::Test, FixturaPacote::Execucao {
    void prepara(const Caso& c) { Prepara(c, {QStringLiteral("DELETE FROM XMLFORFILES")}); }

    // Every message the windows showed was a success.
    void semFalhas()
    {
        for (const auto& chamada : dialogos.Calls())
            EXPECT_TRUE(chamada.text.contains(QStringLiteral("Sucesso"))) << chamada.text.toStdString();
        dialogos.Clear();
    }

    template <class T> static T* w(QWidget* janela, const char* nome)
    {
        return JanelaLRFTeste::controle<T>(janela, nome);
    }
    static void clica(QWidget* janela, const char* nome)
    {
        QTest::mouseClick(w<QPushButton>(janela, nome), Qt::LeftButton);
    }
    static void sai(QWidget* e) { JanelaLRFTeste::sai(e); }
    static void digita(QLineEdit* e, const QString& texto)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, texto);
        sai(e);
    }
    static void memo(QWidget* janela, const char* nome, const QString& texto)
    {
        auto* m = w<TDBMemo>(janela, nome);
        m->setPlainText(texto);
        sai(m);
    }
    static void mostra(QWidget& janela)
    {
        janela.show();
        QApplication::setActiveWindow(&janela);
    }
};

// A consideration as the window takes it.
struct Consideracao {
    const char* mesRemessa;
    const char* anoRemessa;
    const char* mesConsid;
    const char* anoConsid;
    const char* modulo;
    const char* arquivo;
    const char* texto;
};

TEST_F(Janelas, TrialBalanceConsiderations)
{
    const Caso c{TdmGERA2026::tBALANCETE, "CONSID", "marco", "03"};
    prepara(c);
    TFrmConsid janela;
    mostra(janela);
    const Consideracao linhas[] = {
        {"03", "2026", "03", "2026", "BALANCETE", "BALANCETE", "Saldo de abertura ajustado em março"},
        {"04", "2026", "04", "2026", "BALANCETE", "BALANCETE", "DE ABRIL"},
        {"03", "2026", "03", "2026", "AM", "REC", "DO ACOMPANHAMENTO"},
        {"03", "2026", "02", "2026", "BALANCETE", "FUNDOS", "Fundo criado em fevereiro"},
    };
    for (const Consideracao& l : linhas) {
        clica(&janela, "BtnIncluir");
        w<TDBComboBox>(&janela, "cbMesRemessa")->escolhe(QString::fromLatin1(l.mesRemessa));
        digita(w<QLineEdit>(&janela, "edAnoRemessa"), QString::fromLatin1(l.anoRemessa));
        w<TDBComboBox>(&janela, "cbMesConsid")->escolhe(QString::fromLatin1(l.mesConsid));
        digita(w<QLineEdit>(&janela, "edAnoConsid"), QString::fromLatin1(l.anoConsid));
        w<TDBComboBox>(&janela, "cbModulo")->escolhe(QString::fromLatin1(l.modulo));
        w<TDBComboBox>(&janela, "cbArquivo")->escolhe(QString::fromLatin1(l.arquivo));
        memo(&janela, "memoConsid", QString::fromUtf8(l.texto));
        clica(&janela, "BtnOk");
        ASSERT_FALSE(w<QPushButton>(&janela, "BtnOk")->isEnabled()) << l.texto;
    }
    janela.close();
    semFalhas();
    dm->Escrever_Arquivo(TdmGERA2026::tBALANCETE, QStringLiteral("CONSID"));
    ConfereGolden(c, QStringLiteral("CONSID"));
}

// December through the three windows: the data of November and of December
// (its goal missed, two measures), the questionnaire with a contracted
// operation and forbidden ones, a complete RREO, an unpublished RGF and the
// month before's publication.
TEST_F(Janelas, DecemberThroughTheThreeWindows)
{
    const Caso c{TdmGERA2026::tAM, "DCLRF", "janelas", "12"};
    prepara(c);
    {
        TFrmDadosLRF janela;
        mostra(janela);
        const auto mes = [&](const char* m) {
            auto* combo = w<QComboBox>(&janela, "ComboBox1");
            for (int i = 0; i < combo->count(); ++i)
                if (combo->itemText(i).startsWith(QString::fromLatin1(m)))
                    combo->setCurrentIndex(i);
        };
        // Every amount the exercise shows.
        const auto valores = [&](const QString& valor) {
            for (TEvDBNumEdit* e : janela.findChildren<TEvDBNumEdit*>())
                if (!e->isHidden() && !e->parentWidget()->isHidden() && !e->parentWidget()->parentWidget()->isHidden())
                    digita(e, valor);
        };
        clica(&janela, "BtnIncluir");
        mes("11");
        valores(QStringLiteral("7"));
        memo(&janela, "memoMedidasCorretivas", QStringLiteral("NOVEMBRO"));
        w<QRadioButton>(&janela, "radSim")->click();
        clica(&janela, "BtnOk");
        ASSERT_FALSE(w<QPushButton>(&janela, "BtnOk")->isEnabled());

        clica(&janela, "BtnIncluir");
        mes("12");
        valores(QStringLiteral("1234567,89"));
        digita(w<TEvDBNumEdit>(&janela, "vlVariacaoDC"), QStringLiteral("-5,25"));
        memo(&janela, "memoMedidasCorretivas", QStringLiteral("Limite de garantias revisto;\nnovo contrato"));
        w<QTabWidget>(&janela, "PageControl2")->setCurrentWidget(w<QWidget>(&janela, "tsMedidas"));
        w<QRadioButton>(&janela, "radNao")->click();
        auto* medidas = w<QTableView>(&janela, "DBGrid2");
        w<QToolButton>(&janela, "nbInsert1")->click();
        celula(medidas, 0, 0, QStringLiteral("4"));
        celula(medidas, 0, 1, QStringLiteral("TEXTO QUE NÃO VAI"));
        w<QToolButton>(&janela, "nbPost1")->click();
        w<QToolButton>(&janela, "nbInsert1")->click();
        celula(medidas, 1, 0, QStringLiteral("99"));
        celula(medidas, 1, 1, QStringLiteral("Mutirão de cobrança da dívida ativa"));
        clica(&janela, "BtnOk");
        ASSERT_FALSE(w<QPushButton>(&janela, "BtnOk")->isEnabled());
        janela.close();
    }
    semFalhas();
    {
        TFrmOperCred janela;
        mostra(janela);
        janela.radSim(1)->click();
        digita(w<QLineEdit>(&janela, "edtNumInstituicaoFinanceira"), QStringLiteral("104"));
        memo(&janela, "memoDescricao", QStringLiteral("Amortização antecipada"));
        janela.radSim(2)->click();
        janela.radSim(4)->click();
        clica(&janela, "BtnOk");
        janela.close();
    }
    semFalhas();
    {
        TFrmPubLRF janela;
        mostra(janela);
        QTableView* grade = janela.DBG();
        const struct {
            const char* mes;
            const char* tipo;
            const char* publicado;
            const char* data;
            const char* local;
            int periodo; // the row of the F2 list
            const char* exercicio;
            const char* link;
        } linhas[] = {
            {"11", "RREO", "1", "28/11/2026", "DIÁRIO OFICIAL", 4, "2026", "https://abadia.mg.gov.br/rreo-5"},
            {"12", "RREO", "1", "20/12/2026", "DIÁRIO OFICIAL DO MUNICÍPIO", 5, "2026",
             "https://abadia.mg.gov.br/rreo-6"},
            {"12", "RGF", "2", "20/12/2026", "NÃO VAI", 2, "2026", "https://abadia.mg.gov.br/nao"},
        };
        int linha = 0;
        for (const auto& l : linhas) {
            grade->setFocus();
            QTest::keyClick(grade, Qt::Key_Down);
            ASSERT_EQ(grade->model()->rowCount(), linha + 1);
            // The columns in the document's order.
            const char* const valores[] = {l.mes, l.tipo, l.publicado, l.data};
            for (int coluna = 0; coluna < 4; ++coluna)
                celula(grade, linha, coluna, QString::fromUtf8(valores[coluna]));
            celula(grade, linha, 5, QString::fromUtf8(l.local));
            celula(grade, linha, 6, QString::fromLatin1(l.exercicio));
            celula(grade, linha, 7, QString::fromLatin1(l.link));
            // F2 and a double click on the period post the row.
            grade->setFocus();
            QTest::keyClick(grade, Qt::Key_F2);
            QTableView* periodos = janela.gridpesquisa();
            QCoreApplication::processEvents();
            const QPoint ponto = periodos->visualRect(periodos->model()->index(l.periodo, 1)).center();
            QTest::mouseClick(periodos->viewport(), Qt::LeftButton, {}, ponto);
            QTest::mouseDClick(periodos->viewport(), Qt::LeftButton, {}, ponto);
            ASSERT_EQ(janela.dm()->CdsPub.State(), TDataSetState::dsBrowse) << l.mes << l.tipo;
            ++linha;
        }
        clica(&janela, "BtnOk");
        janela.close();
    }
    semFalhas();
    dm->Escrever_Arquivo(TdmGERA2026::tAM, QStringLiteral("DCLRF"));
    ConfereGolden(c, QStringLiteral("DCLRF"));
}

} // namespace JanelasEscritoresTest_
