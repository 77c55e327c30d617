/*
 * Drives the real 2024 window over a test installation, with a scripted dialog service recording
 * the messages that would stop a user. A test first prepares what the window reads on opening,
 * which is the entity's rows, the choices file or the configuration file, and only then calls
 * abre. It then sets controls, clicks the buttons and checks the widgets, the recorded messages
 * and the fields of the data module. Clearing the recorded calls just before an action limits the
 * check to the messages of that action.
 */
#include "generators/2024/ui/TFRM_GERA2024.h"

#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "generators/2024/Perfil2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/perfil/TParametrosGerador.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace TFRM_GERA2024Test_ {

using T = TdmGERA2024::TTipo;
using Janela = TFRM_GERA2024;

// The members are destroyed in reverse order, so the window goes first, while the dialog service
// and the installation it works on still exist. A new member that the window uses belongs above
// janela.
struct Gerador2024 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2024")};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    QTemporaryDir saida;
    std::unique_ptr<Janela> janela;

    void SetUp() override
    {
        inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER, EST, HABITANTES) "
                                                 "VALUES (1, 'MUNICÍPIO DE ABADIA DOS DOURADOS', '2024', 'MG', 12000)")});
        inst.CriaDM();
    }
    // A second call builds the new window before the old one is destroyed, so for a moment two
    // exist. The window's static pointer survives this because the old destructor clears it only
    // when it still points to that window.
    Janela& abre()
    {
        janela = std::make_unique<Janela>();
        janela->show();
        // Handles the events queued by show before the test looks at the controls.
        QCoreApplication::processEvents();
        return *janela;
    }
    // The texts in the order shown, since the last Clear; a test that compares the whole list also
    // proves that no other message came up.
    QStringList mensagens() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
    // Replaces the whole choices file, so keys left out of corpo are missing for the window. The
    // section line is added here, and corpo brings its own line ends. The failed ASSERT leaves
    // only this helper, not the test that called it.
    void escreveParametros(const QByteArray& corpo)
    {
        QFile f(TParametrosGerador::Arquivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[GAVRO]\r\n" + corpo);
    }
    // The city hall, found by the window's lookup, with its procurement responsibles.
    void entidade()
    {
        // UNID_RESPLIC '0201' is the CODLO of the second row. The lookup test at the end inserts
        // its entity without it and gets the warning of missing responsibles.
        inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, TIPO, CODAUDESP, "
                                                 "CODIGO_ORG, UNID_RESPLIC) VALUES (1, 'PREFEITURA MUNICIPAL', "
                                                 "'18000000000100', 1, '2', '02', '0201')"),
                                  QStringLiteral("INSERT INTO TABUNIDADE (CODLO, CODTCE) VALUES ('0201', '02001')")});
    }
    static QStringList itens(QListWidget* l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
};

// The seven types with their months, LRF option, version and own controls;
// the monthly package's three selection boxes; no control of the newer
// submission controls.
TEST_F(Gerador2024, TypesMonthsAndTheirControls)
{
    // The window must be open before the tables below are built, since they hold pointers to its
    // controls.
    Janela& j = abre();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("GERADOR DE ARQUIVO"));
    ASSERT_EQ(j.ComboTipo->count(), 7);
    EXPECT_EQ(j.ComboTipo->itemText(T::tEDITAL), QStringLiteral("EDITAL"));
    struct Caso {
        int tipo;
        bool mes, lrf;
        const char* versao;
        QList<QWidget*> mostrados;
        int meses;
    };
    // Each row gives the type, whether month and LRF can be chosen, the layout version, the extra
    // controls shown and the number of months. Only the trial balance has 13.
    const Caso casos[] = {
        {T::tIP, false, true, "Versão 13.0", {}, 12},
        {T::tAIP, true, false, "Versão 13.0", {}, 12},
        {T::tAM, true, false, "Versão 13.1", {j.ckLicit, j.ckContas, j.ckFrota}, 12},
        {T::tBALANCETE, true, false, "Versão 10.0", {j.chkAtualizaSaldo}, 13},
        {T::tDCASP, false, true, "Versão 9.0", {j.ckbGerarConsolidado}, 12},
        {T::tEDITAL, true, false, "Versão 5.0", {j.pnlSequencia, j.chkApenasObras}, 12},
        {T::tOBRA, true, false, "Versão 5.0", {}, 12},
    };
    // Each control here is checked for each type, shown or hidden, so one left over from the
    // previous type fails the test. pnSequenciaDesfor is in no row and must stay hidden
    // throughout.
    const QList<QWidget*> extras = {j.ckLicit,       j.ckContas,    j.ckFrota,         j.chkAtualizaSaldo,
                                    j.ckbGerarConsolidado, j.pnlSequencia, j.chkApenasObras, j.pnSequenciaDesfor};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        j.ComboTipo->setCurrentIndex(c.tipo);
        EXPECT_EQ(j.ComboMes->isEnabled(), c.mes);
        EXPECT_EQ(j.ComboLRF->isEnabled(), c.lrf);
        EXPECT_EQ(j.lblVersaoLayout->text(), QString::fromUtf8(c.versao));
        EXPECT_EQ(j.ComboMes->count(), c.meses);
        for (QWidget* w : extras)
            EXPECT_EQ(!w->isHidden(), c.mostrados.contains(w)) << w->objectName().toStdString();
        // The type's number serves as the index of both the combo and the profile's list, so the
        // two must keep the same order.
        EXPECT_EQ(itens(j.CheckTXT), Perfil2024().tipos[size_t(c.tipo)].itens);
        EXPECT_EQ(j.CheckTXT->item(0)->checkState(), Qt::Checked);
        EXPECT_TRUE(j.RzCheckBoxCtrlRemessaNovo->isHidden());
        EXPECT_TRUE(j.RzGroupBox3->isHidden());
        // Asked through isVisible because the window hides the parent of this button: isHidden
        // would tell only the button's own state.
        EXPECT_FALSE(j.rbAutomatico->isVisible());
    }
    EXPECT_EQ(j.pnlSequencia->findChild<QLabel*>()->text(), QStringLiteral("Código Sequencial da Remessa no Mês "));
    EXPECT_EQ(j.edtSequencia->maxLength(), 3);
    EXPECT_EQ(j.edtLinkEdital->maxLength(), 200);
    // "Licitação" ticks the procurement files of the monthly package, ITEM among them.
    j.ComboTipo->setCurrentIndex(T::tAM);
    // Fixes the starting state, so that the first click ticks the box and the second unticks it.
    // The procurement files must therefore end unticked.
    j.ckLicit->setChecked(false);
    j.ckLicit->click();
    j.ckLicit->click();
    for (int i = 0; i < j.CheckTXT->count(); ++i) {
        const QString texto = j.CheckTXT->item(i)->text();
        const bool licitacao = texto.contains(QStringLiteral("ITEM")) || texto.contains(QStringLiteral("LIC"))
                               || texto.contains(QStringLiteral("REGADESAO"))
                               || texto.contains(QStringLiteral("DISPENSA"))
                               || texto.contains(QStringLiteral("CONTRATOS"));
        if (licitacao)
            EXPECT_EQ(j.CheckTXT->item(i)->checkState(), Qt::Unchecked) << texto.toStdString();
    }
}

// The eleven keys, read with the month last (so a saved "13" finds its
// item) and written back in their order.
TEST_F(Gerador2024, ChoicesFileRoundTrip)
{
    // MES=12 is a position counted from zero, the thirteenth item, and exists only in the trial
    // balance's list. TIPODOC=3 must thus be applied first, though the type change alone would
    // leave a list of the right length and no choice of month.
    escreveParametros("MUNICIPIO=5\r\nCAMINHO=" + saida.path().toUtf8()
                      + "\r\nENTIDADE=\r\nTIPODOC=3\r\nTIPOLRF=1\r\nCHLICITACAO=1\r\nTAMANHO_EMP=7\r\n"
                        "TAMANHO_LIQ=9\r\nSEQ_REMESSA_MES=4\r\nLINK_EDITAL=http://x\r\nMES=12\r\n");
    Janela& j = abre();
    EXPECT_EQ(j.ComboMUN->currentIndex(), 5);
    EXPECT_EQ(j.ComboTipo->currentIndex(), T::tBALANCETE);
    EXPECT_EQ(j.ComboMes->currentText(), QStringLiteral("13"));
    EXPECT_EQ(j.ComboLRF->currentIndex(), 1);
    EXPECT_TRUE(j.chLicitacao->isChecked());
    EXPECT_EQ(j.edtTamanhoEmpenho->text(), QStringLiteral("7"));
    EXPECT_EQ(j.edtTamanhoLiq->text(), QStringLiteral("9"));
    EXPECT_EQ(j.edtSequencia->text(), QStringLiteral("4"));
    EXPECT_EQ(j.edtLinkEdital->text(), QStringLiteral("http://x"));

    // The one value changed, so the file written back must differ from the one read in
    // SEQ_REMESSA_MES alone, 4 becoming 5.
    j.edtSequencia->setText(QStringLiteral("5"));
    dialogos.Clear();
    j.BtnConfirma->click();
    // ENTIDADE is empty, so the run is refused, yet the choices are already saved by then, as the
    // file read next shows.
    ASSERT_EQ(mensagens(), QStringList{QStringLiteral("Selecione a entidade!")});
    QFile f(TParametrosGerador::Arquivo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(f.readAll()),
              QStringLiteral("[GAVRO]\r\nMUNICIPIO=5\r\nCAMINHO=%1\r\nENTIDADE=\r\nTIPODOC=3\r\nTIPOLRF=1\r\n"
                             "CHLICITACAO=1\r\nTAMANHO_EMP=7\r\nTAMANHO_LIQ=9\r\nSEQ_REMESSA_MES=5\r\n"
                             "LINK_EDITAL=http://x\r\nMES=12\r\n")
                  .arg(saida.path()));
}

// Missing keys: the monthly package, sequence 1, empty widths as "0".
TEST_F(Gerador2024, ChoicesFileDefaults)
{
    // Opened without writing a choices file, so what the controls hold are the defaults.
    Janela& j = abre();
    EXPECT_EQ(j.ComboTipo->currentIndex(), T::tAM);
    EXPECT_EQ(j.edtSequencia->text(), QStringLiteral("1"));
    EXPECT_EQ(j.edtTamanhoEmpenho->text(), QStringLiteral("0"));
    EXPECT_EQ(j.edtTamanhoLiq->text(), QStringLiteral("0"));
    EXPECT_EQ(j.edtLinkEdital->text(), QString());
}

// The start hands the choices to the 2024 run: the procurement notices'
// sequence and link, the works-only option; the balances' option counts
// only for the trial balance; the log page after the run.
TEST_F(Gerador2024, StartRunsTheYearsRunAndShowsItsLog)
{
    entidade();
    escreveParametros("ENTIDADE=1\r\nTIPODOC=5\r\nMUNICIPIO=0\r\nMES=4\r\nCAMINHO=" + saida.path().toUtf8() + "\r\n");
    Janela& j = abre();
    // Ticked before the procurement type is chosen, which hides the box without unticking it. The
    // same tick must count as false in this run and as true in the trial balance's run at the end.
    j.chkAtualizaSaldo->setChecked(true);
    j.ComboTipo->setCurrentIndex(T::tEDITAL);
    // Position 4 is May, which is the 05 in the archive names below.
    j.ComboMes->setCurrentIndex(4);
    j.edtSequencia->setText(QStringLiteral("2"));
    j.edtLinkEdital->setText(QStringLiteral("https://abadia.mg.gov.br/editais"));
    j.chkApenasObras->setChecked(true);
    dialogos.Clear();
    j.BtnConfirma->click();
    TdmGERA2024& dm = j.dm();
    EXPECT_FALSE(dm.AtualizarSaldosAntes);
    EXPECT_EQ(dm.CodEntidade, 1);
    EXPECT_EQ(dm.CodigoSicom, QStringLiteral("02"));
    EXPECT_EQ(dm.nroSeqRemessaMes, QStringLiteral("2"));
    EXPECT_EQ(dm.linkEdital, QStringLiteral("https://abadia.mg.gov.br/editais"));
    EXPECT_TRUE(dm.ApenasObras);
    EXPECT_FALSE(dm.FUsarControleNovoEdital);
    // The name carries the type, the entity's code 02, the month and the year; the documents'
    // archive differs only by TERMO after the type.
    EXPECT_EQ(dm.ArqZIP, QStringLiteral("EDITAL_01338_02_05_2024"));
    EXPECT_EQ(dm.ArqZipDOCS, QStringLiteral("EDITAL_TERMO_01338_02_05_2024"));
    // The entity has no procurement of May: each file is written empty and
    // the run ends clean.
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Arquivos Gerados com Sucesso!")});
    // After the run the buttons are back at rest, so another run can start from the same window,
    // as the next steps do.
    EXPECT_EQ(j.BtnFechar->text(), QStringLiteral("Fechar"));
    EXPECT_TRUE(j.BtnConfirma->isEnabled());
    // A procurement run without its sequence is refused, the sequence focused.
    j.edtSequencia->clear();
    dialogos.Clear();
    j.BtnConfirma->click();
    EXPECT_EQ(mensagens(),
              QStringList{QStringLiteral("Informe o número sequencial da remessa no mês de referência!")});
    // The trial balance reads the option (its journal, never posted, stops the run).
    j.ComboTipo->setCurrentIndex(T::tBALANCETE);
    // Chosen again after the type, because the trial balance has a month list of its own.
    j.ComboMes->setCurrentIndex(4);
    dialogos.Clear();
    j.BtnConfirma->click();
    // The option reaches the module before the run stops at the missing journal, so it can be
    // checked although no file came of the run.
    EXPECT_TRUE(dm.AtualizarSaldosAntes);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Não foram feitos os lançamentos do Diário referentes ao mês "
                                                      "05 - MAIO! Efetuar o lançamento no módulo Diário / Razão!")});
}

// "Cancelar" stops the run: the later files are skipped.
TEST_F(Gerador2024, CancelSetsTheFlagAndSaysSo)
{
    Janela& j = abre();
    // Puts the window by hand into the state it has during a run, with the button reading
    // "Cancelar" and the start disabled, as no run is under way here.
    j.BtnFechar->setText(QStringLiteral("Cancelar"));
    j.BtnConfirma->setEnabled(false);
    dialogos.Clear();
    j.BtnFechar->click();
    // The flag is set on the module, which is where a run in progress can see it.
    EXPECT_TRUE(j.dm().Fechar);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Processo Cancelado!")});
    EXPECT_EQ(dialogos.Calls()[0].type, mtInformation);
    EXPECT_EQ(j.BtnFechar->text(), QStringLiteral("Fechar"));
    EXPECT_TRUE(j.BtnConfirma->isEnabled());
    // The click cancelled and did not close: the window stays open with its button reading
    // "Fechar" again.
    EXPECT_TRUE(j.isVisible());
}

// The entity's court data; the monthly package alone warns of its missing
// procurement responsibles.
TEST_F(Gerador2024, EntityLookupWarnsOfMissingResponsiblesForTheMonthlyPackage)
{
    // The code ' 2' has a leading blank and must still come out as "02", while the CGC keeps its
    // punctuation. UNID_RESPLIC is left out, which is what the warning is about.
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, TIPO, CODAUDESP) "
                                             "VALUES (1, 'PREFEITURA MUNICIPAL', '18.000.000/0001-00', 7, ' 2')")});
    const QString aviso = QStringLiteral("Preencha os responsáveis pelo processo de licitação para essa entidade!\r"
                                         "Informação obrigatória para alguns arquivos de envio ao SICOM!\r"
                                         "(Configurações > Entidades)");
    for (const auto& [tipo, avisa] : {std::pair{T::tAM, true}, {T::tEDITAL, false}, {T::tBALANCETE, false}}) {
        SCOPED_TRACE(tipo);
        escreveParametros("ENTIDADE=1\r\nTIPODOC=" + QByteArray::number(tipo) + "\r\n");
        // Cleared before the window opens, because the lookup, and with it the warning, runs
        // during the opening.
        dialogos.Clear();
        Janela& j = abre();
        EXPECT_EQ(j.LblNome->text(), QStringLiteral("PREFEITURA MUNICIPAL"));
        EXPECT_EQ(j.dm().CodigoSicom, QStringLiteral("02"));
        // Entity type 7 is "08" in 2024.
        EXPECT_EQ(j.dm().tipoOrgao, QStringLiteral("08"));
        EXPECT_EQ(j.dm().cgcEntidade, QStringLiteral("18.000.000/0001-00"));
        // The types that do not warn must give an empty list, so the opening shows no other
        // message either.
        EXPECT_EQ(mensagens(), avisa ? QStringList{aviso} : QStringList());
    }
}

// The developer's copy is named in the caption and keeps the removal box;
// it runs in production, only without pre-checks and locks.
TEST_F(Gerador2024, DeveloperCopyOfTheRun)
{
    for (const bool ligado : {false, true}) {
        SCOPED_TRACE(ligado);
        QFile f(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The second case leaves the key out altogether, so a missing key must count as off.
        f.write(ligado ? "[GERADOR]\r\nModoDesenvolvedor=1\r\n" : "[GERADOR]\r\n");
        // Closed before the window opens, so that the text is on disk when the configuration is
        // read.
        f.close();
        Janela& j = abre();
        EXPECT_EQ(j.windowTitle(), ligado ? QStringLiteral("GERADOR DE ARQUIVO - MODO DE DESENVOLVIMENTO")
                                          : QStringLiteral("GERADOR DE ARQUIVO"));
        // Expected in both passes: the removal box starts ticked whether the mode is on or off.
        EXPECT_TRUE(j.chkRemoverArq->isChecked());
        EXPECT_EQ(j.dm().ModoDesenvolvedor, ligado);
    }
}

} // namespace TFRM_GERA2024Test_
