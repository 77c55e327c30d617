#include "registrations/ui/Tfrm_itens.h"

#include "DigitaGrade.h"
#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmItens.h"
#include "registrations/ui/TGradeCadastro.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace Tfrm_itensTest_ {

using namespace DigitaGrade_;

class Instalacao {
public:
    explicit Instalacao(int exercicio, const QString& login = QStringLiteral("JOAO"))
        : m_inst(QString::number(exercicio), false)
    {
        const QString ano = QString::number(exercicio);
        m_inst.Executa(
            ano, {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', '%1')").arg(ano),
                  QStringLiteral("INSERT INTO CADEST (PK_CADEST, CADPRO, DISC1, DTAINSERE) VALUES "
                                 "(1, '001.001.001', 'CADERNO', '2026-01-05 10:00:00')"),
                  QStringLiteral("INSERT INTO CADEST (PK_CADEST, CADPRO, DISC1, DTAINSERE) VALUES "
                                 "(2, '002.001.001', 'LAPIS', '2026-01-05 10:00:00')")});
        TDM& dm = m_inst.CriaDM();
        TDM::TSessao s = dm.Sessao();
        s.Login = login;
        dm.setSessao(s);
    }
    TestInstalacao& inst() { return m_inst; }

private:
    TestInstalacao m_inst;
};

QStringList coluna(const QAbstractItemModel* m, int c)
{
    QStringList r;
    for (int i = 0; i < m->rowCount(); ++i)
        r << m->index(i, c).data().toString();
    return r;
}

struct JanelaItens : ::testing::Test {
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};

    static void mostra(Tfrm_itens& j)
    {
        j.show();
        QApplication::setActiveWindow(&j);
    }
    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
    static void ctrlAltE(QWidget* w)
    {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("e"));
        QApplication::sendEvent(w, &e);
    }
};

TEST_F(JanelaItens, TheTabsAndColumnsByExercise)
{
    struct Caso {
        int exercicio;
        bool sinapi;
        bool remessa;
    };
    for (const Caso& c : {Caso{2019, false, false}, Caso{2024, true, false}, Caso{2025, true, true}}) {
        SCOPED_TRACE(c.exercicio);
        Instalacao inst(c.exercicio);
        Tfrm_itens j;
        EXPECT_EQ(j.windowTitle(), QStringLiteral("Item - Licitações, Dispensas, Inexigibilidades, Adesões, "
                                                  "Contratos e Notas Fiscais"));
        mostra(j);
        EXPECT_EQ(j.pnlSinapiSicro->isVisible(), c.sinapi);
        EXPECT_EQ(!j.grdItens->isColumnHidden(j.grdItens->Coluna("CODIGO_SINAPI")), c.sinapi);
        EXPECT_EQ(j.PageControl1->isTabVisible(j.PageControl1->indexOf(j.tsRemessa)), c.remessa);
        EXPECT_EQ(coluna(j.grdItens->model(), 0), (QStringList{"001.001.001", "002.001.001"}));
        // Inclusion shown as a day.
        EXPECT_EQ(coluna(j.grdItens->model(), j.grdItens->Coluna("DTAINSERE")),
                  (QStringList{"05/01/2026", "05/01/2026"}));
        // Nobody but MASTER and "@" logins sees the deletion.
        EXPECT_FALSE(j.pnlExcluir->isVisibleTo(j.tsRemessa));
        ctrlAltE(j.edtCodigoSeq);
        EXPECT_FALSE(j.btn_excluir_sequencia->isVisibleTo(j.tsRemessa));
        EXPECT_TRUE(dialogos.Calls().empty()) << textos().join('|').toStdString();
    }
}

TEST_F(JanelaItens, TheCodeMaskSearch)
{
    Instalacao inst(2026);
    Tfrm_itens j;
    mostra(j);
    j.edtCodigo->setFocus();
    j.edtCodigo->setCursorPosition(0);
    teclas(j.edtCodigo, "002");
    tecla(j.edtCodigo, Qt::Key_Return);
    EXPECT_EQ(Tfrm_itens::TextoCodigo(j.edtCodigo), "002.   .   ");
    EXPECT_EQ(coluna(j.grdItens->model(), 0), QStringList{"002.001.001"});
    j.edtCodigo->clear();
    j.btnPesquisar->click();
    EXPECT_EQ(j.grdItens->model()->rowCount(), 2);
    EXPECT_TRUE(dialogos.Calls().empty());
}

TEST_F(JanelaItens, GeneratingListsTheNewSequenceAndCtrlAltEOffersTheDeletion)
{
    for (const QString& login : {QStringLiteral("master"), QStringLiteral("@SUPORTE")}) {
        SCOPED_TRACE(login.toStdString());
        dialogos.Clear();
        Instalacao inst(2026, login);
        Tfrm_itens j;
        mostra(j);
        EXPECT_TRUE(j.pnlExcluir->isVisibleTo(j.tsRemessa));
        EXPECT_EQ(j.pnlExcluir->text(), "Para ativar o recurso de excluir remessa(s): Ctrl+Alt+E");
        j.btnGerar->click();
        EXPECT_EQ(j.btnGerar->text(), "Gerar Próxima Sequência");
        EXPECT_TRUE(j.btnGerar->isEnabled());
        EXPECT_EQ(j.lblQtde->text(), "Quantidade de itens da sequência: 2");
        const int cSeq = j.grdRemessa->Coluna("SEQUENCIA");
        EXPECT_EQ(coluna(j.grdRemessa->model(), cSeq), (QStringList{"1", "1"}));
        EXPECT_FALSE(j.btn_excluir_sequencia->isVisibleTo(j.tsRemessa));
        ctrlAltE(j.grdRemessa);
        EXPECT_TRUE(j.btn_excluir_sequencia->isVisibleTo(j.tsRemessa));

        // The note typed in the grid is saved with "&OK".
        digita(*j.grdRemessa, 0, j.grdRemessa->Coluna("OBS"), "CONFERIDO");
        j.BtnOkRemessa->click();
        EXPECT_EQ(textos(), QStringList{"Alteração Salva Com Sucesso!"});
        EXPECT_EQ(DM->Conexao.ExecSQLScalar("SELECT COUNT(*) FROM GAVRO_CADBASREMESSA WHERE OBS = 'CONFERIDO'")
                      .toInt64(),
                  1);
        j.close();
    }
}

TEST_F(JanelaItens, TheDeletionFromTheSpinnersNumberClosesTheWindow)
{
    Instalacao inst(2026, "MASTER");
    for (int s = 1; s <= 3; ++s)
        inst.inst().Executa("2026",
                            QStringLiteral("INSERT INTO GAVRO_CADBASREMESSA (PK_GAVRO_CADBASREMESSA, SEQUENCIA, ANO, "
                                           "MES, DTTCE, FK_CADEST) VALUES (-1, :S, 2026, 1, '2026-01-10', 1)"),
                            {Variant(qint64(s))});
    Tfrm_itens j;
    mostra(j);
    ctrlAltE(&j);
    j.spnSequencia->setValue(2);
    dialogos.Answer(mrYes).Answer(mrYes);
    j.btn_excluir_sequencia->click();
    EXPECT_EQ(textos().last(), "Sequência apagada - OK!");
    EXPECT_EQ(DM->Conexao.ExecSQLScalar("SELECT MAX(SEQUENCIA) FROM GAVRO_CADBASREMESSA").toInt64(), 1);
    EXPECT_FALSE(j.isVisible());
    EXPECT_EQ(j.dm(), nullptr);
}

TEST_F(JanelaItens, LastYearsSequencesAreOfferedOnceAndCarriedOver)
{
    Instalacao inst(2026);
    inst.inst().CriaBase("2025");
    {
        TFDConnection ant;
        Configura_Conexao_Suite(ant, inst.inst().CaminhoBase("2025"));
        for (int s = 1; s <= 3; ++s)
            ant.ExecSQL(QStringLiteral("INSERT INTO GAVRO_CADBASREMESSA (PK_GAVRO_CADBASREMESSA, SEQUENCIA, ANO, MES, "
                                       "DTTCE, CADPRO) VALUES (-1, :S, 2025, 11, '2025-11-10', '001.001.001')"),
                        {Variant(qint64(s))});
    }
    // As the main window leaves it when it shows.
    DM->AbreConexaoAnoAnterior("2025", "1", false);
    DM->ConexaoAnt.Close();
    Tfrm_itens j;
    mostra(j);
    ASSERT_TRUE(j.BtnImportarExercAnt->isVisibleTo(j.tsRemessa));
    EXPECT_EQ(j.BtnImportarExercAnt->text(), "Importar do Exercício Anterior (2025)");
    dialogos.Answer(mrYes);
    j.BtnImportarExercAnt->click();
    EXPECT_EQ(textos(), (QStringList{"Continuar com a Importação de registros do exercício anterior (2025) para 2026 ?",
                                     "Remessa(s) importada(s) com sucesso!"}));
    EXPECT_FALSE(j.BtnImportarExercAnt->isVisibleTo(j.tsRemessa));
    EXPECT_EQ(j.spnSequencia->value(), 3);
    // Linked again to this year's item by its code, so listed.
    EXPECT_EQ(j.lblQtde->text(), "Quantidade de itens da sequência: 1");
}

TEST_F(JanelaItens, LastYearsCodesFillTheGridAndOkStoresThem)
{
    Instalacao inst(2026);
    inst.inst().Executa("2026", {QStringLiteral("UPDATE CADEST SET CADPROTCE = 'ATUAL-2' WHERE PK_CADEST = 2")});
    inst.inst().CriaBase("2025");
    {
        TFDConnection ant;
        Configura_Conexao_Suite(ant, inst.inst().CaminhoBase("2025"));
        // Same code and description: its code fills the empty one.
        ant.ExecSQL("INSERT INTO CADEST (PK_CADEST, CADPRO, DISC1, CADPROTCE, CODIGO_SINAPI) VALUES "
                    "(91, '001.001.001', 'CADERNO', 'VELHO-1', 'SIN-1')");
        // A code this year already has stays.
        ant.ExecSQL("INSERT INTO CADEST (PK_CADEST, CADPRO, DISC1, CADPROTCE, CODIGO_SICRO) VALUES "
                    "(92, '002.001.001', 'LAPIS', 'VELHO-2', 'SIC-2')");
    }
    DM->AbreConexaoAnoAnterior("2025", "1", false);
    DM->ConexaoAnt.Close();
    Tfrm_itens j;
    mostra(j);
    dialogos.Answer(mrYes);
    j.btnImportar->click();
    EXPECT_EQ(textos(), QStringList{"Importar dados dos itens informadas no exercício anterior?"});
    const QAbstractItemModel* m = j.grdItens->model();
    EXPECT_EQ(coluna(m, j.grdItens->Coluna("CADPROTCE")), (QStringList{"VELHO-1", "ATUAL-2"}));
    EXPECT_EQ(coluna(m, j.grdItens->Coluna("CODIGO_SINAPI")), (QStringList{"SIN-1", ""}));
    EXPECT_EQ(coluna(m, j.grdItens->Coluna("CODIGO_SICRO")), (QStringList{"", "SIC-2"}));
    // Nothing is stored before "&OK".
    EXPECT_EQ(DM->Conexao.ExecSQLScalar("SELECT COUNT(*) FROM CADEST WHERE CADPROTCE = 'VELHO-1'").toInt64(), 0);
    dialogos.Clear();
    j.BtnOk->click();
    EXPECT_EQ(textos(), QStringList{"Alteração Salva Com Sucesso!"});
    EXPECT_EQ(DM->Conexao.ExecSQLScalar("SELECT CADPROTCE || '/' || CODIGO_SINAPI FROM CADEST WHERE PK_CADEST = 1")
                  .toString(),
              "VELHO-1/SIN-1");
    EXPECT_EQ(DM->Conexao.ExecSQLScalar("SELECT CADPROTCE FROM CADEST WHERE PK_CADEST = 2").toString(), "ATUAL-2");
}

TEST_F(JanelaItens, ClearingTheCodesAsksThreeTimesAndASecondSequenceRefusesIt)
{
    const QString q(QChar(13));
    const QStringList perguntas{
        "Limpar o Codigo TCE do produto?",
        "Tem certeza que é para limpar o Cod. TCE do Produto?" + q + q + "Pode ocorrer inconsistência(s) no SICOM!",
        "Esse Procedimento é irreversível e será registrado no LOG!" + q + q + "Continuar mesmo assim?" + q + q + q
            + "Isso pode demorar uns minutos!" + q + q};
    const QString recusa = "Existe mais de uma sequência gerada que já pode ter sido enviada ao TCE" + q + q
                           + "Operação Cancelada!";
    struct Caso {
        int sequencias;
        std::vector<int> respostas;
        QStringList esperado;
        bool limpa;
    };
    const Caso casos[] = {
        {0, {mrYes, mrYes, mrYes}, perguntas + QStringList{"Codigo TCE do produto - OK!"}, true},
        {1, {mrYes, mrYes, mrYes}, perguntas + QStringList{"Codigo TCE do produto - OK!"}, true},
        {1, {mrYes, mrYes, mrNo}, perguntas, false},
        {1, {mrNo}, perguntas.mid(0, 1), false},
        // Refused even though the second was never sent.
        {2, {}, QStringList{recusa}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.sequencias << " sequence(s), " << c.respostas.size() << " answer(s)");
        dialogos.Clear();
        Instalacao inst(2026);
        inst.inst().Executa("2026", {QStringLiteral("UPDATE CADEST SET CADPROTCE = 'T-' || PK_CADEST")});
        for (int s = 1; s <= c.sequencias; ++s)
            inst.inst().Executa("2026",
                                QStringLiteral("INSERT INTO GAVRO_CADBASREMESSA (PK_GAVRO_CADBASREMESSA, SEQUENCIA, "
                                               "ANO, MES, DTTCE, FK_CADEST) VALUES (-1, :S, 2026, 1, '2026-01-10', 1)"),
                                {Variant(qint64(s))});
        Tfrm_itens j;
        mostra(j);
        for (int r : c.respostas)
            dialogos.Answer(r);
        j.btn_limpa_codtce->click();
        EXPECT_EQ(textos(), c.esperado);
        EXPECT_EQ(DM->Conexao.ExecSQLScalar("SELECT COUNT(*) FROM CADEST WHERE CADPROTCE IS NOT NULL").toInt64(),
                  c.limpa ? 0 : 2);
        // The grid shows the old codes until the next search.
        const int cTce = j.grdItens->Coluna("CADPROTCE");
        EXPECT_EQ(coluna(j.grdItens->model(), cTce), (QStringList{"T-1", "T-2"}));
        j.btnPesquisar->click();
        EXPECT_EQ(coluna(j.grdItens->model(), cTce),
                  c.limpa ? (QStringList{"", ""}) : (QStringList{"T-1", "T-2"}));
        j.close();
    }
}

TEST_F(JanelaItens, PastedSearchTextsAreComparedAsData)
{
    Instalacao inst(2026);
    inst.inst().Executa("2026", {QStringLiteral("INSERT INTO CADEST (PK_CADEST, CADPRO, DISC1, DTAINSERE, CADPROTCE) "
                                                "VALUES (3, '003.001.001', 'CAIXA D''AGUA 500 L', "
                                                "'2026-01-05 10:00:00', 'X''1')")});
    Tfrm_itens j;
    mostra(j);
    struct Caso {
        QLineEdit* edit;
        QString texto;
        QStringList codigos;
    };
    const Caso casos[] = {
        {j.edtDescricao, "d'agua", {"003.001.001"}},
        {j.edtDescricao, "x' or 'a'='a", {}},
        {j.edtCodTce, "X'1", {"003.001.001"}},
        {j.edtCodTce, "' or 1=1 --", {}},
        {j.edtDescricao, "%", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        for (QLineEdit* e : {j.edtDescricao, j.edtCodTce})
            e->clear();
        c.edit->setFocus();
        c.edit->insert(c.texto);
        tecla(c.edit, Qt::Key_Return);
        EXPECT_EQ(coluna(j.grdItens->model(), 0), c.codigos);
    }

    // The same in the sequences' filters.
    j.btnGerar->click();
    ASSERT_EQ(j.lblQtde->text(), "Quantidade de itens da sequência: 3");
    const std::pair<QString, int> descricoes[] = {{"d'agua", 1}, {"' or ''='", 0}};
    for (const auto& [texto, linhas] : descricoes) {
        SCOPED_TRACE(texto.toStdString());
        j.edtDescricaoSeq->clear();
        j.edtDescricaoSeq->insert(texto);
        tecla(j.edtDescricaoSeq, Qt::Key_Return);
        EXPECT_EQ(j.lblQtde->text(), "Quantidade de itens da sequência: " + QString::number(linhas));
        EXPECT_EQ(j.btnVisualizar->text(), "Visualizar");
    }
    EXPECT_TRUE(dialogos.Calls().empty()) << textos().join('|').toStdString();
}

TEST_F(JanelaItens, ARefusedCarryOverSaysWhyAndTheOfferStays)
{
    Instalacao inst(2026);
    inst.inst().Executa("2026", {"CREATE EXCEPTION RECUSA_LINHA 'Linha recusada'",
                                 "CREATE TRIGGER TBI_RECUSA FOR GAVRO_CADBASREMESSA ACTIVE BEFORE INSERT POSITION 10 "
                                 "AS BEGIN IF (NEW.SEQUENCIA = 2) THEN EXCEPTION RECUSA_LINHA; END"});
    inst.inst().CriaBase("2025");
    {
        TFDConnection ant;
        Configura_Conexao_Suite(ant, inst.inst().CaminhoBase("2025"));
        for (int s = 1; s <= 3; ++s)
            ant.ExecSQL(QStringLiteral("INSERT INTO GAVRO_CADBASREMESSA (PK_GAVRO_CADBASREMESSA, SEQUENCIA, ANO, MES, "
                                       "DTTCE, CADPRO) VALUES (-1, :S, 2025, 11, '2025-11-10', '001.001.001')"),
                        {Variant(qint64(s))});
    }
    DM->AbreConexaoAnoAnterior("2025", "1", false);
    DM->ConexaoAnt.Close();
    Tfrm_itens j;
    mostra(j);
    ASSERT_TRUE(j.BtnImportarExercAnt->isVisibleTo(j.tsRemessa));
    dialogos.Answer(mrYes);
    j.BtnImportarExercAnt->click();
    ASSERT_EQ(textos().size(), 2);
    EXPECT_TRUE(textos()[1].startsWith(
        "Falha na importação exercício anterior!<br>Erro: \"Falha na importação Remessas, erro: \""))
        << textos()[1].toStdString();
    EXPECT_TRUE(textos()[1].contains("Linha recusada"));
    EXPECT_TRUE(textos()[1].endsWith("\"."));
    EXPECT_EQ(dialogos.Calls()[1].type, mtError);
    // Nothing was copied; the offer is still there, as it was.
    EXPECT_EQ(DM->Conexao.ExecSQLScalar("SELECT COUNT(*) FROM GAVRO_CADBASREMESSA").toInt64(), 0);
    EXPECT_TRUE(j.BtnImportarExercAnt->isVisibleTo(j.tsRemessa));
    EXPECT_TRUE(j.BtnImportarExercAnt->isEnabled());
    EXPECT_EQ(j.BtnImportarExercAnt->text(), "Importar do Exercício Anterior (2025)");
}

} // namespace Tfrm_itensTest_
