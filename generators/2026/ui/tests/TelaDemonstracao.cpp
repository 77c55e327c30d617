// Not a check: with GAVRO_TELA_PNG set, a monthly run on a small fixture and
// the window's picture saved there, for a look at the real window under a
// display server (xvfb-run). Skipped otherwise.
#include "generators/2026/ui/TFRM_GERA2026.h"

#include "core/testkit/TestInstalacao.h"
#include "generators/common/TParametrosGerador.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QApplication>
#include <QFile>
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
    janela.PageGeral->setCurrentIndex(0);
    QApplication::processEvents();
    ASSERT_TRUE(janela.grab().save(destino));
    for (const auto& c : dialogos.Calls())
        std::printf("mensagem: %s\n", c.text.toUtf8().constData());
}

} // namespace TelaDemonstracao_
