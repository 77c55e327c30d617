#pragma once
// Not checks: with GAVRO_PACOTES_DEMO naming a copy of a demo folder that
// scripts/demo builds (the folder of its KWIM.INI), a year's generation types
// are run from the year's window on it as a user runs them (the demo user's
// session, the entity typed in, every file ticked but those a step leaves
// out), the packages going below that folder's "pacotes"; after each run the
// window's picture, its caption above it, is saved there as <TYPE>.png (the
// log page as <TYPE>_log.png) and what the user was told, the log rows, the
// packages' entries, the movement and journal locks and the two progress
// bars are printed. For a look at the real window (offscreen or under
// xvfb-run); skipped otherwise.
#include "core/Configuracao.h"
#include "core/TDM.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TTituloLayout.h"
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
#include <initializer_list>
#include <gtest/gtest.h>

namespace PacotesDemoJanela {

struct Passo {
    // The generation type, by its index in the type combo (the same in every year).
    int tipo;
    const char* nome; // also the pictures' name
    int mes; // index in the window's month list
    // The procurement notices' submission of the month.
    const char* sequencia = "1";
    // The files left unticked, by code; every other file is ticked.
    QStringList semArquivos = {};
    // The statements of the consolidated accounts instead of the entity's own.
    bool consolidado = false;
    // When not empty, only these files are ticked (a run to mend some files).
    QStringList soArquivos = {};
    // Statements run on the year's database before the step (a later lock, say).
    QStringList antes = {};
};

enum { tIP, tAIP, tAM, tBALANCETE, tDCASP, tEDITAL, tOBRA, tBASICO };

inline void Imprime(const char* rotulo, const QString& texto)
{
    std::printf("%s: %s\n", rotulo, texto.toUtf8().constData());
}

// The steps run one after the other in one window of `TJanela` (a year's
// generator window, its module by dm()) of the given size. The suite's
// modules that the year's types need (the chart of accounts, the attachment
// store) are the caller's to install around it.
template <class TJanela>
void Percorre(std::initializer_list<Passo> passos, int largura, int altura)
{
    const QString demo = qEnvironmentVariable("GAVRO_PACOTES_DEMO");
    if (demo.isEmpty())
        GTEST_SKIP() << "GAVRO_PACOTES_DEMO not set";
    Define_Pasta_Programa(QDir(demo).absolutePath());
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    DM = new TDM();
    TDM::TSessao sessao;
    sessao.Codigo = QStringLiteral("1");
    sessao.Login = QStringLiteral("CONTADOR");
    sessao.Usuario = QStringLiteral("HELENA MARQUES COSTA");
    DM->setSessao(sessao);
    const QString saida = QDir(demo).filePath(QStringLiteral("pacotes"));
    QDir().mkpath(saida);
    {
        TJanela janela;
        janela.resize(largura, altura);
        janela.show();
        QApplication::processEvents();
        for (const Passo& p : passos) {
            std::printf("==== %s (%s, %s)\n", p.nome, janela.ComboMUN->currentText().toUtf8().constData(),
                        janela.ComboMes->itemText(p.mes).toUtf8().constData());
            janela.ComboTipo->setCurrentIndex(p.tipo);
            QApplication::processEvents();
            janela.ComboMes->setCurrentIndex(p.mes);
            // The demo's municipality as its choices file names it (each
            // year's list has its own order).
            // A municipality of fewer than 50,000 inhabitants chooses its
            // fiscal reports where the list is open.
            if (janela.ComboLRF->isEnabled()) {
                janela.ComboLRF->setCurrentIndex(1);
                emit janela.ComboLRF->activated(1);
            }
            janela.EdEmpresa->setText(QStringLiteral("1"));
            janela.EdEmpresaExit();
            janela.Edpasta->setText(saida);
            if (p.tipo == tEDITAL)
                janela.edtSequencia->setText(QString::fromLatin1(p.sequencia));
            if (p.tipo == tBASICO)
                janela.edtSequenciaCadbas->setText(QStringLiteral("1"));
            if (p.tipo == tBALANCETE)
                janela.chkAtualizaSaldo->setChecked(true);
            if (p.consolidado)
                janela.ckbGerarConsolidado->setChecked(true);
            for (int i = 0; i < janela.CheckTXT->count(); ++i) {
                QListWidgetItem* item = janela.CheckTXT->item(i);
                const QString codigo = TTituloLayout(item->text()).CodigoArquivo();
                const bool fora = p.semArquivos.contains(codigo) || (!p.soArquivos.isEmpty() && !p.soArquivos.contains(codigo));
                item->setCheckState(fora ? Qt::Unchecked : Qt::Checked);
            }
            for (const QString& sql : p.antes)
                DM->Conexao.ExecSQL(sql);
            QApplication::processEvents();
            dialogos.Clear();
            janela.BtnConfirma->click();
            QApplication::processEvents();
            for (const auto& c : dialogos.Calls())
                Imprime("mensagem", c.text);
            TModuloGerador& dm = janela.dm();
            for (dm.CdsLog.First(); !dm.CdsLog.Eof(); dm.CdsLog.Next()) {
                QStringList campos;
                for (const char* c : {"STATUS", "ARQUIVO", "TIPOARQUIVO", "DESCRICAO", "RESOLVER"})
                    campos << dm.CdsLog.FieldByName(QString::fromLatin1(c)).AsString().trimmed();
                Imprime("log", campos.join(QStringLiteral(" | ")));
            }
            const QString extensao = dm.perfil().extensaoPacote;
            for (const QString& zip : {dm.PathCSV + dm.ArqZIP + extensao, dm.PathDOCS + dm.ArqZipDOCS + extensao}) {
                if (!QFileInfo(zip).isFile())
                    continue;
                Imprime("pacote", QDir(saida).relativeFilePath(zip));
                if (const auto conteudo = ZipLido::Conteudo(zip))
                    for (const auto& [nome, bytes] : *conteudo)
                        std::printf("  %8lld  %s\n", static_cast<long long>(bytes.size()), nome.toUtf8().constData());
            }
            // Every package of the type's folders, an earlier submission's kept ones among them.
            for (const QString& pasta : {dm.PathCSV, dm.PathDOCS})
                if (!pasta.isEmpty())
                    Imprime("pasta", QDir(pasta).entryList({QStringLiteral("*") + extensao}, QDir::Files, QDir::Name)
                                         .join(QStringLiteral(" ")));
            // The movement lock of the client base and the city hall's journal lock.
            Imprime("travas", DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT BLOQUEIO FROM CADCLI")).toString()
                                  + QStringLiteral(" / ")
                                  + DM->Conexao
                                        .ExecSQLScalar(
                                            QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"))
                                        .toString());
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
}

} // namespace PacotesDemoJanela
