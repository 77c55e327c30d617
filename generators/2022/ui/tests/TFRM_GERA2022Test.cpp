// The 2022 window driven offscreen: its types, months and labels, the
// choices file, the entity asked by the run, the start, the cancel and the
// log page.
#include "generators/2022/ui/TFRM_GERA2022.h"

#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "generators/2022/Perfil2022.h"
#include "generators/2022/TdmGera2022.h"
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
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace TFRM_GERA2022Test_ {

using T = TdmGera2022::TTipo;
using Janela = TFRM_GERA2022;

struct Gerador2022 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2022")};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    QTemporaryDir saida;
    std::unique_ptr<Janela> janela;

    void SetUp() override
    {
        inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER, EST, HABITANTES) "
                                                 "VALUES (1, 'MUNICÍPIO DE ABADIA DOS DOURADOS', '2022', 'MG', 12000)")});
        inst.CriaDM();
    }
    Janela& abre()
    {
        janela = std::make_unique<Janela>();
        janela->show();
        QCoreApplication::processEvents();
        return *janela;
    }
    QStringList mensagens() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
    void escreveParametros(const QByteArray& corpo)
    {
        QFile f(TParametrosGerador::Arquivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[GAVRO]\r\n" + corpo);
    }
    QByteArray parametros()
    {
        QFile f(TParametrosGerador::Arquivo());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The city hall, found by the window's lookup, with its procurement responsibles.
    void entidade()
    {
        inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, TIPO, CODAUDESP, "
                                                 "CODIGO_ORG, ORGAO_RESPLIC, UNID_RESPLIC) VALUES (1, 'PREFEITURA "
                                                 "MUNICIPAL', '18000000000100', 1, '2', '02', '02', '0201')"),
                                  QStringLiteral("INSERT INTO TABUNIDADE (CODLO, CODTCE) VALUES ('0201', '02001')")});
    }
    // The choices file's index of the municipality 1338 in the year's order.
    static QByteArray abadia()
    {
        return QByteArray::number(Janela::Municipios_Por_Codigo().indexOf(QStringLiteral("1338 - ABADIA DOS DOURADOS")));
    }
    static QStringList itens(QListWidget* l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
};

// The seven types with their months ("13" only for the trial balance), LRF
// option, the year's layout labels and own controls; the monthly package's
// three selection boxes; no control of the newer submission controls.
TEST_F(Gerador2022, TypesMonthsAndTheirControls)
{
    Janela& j = abre();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("GERADOR DE ARQUIVO"));
    ASSERT_EQ(j.ComboTipo->count(), 7);
    for (int t = 0; t < 7; ++t)
        EXPECT_EQ(j.ComboTipo->itemText(t), Perfil2022().tipos[size_t(t)].nome);
    struct Caso {
        int tipo;
        bool mes, lrf;
        const char* versao;
        QList<QWidget*> mostrados;
        int meses;
    };
    const Caso casos[] = {
        {T::tIP, false, true, "Versão 11.0", {}, 12},
        {T::tAIP, true, false, "Versão 11.0", {}, 12},
        {T::tAM, true, false, "Versão 11.1", {j.ckLicit, j.ckContas, j.ckFrota}, 12},
        {T::tBALANCETE, true, false, "Versão 8.0", {j.chkAtualizaSaldo}, 13},
        {T::tDCASP, false, true, "", {j.ckbGerarConsolidado}, 12},
        {T::tEDITAL, true, false, "Versão 3.0", {j.pnlSequencia, j.chkApenasObras}, 12},
        {T::tOBRA, true, false, "Versão 3.0", {}, 12},
    };
    const QList<QWidget*> extras = {j.ckLicit,       j.ckContas,    j.ckFrota,         j.chkAtualizaSaldo,
                                    j.ckbGerarConsolidado, j.pnlSequencia, j.chkApenasObras, j.pnSequenciaDesfor};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        j.ComboTipo->setCurrentIndex(c.tipo);
        EXPECT_EQ(j.ComboMes->isEnabled(), c.mes);
        EXPECT_EQ(j.ComboLRF->isEnabled(), c.lrf);
        EXPECT_EQ(j.lblVersaoLayout->text(), QString::fromUtf8(c.versao));
        EXPECT_EQ(j.ComboMes->count(), c.meses);
        EXPECT_EQ(j.ComboMes->findText(QStringLiteral("13")) >= 0, c.tipo == T::tBALANCETE);
        for (QWidget* w : extras)
            EXPECT_EQ(!w->isHidden(), c.mostrados.contains(w)) << w->objectName().toStdString();
        EXPECT_EQ(itens(j.CheckTXT), Perfil2022().tipos[size_t(c.tipo)].itens);
        for (int i = 0; i < j.CheckTXT->count(); ++i)
            EXPECT_EQ(j.CheckTXT->item(i)->checkState(), Qt::Checked);
        EXPECT_TRUE(j.RzCheckBoxCtrlRemessaNovo->isHidden());
        EXPECT_TRUE(j.RzGroupBox3->isHidden());
        EXPECT_FALSE(j.rbAutomatico->isVisible());
    }
    EXPECT_EQ(j.edtSequencia->maxLength(), 3);
    EXPECT_EQ(j.edtLinkEdital->maxLength(), 200);
    // A "13" chosen for the trial balance is lost with another type.
    j.ComboTipo->setCurrentIndex(T::tBALANCETE);
    j.ComboMes->setCurrentIndex(12);
    j.ComboTipo->setCurrentIndex(T::tAM);
    EXPECT_EQ(j.ComboMes->currentIndex(), -1);
    // "Contabilidade" unticks the accounting files, PAREC with REC; "Frota" CVC alone.
    j.ckContas->click();
    ASSERT_FALSE(j.ckContas->isChecked());
    for (int i = 0; i < j.CheckTXT->count(); ++i) {
        const QString texto = j.CheckTXT->item(i)->text();
        const bool contas = texto.contains(QStringLiteral("PAREC")) || texto.contains(QStringLiteral(" EMP "))
                            || texto.contains(QStringLiteral("CONSOR")) || texto.contains(QStringLiteral("DIPR"));
        const bool fora = texto.contains(QStringLiteral("IDE ")) || texto.contains(QStringLiteral("CVC"))
                          || texto.contains(QStringLiteral("ABERLIC")) || texto.contains(QStringLiteral("PESSOA"));
        if (contas)
            EXPECT_EQ(j.CheckTXT->item(i)->checkState(), Qt::Unchecked) << texto.toStdString();
        if (fora)
            EXPECT_EQ(j.CheckTXT->item(i)->checkState(), Qt::Checked) << texto.toStdString();
    }
}

// The eleven keys, read with the month last (so a saved "13" finds its
// item) and written back at the start, the month last, before any check: without an entity
// the run itself refuses, after the folder's checks.
TEST_F(Gerador2022, ChoicesFileRoundTripAndTheEntityAskedByTheRun)
{
    escreveParametros("MUNICIPIO=5\r\nCAMINHO=" + saida.path().toUtf8()
                      + "\r\nENTIDADE=\r\nTIPODOC=3\r\nTIPOLRF=1\r\nCHLICITACAO=1\r\nTAMANHO_EMP=7\r\n"
                        "TAMANHO_LIQ=9\r\nSEQ_REMESSA_MES=4\r\nLINK_EDITAL=http://x\r\nMES=12\r\n");
    Janela& j = abre();
    EXPECT_EQ(j.ComboMUN->currentIndex(), 5);
    // The municipalities by their court code.
    ASSERT_EQ(j.ComboMUN->count(), 853);
    EXPECT_EQ(j.ComboMUN->itemText(0), QStringLiteral("814 - BOA ESPERANÇA"));
    EXPECT_EQ(j.ComboMUN->itemText(1), QStringLiteral("1271 - PRESIDENTE JUSCELINO"));
    EXPECT_EQ(j.ComboMUN->itemText(852), QStringLiteral("5480 - RIACHINHO"));
    EXPECT_EQ(j.ComboTipo->currentIndex(), T::tBALANCETE);
    EXPECT_EQ(j.ComboMes->currentText(), QStringLiteral("13"));
    EXPECT_EQ(j.ComboLRF->currentIndex(), 1);
    EXPECT_TRUE(j.chLicitacao->isChecked());
    EXPECT_EQ(j.edtTamanhoEmpenho->text(), QStringLiteral("7"));
    EXPECT_EQ(j.edtTamanhoLiq->text(), QStringLiteral("9"));
    EXPECT_EQ(j.edtSequencia->text(), QStringLiteral("4"));
    EXPECT_EQ(j.edtLinkEdital->text(), QStringLiteral("http://x"));

    j.edtSequencia->setText(QStringLiteral("5"));
    for (const char* entidade : {"", "  ", "1a"}) {
        SCOPED_TRACE(entidade);
        j.EdEmpresa->setText(QString::fromLatin1(entidade));
        dialogos.Clear();
        j.BtnConfirma->click();
        ASSERT_EQ(mensagens(), QStringList{QStringLiteral("Escolha uma Entidade Contábil!")});
        EXPECT_EQ(dialogos.Calls()[0].type, mtWarning);
        EXPECT_EQ(j.dm().ComponenteFocus, QStringLiteral("EdEmpresa"));
        EXPECT_TRUE(j.BtnConfirma->isEnabled());
    }
    // Written anew: the keys in the year's order.
    j.EdEmpresa->clear();
    QFile::remove(TParametrosGerador::Arquivo());
    dialogos.Clear();
    j.BtnConfirma->click();
    EXPECT_EQ(QString::fromLatin1(parametros()),
              QStringLiteral("[GAVRO]\r\nMUNICIPIO=5\r\nCAMINHO=%1\r\nENTIDADE=\r\nTIPODOC=3\r\n"
                             "TIPOLRF=1\r\nCHLICITACAO=1\r\nTAMANHO_EMP=7\r\nTAMANHO_LIQ=9\r\nSEQ_REMESSA_MES=5\r\n"
                             "LINK_EDITAL=http://x\r\nMES=12\r\n")
                  .arg(saida.path()));
    // Nothing was written for the refused run.
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// Missing keys: the monthly package, no municipality, month or LRF option,
// sequence 1, empty widths as "0".
TEST_F(Gerador2022, ChoicesFileDefaults)
{
    Janela& j = abre();
    EXPECT_EQ(j.ComboTipo->currentIndex(), T::tAM);
    EXPECT_EQ(j.ComboMUN->currentIndex(), -1);
    EXPECT_EQ(j.ComboMes->currentIndex(), -1);
    EXPECT_EQ(j.ComboLRF->currentIndex(), -1);
    EXPECT_EQ(j.edtSequencia->text(), QStringLiteral("1"));
    EXPECT_EQ(j.edtTamanhoEmpenho->text(), QStringLiteral("0"));
    EXPECT_EQ(j.edtTamanhoLiq->text(), QStringLiteral("0"));
    EXPECT_EQ(j.edtLinkEdital->text(), QString());
    EXPECT_EQ(j.BtnFechar->text(), QStringLiteral("Fechar"));
    EXPECT_TRUE(j.chkRemoverArq->isChecked());
}

// The start hands the choices to the 2022 run: the procurement notices'
// sequence and link, the works-only option; the balances' option counts
// only for the trial balance.
TEST_F(Gerador2022, StartRunsTheYearsRun)
{
    entidade();
    escreveParametros("ENTIDADE=1\r\nTIPODOC=5\r\nMUNICIPIO=" + abadia() + "\r\nMES=4\r\nCAMINHO=" + saida.path().toUtf8()
                      + "\r\n");
    Janela& j = abre();
    j.chkAtualizaSaldo->setChecked(true);
    j.ComboTipo->setCurrentIndex(T::tEDITAL);
    j.ComboMes->setCurrentIndex(4);
    j.edtSequencia->setText(QStringLiteral("2"));
    j.edtLinkEdital->setText(QStringLiteral("https://abadia.mg.gov.br/editais"));
    j.chkApenasObras->setChecked(true);
    dialogos.Clear();
    j.BtnConfirma->click();
    TdmGera2022& dm = j.dm();
    EXPECT_FALSE(dm.AtualizarSaldosAntes);
    EXPECT_EQ(dm.CodEntidade, 1);
    EXPECT_EQ(dm.CodigoSicom, QStringLiteral("02"));
    EXPECT_EQ(dm.tipoOrgao, QStringLiteral("02"));
    EXPECT_EQ(dm.nroSeqRemessaMes, QStringLiteral("2"));
    EXPECT_EQ(dm.linkEdital, QStringLiteral("https://abadia.mg.gov.br/editais"));
    EXPECT_TRUE(dm.ApenasObras);
    EXPECT_FALSE(dm.FUsarControleNovoEdital);
    EXPECT_EQ(dm.FAmbienteEdital, QStringLiteral("PRODUCAO"));
    EXPECT_EQ(dm.ArqZIP, QStringLiteral("EDITAL_01338_02_05_2022"));
    EXPECT_EQ(dm.ArqZipDOCS, QStringLiteral("EDITAL_TERMO_01338_02_05_2022"));
    // The one court code of three digits is padded to five, no blank in it.
    j.ComboMUN->setCurrentIndex(0);
    dialogos.Clear();
    j.BtnConfirma->click();
    EXPECT_EQ(dm.CodMunENT, QStringLiteral("00814"));
    EXPECT_EQ(dm.ArqZIP, QStringLiteral("EDITAL_00814_02_05_2022"));
    EXPECT_EQ(j.BtnFechar->text(), QStringLiteral("Fechar"));
    EXPECT_TRUE(j.BtnConfirma->isEnabled());
    // The trial balance reads the option (its journal, never posted, stops the run).
    j.ComboTipo->setCurrentIndex(T::tBALANCETE);
    j.ComboMes->setCurrentIndex(4);
    dialogos.Clear();
    j.BtnConfirma->click();
    EXPECT_TRUE(dm.AtualizarSaldosAntes);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Não foram feitos os lançamentos do Diário referentes ao mês "
                                                      "05 - MAIO! Efetuar o lançamento no módulo Diário / Razão!")});
}

// A monthly run whose city hall has no CNPJ: the identification's error is
// logged, the file is zipped with it, and the log page comes up with the
// row, filterable by status.
TEST_F(Gerador2022, TheLogPageAfterARunWithErrors)
{
    entidade();
    inst.Executa(inst.Ano(), {QStringLiteral("UPDATE TABEMPRESA SET CGC = NULL")});
    escreveParametros("ENTIDADE=1\r\nTIPODOC=2\r\nMUNICIPIO=" + abadia() + "\r\nMES=4\r\nCAMINHO=" + saida.path().toUtf8()
                      + "\r\n");
    Janela& j = abre();
    EXPECT_FALSE(j.PageGeral->isTabVisible(j.PageGeral->indexOf(j.TabErros)));
    // The identification file alone.
    for (int i = 0; i < j.CheckTXT->count(); ++i)
        j.CheckTXT->item(i)->setCheckState(i == 0 ? Qt::Checked : Qt::Unchecked);
    dialogos.Clear();
    j.BtnConfirma->click();
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Existem Arquivos Gerados com Erro!")});
    EXPECT_TRUE(j.PageGeral->isTabVisible(j.PageGeral->indexOf(j.TabErros)));
    EXPECT_EQ(j.PageGeral->currentWidget(), j.TabErros);
    TdmGera2022& dm = j.dm();
    ASSERT_EQ(dm.CdsLog.RecordCount(), 1);
    dm.CdsLog.First();
    EXPECT_EQ(dm.CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString().trimmed(),
              QStringLiteral("CNPJ DA ENTIDADE"));
    EXPECT_EQ(dm.CdsLog.FieldByName(QStringLiteral("ARQUIVO")).AsString().trimmed(), QStringLiteral("IDE"));
    // The package holds the file with its error.
    EXPECT_TRUE(QFile::exists(saida.path() + QStringLiteral("/ACOMP_MENS/AM_01338_02_05_2022.ZIP")));
    EXPECT_EQ(j.LabContaErros->text(), QStringLiteral("1 Erro Encontrado."));
    // Warnings only: none left; every row again with "Erros e Advertências".
    j.ComboFiltroErro->setCurrentIndex(1);
    EXPECT_EQ(dm.CdsLog.RecordCount(), 0);
    j.ComboFiltroErro->setCurrentIndex(2);
    EXPECT_EQ(dm.CdsLog.RecordCount(), 1);
    EXPECT_TRUE(QFile::exists(TMotorGerador::Arquivo_Log()));
    EXPECT_TRUE(j.BtnConfirma->isEnabled());
    EXPECT_EQ(j.BtnFechar->text(), QStringLiteral("Fechar"));
}

// "Cancelar" stops the run: the later files are skipped; "Fechar" then closes.
TEST_F(Gerador2022, CancelSetsTheFlagAndSaysSo)
{
    Janela& j = abre();
    j.BtnFechar->setText(QStringLiteral("Cancelar"));
    j.BtnConfirma->setEnabled(false);
    dialogos.Clear();
    j.BtnFechar->click();
    EXPECT_TRUE(j.dm().Fechar);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Processo Cancelado!")});
    EXPECT_EQ(dialogos.Calls()[0].type, mtInformation);
    EXPECT_EQ(j.BtnFechar->text(), QStringLiteral("Fechar"));
    EXPECT_TRUE(j.BtnConfirma->isEnabled());
    EXPECT_TRUE(j.isVisible());
    // The window is freed when it closes.
    const QPointer<Janela> vigia(&j);
    (void)janela.release();
    j.BtnFechar->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vigia.isNull());
}

// The entity's court data: type 10 is "07", a type outside the table "00"
// (logged only within a run); the monthly package alone warns of the
// missing procurement responsibles.
TEST_F(Gerador2022, EntityLookup)
{
    const QString aviso = QStringLiteral("Preencha os responsáveis pelo processo de licitação para essa entidade!\r"
                                         "Informação obrigatória para alguns arquivos de envio ao SICOM!\r"
                                         "(Configurações > Entidades)");
    const struct {
        int tipoEntidade, tipo;
        const char* tipoOrgao;
        bool avisa;
    } casos[] = {{10, T::tAM, "07", true}, {11, T::tEDITAL, "00", false}, {7, T::tBALANCETE, "08", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipoEntidade);
        inst.Executa(inst.Ano(), {QStringLiteral("DELETE FROM TABEMPRESA")});
        inst.Executa(inst.Ano(),
                     QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, TIPO, CODAUDESP) "
                                    "VALUES (1, 'CÂMARA MUNICIPAL', '18.000.000/0001-00', :T, ' 2')"),
                     {Variant(qint64(c.tipoEntidade))});
        escreveParametros("ENTIDADE=1\r\nTIPODOC=" + QByteArray::number(c.tipo) + "\r\n");
        dialogos.Clear();
        Janela& j = abre();
        EXPECT_EQ(j.LblNome->text(), QStringLiteral("CÂMARA MUNICIPAL"));
        EXPECT_EQ(j.dm().CodigoSicom, QStringLiteral("02"));
        EXPECT_EQ(j.dm().tipoOrgao, QLatin1String(c.tipoOrgao));
        EXPECT_EQ(j.dm().cgcEntidade, QStringLiteral("18.000.000/0001-00"));
        EXPECT_EQ(mensagens(), c.avisa ? QStringList{aviso} : QStringList());
        EXPECT_EQ(j.dm().CdsLog.RecordCount(), 0);
    }
}

// No developer's copy in 2022: the switch of the settings changes nothing.
TEST_F(Gerador2022, NoDeveloperCopy)
{
    QFile f(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[GERADOR]\r\nModoDesenvolvedor=1\r\n");
    f.close();
    Janela& j = abre();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("GERADOR DE ARQUIVO"));
    EXPECT_TRUE(j.chkRemoverArq->isChecked());
    EXPECT_FALSE(j.dm().ModoDesenvolvedor);
}

} // namespace TFRM_GERA2022Test_
