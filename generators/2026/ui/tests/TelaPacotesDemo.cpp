// Not checks: with GAVRO_PACOTES_DEMO naming a copy of the demo folder that
// scripts/demo builds, every generation type is run from the window on it as
// a user runs it (the demo user's session, the entity typed in, every file
// ticked), the packages going below that folder's "pacotes"; after each run
// the window's picture, its caption above it, is saved there as <TYPE>.png
// (the log page as <TYPE>_log.png) and what the user was told, the log rows,
// the packages' entries and the two progress bars are printed. For a look at
// the real window (offscreen or under xvfb-run); skipped otherwise.
#include "generators/2026/ui/TFRM_GERA2026.h"

#include "core/Configuracao.h"
#include "core/TDM.h"
#include "documents/CriaKXFileManager.h"
#include "documents/TKXFileManager.h"
#include "generators/2026/TdmGERA2026.h"
#include "pcasp/InstalaPCASP.h"
#include "platform/testkit/ZipLido.h"
#include "platform/widgets/ImagemJanela.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <cstdio>
#include <gtest/gtest.h>

namespace TelaPacotesDemo_ {

struct Passo {
    int tipo;
    const char* nome;
    int mes; // index in the window's month list
};

// The months the demo's packages are of: the program inclusions of April,
// the rest of May.
const Passo kPassos[] = {
    {TdmGERA2026::tIP, "IP", 4},          {TdmGERA2026::tAIP, "AIP", 3},   {TdmGERA2026::tAM, "AM", 4},
    {TdmGERA2026::tBALANCETE, "BALANCETE", 4}, {TdmGERA2026::tDCASP, "DCASP", 4}, {TdmGERA2026::tEDITAL, "EDITAL", 4},
    {TdmGERA2026::tOBRA, "OBRA", 4},      {TdmGERA2026::tBASICO, "BASICO", 4},
};

void Imprime(const char* rotulo, const QString& texto)
{
    std::printf("%s: %s\n", rotulo, texto.toUtf8().constData());
}

TEST(TelaPacotesDemo, EveryGenerationTypeFromTheWindow)
{
    const QString demo = qEnvironmentVariable("GAVRO_PACOTES_DEMO");
    if (demo.isEmpty())
        GTEST_SKIP() << "GAVRO_PACOTES_DEMO not set";
    Define_Pasta_Programa(QDir(demo).absolutePath());
    Instala_PCASP();
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    DM = new TDM();
    TDM::TSessao sessao;
    sessao.Codigo = QStringLiteral("1");
    sessao.Login = QStringLiteral("CONTADOR");
    sessao.Usuario = QStringLiteral("HELENA MARQUES COSTA");
    DM->setSessao(sessao);
    Registra_Classes_KXFileManager();
    const QString saida = QDir(demo).filePath(QStringLiteral("pacotes"));
    QDir().mkpath(saida);
    {
        TFRM_GERA2026 janela;
        janela.resize(1280, 860);
        janela.show();
        QApplication::processEvents();
        for (const Passo& p : kPassos) {
            std::printf("==== %s (%s, %s)\n", p.nome, janela.ComboMUN->itemText(0).toUtf8().constData(),
                        janela.ComboMes->itemText(p.mes).toUtf8().constData());
            janela.ComboTipo->setCurrentIndex(p.tipo);
            QApplication::processEvents();
            janela.ComboMes->setCurrentIndex(p.mes);
            // The demo's municipality code of the court is the list's first.
            janela.ComboMUN->setCurrentIndex(0);
            // A municipality of fewer than 50,000 inhabitants chooses its
            // fiscal reports where the list is open.
            if (janela.ComboLRF->isEnabled()) {
                janela.ComboLRF->setCurrentIndex(1);
                emit janela.ComboLRF->activated(1);
            }
            janela.EdEmpresa->setText(QStringLiteral("1"));
            janela.EdEmpresaExit();
            janela.Edpasta->setText(saida);
            if (p.tipo == TdmGERA2026::tEDITAL)
                janela.edtSequencia->setText(QStringLiteral("1"));
            if (p.tipo == TdmGERA2026::tBASICO)
                janela.edtSequenciaCadbas->setText(QStringLiteral("1"));
            if (p.tipo == TdmGERA2026::tBALANCETE)
                janela.chkAtualizaSaldo->setChecked(true);
            for (int i = 0; i < janela.CheckTXT->count(); ++i)
                janela.CheckTXT->item(i)->setCheckState(Qt::Checked);
            QApplication::processEvents();
            dialogos.Clear();
            janela.BtnConfirma->click();
            QApplication::processEvents();
            for (const auto& c : dialogos.Calls())
                Imprime("mensagem", c.text);
            TdmGERA2026& dm = janela.dm();
            for (dm.CdsLog.First(); !dm.CdsLog.Eof(); dm.CdsLog.Next()) {
                QStringList campos;
                for (const char* c : {"STATUS", "ARQUIVO", "TIPOARQUIVO", "DESCRICAO", "RESOLVER"})
                    campos << dm.CdsLog.FieldByName(QString::fromLatin1(c)).AsString().trimmed();
                Imprime("log", campos.join(QStringLiteral(" | ")));
            }
            for (const QString& zip : {dm.PathCSV + dm.ArqZIP + QStringLiteral(".zip"),
                                       dm.PathDOCS + dm.ArqZipDOCS + QStringLiteral(".zip")}) {
                if (!QFileInfo(zip).isFile())
                    continue;
                Imprime("pacote", QDir(saida).relativeFilePath(zip));
                if (const auto conteudo = ZipLido::Conteudo(zip))
                    for (const auto& [nome, bytes] : *conteudo)
                        std::printf("  %8lld  %s\n", static_cast<long long>(bytes.size()), nome.toUtf8().constData());
            }
            std::printf("barras: %d/%d %d/%d\n", janela.ProgParcial->value(), janela.ProgParcial->maximum(),
                        janela.ProgTotal->value(), janela.ProgTotal->maximum());
            if (janela.PageGeral->isTabVisible(janela.PageGeral->indexOf(janela.TabErros))) {
                janela.PageGeral->setCurrentWidget(janela.TabErros);
                QApplication::processEvents();
                EXPECT_TRUE(ImagemComTitulo(janela).save(
                    QDir(saida).filePath(QString::fromLatin1(p.nome) + QStringLiteral("_log.png"))));
            }
            janela.PageGeral->setCurrentIndex(0);
            QApplication::processEvents();
            EXPECT_TRUE(ImagemComTitulo(janela).save(QDir(saida).filePath(QString::fromLatin1(p.nome) + QStringLiteral(".png"))));
        }
    }
    delete DM;
    DM = nullptr;
    TKXFileManager::ClasseConfiguracao = {};
    TKXFileManager::ClasseEventos = {};
    TDM::DefineFabricaPCASP({});
}

} // namespace TelaPacotesDemo_
