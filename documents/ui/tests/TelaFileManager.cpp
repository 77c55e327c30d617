// Not a check: with GAVRO_FILEMANAGER_PNG set, the browser window with a few
// folders and files saved there as a picture, and its maintenance page with a
// queue (one failed row) and its wait window during the save beside it
// ("-fila" and "-aguarde" before the extension). For a look at the real
// window under a display server (xvfb-run); skipped otherwise.
#include "documents/ui/TFrmFileManager.h"

#include "documents/ui/tests/ProvedorArquivosFalso.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace TelaFileManager_ {

TEST(TelaFileManager, BrowserPicture)
{
    const QString destino = qEnvironmentVariable("GAVRO_FILEMANAGER_PNG");
    if (destino.isEmpty())
        GTEST_SKIP() << "GAVRO_FILEMANAGER_PNG not set";
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    auto provedor = std::make_shared<ProvedorArquivosFalso>();
    provedor->novaPasta(1, 10, QStringLiteral("Petições"));
    provedor->novaPasta(1, 11, QStringLiteral("Pareceres técnicos"), QStringLiteral("N"), QStringLiteral("N"));
    provedor->novaPasta(1, 12, QStringLiteral("Contratos e aditivos"));
    provedor->novoArquivo(1, 20, QStringLiteral("Prestação de contas 2025.pdf"), QByteArray(734003, 'x'));
    provedor->novoArquivo(1, 21, QStringLiteral("Balancete março.xls"), QByteArray(48213, 'x'));
    provedor->novoArquivo(1, 22, QStringLiteral("Ofício 12-2026.doc"), QByteArray(20480, 'x'), QStringLiteral("N"));
    provedor->novoArquivo(1, 23, QStringLiteral("Foto da obra.jpeg"), QByteArray(2621440, 'x'));
    provedor->novoArquivo(1, 24, QStringLiteral("Remessa.zip"), QByteArray(1024, 'x'));
    TKXFileManagerJanelaDados dados;
    dados.NomePastaRaiz = QStringLiteral("Processo 12/2026");
    dados.PastaRaizId = 1;
    dados.CadastroId = 7;
    dados.LoginUsuario = QStringLiteral("maria");
    dados.ProvedorArquivos = provedor;
    const QFileInfo info(destino);
    const auto irmao = [&](const char* sufixo) {
        return info.path() + QLatin1Char('/') + info.completeBaseName() + QLatin1String(sufixo) + info.suffix();
    };
    TFrmFileManager* aberta = nullptr;
    bool aguardeSalvo = false;
    dados.OnBeforeAddArquivo = [&](TKXFileManagerArquivo&) {
        if (aberta && !std::exchange(aguardeSalvo, true)) {
            EXPECT_TRUE(aberta->FrmAguarde().grab().save(irmao("-aguarde.")));
        }
    };
    TFrmFileManager janela(dados);
    aberta = &janela;
    janela.show();
    janela.tmrExibicaoTimer();
    QApplication::processEvents();
    ASSERT_TRUE(janela.grab().save(destino));

    QTemporaryDir disco;
    QStringList caminhos;
    for (const char* nome : {"Nota fiscal 0045.pdf", "Planilha de medição.xls", "Relatório.txt"}) {
        QFile f(disco.filePath(QString::fromUtf8(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(15000, 'x'));
        caminhos << f.fileName();
    }
    // Three queued, the second refused by the store, then two more queued.
    provedor->erroGravarArquivo[QStringLiteral("Planilha de medição.xls")] =
        QStringLiteral("O arquivo excede o tamanho máximo permitido.");
    janela.btnCarregarArquivos->click();
    dialogos.AnswerFiles(caminhos);
    janela.btnProcurar->click();
    janela.btnSalvar->click();
    dialogos.AnswerFiles({caminhos[0], caminhos[2]});
    janela.btnProcurar->click();
    QApplication::processEvents();
    ASSERT_TRUE(janela.grab().save(irmao("-fila.")));
}

} // namespace TelaFileManager_
