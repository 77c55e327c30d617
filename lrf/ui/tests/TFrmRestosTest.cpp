// The unpaid-commitments window driven offscreen on a year database: the
// tabs of the exercise, the entity of the parameter file, the preview typed
// into, saved, cancelled and deleted from; the cash availability calculated,
// toggled, stored and loaded again; leaving; the screenshots.
#include "lrf/ui/TFrmRestos.h"

#include "core/Configuracao.h"
#include "core/ui/TFrmPesquisaEmpresa.h"
#include "lrf/DocumentoIDERP.h"
#include "lrf/DocumentoLRF.h"
#include "lrf/TdmRestos.h"
#include "lrf/tests/FixturaRestos.h"
#include "platform/dataset/TField.h"
#include "platform/testkit/Printers.h"

#include "lrf/ui/tests/JanelaLRFTeste.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace TFrmRestosTest_ {

using FixturaRestos::Restos;

struct Janela : ::testing::Test {
    std::unique_ptr<Restos> r = std::make_unique<Restos>();
    std::unique_ptr<TFrmRestos> frm;

    void TearDown() override
    {
        frm.reset();
    }

    // GAVROPARAM.ini as a generator window leaves it.
    static void parametros(const QString& entidade)
    {
        QFile f(Arquivo_Configuracao(QStringLiteral("GAVROPARAM.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[GAVRO]\r\nENTIDADE=%1\r\nMES=11\r\n").arg(entidade).toLatin1());
    }
    // DM on the database, then the window shown as the main window shows it.
    TFrmRestos& abre(const QString& entidade)
    {
        parametros(entidade);
        r->inst.CriaDM();
        frm = std::make_unique<TFrmRestos>();
        frm->show();
        QCoreApplication::processEvents();
        return *frm;
    }

    // The texts the grid shows in a column titled `titulo`, top to bottom.
    static QStringList coluna(const QTableView* g, const QString& titulo)
    {
        const QAbstractItemModel* m = g->model();
        QStringList r;
        for (int c = 0; c < m->columnCount(); ++c) {
            if (m->headerData(c, Qt::Horizontal).toString() != titulo || g->isColumnHidden(c))
                continue;
            for (int l = 0; l < m->rowCount(); ++l)
                r << m->index(l, c).data().toString();
        }
        return r;
    }
    // The visible titles in the order shown.
    static QStringList titulos(const QTableView* g)
    {
        QStringList t;
        const QHeaderView* h = g->horizontalHeader();
        for (int v = 0; v < h->count(); ++v) {
            const int c = h->logicalIndex(v);
            if (!g->isColumnHidden(c))
                t << g->model()->headerData(c, Qt::Horizontal).toString();
        }
        return t;
    }
    static int colunaDe(const QTableView* g, const QString& titulo)
    {
        for (int c = 0; c < g->model()->columnCount(); ++c)
            if (!g->isColumnHidden(c) && g->model()->headerData(c, Qt::Horizontal).toString() == titulo)
                return c;
        ADD_FAILURE() << titulo.toStdString();
        return -1;
    }
    static int linhaDe(const QTableView* g, const QString& titulo, const QString& valor)
    {
        const QStringList v = coluna(g, titulo);
        return int(v.indexOf(valor));
    }
    // Types `texto` into a cell as the user does: the editor opens, the keys go
    // to it one by one, Enter ends it. False when the cell gives no editor.
    static bool digita(QTableView* g, int linha, const QString& titulo, const QString& texto)
    {
        const QModelIndex i = g->model()->index(linha, colunaDe(g, titulo));
        g->setFocus();
        g->setCurrentIndex(i);
        if (!(g->model()->flags(i) & Qt::ItemIsEditable))
            return false;
        g->edit(i);
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : g->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                editor = e;
        if (!editor)
            return false;
        editor->setFocus();
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, texto);
        QTest::keyClick(editor, Qt::Key_Return);
        // The view commits the editor's text on its next turn.
        QCoreApplication::processEvents();
        return true;
    }
    static void sai(QWidget* e) { JanelaLRFTeste::sai(e); }
    // Runs `passo` on the modal window that the action opens.
    static void noModal(const std::function<void(QDialog*)>& passo, const std::function<void()>& acao)
    {
        QTimer::singleShot(0, [passo] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            passo(d);
        });
        acao();
    }
    void foto(const QString& nome)
    {
        frm->resize(1180, 720);
        QCoreApplication::processEvents();
        frm->grab().save(QStringLiteral("/tmp/") + nome);
    }
    qint64 gravados(const QString& filtro = QString())
    {
        return r->Conta(QStringLiteral("SELECT COUNT(*) FROM TCE_RESTOS") + filtro);
    }
};

TEST_F(Janela, Exercise2017ShowsOnlyTheRSPTab)
{
    // One installation at a time.
    r.reset();
    r = std::make_unique<Restos>(QStringLiteral("2017"));
    r->Executa({QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, MEXER, EST, CLNT1) VALUES (1, '2017', 'MG', 'TESTE')"),
                QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA MUNICIPAL DE TESTE')")});
    TFrmRestos& j = abre(QStringLiteral("1"));
    EXPECT_EQ(j.windowTitle(), QStringLiteral(" RSP - IDERP"));
    EXPECT_EQ(j.Titulo->text(), QStringLiteral("  Configurar Restos a Pagar"));
    EXPECT_EQ(j.grpEntidade->title(), QStringLiteral("  Entidade Contábil  "));
    EXPECT_EQ(j.Ano(), QStringLiteral("2017"));
    EXPECT_FALSE(j.tabInscricaoRPVisible());
    EXPECT_TRUE(j.PageControl->isTabVisible(0));
    EXPECT_EQ(j.PageControl->tabText(0), QStringLiteral("Saldo de Restos A Pagar (Arquivo RSP)"));
    EXPECT_EQ(j.btnGerarPrevia->text(), QStringLiteral("&Gerar Prévia\n(Registro 10)"));
    EXPECT_EQ(j.btnSalvar->text(), QStringLiteral("&Salvar"));
    EXPECT_EQ(j.btnCancelar->text(), QStringLiteral("Cancela&r"));
    EXPECT_EQ(j.btnSair->text(), QStringLiteral("Sair (Esc)"));
    // The one-off corrections stay hidden.
    EXPECT_FALSE(j.btnImportaCSV->isVisible());
    EXPECT_FALSE(j.btnAjustaNempg->isVisible());
    EXPECT_FALSE(j.btnAjustaUnidOrigRSP->isVisible());
    EXPECT_EQ(j.btnAjustaUnidOrigRSP->text(), QStringLiteral("Ajustar Unidade Original (RSP)\nconforme IDERP Anterior"));
    const QStringList esperados = {"Registro SICOM",      "Entidade",        "Empenho KWIM",   "Unidade",
                                   "Unidade Original",    "Empenho SICOM",   "Exercício do Empenho",
                                   "Data do Empenho",     "Valor Empenho",   "Saldo Processado",
                                   "Saldo Não Processado"};
    EXPECT_EQ(titulos(j.DBAtual), esperados);
    // No database of 2016: last year's grid stays empty.
    EXPECT_FALSE(j.dm()->cdsRestosAnt.Active());
    EXPECT_EQ(j.DBAnt->model()->rowCount(), 0);
    // Without the inscription tab the list is never loaded.
    EXPECT_FALSE(j.dm()->cdsInscricaoRP.Active());
    EXPECT_TRUE(r->Mensagens().isEmpty());
}

TEST_F(Janela, TheEntityComesFromTheParameterFile)
{
    r->Carrega(QStringLiteral("previa.sql"));
    r->Executa({QStringLiteral("INSERT INTO TCE_RESTOS (ID, TIPO_REGISTRO, ENTIDADE, NRO_EMP_KWIM, EXERCICIO_EMP) "
                               "VALUES (1, '10', 1, 45, 2024)"),
                QStringLiteral("INSERT INTO TCE_RESTOS (ID, TIPO_REGISTRO, ENTIDADE, NRO_EMP_KWIM, EXERCICIO_EMP) "
                               "VALUES (2, '10', 2, 52, 2024)")});
    TFrmRestos& j = abre(QStringLiteral("2"));
    EXPECT_EQ(j.edEmpresa->text(), QStringLiteral("2"));
    EXPECT_EQ(j.lblNome->text(), QStringLiteral("CÂMARA MUNICIPAL DE TESTE"));
    EXPECT_EQ(coluna(j.DBAtual, QStringLiteral("Empenho KWIM")), QStringList{QStringLiteral("52")});

    // Leaving the code restricts the rows to the new entity.
    j.edEmpresa->setText(QStringLiteral("1"));
    sai(j.edEmpresa);
    EXPECT_EQ(j.lblNome->text(), QStringLiteral("PREFEITURA MUNICIPAL DE TESTE"));
    EXPECT_EQ(coluna(j.DBAtual, QStringLiteral("Empenho KWIM")), QStringList{QStringLiteral("45")});

    // Only digits reach the code; Enter moves on.
    j.edEmpresa->clear();
    j.edEmpresa->setFocus();
    QTest::keyClicks(j.edEmpresa, QStringLiteral("2a;"));
    EXPECT_EQ(j.edEmpresa->text(), QStringLiteral("2"));
    QTest::keyClick(j.edEmpresa, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), j.edEmpresa);
    EXPECT_EQ(j.lblNome->text(), QStringLiteral("CÂMARA MUNICIPAL DE TESTE"));
    j.edEmpresa->setFocus();
    QTest::keyClick(j.edEmpresa, Qt::Key_Down);
    EXPECT_NE(QApplication::focusWidget(), j.edEmpresa);

    // An unknown code opens the entity picker; its choice takes the place.
    j.edEmpresa->setText(QStringLiteral("9"));
    bool abriu = false;
    noModal(
        [&abriu](QDialog* d) {
            auto* p = dynamic_cast<TFrmPesquisaEmpresa*>(d);
            abriu = p != nullptr;
            ASSERT_NE(p, nullptr);
            // The entities by name: CÂMARA, then PREFEITURA.
            p->Grade->setCurrentIndex(p->Grade->model()->index(1, 0));
            p->btnConfirmar->click();
        },
        [&j] { j.edEmpresaExit(); });
    EXPECT_TRUE(abriu);
    EXPECT_EQ(j.edEmpresa->text(), QStringLiteral("1"));
    EXPECT_EQ(j.lblNome->text(), QStringLiteral("PREFEITURA MUNICIPAL DE TESTE"));
    EXPECT_TRUE(r->Mensagens().isEmpty());
}

TEST_F(Janela, ThePreviewTypedIntoSavedCancelledAndDeletedFrom)
{
    r->Carrega(QStringLiteral("previa.sql"));
    r->CriaAnterior(QStringLiteral("previa_2025.sql"));
    TFrmRestos& j = abre(QStringLiteral("1"));
    // Last year's rows of the entity, with the same columns.
    EXPECT_EQ(titulos(j.DBAnt), titulos(j.DBAtual));
    EXPECT_EQ(coluna(j.DBAnt, QStringLiteral("Empenho SICOM")), QStringList{QStringLiteral("2025000123")});

    // The preview: commitments 7 of 2012, 45 of 2024 and 123 of 2025.
    j.edtTamanhoEmp->setText(QStringLiteral("6"));
    r->dialogos.Answer(mrYes);
    j.btnGerarPrevia->click();
    EXPECT_EQ(r->Mensagens(), QStringList({TdmRestos::PerguntaAlteracoesManuais(),
                                           QStringLiteral("Dados gerados/atualizados com sucesso!")}));
    EXPECT_EQ(coluna(j.DBAtual, QStringLiteral("Empenho KWIM")),
              QStringList({QStringLiteral("7"), QStringLiteral("45"), QStringLiteral("123")}));
    EXPECT_EQ(coluna(j.DBAtual, QStringLiteral("Empenho SICOM")),
              QStringList({QStringLiteral("000007"), QStringLiteral("000045"), QStringLiteral("2025000123")}));
    EXPECT_EQ(coluna(j.DBAtual, QStringLiteral("Unidade")),
              QStringList({QStringLiteral("03002"), QStringLiteral("02001"), QStringLiteral("04001")}));
    EXPECT_EQ(gravados(), 0);
    foto(QStringLiteral("restos_rsp.png"));

    // Only the court's codes take keys, and only digits and backspace.
    EXPECT_FALSE(digita(j.DBAtual, 1, QStringLiteral("Valor Empenho"), QStringLiteral("1")));
    ASSERT_TRUE(digita(j.DBAtual, 1, QStringLiteral("Unidade"), QStringLiteral("02a0x01;0")));
    EXPECT_EQ(coluna(j.DBAtual, QStringLiteral("Unidade"))[1], QStringLiteral("020010"));

    // A unit of six characters blocks the save and nothing is written.
    r->dialogos.Answer(mrYes);
    j.btnSalvar->click();
    EXPECT_EQ(r->Mensagens(), QStringList({QStringLiteral("Deseja realmente salvar as alterações?"),
                                           QStringLiteral("O campo \"Unidade\" deve ter tamanho 5 ou 8. Verifique!")}));
    EXPECT_EQ(gravados(), 0);
    EXPECT_EQ(j.dm()->cdsRestos.FieldByName(QStringLiteral("NRO_EMP_KWIM")).AsInteger(), 45);

    // Mended, it is saved with the other rows.
    ASSERT_TRUE(digita(j.DBAtual, 1, QStringLiteral("Unidade"), QStringLiteral("02009")));
    r->dialogos.Answer(mrYes);
    j.btnSalvar->click();
    EXPECT_EQ(r->Mensagens().last(), QStringLiteral("Dados salvos com sucesso!"));
    EXPECT_EQ(gravados(QStringLiteral(" WHERE ENTIDADE = 1")), 3);
    EXPECT_EQ(r->Valor(QStringLiteral("SELECT UNIDADE_TCE FROM TCE_RESTOS WHERE NRO_EMP_KWIM = 45")).toString(),
              QStringLiteral("02009"));

    // Nothing pending: cancelling asks nothing.
    j.btnCancelar->click();
    EXPECT_TRUE(r->Mensagens().isEmpty());
    // A typed code cancelled returns to the stored one.
    ASSERT_TRUE(digita(j.DBAtual, 0, QStringLiteral("Unidade Original"), QStringLiteral("77777")));
    r->dialogos.Answer(mrYes);
    j.btnCancelar->click();
    EXPECT_EQ(r->Mensagens(), QStringList{QStringLiteral("Deseja cancelar a digitação sem salvar?")});
    EXPECT_EQ(coluna(j.DBAtual, QStringLiteral("Unidade Original"))[0], QStringLiteral("03002"));

    // The Delete key asks; No keeps the row, Yes deletes it, the save removes it.
    const int linha = linhaDe(j.DBAtual, QStringLiteral("Empenho KWIM"), QStringLiteral("123"));
    ASSERT_GE(linha, 0);
    j.DBAtual->setFocus();
    j.DBAtual->setCurrentIndex(j.DBAtual->model()->index(linha, colunaDe(j.DBAtual, QStringLiteral("Empenho KWIM"))));
    r->dialogos.AnswerBox(IDNO);
    QTest::keyClick(j.DBAtual, Qt::Key_Delete);
    EXPECT_EQ(coluna(j.DBAtual, QStringLiteral("Empenho KWIM")).size(), 3);
    r->dialogos.AnswerBox(IDYES);
    QTest::keyClick(j.DBAtual, Qt::Key_Delete);
    const auto calls = r->dialogos.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].text, QStringLiteral("Deseja realmente excluir esse registro?"));
    EXPECT_EQ(calls[1].title, QStringLiteral("Deseja Excluir:"));
    EXPECT_EQ(calls[1].icon, MessageBoxIcon::Question);
    EXPECT_EQ(calls[1].boxButtons, MessageBoxButtons::YesNo);
    r->Mensagens();
    EXPECT_EQ(coluna(j.DBAtual, QStringLiteral("Empenho KWIM")),
              QStringList({QStringLiteral("7"), QStringLiteral("45")}));
    r->dialogos.Answer(mrYes);
    j.btnSalvar->click();
    EXPECT_EQ(r->Mensagens().last(), QStringLiteral("Dados salvos com sucesso!"));
    EXPECT_EQ(gravados(), 2);
}

TEST_F(Janela, APreviewWithoutEntityWarnsAndFocusesTheCode)
{
    r->Carrega(QStringLiteral("previa.sql"));
    TFrmRestos& j = abre(QString());
    EXPECT_EQ(j.lblNome->text(), QString());
    j.btnGerarPrevia->setFocus();
    j.btnGerarPrevia->click();
    const auto calls = r->dialogos.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, QStringLiteral("Informe a entidade!"));
    EXPECT_EQ(calls[0].title, QStringLiteral("Atenção"));
    EXPECT_EQ(calls[0].icon, MessageBoxIcon::Warning);
    EXPECT_EQ(QApplication::focusWidget(), j.edEmpresa);
}

TEST_F(Janela, TheCSVFileIsChosenInADialog)
{
    r->Carrega(QStringLiteral("previa.sql"));
    TFrmRestos& j = abre(QStringLiteral("1"));
    QTemporaryDir pasta;
    const QString arquivo = pasta.path() + QStringLiteral("/restos.csv");
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("10;1;46;04001;04002;000046;2024;11/03/2024;1,00;2,00;3,00\r\n");
    }
    r->dialogos.AnswerFiles({arquivo});
    j.btnImportaCSV->click();
    EXPECT_EQ(r->dialogos.Calls()[0].kind, ScriptedDialogService::Kind::ChooseFiles);
    EXPECT_EQ(r->Mensagens().last(), QStringLiteral("Registros importados com sucesso!!!"));
    EXPECT_EQ(coluna(j.DBAtual, QStringLiteral("Unidade")), QStringList{QStringLiteral("04001")});
}

TEST_F(Janela, TheCashAvailabilityCalculatedToggledStoredAndLoaded)
{
    r->Carrega(QStringLiteral("caixa.sql"));
    TFrmRestos& j = abre(QStringLiteral("1"));
    ASSERT_TRUE(j.tabInscricaoRPVisible());
    j.PageControl->setCurrentWidget(j.tabInscricaoRP);
    EXPECT_EQ(j.pgInscricao->tabText(0), QStringLiteral("IDERP"));
    EXPECT_EQ(j.pgInscricao->tabText(1), QStringLiteral("Visualiza os saldos por fonte"));
    EXPECT_EQ(j.lblInfoSaldo->text(), QStringLiteral("Saldo das contas Bancárias na Fonte:"));
    EXPECT_EQ(titulos(j.grdInscricaoRP),
              QStringList({"", "Tipo Restos", "Entidade", "Unidade", "Nro. Empenho", "Ficha", "Fonte de Recursos",
                           "Fonte Det.", "Valor Empenho", "Valor Liquidado", "Valor Pago", "Valor a Pagar"}));
    EXPECT_EQ(j.grdInscricaoRP->model()->rowCount(), 0);

    r->dialogos.Answer(mrYes);
    j.btnCalcular->click();
    EXPECT_EQ(r->Mensagens(),
              QStringList({TdmRestos::PerguntaAlteracoesManuais(), QStringLiteral("Calculado com sucesso!")}));
    // Source 1500000 (balance 100): 60 with, then 70 split into 30 without and 40 with.
    EXPECT_EQ(coluna(j.grdInscricaoRP, QStringLiteral("Nro. Empenho")).mid(0, 3),
              QStringList({QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("11")}));
    EXPECT_EQ(coluna(j.grdInscricaoRP, QStringLiteral("Valor a Pagar")).mid(0, 3),
              QStringList({QStringLiteral("60,00"), QStringLiteral("30,00"), QStringLiteral("40,00")}));
    const int marca = colunaDe(j.grdInscricaoRP, QString());
    const auto marcaDe = [&](int linha) {
        return j.dm()->cdsInscricaoRP.valueAt(linha, j.dm()->cdsInscricaoRP.FieldByName(QStringLiteral("DISPCAIXA")))
            .toString();
    };
    EXPECT_EQ(marcaDe(0), QStringLiteral("S"));
    EXPECT_EQ(marcaDe(1), QStringLiteral("N"));
    EXPECT_EQ(marcaDe(2), QStringLiteral("S"));
    // The mark shows as an icon, the kind as a word.
    EXPECT_TRUE(j.grdInscricaoRP->model()->index(0, marca).data(Qt::DecorationRole).isValid());
    EXPECT_EQ(j.grdInscricaoRP->model()->index(0, marca).data().toString(), QString());
    EXPECT_EQ(coluna(j.grdInscricaoRP, QStringLiteral("Tipo Restos"))[0], QStringLiteral("NÃO PROCESSADO"));
    // The balance follows the current row once calculated.
    j.grdInscricaoRP->setCurrentIndex(j.grdInscricaoRP->model()->index(1, marca + 2));
    EXPECT_EQ(j.lblInfoSaldo->text(), QStringLiteral("Saldo das contas bancárias na fonte de recursos 1500000 - 1001"));
    EXPECT_EQ(j.lblSaldo->text(), QStringLiteral("0,00"));
    foto(QStringLiteral("restos_iderp.png"));

    // A click on the mark of the first row frees its 60.
    const QRect celula = j.grdInscricaoRP->visualRect(j.grdInscricaoRP->model()->index(0, marca));
    QTest::mouseClick(j.grdInscricaoRP->viewport(), Qt::LeftButton, {}, celula.center());
    EXPECT_EQ(marcaDe(0), QStringLiteral("N"));
    EXPECT_EQ(j.lblSaldo->text(), QStringLiteral("60,00"));
    // Another column's click changes nothing.
    const QRect outra = j.grdInscricaoRP->visualRect(j.grdInscricaoRP->model()->index(0, marca + 2));
    QTest::mouseClick(j.grdInscricaoRP->viewport(), Qt::LeftButton, {}, outra.center());
    EXPECT_EQ(marcaDe(0), QStringLiteral("N"));
    // The unit is typed in.
    ASSERT_TRUE(digita(j.grdInscricaoRP, 0, QStringLiteral("Unidade"), QStringLiteral("02002")));

    r->dialogos.Answer(mrYes);
    j.btnSalvar->click();
    EXPECT_EQ(r->Mensagens().last(), QStringLiteral("Dados salvos com sucesso!"));
    TClientDataSet gravado;
    DocumentoIDERP::Declara(gravado);
    ASSERT_TRUE(DocumentoLRF::Carrega(gravado, DocumentoIDERP::Nome));
    ASSERT_GE(gravado.RecordCount(), 3);
    gravado.First();
    EXPECT_EQ(gravado.FieldByName(QStringLiteral("DISPCAIXA")).AsString(), QStringLiteral("N"));
    EXPECT_EQ(gravado.FieldByName(QStringLiteral("UNIDADE")).AsString(), QStringLiteral("02002"));

    // Saved, nothing is pending: the window closes without a question.
    r->Mensagens();
    j.close();
    EXPECT_FALSE(j.isVisible());
    EXPECT_EQ(j.dm(), nullptr);
    EXPECT_TRUE(r->Mensagens().isEmpty());
    // Shown again, the stored list comes back; nothing typed, nothing to cancel.
    j.show();
    QCoreApplication::processEvents();
    ASSERT_NE(j.dm(), nullptr);
    EXPECT_EQ(coluna(j.grdInscricaoRP, QStringLiteral("Unidade"))[0], QStringLiteral("02002"));
    j.btnCancelar->click();
    EXPECT_TRUE(r->Mensagens().isEmpty());
    // A unit typed asks; No keeps it and the window, Yes drops it and closes.
    ASSERT_TRUE(digita(j.grdInscricaoRP, 0, QStringLiteral("Unidade"), QStringLiteral("02003")));
    r->dialogos.Answer(mrNo);
    j.btnSair->click();
    EXPECT_EQ(r->Mensagens(), QStringList{QStringLiteral("Deseja cancelar a digitação sem salvar?")});
    EXPECT_TRUE(j.isVisible());
    EXPECT_EQ(coluna(j.grdInscricaoRP, QStringLiteral("Unidade"))[0], QStringLiteral("02003"));
    r->dialogos.Answer(mrYes);
    j.btnSair->click();
    EXPECT_EQ(r->Mensagens(), QStringList{QStringLiteral("Deseja cancelar a digitação sem salvar?")});
    EXPECT_FALSE(j.isVisible());
}

TEST_F(Janela, TheConsultationBySourceIsNotThereYet)
{
    r->Carrega(QStringLiteral("caixa.sql"));
    TFrmRestos& j = abre(QStringLiteral("1"));
    j.PageControl->setCurrentWidget(j.tabInscricaoRP);
    j.pgInscricao->setCurrentWidget(j.tsSaldosFonte);
    QStringList itens;
    for (int i = 0; i < j.chkAgrupamento->count(); ++i)
        itens << j.chkAgrupamento->item(i)->text();
    EXPECT_EQ(itens, QStringList({"Fonte Iduso", "Fonte Grupo", "Fonte Codigo", "Fonte Detalhamento"}));
    j.chkAgrupamento->item(1)->setCheckState(Qt::Checked);
    r->Mensagens();
    j.btnConsultar->click();
    EXPECT_EQ(r->Mensagens(), QStringList{QStringLiteral("Em desenvolvimento...")});
    EXPECT_EQ(j.grdConsulta->model()->rowCount(), 0);
}

TEST_F(Janela, LeavingRunsTheCancelStep)
{
    r->Carrega(QStringLiteral("previa.sql"));
    TFrmRestos& j = abre(QStringLiteral("1"));
    r->dialogos.Answer(mrYes);
    j.btnGerarPrevia->click();
    r->Mensagens();
    // A row still being edited after No keeps the window open.
    ASSERT_TRUE(digita(j.DBAtual, 0, QStringLiteral("Unidade"), QStringLiteral("04004")));
    ASSERT_EQ(j.dm()->cdsRestos.State(), TDataSetState::dsEdit);
    r->dialogos.Answer(mrNo);
    j.btnSair->click();
    EXPECT_EQ(r->Mensagens(), QStringList{QStringLiteral("Deseja cancelar a digitação sem salvar?")});
    EXPECT_TRUE(j.isVisible());
    // Esc is Sair; Yes drops the changes and the window goes.
    r->dialogos.Answer(mrYes);
    QTest::keyClick(&j, Qt::Key_Escape);
    EXPECT_FALSE(j.isVisible());
    EXPECT_EQ(gravados(), 0);
}

} // namespace TFrmRestosTest_
