#include "generators/2026/ui/TFRM_GERA2026.h"

#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/TParametrosGerador.h"
#include "generators/common/ui/TControlesQt.h"
#include "log/TdmLogErros.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace TFRM_GERA2026Test_ {

// The window with the entity picker replaced: it records that it was asked.
class Janela : public TFRM_GERA2026 {
public:
    int pesquisas = 0;

protected:
    bool pesquisaEmpresa(QString&, QString&) override
    {
        ++pesquisas;
        return false;
    }
};

struct Gerador : ::testing::Test {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    QTemporaryDir saida;
    std::unique_ptr<Janela> janela;

    void SetUp() override
    {
        inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER, EST, HABITANTES) "
                                                 "VALUES (1, 'MUNICÍPIO DE ABADIA DOS DOURADOS', '2026', 'MG', 12000)")});
    }
    Janela& abre()
    {
        janela = std::make_unique<Janela>();
        janela->show();
        return *janela;
    }
    static QStringList textos(QComboBox* c)
    {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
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
    // A key pressed in `w`, as the user does it: the widget has the focus.
    static void tecla(QWidget* w, int key)
    {
        w->setFocus();
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
};

TEST_F(Gerador, TypeChangeEnablesAndShowsTheTypesControls)
{
    Janela& j = abre();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("GERADOR DE ARQUIVO"));
    struct Caso {
        int tipo;
        bool mes, lrf;
        QString versao;
        QWidget* mostrado; // null: none of the extras
    };
    const Caso casos[] = {
        {0, false, true, QStringLiteral("Versão 14.0"), nullptr},
        {1, true, false, QStringLiteral("Versão 14.0"), nullptr},
        {2, true, false, QStringLiteral("Versão 14.0"), j.ckContas},
        {3, true, false, QStringLiteral("Versão 10.0"), j.chkAtualizaSaldo},
        {4, false, true, QString(), j.ckbGerarConsolidado},
        {5, true, false, QStringLiteral("Versão 6.0"), j.pnlSequencia},
        {6, true, false, QStringLiteral("Versão 6.0"), nullptr},
        {7, false, false, QStringLiteral("Versão 1.0"), j.pnSequenciaDesfor},
    };
    const QList<QWidget*> extras = {j.ckContas, j.ckFrota, j.chkAtualizaSaldo, j.ckbGerarConsolidado,
                                    j.pnlSequencia, j.chkApenasObras, j.pnSequenciaDesfor, j.ckLicit};
    for (const Caso& c : casos) {
        j.ComboTipo->setCurrentIndex(c.tipo);
        EXPECT_EQ(j.ComboMes->isEnabled(), c.mes) << c.tipo;
        EXPECT_EQ(j.ComboLRF->isEnabled(), c.lrf) << c.tipo;
        EXPECT_EQ(j.lblVersaoLayout->text(), c.versao) << c.tipo;
        for (QWidget* w : extras) {
            const bool esperado = w == c.mostrado || (c.tipo == 2 && w == j.ckFrota)
                                  || (c.tipo == 5 && w == j.chkApenasObras);
            EXPECT_EQ(!w->isHidden(), esperado) << c.tipo << " " << w->metaObject()->className();
        }
        const QStringList itens = Perfil2026().tipos[size_t(c.tipo)].itens;
        ASSERT_EQ(j.CheckTXT->count(), itens.size()) << c.tipo;
        EXPECT_EQ(j.CheckTXT->item(0)->text(), itens[0]);
        EXPECT_EQ(j.CheckTXT->item(0)->checkState(), Qt::Checked);
    }
    // CADCASTRO BÁSICO proposes the highest registered sequence (1 with none).
    EXPECT_EQ(j.edtSequenciaCadbas->text(), QStringLiteral("1"));
}

TEST_F(Gerador, MonthThirteenOnlyForTheTrialBalance)
{
    Janela& j = abre();
    j.ComboTipo->setCurrentIndex(TdmGERA2026::tAM);
    EXPECT_EQ(j.ComboMes->count(), 12);
    j.ComboTipo->setCurrentIndex(TdmGERA2026::tBALANCETE);
    ASSERT_EQ(j.ComboMes->count(), 13);
    EXPECT_EQ(j.ComboMes->itemText(12), QStringLiteral("13"));
    j.ComboMes->setCurrentIndex(12);
    j.ComboTipo->setCurrentIndex(TdmGERA2026::tAM);
    EXPECT_EQ(j.ComboMes->count(), 12);
    EXPECT_EQ(j.ComboMes->currentIndex(), -1);
    // Another month survives the change.
    j.ComboTipo->setCurrentIndex(TdmGERA2026::tBALANCETE);
    j.ComboMes->setCurrentIndex(4);
    j.ComboTipo->setCurrentIndex(TdmGERA2026::tOBRA);
    EXPECT_EQ(j.ComboMes->currentText(), QStringLiteral("05 - MAIO"));
}

TEST_F(Gerador, VetoedItemsAreNeverTicked)
{
    Janela& j = abre();
    j.ComboTipo->setCurrentIndex(TdmGERA2026::tAM);
    auto* vetado = new QListWidgetItem(QStringLiteral("5.99 EMP - Empenhos do Consórcio (vetado)"), j.CheckTXT);
    vetado->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    vetado->setCheckState(Qt::Checked);
    auto item = [&j](const QString& codigo) {
        for (int i = 0; i < j.CheckTXT->count(); ++i)
            if (j.CheckTXT->item(i)->text().startsWith(codigo))
                return j.CheckTXT->item(i);
        return static_cast<QListWidgetItem*>(nullptr);
    };
    j.CheckBoxTXT->click(); // off
    EXPECT_EQ(item(QStringLiteral("5.15 EMP"))->checkState(), Qt::Unchecked);
    EXPECT_FALSE(j.ckContas->isChecked());
    j.CheckBoxTXT->click(); // on
    EXPECT_EQ(item(QStringLiteral("5.15 EMP"))->checkState(), Qt::Checked);
    EXPECT_EQ(vetado->checkState(), Qt::Unchecked);
    EXPECT_FALSE(vetado->flags() & Qt::ItemIsEnabled);
    EXPECT_TRUE(j.ckContas->isChecked());
    EXPECT_TRUE(j.ckFrota->isChecked());

    // The accounting box: its files follow it, the others stay; still never the vetoed one.
    j.ckContas->click(); // off
    EXPECT_EQ(item(QStringLiteral("5.15 EMP"))->checkState(), Qt::Unchecked);
    EXPECT_EQ(item(QStringLiteral("5.01 IDE"))->checkState(), Qt::Checked);
    vetado->setCheckState(Qt::Checked);
    j.ckContas->click(); // on
    EXPECT_EQ(item(QStringLiteral("5.15 EMP"))->checkState(), Qt::Checked);
    EXPECT_EQ(vetado->checkState(), Qt::Unchecked);
}

TEST_F(Gerador, StartWithoutEntityWarnsAndStillSavesTheChoices)
{
    Janela& j = abre();
    j.ComboTipo->setCurrentIndex(TdmGERA2026::tBALANCETE);
    j.ComboMes->setCurrentIndex(12);
    j.ComboMUN->setCurrentIndex(7);
    j.Edpasta->setText(saida.path());
    j.chLicitacao->setChecked(true);
    j.edtLinkEdital->setText(QStringLiteral("https://exemplo/edital"));
    dialogos.Clear();
    j.BtnConfirma->click();
    ASSERT_EQ(mensagens(), QStringList{QStringLiteral("Selecione a entidade!")});
    EXPECT_EQ(dialogos.Calls()[0].type, mtWarning);
    EXPECT_TRUE(j.BtnConfirma->isEnabled());
    EXPECT_EQ(j.BtnFechar->text(), QStringLiteral("Fechar"));

    QFile f(TParametrosGerador::Arquivo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString esperado = QStringLiteral("[GAVRO]\r\nMUNICIPIO=7\r\nCAMINHO=%1\r\nENTIDADE=\r\nMES=12\r\n"
                                            "TIPODOC=3\r\nTIPOLRF=-1\r\nCHLICITACAO=1\r\nTAMANHO_EMP=0\r\n"
                                            "TAMANHO_LIQ=0\r\nSEQ_REMESSA_MES=1\r\nSEQ_REMESSA_CADBAS=1\r\n"
                                            "LINK_EDITAL=https://exemplo/edital\r\n")
                                 .arg(saida.path());
    EXPECT_EQ(QString::fromLatin1(f.readAll()), esperado);
}

TEST_F(Gerador, ChoicesAreRestoredMonthLast)
{
    escreveParametros("MUNICIPIO=5\r\nCAMINHO=/tmp/saida\r\nENTIDADE=\r\nMES=12\r\nTIPODOC=3\r\nTIPOLRF=1\r\n"
                      "CHLICITACAO=1\r\nTAMANHO_EMP=7\r\nTAMANHO_LIQ=9\r\nSEQ_REMESSA_MES=4\r\n"
                      "SEQ_REMESSA_CADBAS=2\r\nLINK_EDITAL=http://x\r\n");
    Janela& j = abre();
    EXPECT_EQ(j.ComboMUN->currentIndex(), 5);
    EXPECT_EQ(j.Edpasta->text(), QStringLiteral("/tmp/saida"));
    EXPECT_EQ(j.ComboTipo->currentIndex(), 3);
    EXPECT_EQ(j.ComboMes->currentText(), QStringLiteral("13"));
    EXPECT_EQ(j.ComboLRF->currentIndex(), 1);
    EXPECT_TRUE(j.chLicitacao->isChecked());
    EXPECT_EQ(j.edtTamanhoEmpenho->text(), QStringLiteral("7"));
    EXPECT_EQ(j.edtTamanhoLiq->text(), QStringLiteral("9"));
    EXPECT_EQ(j.edtSequencia->text(), QStringLiteral("4"));
    EXPECT_EQ(j.edtSequenciaCadbas->text(), QStringLiteral("2"));
    EXPECT_EQ(j.edtLinkEdital->text(), QStringLiteral("http://x"));
    EXPECT_FALSE(j.PageGeral->isTabVisible(j.PageGeral->indexOf(j.TabErros)));
    EXPECT_FALSE(j.PageGeral->isTabVisible(j.PageGeral->indexOf(j.TabSQL)));
    EXPECT_EQ(j.BtnFechar->text(), QStringLiteral("Fechar"));
}

TEST_F(Gerador, MissingOrBadChoicesFallBackToTheDefaults)
{
    struct Caso {
        QByteArray corpo;
        int municipio, mes, tipo;
        bool licitacao;
    };
    const Caso casos[] = {
        {"", -1, -1, 2, false},
        {"MUNICIPIO=abc\r\nTIPODOC=x\r\nCHLICITACAO=talvez\r\nMES=um\r\n", -1, -1, 2, false},
        // A saved 13 is no month of another type; an index beyond the items selects nothing.
        {"MES=12\r\nTIPODOC=2\r\nMUNICIPIO=99999\r\n", -1, -1, 2, false},
        {"TIPODOC=99\r\n", -1, -1, -1, false},
    };
    for (const Caso& c : casos) {
        escreveParametros(c.corpo);
        Janela& j = abre();
        EXPECT_EQ(j.ComboMUN->currentIndex(), c.municipio) << c.corpo.constData();
        EXPECT_EQ(j.ComboMes->currentIndex(), c.mes) << c.corpo.constData();
        EXPECT_EQ(j.ComboTipo->currentIndex(), c.tipo) << c.corpo.constData();
        EXPECT_EQ(j.chLicitacao->isChecked(), c.licitacao) << c.corpo.constData();
        EXPECT_EQ(j.edtTamanhoEmpenho->text(), QStringLiteral("0"));
        EXPECT_EQ(j.edtSequencia->text(), QStringLiteral("1"));
    }
}

TEST_F(Gerador, EntityLookupBindsTheCodeAndWarnsOfMissingResponsibles)
{
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, TIPO, CODAUDESP) "
                                             "VALUES (1, 'PREFEITURA MUNICIPAL', '18.000.000/0001-00', 1, ' 2')")});
    escreveParametros("ENTIDADE=1\r\nTIPODOC=2\r\n");
    Janela& j = abre();
    EXPECT_EQ(j.LblNome->text(), QStringLiteral("PREFEITURA MUNICIPAL"));
    EXPECT_EQ(j.dm().CodigoSicom, QStringLiteral("02"));
    EXPECT_EQ(j.dm().cgcEntidade, QStringLiteral("18.000.000/0001-00"));
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral(
                               "Preencha os responsáveis pelo processo de licitação para essa entidade!\r"
                               "Informação obrigatória para alguns arquivos de envio ao SICOM!\r"
                               "(Configurações > Entidades)")});
    EXPECT_EQ(j.pesquisas, 0);

    // A code that is not there, or a text that is no code, opens the picker.
    for (const QString& codigo : {QStringLiteral("2"), QStringLiteral("1' OR '1'='1")}) {
        j.EdEmpresa->setText(codigo);
        j.EdEmpresaExit();
        EXPECT_TRUE(j.LblNome->text().isEmpty());
        EXPECT_TRUE(j.dm().CodigoSicom.isEmpty());
    }
    EXPECT_EQ(j.pesquisas, 2);
}

TEST_F(Gerador, FieldWidthsOutsideTheRangeAreRefused)
{
    Janela& j = abre();
    j.edtTamanhoEmpenho->setText(QString());
    j.edtTamanhoEmpenhoExit();
    EXPECT_EQ(j.edtTamanhoEmpenho->text(), QStringLiteral("0"));
    EXPECT_TRUE(mensagens().isEmpty());
    j.edtTamanhoLiq->setText(QStringLiteral("23"));
    j.edtTamanhoLiqExit();
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral(
                               "Tamanho do número da liquidação inválido. Informar um número entre 0 e 22")});
    EXPECT_EQ(j.PageGeral->currentWidget(), j.TabParametros);
}

TEST_F(Gerador, CancelledRunSkipsTheLaterFiles)
{
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, TIPO, CODAUDESP, "
                                             "CODIGO_ORG, UNID_RESPLIC) VALUES (1, 'PREFEITURA MUNICIPAL', "
                                             "'18000000000100', 1, '02', '02', '0201')"),
                              QStringLiteral("INSERT INTO TABUNIDADE (CODLO, CODTCE) VALUES ('0201', '02001')")});
    escreveParametros("ENTIDADE=1\r\nTIPODOC=2\r\nMUNICIPIO=0\r\nMES=4\r\nCAMINHO=" + saida.path().toUtf8()
                      + "\r\n");
    Janela& j = abre();
    ASSERT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(j.dm().CodUnid_Resplic, QStringLiteral("02001"));
    QString legendaDuranteCancelamento;
    // The user presses "Cancelar" as soon as the first file is opened.
    QObject::connect(j.ProgTotal, &QProgressBar::valueChanged, &j, [&j, &legendaDuranteCancelamento] {
        if (j.BtnFechar->text() != QLatin1String("Cancelar"))
            return;
        legendaDuranteCancelamento = j.BtnFechar->text();
        j.BtnFechar->click();
    });
    // IDE and three files after it.
    j.CheckBoxTXT->click();
    for (int i = 0; i < j.CheckTXT->count(); ++i)
        for (const char* c : {"5.01 IDE", "5.02 ORGAO", "5.05 REC", "5.15 EMP"})
            if (j.CheckTXT->item(i)->text().startsWith(QLatin1String(c)))
                j.CheckTXT->item(i)->setCheckState(Qt::Checked);
    j.BtnConfirma->click();
    EXPECT_EQ(legendaDuranteCancelamento, QStringLiteral("Cancelar"));
    EXPECT_TRUE(mensagens().contains(QStringLiteral("Processo Cancelado!")));
    EXPECT_TRUE(j.dm().Fechar);
    EXPECT_EQ(j.BtnFechar->text(), QStringLiteral("Fechar"));
    EXPECT_TRUE(j.BtnConfirma->isEnabled());
    // Only the file being written when the cancel came was finished.
    ASSERT_EQ(j.LstArqs->topLevelItemCount(), 1);
    EXPECT_EQ(j.LstArqs->topLevelItem(0)->text(0), QStringLiteral("IDE.CSV"));
    auto* lista = dynamic_cast<TListaArquivosQt*>(j.dm().tela.LstArqs);
    ASSERT_TRUE(lista);
    EXPECT_NE(lista->imagem(0), 2);
    EXPECT_TRUE(j.PageGeral->isTabVisible(j.PageGeral->indexOf(j.TabErros)));
    EXPECT_TRUE(j.LabArqATU->text().isEmpty());
    // The skipped files left no row in the log.
    EXPECT_EQ(j.dm().ErrosGeral, 0);
}

TEST_F(Gerador, LogPageFiltersAndPrintsByStatus)
{
    Janela& j = abre();
    TdmGERA2026& dm = j.dm();
    dm.Recriar();
    dm.Reiniciar_Contadores();
    dm.NomeARQ = QStringLiteral("EMP");
    dm.SeqLINHA = 3;
    dm.Gravar_Log({QStringLiteral("(10) CÓDIGO DO FUNDO"), QStringLiteral("NÃO INFORMADO."), QString(), false});
    dm.NomeARQ = QStringLiteral("LQD");
    dm.Gravar_Log({QStringLiteral("(4) DATA"), QStringLiteral("DATA FUTURA."), QString(), true});
    dm.Gravar_Log({QStringLiteral("(5) VALOR"), QStringLiteral("ZERADO."), QString(), false});
    EXPECT_EQ(textos(j.ComboXML), (QStringList{"TODOS", "EMP", "LQD"}));
    EXPECT_EQ(j.LabContaErros->text(), QStringLiteral("2 Erros Encontrados."));
    auto* modelo = j.DBGrid1->model();
    EXPECT_EQ(modelo->rowCount(), 3);
    struct Caso {
        int status;
        QString arquivo;
        int linhas;
    };
    const Caso casos[] = {{0, "TODOS", 2}, {1, "TODOS", 1}, {2, "TODOS", 3}, {0, "LQD", 1}, {2, "EMP", 1},
                          {1, "EMP", 0}};
    for (const Caso& c : casos) {
        j.ComboFiltroErro->setCurrentIndex(c.status);
        j.ComboXML->setCurrentText(c.arquivo);
        EXPECT_EQ(modelo->rowCount(), c.linhas) << c.status << " " << c.arquivo.toStdString();
    }
    // The grid shows the columns in the page's order with its titles.
    QStringList titulos;
    for (int v = 0; v < modelo->columnCount(); ++v) {
        const int c = j.DBGrid1->horizontalHeader()->logicalIndex(v);
        if (!j.DBGrid1->isColumnHidden(c))
            titulos << modelo->headerData(c, Qt::Horizontal).toString();
    }
    EXPECT_EQ(titulos, (QStringList{"MSG", "Arquivo", "Campo", "Descrição do Erro / Advertência", "Como Resolver",
                                    "N.º da Linha", "Data de Geração", "Hora"}));

    // Printing filters by the status combo alone; without a saved log it says so.
    j.ComboXML->setCurrentText(QStringLiteral("LQD"));
    for (int status : {1, 0, 2}) {
        dialogos.Clear();
        j.ComboFiltroErro->setCurrentIndex(status);
        j.BtnImprimir->click();
        EXPECT_EQ(j.dmLog().filtra_log, TdmLogErros::FiltroStatus(status));
        EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Arquivo de Log não Econtrado!")});
    }
    EXPECT_EQ(TdmLogErros::FiltroStatus(1), QStringLiteral("(STATUS = 'ADVERTENCIA') "));
}

TEST_F(Gerador, LrfChoiceChecksTheInhabitantsButItsRestoreDoesNot)
{
    inst.Executa(inst.Ano(), {QStringLiteral("UPDATE CADCLI SET HABITANTES = 0")});
    escreveParametros("TIPODOC=0\r\nTIPOLRF=1\r\n");
    Janela& j = abre();
    EXPECT_EQ(j.ComboLRF->currentIndex(), 1);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('|')).toStdString();
    tecla(j.ComboLRF, Qt::Key_Up);
    EXPECT_EQ(j.ComboLRF->currentIndex(), 0);
    EXPECT_EQ(mensagens(),
              QStringList{QStringLiteral("Informe o nº de Habitantes do Município em Configurações / Entidades")});
    // Filled in meanwhile: the next choice reads the client record again.
    inst.Executa(inst.Ano(), {QStringLiteral("UPDATE CADCLI SET HABITANTES = 12000")});
    dialogos.Clear();
    tecla(j.ComboLRF, Qt::Key_Down);
    EXPECT_EQ(j.ComboLRF->currentIndex(), 1);
    EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(Gerador, TestEnvironmentBoxShowsItsLabel)
{
    Janela& j = abre();
    EXPECT_TRUE(j.LbAmbienteTeste->isHidden());
    EXPECT_FALSE(j.dm().VbGerarEmAmbienteTeste);
    j.chAmbiente->setChecked(true);
    EXPECT_FALSE(j.LbAmbienteTeste->isHidden());
    EXPECT_TRUE(j.dm().VbGerarEmAmbienteTeste);
    j.chAmbiente->setChecked(false);
    EXPECT_TRUE(j.LbAmbienteTeste->isHidden());
    EXPECT_FALSE(j.dm().VbGerarEmAmbienteTeste);
}

} // namespace TFRM_GERA2026Test_
