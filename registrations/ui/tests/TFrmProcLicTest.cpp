#include "registrations/ui/TFrmProcLic.h"

#include "DigitaGrade.h"
#include "core/ui/TJanelasModulo.h"
#include "controls/ui/TEvDateEdit.h"
#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmProcLic.h"
#include "registrations/ui/RegistraJanelasCadastro.h"
#include "registrations/ui/TGradeCadastro.h"
#include "registrations/ui/TModeloGradeCadastro.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace TFrmProcLicTest_ {

using namespace DigitaGrade_;

// A year's database with its client row, two entities and three processes,
// and DM on it.
class Instalacao {
public:
    explicit Instalacao(int exercicio) : m_inst(QString::number(exercicio), false)
    {
        const QString ano = QString::number(exercicio);
        m_inst.Executa(ano, {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', '%1')")
                                 .arg(ano),
                             QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'Prefeitura Municipal')"),
                             QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'Câmara Municipal')"),
                             QStringLiteral("INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, CODTCE, "
                                            "ORGAO_TCE, UNIDADE_TCE, DTHOM) VALUES (1, 1, 1, '000002/25', '2025', "
                                            "'TCE-7', '01', '010001', '2025-03-10')"),
                             QStringLiteral("INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO) "
                                            "VALUES (2, 2, 1, '000010/24', '2024')"),
                             QStringLiteral("INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO) "
                                            "VALUES (3, 3, 2, '000001/25', '2025')")});
        m_inst.CriaDM();
    }

    TestInstalacao& inst() { return m_inst; }

    // GAVROPARAM.ini as a generator window leaves it.
    void parametros(const QString& entidade, int mes)
    {
        QFile f(Pasta_Configuracao(QStringLiteral("GAVROPARAM.ini")) + QStringLiteral("GAVROPARAM.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[GAVRO]\r\nENTIDADE=%1\r\nMES=%2\r\n").arg(entidade).arg(mes).toLatin1());
    }

    static Variant valor(const QString& sql)
    {
        return DM->Conexao.ExecSQLScalar(sql);
    }

private:
    TestInstalacao m_inst;
};

QStringList coluna(const QAbstractItemModel* m, int c)
{
    QStringList r;
    for (int i = 0; i < m->rowCount(); ++i)
        r << m->index(i, c).data().toString();
    return r;
}

QStringList titulos(const QAbstractItemModel* m)
{
    QStringList r;
    for (int c = 0; c < m->columnCount(); ++c)
        r << m->headerData(c, Qt::Horizontal).toString();
    return r;
}

QStringList itens(const QComboBox* c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

struct JanelaProcLic : ::testing::Test {
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};

    static void mostra(TFrmProcLic& j)
    {
        j.show();
        QApplication::setActiveWindow(&j);
    }
    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
};

TEST_F(JanelaProcLic, TheControlTabOnlyFrom2020To2025)
{
    struct Caso {
        int exercicio;
        bool controle;
        QStringList arquivos;
        bool pacote;
    };
    const Caso casos[] = {
        {2019, false, {}, false},
        {2024, true, {QStringLiteral("RALIC"), QStringLiteral("REDISPI")}, false},
        {2025, true, {QStringLiteral("EDITAL"), QStringLiteral("REGADESAO"), QStringLiteral("DISPENSA")}, true},
        {2026, false, {}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.exercicio);
        Instalacao inst(c.exercicio);
        TFrmProcLic j;
        EXPECT_EQ(j.windowTitle(), QStringLiteral("Processos Licitatórios"));
        mostra(j);
        ASSERT_NE(j.dm(), nullptr);
        EXPECT_EQ(j.ControleVisivel(), c.controle);
        EXPECT_EQ(j.PageControl1->currentWidget(), j.tsProcessos);
        // Every process, whichever the year.
        EXPECT_EQ(coluna(j.DBGrid1->model(), 0),
                  (QStringList{"000002/25", "000010/24", "000001/25"}));
        if (c.controle) {
            EXPECT_EQ(j.PageControl1->tabText(j.PageControl1->indexOf(j.tsControleEdital)),
                      QStringLiteral("Controle EDITAL"));
            EXPECT_EQ(itens(j.cmbArquivoEdital), c.arquivos);
            EXPECT_EQ(j.cmbArquivoEdital->currentIndex(), 0);
            EXPECT_EQ(j.pnpacote->isVisibleTo(j.tsControleEdital), c.pacote);
            EXPECT_EQ(j.lblsequencia->text(), QStringLiteral("Próximo Sequencial da Remessa: 1"));
            EXPECT_EQ(j.lblAviso->text(),
                      QStringLiteral("ATENÇÃO: ESTE CONTROLE DE REMESSAS SERÁ DESCONTINUADO EM 2026, FAVOR UTILIZAR "
                                     "O NOVO CONTROLE! MENU LATERAL > COMPRAS/LICITAÇÕES > CONTROLE DE REMESSAS"));
            EXPECT_EQ(j.grpEntidade->title(), QStringLiteral("  Entidade Contábil  "));
            EXPECT_EQ(j.cmbMesEdital->count(), 12);
            EXPECT_EQ(j.cmbMesEdital->itemText(2), QStringLiteral("03 - MARÇO"));
            EXPECT_EQ(j.grdControleEdital->DataSet(), &j.dm()->cdsControleEdital);
        }
        EXPECT_TRUE(dialogos.Calls().empty()) << textos().join(QLatin1Char('|')).toStdString();
        j.close();
        EXPECT_EQ(j.dm(), nullptr);
    }
}

TEST_F(JanelaProcLic, TheProcessNumberTakesItsFormOnLeaving)
{
    Instalacao inst(2025);
    TFrmProcLic j;
    mostra(j);
    struct Caso {
        const char* digitado;
        const char* fica;
    };
    const Caso casos[] = {{"2/", "000002/25"}, {"7/3", "000007/03"}, {"12", "000012/25"}, {"", "/"}};
    for (const Caso& c : casos) {
        j.edtProclic->setFocus();
        j.edtProclic->setText(QString());
        j.edtProclic->setCursorPosition(0);
        teclas(j.edtProclic, QString::fromLatin1(c.digitado));
        tecla(j.edtProclic, Qt::Key_Down);
        EXPECT_NE(QApplication::focusWidget(), j.edtProclic);
        EXPECT_EQ(j.edtProclic->text(), QString::fromLatin1(c.fica)) << c.digitado;
    }
    // Enter: the number in its form, then the search.
    j.edtProclic->setFocus();
    j.edtProclic->setText(QString());
    j.edtProclic->setCursorPosition(0);
    teclas(j.edtProclic, QStringLiteral("2/"));
    tecla(j.edtProclic, Qt::Key_Return);
    EXPECT_EQ(j.edtProclic->text(), QStringLiteral("000002/25"));
    EXPECT_EQ(coluna(j.DBGrid1->model(), 0), QStringList{"000002/25"});
    // A cleared edit does not filter on the number.
    j.edtProclic->setText(QString());
    j.btnPesquisar->click();
    EXPECT_EQ(j.DBGrid1->model()->rowCount(), 3);
    EXPECT_TRUE(dialogos.Calls().empty());

    // No digit in the number part: the error handler tells so and the text stays.
    j.edtProclic->setFocus();
    j.edtProclic->setText(QStringLiteral("      /25"));
    tecla(j.edtProclic, Qt::Key_Down);
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(j.edtProclic->displayText(), QStringLiteral("______/25"));
}

TEST_F(JanelaProcLic, TheSearchEditsGoToTheModuleAsTyped)
{
    Instalacao inst(2026);
    TFrmProcLic j;
    mostra(j);
    // Digits only, with their lengths.
    j.edtOrgaoResp->setFocus();
    teclas(j.edtOrgaoResp, QStringLiteral("0a1b9"));
    EXPECT_EQ(j.edtOrgaoResp->text(), QStringLiteral("01"));
    teclas(j.edtUnidResp, QStringLiteral("0100012345"));
    EXPECT_EQ(j.edtUnidResp->text(), QStringLiteral("01000123"));
    EXPECT_EQ(j.edtCodTce->maxLength(), 12);
    j.edtUnidResp->setText(QStringLiteral("0100"));
    tecla(j.edtOrgaoResp, Qt::Key_Return);
    EXPECT_EQ(coluna(j.DBGrid1->model(), 0), QStringList{"000002/25"});
    // A typed "%" is a character, not a wildcard.
    j.edtOrgaoResp->clear();
    j.edtUnidResp->clear();
    j.edtCodTce->setText(QStringLiteral("%"));
    j.btnPesquisar->click();
    EXPECT_EQ(j.DBGrid1->model()->rowCount(), 0);
    j.edtCodTce->setText(QStringLiteral("TCE"));
    j.edtDataHom->setDateText(QStringLiteral("10/03/2025"));
    tecla(j.edtCodTce, Qt::Key_Enter);
    EXPECT_EQ(coluna(j.DBGrid1->model(), 0), QStringList{"000002/25"});
    EXPECT_TRUE(dialogos.Calls().empty());
}

TEST_F(JanelaProcLic, TheProcessGridEditsCourtFieldsOnly)
{
    Instalacao inst(2026);
    TFrmProcLic j;
    mostra(j);
    TGradeCadastro& g = *j.DBGrid1;
    EXPECT_EQ(titulos(g.model()), (QStringList{"Nro. Processo", "Nro. Processo TCE", "Órgão Responsável",
                                               "Unidade Responsável", "Data de Homologação", "Data de Envio TCE"}));
    const QColor verde(0xC0, 0xDC, 0xC0);
    for (int c = 0; c < g.model()->columnCount(); ++c) {
        const QModelIndex i = g.model()->index(0, c);
        const bool editavel = c != 0 && c != 4;
        EXPECT_EQ(bool(i.flags() & Qt::ItemIsEditable), editavel) << c;
        EXPECT_EQ(i.data(Qt::BackgroundRole).value<QColor>() == verde, editavel) << c;
    }
    EXPECT_EQ(g.model()->index(0, 4).data().toString(), QStringLiteral("10/03/2025"));
    // Each title readable once the window has opened its list.
    const QFontMetrics fm = g.horizontalHeader()->fontMetrics();
    for (int c = 0; c < g.model()->columnCount(); ++c)
        EXPECT_GT(g.columnWidth(c), fm.horizontalAdvance(g.model()->headerData(c, Qt::Horizontal).toString())) << c;
    ASSERT_NE(j.tsProcessos->findChild<QLabel*>(QStringLiteral("TextoEditaveis")), nullptr);
    EXPECT_EQ(j.tsProcessos->findChild<QLabel*>(QStringLiteral("TextoEditaveis"))->text(),
              QStringLiteral("Colunas Editáveis"));

    // A click on a title orders by it, the next one the other way.
    QHeaderView* h = g.horizontalHeader();
    const auto clica = [h](int c) {
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(c) + 5, h->height() / 2));
    };
    clica(0);
    EXPECT_EQ(coluna(g.model(), 0), (QStringList{"000001/25", "000002/25", "000010/24"}));
    clica(0);
    EXPECT_EQ(coluna(g.model(), 0), (QStringList{"000010/24", "000002/25", "000001/25"}));
}

TEST_F(JanelaProcLic, BlanksTypedIntoCourtTextsAreStoredAsNull)
{
    Instalacao inst(2026);
    TFrmProcLic j;
    mostra(j);
    TGradeCadastro& g = *j.DBGrid1;
    ASSERT_EQ(g.model()->index(0, 0).data().toString(), QStringLiteral("000002/25"));
    digita(g, 0, 1, QStringLiteral("   "));
    digita(g, 0, 2, QStringLiteral(" "));
    digita(g, 0, 3, QStringLiteral("0200"));
    digita(g, 1, 5, QStringLiteral("15/04/2026"));
    dialogos.Answer(mrYes);
    j.BtnOk->click();
    EXPECT_EQ(textos(), (QStringList{"Deseja realmente salvar as alterações?", "Alteração salva com sucesso!"}));
    EXPECT_TRUE(Instalacao::valor(QStringLiteral("SELECT CODTCE FROM CADLIC WHERE PK_CADLIC = 1")).isNull());
    EXPECT_TRUE(Instalacao::valor(QStringLiteral("SELECT ORGAO_TCE FROM CADLIC WHERE PK_CADLIC = 1")).isNull());
    EXPECT_EQ(Instalacao::valor(QStringLiteral("SELECT UNIDADE_TCE FROM CADLIC WHERE PK_CADLIC = 1")).toString(),
              QStringLiteral("0200"));
    EXPECT_EQ(Instalacao::valor(QStringLiteral("SELECT DTENVIO_TCE FROM CADLIC WHERE PK_CADLIC = 2")).toDate(),
              QDate(2026, 4, 15));

    // Typed and cancelled: the grid shows the stored value again.
    dialogos.Clear();
    digita(g, 0, 1, QStringLiteral("NOVO"));
    EXPECT_EQ(g.model()->index(0, 1).data().toString(), QStringLiteral("NOVO"));
    dialogos.Answer(mrYes);
    j.BtnCancel->click();
    EXPECT_EQ(textos(), QStringList{"Deseja realmente cancelar as alterações?"});
    EXPECT_EQ(g.model()->index(0, 1).data().toString(), QString());
    EXPECT_EQ(j.dm()->cdsProclic.ChangeCount(), 0);
}

TEST_F(JanelaProcLic, ARefusedRowRollsBackAndTheEditsStay)
{
    Instalacao inst(2026);
    inst.inst().Executa(QStringLiteral("2026"),
                        {QStringLiteral("CREATE EXCEPTION E_RECUSA 'Codigo recusado pelo teste'"),
                         QStringLiteral("CREATE TRIGGER TBU_CADLIC_RECUSA FOR CADLIC ACTIVE BEFORE UPDATE AS BEGIN "
                                        "IF (NEW.CODTCE = 'RECUSA') THEN EXCEPTION E_RECUSA; END")});
    TFrmProcLic j;
    mostra(j);
    TGradeCadastro& g = *j.DBGrid1;
    digita(g, 0, 1, QStringLiteral("RECUSA"));
    digita(g, 1, 1, QStringLiteral("ACEITO"));
    dialogos.Answer(mrYes);
    j.BtnOk->click();
    const QStringList t = textos();
    ASSERT_GE(t.size(), 3);
    EXPECT_EQ(t.first(), QStringLiteral("Deseja realmente salvar as alterações?"));
    EXPECT_TRUE(t[1].contains(QStringLiteral("Codigo recusado pelo teste"))) << t[1].toStdString();
    EXPECT_EQ(t.last(), QStringLiteral("Erro ao salvar alterações!"));
    EXPECT_FALSE(t.contains(QStringLiteral("Alteração salva com sucesso!")));
    // Nothing stored, both edits still there to correct and save again.
    EXPECT_EQ(Instalacao::valor(QStringLiteral("SELECT CODTCE FROM CADLIC WHERE PK_CADLIC = 1")).toString(),
              QStringLiteral("TCE-7"));
    EXPECT_TRUE(Instalacao::valor(QStringLiteral("SELECT CODTCE FROM CADLIC WHERE PK_CADLIC = 2")).isNull());
    EXPECT_EQ(coluna(g.model(), 1).mid(0, 2), (QStringList{"RECUSA", "ACEITO"}));
    EXPECT_EQ(j.dm()->cdsProclic.ChangeCount(), 2);
}

TEST_F(JanelaProcLic, TheImportWithoutLastYearsDatabase)
{
    Instalacao inst(2026);
    TFrmProcLic j;
    mostra(j);
    j.btnimport->click();
    EXPECT_EQ(textos(), QStringList{"Não existe banco do exercicio anterior"});
    EXPECT_EQ(j.dm()->cdsProclic.ChangeCount(), 0);
}

// 2025, entity 1, the January notice control of process 1 in its three packages.
struct Controle2025 : JanelaProcLic {
    Instalacao inst{2025};

    void SetUp() override
    {
        QStringList linhas;
        for (int pacote = 1; pacote <= 3; ++pacote)
            linhas << QStringLiteral("INSERT INTO GAVRO_CONTROLE_EDITAL (CODIGO, EMPRESA, MES, ARQUIVO, NUMLIC, PROCLIC, "
                                     "ANO_PROCESSO, CODPUBL, NROPUBL, DTPUB, PACOTE, REENVIO_PRIMEIRO_PCTE) "
                                     "VALUES (0, 1, 1, 'EDITAL', 1, '000002/25', '2025', 1, '12/2025', "
                                     "'2025-01-15', %1, 'N')")
                          .arg(pacote);
        inst.inst().Executa(QStringLiteral("2025"), linhas);
    }
    static QString retificou(int linha, TFrmProcLic& j)
    {
        return j.grdControleEdital->model()->index(linha, 6).data().toString();
    }
};

TEST_F(Controle2025, TheControlGridAndItsRectificationKeys)
{
    TFrmProcLic j;
    mostra(j);
    j.PageControl1->setCurrentWidget(j.tsControleEdital);
    TGradeCadastro& g = *j.grdControleEdital;
    EXPECT_EQ(titulos(g.model()),
              (QStringList{"Entidade", "Mês", "Arquivo", "Processo Licitatório", "Ano do Processo", "Nº do Pacote",
                           "Retificou o pacote anterior (S/N)", "Cód. Publicação", "Nro. Publicação",
                           "Data da Publicação", "Nro. Remessa", "Informação Complementar (Controle Interno)"}));
    ASSERT_EQ(g.model()->rowCount(), 3);
    EXPECT_EQ(coluna(g.model(), 5), (QStringList{"1", "2", "3"}));
    // Only the rectification flag, the sequence and the note are typed in;
    // the others alternate by record.
    const QColor verde(0xC0, 0xDC, 0xC0);
    for (int c = 0; c < g.model()->columnCount(); ++c) {
        const bool editavel = c == 6 || c == 10 || c == 11;
        EXPECT_EQ(bool(g.model()->index(0, c).flags() & Qt::ItemIsEditable), editavel) << c;
        EXPECT_EQ(g.model()->index(1, c).data(Qt::BackgroundRole).value<QColor>(),
                  editavel ? verde : QColor(0xF7, 0xF7, 0xEF))
            << c;
        if (!editavel)
            EXPECT_EQ(g.model()->index(0, c).data(Qt::BackgroundRole).value<QColor>(), QColor(0xEF, 0xEF, 0xE6));
    }

    struct Caso {
        const char* tecla;
        const char* fica;
    };
    const Caso casos[] = {{"s", "S"}, {"x", "S"}, {"n", "N"}, {"7", "N"}, {"S", "S"}, {"?", "S"}};
    for (const Caso& c : casos) {
        digita(g, 0, 6, QString::fromLatin1(c.tecla));
        EXPECT_EQ(retificou(0, j), QString::fromLatin1(c.fica)) << c.tecla;
    }
    digita(g, 1, 10, QStringLiteral("4x"));
    EXPECT_EQ(g.model()->index(1, 10).data().toString(), QStringLiteral("4"));
    EXPECT_TRUE(dialogos.Calls().empty());

    // The package spin filters; 0 shows every package.
    j.spinpcte->setValue(2);
    j.btnFiltrarEdital->setEnabled(true);
    dialogos.Answer(mrNo);
    j.btnFiltrarEdital->click();
    // Unsaved: No leaves everything as it was.
    EXPECT_EQ(textos(), QStringList{"Existem alterações não salvas no Controle EDITAL. Deseja salvá-las antes de "
                                    "filtrar?"});
    EXPECT_EQ(dialogos.Calls()[0].type, mtConfirmation);
    EXPECT_EQ(g.model()->rowCount(), 3);
    EXPECT_EQ(retificou(0, j), QStringLiteral("S"));
    EXPECT_TRUE(j.dm()->ControleEditalPendente());

    // Yes saves without the save's own question, then filters.
    dialogos.Clear();
    dialogos.Answer(mrYes);
    j.btnFiltrarEdital->click();
    EXPECT_EQ(textos(), (QStringList{"Existem alterações não salvas no Controle EDITAL. Deseja salvá-las antes de "
                                     "filtrar?",
                                     "Alteração salva com sucesso!"}));
    EXPECT_EQ(coluna(g.model(), 5), QStringList{"2"});
    EXPECT_EQ(j.lblsequencia->text(), QStringLiteral("Próximo Sequencial da Remessa: 5"));
    EXPECT_EQ(Instalacao::valor(QStringLiteral("SELECT REENVIO_PRIMEIRO_PCTE FROM GAVRO_CONTROLE_EDITAL "
                                               "WHERE PACOTE = 1"))
                  .toString(),
              QStringLiteral("S"));
    j.spinpcte->setValue(0);
    dialogos.Clear();
    j.btnFiltrarEdital->click();
    EXPECT_EQ(g.model()->rowCount(), 3);
    EXPECT_TRUE(dialogos.Calls().empty());
}

TEST_F(Controle2025, TheEntityFieldAndTheGeneratorsChoices)
{
    inst.parametros(QStringLiteral("1"), 2);
    TFrmProcLic j;
    int escolhas = 0;
    QString devolve, nome;
    j.EscolheEntidade = [&](QWidget*, QString& e, QString& n) {
        ++escolhas;
        if (devolve.isEmpty())
            return false;
        e = devolve;
        n = nome;
        return true;
    };
    mostra(j);
    EXPECT_EQ(j.edEmpresa->text(), QStringLiteral("1"));
    EXPECT_EQ(j.lblNome->text(), QStringLiteral("Prefeitura Municipal"));
    EXPECT_EQ(j.cmbMesEdital->currentText(), QStringLiteral("03 - MARÇO"));
    EXPECT_EQ(escolhas, 0);

    // A code no entity has: the picker.
    j.PageControl1->setCurrentWidget(j.tsControleEdital);
    j.edEmpresa->setFocus();
    j.edEmpresa->setText(QStringLiteral("9"));
    devolve = QStringLiteral("2");
    nome = QStringLiteral("Câmara Municipal");
    tecla(j.edEmpresa, Qt::Key_Return);
    EXPECT_EQ(escolhas, 1);
    EXPECT_EQ(j.edEmpresa->text(), QStringLiteral("2"));
    EXPECT_EQ(j.lblNome->text(), QStringLiteral("Câmara Municipal"));
    // Cancelled: the code stays, without a name.
    j.edEmpresa->setText(QStringLiteral("x"));
    devolve.clear();
    j.edEmpresaExit();
    EXPECT_EQ(escolhas, 2);
    EXPECT_EQ(j.edEmpresa->text(), QStringLiteral("x"));
    EXPECT_TRUE(j.lblNome->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), j.edEmpresa);
    // The button shows the picker too.
    devolve = QStringLiteral("1");
    nome = QStringLiteral("Prefeitura Municipal");
    j.btnEntidade->click();
    EXPECT_EQ(escolhas, 3);
    EXPECT_EQ(j.edEmpresa->text(), QStringLiteral("1"));
    EXPECT_TRUE(dialogos.Calls().empty());
}

TEST_F(Controle2025, TheClosingMonthOfTheGeneratorsSelectsNoMonth)
{
    inst.parametros(QString(), 12);
    inst.inst().Executa(QStringLiteral("2025"),
                        {QStringLiteral("INSERT INTO GAVRO_CONTROLE_EDITAL (CODIGO, EMPRESA, MES, ARQUIVO, NUMLIC, "
                                        "PROCLIC, DTPUB, PACOTE) VALUES (0, 2, 2, 'EDITAL', 3, '000001/25', "
                                        "'2025-02-03', 1)")});
    TFrmProcLic j;
    j.EscolheEntidade = [](QWidget*, QString&, QString&) {
        ADD_FAILURE() << "picker";
        return false;
    };
    mostra(j);
    EXPECT_EQ(j.cmbMesEdital->currentIndex(), -1);
    EXPECT_TRUE(j.edEmpresa->text().isEmpty());
    // Without a month the filter shows every month of the file.
    EXPECT_EQ(coluna(j.grdControleEdital->model(), 1), (QStringList{"1", "1", "1", "2"}));
}

TEST_F(JanelaProcLic, RegisteredUnderItsClassNameAndFreedWithItsModule)
{
    Instalacao inst(2026);
    RegistraJanelasCadastro();
    ASSERT_TRUE(TJanelasModulo::Existe(QStringLiteral("TFrmProcLic")));
    std::unique_ptr<QWidget> w(TJanelasModulo::Cria(QStringLiteral("TFrmProcLic")));
    auto* j = qobject_cast<TFrmProcLic*>(w.get());
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->metaObject()->className(), QByteArray("TFrmProcLic"));
    EXPECT_EQ(j->BtnSair->text(), QStringLiteral("Sair (Esc)"));
    EXPECT_EQ(j->BtnOk->text(), QStringLiteral("&Salvar"));
    EXPECT_EQ(j->BtnCancel->text(), QStringLiteral("Cancela&r"));
    EXPECT_EQ(j->btnimport->text(), QStringLiteral("Importar do Exerc. Ant."));
    mostra(*j);
    ASSERT_NE(j->dm(), nullptr);
    j->BtnSair->click();
    EXPECT_FALSE(j->isVisible());
    EXPECT_EQ(j->dm(), nullptr);
    // Esc leaves as the button does, also from the grid.
    mostra(*j);
    ASSERT_NE(j->dm(), nullptr);
    j->DBGrid1->setFocus();
    tecla(j->DBGrid1, Qt::Key_Escape);
    EXPECT_FALSE(j->isVisible());
    w.reset();
    TJanelasModulo::Remove(QStringLiteral("TFrmProcLic"));
}

} // namespace TFrmProcLicTest_
