// The SIACE/LRF generator's window, reached through the main window's
// action as the program has it: a run cancelled during its third file.
#include "lrf/ui/TFrmSIACE.h"

#include "app/TBarraGrupos.h"
#include "app/TFRM_PRINCIPAL.h"
#include "app/tests/AppTestUtil.h"
#include "lrf/TDmSIACE.h"
#include "lrf/tests/FixturaSIACE.h"
#include "lrf/ui/RegistraJanelasLRF.h"
#include "lrf/ui/tests/JanelaLRFTeste.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace TFrmSIACETest_ {

QStringList textos(const ScriptedDialogService& d)
{
    QStringList r;
    for (const auto& c : d.Calls())
        r << c.text;
    return r;
}

TEST(SiaceJanela, ARunCancelledDuringTheThirdFile)
{
    AppInstalacao app;
    app.usuario("12", "MARIA", "MARIA DA SILVA", "SSSSSSSSSS");
    app.inst().Executa(app.inst().Ano(), FixturaSIACE::linhas(app.inst().Ano(), false));
    FixturaSIACE::guardaDocumentos(app.inst());
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    RegistraJanelasLRF();
    QTemporaryDir pasta;
    // Every generator window leaves the separator set: the lines stay the same.
    DM->Delimitador = QStringLiteral(";");

    TFRM_PRINCIPAL principal(AppInstalacao::sessao("12", "MARIA", "MARIA DA SILVA"));
    principal.show();
    EXPECT_FALSE(principal.Barra().Grupo(QStringLiteral("grpSIACE"))->Visivel());

    bool visto = false;
    bool botaoDesligado = false;
    JanelaLRFTeste::noModal(
        [&](QDialog* d) {
            auto* j = qobject_cast<TFrmSIACE*>(d);
            ASSERT_NE(j, nullptr);
            visto = true;
            EXPECT_EQ(j->windowTitle(), QStringLiteral("Gerador de Arquivos SIACE/LRF"));
            ASSERT_EQ(j->CbBim->count(), 6);
            EXPECT_EQ(j->CbBim->currentText(), QStringLiteral("1º BIMESTRE"));
            EXPECT_EQ(j->CbBim->itemText(5), QStringLiteral("6º BIMESTRE"));
            ASSERT_EQ(j->CkLista->count(), 13);
            EXPECT_EQ(j->CkLista->item(0)->text(), QStringLiteral("DESPESATOTALPESSOALPE"));
            EXPECT_EQ(j->CkLista->item(12)->text(), QStringLiteral("DEDUCAORECEITA"));
            EXPECT_EQ(j->BtnOk->text(), QStringLiteral("&Gerar Arquivos"));
            EXPECT_EQ(j->BtnCancel->text(), QStringLiteral("Cancela&r"));
            EXPECT_EQ(j->dm()->MES2, QStringLiteral("02"));
            j->CbBim->setCurrentIndex(1);
            EXPECT_EQ(j->dm()->MES1, QStringLiteral("03"));
            j->CbBim->setCurrentIndex(0);
            // Unchecking all and checking all again.
            j->CheckBoxTXT->click();
            EXPECT_EQ(j->marcado(0) || j->marcado(12), false);
            j->CheckBoxTXT->click();
            for (int i = 0; i < 13; ++i)
                EXPECT_TRUE(j->marcado(i)) << i;

            j->EdPasta->setText(pasta.path());
            // The user presses the cancel button while the third file is written.
            QTimer vigia;
            vigia.setInterval(0);
            QObject::connect(&vigia, &QTimer::timeout, [&] {
                if (j->LabArqATU->text().contains(QLatin1String("DESPESACAPITAL")) && j->ProgParcial->value() >= 2) {
                    botaoDesligado = !j->BtnOk->isEnabled();
                    vigia.stop();
                    j->BtnCancel->click();
                }
            });
            vigia.start();
            j->BtnOk->click();
            vigia.stop();

            EXPECT_TRUE(botaoDesligado);
            EXPECT_EQ(textos(dialogos), QStringList({QStringLiteral("Processo Cancelado!"),
                                                     QStringLiteral("Geração de Arquivos Concluída!")}));
            EXPECT_EQ(FixturaSIACE::arquivosDe(pasta.path()),
                      QStringList({"DESPESACAPITAL.TXT", "DESPESACORRENTE.TXT", "DESPESATOTALPESSOALPE.TXT"}));
            for (const char* a : {"DESPESATOTALPESSOALPE.TXT", "DESPESACORRENTE.TXT", "DESPESACAPITAL.TXT"})
                EXPECT_GOLDEN(pasta.path() + QLatin1Char('/') + QLatin1String(a),
                              GoldenFile::SourcePath(QStringLiteral("lrf/tests/golden/SIACE/2026_bim1/") + QLatin1String(a)));
            EXPECT_EQ(j->BtnCancel->text(), QStringLiteral("Fechar"));
            EXPECT_TRUE(j->BtnOk->isEnabled());
            EXPECT_EQ(j->ProgTotal->value(), j->ProgTotal->maximum());
            EXPECT_EQ(j->ProgTotal->maximum(), 13);
            EXPECT_EQ(j->LabArqATU->text(), QStringLiteral("Gerando o Arquivo \"DESPESACAPITAL.TXT\" "));
            const QString dest = qEnvironmentVariable("REPORT_TEST_OUTPUT");
            j->grab().save((dest.isEmpty() ? QStringLiteral("/tmp") : dest) + QStringLiteral("/siace_janela.png"));
            // Now the button closes the window.
            j->BtnCancel->click();
        },
        [&] { principal.Acao(QStringLiteral("actSIACE"))->trigger(); });
    EXPECT_TRUE(visto);
    DM->Delimitador.clear();
}

} // namespace TFrmSIACETest_
