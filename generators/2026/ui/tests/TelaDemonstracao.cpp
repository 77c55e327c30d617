// Not checks: with GAVRO_TELA_PNG set, a monthly run on a small fixture and
// the window's picture saved there (its log page beside it, as <name>_log.png); with GAVRO_TELA_EDITAL_PNG set, the demo's
// procurement submission 1 run from the window with every file ticked.
// For a look at the real window under a display server (xvfb-run); skipped
// otherwise.
#include "generators/2026/ui/TFRM_GERA2026.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "generators/2026/TdmGERA2026.h"
#include "core/testkit/FixturaDemo.h"
#include "generators/common/perfil/TParametrosGerador.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QComboBox>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace TelaDemonstracao_ {

TEST(TelaDemonstracao, MonthlyRunPicture)
{
    const QString destino = qEnvironmentVariable("GAVRO_TELA_PNG");
    if (destino.isEmpty())
        GTEST_SKIP() << "GAVRO_TELA_PNG not set";
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    QTemporaryDir saida;
    inst.Executa(inst.Ano(),
                 {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER, EST, HABITANTES) "
                                 "VALUES (1, 'MUNICÍPIO DE ABADIA DOS DOURADOS', '2026', 'MG', 12000)"),
                  QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, TIPO, CODAUDESP, CODIGO_ORG, "
                                 "UNID_RESPLIC) VALUES (1, 'PREFEITURA MUNICIPAL DE ABADIA DOS DOURADOS', "
                                 "'18000000000100', 1, '02', '02', '0201')"),
                  QStringLiteral("INSERT INTO TABUNIDADE (CODLO, CODTCE) VALUES ('0201', '02001')")});
    QFile f(TParametrosGerador::Arquivo());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[GAVRO]\r\nENTIDADE=1\r\nTIPODOC=2\r\nMUNICIPIO=0\r\nMES=4\r\nCAMINHO=" + saida.path().toUtf8() + "\r\n");
    f.close();
    TFRM_GERA2026 janela;
    janela.resize(1280, 860);
    janela.show();
    QApplication::processEvents();
    janela.BtnConfirma->click();
    // The log page beside the picture, as <name>_log.png.
    janela.PageGeral->setCurrentWidget(janela.TabErros);
    QApplication::processEvents();
    ASSERT_TRUE(janela.grab().save(QString(destino).replace(QStringLiteral(".png"), QStringLiteral("_log.png"))));
    janela.PageGeral->setCurrentIndex(0);
    QApplication::processEvents();
    ASSERT_TRUE(janela.grab().save(destino));
    for (const auto& c : dialogos.Calls())
        std::printf("mensagem: %s\n", c.text.toUtf8().constData());
}

TEST(TelaDemonstracao, ProcurementRunPicture)
{
    const QString destino = qEnvironmentVariable("GAVRO_TELA_EDITAL_PNG");
    if (destino.isEmpty())
        GTEST_SKIP() << "GAVRO_TELA_EDITAL_PNG not set";
    TestInstalacao inst;
    FixturaDemo::Carrega(inst);
    inst.CriaDM();
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    QTemporaryDir saida;
    QFile f(TParametrosGerador::Arquivo());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[GAVRO]\r\nENTIDADE=1\r\nMUNICIPIO=0\r\nMES=4\r\nLINK_EDITAL=https://valedasacacias.mg.gov.br/"
            "licitacoes\r\nCAMINHO="
            + saida.path().toUtf8() + "\r\n");
    f.close();
    TFRM_GERA2026 janela;
    janela.resize(1280, 860);
    janela.show();
    QApplication::processEvents();
    janela.ComboTipo->setCurrentIndex(TdmGERA2026::tEDITAL);
    janela.ComboMes->setCurrentIndex(4);
    janela.edtSequencia->setText(QStringLiteral("1"));
    for (int i = 0; i < janela.CheckTXT->count(); ++i)
        janela.CheckTXT->item(i)->setCheckState(Qt::Checked);
    QApplication::processEvents();
    janela.BtnConfirma->click();
    janela.PageGeral->setCurrentIndex(0);
    QApplication::processEvents();
    ASSERT_TRUE(janela.grab().save(destino));
    for (const auto& c : dialogos.Calls())
        std::printf("mensagem: %s\n", c.text.toUtf8().constData());
    for (QDirIterator i(saida.path(), QDir::Files, QDirIterator::Subdirectories); i.hasNext();)
        std::printf("arquivo: %s\n", QDir(saida.path()).relativeFilePath(i.next()).toUtf8().constData());
}

} // namespace TelaDemonstracao_
