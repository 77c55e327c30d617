#include "registrations/ui/TFrmContratos.h"

#include "DigitaGrade.h"
#include "core/ui/TJanelasModulo.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmContratos.h"
#include "registrations/ui/RegistraJanelasCadastro.h"
#include "registrations/ui/TGradeCadastro.h"
#include "registrations/ui/TModeloGradeCadastro.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <gtest/gtest.h>

namespace TFrmContratosTest_ {

using namespace DigitaGrade_;

// Exercise 2026: the client row with its purchases lock set, the entity
// locked up to June, two contracts (the first signed within the lock) and
// the first one's amendments.
class Instalacao {
public:
    Instalacao() : m_inst(QStringLiteral("2026"), false)
    {
        m_inst.Executa(
            QStringLiteral("2026"),
            {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER, BLOQUEIOC) VALUES (1, 'PREFEITURA', '2026', "
                            "'2026-04-30')"),
             QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TRAVA) VALUES (1, 'Prefeitura', '2026-06-30')"),
             QStringLiteral("INSERT INTO CONTRATOS (PK_CONTRATOS, EMPRESA, CODIGO, CONTRATONUM, DTASSI, CODLO_GESTOR) "
                            "VALUES (1, 1, '0007/05', 'CT-7', '2026-05-11', '0201')"),
             QStringLiteral("INSERT INTO CONTRATOS (PK_CONTRATOS, EMPRESA, CODIGO, CONTRATONUM, DTASSI) "
                            "VALUES (2, 1, '0007/26', 'CT-7B', '2026-07-02')"),
             QStringLiteral("INSERT INTO CONTRATOS (PK_CONTRATOS, EMPRESA, CODIGO, DTASSI) "
                            "VALUES (3, 1, '0012/26', '2026-07-03')"),
             QStringLiteral("INSERT INTO CONTRATOSADITAMENTO (PK_CONTRATOSADITAMENTO, CONTRATO, TERMO, DTLAN) "
                            "VALUES (1, '0007/05', '1', '2026-06-01')"),
             QStringLiteral("INSERT INTO CONTRATOSADITAMENTO (PK_CONTRATOSADITAMENTO, CONTRATO, TERMO, DTLAN) "
                            "VALUES (2, '0007/05', '2', '2026-06-15')"),
             QStringLiteral("INSERT INTO CONTRATOSADITAMENTO (PK_CONTRATOSADITAMENTO, CONTRATO, TERMO, DTLAN) "
                            "VALUES (3, '0007/26', '1', '2026-08-01')")});
        m_inst.CriaDM();
    }
    TestInstalacao& inst() { return m_inst; }

private:
    TestInstalacao m_inst;
};

Variant valor(const QString& sql) { return DM->Conexao.ExecSQLScalar(sql); }

bool triggerAtivo()
{
    return valor(QStringLiteral("SELECT RDB$TRIGGER_INACTIVE FROM RDB$TRIGGERS "
                                "WHERE RDB$TRIGGER_NAME = 'TU_CONTRATOS_BLOQUEIO_ENTIDADE'"))
               .toInt64()
           == 0;
}

QStringList coluna(const QAbstractItemModel* m, int c)
{
    QStringList r;
    for (int i = 0; i < m->rowCount(); ++i)
        r << m->index(i, c).data().toString();
    return r;
}

QStringList titulos(const QAbstractItemModel* m)
{
    QStringList r;
    for (int c = 0; c < m->columnCount(); ++c)
        r << m->headerData(c, Qt::Horizontal).toString();
    return r;
}

struct JanelaContratos : ::testing::Test {
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};

    static void mostra(TFrmContratos& j)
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
};

TEST_F(JanelaContratos, OpensOnBothListsAndClearsThePurchasesLockUntouched)
{
    Instalacao inst;
    RegistraJanelasCadastro();
    EXPECT_TRUE(TJanelasModulo::Existe(QStringLiteral("TFrmContratos")));
    TFrmContratos j;
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Contratos"));
    mostra(j);
    ASSERT_NE(j.dm(), nullptr);
    EXPECT_EQ(titulos(j.grdContrato->model()),
              (QStringList{"Código", "Nº Detalhado do Contrato", "Data de Assinatura", "Data de Envio TCE",
                           "Unidade Gestora", "Unid. Gestora Anterior"}));
    EXPECT_EQ(coluna(j.grdContrato->model(), 0), (QStringList{"0007/05", "0007/26", "0012/26"}));
    EXPECT_EQ(coluna(j.grdAditivo->model(), 1), (QStringList{"1", "2"}));
    // The editable columns in the pale green, the others not.
    const auto* m = j.grdContrato->model();
    EXPECT_EQ(m->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(192, 220, 192));
    EXPECT_NE(m->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(192, 220, 192));
    EXPECT_EQ(j.grdAditivo->model()->index(0, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(192, 220, 192));
    EXPECT_FALSE(j.findChildren<QLabel*>().isEmpty());
    bool legenda = false;
    for (const QLabel* l : j.findChildren<QLabel*>())
        legenda = legenda || l->text() == QStringLiteral("Colunas Editáveis");
    EXPECT_TRUE(legenda);

    // The next contract shows its own amendments.
    j.grdContrato->setCurrentIndex(m->index(1, 0));
    EXPECT_EQ(coluna(j.grdAditivo->model(), 2), (QStringList{"01/08/2026"}));

    EXPECT_TRUE(valor(QStringLiteral("SELECT BLOQUEIOC FROM CADCLI")).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM LOG_DB WHERE TABELA = 'CADCLI'")).toInt64(), 1);
    EXPECT_TRUE(dialogos.Calls().empty());
}

TEST_F(JanelaContratos, TheCodeTakesItsFormOnLeavingAndEnterSearches)
{
    Instalacao inst;
    TFrmContratos j;
    mostra(j);
    struct Caso {
        const char* digitado;
        const char* fica;
    };
    const Caso casos[] = {{"7/5", "0007/05"}, {"7/", "0007/"}, {"12/24", "0012/24"}, {"", "/"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        j.edtCodContrato->setFocus();
        j.edtCodContrato->setText(QString());
        j.edtCodContrato->setCursorPosition(0);
        teclas(j.edtCodContrato, QString::fromLatin1(c.digitado));
        j.edtNroDetalhado->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(j.edtCodContrato->text(), QString::fromLatin1(c.fica));
    }
    j.edtCodContrato->setFocus();
    j.edtCodContrato->setText(QString());
    j.edtCodContrato->setCursorPosition(0);
    teclas(j.edtCodContrato, QStringLiteral("7/"));
    tecla(j.edtCodContrato, Qt::Key_Return);
    EXPECT_EQ(j.edtCodContrato->text(), QStringLiteral("0007/"));
    EXPECT_EQ(coluna(j.grdContrato->model(), 0), (QStringList{"0007/05", "0007/26"}));

    // A code without digits before the slash reaches the error handler and stays.
    j.edtCodContrato->setFocus();
    j.edtCodContrato->setText(QStringLiteral("    /25"));
    j.edtNroDetalhado->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(j.edtCodContrato->displayText(), QStringLiteral("____/25"));
    ASSERT_FALSE(dialogos.Calls().empty());
    EXPECT_EQ(dialogos.Calls().back().kind, ScriptedDialogService::Kind::MessageBox);
}

TEST_F(JanelaContratos, TypedCourtFieldsAreSavedWithTheLockOnAgain)
{
    Instalacao inst;
    TFrmContratos j;
    mostra(j);
    digita(*j.grdContrato, 0, 1, QStringLiteral("Nº 7/2026"));
    digita(*j.grdContrato, 0, 4, QStringLiteral("   "));
    digita(*j.grdAditivo, 1, 3, QStringLiteral("20/06/2026"));
    dialogos.Answer(mrYes);
    j.BtnOk->click();
    EXPECT_EQ(textos(), (QStringList{"Deseja realmente salvar as alterações?", "Alteração Salva Com Sucesso!"}));
    EXPECT_EQ(valor(QStringLiteral("SELECT CONTRATONUM FROM CONTRATOS WHERE PK_CONTRATOS = 1")).toString(),
              QStringLiteral("Nº 7/2026"));
    EXPECT_TRUE(valor(QStringLiteral("SELECT CODLO_GESTOR FROM CONTRATOS WHERE PK_CONTRATOS = 1")).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT DTENVIO_TCE FROM CONTRATOSADITAMENTO WHERE PK_CONTRATOSADITAMENTO = 2"))
                  .toDate(),
              QDate(2026, 6, 20));
    EXPECT_TRUE(triggerAtivo());

    // Cancel after a change puts the grid back.
    digita(*j.grdContrato, 1, 1, QStringLiteral("X"));
    dialogos.Clear();
    dialogos.Answer(mrYes);
    j.BtnCancel->click();
    EXPECT_EQ(coluna(j.grdContrato->model(), 1)[1], QStringLiteral("CT-7B"));
}

TEST_F(JanelaContratos, AProgramKilledDuringASaveLeavesTheDataAndTheOpeningSwitchesTheLockOn)
{
    Instalacao inst;
    QProcess programa;
    programa.start(QStringLiteral(GAVRO_CONTRATOS_INTERROMPIDO),
                   {DM->Conexao.Params().Database(), DM->Conexao.Params().UserName()});
    ASSERT_TRUE(programa.waitForStarted(30000));
    programa.write(DM->Conexao.Params().Password().toUtf8() + "\n");
    QByteArray saida;
    while (!saida.contains("salvando") && programa.waitForReadyRead(120000))
        saida += programa.readAllStandardOutput();
    ASSERT_TRUE(saida.contains("salvando")) << programa.readAllStandardError().toStdString();
    // As the dying program leaves it: the lock off, its changes never committed.
    EXPECT_FALSE(triggerAtivo());
    programa.kill();
    ASSERT_TRUE(programa.waitForFinished(30000));

    // The engine finds the dead program's locks on its own (its deadlock
    // scan, some seconds): the opening waits for that, once.
    TFrmContratos j;
    mostra(j);
    ASSERT_NE(j.dm(), nullptr);
    EXPECT_TRUE(triggerAtivo());
    EXPECT_EQ(coluna(j.grdContrato->model(), 1), (QStringList{"CT-7", "CT-7B", ""}));
    EXPECT_EQ(coluna(j.grdContrato->model(), 3), (QStringList{"", "", ""}));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CONTRATOS WHERE CONTRATONUM = 'SALVAMENTO INTERROMPIDO'"))
                  .toInt64(),
              0);
    // The lock is back: outside the window's save the locked contract refuses changes.
    EXPECT_ANY_THROW(DM->Conexao.ExecSQL(QStringLiteral("UPDATE CONTRATOS SET CONTRATONUM = 'X' WHERE PK_CONTRATOS = 1")));
}

} // namespace TFrmContratosTest_
