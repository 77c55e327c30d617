/*
 * Drives the agreements window through its widgets, with a small database behind it and a scripted
 * service in place of the message boxes. Each test builds an installation for one year, opens the
 * window on it, types or clicks, and then checks the grids, the recorded messages and, after a
 * save, the table itself. The installation is declared before the window, so the window is
 * destroyed first. Answers to questions have to be queued before the click that asks them.
 */
#include "registrations/ui/TFrmConvenios.h"

#include "DigitaGrade.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmConvenios.h"
#include "registrations/ui/TGradeCadastro.h"
#include "registrations/ui/TModeloGradeCadastro.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace TFrmConveniosTest_ {

using namespace DigitaGrade_;

// Two entities, an agreement of each, one forecast line of the first.
class Instalacao {
public:
    explicit Instalacao(int exercicio) : m_inst(QString::number(exercicio), false)
    {
        const QString ano = QString::number(exercicio);
        m_inst.Executa(
            ano,
            {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', '%1')").arg(ano),
             QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')"),
             QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA')"),
             QStringLiteral("INSERT INTO CADCONV (PK_CADCONV, EMPRESA, CONVENIO, NUMCONV, ANO, NOME, TIPO) "
                            "VALUES (1, 1, '10', '15/2026', 2026, 'OBRAS DA PRACA', 5)"),
             QStringLiteral("INSERT INTO CADCONV (PK_CADCONV, EMPRESA, CONVENIO, NUMCONV, ANO, NOME, TIPO) "
                            "VALUES (2, 2, '20', '16/2026', 2026, 'MERENDA', 5)"),
             QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRENUMERO) VALUES (1, 'O1', '17135001000')"),
             QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRE_ORIGEM) VALUES (2, 'R1', 'O1')"),
             QStringLiteral("INSERT INTO RECORC (FICHA, EMPRESA, CODRE, TOTOR, FONINDUSO, FONGRUPO, FONCODIGO) "
                            "VALUES (4, 1, 'R1', 700, '1', '631', '000')")});
        m_inst.CriaDM();
    }

private:
    TestInstalacao m_inst;
};

QStringList titulos(const QAbstractItemModel* m)
{
    QStringList r;
    for (int c = 0; c < m->columnCount(); ++c)
        r << m->headerData(c, Qt::Horizontal).toString();
    return r;
}

struct JanelaConvenios : ::testing::Test {
    ScriptedDialogService dialogos;
    // Declared after the service it refers to, so it is destroyed before it.
    DialogServiceScope escopo{dialogos};

    static void mostra(TFrmConvenios& j)
    {
        j.show();
        // Qt gives a widget keyboard focus only in the active window, and the check made on
        // leaving the code field depends on real focus changes.
        QApplication::setActiveWindow(&j);
    }
    // Keeps the order of the calls, so comparing the whole list also catches a missing, extra or
    // misplaced message.
    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
};

TEST_F(JanelaConvenios, TheForecastTabOnlyFrom2019)
{
    // The two years on either side of the limit: 2018 > 2018 is false and the tab is hidden, 2019
    // > 2018 is true and it shows.
    for (int exercicio : {2018, 2019}) {
        SCOPED_TRACE(exercicio);
        Instalacao inst(exercicio);
        TFrmConvenios j;
        mostra(j);
        ASSERT_NE(j.dm(), nullptr);
        EXPECT_EQ(j.PrevisaoVisivel(), exercicio > 2018);
        EXPECT_EQ(j.PageControl1->currentWidget(), j.tsConvenios);
        // Both entities' agreements are listed, one row each.
        EXPECT_EQ(j.grdConvenio->model()->rowCount(), 2);
        j.close();
        // Closing lets go of the data module although the window object itself lives on until the
        // end of the turn.
        EXPECT_EQ(j.dm(), nullptr);
    }
}

TEST_F(JanelaConvenios, TheGridsShowTheirTitlesAndOnlyTheCourtColumnsAreEditable)
{
    Instalacao inst(2026);
    TFrmConvenios j;
    mostra(j);
    EXPECT_EQ(titulos(j.grdConvenio->model()),
              (QStringList{"Código", "Nro. Convênio KWIM", "Nro. Convênio TCE", "Ano", "Nome", "Data de Assinatura",
                           "Data de Envio TCE"}));
    EXPECT_EQ(titulos(j.grdAditivo->model()),
              (QStringList{"Cód. Convênio", "Termo", "Data de Assinatura", "Data de Envio TCE"}));
    EXPECT_EQ(titulos(j.grdRecorc->model()),
              (QStringList{"Entidade", "Ficha", "Cód. Receita", "Fonte de Recursos", "Valor Previsão"}));
    QAbstractItemModel* m = j.grdConvenio->model();
    // Counting from zero, 2 is "Nro. Convênio TCE" and 6 is "Data de Envio TCE"; a column inserted
    // before them shifts these numbers.
    for (int c = 0; c < m->columnCount(); ++c)
        EXPECT_EQ(bool(m->flags(m->index(0, c)) & Qt::ItemIsEditable), c == 2 || c == 6) << c;
    EXPECT_EQ(m->index(0, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(192, 220, 192));

    // Typing the court number and saving.
    digita(*j.grdConvenio, 0, 2, QStringLiteral("000015/2026"));
    // Queued first because the click asks its question before it returns.
    dialogos.Answer(mrYes);
    j.BtnOk->click();
    EXPECT_EQ(textos(), (QStringList{"Deseja realmente salvar as alterações?", "Alteração Salva Com Sucesso!"}));
    // Reads the table rather than the grid, which would show the typed number even if it had never
    // been saved. Row 0 of the grid has to be the agreement with key 1 for this to hold.
    EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT NUMCONV_PADRAOTCE FROM CADCONV WHERE PK_CADCONV = 1"))
                  .toString(),
              QStringLiteral("000015/2026"));
}

TEST_F(JanelaConvenios, AShareNeedsAnAgreementOfTheLinesEntityAndAPositiveValue)
{
    Instalacao inst(2026);
    TFrmConvenios j;
    mostra(j);
    j.PageControl1->setCurrentWidget(j.tsPrevisao);
    ASSERT_EQ(j.grdRecorc->model()->rowCount(), 1);
    // One attempt to add a share: the code and value typed, the messages expected and the rows the
    // share grid holds afterwards. The cases run in the same window, so partes is a running total,
    // not the rows added by that case.
    struct Caso {
        const char* codigo;
        const char* valor;
        QStringList mensagens;
        int partes;
    };
    // Each refused case has one wrong field, so its message can come from that field alone. The
    // values use a comma for decimals and a dot for thousands.
    const Caso casos[] = {
        {"", "10,00", {"Informe o Convênio!"}, 0},
        {"10", "0,00", {"Valor da Previsão da Receita do Convênio deve ser maior que zero!"}, 0},
        {"10", "-5,00", {"Valor da Previsão da Receita do Convênio deve ser maior que zero!"}, 0},
        {"10", "1.250,50", {}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        // Drops the previous case's messages; without it the lists would add up and the comparison
        // would fail from the second case on.
        dialogos.Clear();
        j.edtCodConvenio->setText(QLatin1String(c.codigo));
        j.edtValorPrev->setText(QLatin1String(c.valor));
        j.btnAdicionar->click();
        EXPECT_EQ(textos(), c.mensagens);
        for (const auto& chamada : dialogos.Calls())
            EXPECT_EQ(chamada.title, QStringLiteral("Atenção!"));
        EXPECT_EQ(j.grdRecorcConvenio->model()->rowCount(), c.partes);
    }
    // 125050 with two decimal places is 1250.50, the "1.250,50" typed in the last case, compared
    // as an exact decimal.
    EXPECT_EQ(j.dm()->cdsRecorcConvenio.FieldByName(QStringLiteral("VALORPREV")).AsDecimal(), Decimal(125050, 2));

    // The other entity's agreement is refused as the code is left.
    dialogos.Clear();
    // The code field must hold the focus first, or moving to the value field would not count as
    // leaving it.
    j.edtCodConvenio->setFocus();
    j.edtCodConvenio->setText(QStringLiteral("20"));
    j.edtValorPrev->setFocus();
    EXPECT_EQ(textos(), (QStringList{"Convênio inexistente para a entidade da ficha selecionada!"}));
    EXPECT_EQ(dialogos.Calls().front().title, QStringLiteral("Atenção"));
    // The refused code is also cleared, so it cannot be used by a later click on the add button.
    EXPECT_TRUE(j.edtCodConvenio->text().isEmpty());

    // The picker's choice goes into the code.
    QString sqlPedido;
    // Takes the place of the picker window: it keeps the SQL it was asked to list, hands back code
    // 10 through the reference and returns true for a choice made.
    j.EscolheConvenio = [&](QWidget*, const QString& sql, QString& codigo) {
        sqlPedido = sql;
        codigo = QStringLiteral("10");
        return true;
    };
    j.btnPesqConvenio->click();
    EXPECT_EQ(j.edtCodConvenio->text(), QStringLiteral("10"));
    EXPECT_TRUE(sqlPedido.contains(QStringLiteral("TIPO IN (4, 5, 6, 7)")));

    // Removing, then cancelling what is left pending.
    j.btnRemover->click();
    // The one share added by the last case of the loop is gone again.
    EXPECT_EQ(j.grdRecorcConvenio->model()->rowCount(), 0);
}

} // namespace TFrmConveniosTest_
