#include "generators/2025/ui/TFRM_GERA2025.h"

#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "generators/2025/Perfil2025.h"
#include "generators/2025/TdmGERA2025.h"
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
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace TFRM_GERA2025Test_ {

using T = TdmGERA2025::TTipo;

// Every entity the cases type exists, or none is typed: the picker never opens.
using Janela = TFRM_GERA2025;

struct Gerador2025 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2025")};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    QTemporaryDir saida;
    std::unique_ptr<Janela> janela;

    void SetUp() override { cliente(QStringLiteral("2025")); }
    // The client record of `exercicio`, read by the suite's client record.
    void cliente(const QString& exercicio)
    {
        inst.Executa(inst.Ano(), {QStringLiteral("DELETE FROM CADCLI"),
                                  QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER, EST, HABITANTES) "
                                                 "VALUES (1, 'MUNICÍPIO DE ABADIA DOS DOURADOS', '%1', 'MG', 12000)")
                                      .arg(exercicio)});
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
    void desenvolvedor()
    {
        QFile f(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[GERADOR]\r\nModoDesenvolvedor=1\r\n");
    }
    // The city hall, found by the window's lookup, with its procurement responsibles.
    void entidade()
    {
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

TEST_F(Gerador2025, TypesMonthsAndTheirControls)
{
    Janela& j = abre();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("GERADOR DE ARQUIVO"));
    struct Caso {
        int tipo;
        bool mes, lrf;
        const char* versao;
        QWidget* mostrado; // null: none of the extras
        int meses;
    };
    const Caso casos[] = {
        {T::tIP, false, true, "Versão 14.0", nullptr, 12},
        {T::tAIP, true, false, "Versão 14.0", nullptr, 12},
        {T::tAM, true, false, "Versão 14.0", j.ckContas, 12},
        {T::tBALANCETE, true, false, "Versão 10.0", j.chkAtualizaSaldo, 13},
        {T::tDCASP, false, true, "", j.ckbGerarConsolidado, 12},
        {T::tEDITAL, true, false, "Versão 6.0", j.pnlSequencia, 12},
        {T::tOBRA, true, false, "Versão 6.0", nullptr, 12},
        {T::tBASICO, false, false, "Versão 1.0", j.pnSequenciaDesfor, 12},
    };
    const QList<QWidget*> extras = {j.ckContas, j.ckFrota, j.chkAtualizaSaldo, j.ckbGerarConsolidado,
                                    j.pnlSequencia, j.chkApenasObras, j.pnSequenciaDesfor, j.ckLicit};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        j.ComboTipo->setCurrentIndex(c.tipo);
        EXPECT_EQ(j.ComboMes->isEnabled(), c.mes);
        EXPECT_EQ(j.ComboLRF->isEnabled(), c.lrf);
        EXPECT_EQ(j.lblVersaoLayout->text(), QString::fromUtf8(c.versao));
        EXPECT_EQ(j.ComboMes->count(), c.meses);
        for (QWidget* w : extras) {
            const bool esperado = w == c.mostrado || (c.tipo == T::tAM && w == j.ckFrota)
                                  || (c.tipo == T::tEDITAL && w == j.chkApenasObras);
            EXPECT_EQ(!w->isHidden(), esperado) << w->objectName().toStdString();
        }
        EXPECT_EQ(itens(j.CheckTXT), Perfil2025().tipos[size_t(c.tipo)].itens);
        EXPECT_EQ(j.CheckTXT->item(0)->checkState(), Qt::Checked);
        // The validated original of a rectifying submission is always at hand.
        EXPECT_FALSE(j.RzGroupBox3->isHidden());
    }
    EXPECT_EQ(j.CheckTXT->count(), 3);
    EXPECT_EQ(j.CheckTXT->item(1)->text(), QStringLiteral("5.02 PESSOA - Pessoas Físicas e Jurídicas"));
    // CADASTRO BÁSICO proposes the highest registered sequence (1 with none).
    EXPECT_EQ(j.edtSequenciaCadbas->text(), QStringLiteral("1"));
    EXPECT_EQ(j.ComboLRF->toolTip(), QStringLiteral("Obrigatório para municípios com população inferior a 50.000 "
                                                    "habitantes\n\nObs.: Informação utilizada na geração de "
                                                    "Instrumentos de Planejamento."));
}

// The thirteen keys, the new control's among them, read with the month last
// (so a saved "13" finds its item) and written back in their order.
TEST_F(Gerador2025, ChoicesFileRoundTrip)
{
    escreveParametros("MUNICIPIO=5\r\nCAMINHO=" + saida.path().toUtf8()
                      + "\r\nENTIDADE=\r\nMES=12\r\nTIPODOC=3\r\nTIPOLRF=1\r\nCHLICITACAO=1\r\nTAMANHO_EMP=7\r\n"
                        "TAMANHO_LIQ=9\r\nSEQ_REMESSA_MES=4\r\nGERAR_CTRL_NOVO=1\r\nSEQ_REMESSA_CADBAS=2\r\n"
                        "LINK_EDITAL=http://x\r\n");
    Janela& j = abre();
    EXPECT_EQ(j.ComboMUN->currentIndex(), 5);
    EXPECT_EQ(j.ComboTipo->currentIndex(), T::tBALANCETE);
    EXPECT_EQ(j.ComboMes->currentText(), QStringLiteral("13"));
    EXPECT_EQ(j.ComboLRF->currentIndex(), 1);
    EXPECT_TRUE(j.chLicitacao->isChecked());
    EXPECT_EQ(j.edtTamanhoEmpenho->text(), QStringLiteral("7"));
    EXPECT_EQ(j.edtTamanhoLiq->text(), QStringLiteral("9"));
    EXPECT_EQ(j.edtSequencia->text(), QStringLiteral("4"));
    EXPECT_TRUE(j.RzCheckBoxCtrlRemessaNovo->isChecked());
    EXPECT_EQ(j.edtSequenciaCadbas->text(), QStringLiteral("2"));
    EXPECT_EQ(j.edtLinkEdital->text(), QStringLiteral("http://x"));

    j.RzCheckBoxCtrlRemessaNovo->setChecked(false);
    j.edtSequenciaCadbas->setText(QStringLiteral("3"));
    dialogos.Clear();
    j.BtnConfirma->click();
    ASSERT_EQ(mensagens(), QStringList{QStringLiteral("Selecione a entidade!")});
    QFile f(TParametrosGerador::Arquivo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(f.readAll()),
              QStringLiteral("[GAVRO]\r\nMUNICIPIO=5\r\nCAMINHO=%1\r\nENTIDADE=\r\nMES=12\r\nTIPODOC=3\r\nTIPOLRF=1\r\n"
                             "CHLICITACAO=1\r\nTAMANHO_EMP=7\r\nTAMANHO_LIQ=9\r\nSEQ_REMESSA_MES=4\r\n"
                             "GERAR_CTRL_NOVO=0\r\nSEQ_REMESSA_CADBAS=3\r\nLINK_EDITAL=http://x\r\n")
                  .arg(saida.path()));
}

// The new submission control is offered from the exercise 2025 on.
TEST_F(Gerador2025, NewSubmissionControlBoxByExercise)
{
    for (const auto& [exercicio, mostra] : {std::pair{"2025", true}, {"2024", false}, {"2026", true}}) {
        SCOPED_TRACE(exercicio);
        cliente(QString::fromLatin1(exercicio));
        Janela& j = abre();
        j.ComboTipo->setCurrentIndex(T::tEDITAL);
        EXPECT_EQ(!j.RzCheckBoxCtrlRemessaNovo->isHidden(), mostra);
        EXPECT_TRUE(j.RzCheckBoxCtrlRemessaNovo->isEnabled());
        EXPECT_FALSE(j.RzCheckBoxCtrlRemessaNovo->isChecked());
        EXPECT_EQ(j.RzCheckBoxCtrlRemessaNovo->toolTip(),
                  QStringLiteral(" Gerar remessa com base no controle novo, \n menu Compras/Licitação -> Controle de "
                                 "Remessas "));
    }
}

// The profile's switch decides the box: off, never offered; set to an
// exercise, offered from that exercise on, never for a text that is no year.
TEST(Gerador2025Perfil, NewSubmissionControlOfferedByTheProfilesExercise)
{
    EXPECT_EQ(Perfil2025().controleNovoOferecidoDesde, 2025);
    TPerfilAno desligado;
    TPerfilAno aPartir;
    aPartir.controleNovoOferecidoDesde = 2025;
    const struct {
        const TPerfilAno& perfil;
        const char* exercicio;
        bool oferece;
    } casos[] = {
        {desligado, "2024", false}, {desligado, "2025", false}, {desligado, "2026", false},
        {aPartir, "2024", false},   {aPartir, "2025", true},    {aPartir, "2026", true},
        {aPartir, "", false},       {aPartir, "20X5", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.exercicio << " desde " << c.perfil.controleNovoOferecidoDesde);
        EXPECT_EQ(Janela::Oferece_Controle_Novo(c.perfil, QString::fromLatin1(c.exercicio)), c.oferece);
    }
}

// The start hands the choices to the 2025 run and shows its outcome and
// log; the balances' option counts only for the trial balance.
TEST_F(Gerador2025, StartRunsTheYearsRunAndShowsItsLog)
{
    entidade();
    escreveParametros("ENTIDADE=1\r\nTIPODOC=3\r\nMUNICIPIO=0\r\nMES=4\r\nCAMINHO=" + saida.path().toUtf8() + "\r\n");
    Janela& j = abre();
    j.chkAtualizaSaldo->setChecked(true);
    j.ComboTipo->setCurrentIndex(T::tAM);
    j.ComboMes->setCurrentIndex(4);
    j.CheckBoxTXT->click();
    // The body file: the entity has none of its responsible persons.
    j.CheckTXT->item(1)->setCheckState(Qt::Checked);
    dialogos.Clear();
    j.BtnConfirma->click();
    TdmGERA2025& dm = j.dm();
    EXPECT_FALSE(dm.AtualizarSaldosAntes);
    EXPECT_EQ(dm.CodEntidade, 1);
    EXPECT_EQ(dm.CodigoSicom, QStringLiteral("02"));
    EXPECT_EQ(dm.FAmbienteEdital, QStringLiteral("PRODUCAO"));
    EXPECT_EQ(dm.ArqZIP, QStringLiteral("AM_01338_02_05_2025"));
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Existem Arquivos Gerados com Erro!")});
    EXPECT_TRUE(j.PageGeral->isTabVisible(j.PageGeral->indexOf(j.TabErros)));
    EXPECT_EQ(j.PageGeral->currentWidget(), j.TabErros);
    // The rows of the body file's checks: the entity has no responsible person.
    EXPECT_EQ(j.DBGrid1->model()->rowCount(), 2);
    for (int i = 0; i < j.DBGrid1->model()->rowCount(); ++i)
        EXPECT_TRUE(j.DBGrid1->model()->index(i, 0).isValid());
    EXPECT_EQ(j.ComboXML->count(), 2);
    EXPECT_EQ(j.ComboXML->itemText(1), QStringLiteral("ORGAO"));
    EXPECT_EQ(j.LabContaErros->text(), QStringLiteral("2 Erros Encontrados."));
    EXPECT_EQ(j.BtnFechar->text(), QStringLiteral("Fechar"));
    EXPECT_TRUE(j.BtnConfirma->isEnabled());
    // The trial balance reads the option (its journal, never posted, stops the run).
    j.ComboTipo->setCurrentIndex(T::tBALANCETE);
    j.ComboMes->setCurrentIndex(4);
    j.CheckBoxTXT->click();
    dialogos.Clear();
    j.BtnConfirma->click();
    EXPECT_TRUE(dm.AtualizarSaldosAntes);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Não foram feitos os lançamentos do Diário referentes ao mês "
                                                      "05 - MAIO! Efetuar o lançamento no módulo Diário / Razão!")});
}

// "Cancelar" stops the run: the later files are skipped.
TEST_F(Gerador2025, CancelSetsTheFlagAndSaysSo)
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
}

// The developer's copy: named in the caption, the loose files kept, the
// submission of the test environment; off, the production one.
TEST_F(Gerador2025, DeveloperCopyOfTheRun)
{
    entidade();
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO GAVRO_CTRL_REMESSA (PK_GAVRO_CTRL_REMESSA, EMPRESA, DB, "
                                             "NUMERO, AMBIENTE) VALUES (1, 1, -1, 3, 'TESTE')")});
    for (const bool ligado : {false, true}) {
        SCOPED_TRACE(ligado);
        if (ligado)
            desenvolvedor();
        escreveParametros("ENTIDADE=1\r\nTIPODOC=5\r\nMUNICIPIO=0\r\nSEQ_REMESSA_MES=3\r\nGERAR_CTRL_NOVO=1\r\n"
                          "CAMINHO="
                          + saida.path().toUtf8() + "\r\n");
        Janela& j = abre();
        EXPECT_EQ(j.windowTitle(), ligado ? QStringLiteral("GERADOR DE ARQUIVO - MODO DE DESENVOLVIMENTO (AMBIENTE "
                                                           "TESTE)")
                                          : QStringLiteral("GERADOR DE ARQUIVO"));
        EXPECT_EQ(j.chkRemoverArq->isChecked(), !ligado);
        dialogos.Clear();
        j.BtnConfirma->click();
        const QString divergente = QStringLiteral("Remessa encontrada mas ambiente está divergente!");
        EXPECT_EQ(mensagens().contains(divergente), !ligado);
        if (!ligado)
            continue;
        EXPECT_EQ(j.dm().FAmbienteEdital, QStringLiteral("TESTE"));
        EXPECT_TRUE(j.dm().FUsarControleNovoEdital);
        EXPECT_TRUE(j.windowTitle().startsWith(QStringLiteral("GERADOR DE ARQUIVO - MODO DE DESENVOLVIMENTO")));
        bool aviso = false;
        for (j.dm().CdsLog.First(); !j.dm().CdsLog.Eof(); j.dm().CdsLog.Next())
            aviso |= j.dm().CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString().trimmed()
                     == QLatin1String("MODO DE DESENVOLVIMENTO");
        EXPECT_TRUE(aviso);
    }
}

} // namespace TFRM_GERA2025Test_
