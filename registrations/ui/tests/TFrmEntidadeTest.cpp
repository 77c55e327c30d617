#include "registrations/ui/TFrmEntidade.h"

#include "DigitaGrade.h"
#include "core/ui/TJanelasModulo.h"
#include "controls/ui/TDBEdit.h"
#include "controls/ui/TDBRadioGroup.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "documents/ui/TfrmVisualizarAnexo.h"
#include "platform/db/TFDConnection.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmCadEntidade.h"
#include "registrations/ui/RegistraJanelasCadastro.h"
#include "registrations/ui/TGradeCadastro.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace TFrmEntidadeTest_ {

using namespace DigitaGrade_;

class Instalacao {
public:
    explicit Instalacao(int exercicio) : m_inst(QString::number(exercicio), false)
    {
        const QString ano = QString::number(exercicio);
        m_inst.Executa(
            ano, {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER, HABITANTES) VALUES (1, 'PREFEITURA', "
                                 "'%1', 12000)")
                      .arg(ano),
                  QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, ASSESSORIA_CONTABIL, CONTA_UNICA) "
                                 "VALUES (1, 'PREFEITURA MUNICIPAL', '18.000.000/0001-00', '2', 'N')"),
                  QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CÂMARA MUNICIPAL')"),
                  QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (40, 'CONTÁBIL ASSESSORIA LTDA')")});
        m_inst.CriaDM();
    }

private:
    TestInstalacao m_inst;
};

Variant valor(const QString& sql)
{
    return DM->Conexao.ExecSQLScalar(sql);
}

struct JanelaEntidade : ::testing::Test {
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};

    static void mostra(TFrmEntidade& j)
    {
        j.show();
        QApplication::setActiveWindow(&j);
    }
    // Typing into an edit and leaving it with Enter, as the user does.
    static void digitaESai(QLineEdit* e, const QString& texto)
    {
        e->setFocus();
        e->selectAll();
        teclas(e, texto);
        tecla(e, Qt::Key_Return);
    }
    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
};

TEST_F(JanelaEntidade, ShowingOpensInBrowseStateWithThePanelsOfTheYear)
{
    struct Caso {
        int exercicio;
        bool contaUnica;
        bool art20;
    };
    const Caso casos[] = {{2018, false, false}, {2019, true, false}, {2024, true, false}, {2025, true, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.exercicio);
        Instalacao inst(c.exercicio);
        TFrmEntidade j;
        EXPECT_EQ(j.windowTitle(), QStringLiteral("Configurações da Entidade"));
        mostra(j);
        ASSERT_NE(j.dm(), nullptr);
        EXPECT_EQ(j.pnContaUnica->isVisibleTo(&j), c.contaUnica);
        EXPECT_EQ(j.grpArt20->isVisibleTo(&j), c.art20);
        EXPECT_EQ(j.PageControl1->currentIndex(), 0);
        EXPECT_TRUE(j.btnAlterar->isEnabled());
        EXPECT_FALSE(j.BtnOk->isEnabled());
        EXPECT_TRUE(j.BtnCancel->isEnabled());
        EXPECT_EQ(j.BtnCancel->text(), QStringLiteral("Cancela&r"));
        EXPECT_FALSE(j.rgAssessoria->isEnabled());
        EXPECT_FALSE(j.rgContaUnica->isEnabled());
        EXPECT_FALSE(j.Edit(QStringLiteral("NOME_CONT"))->isEnabled());
        EXPECT_TRUE(j.DBGrid1->isEnabled());
        EXPECT_FALSE(j.grpFornecedor->isVisibleTo(&j)) << "the advisory answer is 2 - Não";
        EXPECT_EQ(j.DBGrid1->model()->rowCount(), 2);
        EXPECT_TRUE(dialogos.Calls().empty()) << textos().join(QLatin1Char('|')).toStdString();
        j.close();
        EXPECT_EQ(j.dm(), nullptr);
    }
}

TEST_F(JanelaEntidade, TheTabsAndTheGridTitles)
{
    Instalacao inst(2025);
    TFrmEntidade j;
    QStringList abas;
    for (int i = 0; i < j.PageControl1->count(); ++i)
        abas << j.PageControl1->tabText(i);
    EXPECT_EQ(abas, (QStringList{"Dados Entidade", "Gestor do Orgão", "Dados Autoridade", "Dados Contador",
                                 "Dados Tesoureiro", "Autorizador de Despesa", "Secretário de Finanças"}));
    EXPECT_EQ(j.DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Entidade"));
    EXPECT_EQ(j.DBGrid1->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nome da Entidade"));
    // Odd records on light green, even ones white.
    mostra(j);
    const QAbstractItemModel* m = j.DBGrid1->model();
    EXPECT_EQ(m->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(0xEA, 0xF4, 0xEA));
    EXPECT_EQ(m->index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(m->index(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
}

TEST_F(JanelaEntidade, TheBodyCodeTakesTwoDigitsAndConfirmingStoresEntityAndInhabitants)
{
    Instalacao inst(2025);
    TFrmEntidade j;
    mostra(j);
    j.btnAlterar->click();
    EXPECT_FALSE(j.btnAlterar->isEnabled());
    EXPECT_TRUE(j.BtnOk->isEnabled());
    EXPECT_EQ(j.BtnCancel->text(), QStringLiteral("Cancelar"));
    EXPECT_TRUE(j.rgAssessoria->isEnabled());
    EXPECT_FALSE(j.DBGrid1->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), j.Edit(QStringLiteral("CGC")));

    struct Caso {
        const char* digitado;
        const char* fica;
    };
    for (const Caso& c : {Caso{"7", "07"}, Caso{" 3 ", "03"}, Caso{"123", "123"}}) {
        digitaESai(j.edOrgaoResp, QString::fromLatin1(c.digitado));
        EXPECT_NE(QApplication::focusWidget(), j.edOrgaoResp);
        EXPECT_EQ(j.edOrgaoResp->text(), QString::fromLatin1(c.fica)) << c.digitado;
    }
    digitaESai(j.edOrgaoResp, QStringLiteral("7"));
    digitaESai(j.edHabitantes, QStringLiteral("15a300"));
    EXPECT_EQ(j.edHabitantes->text(), QStringLiteral("15300")) << "only digits are typed";
    digitaESai(j.Edit(QStringLiteral("BAIRRO")), QStringLiteral("Centro"));

    j.BtnOk->click();
    EXPECT_TRUE(dialogos.Calls().empty()) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT ORGAO_RESPLIC FROM TABEMPRESA WHERE EMPRESA = 1")).toString(),
              QStringLiteral("07"));
    EXPECT_EQ(valor(QStringLiteral("SELECT BAIRRO FROM TABEMPRESA WHERE EMPRESA = 1")).toString(),
              QStringLiteral("Centro"));
    EXPECT_EQ(valor(QStringLiteral("SELECT HABITANTES FROM CADCLI")).toInt64(), 15300);
    EXPECT_TRUE(j.btnAlterar->isEnabled());
    EXPECT_FALSE(j.BtnOk->isEnabled());
    EXPECT_EQ(j.BtnCancel->text(), QStringLiteral("Fechar"));
    EXPECT_FALSE(j.rgAssessoria->isEnabled());
}

TEST_F(JanelaEntidade, ARefusedConfirmationRollsBackAndStaysInEditState)
{
    Instalacao inst(2025);
    DM->Conexao.ExecSQL(QStringLiteral("CREATE EXCEPTION TESTE_ENT 'recusado'"));
    DM->Conexao.ExecSQL(QStringLiteral("CREATE TRIGGER TESTE_ENT_BU FOR TABEMPRESA ACTIVE BEFORE UPDATE POSITION 9 "
                                       "AS BEGIN IF (NEW.BAIRRO = 'RECUSADO') THEN EXCEPTION TESTE_ENT; END"));
    TFrmEntidade j;
    mostra(j);
    j.btnAlterar->click();
    digitaESai(j.Edit(QStringLiteral("BAIRRO")), QStringLiteral("RECUSADO"));
    digitaESai(j.edHabitantes, QStringLiteral("13000"));
    dialogos.Clear();
    j.BtnOk->click();
    const auto chamadas = dialogos.Calls();
    ASSERT_FALSE(chamadas.empty());
    EXPECT_EQ(chamadas.back().text, QStringLiteral("Erro ao Gravar o Registro!"));
    EXPECT_EQ(chamadas.back().title, QStringLiteral("Erro"));
    EXPECT_FALSE(DM->Conexao.InTransaction());
    EXPECT_EQ(valor(QStringLiteral("SELECT HABITANTES FROM CADCLI")).toInt64(), 12000) << "nothing stored";
    EXPECT_TRUE(j.BtnOk->isEnabled()) << "the edit state stays";
    EXPECT_FALSE(j.btnAlterar->isEnabled());
}

TEST_F(JanelaEntidade, CancellingRestoresTheInhabitantsWithTheEntity)
{
    Instalacao inst(2025);
    TFrmEntidade j;
    mostra(j);
    j.btnAlterar->click();
    digitaESai(j.Edit(QStringLiteral("BAIRRO")), QStringLiteral("Novo Bairro"));
    digitaESai(j.edHabitantes, QStringLiteral("99"));
    j.BtnCancel->click();
    EXPECT_TRUE(j.isVisible()) << "in edit state the button only cancels";
    EXPECT_EQ(j.BtnCancel->text(), QStringLiteral("Fechar"));
    EXPECT_EQ(j.edHabitantes->text(), QStringLiteral("12000"));
    EXPECT_EQ(j.Edit(QStringLiteral("BAIRRO"))->text(), QString());
    EXPECT_TRUE(valor(QStringLiteral("SELECT BAIRRO FROM TABEMPRESA WHERE EMPRESA = 1")).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT HABITANTES FROM CADCLI")).toInt64(), 12000);
    // In browse state it closes the window.
    j.BtnCancel->click();
    EXPECT_FALSE(j.isVisible());
}

TEST_F(JanelaEntidade, LeavingACpfOfARoleChecksIt)
{
    Instalacao inst(2025);
    TFrmEntidade j;
    mostra(j);
    j.btnAlterar->click();
    struct Caso {
        const char* coluna;
        int aba;
        const char* valor;
        const char* mensagem; // none: passes
    };
    const Caso casos[] = {
        {"CPF_CONT", 3, "111.111.111-11", "CONTADOR: Campo CPF Inválido!"},
        {"CPF_AUTORID", 2, "123.456.789-00", "AUTORIDADE: Campo CPF Inválido!"},
        {"CPF_TESOU", 4, "111.444.777-00", "TESOUREIRO: Campo CPF Inválido!"},
        {"CPF_ORDENA", 5, "00000000000", "AUTORIZADOR DE DESPESA: Campo CPF Inválido!"},
        {"CPF_FINAN", 6, "999.999.999-99", "SECRETÁRIO DE FINANÇAS: Campo CPF Inválido!"},
        {"CPF_CONT", 3, "111.444.777-35", nullptr},
        {"CPF_TESOU", 4, "   ", nullptr},
        {"CPF_GESTOR", 1, "111.111.111-11", nullptr}, // the head of the body has no test
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.coluna);
        dialogos.Clear();
        j.PageControl1->setCurrentIndex(c.aba);
        TDBEdit* e = j.Edit(QLatin1String(c.coluna));
        ASSERT_NE(e, nullptr);
        digitaESai(e, QString::fromUtf8(c.valor));
        const auto chamadas = dialogos.Calls();
        if (!c.mensagem) {
            EXPECT_TRUE(chamadas.empty()) << textos().join(QLatin1Char('|')).toStdString();
            continue;
        }
        ASSERT_EQ(chamadas.size(), 1u);
        EXPECT_EQ(chamadas[0].text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(chamadas[0].title, QStringLiteral("Atenção"));
        EXPECT_EQ(chamadas[0].type, mtWarning);
        EXPECT_EQ(QApplication::focusWidget(), e) << "the focus goes back";
        EXPECT_EQ(e->text(), QString::fromUtf8(c.valor)) << "the value stays";
        // Cleared, the edit lets the focus go without a word.
        e->clear();
        tecla(e, Qt::Key_Return);
    }
    // An invalid CPF can still be confirmed.
    dialogos.Clear();
    j.PageControl1->setCurrentIndex(3);
    digitaESai(j.Edit(QStringLiteral("CPF_CONT")), QStringLiteral("111.111.111-11"));
    dialogos.Clear();
    j.BtnOk->click();
    EXPECT_EQ(valor(QStringLiteral("SELECT CPF_CONT FROM TABEMPRESA WHERE EMPRESA = 1")).toString(),
              QStringLiteral("111.111.111-11"));
}

TEST_F(JanelaEntidade, TheAdvisoryFirmIsLookedUpByItsCode)
{
    Instalacao inst(2025);
    TFrmEntidade j;
    QStringList pedidos;
    QString resposta;
    j.EscolheFornecedor = [&](QWidget*, QString& codigo) {
        pedidos << QStringLiteral("lookup");
        codigo = resposta;
        return !resposta.isEmpty();
    };
    mostra(j);
    j.btnAlterar->click();
    j.rgAssessoria->botao(0)->click();
    EXPECT_TRUE(j.grpFornecedor->isVisibleTo(&j));
    EXPECT_TRUE(pedidos.isEmpty()) << "no code yet: nothing to look up";

    digitaESai(j.edFornecedor, QStringLiteral("40"));
    j.edFornecedor->clearFocus();
    EXPECT_EQ(j.lblFornecedor->text(), QStringLiteral("CONTÁBIL ASSESSORIA LTDA"));
    EXPECT_TRUE(pedidos.isEmpty());

    // An unknown code opens the lookup; the chosen person replaces it.
    resposta = QStringLiteral("40");
    j.edFornecedor->setFocus();
    j.edFornecedor->selectAll();
    teclas(j.edFornecedor, QStringLiteral("77"));
    j.edFornecedor->clearFocus();
    EXPECT_EQ(pedidos.size(), 1);
    EXPECT_EQ(DM->CdsEntidade.FieldByName(QStringLiteral("CODIF_ASSESS_CONTABIL")).AsString(), QStringLiteral("40"));
    EXPECT_EQ(j.lblFornecedor->text(), QStringLiteral("CONTÁBIL ASSESSORIA LTDA"));

    j.rgAssessoria->botao(1)->click();
    EXPECT_FALSE(j.grpFornecedor->isVisibleTo(&j));
}

TEST_F(JanelaEntidade, ADocumentIsAttachedThroughTheFileButtonThenViewed)
{
    Instalacao inst(2025);
    QTemporaryDir pasta;
    TFrmEntidade j;
    mostra(j);
    QStringList comprimidos;
    j.dm()->Compressor = [&](const QString& entrada, const QString&, int) {
        comprimidos << QFileInfo(entrada).fileName();
        return false; // as a failed compression: the file goes as it is
    };
    QStringList vistos;
    j.MostraDocumento = [&](QWidget*, const QString& caminho) {
        QFile f(caminho);
        vistos << QFileInfo(caminho).fileName() + QLatin1Char('=')
                      + QString::fromLatin1(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray())
                      + (QFileInfo(caminho).absolutePath() == QDir(j.dm()->PastaPrivada()).absolutePath()
                             ? QString()
                             : QStringLiteral(" outside the private folder"));
    };

    // Nothing stored yet.
    j.btnAlterar->click();
    j.btnVerPDF->click();
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].text, QStringLiteral("Nenhum Documento Salvo!"));
    dialogos.Clear();

    struct Caso {
        const char* nome;
        const char* conteudo;
        const char* tipo;
        bool comprime;
    };
    const Caso casos[] = {{"norma.txt", "Decreto 12/2025", "TXT", false},
                          {"regulamento.pdf", "%PDF-1.4 regulamento", "PDF", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        comprimidos.clear();
        const QString caminho = pasta.filePath(QLatin1String(c.nome));
        {
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.conteudo);
        }
        j.chkCompactar->setChecked(true);
        dialogos.Clear();
        dialogos.AnswerFiles({caminho}).Answer(mrYes);
        j.btnArquivo->click();
        const auto chamadas = dialogos.Calls();
        ASSERT_EQ(chamadas.size(), 3u) << textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(chamadas[1].text, QStringLiteral("Deseja Inserir / Alterar o documento selecionado?"));
        EXPECT_EQ(chamadas[2].text, QStringLiteral("Operação Concluída com Sucesso!"));
        EXPECT_TRUE(j.edArqDigital->text().isEmpty());
        EXPECT_EQ(valor(QStringLiteral("SELECT TPARQDIGITAL FROM DOCUMENTOS_RTF WHERE TIPO = 888")).toString(),
                  QLatin1String(c.tipo));
        EXPECT_EQ(valor(QStringLiteral("SELECT DOCUMENTO_URI FROM DOCUMENTOS_RTF WHERE TIPO = 888")).toString(),
                  caminho);
        EXPECT_EQ(comprimidos.size(), c.comprime ? 1 : 0) << "a non-PDF file is never compressed";

        dialogos.Clear();
        vistos.clear();
        j.btnVerPDF->click();
        EXPECT_TRUE(dialogos.Calls().empty()) << textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(vistos, QStringList{QStringLiteral("GAVRO_SICOM_ARQDIGITAL_TEMP.") + QLatin1String(c.tipo)
                                      + QLatin1Char('=') + QLatin1String(c.conteudo)});
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM DOCUMENTOS_RTF WHERE TIPO = 888")).toInt64(), 1);
}

TEST_F(JanelaEntidade, TheStoredPdfOpensInTheAttachmentViewer)
{
    Instalacao inst(2025);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("norma.PDF"));
    {
        QPdfWriter w(caminho);
        QPainter p(&w);
        p.drawText(100, 100, QStringLiteral("Regulamento"));
    }
    TFrmEntidade j;
    mostra(j);
    j.btnAlterar->click();
    j.edArqDigital->setText(caminho);
    j.chkCompactar->setChecked(false);
    j.Anexar_art_20();
    dialogos.Clear();

    // Each turn of the event loop looks for the viewer until it is up.
    QString url;
    QTimer espera;
    espera.setInterval(0);
    QObject::connect(&espera, &QTimer::timeout, [&] {
        if (auto* v = qobject_cast<TfrmVisualizarAnexo*>(QApplication::activeModalWidget())) {
            espera.stop();
            url = v->URL;
            v->reject();
        }
    });
    espera.start();
    j.btnVerPDF->click();
    espera.stop();
    EXPECT_EQ(QFileInfo(url).fileName(), QStringLiteral("GAVRO_SICOM_ARQDIGITAL_TEMP.PDF"));
    EXPECT_EQ(QFileInfo(url).absolutePath(), QDir(j.dm()->PastaPrivada()).absolutePath());
    EXPECT_NE(QFileInfo(url).absolutePath(), QDir(QCoreApplication::applicationDirPath()).absolutePath());
}

TEST_F(JanelaEntidade, TheMainWindowsActionMakesIt)
{
    Instalacao inst(2025);
    RegistraJanelasCadastro();
    std::unique_ptr<QWidget> w(TJanelasModulo::Cria(QStringLiteral("TFrmEntidade")));
    EXPECT_NE(qobject_cast<TFrmEntidade*>(w.get()), nullptr);
}

} // namespace TFrmEntidadeTest_
