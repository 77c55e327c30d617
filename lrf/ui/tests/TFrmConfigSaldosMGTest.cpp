// The carry-over window as the main window's hidden button opens it: the
// month, year, entity and file handed to the data module, which lives while
// the window is shown.
#include "lrf/ui/TFrmConfigSaldosMG.h"

#include "core/ui/TJanelasModulo.h"
#include "core/Configuracao.h"
#include "core/ui/TFrmPesquisaEmpresa.h"
#include "core/testkit/TestInstalacao.h"
#include "lrf/ui/RegistraJanelasLRF.h"
#include "platform/db/TFDConnection.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace TFrmConfigSaldosMGTest_ {

struct JanelaSaldosMG : ::testing::Test {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    QTemporaryDir pasta;
    std::unique_ptr<TFrmConfigSaldosMG> janela;

    void SetUp() override
    {
        inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')"),
                                  QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA')")});
        RegistraJanelasLRF();
        QWidget* w = TJanelasModulo::Cria(QStringLiteral("TFrmConfigSaldosMG"));
        janela.reset(qobject_cast<TFrmConfigSaldosMG*>(w));
        ASSERT_NE(janela, nullptr);
    }

    QString arquivo(const QByteArray& conteudo) const
    {
        const QString caminho = pasta.filePath(QStringLiteral("BALANCETE_02.csv"));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
        return caminho;
    }
    qint64 linhas(const QString& filtro) const
    {
        TFDConnection c;
        Configura_Conexao_Suite(c, inst.CaminhoBase(inst.Ano()));
        return c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM SICOM_MG_SALDOS WHERE ") + filtro).toInt64();
    }
    static void noModal(const std::function<void(QDialog*)>& passo, const std::function<void()>& acao)
    {
        QTimer::singleShot(0, [passo] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            passo(d);
        });
        acao();
    }
    static void grava(QWidget& w, const QString& nome)
    {
        const QString dest = qEnvironmentVariable("REPORT_TEST_OUTPUT");
        w.grab().save((dest.isEmpty() ? QStringLiteral("/tmp") : dest) + QLatin1Char('/') + nome);
    }
};

TEST_F(JanelaSaldosMG, TheWindowAsShown)
{
    TFrmConfigSaldosMG& j = *janela;
    EXPECT_EQ(j.dm(), nullptr);
    j.show();
    EXPECT_NE(j.dm(), nullptr);
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Gerar Saldos do Balancete"));
    ASSERT_EQ(j.cmbMes->count(), 12);
    EXPECT_EQ(j.cmbMes->itemText(0), QStringLiteral("01 - Janeiro"));
    EXPECT_EQ(j.cmbMes->itemText(2), QStringLiteral("03 - Março"));
    EXPECT_EQ(j.cmbMes->itemText(11), QStringLiteral("12 - Dezembro"));
    EXPECT_EQ(j.cmbMes->currentIndex(), -1);
    QStringList rotulos;
    for (const QLabel* l : j.findChildren<QLabel*>())
        rotulos << l->text();
    for (const char* t : {"Quero gravar na tabela o mês e o ano de:", "Entidade",
                          "Selecione o arquivo referente ao mês e ano escolhidos."})
        EXPECT_TRUE(rotulos.contains(QString::fromUtf8(t))) << t;
    EXPECT_EQ(j.btnEmpresa->text(), QStringLiteral("..."));
    EXPECT_EQ(j.btnPasta->text(), QStringLiteral("..."));
    EXPECT_EQ(j.btnGravar->text(), QStringLiteral("Gravar"));

    // The year takes digits only.
    j.edtAno->setFocus();
    QTest::keyClicks(j.edtAno, QStringLiteral("2a0;2'6"));
    EXPECT_EQ(j.edtAno->text(), QStringLiteral("2026"));

    j.cmbMes->setCurrentIndex(1);
    j.edtEmpresa->setText(QStringLiteral("1"));
    j.edtEmpresaExit();
    EXPECT_EQ(j.lblNomeEmpresa->text(), QStringLiteral("PREFEITURA"));
    j.edpasta->setText(QStringLiteral("/dados/BALANCETE_02.csv"));
    grava(j, QStringLiteral("TFrmConfigSaldosMG.png"));
}

TEST_F(JanelaSaldosMG, TheEntity)
{
    TFrmConfigSaldosMG& j = *janela;
    j.show();
    j.edtEmpresa->setText(QStringLiteral("2"));
    j.edtEmpresaExit();
    EXPECT_EQ(j.lblNomeEmpresa->text(), QStringLiteral("CAMARA"));
    // An unknown code clears the name and offers the picker; its choice fills both.
    j.edtEmpresa->setText(QStringLiteral("9"));
    noModal(
        [](QDialog* d) {
            auto* p = dynamic_cast<TFrmPesquisaEmpresa*>(d);
            ASSERT_NE(p, nullptr);
            // The entities by name: CAMARA, then PREFEITURA.
            p->Grade->setCurrentIndex(p->Grade->model()->index(1, 0));
            p->btnConfirmar->click();
        },
        [&j] { j.edtEmpresaExit(); });
    EXPECT_EQ(j.edtEmpresa->text(), QStringLiteral("1"));
    EXPECT_EQ(j.lblNomeEmpresa->text(), QStringLiteral("PREFEITURA"));
    // A cancelled picker keeps the code and leaves the name empty.
    j.edtEmpresa->setText(QStringLiteral("9"));
    noModal([](QDialog* d) { d->reject(); }, [&j] { j.edtEmpresaExit(); });
    EXPECT_EQ(j.edtEmpresa->text(), QStringLiteral("9"));
    EXPECT_EQ(j.lblNomeEmpresa->text(), QString());
    // An empty code clears the name.
    j.edtEmpresa->clear();
    j.lblNomeEmpresa->setText(QStringLiteral("CAMARA"));
    j.edtEmpresaExit();
    EXPECT_EQ(j.lblNomeEmpresa->text(), QString());
}

TEST_F(JanelaSaldosMG, GravarHandsTheChoicesToTheCarryOver)
{
    TFrmConfigSaldosMG& j = *janela;
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO SICOM_MG_SALDOS (CODIGO, EMPRESA, MES, EXERCICIO, "
                                             "CONTACORRENTE, CONTACONTABIL, DETALHE) VALUES (0, 1, 0, 2026, '00', "
                                             "'111110100', '111110100;00000000;')")});
    const QString nome = arquivo("10;111110100;00000001;1500,00;D;200,00;50,00;1650,00;D\r\n"
                                 "12;521110000;1001;2500;01;100,00;D;10,00;0,00;110,00;D\r\n99\r\n");
    j.show();
    j.edtAno->setText(QStringLiteral("2026"));
    j.edtEmpresa->setText(QStringLiteral("1"));
    // The file comes from the chooser; a cancelled choice keeps the name.
    QStringList escolhas = {nome, QString()};
    j.EscolheArquivo = [&escolhas](QWidget*) { return escolhas.takeFirst(); };
    j.btnPasta->click();
    EXPECT_EQ(j.edpasta->text(), nome);
    j.btnPasta->click();
    EXPECT_EQ(j.edpasta->text(), nome);

    // No month chosen: refused, month 0 keeps its row.
    j.btnGravar->click();
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].text, QStringLiteral("Selecione o mês dos saldos a gravar!"));
    EXPECT_EQ(linhas(QStringLiteral("MES = 0")), 1);
    EXPECT_EQ(linhas(QStringLiteral("MES <> 0")), 0);

    dialogos.Clear();
    j.cmbMes->setCurrentIndex(1);
    j.btnGravar->click();
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].text, QStringLiteral("Registros gerados com sucesso!"));
    EXPECT_EQ(linhas(QStringLiteral("EMPRESA = 1 AND MES = 2 AND EXERCICIO = 2026")), 2);
    EXPECT_EQ(linhas(QStringLiteral("MES = 0")), 1);
}

TEST_F(JanelaSaldosMG, ClosingFreesTheDataModule)
{
    TFrmConfigSaldosMG& j = *janela;
    QTimer::singleShot(0, [&j] {
        EXPECT_NE(j.dm(), nullptr);
        QTest::keyClick(&j, Qt::Key_Escape);
    });
    EXPECT_EQ(j.ShowModal(), QDialog::Rejected);
    EXPECT_EQ(j.dm(), nullptr);
}

} // namespace TFrmConfigSaldosMGTest_
