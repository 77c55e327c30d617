#include "generators/2026/ui/TFRM_GERA2026.h"

#include "core/Configuracao.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "core/ui/TfrmAppException.h"
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "core/testkit/FixturaDemo.h"
#include "generators/common/perfil/TParametrosGerador.h"
#include "generators/common/ui/TControlesQt.h"
#include "log/TdmLogErros.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/testkit/TestDatabase.h"
#include "platform/ui/ScriptedDialogService.h"
#include "controls/ui/TEvFocusColor.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QComboBox>
#include <QGroupBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QScrollBar>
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
    // The window's engine with the log of a run begun, its rows to come of EMP.
    TdmGERA2026& comLog(Janela& j)
    {
        TdmGERA2026& dm = j.dm();
        dm.Recriar();
        dm.Reiniciar_Contadores();
        dm.NomeARQ = QStringLiteral("EMP");
        return dm;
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

// The file list of a maximised child at 1366x768: two columns, half the list
// each, every title whole (a long one on two lines) and nothing to scroll to.
TEST_F(Gerador, TheFileCheckListHasTwoColumns)
{
    Janela& j = abre();
    j.resize(1168, 602);
    j.PageGeral->setCurrentWidget(j.TabArquivos);
    // A short list fills the first column only.
    const struct {
        int tipo, colunas;
    } casos[] = {{TdmGERA2026::tAM, 2}, {TdmGERA2026::tEDITAL, 1}, {TdmGERA2026::tDCASP, 1}};
    for (const auto& [tipo, esperadas] : casos) {
        j.ComboTipo->setCurrentIndex(tipo);
        QCoreApplication::processEvents();
        QSet<int> colunas;
        const QRect area = j.CheckTXT->viewport()->rect();
        for (int i = 0; i < j.CheckTXT->count(); ++i) {
            const QRect r = j.CheckTXT->visualItemRect(j.CheckTXT->item(i));
            colunas << r.left();
            EXPECT_TRUE(area.contains(r)) << tipo << " " << j.CheckTXT->item(i)->text().toStdString();
            const QRect texto = j.CheckTXT->fontMetrics().boundingRect(QRect(0, 0, r.width() - 30, 1000),
                                                                     Qt::TextWordWrap, j.CheckTXT->item(i)->text());
            EXPECT_LE(texto.height(), r.height()) << j.CheckTXT->item(i)->text().toStdString();
            EXPECT_GE(r.width(), area.width() / 2 - 10);
        }
        EXPECT_EQ(colunas.size(), esperadas) << tipo;
        EXPECT_EQ(j.CheckTXT->horizontalScrollBar()->maximum(), 0) << tipo;
    }
}

// The program's focus highlight colours the list's ground while it has the
// focus; an unticked box keeps the list's own ground, so it shows against it.
TEST_F(Gerador, UntickedFilesShowWhileTheListHasTheFocus)
{
    TEvFocusColor foco;
    foco.setColor(clMoneyGreen);
    Janela& j = abre();
    QApplication::setActiveWindow(&j);
    j.PageGeral->setCurrentWidget(j.TabArquivos);
    QListWidgetItem* item = j.CheckTXT->item(0);
    item->setCheckState(Qt::Unchecked);
    j.CheckTXT->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(TEvFocusColor::HighlightedControl(), j.CheckTXT);
    const QImage imagem = j.CheckTXT->viewport()->grab().toImage();
    QStyleOptionViewItem opcao;
    opcao.initFrom(j.CheckTXT);
    opcao.rect = j.CheckTXT->visualItemRect(item);
    opcao.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect caixa = j.CheckTXT->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcao, j.CheckTXT);
    const qreal escala = imagem.devicePixelRatio();
    const auto cor = [&](QPoint p) { return imagem.pixelColor(QPoint(int(p.x() * escala), int(p.y() * escala))); };
    // Beside the box, the highlight; inside it, the list's own ground.
    EXPECT_EQ(cor(QPoint(caixa.left() - 1, opcao.rect.bottom())), clMoneyGreen);
    EXPECT_EQ(cor(caixa.center()), QApplication::palette(j.CheckTXT).color(QPalette::Base));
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

// The run refuses a court code that would break the package's name and
// sends the user back to the entity, where the code shows; nothing is made.
TEST_F(Gerador, CourtCodeThatIsNotDigitsStopsTheStartAtTheEntity)
{
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, TIPO, CODAUDESP) "
                                             "VALUES (1, 'PREFEITURA MUNICIPAL', '18.000.000/0001-00', 1, '0/2')")});
    escreveParametros("ENTIDADE=1\r\nTIPODOC=2\r\nMUNICIPIO=0\r\nMES=4\r\nCAMINHO=" + saida.path().toUtf8()
                      + "\r\n");
    Janela& j = abre();
    ASSERT_EQ(j.dm().CodigoSicom, QStringLiteral("0/2"));
    j.BtnConfirma->setFocus();
    dialogos.Clear();
    j.BtnConfirma->click();
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("O Código do Órgão informado no Portal SICOM da entidade 1 "
                                                      "(\"0/2\") deve conter apenas números.\rCorrija em "
                                                      "Configurações > Entidades (tela Configurações da Entidade).")});
    EXPECT_EQ(j.focusWidget(), j.EdEmpresa);
    EXPECT_TRUE(QDir(saida.path()).isEmpty());
    EXPECT_TRUE(j.BtnConfirma->isEnabled());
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

// A writer that fails on a damaged stored document ends the run with the
// error naming the document, and the court file it had opened does not stay
// in the folder empty.
TEST_F(Gerador, ARunStoppedByADamagedDocumentLeavesNoEmptyFile)
{
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, TIPO, CODAUDESP, "
                                             "CODIGO_ORG, UNID_RESPLIC) VALUES (1, 'PREFEITURA MUNICIPAL', "
                                             "'18000000000100', 1, '02', '02', '0201')"),
                              QStringLiteral("INSERT INTO TABUNIDADE (CODLO, CODTCE) VALUES ('0201', '02001')"),
                              QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) VALUES "
                                             "('GAVRO_CONSID.XML', 'isto não é XML', -1)")});
    escreveParametros("ENTIDADE=1\r\nTIPODOC=2\r\nMUNICIPIO=0\r\nMES=4\r\nCAMINHO=" + saida.path().toUtf8()
                      + "\r\n");
    Janela& j = abre();
    ASSERT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('|')).toStdString();
    j.CheckBoxTXT->click();
    for (int i = 0; i < j.CheckTXT->count(); ++i)
        if (j.CheckTXT->item(i)->text().startsWith(QLatin1String("5.37 CONSID")))
            j.CheckTXT->item(i)->setCheckState(Qt::Checked);
    try {
        j.BtnConfirma->click();
        ADD_FAILURE() << "the run went on";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Documento XML inválido \"GAVRO_CONSID.XML\": ")))
            << e.Message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(saida.path() + QStringLiteral("/ACOMP_MENS/CONSID.CSV")));
    EXPECT_TRUE(j.PageGeral->isTabVisible(j.PageGeral->indexOf(j.TabErros)));
}

// "Atualizar Saldos antes de Gerar" is the rebuild's option: the files
// before the balances still log, so a run with errors is not counted clean.
TEST_F(Gerador, UpdatingTheBalancesKeepsTheIdentificationsErrors)
{
    // A city hall without its CNPJ: the identification reports it.
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, CODIGO_ORG, "
                                             "TRAVA) VALUES (1, 'PREFEITURA MUNICIPAL', 1, '02', '02', '2026-12-31')")});
    escreveParametros("ENTIDADE=1\r\nTIPODOC=3\r\nMUNICIPIO=0\r\nMES=2\r\nCAMINHO=" + saida.path().toUtf8()
                      + "\r\n");
    Janela& j = abre();
    j.chkAtualizaSaldo->setChecked(true);
    for (int i = 0; i < j.CheckTXT->count(); ++i)
        j.CheckTXT->item(i)->setCheckState(j.CheckTXT->item(i)->text().startsWith(QLatin1String("5.01 IDE"))
                                               ? Qt::Checked
                                               : Qt::Unchecked);
    j.BtnConfirma->click();
    EXPECT_TRUE(j.dm().AtualizarSaldosAntes);
    EXPECT_FALSE(j.dm().atualizaSaldos);
    bool achou = false;
    for (j.dm().CdsLog.First(); !j.dm().CdsLog.Eof(); j.dm().CdsLog.Next())
        achou = achou
                || (j.dm().CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString().trimmed()
                        == QLatin1String("CNPJ DO MUNICIPIO - VER LAYOUT")
                    && j.dm().CdsLog.FieldByName(QStringLiteral("STATUS")).AsString().trimmed() == QLatin1String("ERRO"));
    EXPECT_TRUE(achou) << mensagens().join(QLatin1Char('|')).toStdString();
}

TEST_F(Gerador, LogPageFiltersAndPrintsByStatus)
{
    Janela& j = abre();
    TdmGERA2026& dm = comLog(j);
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
    // In the window of a maximised child at 1366x768 the titles and the texts read whole: no column
    // narrower than its title or than its texts (the two long texts on two lines).
    j.resize(1168, 602);
    j.PageGeral->setTabVisible(j.PageGeral->indexOf(j.TabErros), true);
    j.PageGeral->setCurrentWidget(j.TabErros);
    j.ComboFiltroErro->setCurrentIndex(2);
    QCoreApplication::processEvents();
    QHeaderView* cabecalho = j.DBGrid1->horizontalHeader();
    const QFontMetrics fm = j.DBGrid1->fontMetrics();
    for (int c = 0; c < modelo->columnCount(); ++c) {
        if (j.DBGrid1->isColumnHidden(c))
            continue;
        const QString titulo = modelo->headerData(c, Qt::Horizontal).toString();
        EXPECT_GE(cabecalho->sectionSize(c), cabecalho->sectionSizeHint(c)) << titulo.toStdString();
        for (int l = 0; l < modelo->rowCount(); ++l) {
            const QRect celula = j.DBGrid1->visualRect(modelo->index(l, c));
            const QString texto = modelo->data(modelo->index(l, c)).toString();
            if (c == cabecalho->logicalIndex(0) || texto.isEmpty())
                continue;
            const QRect precisa = fm.boundingRect(QRect(0, 0, celula.width() - 8, 1000), Qt::TextWordWrap, texto);
            EXPECT_LE(precisa.height(), celula.height()) << titulo.toStdString() << " " << texto.toStdString();
            EXPECT_LE(precisa.width(), celula.width() - 6) << titulo.toStdString() << " " << texto.toStdString();
        }
    }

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

// The error count is the last run's: another type starts without it.
TEST_F(Gerador, ATypeChangeClearsTheErrorCount)
{
    Janela& j = abre();
    TdmGERA2026& dm = comLog(j);
    dm.Gravar_Log({QStringLiteral("(10) CÓDIGO DO FUNDO"), QStringLiteral("NÃO INFORMADO."), QString(), false});
    ASSERT_EQ(j.LabContaErros->text(), QStringLiteral("1 Erro Encontrado."));
    j.ComboTipo->setCurrentIndex(TdmGERA2026::tBALANCETE);
    EXPECT_EQ(j.LabContaErros->text(), QStringLiteral("..."));
}

// The long texts' titles read whole in the window of a maximised child at
// 1366x768 also when its rows need the grid's scroll bar, and in a smaller
// one (where the grid scrolls sideways instead): each column at least as
// wide as its title, the two long texts sharing what the others leave.
TEST_F(Gerador, TheLogsTitlesStayWholeWithManyRows)
{
    Janela& j = abre();
    TdmGERA2026& dm = comLog(j);
    for (int linha = 1; linha <= 40; ++linha) {
        dm.SeqLINHA = linha;
        dm.Gravar_Log({QStringLiteral("(10) CÓDIGO DO FUNDO"), QStringLiteral("NÃO INFORMADO."), QString(), false});
    }
    j.PageGeral->setTabVisible(j.PageGeral->indexOf(j.TabErros), true);
    j.PageGeral->setCurrentWidget(j.TabErros);
    QHeaderView* h = j.DBGrid1->horizontalHeader();
    for (const int largura : {1176, 1168, 900}) {
        SCOPED_TRACE(largura);
        j.resize(largura, 602);
        QCoreApplication::processEvents();
        ASSERT_TRUE(j.DBGrid1->verticalScrollBar()->isVisible());
        int total = 0;
        for (int c = 0; c < h->count(); ++c) {
            if (h->isSectionHidden(c))
                continue;
            total += h->sectionSize(c);
            EXPECT_GE(h->sectionSize(c), h->sectionSizeHint(c))
                << h->model()->headerData(c, Qt::Horizontal).toString().toStdString();
        }
        // Nothing to scroll to where every title fits.
        if (largura >= 1168)
            EXPECT_LE(total, j.DBGrid1->viewport()->width());
    }
}

TEST_F(Gerador, EnterMovesToTheNextControl)
{
    Janela& j = abre();
    struct Caso {
        int tipo;
        QWidget* de;
        int tecla;
        QWidget* para;
    };
    // The month combo is off for the planning instruments, the LRF combo for
    // the monthly follow-up: Enter passes over the control that is off.
    const Caso casos[] = {
        {TdmGERA2026::tAM, j.ComboTipo, Qt::Key_Return, j.ComboMes},
        {TdmGERA2026::tAM, j.ComboMes, Qt::Key_Return, j.ComboMUN},
        {TdmGERA2026::tIP, j.ComboTipo, Qt::Key_Enter, j.ComboLRF},
        {TdmGERA2026::tIP, j.ComboLRF, Qt::Key_Return, j.ComboMUN},
        {TdmGERA2026::tAM, j.ComboMUN, Qt::Key_Return, j.EdEmpresa},
        {TdmGERA2026::tAM, j.Edpasta, Qt::Key_Return, j.RzBitBtn1},
        {TdmGERA2026::tAM, j.EdEmpresa, Qt::Key_Return, j.BtnEntidade},
        {TdmGERA2026::tAM, j.EdEmpresa, Qt::Key_Down, j.BtnEntidade},
        {TdmGERA2026::tAM, j.EdEmpresa, Qt::Key_Up, j.ComboMUN},
    };
    for (const Caso& c : casos) {
        j.ComboTipo->setCurrentIndex(c.tipo);
        const int tipo = j.ComboTipo->currentIndex();
        const int mes = j.ComboMes->currentIndex();
        tecla(c.de, c.tecla);
        EXPECT_EQ(j.focusWidget(), c.para) << c.de->objectName().toStdString() << " " << c.tecla;
        // Enter chooses nothing in a combo.
        EXPECT_EQ(j.ComboTipo->currentIndex(), tipo);
        EXPECT_EQ(j.ComboMes->currentIndex(), mes);
    }
    // The empty entity opened no picker on the way out.
    EXPECT_EQ(j.pesquisas, 0);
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

// The messages as scripted, each with the window's caption as it stood
// when the message showed.
struct DialogosComLegenda : ScriptedDialogService {
    std::function<QString()> legenda;
    QStringList legendas;
    int ShowMessageDlg(const MessageDlgRequest& r) override
    {
        legendas << (legenda ? legenda() : QString());
        return ScriptedDialogService::ShowMessageDlg(r);
    }
};

// The demo's year: its runs give clean packages.
struct GeradorDemo : ::testing::Test {
    TestInstalacao inst;
    DialogosComLegenda dialogos;
    DialogServiceScope escopo{dialogos};
    QTemporaryDir saida;
    std::unique_ptr<TFRM_GERA2026> janela;

    void SetUp() override
    {
        FixturaDemo::Carrega(inst);
        inst.CriaDM();
        QFile f(TParametrosGerador::Arquivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[GAVRO]\r\nENTIDADE=1\r\nTIPODOC=4\r\nTIPOLRF=1\r\nMUNICIPIO=0\r\nMES=4\r\nCAMINHO="
                + saida.path().toUtf8() + "/\r\n");
        f.close();
        janela = std::make_unique<TFRM_GERA2026>();
        janela->show();
        QCoreApplication::processEvents();
    }
    QStringList mensagens() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
};

// After a run the caption tells where the package went, both bars are full
// (the statements' record bar counted the sheets of every year and kind),
// and choosing another type empties the list of that run's files.
TEST_F(GeradorDemo, TheRunEndsWithThePackagesFolderInTheCaptionAndBothBarsFull)
{
    TFRM_GERA2026& j = *janela;
    ASSERT_EQ(j.ComboTipo->currentIndex(), TdmGERA2026::tDCASP);
    ASSERT_EQ(j.windowTitle(), QStringLiteral("GERADOR DE ARQUIVO"));
    dialogos.legenda = [&j] { return j.windowTitle(); };
    j.BtnConfirma->click();
    ASSERT_EQ(mensagens(), QStringList{QStringLiteral("Arquivos Gerados com Sucesso!")});
    const QString pasta = QDir::toNativeSeparators(QDir(saida.path()).filePath(QStringLiteral("DEMO_CONTABEIS")));
    EXPECT_EQ(j.windowTitle(), QStringLiteral("GERADOR DE ARQUIVO - ") + pasta);
    // The caption said so already while the outcome was shown.
    EXPECT_EQ(dialogos.legendas, QStringList{QStringLiteral("GERADOR DE ARQUIVO - ") + pasta});
    ASSERT_TRUE(QFileInfo::exists(pasta + QLatin1Char('/') + j.dm().ArqZIP + QStringLiteral(".zip")));
    for (QProgressBar* b : {j.ProgParcial, j.ProgTotal}) {
        EXPECT_GT(b->maximum(), b->minimum()) << b->objectName().toStdString();
        EXPECT_EQ(b->value(), b->maximum()) << b->objectName().toStdString();
    }
    EXPECT_EQ(j.LstArqs->topLevelItemCount(), 7);

    // A run that makes no package names no folder, from its outcome on.
    j.ckApenasLog->setChecked(true);
    dialogos.Clear();
    dialogos.legendas.clear();
    j.BtnConfirma->click();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("GERADOR DE ARQUIVO"));
    EXPECT_EQ(dialogos.legendas, QStringList{QStringLiteral("GERADOR DE ARQUIVO")});

    j.ComboTipo->setCurrentIndex(TdmGERA2026::tAM);
    EXPECT_EQ(j.LstArqs->topLevelItemCount(), 0);
}

// The main connection's attachment is ended while a run reads the database
// (by an administrator, or a shutdown): the run stops, the handler shows the
// loss in Portuguese and opens the connection again; the window is ready
// again at once, as after any run's end, and the next run completes.
TEST_F(GeradorDemo, ARunWhoseConnectionIsLostStopsInPortugueseAndTheNextOneCompletes)
{
    TFRM_GERA2026& j = *janela;
    TFDConnection& c = DM->Conexao;
    qint64 morto = 0;
    // At the first record: inside the run's reading, between two of its queries.
    const QMetaObject::Connection ligacao = QObject::connect(j.ProgParcial, &QProgressBar::valueChanged, &j, [&] {
        if (morto)
            return;
        morto = TestDatabase::AttachmentId(c);
        TestDatabase::EndAttachment(c, morto);
    });
    try {
        j.BtnConfirma->click();
        ADD_FAILURE() << "the run went on";
    } catch (...) {
        TfrmAppException::Instancia().AppException(&j, std::current_exception());
    }
    QObject::disconnect(ligacao);
    ASSERT_NE(morto, 0);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("A Conexão com o Banco de Dados foi encerrada pelo servidor.\r"
                                                      "Tente novamente. Se o problema continuar, entre em contato com "
                                                      "o responsável pela rede.")});
    EXPECT_TRUE(c.Connected());
    EXPECT_NE(TestDatabase::AttachmentId(c), morto);

    // The failed run is over: the window is ready for the next, nothing to cancel.
    ASSERT_TRUE(j.BtnConfirma->isEnabled());
    EXPECT_EQ(j.BtnFechar->text(), QStringLiteral("Fechar"));
    dialogos.Clear();
    j.BtnConfirma->click();
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Arquivos Gerados com Sucesso!")});
    EXPECT_TRUE(QFileInfo::exists(QDir(saida.path()).filePath(QStringLiteral("DEMO_CONTABEIS/")) + j.dm().ArqZIP
                                  + QStringLiteral(".zip")));
}

struct Edital : Gerador {
    const QString naoEncontrado = QStringLiteral("Código Sequencial não encontrado no Controle de Remessas (novo)!");
    const QString divergente = QStringLiteral("Remessa encontrada mas ambiente está divergente!");
    const QString semOriginal = QStringLiteral("Selecionar o arquivo original validado no SICOM para fins de "
                                               "comparação na geração da remessa retificadora!");
    QTemporaryDir validados;

    void SetUp() override
    {
        Gerador::SetUp();
        inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, TIPO, CODAUDESP) "
                                                 "VALUES (1, 'PREFEITURA MUNICIPAL', '18000000000100', 1, '02')")});
        escreveParametros("ENTIDADE=1\r\nTIPODOC=5\r\nMUNICIPIO=0\r\nSEQ_REMESSA_MES=3\r\nCAMINHO="
                          + saida.path().toUtf8() + "\r\n");
    }
    // The submissions of the case: (PK, parent PK or NULL, entity, DB, number, environment).
    void remessas(const QStringList& linhas)
    {
        QStringList sql{QStringLiteral("DELETE FROM GAVRO_CTRL_REMESSA")};
        for (const QString& l : linhas)
            sql << QStringLiteral("INSERT INTO GAVRO_CTRL_REMESSA (PK_GAVRO_CTRL_REMESSA, FK_GAVRO_CTRL_REMESSA, "
                                  "EMPRESA, DB, NUMERO, AMBIENTE) VALUES (%1)")
                       .arg(l);
        inst.Executa(inst.Ano(), sql);
    }
    QString validado(const QString& nome)
    {
        const QString caminho = validados.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("10;1;\r\n99;\r\n");
        return caminho;
    }
    QList<QListWidgetItem*> marcados(Janela& j)
    {
        QList<QListWidgetItem*> r;
        for (int i = 0; i < j.CheckTXT->count(); ++i)
            if (j.CheckTXT->item(i)->checkState() == Qt::Checked)
                r << j.CheckTXT->item(i);
        return r;
    }
};

TEST_F(Edital, SubmissionControlStopsTheStart)
{
    Janela& j = abre();
    ASSERT_EQ(j.ComboTipo->currentIndex(), TdmGERA2026::tEDITAL);
    ASSERT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('|')).toStdString();
    const QString perdido = validados.filePath(QStringLiteral("ABERLIC.csv"));
    // The run's own stop for a sequence that is no submission (one the
    // choices file gave past the digits-only edit among them), with its focus.
    const QString semSequencia = QStringLiteral("Informe o número sequencial da remessa no mês de referência!");
    struct Caso {
        const char* nome;
        const char* sequencia;
        QStringList linhas;
        QString arquivoValidado;
        QString mensagem;
        TMsgDlgType tipo;
        QWidget* foco; // none: not checked
    };
    const Caso casos[] = {
        {"no submission", "3", {}, {}, naoEncontrado, mtError, nullptr},
        {"another entity's", "3", {"1, NULL, 2, -1, 3, 'PRODUCAO'"}, {}, naoEncontrado, mtError, nullptr},
        {"another number", "3", {"1, NULL, 1, -1, 4, 'PRODUCAO'"}, {}, naoEncontrado, mtError, nullptr},
        {"another environment", "3", {"1, NULL, 1, -1, 3, 'HOMOLOGACAO'"}, {}, divergente, mtError, nullptr},
        {"rectifying, no file", "3", {"1, NULL, 1, -1, 3, 'PRODUCAO'", "2, 1, 1, -1, 4, 'PRODUCAO'"}, {}, semOriginal,
         mtError, j.EditArquivoValidado},
        {"rectifying, file gone", "3", {"1, NULL, 1, -1, 3, 'PRODUCAO'", "2, 1, 1, -1, 4, 'PRODUCAO'"}, perdido,
         semOriginal, mtError, j.EditArquivoValidado},
        {"submission 0, in the control", "0", {"1, NULL, 1, -1, 0, 'PRODUCAO'"}, {}, semSequencia, mtWarning,
         j.edtSequencia},
        {"blank submission", " ", {"1, NULL, 1, -1, 3, 'PRODUCAO'"}, {}, semSequencia, mtWarning, j.edtSequencia},
        {"no number", "1a", {"1, NULL, 1, -1, 1, 'PRODUCAO'"}, {}, semSequencia, mtWarning, j.edtSequencia},
    };
    const int antes = marcados(j).size();
    ASSERT_GT(antes, 1);
    for (const Caso& c : casos) {
        remessas(c.linhas);
        j.edtSequencia->setText(QString::fromLatin1(c.sequencia));
        j.EditArquivoValidado->setText(c.arquivoValidado);
        j.BtnConfirma->setFocus();
        dialogos.Clear();
        j.BtnConfirma->click();
        ASSERT_EQ(mensagens(), QStringList{c.mensagem}) << c.nome;
        EXPECT_EQ(dialogos.Calls()[0].type, c.tipo) << c.nome;
        if (c.foco) {
            EXPECT_EQ(j.focusWidget(), c.foco) << c.nome;
        }
        // No run: no folder or file, the buttons as they were, the choice of files untouched.
        EXPECT_TRUE(QDir(saida.path()).isEmpty()) << c.nome;
        EXPECT_TRUE(j.BtnConfirma->isEnabled()) << c.nome;
        EXPECT_EQ(j.BtnFechar->text(), QStringLiteral("Fechar")) << c.nome;
        EXPECT_EQ(marcados(j).size(), antes) << c.nome;
        EXPECT_FALSE(j.PageGeral->isTabVisible(j.PageGeral->indexOf(j.TabErros))) << c.nome;
    }
}

// A database of several client bases: the chosen base's submission only;
// with none chosen, as when the suite names no base, every base's.
TEST_F(Edital, SubmissionOfTheChosenClientBase)
{
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO VERSAO (NROSCRIPT) VALUES (15344)")});
    Janela& j = abre();
    const struct {
        const char* nome;
        int base;
        const char* linha;
        bool achou;
    } casos[] = {
        {"another base's", 1, "1, NULL, 1, 7, 3, 'PRODUCAO'", false},
        {"the chosen base's", 1, "1, NULL, 1, 1, 3, 'PRODUCAO'", true},
        {"no base chosen", -1, "1, NULL, 1, 7, 3, 'PRODUCAO'", true},
    };
    for (const auto& c : casos) {
        DM->CadCli->refreshConnection(c.base);
        remessas({QString::fromLatin1(c.linha)});
        dialogos.Clear();
        j.BtnConfirma->click();
        EXPECT_EQ(mensagens().contains(naoEncontrado), !c.achou) << c.nome;
    }
}

TEST_F(Edital, SubmissionOfTheRunsEnvironmentStartsTheRunWithAnEmptyPrintingLog)
{
    // The same number in two environments: the run's one is taken, whatever the letter case.
    remessas({"1, NULL, 1, -1, 3, 'HOMOLOGACAO'", "2, NULL, 1, -1, 3, 'producao'"});
    Janela& j = abre();
    // Not rectifying: a file named before is no original of it.
    j.EditArquivoValidado->setText(validado(QStringLiteral("ABERLIC.csv")));
    // The printing module still holds an earlier log.
    TClientDataSet& impressao = j.dmLog().CdsLogErros;
    impressao.Close();
    impressao.CreateDataSet();
    impressao.AppendRecord({Variant(QStringLiteral("ERRO")), Variant(QStringLiteral("(4) DATA")),
                            Variant(QStringLiteral("EMP"))});
    ASSERT_EQ(impressao.RecordCount(), 1);
    j.BtnConfirma->click();
    for (const QString& m : {naoEncontrado, divergente, semOriginal})
        EXPECT_FALSE(mensagens().contains(m)) << m.toStdString();
    EXPECT_TRUE(j.EditArquivoValidado->text().isEmpty());
    EXPECT_EQ(j.dm().ArqZIP, QStringLiteral("EDITAL_01338_02_2026"));
    EXPECT_FALSE(j.dm().FConteudoRemessaOriginal);
    // The window's printing module was emptied for the run.
    EXPECT_EQ(impressao.RecordCount(), 0);
}

TEST_F(Edital, TheValidatedFileIsAskedForOnlyForARectifyingSubmission)
{
    // Submission 3 is rectified by 4; 5 stands alone; 6 is of the test environment.
    remessas({"1, NULL, 1, -1, 3, 'PRODUCAO'", "2, 1, 1, -1, 4, 'PRODUCAO'", "3, NULL, 1, -1, 5, 'PRODUCAO'",
              "4, NULL, 1, -1, 6, 'TESTE'", "5, 4, 1, -1, 7, 'TESTE'"});
    Janela& j = abre();
    const struct {
        int tipo;
        const char* numero;
        bool mostra;
    } casos[] = {
        {TdmGERA2026::tEDITAL, "3", true},  {TdmGERA2026::tEDITAL, "5", false}, {TdmGERA2026::tEDITAL, "9", false},
        {TdmGERA2026::tEDITAL, "6", false}, {TdmGERA2026::tEDITAL, "", false},  {TdmGERA2026::tAM, "3", false},
        {TdmGERA2026::tEDITAL, "3", true},
    };
    for (const auto& c : casos) {
        j.ComboTipo->setCurrentIndex(c.tipo);
        j.edtSequencia->setText(QString::fromLatin1(c.numero));
        EXPECT_EQ(!j.RzGroupBox3->isHidden(), c.mostra) << c.tipo << " " << c.numero;
    }
    // Another entity has no such submission.
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, TIPO, CODAUDESP) "
                                             "VALUES (2, 'CÂMARA MUNICIPAL', '18000000000200', 2, '01')")});
    j.EdEmpresa->setText(QStringLiteral("2"));
    j.EdEmpresaExit();
    EXPECT_TRUE(j.RzGroupBox3->isHidden());
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('|')).toStdString();
}

TEST_F(Edital, RectifyingSubmissionTicksOnlyTheValidatedFile)
{
    remessas({"1, NULL, 1, -1, 3, 'PRODUCAO'", "2, 1, 1, -1, 4, 'PRODUCAO'"});
    Janela& j = abre();
    ASSERT_TRUE(j.CheckBoxTXT->isChecked());
    j.EditArquivoValidado->setText(validado(QStringLiteral("ABERLIC.csv")));
    j.BtnConfirma->click();
    for (const QString& m : {naoEncontrado, divergente, semOriginal})
        EXPECT_FALSE(mensagens().contains(m)) << m.toStdString();
    const QList<QListWidgetItem*> itens = marcados(j);
    ASSERT_EQ(itens.size(), 1);
    EXPECT_EQ(itens[0]->text(), QStringLiteral("5.03 ABERLIC  - Abertura da Licitação"));
    EXPECT_FALSE(j.CheckBoxTXT->isChecked());
    // The run compares against the original's lines.
    ASSERT_TRUE(j.dm().FConteudoRemessaOriginal);
    EXPECT_EQ(*j.dm().FConteudoRemessaOriginal, (QStringList{"10;1;", "99;"}));
}

} // namespace TFRM_GERA2026Test_
